#pragma once

#include "Core/RawValue.h"
#include "Views/Design/DSColor.h"

#include <optional>

/// The pages of the main window, in the order of the "Go" menu.
enum class IGTab {
    overview,
    insights,
    lost,
    gained,
    gone,
    notBack,
    fans,
    mutual,
    followers,
    following,
    history,
    watchlist,
    tracked,
    activity,
    settings,
};

/// A page is identified by its Portuguese title, which is never stored.
constexpr auto rawValues(IGTab)
{
    return std::array{u"Visão geral",   u"Destaques",     u"Pararam de seguir", u"Novos",
                      u"Sumiram",       u"Não te seguem", u"Você não segue",    u"Mútuo",
                      u"Seguidores",    u"Seguindo",      u"Histórico",         u"Observados",
                      u"Outras contas", u"Atividade",     u"Configurações"};
}

/// The key of a page's command, used with Ctrl, and with Ctrl+Shift when `shift` is set.
struct IGTabShortcut {
    QChar key;
    bool shift = false;

    bool operator==(const IGTabShortcut&) const = default;
};

/// Also matches canonically equivalent spellings of a raw value.
std::optional<IGTab> tabFromRawValue(const QString& text);

QString titleOf(IGTab tab);
QString blurbOf(IGTab tab);
/// The name in the icon table.
QString iconOf(IGTab tab);
std::optional<IGTabShortcut> shortcutOf(IGTab tab);
/// The pages that list people.
bool isList(IGTab tab);
/// The page's colour, which `DSTheme.color` resolves for the appearance.
DSColor::Token tintOf(IGTab tab);
/// "Ctrl+1", or none.
QString shortcutText(IGTab tab);
