/*
 * Gives each settings section its tab title, in the current language, and the name of its symbol.
 * Both are plain switches over the enum, which the settings model runs for every section when it
 * builds the tabs.
 */
#include "Views/Settings/IGSettingsSection.h"

#include "Core/Language.h"

QString titleOf(IGSettingsSection section)
{
    switch (section) {
    case IGSettingsSection::account: return localized(u"Account", u"Conta");
    case IGSettingsSection::agenda: return localized(u"Schedule", u"Agenda");
    case IGSettingsSection::background: return localized(u"Limits", u"Limites");
    case IGSettingsSection::notifications: return localized(u"Alerts", u"Avisos");
    case IGSettingsSection::data: return localized(u"Photos & Data", u"Fotos e dados");
    case IGSettingsSection::updates: return localized(u"Updates", u"Atualizações");
    // The same in both languages, so it needs no localized pair.
    case IGSettingsSection::mcp: return u"MCP"_s;
    }
    // With no default above, a compiler can warn about a section that lacks a case; reaching this
    // point is undefined behaviour.
    Q_UNREACHABLE();
}

QString symbolOf(IGSettingsSection section)
{
    switch (section) {
    case IGSettingsSection::account: return u"person.crop.circle"_s;
    case IGSettingsSection::agenda: return u"calendar.badge.clock"_s;
    case IGSettingsSection::background: return u"slider.horizontal.3"_s;
    case IGSettingsSection::notifications: return u"bell.badge"_s;
    case IGSettingsSection::data: return u"externaldrive"_s;
    case IGSettingsSection::updates: return u"arrow.down.circle"_s;
    case IGSettingsSection::mcp: return u"point.3.connected.trianglepath.dotted"_s;
    }
    Q_UNREACHABLE();
}
