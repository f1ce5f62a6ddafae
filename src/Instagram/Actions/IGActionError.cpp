#include "Instagram/Actions/IGActionError.h"

#include "Core/Language.h"

IGActionError IGActionError::profileNotOpened()
{
    return {localized(u"Could not open the profile.", u"Não consegui abrir o perfil.")};
}

IGActionError IGActionError::buttonNotFound()
{
    return {localized(u"Follow button not found.", u"Não achei o botão de seguir.")};
}

IGActionError IGActionError::notConfirmed()
{
    return {localized(u"Could not confirm the action.", u"Não consegui confirmar a ação.")};
}

IGActionError IGActionError::blocked()
{
    return {localized(u"Instagram blocked the action.", u"O Instagram barrou a ação."), Kind::blocked};
}

IGActionError IGActionError::login()
{
    return {localized(u"Session expired. Log in to Instagram again.", u"Sessão expirada. Entre no Instagram de novo."),
            Kind::login};
}
