/*
 * Words a scope at three lengths: a title for the choice, a shorter summary of the lists, and a
 * sentence on what they reveal. The functions share no state, and each passes `localized` the
 * English text first and the Portuguese second.
 */
#include "Instagram/History/IGImportScope.h"

#include "Core/Language.h"

QString titleOf(IGImportScope scope)
{
    switch (scope) {
    case IGImportScope::both: return localized(u"Both lists", u"As duas listas");
    case IGImportScope::followers: return localized(u"Followers only", u"Só seguidores");
    case IGImportScope::following: return localized(u"Following only", u"Só seguindo");
    }
    // Only a value outside the three enumerators gets here, and reaching it is undefined
    // behaviour, so a new scope needs a case in every switch of these functions.
    Q_UNREACHABLE();
}

QString summaryOf(IGImportScope scope)
{
    switch (scope) {
    case IGImportScope::both: return localized(u"Followers and following", u"Seguidores e seguindo");
    case IGImportScope::followers: return localized(u"Followers", u"Seguidores");
    case IGImportScope::following: return localized(u"Following", u"Seguindo");
    }
    Q_UNREACHABLE();
}

QString detailOf(IGImportScope scope)
{
    switch (scope) {
    case IGImportScope::both:
        return localized(u"History and relationships between accounts.", u"Histórico e relações entre contas.");
    case IGImportScope::followers:
        return localized(u"Who joined and who unfollowed you.", u"Quem chegou e quem deixou de te seguir.");
    case IGImportScope::following:
        return localized(u"Accounts you started or stopped following.",
                         u"Contas que você começou ou deixou de seguir.");
    }
    Q_UNREACHABLE();
}
