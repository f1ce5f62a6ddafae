/*
 * Maps badge labels and event kinds to one explanatory sentence in the current language. Badges
 * are found by their displayed text, first in a fixed table of exact labels and then by two
 * prefixes, while events go through a switch on their kind. Nothing is cached, so the language is
 * chosen anew at each call.
 */
#include "Views/Kit/IGExplain.h"

#include "Core/Language.h"

namespace {

// One sentence in both languages, shared by the labels that mean the same. The views own no text
// and rely on string literals, which last as long as the program.
struct Explanation {
    // The array behind the list lives as long as the list object that its braces initialise, which
    // for the static `badges` is the whole program. An `Explanation` copied out of a shorter-lived
    // one would be left pointing at a dead array.
    std::initializer_list<QStringView> labels;
    QStringView english;
    QStringView portuguese;
};

// Labels are the full displayed texts, in short and long forms and in both languages. A badge that
// is reworded elsewhere has to be reworded here too, or its lookup finds nothing.
const Explanation badges[] = {
    {{u"Mutual", u"Mutual · you follow each other", u"Mútuo", u"Mútuo · vocês se seguem"},
     u"You follow each other: they follow you and you follow them.",
     u"Vocês se seguem: ela te segue e você segue ela."},
    {{u"You still follow", u"Você ainda segue"},
     u"Stopped following you, but you still follow this account.",
     u"Parou de te seguir, mas você continua seguindo essa conta."},
    {{u"Followed you back again", u"Voltou a te seguir"},
     u"Unfollowed in an earlier snapshot, but follows you again in the latest.",
     u"Saiu em uma listagem, mas te segue de novo na mais recente."},
    {{u"Already left", u"Já saiu"},
     u"Started following you and left in a subsequent snapshot.",
     u"Começou a te seguir e, numa listagem seguinte, já não segue mais."},
    {{u"You don't follow", u"Follows you · you don't follow", u"Você não segue", u"Te segue · você não segue"},
     u"Follows you, but you don't follow back.",
     u"Te segue, mas você não segue de volta."},
    {{u"Doesn't follow you back", u"Não te segue de volta"},
     u"You follow them, but they don't follow you back.",
     u"Você segue, mas essa conta não te segue."},
    {{u"No current relationship", u"Sem relação atual"},
     u"Neither account follows the other in the latest snapshot.",
     u"Nenhum dos dois segue o outro na listagem mais recente."},
    {{u"Blocked you?", u"Te bloqueou?"},
     u"The profile is visible when logged out, but not to your account. That indicates a block.",
     u"O perfil aparece para quem não está logado, mas não para a sua conta. É o sinal de bloqueio."},
    {{u"Account gone", u"Conta sumiu"},
     u"Neither your account nor a logged-out visitor can find the profile: deactivated, deleted, or changed username. "
     u"Probably not an unfollow.",
     u"Nem a sua conta nem um visitante sem login acham o perfil: desativado, apagado ou trocou de @. Provavelmente "
     u"não foi unfollow."},
};

} // namespace

std::optional<QString> IGExplain::badge(const QString& label)
{
    for (const Explanation& explanation : badges) {
        // The match is exact and case-sensitive. The language of the answer does not depend on
        // that of the label: "Já saiu" matches its entry even when the English sentence is the one
        // returned.
        if (std::ranges::find(explanation.labels, QStringView(label)) != explanation.labels.end())
            return localized(explanation.english, explanation.portuguese);
    }
    // These labels are matched by their beginning, so whatever text follows it makes no
    // difference.
    if (label.startsWith(u"Relationship available") || label.startsWith(u"Relação disponível"))
        return localized(u"Import both followers and following to see how you relate.",
                         u"Importe seguidores e seguindo para saber a relação entre vocês.");
    return std::nullopt;
}

QString IGExplain::event(IGEventKind kind)
{
    switch (kind) {
    case IGEventKind::gainedFollower:
        return localized(u"Appeared in your followers list between two snapshots.",
                         u"Apareceu na sua lista de seguidores entre duas listagens.");
    case IGEventKind::lostFollower:
        return localized(u"Disappeared from your followers list between two snapshots.",
                         u"Sumiu da sua lista de seguidores entre duas listagens.");
    case IGEventKind::startedFollowing:
        return localized(u"You started following this account between two snapshots.",
                         u"Você passou a seguir essa conta entre duas listagens.");
    case IGEventKind::stoppedFollowing:
        return localized(u"You stopped following this account between two snapshots.",
                         u"Você deixou de seguir essa conta entre duas listagens.");
    case IGEventKind::renamed:
        return localized(u"Same account (same ID) with a different @handle. Does not count as an unfollow.",
                         u"Mesma conta (mesmo ID), com outro @. Não conta como saída.");
    }
    // Reached just for a value outside the enumerators handled above. Without a `default`,
    // compilers can warn when a new kind has no sentence.
    return {};
}
