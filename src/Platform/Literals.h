#pragma once

#include <QString>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
