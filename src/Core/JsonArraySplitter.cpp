#include "Core/JsonArraySplitter.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr auto isStructural = [] {
    std::array<bool, 256> table{};
    table['"'] = table['\\'] = table['{'] = table['}'] = true;
    return table;
}();

#if defined(__SSE2__)
/// The quotes, backslashes and braces among 64 bytes, one bit a byte.
struct Structurals {
    quint64 quotes = 0;
    quint64 backslashes = 0;
    quint64 opening = 0;
    quint64 closing = 0;

    quint64 all() const { return quotes | backslashes | opening | closing; }
};

Structurals structuralsAt(const char* bytes)
{
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i open = _mm_set1_epi8('{');
    const __m128i close = _mm_set1_epi8('}');
    Structurals found;
    for (int part = 0; part < 4; ++part) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * part));
        const auto bits = [&block, part](__m128i wanted) {
            return quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, wanted)))) << (16 * part);
        };
        found.quotes |= bits(quote);
        found.backslashes |= bits(backslash);
        found.opening |= bits(open);
        found.closing |= bits(close);
    }
    return found;
}

/// Each bit set when an odd number of bits at or below it is set: a quote mask becomes the bytes inside texts, their
/// opening quotes included.
quint64 prefixParity(quint64 bits)
{
    for (int shift = 1; shift < 64; shift *= 2)
        bits ^= bits << shift;
    return bits;
}
#endif

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

} // namespace

JsonArraySplitter::JsonArraySplitter(std::function<void(QByteArray)> emitElement)
    : m_emitElement(std::move(emitElement))
{
}

bool JsonArraySplitter::feed(QByteArrayView piece)
{
    if (m_expected == Expected::array && piece.startsWith("\xEF\xBB\xBF"))
        piece = piece.sliced(3);

    while (!piece.isEmpty() && m_expected != Expected::invalid) {
        const bool mayBegin = m_expected == Expected::firstElement || m_expected == Expected::element;
        if (m_depth > 0 || (mayBegin && piece.front() == '{')) {
            piece = readElement(piece);
            continue;
        }
        if (!isSpace(piece.front()))
            m_expected = after(piece.front());
        piece = piece.sliced(1);
    }
    return m_expected != Expected::invalid;
}

JsonArraySplitter::Expected JsonArraySplitter::after(char punctuation) const
{
    if (punctuation == '[' && m_expected == Expected::array)
        return Expected::firstElement;
    if (punctuation == ',' && m_expected == Expected::separator)
        return Expected::element;
    if (punctuation == ']' && (m_expected == Expected::firstElement || m_expected == Expected::separator))
        return Expected::nothing;
    return Expected::invalid;
}

/// Takes as much of `piece` as belongs to the element, and returns the rest.
QByteArrayView JsonArraySplitter::readElement(QByteArrayView piece)
{
    const char* const bytes = piece.data();
    const qsizetype size = piece.size();
    // The first byte not yet looked at; a backslash puts it past the byte that it escapes.
    qsizetype next = std::exchange(m_isEscaped, false) ? 1 : 0;
    bool hasEnded = false;
    // Takes the quote, backslash or brace at `at`, which may end the element.
    const auto take = [&](qsizetype at) {
        const char c = bytes[at];
        next = at + 1;
        if (c == '"')
            m_isInString = !m_isInString;
        else if (c == '\\')
            ++next;
        else if (!m_isInString && (m_depth += c == '{' ? 1 : -1) == 0)
            hasEnded = true;
    };
    if (m_element.isEmpty())
        m_element.reserve(m_lastSize + m_lastSize / 8);
#if defined(__SSE2__)
    // Sixty-four bytes at a time: most of a history is names and dates, where quotes come every few bytes, braces
    // seldom and backslashes hardly ever. A block with a backslash has each of its structural bytes taken in turn.
    while (!hasEnded && next + 64 <= size) {
        const qsizetype base = next;
        const Structurals found = structuralsAt(bytes + base);
        if (found.backslashes == 0) {
            // Without escapes the quotes alone tell which braces lie inside texts, so only the others are walked.
            const quint64 inText = prefixParity(found.quotes) ^ (m_isInString ? ~quint64(0) : 0);
            const quint64 opening = found.opening & ~inText;
            for (quint64 braces = (opening | found.closing) & ~inText; braces != 0 && !hasEnded; braces &= braces - 1) {
                const int at = std::countr_zero(braces);
                hasEnded = (m_depth += (opening >> at) & 1 ? 1 : -1) == 0;
                next = base + at + 1;
            }
            // The last bit tells whether the block ends inside a text; an element ends outside any.
            m_isInString = !hasEnded && (inText >> 63) != 0;
            if (!hasEnded)
                next = base + 64;
            continue;
        }
        for (quint64 mask = found.all(); mask != 0 && !hasEnded; mask &= mask - 1) {
            const qsizetype at = base + std::countr_zero(mask);
            if (at >= next)
                take(at);
        }
        if (!hasEnded)
            next = std::max(next, base + 64);
    }
#endif
    while (!hasEnded && next < size) {
        if (isStructural[uchar(bytes[next])])
            take(next);
        else
            ++next;
    }
    m_isEscaped = next > size;
    next = std::min(next, size);

    m_element.append(piece.first(next));
    if (m_depth == 0) {
        m_expected = Expected::separator;
        m_lastSize = m_element.size();
        m_emitElement(std::exchange(m_element, {}));
    }
    return piece.sliced(next);
}
