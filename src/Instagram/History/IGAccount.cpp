/*
 * Hashes accounts and orders usernames by code point after canonical composition. The order exists
 * twice, for a single pair and for a whole list, and both have to agree, down to how they settle
 * names that compose alike.
 */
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
    // A missing date hashes like the epoch; such a collision costs only a comparison.
    const qint64 since = account.since ? account.since->time_since_epoch().count() : 0;
    return qHashMulti(seed, account.username, since, account.pk ? QStringView(*account.pk) : QStringView());
}

bool isNameBefore(const QString& a, const QString& b)
{
    if (isAscii(a) && isAscii(b))
        return a < b;
    // Comparing the strings directly would go by UTF-16 units and put U+1F600, which starts with
    // D83D, before U+FF21.
    const QList<uint> first = composedCodePoints(a);
    const QList<uint> second = composedCodePoints(b);
    // An é typed as one code point or as e plus an accent composes alike, so the original strings
    // decide.
    return first == second ? a < b : first < second;
}

QStringList sortedNames(QStringList names)
{
    // Each name's key is made once rather than at every comparison: its UTF-8 bytes after canonical composition, in
    // whose order its code points come. Equal keys fall back on the names themselves, as `isNameBefore` does.
    struct Key {
        qsizetype begin;
        qsizetype size;
        qsizetype name;
    };
    QByteArray text;
    std::vector<Key> keys;
    keys.reserve(size_t(names.size()));
    for (qsizetype name = 0; name < names.size(); ++name) {
        const QString& username = names[name];
        const qsizetype begin = text.size();
        text += isAscii(username) ? username.toLatin1() : username.normalized(QString::NormalizationForm_C).toUtf8();
        keys.push_back({begin, text.size() - begin, name});
    }
    // Keys hold offsets because `text` may move while it grows; views are made only once it is
    // complete.
    const auto keyOf = [&text](const Key& key) {
        return std::string_view(text.constData() + key.begin, size_t(key.size));
    };
    std::ranges::sort(keys, [&](const Key& a, const Key& b) {
        const int order = keyOf(a).compare(keyOf(b));
        return order != 0 ? order < 0 : names[a.name] < names[b.name];
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const Key& key : keys)
        sorted.append(names[key.name]);
    return sorted;
}
