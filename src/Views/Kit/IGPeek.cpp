#include "Views/Kit/IGPeek.h"

#include "Core/IGScroll.h"
#include "Platform/Clock.h"
#include "Platform/Desktop/Keyboard.h"
#include "Views/Base/ViewEngine.h"
#include "Views/Kit/IGForce.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>

/// The main window's keys, presses and scrolls, seen before any item sees them. This platform reports no pressure
/// of the button, so a press held still for the platform's press-and-hold time is the deep press.
class IGPeek::Monitor : public QObject {
public:
    Monitor(IGPeek& peek, QQuickWindow* window, IGForce& force, IGScroll& scroll, Clock& clock)
        : m_peek(peek)
        , m_window(window)
        , m_force(force)
        , m_scroll(scroll)
        , m_hold(clock)
    {
        // On the application, because a shortcut hears of a key before the window does.
        qApp->installEventFilter(this);
    }

    ~Monitor() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_window)
            return false;
        if (event->type() == QEvent::ShortcutOverride && isInWindow(watched)) {
            // Accepted here, before any item can refuse it, the key goes on as a key press for the quick look to
            // take, and no shortcut fires.
            auto* key = static_cast<QKeyEvent*>(event);
            if (m_peek.decide(key->key(), isPlain(*key), key->isAutoRepeat(), m_window->activeFocusItem())
                == Action::Pass)
                return false;
            event->accept();
            return true;
        }
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            return m_peek.keyPressed(key->key(), isPlain(*key), key->isAutoRepeat(), m_window->activeFocusItem());
        }
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            return m_peek.keyReleased(key->key(), key->isAutoRepeat());
        }
        case QEvent::Wheel: m_scroll.noteScroll(); return false;
        case QEvent::MouseButtonPress: pressed(static_cast<QMouseEvent*>(event)); return false;
        case QEvent::MouseMove: moved(static_cast<QMouseEvent*>(event)); return false;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                release();
            return false;
        case QEvent::FocusOut:
        case QEvent::Hide: release(); return false;
        default: return false;
        }
    }

private:
    /// No modifier is held, nor is Caps Lock on: Space with either is not the quick look's.
    static bool isPlain(const QKeyEvent& key)
    {
        return key.modifiers() == Qt::NoModifier && !Keyboard::isCapsLockOn(key);
    }

    bool isInWindow(QObject* watched) const
    {
        if (auto* item = qobject_cast<QQuickItem*>(watched))
            return item->window() == m_window;
        return watched == m_window;
    }

    void pressed(const QMouseEvent* event)
    {
        if (event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton) {
            release();
            return;
        }
        m_pressAt = event->scenePosition();
        m_force.pressure(IGForce::Pressed);
        const int hold = QGuiApplication::styleHints()->mousePressAndHoldInterval();
        m_hold.start(std::chrono::milliseconds(hold), [this] { m_force.pressure(IGForce::Deep); });
    }

    void moved(const QMouseEvent* event)
    {
        const QPointF distance = event->scenePosition() - m_pressAt;
        if (m_hold.isActive() && distance.manhattanLength() > QGuiApplication::styleHints()->startDragDistance())
            m_hold.stop();
    }

    void release()
    {
        m_hold.stop();
        m_force.pressure(IGForce::Released);
    }

    IGPeek& m_peek;
    QPointer<QQuickWindow> m_window;
    IGForce& m_force;
    IGScroll& m_scroll;
    Alarm m_hold;
    QPointF m_pressAt;
};

IGPeek* IGPeek::create(QQmlEngine* engine, QJSEngine*)
{
    auto* peek = new IGPeek(Once{});
    peek->attach(ViewEngine::servicesOf(engine));
    return peek;
}

IGPeek::IGPeek(Once) {}

IGPeek::~IGPeek() = default;

void IGPeek::setShown(const QString& username)
{
    if (m_shown == username)
        return;
    m_shown = username;
    emit shownChanged();
}

void IGPeek::setPhoto(const QString& username)
{
    if (m_photo == username)
        return;
    m_photo = username;
    emit photoChanged();
}

void IGPeek::closeAll()
{
    setShown({});
    setPhoto({});
}

void IGPeek::hover(const QString& username, bool inside)
{
    if (inside && isAttached() && !m_scroll->isQuietFor(IGScroll::gesturePause))
        inside = false;
    if (inside)
        m_hovered = username;
    else if (m_hovered == username)
        m_hovered.clear(); // another account's row that the pointer has already entered stays
}

bool IGPeek::peekUnderPointer()
{
    if (m_hovered.isEmpty())
        return false;
    setShown(m_hovered);
    return true;
}

void IGPeek::install(QQuickWindow* window, IGForce& force)
{
    if (!m_monitor)
        m_monitor = std::make_unique<Monitor>(*this, window, force, *m_scroll, *m_clock);
}

void IGPeek::uninstall()
{
    m_monitor.reset();
    m_takenKey.reset();
    setShown({});
}

IGPeek::Action IGPeek::decide(int key, bool isPlain, bool isAutoRepeat, const QQuickItem* focus) const
{
    if (isAutoRepeat)
        return m_takenKey == key ? Action::Swallow : Action::Pass;
    const bool isOpen = !m_shown.isEmpty() || !m_photo.isEmpty();
    if (key == Qt::Key_Escape)
        return isOpen && escapeIsOurs(focus) ? Action::CloseTopmost : Action::Pass;
    if (key != Qt::Key_Space || !isPlain || acceptsText(focus))
        return Action::Pass;
    if (isOpen)
        return Action::CloseAll;
    return m_hovered.isEmpty() ? Action::Pass : Action::ShowHovered;
}

bool IGPeek::keyPressed(int key, bool isPlain, bool isAutoRepeat, QQuickItem* focus)
{
    const Action action = decide(key, isPlain, isAutoRepeat, focus);
    switch (action) {
    case Action::Pass: return false;
    case Action::Swallow: return true;
    case Action::CloseTopmost:
        if (!m_photo.isEmpty())
            setPhoto({});
        else
            setShown({});
        break;
    case Action::CloseAll: closeAll(); break;
    case Action::ShowHovered: peekUnderPointer(); break;
    }
    m_takenKey = key;
    return true;
}

bool IGPeek::keyReleased(int key, bool isAutoRepeat)
{
    if (m_takenKey != key)
        return false;
    if (!isAutoRepeat)
        m_takenKey.reset();
    return true;
}

bool IGPeek::acceptsText(const QQuickItem* focus)
{
    if (!focus)
        return false;
    if (focus->inputMethodQuery(Qt::ImEnabled).toBool())
        return true;
    // A password field turns input methods off, and still takes typing.
    return focus->inputMethodQuery(Qt::ImHints).toInt() & Qt::ImhHiddenText;
}

namespace {

bool isLayer(const QQuickItem* item)
{
    return item->property("igPeekLayer").isValid();
}

bool isPopup(const QQuickItem* item)
{
    return item->inherits("QQuickPopupItem");
}

bool holdsOpenLayer(const QQuickItem* item)
{
    for (const QQuickItem* child : item->childItems()) {
        if (child->isVisible() && (isLayer(child) || holdsOpenLayer(child)))
            return true;
    }
    return false;
}

} // namespace

bool IGPeek::escapeIsOurs(const QQuickItem* focus)
{
    for (const QQuickItem* item = focus; item; item = item->parentItem()) {
        if (isLayer(item))
            return true;
        // A sheet or a menu over the window's content: Esc is its own, unless it shows a photo inside itself.
        if (isPopup(item))
            return holdsOpenLayer(item);
    }
    return true; // the window's content, under the card and the photo
}
