/*
 * Draws the shared view components together in one picture and checks what a picture cannot tell:
 * hover, the accessible name, and whether delegates survive a change of their model. The tests run
 * on ViewTest, which supplies the window, a test clock and the services. Profiles go into the
 * directory before the QML is shown, and pointer moves are followed by settle() so that the hover
 * state has caught up before it is read. The gallery and its test are tied by user names: a name
 * in the QML has details only where the test has put them in the directory.
 */
#include "Core/IGScroll.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Views/Harness/ViewTest.h"

#include <QAccessible>
#include <QTest>

using KitViews = ViewTest;

namespace {

// The odd values are the edge cases: a delta of each sign, a sparkline with a single point, and
// avatars for an empty name, for digits only and for a first letter outside ASCII. Three names get
// directory entries in the test, ana.lima, blocker and vanished. The name nobody gets none, so the
// status badge and the hover card are drawn for an unknown profile too.
const QString gallery = uR"(
ColumnLayout {
    width: 740
    spacing: 14
    RowLayout {
        spacing: 8
        IGDeltaPill { delta: 12; positiveIsGood: true }
        IGDeltaPill { delta: -3; positiveIsGood: true }
        IGDeltaPill { delta: 0; positiveIsGood: false }
        Rectangle {
            width: 70; height: 26; radius: 8; color: DSTheme.violet
            IGDeltaPill { anchors.centerIn: parent; delta: 4; onDark: true }
        }
        IGBadge { text: Lang.t("Mutual", "Mútuo"); color: DSTheme.violet; icon: "arrow.left.arrow.right" }
        IGBadge { text: "Starred"; color: DSTheme.star }
        IGStatusBadge { username: "blocker" }
        IGStatusBadge { username: "vanished" }
        IGStatusBadge { username: "nobody" }
    }
    IGCard {
        padding: 12
        ColumnLayout {
            spacing: 6
            IGMiniRow { Layout.fillWidth: true; username: "ana.lima"; detail: "+3"; detailColor: DSTheme.gained }
            IGMiniRow { Layout.fillWidth: true; username: "blocker"; detail: Lang.t("2 days", "2 dias") }
            IGMiniRow { Layout.fillWidth: true; username: "_zé" }
        }
    }
    IGFlow {
        Layout.fillWidth: true
        spacing: 6
        Repeater {
            model: ["ana.lima", "blocker", "vanished", "carla", "dani_", "eduardo.m", "f", "gabi", "hugo99", "iris"]
            IGUserChip { required property string modelData; username: modelData }
        }
    }
    RowLayout {
        spacing: 12
        IGSparkline { Layout.preferredWidth: 140; Layout.preferredHeight: 36; values: [3, 5, 4, 8, 7, 12, 10]; color: DSTheme.gained }
        IGSparkline { Layout.preferredWidth: 140; Layout.preferredHeight: 36; values: [4]; color: DSTheme.lost }
        Repeater {
            model: ["", "a", "abc", "a.b_c", "zz9", "émile", "123", "mint"]
            IGAvatar { required property string modelData; username: modelData; size: 28 }
        }
    }
    RowLayout {
        spacing: 12
        IGOptionCard {
            Layout.fillWidth: true
            symbol: "doc.zipper"; title: Lang.t("Import an export", "Importar uma exportação")
            text: Lang.t("Drop the ZIP that the service sent you.", "Solte o ZIP que o serviço te mandou.")
            badge: Lang.t("recommended", "recomendado"); prominent: true
        }
        IGOptionCard {
            Layout.fillWidth: true
            symbol: "arrow.down.circle"; title: Lang.t("Download", "Baixar")
            text: Lang.t("Log in and read the lists directly.", "Entre e leia as listas diretamente.")
        }
    }
    RowLayout {
        spacing: 12
        Repeater {
            model: ["ana.lima", "vanished", "nobody"]
            Rectangle {
                required property string modelData
                implicitWidth: 230; implicitHeight: card.implicitHeight
                radius: 7; color: DSTheme.raised; border.color: DSTheme.stroke
                IGProfileHoverCard { id: card; width: 230; username: parent.modelData }
            }
        }
    }
    IGEmptyList {
        icon: "person.fill.badge.minus"
        title: Lang.t("Nobody left", "Ninguém saiu")
        subtitle: Lang.t("Unfollows show up here after the next snapshot.", "Quem parar de te seguir aparece aqui depois da próxima listagem.")
    }
}
)"_s;

} // namespace

