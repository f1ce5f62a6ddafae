#pragma once

#include "Platform/Cancellation.h"
#include "Platform/Result.h"

class IGWeb;

/// Loads "/sandbox/login", whose answer sets the cookies, and returns once `web` has seen them.
QCoro::Task<Result<>> logInToStandIn(IGWeb& web, std::stop_token stop);
