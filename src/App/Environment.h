#pragma once

#include "Core/IGPaths.h"
#include "Core/ServiceAddress.h"
#include "Platform/Updates/UpdateSource.h"

class Clock;
class Desktop;
class Random;

/// Everything that differs between the real application, the sandbox and a test.
struct Environment {
    IGPaths paths;
    ServiceAddress service;
    Clock& clock;
    Random& random;
    Desktop& desktop;
    UpdateSource updates{};
};
