/*
 * Shows small QML views in the window of the ViewTest harness and checks what comes out: words
 * found in a picture, the colour of single pixels, or the geometry of items. A test first calls
 * show, which gives the root item, then changes properties or the desktop's look, and takes a
 * picture with shoot or waits with settle before it reads anything. The dark look and the palette
 * outlive a single picture, so the tests that change them also put them back. The corners of
 * DSFill are checked on the bare path, with no window.
 */
#include "Views/Design/DSFill.h"
#include "Views/Design/DSShadow.h"
#include "Views/Harness/ViewTest.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest-spi.h>

using Surfaces = ViewTest;

namespace {

// The raw string ends at the first closing parenthesis followed directly by a double quote, so no
// QML added here may contain that pair. Calls such as Lang.t("Sync", "Sincronizar") are fine, as
// their quote comes before the parenthesis.
const QString gallery = uR"(
ColumnLayout {
    width: 520
    spacing: 16
    DSSectionHeader {
        title: Lang.t("Overview", "Visão geral")
        subtitle: Lang.t("Summary, numbers, and what changed", "Resumo, números e o que mudou")
        DSSecondaryButton { text: Lang.t("Export", "Exportar"); symbol: "square.and.arrow.down" }
    }
    DSCard {
        ColumnLayout {
            spacing: 8
            DSEyebrow { text: Lang.t("Followers", "Seguidores") + " · ação" }
            DSText { text: "1,204"; size: 28; weight: Font.Bold }
            DSText { text: "<b>not bold</b> & <img src='x'>"; textStyle: DS.Callout; color: DSTheme.secondaryLabel }
        }
    }
    DSCard {
        cardStyle: DSCard.Tinted
        tint: DSTheme.lost
        RowLayout {
            spacing: 12
            DSIconTile { icon: "person.fill.badge.minus"; color: DSTheme.lost; size: 40 }
            DSIconTile { icon: "person.fill.badge.plus"; color: DSTheme.gained; size: 40; filled: true }
            DSText { Layout.fillWidth: true; text: Lang.t("Unfollowed", "Pararam de seguir"); textStyle: DS.Headline }
        }
    }
    DSCard {
        cardStyle: DSCard.Well
        RowLayout {
            spacing: 10
            DSPrimaryButton { text: Lang.t("Sync", "Sincronizar"); symbol: "arrow.triangle.2.circlepath" }
            DSPrimaryButton { text: Lang.t("Import", "Importar"); large: true }
            DSPrimaryButton { text: "Tint"; tint: DSTheme.info }
            DSPrimaryButton { text: Lang.t("Off", "Desligado"); enabled: false }
            DSSecondaryButton { text: Lang.t("Cancel", "Cancelar") }
            DSIcon { name: "star.fill"; color: DSTheme.star; size: 16 }
        }
    }
}
)"_s;

// The point is in pixels of the whole picture, not of the item, and is rounded to the nearest
// pixel.
QColor pixelAt(const QImage& picture, QPointF point)
{
    return picture.pixelColor(point.toPoint());
}

} // namespace

TEST_F(Surfaces, DrawInEveryLook)
{
    QQuickItem* shown = show(gallery);
    ASSERT_TRUE(shown);
    // The name of a look ends in its language, which picks the title to expect. The markup and the
    // number are plain literals in the gallery, so they must read the same in both languages.
    eachLook([&](const QString& look) {
        const bool pt = look.endsWith(u"pt");
        // The markup is foreign text, shown as it stands.
        expectShows(shoot(u"surfaces-"_s + look),
                    {pt ? u"Visão geral"_s : u"Overview"_s, u"<b>not bold</b> & <img src='x'>"_s, u"1,204"_s});
    });
}

TEST_F(Surfaces, APictureIsTakenOnceTheWindowFitsAViewThatGrewWhileTheWindowTookItsSize)
{
    QQuickItem* view = show(uR"(
Item {
    property real grown: 0
    implicitWidth: 200
    implicitHeight: 60 + grown
    DSText { anchors.bottom: parent.bottom; text: "The last line" }
}
)"_s);
    ASSERT_TRUE(view);
    // As a count that a worker makes would: the answer comes once the window has taken the size that fits the view,
    // and grows it by a line or two.
    bool grew = false;
    // The exchange gives back the old value, so only the first change of height queues the growth;
    // otherwise the growth would set off another one. It is queued to run from the event loop,
    // after the window has finished with the change it is reporting.
    QObject::connect(&window(), &QWindow::heightChanged, view, [&grew, view] {
        if (!std::exchange(grew, true))
            QMetaObject::invokeMethod(
                view, [view] { view->setProperty("grown", 60); }, Qt::QueuedConnection);
    });
    // This takes the view from 60 to 70 high and so starts the chain; the queued call then makes
    // it 120.
    view->setProperty("grown", 10);
    // The text hangs from the bottom edge, so a picture taken while the window still fitted 70
    // would miss it.
    expectShows(shoot(u"surfaces-grown"_s), {u"The last line"_s});
    // Without this the test would pass even if the window had never changed its height and nothing
    // had grown late.
    EXPECT_TRUE(grew);
}

