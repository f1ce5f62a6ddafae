#pragma once

#include "Core/RawValue.h"

/// The sections of the settings, in the order of their tabs.
enum class IGSettingsSection { account, agenda, background, notifications, data, updates, mcp };

constexpr auto rawValues(IGSettingsSection)
{
    return std::array{u"account", u"agenda", u"background", u"notifications", u"data", u"updates", u"mcp"};
}

QString titleOf(IGSettingsSection section);
QString symbolOf(IGSettingsSection section);
