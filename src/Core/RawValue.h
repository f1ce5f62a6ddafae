#pragma once

#include <QString>

#include <array>
#include <optional>

/// An enumeration whose cases have stored texts. It declares them, in the order of its cases, beside itself:
///
///     constexpr auto rawValues(Scope) { return std::array{u"both", u"followers"}; }
template <typename E>
concept RawValued = std::is_enum_v<E> && requires(E value)
{
    rawValues(value);
};

template <RawValued E>
QString rawValue(E value)
{
    return QStringView(rawValues(value)[size_t(value)]).toString();
}

template <RawValued E>
constexpr auto allCases()
{
    std::array<E, rawValues(E{}).size()> cases{};
    for (size_t index = 0; index < cases.size(); ++index)
        cases[index] = E(index);
    return cases;
}

template <RawValued E>
std::optional<E> fromRawValue(QStringView text)
{
    for (const E value : allCases<E>()) {
        if (text == QStringView(rawValues(value)[size_t(value)]))
            return value;
    }
    return std::nullopt;
}
