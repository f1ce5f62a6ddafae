/*
 * Puts the reasons why a tracked account cannot be read or registered into the current language,
 * with counts grouped as the system writes them.
 */
#include "Instagram/Tracked/IGTrackedError.h"

#include "Core/Language.h"

#include <QLocale>

QString IGTrackedError::errorDescription() const
{
    // IGTrackedProblem::fromWords recognises stored texts by these sentences. After a change of
    // wording, a text stored with the old one no longer matches.
    switch (kind) {
    case Kind::tooBig:
        return localized(u"Follows %1 accounts: above the %2 limit to avoid triggering Instagram rate limits.",
                         u"Segue %1 contas: acima do limite de %2 para não chamar atenção do Instagram.")
            .arg(systemGrouped(count), systemGrouped(listLimit));
    case Kind::privateAccount:
        return localized(u"Private account: lists are only visible if you follow this account.",
                         u"Conta privada: só dá para ver as listas se você seguir essa conta.");
    case Kind::notFound:
        return localized(u"Account not found (username changed, deactivated, or blocked you).",
                         u"Conta não encontrada (o @ mudou, foi desativada ou te bloqueou).");
    case Kind::dailyLimit:
        return localized(u"Daily read limit reached. Resumes tomorrow.",
                         u"Limite diário de leituras atingido. Continua amanhã.");
    case Kind::ownAccount:
        return localized(u"That's your own account: it's already tracked by your sync.",
                         u"Essa é a sua conta: ela já é acompanhada pelo sync.");
    }
    return {};
}

QString systemGrouped(qint64 number)
{
    QLocale locale = QLocale::system();
    // Omitting separators is a locale option, on by default in the C locale. Only that flag is
    // cleared; the others stay. 7500 reads "7,500" on a US English system.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(number);
}
