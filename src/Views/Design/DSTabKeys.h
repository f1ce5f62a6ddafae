#pragma once

#include "Views/Design/DSWindowKeys.h"

#include <QJSValue>

/// Hears Tab and Shift+Tab before any control of the window of `item` does, so that a list can move the focus on into a
/// row that it has not made yet. `step` is called with whether the move goes forward; when it answers true the key is
/// taken, otherwise it goes on as usual.
class DSTabKeys : public DSWindowKeys {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QJSValue step READ step WRITE setStep NOTIFY stepChanged)

public:
    using DSWindowKeys::DSWindowKeys;

    QJSValue step() const { return m_step; }
    void setStep(const QJSValue& step);

signals:
    void stepChanged();

protected:
    bool keyPressed(QQuickWindow& window, QKeyEvent& key) override;

private:
    QJSValue m_step;
};
