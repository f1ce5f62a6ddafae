#include "Instagram/Tracked/IGTrackedRefusal.h"

#include "Core/Language.h"
#include "Instagram/Tracked/IGTrackedError.h"

QString IGTrackedRefusal::description() const
{
    switch (kind) {
    case Kind::noHandle: return localized(u"Enter the account @handle.", u"Digite o @ da conta.");
    case Kind::invalidHandle: return localized(u"Invalid @handle.", u"@ inválido.");
    case Kind::ownAccount: return IGTrackedError::ownAccount().errorDescription();
    case Kind::alreadyTracked:
        return localized(u"@%1 is already being tracked.", u"@%1 já está sendo acompanhada.").arg(detail);
    case Kind::notSaved: break;
    }
    return detail;
}

IGMCPError IGTrackedRefusal::mcpError() const
{
    const bool isHandle = kind == Kind::noHandle || kind == Kind::invalidHandle;
    return {isHandle ? u"invalid_username"_s : u"operation_failed"_s, description()};
}
