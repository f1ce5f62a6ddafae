#include "Instagram/History/IGAccount.h"

#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"

namespace {

bool isAscii(const QString& text)
{
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
}

QList<uint> composedCodePoints(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C).toUcs4();
}

} // namespace

size_t qHash(const IGAccount& account, size_t seed)
{
    const qint64 since = account.since ? account.since->time_since_epoch().count() : 0;
    return qHashMulti(seed, account.username, since, account.pk ? QStringView(*account.pk) : QStringView());
}

bool isNameBefore(const QString& a, const QString& b)
{
    if (isAscii(a) && isAscii(b))
        return a < b;
    const QList<uint> first = composedCodePoints(a);
    const QList<uint> second = composedCodePoints(b);
    return first == second ? a < b : first < second;
}

QStringList sortedNames(QStringList names)
{
    std::sort(names.begin(), names.end(), isNameBefore);
    return names;
}
