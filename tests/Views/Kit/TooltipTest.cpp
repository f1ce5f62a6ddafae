/*
 * Checks where a tooltip is placed, how wide it is, and when it comes and goes. Placement and
 * width are static functions tried with plain numbers. The rest goes through the shared IGTooltip,
 * to which a control reports its pointer under a number from newOwner(): an entry starts a delay
 * on the test clock, and once that has run out the panel belongs to that owner. Some tests call
 * hover() directly, others move the pointer over a button that has a tip.
 */
#include "Core/IGScroll.h"
#include "Views/Harness/ViewTest.h"
#include "Views/Kit/IGTooltip.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QTest>
#include <QWindow>

namespace {

using Screens = QList<std::pair<QRectF, QRectF>>;
// The second rectangle is the usable area, which ends 40 above the bottom of the screen.
const Screens oneScreen{{QRectF(0, 0, 1600, 1000), QRectF(0, 0, 1600, 960)}};

} // namespace

TEST(TooltipPlacement, KeepsThePanelOnTheScreen)
{
    const QSizeF size(200, 40);
    // The first guess is 12 right of the pointer and 18 below it. At x 1500 it would end at 1512 +
    // 200 = 1712, beyond 1600, so the panel goes to 1500 - 12 - 200 = 1288. At y 920 it would end
    // at 938 + 40 = 978, still on the screen but past the usable 960, so it goes to 920 - 18 - 40
    // = 862.
    EXPECT_EQ(IGTooltip::origin({500, 500}, size, oneScreen), QPointF(512, 518));
    // Near the right edge it opens to the left of the pointer.
    EXPECT_EQ(IGTooltip::origin({1500, 500}, size, oneScreen), QPointF(1288, 518));
    // Near the bottom of the usable area it opens above.
    EXPECT_EQ(IGTooltip::origin({500, 920}, size, oneScreen), QPointF(512, 862));
    // Within 6 of the left edge it starts 6 inside.
    const QSizeF wide(1590, 40);
    // It does not fit on the right, and on the left it would start at 500 - 12 - 1590 = -1102, so
    // the margin decides.
    EXPECT_EQ(IGTooltip::origin({500, 500}, wide, oneScreen), QPointF(6, 518));
    // A pointer on no screen keeps the first guess.
    EXPECT_EQ(IGTooltip::origin({-50, -50}, size, oneScreen), QPointF(-38, -32));
}

TEST(TooltipWidth, FitsOneLineAndWrapsBeyondTheColumn)
{
    // The width of a short text depends on the font, so only a range is expected. Two hundred
    // letters reach the limit, which makes the figures after it exact.
    const qreal shortText = IGTooltip::textWidth(u"Copy"_s);
    EXPECT_GT(shortText, 18);
    EXPECT_LT(shortText, 60);
    EXPECT_EQ(IGTooltip::textWidth(QString(200, u'w')), 266);
    EXPECT_EQ(IGTooltip::titleWidth(u"T"_s, QString(200, u'w')), 286);
    EXPECT_EQ(IGTooltip::widthOf({}, 16), 18);
}

class Tooltips : public ViewTest {
protected:
    // Fetched through QML on the first call, which shows an item of its own, and kept for the
    // later ones.
    IGTooltip& tooltip()
    {
        if (!m_tooltip) {
            QQuickItem* item = show(u"Item { property QtObject tooltip: IGTooltip }"_s);
            m_tooltip = qobject_cast<IGTooltip*>(item->property("tooltip").value<QObject*>());
        }
        return *m_tooltip;
    }

    // Made on the first call. The fixture keeps the ownership and lends out the bare pointer.
    QQmlComponent* tip()
    {
        if (!m_tip) {
            m_tip = std::make_unique<QQmlComponent>(&engine());
            m_tip->setData("import QtQuick\nItem { implicitHeight: 20 }", QUrl(u"qrc:/tests/Tip.qml"_s));
        }
        return m_tip.get();
    }

    void hover(int owner, bool inside, bool enabled = true)
    {
        tooltip().hover(owner, inside, enabled, 0.25, tip(), 100);
    }

private:
    IGTooltip* m_tooltip = nullptr;
    std::unique_ptr<QQmlComponent> m_tip;
};

TEST_F(Tooltips, ShowAfterTheirDelayOnlyWhileThePointerStays)
{
    const int button = tooltip().newOwner();
    hover(button, true);
    // The delay is 0.25 seconds: after 200 ms the tip is not due yet, after 300 ms it is.
    clock.runFor(200ms);
    EXPECT_FALSE(tooltip().isShown());
    clock.runFor(100ms);
    EXPECT_EQ(tooltip().owner(), button);

    hover(button, false);
    EXPECT_FALSE(tooltip().isShown());

    // Leaving before the delay shows nothing, though the delay still ends.
    hover(button, true);
    clock.runFor(100ms);
    hover(button, false);
    clock.runFor(1s);
    EXPECT_FALSE(tooltip().isShown());
}