TEST_F(Surfaces, ASettledViewIsLaidOutAsAFrameDrawsIt)
{
    QQuickItem* view = show(uR"(
Column {
    property real tall: 20
    Rectangle { width: 100; height: parent.tall; color: "grey" }
    DSText { text: "Below" }
}
)"_s);
    ASSERT_TRUE(view);
    // A column places its items as the window draws.
    for (const int tall : {60, 140, 30}) {
        // The rectangle takes its height at once through the binding, but the text keeps its old y
        // until the column is polished. The heights go up, up and down from 20, so each turn needs
        // a new layout.
        view->setProperty("tall", tall);
        settle(std::chrono::milliseconds(0));
        // The column has no spacing or padding, so the y of its last child is exactly the height
        // of the rectangle.
        EXPECT_EQ(view->childItems().last()->y(), tall) << "the text stands under the rectangle";
    }
}

TEST_F(Surfaces, CardsSpanTheOfferedWidthWithTheirContentAtTheLeadingEdge)
{
    // The label has no width of its own. With a padding of 10 on both sides, a card of 300 leaves
    // it 300 - 20 = 280, starting at x 10.
    QQuickItem* card = show(uR"(
DSCard {
    width: 300
    padding: 10
    DSText { objectName: "label"; text: "narrow" }
}
)"_s);
    ASSERT_TRUE(card);
    QQuickItem* label = find(card, u"label"_s);
    ASSERT_TRUE(label);
    EXPECT_EQ(card->width(), 300);
    EXPECT_EQ(label->mapToItem(card, QPointF()).x(), 10);
    EXPECT_EQ(label->width(), 280);
}

TEST_F(Surfaces, ForcedDarkTurnsOnlyItsSubtreeDark)
{
    // The inner rectangle sits one plain Item below the one that sets forceDark, so the setting
    // has to reach it through an item that says nothing about it.
    QQuickItem* shown = show(uR"(
Row {
    Rectangle { objectName: "outside"; width: 40; height: 40; color: DSTheme.card }
    Item {
        width: 40; height: 40
        DSTheme.forceDark: true
        Item { anchors.fill: parent; Rectangle { objectName: "inside"; anchors.fill: parent; color: DSTheme.card } }
    }
}
)"_s);
    ASSERT_TRUE(shown);
    const QImage picture = shoot(u"forced-dark"_s);
    EXPECT_EQ(pixelAt(picture, {44, 44}), QColor(Qt::white));
    // The row has no spacing and its first rectangle is 40 wide, so 84 is the same spot as 44, one
    // rectangle further on. The colour is the dark variant of the card.
    EXPECT_EQ(pixelAt(picture, {84, 44}), QColor(23, 21, 31));

    // The desktop turning dark changes the rest; the forced subtree stays as it is.
    setDark(true);
    const QImage dark = shoot(u"forced-dark-desktop-dark"_s);
    EXPECT_EQ(pixelAt(dark, {44, 44}), QColor(23, 21, 31));
    EXPECT_EQ(pixelAt(dark, {84, 44}), QColor(23, 21, 31));
    setDark(false);
    // Going back to light has to repaint too, not only going dark.
    EXPECT_EQ(pixelAt(shoot(u"forced-dark"_s), {44, 44}), QColor(Qt::white));
}

TEST_F(Surfaces, LabelsShowMarkupAsWritten)
{
    QQuickItem* label = show(uR"(DSText { text: "<b>bold</b>" })"_s);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->property("textFormat").toInt(), 0 /* Text.PlainText */);
    EXPECT_EQ(label->property("text").toString(), u"<b>bold</b>"_s);
    EXPECT_GT(label->implicitWidth(), 40); // the tags take room of their own
}

namespace {
// EXPECT_NONFATAL_FAILURE runs its statement inside a static function, which can see neither
// `this` nor locals, so the fixture is handed over through this global. It is set right before its
// only use.
ViewTest* current = nullptr;
}

TEST_F(Surfaces, AnUnknownIconIsAWarning)
{
    current = this;
    // The macro passes only if the statement causes exactly one non-fatal failure whose message
    // contains this text, and it keeps that failure from failing the test.
    EXPECT_NONFATAL_FAILURE(current->show(uR"(DSIcon { name: "no.such.symbol" })"_s), "no icon is named");
}