TEST_F(KitViews, DrawInEveryLook)
{
    services().directory.upsert({.username = u"blocker"_s,
                                 .fullName = u"Bea Block"_s,
                                 .isPrivate = true,
                                 .isVerified = true,
                                 .blockedYou = true});
    services().directory.upsert({.username = u"vanished"_s, .unavailable = true});
    services().directory.upsert(
        {.username = u"ana.lima"_s,
         .fullName = u"Ana Lima"_s,
         .isVerified = true,
         .picURL = u"https://example.com/a.jpg"_s,
         .biography = u"Photographer in Lisbon. Coffee, film cameras and long walks by the river."_s,
         .followerCount = 12840,
         .followingCount = 312,
         .postCount = 87,
         .category = u"Photographer"_s});
    clock.runFor(2s);
    // Shown once, outside the loop, so the same items go through every look and their Lang.t texts
    // must follow a language change without being rebuilt.
    QQuickItem* shown = show(gallery);
    ASSERT_TRUE(shown);
    eachLook([&](const QString& look) {
        // Looks whose names end in pt expect the Portuguese interface text. The full name and the
        // category are profile data and stay as they were entered, so Photographer is expected in
        // both languages.
        const bool pt = look.endsWith(u"pt");
        expectShows(shoot(u"kit-"_s + look), {u"Ana Lima"_s, u"@blocker"_s, u"Photographer"_s,
                                              pt ? u"Perfil não encontrado"_s : u"Profile not found"_s});
    });
}

TEST_F(KitViews, AChipLightsUnderThePointerButNotRightAfterAScroll)
{
    QQuickItem* chip = show(uR"(IGUserChip { username: "ana" })"_s);
    ASSERT_TRUE(chip);
    // What a screen reader names it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(chip);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"@ana"_s);
    // Mouse events take window coordinates in whole pixels, so the middle of the chip is mapped to
    // the scene and rounded.
    const QPoint middle = chip->mapToScene(QPointF(chip->width() / 2, chip->height() / 2)).toPoint();
    // Has to lie off the chip, or the pointer would not leave it and the later move would be no
    // new entry.
    const QPoint outside(2, 2);

    QTest::mouseMove(&window(), middle);
    settle(std::chrono::milliseconds(50));
    EXPECT_TRUE(chip->property("lit").toBool());
    QTest::mouseMove(&window(), outside);
    settle(std::chrono::milliseconds(50));
    EXPECT_FALSE(chip->property("lit").toBool());

    // The pointer is already outside when the scroll is noted. The same move that lit the chip
    // above must now leave it dark, since after a scroll the entry may only mean that the content
    // slid under the pointer.
    services().scroll.noteScroll();
    QTest::mouseMove(&window(), middle);
    settle(std::chrono::milliseconds(50));
    EXPECT_FALSE(chip->property("lit").toBool());
}

TEST_F(KitViews, ARepeaterOverValueRowsKeepsItsViewsWhenTheValuesChange)
{
    QQuickItem* column = show(uR"(Column {
        id: column
        property var values: [{ text: "ana" }, { text: "bob" }]
        Repeater {
            model: ValueRows { values: column.values }
            DSText { required property var row; objectName: "view"; text: row.text }
        }
    })"_s);
    ASSERT_TRUE(column);
    // The Repeater is itself a child item of the column, so the delegates are picked out by object
    // name. The list is built anew on each call because delegates come and go between the cases.
    const auto views = [&] {
        QList<QQuickItem*> out;
        for (QQuickItem* child : column->childItems()) {
            if (child->objectName() == u"view")
                out.append(child);
        }
        return out;
    };
    const auto texts = [&] {
        QStringList out;
        for (QQuickItem* view : views())
            out.append(view->property("text").toString());
        return out;
    };
    // Kept for the identity check below. On an empty list value(0) gives null, and the assertion
    // on the texts then ends the test first.
    QQuickItem* const first = views().value(0);
    ASSERT_EQ(texts(), (QStringList{u"ana"_s, u"bob"_s}));

    // The cases build on one another: two rows get one new text, then grow to three, then shrink
    // to one. A model that was reset on each change would make new delegates and lose the first
    // one.
    const struct {
        QVariantList values;
        QStringList texts;
    } cases[] = {
        {{QVariantMap{{u"text"_s, u"cid"_s}}, QVariantMap{{u"text"_s, u"bob"_s}}}, {u"cid"_s, u"bob"_s}},
        {{QVariantMap{{u"text"_s, u"cid"_s}}, QVariantMap{{u"text"_s, u"dan"_s}}, QVariantMap{{u"text"_s, u"eve"_s}}},
         {u"cid"_s, u"dan"_s, u"eve"_s}},
        {{QVariantMap{{u"text"_s, u"fay"_s}}}, {u"fay"_s}},
    };
    for (const auto& [values, expected] : cases) {
        // The texts are read straight after, with no settle() between, so the rows have to follow
        // the assignment synchronously.
        column->setProperty("values", values);
        EXPECT_EQ(texts(), expected);
        // The views of the rows that remain are the same ones, updated in place.
        EXPECT_EQ(views().value(0), first);
    }
}
