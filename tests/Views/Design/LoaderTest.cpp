#include "Views/Harness/ViewTest.h"
#include "support/Patience.h"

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