TEST_F(Tooltips, OnlyTheirOwnerHidesThem)
{
    const int outer = tooltip().newOwner();
    const int inner = tooltip().newOwner();
    hover(outer, true);
    clock.runFor(300ms);
    hover(inner, true);
    clock.runFor(300ms);
    EXPECT_EQ(tooltip().owner(), inner);
    // This exit comes when the panel is already the inner control's, so it must not close it.
    hover(outer, false);
    EXPECT_EQ(tooltip().owner(), inner);

    // A disabled tip neither shows nor hides anyone's.
    const int disabled = tooltip().newOwner();
    hover(disabled, true, false);
    hover(disabled, false, false);
    clock.runFor(1s);
    EXPECT_EQ(tooltip().owner(), inner);

    tooltip().disappear(inner);
    EXPECT_FALSE(tooltip().isShown());
}

TEST_F(Tooltips, HoldBackWhileTheListScrolls)
{
    const int row = tooltip().newOwner();
    hover(row, true);
    clock.runFor(300ms);
    ASSERT_TRUE(tooltip().isShown());
    services().scroll.noteScroll();
    EXPECT_FALSE(tooltip().isShown());

    // Entering right after a scroll does not count until the pointer leaves and enters again.
    hover(row, true);
    // The entry is judged when it happens: the tip does not come even a whole second later.
    clock.runFor(1s);
    EXPECT_FALSE(tooltip().isShown());
    hover(row, false);
    hover(row, true);
    clock.runFor(300ms);
    EXPECT_TRUE(tooltip().isShown());
}

TEST_F(Tooltips, ShowTheirViewBesideThePointer)
{
    // Taken before the button is shown, since the first call to tooltip() shows an item itself.
    IGTooltip& panel = tooltip();
    QQuickItem* button = show(uR"(
DSSecondaryButton {
    text: "Sync"
    IGTip { text: Lang.t("Downloads both lists now", "Baixa as duas listas agora") }
})"_s);
    ASSERT_TRUE(button);
    QTest::mouseMove(&window(), button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    // The hover has to arrive before the clock runs, or no delay would have started. The second
    // settle() gives the panel's window time to appear.
    settle(std::chrono::milliseconds(30));
    clock.runFor(300ms);
    settle(std::chrono::milliseconds(30));
    ASSERT_TRUE(panel.isShown());
    const QWindow* shown = nullptr;
    for (QWindow* top : QGuiApplication::topLevelWindows()) {
        // The panel is a window of its own. Qt::ToolTip is made of several bits and testFlag()
        // wants them all, so an ordinary popup window does not match.
        if (top->flags().testFlag(Qt::ToolTip) && top->isVisible())
            shown = top;
    }
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width(), int(IGTooltip::textWidth(u"Downloads both lists now"_s)));
    EXPECT_GT(shown->height(), 10);

    QTest::mouseMove(&window(), QPoint(1, 1));
    settle(std::chrono::milliseconds(30));
    EXPECT_FALSE(panel.isShown());
    EXPECT_FALSE(shown->isVisible());
}

TEST_F(Tooltips, APressHidesTheTooltipAndStillReachesTheControl)
{
    IGTooltip& panel = tooltip();
    QQuickItem* button = show(uR"(
DSSecondaryButton {
    property int clicks: 0
    text: "Sort"
    onClicked: { clicks += 1; menu.open() }
    IGTip { text: Lang.t("Sort and filter", "Ordenar e filtrar") }
    DSMenu {
        id: menu
        y: parent.height + 4
        DSMenuItem { text: "Newest" }
    }
})"_s);
    ASSERT_TRUE(button);
    const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    QTest::mouseMove(&window(), centre);
    settle(std::chrono::milliseconds(30));
    clock.runFor(300ms);
    ASSERT_TRUE(panel.isShown());

    QTest::mouseClick(&window(), Qt::LeftButton, {}, centre);
    settle(std::chrono::milliseconds(30));
    EXPECT_FALSE(panel.isShown()) << "it would stand over the menu that the click opens";
    EXPECT_EQ(button->property("clicks").toInt(), 1);
    // The pointer has not left the button, so there is no new entry to start another delay.
    clock.runFor(1s);
    EXPECT_FALSE(panel.isShown()) << "the pointer that stays does not bring it back";
}
