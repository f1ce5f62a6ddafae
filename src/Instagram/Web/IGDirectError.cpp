#include "Instagram/Web/IGDirectError.h"

#include "Core/Language.h"

QString IGDirectError::errorDescription() const
{
    switch (kind) {
    case Kind::rateLimited:
        return localized(
                   u"Instagram asked to wait several times in a row. Try again later. Response: %1",
                   u"O Instagram pediu para esperar várias vezes seguidas. Tente de novo mais tarde. Resposta: %1")
            .arg(text);
    case Kind::http:
        return localized(u"Instagram responded with error %1: %2", u"O Instagram respondeu com erro %1: %2")
            .arg(QString::number(status), text);
    case Kind::badResponse:
        return localized(u"Unexpected response from Instagram: %1", u"Resposta inesperada do Instagram: %1").arg(text);
    case Kind::notLoggedIn:
        return localized(u"Please log in to Instagram first.", u"Faça login no Instagram primeiro.");
    case Kind::sessionExpired:
        return localized(u"Instagram session expired. Please log in again.",
                         u"A sessão do Instagram expirou. Entre de novo.");
    case Kind::pageLoad: return localized(u"Could not open %1.", u"Não foi possível abrir o %1.").arg(text);
    case Kind::webEngine: break;
    }
    return localized(u"The request to Instagram did not complete: %1",
                     u"A requisição ao Instagram não foi concluída: %1")
        .arg(text);
}

QString IGDirectError::mcpResult() const
{
    switch (kind) {
    case Kind::rateLimited: return localized(u"Instagram asked to wait.", u"O Instagram pediu para aguardar.");
    case Kind::http:
    case Kind::pageLoad:
        return localized(u"Could not read the list from Instagram.", u"Não foi possível ler a listagem no Instagram.");
    case Kind::badResponse:
        return localized(u"Instagram returned an invalid list.", u"O Instagram retornou uma listagem inválida.");
    case Kind::notLoggedIn:
    case Kind::sessionExpired:
        return localized(u"Instagram session unavailable. Please log in to Instagram.",
                         u"Sessão do Instagram indisponível. Entre no Instagram.");
    case Kind::webEngine: break;
    }
    return localized(u"Could not complete sync.", u"Não foi possível concluir a sincronização.");
}
