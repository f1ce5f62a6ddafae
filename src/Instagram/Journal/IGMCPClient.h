#pragma once

#include "Core/RawValue.h"

/// The assistants that may call the endpoint.
enum class IGMCPClient { claude, codex };

/// Also the display name, in both languages, and the key in the keyring.
constexpr auto rawValues(IGMCPClient)
{
    return std::array{u"Claude Code", u"Codex"};
}
