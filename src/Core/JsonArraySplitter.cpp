#include "Core/JsonArraySplitter.h"

namespace {

constexpr auto isStructural = [] {
    std::array<bool, 256> table{};
    table['"'] = table['\\'] = table['{'] = table['}'] = true;
    return table;
}();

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
    qsizetype next = std::exchange(m_isEscaped, false) ? 1 : 0;
    while (next < size) {
        const char c = bytes[next++];
        if (!isStructural[uchar(c)])
            continue;
        if (c == '"')
            m_isInString = !m_isInString;
        else if (c == '\\')
            ++next;
        else if (!m_isInString && (m_depth += c == '{' ? 1 : -1) == 0)
            break;
    }
    m_isEscaped = next > size;
    next = std::min(next, size);

    m_element.append(piece.first(next));
    if (m_depth == 0) {
        m_expected = Expected::separator;
        m_emitElement(std::exchange(m_element, {}));
    }
    return piece.sliced(next);
}
