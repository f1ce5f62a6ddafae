/*
 * Answers questions about a failed download and words it for the user and for the journal. Each
 * method first looks for an IGDirectError in the variant and lets it answer; otherwise it decides
 * by Kind. Texts are built at each call, so they follow the current language.
 */
#include "Instagram/Sync/IGDownloadProblem.h"

#include "Core/Language.h"

namespace {

// Gives the download's own findings the same wording as a bad response from the service.
QString unexpected(const QString& what)
{
    return IGDirectError::badResponse(what).errorDescription();
}

QString incomplete()
{
    return localized(u"Could not complete sync.", u"Não foi possível concluir a sincronização.");
}

} // namespace

bool IGDownloadProblem::isLostSession() const
{
    // get_if yields null when the variant holds a Kind, so no Kind counts as a lost session.
    const auto* error = std::get_if<IGDirectError>(&what);
    return error && error->isLostSession();
}

bool IGDownloadProblem::isBadResponse() const
{
    if (const auto* error = std::get_if<IGDirectError>(&what))
        return error->kind == IGDirectError::Kind::badResponse;
    // std::get cannot throw here, as the only other alternative was ruled out above.
    const Kind kind = std::get<Kind>(what);
    // notSaved and incomplete give false, which makes finishFailed() keep the checkpoint.
    return kind == Kind::accountWithoutUsername || kind == Kind::repeatedPage;
}

QString IGDownloadProblem::description() const
{
    if (const auto* error = std::get_if<IGDirectError>(&what))
        return error->errorDescription();
    switch (std::get<Kind>(what)) {
    case Kind::accountWithoutUsername:
        return unexpected(localized(u"An account had no username. The snapshot was not saved.",
                                    u"Uma conta veio sem nome de usuário. A listagem não foi salva."));
    case Kind::repeatedPage:
        return unexpected(
            localized(u"Pagination repeated a page. No snapshot was saved; please try again later.",
                      u"A paginação repetiu uma página. Nenhuma listagem foi salva; tente novamente mais tarde."));
    case Kind::notSaved: return localized(u"Could not save snapshot.", u"Não foi possível salvar a listagem.");
    case Kind::incomplete: break;
    }
    return incomplete();
}

QString IGDownloadProblem::mcpResult() const
{
    if (const auto* error = std::get_if<IGDirectError>(&what))
        return error->mcpResult();
    switch (std::get<Kind>(what)) {
    case Kind::accountWithoutUsername:
    // The journal gets the general bad-response result, without the detail that description()
    // adds.
    case Kind::repeatedPage: return IGDirectError::badResponse({}).mcpResult();
    case Kind::notSaved: return description();
    case Kind::incomplete: break;
    }
    return incomplete();
}
