#pragma once

#include "Core/RawValue.h"

struct IGProfile;

/// The kind of profile that a list keeps.
enum class IGKindFilter { all, verified, privateOnly, publicOnly, business, blocked, unavailable, unknown };

constexpr auto rawValues(IGKindFilter)
{
    return std::array{
        u"Todas",         u"Verificadas",           u"Privadas",       u"Públicas", u"Comerciais / criadores",
        u"Te bloquearam", u"Desativadas / sumiram", u"Sem dados ainda"};
}

QString titleOf(IGKindFilter kind);

/// `profile` is null for an account that has none.
bool accepts(IGKindFilter kind, const IGProfile* profile);
