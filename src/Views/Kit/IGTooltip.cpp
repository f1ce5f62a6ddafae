#include "Views/Kit/IGTooltip.h"

#include "Core/IGScroll.h"
#include "Views/Base/ViewEngine.h"
#include "Views/Design/DS.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

IGTooltip* IGTooltip::create(QQmlEngine* engine, QJSEngine*)
{
    auto* tooltip = new IGTooltip(Once{});
    tooltip->attach(ViewEngine::servicesOf(engine));
    return tooltip;
}

void IGTooltip::attached()
{
    connect(m_scroll.get(), &IGScroll::gestureBegan, this, &IGTooltip::dismiss);
    // A press hides the tooltip, which would otherwise stand over the menu or panel that the press opens, and a tooltip
    // on its way does not come after it. One filter serves every control of every window.
    qGuiApp->installEventFilter(this);
    // The panel goes when the application loses the desktop's attention, as the desktop's own tooltips do.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            dismiss();
    });
}

bool IGTooltip::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::TouchBegin) && qobject_cast<QWindow*>(watched)) {
        m_hovering.clear();
        if (m_owner)
            dismiss();
    }
    return false;
}

void IGTooltip::hover(int owner, bool inside, bool enabled, qreal delay, QQmlComponent* tip, qreal width)
{
    if (!inside)
        m_hovering.remove(owner);
    if (!enabled)
        return;
    if (!inside) {
        hide(owner);
        return;
    }
    // A control that scrolled under a resting pointer does not count as entered.
    if (!isScrollQuiet())
        return;
    m_hovering.insert(owner);
    // Each entry arms its own show, which looks whether the pointer is still there when it is due.
    Alarm& alarm = m_pendingShows.emplace_back(*m_clock);
    const auto pending = std::prev(m_pendingShows.end());
    QPointer<QQmlComponent> component = tip;
    alarm.start(fromSeconds(delay), [this, owner, component, width, pending] {
        if (m_hovering.contains(owner) && isScrollQuiet() && component)
            show(owner, component, width);
        m_pendingShows.erase(pending);
    });
}

void IGTooltip::disappear(int owner)
{
    m_hovering.remove(owner);
    hide(owner);
}

void IGTooltip::show(int owner, QQmlComponent* tip, qreal width)
{
    setOwner(owner);
    m_content = tip;
    m_width = width;
    emit contentChanged();
    ensurePanel();
}

void IGTooltip::hide(int owner)
{
    if (m_owner == owner)
        dismiss();
}

void IGTooltip::dismiss()
{
    if (m_panel)
        m_panel->hide();
    setOwner(std::nullopt);
}

void IGTooltip::setOwner(std::optional<int> owner)
{
    const bool wasShown = isShown();
    m_owner = owner;
    if (wasShown != isShown())
        emit shownChanged();
}

void IGTooltip::ensurePanel()
{
    if (m_panel)
        return;
    QQmlEngine* engine = qmlEngine(this);
    if (!engine)
        return;
    QQmlComponent panel(engine, QUrl(u"qrc:/qml/Quenlith/Kit/IGTipPanel.qml"_s));
    m_panel = qobject_cast<QQuickWindow*>(panel.create());
    if (!m_panel) {
        qmlWarning(this) << panel.errorString();
        return;
    }
    m_panel->QObject::setParent(this);
    // A window takes its own visibility as it completes, so its first content, which loads while it is made, is
    // placed only now.
    place(m_size.width(), m_size.height());
}

void IGTooltip::place(qreal width, qreal height)
{
    m_size = QSizeF(width, height);
    if (!m_panel || !m_owner)
        return;
    QList<std::pair<QRectF, QRectF>> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append({screen->geometry(), screen->availableGeometry()});
    const QPointF at = origin(QCursor::pos(), QSizeF(width, height), screens);
    m_panel->setGeometry(QRect(at.toPoint(), QSizeF(width, height).toSize()));
    m_panel->show();
}

bool IGTooltip::isScrollQuiet() const
{
    return m_scroll->isQuietFor(IGScroll::gesturePause);
}

QFont IGTooltip::tipFont(qreal size, int weight)
{
    // As `DSText` draws it: pixels are whole, so a size of 11.5 draws at 12.
    QFont font(DS::family());
    font.setPixelSize(int(std::lround(size)));
    font.setWeight(QFont::Weight(weight));
    return font;
}

qreal IGTooltip::widthOf(const QList<Line>& lines, qreal extra)
{
    qreal widest = 0;
    for (const Line& line : lines)
        widest = std::max(widest, QFontMetricsF(line.font).horizontalAdvance(line.text));
    return std::min(extra + std::ceil(widest) + 2, extra + widestText);
}

qreal IGTooltip::textWidth(const QString& text)
{
    return widthOf({{text, tipFont(11.5)}}, 16);
}

qreal IGTooltip::titleWidth(const QString& title, const QString& text, bool hasIcon)
{
    // Insets of 8 on each side, and the icon's frame of 14 with 6 after it when there is one.
    return widthOf({{title, tipFont(11.5, QFont::DemiBold)}, {text, tipFont(11)}}, hasIcon ? 36 : 16);
}

QPointF IGTooltip::origin(QPointF pointer, QSizeF size, const QList<std::pair<QRectF, QRectF>>& screens)
{
    // The screen's y axis points down: the panel's top edge goes 18 below the pointer.
    qreal x = pointer.x() + 12;
    qreal y = pointer.y() + 18;
    const auto screen =
        std::find_if(screens.begin(), screens.end(), [&](const auto& pair) { return pair.first.contains(pointer); });
    if (screen == screens.end())
        return {x, y};
    const QRectF visible = screen->second;
    if (visible.right() - 6 < x + size.width())
        x = pointer.x() - size.width() - 12;
    if (y + size.height() > visible.bottom() - 6)
        y = pointer.y() - 18 - size.height();
    if (x <= visible.left() + 6)
        x = visible.left() + 6;
    return {x, y};
}
