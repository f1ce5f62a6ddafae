/*
 * Turns a Tab press anywhere in the window into a call of `step`, whose answer decides whether the
 * key is taken.
 */
#include "Views/Design/DSTabKeys.h"

#include <QKeyEvent>
#include <QQuickWindow>

void DSTabKeys::setStep(const QJSValue& step)
{
    m_step = step;
    emit stepChanged();
}

bool DSTabKeys::keyPressed(QQuickWindow& window, QKeyEvent& key)
{
    if (!m_step.isCallable() || (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab)
        || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    if (!window.activeFocusItem())
        return false;
    // Going back can arrive as Backtab, or as Tab with Shift held.
    const bool forward = key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
    return m_step.call({forward}).toBool();
}
