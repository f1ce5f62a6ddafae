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
/// Which of the sixteen bytes at `bytes` are quotes, backslashes or braces, one bit each.
unsigned structuralMask(const char* bytes)
{
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i open = _mm_set1_epi8('{');
    const __m128i close = _mm_set1_epi8('}');
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const __m128i found = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, backslash)),
                                       _mm_or_si128(_mm_cmpeq_epi8(block, open), _mm_cmpeq_epi8(block, close)));
    return unsigned(_mm_movemask_epi8(found));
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
    // Sixteen bytes at a time, each of their structural bytes in turn: most of a history is names and dates, where
    // quotes come every few bytes and braces seldom.
    while (!hasEnded && next + 16 <= size) {
        const qsizetype base = next;
        for (unsigned mask = structuralMask(bytes + base); mask != 0 && !hasEnded; mask &= mask - 1) {
            const qsizetype at = base + std::countr_zero(mask);
            if (at >= next)
                take(at);
        }
        if (!hasEnded)
            next = std::max(next, base + 16);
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
