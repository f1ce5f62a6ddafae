#pragma once

#include "Core/IGPaths.h"
#include "Core/ServiceAddress.h"
#include "Platform/Updates/UpdateSource.h"

class Clock;
class Desktop;
class Keyring;
class Random;

/// Everything that differs between the real application, the sandbox and a test.
struct Environment {
    IGPaths paths;
    ServiceAddress service;
    Clock& clock;
    Random& random;
    Desktop& desktop;
    UpdateSource updates{};
    /// The desktop's own when none is given.
    Keyring* keyring = nullptr;
    /// Of the assistants' endpoint; 0 takes any free one.
    quint16 mcpPort = 8765;
};
