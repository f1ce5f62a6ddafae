#include "Views/Harness/ViewTest.h"
#include "support/Patience.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

using Loaders = ViewTest;

QQuickItem* itemOf(QQuickItem* loader)
{
    return qobject_cast<QQuickItem*>(loader->property("item").value<QObject*>());
}

// A file whose components are bound sees its ids from inside them, which a loader of its own context would refuse.
TEST_F(Loaders, MakeABoundComponentAndSizeAsALoaderDoes)
{
    QQuickItem* shown = show(uR"(
pragma ComponentBehavior: Bound
Column {
    id: root
    property bool on: true
    readonly property string word: "outer"
    DSLoader {
        objectName: "free"
        active: root.on
        sourceComponent: Item { width: 60; height: 20; objectName: root.word }
    }
    DSLoader {
        objectName: "sized"
        width: 120; height: 30
        sourceComponent: Item { implicitWidth: 40; implicitHeight: 10 }
    }
    DSLoader {
        objectName: "later"
        asynchronous: true
        sourceComponent: Item { implicitWidth: 50; implicitHeight: 12; objectName: root.word }
    }
}
)"_s);
    ASSERT_TRUE(shown);
    auto* free = shown->findChild<QQuickItem*>(u"free"_s);
    QQuickItem* made = itemOf(free);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->objectName(), u"outer");
    EXPECT_EQ(made->parentItem(), free);
    EXPECT_EQ(free->size(), QSizeF(60, 20)) << "without a size of its own it takes the item's";

    auto* sized = shown->findChild<QQuickItem*>(u"sized"_s);
    ASSERT_TRUE(itemOf(sized));
    EXPECT_EQ(itemOf(sized)->size(), QSizeF(120, 30)) << "given a size, it gives it to the item";
    EXPECT_EQ(sized->implicitWidth(), 40);

    auto* later = shown->findChild<QQuickItem*>(u"later"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return itemOf(later) != nullptr; }, patience));
    EXPECT_EQ(itemOf(later)->objectName(), u"outer");
    EXPECT_EQ(later->size(), QSizeF(50, 12));

    const QPointer<QQuickItem> gone = made;
    shown->setProperty("on", false);
    EXPECT_EQ(itemOf(free), nullptr);
    EXPECT_EQ(free->size(), QSizeF(0, 0));
    EXPECT_FALSE(made->isVisible()) << "hidden at once, deleted later";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    shown->setProperty("on", true);
    ASSERT_TRUE(itemOf(free));
    EXPECT_EQ(itemOf(free)->objectName(), u"outer");
}

// A loader sized from what its item asks for, as a row sizes its badges in whole pixels: the item takes that size when
// it is made, made again, and when what it asks for changes, however the loader came by its size.
TEST_F(Loaders, GiveTheItemTheSizeTakenFromItsOwnImplicitSize)
{
    QQuickItem* shown = show(uR"(
pragma ComponentBehavior: Bound
Row {
    id: root
    property bool on: false
    property real wanted: 60.4
    DSLoader {
        objectName: "whole"
        width: Math.ceil(implicitWidth)
        height: implicitHeight
        active: root.on
        sourceComponent: Item { implicitWidth: root.wanted; implicitHeight: 18 }
    }
}
)"_s);
    ASSERT_TRUE(shown);
    auto* whole = shown->findChild<QQuickItem*>(u"whole"_s);
    ASSERT_TRUE(whole);
    for (int turn = 0; turn < 2; ++turn) {
        shown->setProperty("on", true);
        ASSERT_TRUE(itemOf(whole)) << turn;
        EXPECT_EQ(whole->size(), QSizeF(61, 18)) << turn;
        EXPECT_EQ(itemOf(whole)->size(), QSizeF(61, 18)) << "made, turn " << turn;
        shown->setProperty("wanted", 80.2);
        EXPECT_EQ(itemOf(whole)->size(), QSizeF(81, 18)) << "asking for more, turn " << turn;
        shown->setProperty("wanted", 60.4);
        EXPECT_EQ(itemOf(whole)->size(), QSizeF(61, 18)) << "asking for less, turn " << turn;
        shown->setProperty("on", false);
        EXPECT_EQ(whole->size(), QSizeF(0, 0)) << turn;
    }
}

