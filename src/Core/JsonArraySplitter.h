#pragma once

#include <QByteArray>

#include <functional>

/// Cuts a JSON array of objects into its elements while it is being read, so that a huge file is never held whole and
/// its elements can be parsed side by side. It checks what lies between the elements; the parser checks the rest.
class JsonArraySplitter {
public:
    explicit JsonArraySplitter(std::function<void(QByteArray element)> emitElement);

    /// False as soon as the text cannot be such an array.
    bool feed(QByteArrayView piece);

    /// Whether what was fed is one whole array.
    bool isComplete() const { return m_expected == Expected::nothing; }

private:
    enum class Expected { array, firstElement, element, separator, nothing, invalid };

    Expected after(char punctuation) const;
    QByteArrayView readElement(QByteArrayView piece);

    std::function<void(QByteArray)> m_emitElement;
    Expected m_expected = Expected::array;
    QByteArray m_element;
    /// Elements tend to be alike, so the next one gets room for the last one's size.
    qsizetype m_lastSize = 0;
    qint64 m_depth = 0;
    bool m_isInString = false;
    bool m_isEscaped = false;
};
