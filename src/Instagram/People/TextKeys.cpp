/*
 * Turns names into folded text for searching and into byte strings whose plain comparison gives an
 * order. Display names go through a collator, while usernames and scalar keys are written byte by
 * byte onto a string that the caller passes in.
 */
#include "Instagram/People/TextKeys.h"

#include <unicode/coll.h>
#include <unicode/unistr.h>

namespace {

bool isAscii(QStringView text)
{
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

std::unique_ptr<icu::Collator> makeCollator()
{
    // The C locale would order by code point, which puts "Álvaro" after "Zoe".
    const icu::Locale& system = icu::Locale::getDefault();
    const bool isPosix = std::string_view(system.getVariant()) == "POSIX";
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(isPosix ? icu::Locale::getRoot() : system, status));
    if (!collator)
        qFatal("No collation data: %s", u_errorName(status));
    // "Photo 2" comes before "Photo 10". Normalization makes composed and decomposed forms of a
    // letter compare alike.
    collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    collator->setAttribute(UCOL_NORMALIZATION_MODE, UCOL_ON, status);
    return collator;
}

// These bytes lie below the printable characters, so an underscore sorts first, then a full stop,
// a number and the letters.
enum NaturalRank : char { underscore = 1, fullStop, number };

/// A longer number is a larger one, so its length goes first.
void appendNumber(std::string& keys, QStringView digits)
{
    // The last digit stays, so "0" is still a number, and "007" gets the same key as "7". "9" is
    // written as 3, 1, '9' and "10" as 3, 2, '1', '0', so 9 comes first by its length.
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.sliced(1);
    keys += number;
    keys += char(std::min<qsizetype>(digits.size(), 0xFF));
    for (const QChar digit : digits)
        keys += digit.toLatin1();
}

} // namespace

QString TextKeys::folded(const QString& text)
{
    if (isAscii(text))
        return text.toLower();
    icu::UnicodeString caseless(text.utf16(), int32_t(text.size()));
    caseless.foldCase();
    // Decomposing splits "é" into "e" and a separate mark, which can then be removed; the last
    // step composes what remains.
    QString letters =
        QString::fromUtf16(caseless.getBuffer(), caseless.length()).normalized(QString::NormalizationForm_D);
    letters.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return letters.normalized(QString::NormalizationForm_C);
}

std::string TextKeys::nameKey(const QString& name)
{
    static const auto collator = makeCollator();
    const QString lower = name.toLower();
    const auto writeKey = [&lower](std::string& key) {
        return size_t(collator->getSortKey(QStringView(lower).utf16(), int32_t(lower.size()),
                                           reinterpret_cast<uint8_t*>(key.data()), int32_t(key.size())));
    };
    // The size is a guess. getSortKey() returns the length it needs, closing zero byte included,
    // even when the buffer is too small, so one more call after the resize is enough.
    std::string key(size_t(lower.size()) + 16, '\0');
    const size_t length = writeKey(key);
    const bool didFit = length <= key.size();
    key.resize(length);
    if (!didFit)
        writeKey(key);
    return key;
}

void TextKeys::appendNaturalKey(std::string& keys, QStringView username)
{
    for (auto next = username.begin(); next != username.end();) {
        if (isDigit(*next)) {
            const auto end = std::find_if_not(next, username.end(), isDigit);
            appendNumber(keys, {std::exchange(next, end), end});
            continue;
        }
        const char16_t c = next++->toLower().unicode();
        if (c == u'_')
            keys += underscore;
        else if (c == u'.')
            keys += fullStop;
        else if (c < 0x80)
            keys += char(c);
        else
            keys += {'\x80', char(c >> 8), char(c)};
    }
}

void TextKeys::appendScalarKey(std::string& keys, const QString& text)
{
    if (!isAscii(text)) {
        // UTF-8 bytes compare in scalar order. UTF-16 units would not, since surrogates lie below
        // U+E000.
        keys += text.normalized(QString::NormalizationForm_C).toStdString();
        return;
    }
    for (const QChar c : text)
        keys += c.toLatin1();
}
