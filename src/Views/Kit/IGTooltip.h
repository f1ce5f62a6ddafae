#pragma once

#include "Platform/Clock.h"
#include "Views/Base/ViewModel.h"

#include <QFont>
#include <QPointer>
#include <QQmlComponent>
#include <QRectF>

#include <list>

class QQuickWindow;

/// The one floating panel that shows tooltips, and the rule of who may hide it: only the control that showed it last.
/// Controls reach it through `IGHoverTip`, `IGTip` and `IGTitleTip`; a scroll gesture or a press anywhere dismisses it.
class IGTooltip : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QQmlComponent* content READ content NOTIFY contentChanged)
    Q_PROPERTY(qreal contentWidth READ contentWidth NOTIFY contentChanged)
    Q_PROPERTY(bool isShown READ isShown NOTIFY shownChanged)

public:
    static constexpr Duration textDelay = 250ms;
    /// The widest text column of any tooltip.
    static constexpr qreal widestText = 250;

    /// QML makes the one instance through this, which gives it the services. (QML prefers a default constructor to
    /// a factory, so there is none.)
    static IGTooltip* create(QQmlEngine* engine, QJSEngine*);

    /// A fresh id for one control, under which it shows and hides the panel.
    Q_INVOKABLE int newOwner() { return ++m_lastOwner; }

    /// The pointer entered or left the control `owner`. On entering, and unless a scroll just happened, `tip` shows
    /// at `width` after `delay` seconds if the pointer is still there. With `enabled` false nothing happens at all.
    Q_INVOKABLE void hover(int owner, bool inside, bool enabled, qreal delay, QQmlComponent* tip, qreal width);

    /// The control left the screen: it no longer hovers, and its tooltip goes.
    Q_INVOKABLE void disappear(int owner);

    /// Makes `owner` the owner and shows `tip` in the panel, laid out at `width`.
    Q_INVOKABLE void show(int owner, QQmlComponent* tip, qreal width);

    /// Hides the panel when `owner` showed it last; otherwise another control's tooltip stays.
    Q_INVOKABLE void hide(int owner);

    /// Hides the panel whoever showed it.
    Q_INVOKABLE void dismiss();

    /// Called by the panel once its content has its size: puts it beside the pointer and shows it.
    Q_INVOKABLE void place(qreal width, qreal height);

    /// Whether no wheel event came in the last quarter of a second; hover effects wait for that.
    Q_INVOKABLE bool isScrollQuiet() const;

    /// The width of a text tooltip, and of one with a title, a text and an icon.
    Q_INVOKABLE static qreal textWidth(const QString& text);
    Q_INVOKABLE static qreal titleWidth(const QString& title, const QString& text, bool hasIcon = true);

    struct Line {
        QString text;
        QFont font;
    };
    /// The widest line, unwrapped, and `extra`; a text column never takes more than `widestText`.
    static qreal widthOf(const QList<Line>& lines, qreal extra);

    /// The panel's top-left corner for a pointer at `pointer`: right of and below it, and on the other side where a
    /// screen edge is near. `screens` pairs each screen's whole area with the part that windows may use.
    static QPointF origin(QPointF pointer, QSizeF size, const QList<std::pair<QRectF, QRectF>>& screens);

    /// The tip's font: the label's family at `size` points.
    static QFont tipFont(qreal size, int weight = QFont::Normal);

    QQmlComponent* content() const { return m_content; }
    qreal contentWidth() const { return m_width; }
    bool isShown() const { return m_owner.has_value(); }
    std::optional<int> owner() const { return m_owner; }

signals:
    void contentChanged();
    void shownChanged();

protected:
    void attached() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Use<Clock> m_clock{this};
    Use<IGScroll> m_scroll{this};

    struct Once {};
    explicit IGTooltip(Once) {}

    void ensurePanel();
    void setOwner(std::optional<int> owner);

    int m_lastOwner = 0;
    std::optional<int> m_owner;
    QPointer<QQmlComponent> m_content;
    qreal m_width = 0;
    QSet<int> m_hovering;
    std::list<Alarm> m_pendingShows;
    QPointer<QQuickWindow> m_panel;
    QSizeF m_size;
};
