/*
 * Holds the fixed facts of each page, namely its texts, icon, tint and shortcut, and looks them up
 * by IGTab. The enumerator's number is the index into both the `texts` table here and rawValues()
 * in the header, so the three must keep one order. Language is chosen at each call, which lets
 * titles and blurbs follow a change of language. The Portuguese title doubles as the page's
 * identity, which tabFromRawValue() turns back into an IGTab.
 */
#include "Views/Navigation/IGTab.h"

#include "Core/Language.h"
#include "Core/PlatformWords.h"

namespace {

// What a page shows apart from its Portuguese title, which titleOf() takes from rawValues().
struct TabTexts {
    QStringView english;
    QStringView blurb;
    QStringView blurbPortuguese;
    QStringView icon;
    DSColor::Token tint;
};

// One entry per IGTab in the enum's order: IGTab::lost is 2 and finds "Unfollowed" at index 2.
// Inserting or moving a page in only one place shifts the texts of the pages after it, and the
// compiler does not notice as long as the size fits.
constexpr std::array<TabTexts, 15> texts{{
    {u"Overview", u"Summary, numbers, and what changed", u"Resumo, números e o que mudou",
     u"dot.radiowaves.left.and.right", DSColor::Pink},
    {u"Highlights", u"Retention, follow-and-leave, and comebacks", u"Retenção, quem seguiu e saiu, quem voltou",
     u"sparkles", DSColor::Violet},
    {u"Unfollowed", u"Who unfollowed you", u"Quem parou de te seguir", u"person.fill.badge.minus", DSColor::Lost},
    {u"New", u"Who started following you", u"Quem começou a te seguir", u"person.fill.badge.plus", DSColor::Gained},
    {u"Gone", u"Blocked you or disappeared", u"Te bloquearam ou sumiram", u"person.fill.questionmark", DSColor::Rename},
    {u"Not following back", u"You follow them, they don't", u"Você segue, eles não", u"person.fill.xmark",
     DSColor::Warn},
    {u"Fans", u"They follow you, you don't", u"Te seguem, você não", u"heart.fill", DSColor::Info},
    {u"Mutual", u"You follow each other", u"Vocês se seguem", u"arrow.left.arrow.right", DSColor::Violet},
    {u"Followers", u"All your followers", u"Todos os seus seguidores", u"person.2.fill", DSColor::Pink},
    {u"Following", u"Everyone you follow", u"Todos que você segue", u"person.crop.circle.badge.checkmark",
     DSColor::Violet},
    {u"History", u"All changes, snapshot by snapshot", u"Tudo que mudou, listagem por listagem", u"clock.fill",
     DSColor::Neutral},
    {u"Watchlist", u"Accounts you starred", u"Contas que você marcou com estrela", u"star.fill", DSColor::Star},
    {u"Tracked Accounts", u"Who other accounts follow or unfollow", u"Quem outras contas seguem ou deixam de seguir",
     u"binoculars.fill", DSColor::Amber},
    {u"Activity", u"What's running in the background", u"O que roda em segundo plano", u"waveform.path.ecg",
     DSColor::Info},
    {u"Settings", u"Account, schedule, limits, and preferences", u"Conta, agenda, limites e preferências",
     u"gearshape.fill", DSColor::Violet},
}};

const TabTexts& textsOf(IGTab tab)
{
    return texts[size_t(tab)];
}

} // namespace

std::optional<IGTab> tabFromRawValue(const QString& text)
{
    // A letter with a separate combining accent is composed first, so "o" followed by an acute
    // accent becomes the single "ó" of "Histórico" and the lookup can match.
    return fromRawValue<IGTab>(text.normalized(QString::NormalizationForm_C));
}

QString titleOf(IGTab tab)
{
    return localized(textsOf(tab).english, rawValues(tab)[size_t(tab)]);
}

QString blurbOf(IGTab tab)
{
    return localized(textsOf(tab).blurb, textsOf(tab).blurbPortuguese);
}

QString iconOf(IGTab tab)
{
    return textsOf(tab).icon.toString();
}

std::optional<IGTabShortcut> shortcutOf(IGTab tab)
{
    // There is no default case, so compilers that check switches over enums can point out a new
    // page that lacks a decision here. The digits do not follow the enum throughout: `mutual` has
    // none, hence `followers` gets 8.
    switch (tab) {
    case IGTab::overview: return IGTabShortcut{u'1'};
    case IGTab::insights: return IGTabShortcut{u'2'};
    case IGTab::lost: return IGTabShortcut{u'3'};
    case IGTab::gained: return IGTabShortcut{u'4'};
    case IGTab::gone: return IGTabShortcut{u'5'};
    case IGTab::notBack: return IGTabShortcut{u'6'};
    case IGTab::fans: return IGTabShortcut{u'7'};
    case IGTab::followers: return IGTabShortcut{u'8'};
    case IGTab::following: return IGTabShortcut{u'9'};
    case IGTab::history: return IGTabShortcut{u'y'};
    case IGTab::watchlist: return IGTabShortcut{u'b', true};
    case IGTab::tracked: return IGTabShortcut{u'e', true};
    case IGTab::activity: return IGTabShortcut{u'0'};
    case IGTab::mutual:
    case IGTab::settings: break;
    }
    return std::nullopt;
}

bool isList(IGTab tab)
{
    // Relies on the enum's order: the eight pages from `lost` to `following` must stay contiguous,
    // and a page placed between them becomes a list page.
    return tab >= IGTab::lost && tab <= IGTab::following;
}

DSColor::Token tintOf(IGTab tab)
{
    return textsOf(tab).tint;
}

QString shortcutText(IGTab tab)
{
    const auto shortcut = shortcutOf(tab);
    // Keys are stored in lower case, so the letter is raised for display only.
    return shortcut ? PlatformWords::shortcut(shortcut->key.toUpper(), shortcut->shift) : QString();
}
