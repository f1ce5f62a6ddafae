#pragma once

#include "Views/Base/ViewModel.h"

#include <QPointer>

class IGForce;
class QQuickItem;
class QQuickWindow;

/// Which account's card and which account's photo the quick look shows, and who is under the pointer.
///
/// Space over a peekable row opens that account's card, and Space again closes what is open; Esc closes the topmost
/// of the photo and the card. A deep press, a long press of the button on this platform, fires the target under the
/// pointer (`IGForce`). Both work while the monitor of the main window is installed.
///
/// The items that draw the card and the photo carry a property `igPeekLayer`, so that Esc knows when they are the
/// topmost thing: when the focus is in another popup that holds neither, Esc is that popup's.
class IGPeek : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(QString photo READ photo WRITE setPhoto NOTIFY photoChanged)

public:
    static IGPeek* create(QQmlEngine* engine, QJSEngine*);
    ~IGPeek() override;

    QString shown() const { return m_shown; }
    void setShown(const QString& username);
    QString photo() const { return m_photo; }
    void setPhoto(const QString& username);

    /// Opens the card of `username`, in place of any other.
    Q_INVOKABLE void show(const QString& username) { setShown(username); }
    Q_INVOKABLE void showPhoto(const QString& username) { setPhoto(username); }
    /// Closes the card and the photo.
    Q_INVOKABLE void closeAll();

    /// The peekable row of `username` under the pointer; "" when none. It redraws nothing.
    QString hovered() const { return m_hovered; }

    /// The pointer entered or left the row of `username`. An entry right after a scroll counts as leaving; leaving
    /// another account's row changes nothing.
    Q_INVOKABLE void hover(const QString& username, bool inside);

    /// Shows the account under the pointer; false when there is none.
    bool peekUnderPointer();

    /// Watches the keys, presses and scrolls of `window`, the main window. Installing twice watches once.
    void install(QQuickWindow* window, IGForce& force);
    /// Stops watching and closes the card; the photo stays.
    void uninstall();
    bool isInstalled() const { return m_monitor != nullptr; }

    /// What a press of `key` does where `focus` has the focus; `isPlain` when no modifier was held and Caps Lock was
    /// off. True when the quick look takes it, and then the rest of the window does not see it. Auto-repeats of a
    /// key that was taken are taken too, and toggle nothing.
    bool keyPressed(int key, bool isPlain, bool isAutoRepeat, QQuickItem* focus);
    /// The release of a key whose press was taken is taken too.
    bool keyReleased(int key, bool isAutoRepeat);

    /// Whether the focused item takes typing: a field, an editable text, a field of a web page.
    static bool acceptsText(const QQuickItem* focus);

    /// Whether the card or the photo is the topmost thing for an Esc pressed where `focus` has the focus.
    static bool escapeIsOurs(const QQuickItem* focus);

signals:
    void shownChanged();
    void photoChanged();

private:
    Use<Clock> m_clock{this};
    Use<IGScroll> m_scroll{this};

    class Monitor;
    enum class Action { Pass, Swallow, CloseTopmost, CloseAll, ShowHovered };

    Action decide(int key, bool isPlain, bool isAutoRepeat, const QQuickItem* focus) const;

    struct Once {};
    explicit IGPeek(Once);

    QString m_shown;
    QString m_photo;
    QString m_hovered;
    std::optional<int> m_takenKey;
    std::unique_ptr<Monitor> m_monitor;
};