// A file named by `source` is compiled when the loader first needs it, or in the background once it is `prepared`, and
// made once each time, at once or over frames as a component written inline is.
TEST_F(Loaders, MakeAFileOnFirstNeedOnceEachTime)
{
    const QTemporaryDir folder;
    QFile part(folder.filePath(u"Part.qml"_s));
    ASSERT_TRUE(part.open(QIODevice::WriteOnly));
    part.write("import QtQuick\nItem { implicitWidth: 30; implicitHeight: 10; objectName: \"part\" }\n");
    part.close();
    QQuickItem* shown = show(uR"(
Column {
    id: root
    property bool on: false
    property bool ahead: false
    DSLoader { objectName: "now"; active: root.on; source: "%1" }
    DSLoader { objectName: "prepared"; active: root.on; prepared: root.ahead; source: "%1" }
    DSLoader { objectName: "later"; active: root.on; asynchronous: true; source: "%1" }
}
)"_s.arg(QUrl::fromLocalFile(part.fileName()).toString()));
    ASSERT_TRUE(shown);
    const QStringList loaders{u"now"_s, u"prepared"_s, u"later"_s};
    const auto made = [shown](const QString& name) {
        auto* loader = shown->findChild<QQuickItem*>(name);
        return loader->findChildren<QQuickItem*>(u"part"_s).size();
    };

    shown->setProperty("ahead", true);
    for (const QString& name : loaders)
        EXPECT_EQ(made(name), 0) << name.toStdString() << " makes nothing while inactive";
    // While the prepared one still compiles in the background.
    shown->setProperty("on", true);
    for (const QString& name : {u"now"_s, u"prepared"_s}) {
        auto* loader = shown->findChild<QQuickItem*>(name);
        ASSERT_TRUE(itemOf(loader)) << name.toStdString() << " makes its item at once";
        EXPECT_EQ(made(name), 1) << name.toStdString();
        EXPECT_EQ(loader->size(), QSizeF(30, 10));
    }
    auto* later = shown->findChild<QQuickItem*>(u"later"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return itemOf(later) != nullptr; }));
    EXPECT_EQ(made(u"later"_s), 1);
    EXPECT_EQ(later->size(), QSizeF(30, 10));

    shown->setProperty("on", false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shown->setProperty("on", true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return itemOf(later) != nullptr; }));
    for (const QString& name : loaders)
        EXPECT_EQ(made(name), 1) << name.toStdString() << " makes one again";
}

} // namespace

TEST_F(Loaders, AnItemBeingMadeOverFramesIsFinishedAtOnceWhenWantedNow)
{
    QQuickItem* shown = show(uR"(
Item {
    property bool on: false
    property bool later: true
    DSLoader {
        objectName: "loader"
        active: parent.on
        asynchronous: parent.later
        sourceComponent: Column { Repeater { model: 200; Rectangle { width: 10; height: 2 } } }
    }
}
)"_s);
    ASSERT_TRUE(shown);
    // As the application's window does, so that the loader's work waits for the frames to come.
    engine().setIncubationController(window().incubationController());
    auto* loader = shown->findChild<QQuickItem*>(u"loader"_s);
    shown->setProperty("on", true);
    EXPECT_EQ(itemOf(loader), nullptr) << "made over the frames to come";
    shown->setProperty("later", false);
    ASSERT_TRUE(itemOf(loader));
    EXPECT_EQ(itemOf(loader)->childItems().size(), 201);
}

// A handler of the item's arrival may give the loader another component while the item is being finished at once:
// the loader lets go of what was making the first one from inside that making, and makes the other one.
TEST_F(Loaders, AnItemFinishedAtOnceWhoseArrivalSwapsTheComponentLeavesTheOtherOneMade)
{
    QQuickItem* shown = show(uR"(
Item {
    property bool on: false
    property bool later: true
    Component {
        id: first
        Column { objectName: "first"; Repeater { model: 200; Rectangle { width: 10; height: 2 } } }
    }
    Component {
        id: second
        Item { objectName: "second" }
    }
    DSLoader {
        objectName: "loader"
        active: parent.on
        asynchronous: parent.later
        sourceComponent: first
        onLoaded: if (sourceComponent === first) sourceComponent = second
    }
}
)"_s);
    ASSERT_TRUE(shown);
    engine().setIncubationController(window().incubationController());
    auto* loader = shown->findChild<QQuickItem*>(u"loader"_s);
    shown->setProperty("on", true);
    ASSERT_EQ(itemOf(loader), nullptr) << "made over the frames to come";
    shown->setProperty("later", false);
    ASSERT_TRUE(itemOf(loader));
    EXPECT_EQ(itemOf(loader)->objectName(), u"second");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(loader->findChildren<QQuickItem*>(u"first"_s).size(), 0) << "the first one has gone";
}