TEST_F(Surfaces, FollowTheDesktopWhenItTurnsDark)
{
    QQuickItem* shown = show(uR"(Rectangle { width: 40; height: 40; color: DSTheme.card })"_s);
    ASSERT_TRUE(shown);
    EXPECT_EQ(pixelAt(shoot(u"desktop-light"_s), {44, 44}), QColor(Qt::white));

    // The palette belongs to the whole application, so it is kept here and set again below; the
    // tests that run later would otherwise start in the dark.
    const QPalette light = QGuiApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QGuiApplication::setPalette(dark);
    EXPECT_EQ(pixelAt(shoot(u"desktop-dark"_s), {44, 44}), QColor(23, 21, 31));
    QGuiApplication::setPalette(light);
    EXPECT_EQ(pixelAt(shoot(u"desktop-light"_s), {44, 44}), QColor(Qt::white));
}

TEST(FillShapeTest, RoundsOnlyTheCornersItIsGiven)
{
    const QRectF rect(0, 0, 100, 60);
    // One pixel in from each corner: top left, top right, bottom left, bottom right. With a radius
    // of 14 the point (1, 1) lies about 18.4 from the arc's centre at (14, 14), so rounding cuts
    // it off; a square corner keeps it. `keeps` follows the same order.
    const QPointF near[] = {{1, 1}, {99, 1}, {1, 59}, {99, 59}};
    const struct {
        int corners;
        std::array<bool, 4> keeps;
    } cases[] = {
        {DSFill::AllCorners, {false, false, false, false}},
        {DSFill::TopLeft, {false, true, true, true}},
        {DSFill::BottomLeft, {true, true, false, true}},
        {DSFill::TopRight | DSFill::BottomRight, {true, false, true, false}},
        {0, {true, true, true, true}},
    };
    for (const auto& [corners, keeps] : cases) {
        const QPainterPath shape = DSFill::shape(rect, 14, corners);
        for (size_t corner = 0; corner < 4; ++corner)
            EXPECT_EQ(shape.contains(near[corner]), keeps[corner]) << corners << " at corner " << corner;
        EXPECT_TRUE(shape.contains(QPointF(50, 30)));
        EXPECT_TRUE(shape.contains(QPointF(50, 1)) && shape.contains(QPointF(1, 30))) << "the edges stay straight";
    }
}

TEST_F(Surfaces, AShadowDrawsTheWholeBlurAtEverySizeItTakes)
{
    QQuickItem* shown = show(uR"(
Rectangle {
    width: 560; height: 360
    color: "white"
    DSShadow { objectName: "shadow"; x: 10; y: 10; radius: 12; blur: 14; offsetY: 6; color: "#a00020c0" }
}
)"_s);
    ASSERT_TRUE(shown);
    auto* shadow = qobject_cast<DSShadow*>(find(shown, u"shadow"_s));
    ASSERT_TRUE(shadow);
    // Long in both directions, then only taller, as a card that takes new content, then wider too, and small enough
    // that nothing of it is left out.
    const QSize sizes[] = {{300, 90}, {300, 280}, {520, 280}, {48, 40}, {300, 90}};
    // The same item is resized each time, so a drawing kept from an earlier size would show. The
    // last size repeats the first, after the smallest one.
    for (const QSize size : sizes) {
        shadow->setSize(size);
        const QImage picture = shoot(u"shadow-%1x%2"_s.arg(size.width()).arg(size.height()));
        const qreal inset = shadow->margin();
        // The casting shape is the item less its margin on every side, moved down by the offsetY
        // of 6 set above.
        const QRectF shape = QRectF(QPointF(), size).adjusted(inset, inset, -inset, -inset).translated(0, 6);
        // A radius cannot pass half of the shorter side: a shape only 16 high would get corners of
        // 8, not 12.
        const qreal corner = std::min({12.0, shape.width() / 2, shape.height() / 2});
        QImage expected(size, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        // The sigma of 7 is half the blur of 14. QML writes the colour with alpha first, QColor
        // takes it last. The temporary painter ends with this statement, before the pixels are
        // read.
        QPainter(&expected).drawImage(0, 0, DSShadow::shadowOf(size, shape, corner, 7, QColor(0x00, 0x20, 0xc0, 0xa0)));

        const QPoint at = shadow->mapToScene(QPointF()).toPoint();
        int worst = 0;
        QPoint worstAt;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QRgb drawn = picture.pixel(at + QPoint(x, y));
                const QRgb wanted = expected.pixel(x, y);
                // The largest difference of the three channels counts, so an error in one is not
                // averaged away by the others.
                const int off =
                    std::max({std::abs(qRed(drawn) - qRed(wanted)), std::abs(qGreen(drawn) - qGreen(wanted)),
                              std::abs(qBlue(drawn) - qBlue(wanted))});
                if (off > worst) {
                    worst = off;
                    worstAt = {x, y};
                }
            }
        }
        // Two levels of 255 are allowed, and the message names the worst pixel rather than
        // reporting thousands of them.
        EXPECT_LE(worst, 2) << size.width() << "x" << size.height() << " at " << worstAt.x() << "," << worstAt.y();
    }
}
