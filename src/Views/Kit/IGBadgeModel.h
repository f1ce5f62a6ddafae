/*
 * Holds a badge's label as its one input and derives the tooltip from it on each read.
 */
#pragma once

#include "Views/Base/ViewModel.h"

/// The explanation of a badge's label, or nothing.
class IGBadgeModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString tip READ tip NOTIFY changed)

public:
    QString text() const { return m_text; }
    void setText(const QString& text)
    {
        // Assigning through `setInput` decides whether the signal goes out.
        if (setInput(m_text, text))
            emit textChanged();
    }
    QString tip() const;

signals:
    void textChanged();

private:
    QString m_text;
};
