#pragma once

#include "Core/RawValue.h"

/// The order of a list; `IGListQuery` applies it. Accounts that tie keep the order in which they came.
enum class IGSort { standard, followers, recent, username, name };

constexpr auto rawValues(IGSort)
{
    return std::array{u"Padrão", u"Mais seguidores", u"Mais recentes", u"@ de A a Z", u"Nome de A a Z"};
}

QString titleOf(IGSort sort);
