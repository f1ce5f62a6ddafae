/*
 * Drives the design controls through a real window: keys, clicks and Tab go in as events, and the
 * tests read back properties, focus, geometry or pixels. The scenes are small pieces of QML whose
 * object names let a test find its items, and counters or arrays in the root item record what the
 * signals brought. After an action that changes the layout or opens something, settle() has to run
 * before positions are read. The calendar's model is also tested by itself, without a scene.
 */
#include "Views/Design/DSCalendarModel.h"
#include "Views/Harness/ViewTest.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

using Controls = ViewTest;

namespace {

// Shared by the pictures and the accessibility test. The menu and the popover start closed and
// have to be opened by the test; the popover's x of 240 keeps it beside the menu, and the item
// around them reserves height for both.
const QString gallery = uR"qml(
ColumnLayout {
    width: 460
    spacing: 14
    DSSwitch { objectName: "switch"; Layout.fillWidth: true; text: Lang.t("Skip duplicates", "Pular duplicatas"); checked: true }
    DSSwitch { Layout.fillWidth: true; text: Lang.t("Notifications", "Notificações") }
    RowLayout {
        spacing: 12
        DSCheckBox { text: Lang.t("Select", "Selecionar"); checked: true }
        DSCheckBox { text: "@ana" }
    }
    DSSegmentedPicker {
        objectName: "picker"
        accessibleName: Lang.t("Scope", "Escopo")
        options: [Lang.t("Both", "Ambos"), Lang.t("Followers", "Seguidores"), {text: Lang.t("Following", "Seguindo"), symbol: "person.2.fill"}]
        currentIndex: 1
    }
    RowLayout {
        spacing: 12
        DSStepper { accessibleName: Lang.t("Page size", "Tamanho da página"); from: 10; to: 200; value: 50 }
        DSDatePicker { objectName: "date"; accessibleName: Lang.t("Date", "Data"); date: new Date(2026, 2, 10, 15, 30) }
    }
    DSTextField { Layout.fillWidth: true; placeholderText: Lang.t("Search", "Buscar"); symbol: "magnifyingglass"; clearable: true }
    DSTextField { Layout.fillWidth: true; text: "<b>plain</b>"; placeholderText: Lang.t("Name", "Nome") }
    RowLayout {
        spacing: 12
        DSLinkButton { text: Lang.t("Open the guide", "Abrir o guia"); symbol: "arrow.up.right.square" }
        DSProgress { Layout.fillWidth: true; value: 0.4; accessibleName: Lang.t("Progress", "Progresso") }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 150
        DSSecondaryButton { id: opener; text: Lang.t("More", "Mais"); symbol: "ellipsis.circle" }
        DSMenu {
            id: menu
            objectName: "menu"
            y: opener.height + 4
            DSMenuItem { text: Lang.t("Quick Look (Space)", "Pré-visualizar (Espaço)") }
            DSMenuItem { text: Lang.t("Copy @ana", "Copiar @ana"); shortcutText: "Ctrl+C" }
            DSMenuSeparator {}
            DSMenuItem { text: Lang.t("Watch ★", "Observar ★"); symbol: "star" }
            DSMenuItem { text: Lang.t("Remove", "Remover"); destructive: true }
        }
        DSPopover {
            id: popover
            objectName: "popover"
            x: 240
            DSText { text: Lang.t("A popover", "Um popover") }
        }
    }
}
)qml"_s;

// Asks Qt's accessibility layer, as a screen reader would. An item without an interface gives an
// empty name, so it fails the same check as one that was left unnamed.
QString accessibleName(QQuickItem* item)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

TEST_F(Controls, DrawInEveryLook)
{
    QQuickItem* shown = show(gallery);
    ASSERT_TRUE(shown);
    // Looked up as QObject: Qt Quick's popups are not items, so a search through child items would
    // not meet them.
    QObject* menu = shown->findChild<QObject*>(u"menu"_s);
    QObject* popover = shown->findChild<QObject*>(u"popover"_s);
    ASSERT_TRUE(menu && popover);
    QMetaObject::invokeMethod(menu, "open");
    QMetaObject::invokeMethod(popover, "open");
    settle();
    eachLook([&](const QString& look) { shoot(u"controls-"_s + look); });
}

TEST_F(Controls, EveryControlHasAnAccessibleName)
{
    QQuickItem* shown = show(gallery);
    ASSERT_TRUE(shown);
    int controls = 0;
    // A std::function, because the lambda has to call itself by name to go down the tree.
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        // A text field is tested for separately, since in Qt Quick Controls it derives from
        // TextInput and not from Control. Controls with no focus policy are passed over: the
        // keyboard never stops there.
        const bool takesFocus =
            item->inherits("QQuickTextField")
            || (item->inherits("QQuickControl") && item->property("focusPolicy").toInt() != Qt::NoFocus);
        if (takesFocus) {
            ++controls;
            EXPECT_FALSE(accessibleName(item).isEmpty()) << item->metaObject()->className();
        }
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    visit(shown);
    // Keeps the test from passing on an empty walk, where no control was found and so no name was
    // checked.
    EXPECT_GE(controls, 10);
}

TEST_F(Controls, KeysMoveTheFocusAndTheChoice)
{
    QQuickItem* picker = show(uR"qml(
DSSegmentedPicker { accessibleName: "scope"; options: ["a", "b", "c"]; focus: true })qml"_s);
    ASSERT_TRUE(picker);
    // Key events go to the item with the active focus, so the picker must have it before the first
    // key.
    picker->forceActiveFocus();
    // The signal is named by its text, since the picker is held here as a plain QQuickItem, which
    // does not declare it.
    QSignalSpy activated(picker, SIGNAL(activated(int)));
    QTest::keyClick(&window(), Qt::Key_Right);
    QTest::keyClick(&window(), Qt::Key_Right);
    QTest::keyClick(&window(), Qt::Key_Right); // already on the last
    EXPECT_EQ(picker->property("currentIndex").toInt(), 2);
    // Three presses but two signals: from 0 to 1 and from 1 to 2. The third changes nothing and
    // must stay silent.
    EXPECT_EQ(activated.count(), 2);
    QTest::keyClick(&window(), Qt::Key_Left);
    EXPECT_EQ(picker->property("currentIndex").toInt(), 1);
}

TEST_F(Controls, AConfirmationAnswersOnce)
{
    // Counters, not flags, so that an answer given twice shows up as 2.
    QQuickItem* shown = show(uR"qml(
Item {
    id: root
    width: 500; height: 300
    property int confirmed: 0
    property int cancelled: 0
    DSConfirmation {
        objectName: "dialog"
        title: "Remove the snapshot?"
        confirmText: "Remove"
        destructive: true
        onConfirmed: root.confirmed += 1
        onCancelled: root.cancelled += 1
    }
})qml"_s);
    ASSERT_TRUE(shown);
    QObject* dialog = shown->findChild<QObject*>(u"dialog"_s);
    ASSERT_TRUE(dialog);

    QMetaObject::invokeMethod(dialog, "open");
    settle();
    shoot(u"confirmation"_s);
    QTest::keyClick(&window(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(shown->property("cancelled").toInt(), 1);

    QMetaObject::invokeMethod(dialog, "open");
    settle();
    QTest::keyClick(&window(), Qt::Key_Return);
    settle();
    EXPECT_EQ(shown->property("confirmed").toInt(), 1);
    // Still 1: the dialog also closes after a confirmation, and that closing must not count as a
    // cancellation.
    EXPECT_EQ(shown->property("cancelled").toInt(), 1);

    // "Cancel" is a cancellation, counted once.
    QMetaObject::invokeMethod(dialog, "open");
    settle();
    // Searched from the window's root, because an open popup is shown in the window's overlay and
    // not below the item that declares it.
    auto* cancel = find(window().contentItem(), u"cancel"_s);
    ASSERT_TRUE(cancel);
    QTest::mouseClick(&window(), Qt::LeftButton, {}, cancel->mapToScene(QPointF(cancel->width() / 2, 8)).toPoint());
    settle();
    EXPECT_EQ(shown->property("cancelled").toInt(), 2);
    EXPECT_EQ(shown->property("confirmed").toInt(), 1);
}

TEST_F(Controls, ASheetTallerThanTheWindowScrolls)
{
    QQuickItem* shown = show(uR"qml(
Item {
    width: 500; height: 300
    DSSheet {
        objectName: "sheet"
        Repeater { model: 30; DSText { text: "Line " + index } }
    }
})qml"_s);
    ASSERT_TRUE(shown);
    auto* sheet = shown->findChild<QObject*>(u"sheet"_s);
    QMetaObject::invokeMethod(sheet, "open");
    settle();
    // Thirty lines do not fit into the window, so the sheet has to stop 40 short of its height and
    // let the content scroll.
    EXPECT_LE(sheet->property("height").toDouble(), window().height() - 40);
    auto* flick = qobject_cast<QQuickItem*>(sheet->property("contentItem").value<QObject*>());
    ASSERT_TRUE(flick);
    // Content taller than the view is what makes scrolling necessary, and interactive is what lets
    // the user do it; a sheet with the first alone would cut its lines off.
    EXPECT_GT(flick->property("contentHeight").toDouble(), flick->height());
    EXPECT_TRUE(flick->property("interactive").toBool());
    shoot(u"tall-sheet"_s);
}

TEST_F(Controls, TabBringsWhatItFocusesIntoSight)
{
    QQuickItem* shown = show(uR"qml(
Flickable {
    id: flick
    width: 300; height: 200
    contentHeight: column.height
    clip: true
    DSFocusFollower { flickable: flick }
    Column {
        id: column
        spacing: 10
        Repeater { model: 12; DSSecondaryButton { objectName: "button" + index; text: "Button " + index } }
    }
})qml"_s);
    ASSERT_TRUE(shown);
    // Given the reason Tab, as if the keyboard had brought the focus here, so that the walk starts
    // the way it goes on.
    find(shown, u"button0"_s)->forceActiveFocus(Qt::TabFocusReason);
    const auto inSight = [&](int index) {
        const QQuickItem* button = find(shown, u"button%1"_s.arg(index));
        // Mapped to the Flickable itself, not to its moving content, so the box already includes
        // the scrolling and 0 to height is the visible part.
        const QRectF box = button->mapRectToItem(shown, button->boundingRect());
        return button->hasActiveFocus() && box.top() >= 0 && box.bottom() <= shown->height();
    };
    for (int index = 1; index < 12; ++index) {
        QTest::keyClick(&window(), Qt::Key_Tab);
        EXPECT_TRUE(inSight(index)) << index;
    }
    for (int index = 10; index >= 0; --index) {
        // Qt reports Shift+Tab as a key of its own, Backtab, with the modifier still set.
        QTest::keyClick(&window(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(inSight(index)) << index;
    }
    // The way back must end at the very top, not merely with the first button in sight.
    EXPECT_EQ(shown->property("contentY").toDouble(), 0);
}

TEST_F(Controls, TabWalksEveryRowOfAListInOrderThoughTheListMakesOnlyThoseInSight)
{
    // At 40 a row, a view of 120 holds three rows, and with no cache buffer the rows beyond are
    // not made in advance. Tab therefore has to bring up rows that do not exist yet, and get
    // across the ones without a visible button.
    QQuickItem* shown = show(uR"qml(
Column {
    width: 300
    DSSecondaryButton { objectName: "before"; text: "Before" }
    ListView {
        id: list
        objectName: "list"
        width: 300; height: 120
        clip: true
        cacheBuffer: 0
        // The rows that scroll away are kept for reuse, out of sight.
        reuseItems: true
        model: 30
        DSFocusFollower { flickable: list }
        // Every third row holds no control, as a heading does.
        delegate: Row {
            required property int index
            height: 40
            spacing: 8
            DSSecondaryButton { visible: index % 3 !== 2; objectName: "a" + index; text: "A" + index }
            DSSecondaryButton { visible: index % 3 !== 2; objectName: "b" + index; text: "B" + index }
        }
    }
    DSSecondaryButton { objectName: "after"; text: "After" }
})qml"_s);
    ASSERT_TRUE(shown);
    // Two names for each row except 2, 5, 8 and so on up to 29: twenty rows, so 40 names, and 42
    // with the buttons before and after. Since row 29 is empty too, the step from b28 has to pass
    // it to reach "after".
    QStringList expected{u"before"_s};
    for (int index = 0; index < 30; ++index) {
        if (index % 3 != 2)
            expected << u"a%1"_s.arg(index) << u"b%1"_s.arg(index);
    }
    expected << u"after"_s;
    find(shown, expected.first())->forceActiveFocus(Qt::TabFocusReason);
    QQuickItem* list = find(shown, u"list"_s);
    const auto focused = [&] {
        const QQuickItem* item = window().activeFocusItem();
        // A button in the list is measured against the list, which clips it; one outside is
        // measured against the whole column.
        QQuickItem* frame = list->isAncestorOf(item) ? list : shown;
        const QRectF box = item->mapRectToItem(frame, item->boundingRect());
        const bool inSight = box.top() >= 0 && box.bottom() <= frame->height();
        // The fault becomes part of the name, so a button that has focus but is out of sight makes
        // the comparison of the lists fail and names itself there.
        return inSight ? item->objectName() : u"out of sight: "_s + item->objectName();
    };
    QStringList forward{focused()};
    for (qsizetype step = 1; step < expected.size(); ++step) {
        QTest::keyClick(&window(), Qt::Key_Tab);
        forward << focused();
    }
    EXPECT_EQ(forward, expected);
    QStringList backward{focused()};
    for (qsizetype step = 1; step < expected.size(); ++step) {
        QTest::keyClick(&window(), Qt::Key_Backtab, Qt::ShiftModifier);
        // Put in front, so that the way back reads in the same order as expected and can be
        // compared with it directly.
        backward.prepend(focused());
    }
    EXPECT_EQ(backward, expected);
    // Back at the top, the rows were made bottom first, and Tab still goes into the first.
    QTest::keyClick(&window(), Qt::Key_Tab);
    EXPECT_EQ(focused(), u"a0"_s);
}

TEST_F(Controls, AListAtItsBeginningShowsAHeaderThatGrowsAndAScrolledOneStaysPut)
{
    QQuickItem* list = show(uR"qml(
ListView {
    id: list
    width: 300; height: 200
    topMargin: 24
    clip: true
    property real bannerHeight: 0
    DSBeginningKeeper { flickable: list }
    header: Rectangle { objectName: "banner"; width: 300; height: list.bannerHeight; color: "pink" }
    model: 30
    delegate: DSText { required property int index; objectName: "row" + index; height: 40; text: "Row " + index }
})qml"_s);
    ASSERT_TRUE(list);
    settle();
    const auto bannerTop = [&] {
        QQuickItem* banner = find(list, u"banner"_s);
        return banner->mapToItem(list, {0, 0}).y();
    };
    list->setProperty("bannerHeight", 60);
    // The list was at its beginning, so the banner has to appear in full, starting right below the
    // top margin of 24, and not grow upwards out of sight.
    settle();
    EXPECT_EQ(bannerTop(), 24);
    shoot(u"beginning-kept"_s);

    list->setProperty("bannerHeight", 0);
    settle();
    // Added to the present value, because the beginning is not at 0: the margin lies before it.
    list->setProperty("contentY", list->property("contentY").toReal() + 100);
    settle();
    // Row 5 begins at 24 + 5 * 40 = 224 and, after scrolling by 100, stands at 124 of 200. It is
    // in sight, so the list has made it and find has something to return.
    const auto rowTop = [&] { return find(list, u"row5"_s)->mapToItem(list, {0, 0}).y(); };
    const qreal before = rowTop();
    list->setProperty("bannerHeight", 60);
    settle();
    // A reader in the middle of the list must not see the rows jump when the header above grows by
    // 60.
    EXPECT_EQ(rowTop(), before);
}

TEST_F(Controls, AFillDrawsItsTextCentredOverItself)
{
    QQuickItem* shown = show(uR"qml(
Row {
    spacing: 10
    DSFill { objectName: "lettered"; width: 40; height: 40; radius: 20; colors: ["#3050a0"]; text: "W"; textColor: "white"; font.pixelSize: 22 }
    DSFill { objectName: "plain"; width: 40; height: 40; radius: 20; colors: ["#3050a0"] }
})qml"_s);
    ASSERT_TRUE(shown);
    const QImage picture = shoot(u"fill-text"_s);
    // The light pixels within the fill's circle, and the box around them.
    const auto light = [&](const char* name) {
        const QRect box = find(shown, QString::fromLatin1(name))->mapRectToScene({0, 0, 40, 40}).toRect();
        // Starts as a null rectangle, and uniting with that gives the other one unchanged, so the
        // first light pixel sets the box.
        QRect around;
        int count = 0;
        // Up to and including bottom and right: QRect counts both as part of the rectangle.
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QPoint fromCentre = QPoint(x, y) - box.center();
                // Distances are compared squared. 17 instead of the full radius of 20 leaves out
                // the rim, where the fill blends with what is behind it. The fill itself has a
                // grey value of 81 and white has 255, so 200 separates the letter from it.
                if (QPoint::dotProduct(fromCentre, fromCentre) < 17 * 17 && qGray(picture.pixel(x, y)) > 200) {
                    ++count;
                    around |= QRect(x, y, 1, 1);
                }
            }
        }
        return std::tuple{count, around.center() - box.center()};
    };
    const auto [lit, offset] = light("lettered");
    EXPECT_GT(lit, 20);
    EXPECT_LE(std::abs(offset.x()), 2);
    EXPECT_LE(std::abs(offset.y()), 2);
    // The same fill without a letter is the control: it shows that the light pixels counted above
    // come from the text.
    EXPECT_EQ(std::get<0>(light("plain")), 0);
}

TEST_F(Controls, TheCalendarCommitsAWholeDateAndKeepsTheTimeOfDay)
{
    DSCalendarModel calendar;
    calendar.attach(services());
    const QDateTime date(QDate(2026, 3, 10), QTime(15, 30));
    // Set before the spy is made, so the count below starts after the initial date.
    calendar.setDate(date);
    QSignalSpy committed(&calendar, &DSCalendarModel::committed);

    // March 2026 begins on a Sunday, so the grid begins on the first.
    EXPECT_EQ(calendar.firstShown(), QDate(2026, 3, 1));
    // Index 9 is the tenth, as the grid starts on the first with index 0.
    const DSCalendarDay tenth = calendar.days()[9];
    EXPECT_EQ(tenth.label, u"10");
    EXPECT_TRUE(tenth.selected);
    EXPECT_EQ(calendar.monthTitle(), u"March 2026"_s);

    calendar.showNextMonth();
    // April 2026 begins on a Wednesday, so the grid starts on the Sunday before it: 29, 30 and 31
    // March take the places 0 to 2.
    EXPECT_EQ(calendar.firstShown(), QDate(2026, 3, 29));
    calendar.choose(3); // 1 April
    ASSERT_EQ(committed.count(), 1);
    // The day is the chosen one, and 15:30 comes from the date that was set; the grid itself knows
    // no time.
    EXPECT_EQ(committed[0][0].toDateTime(), QDateTime(QDate(2026, 4, 1), QTime(15, 30)));

    services().localization.setLanguage(IGLanguage::pt);
    EXPECT_EQ(calendar.monthTitle(), u"abril de 2026"_s);
    EXPECT_EQ(calendar.weekdays().size(), 7);
    // Six weeks of seven days would use the indexes 0 to 41, so 42 is past their end. It must be
    // ignored: the count stays at 1.
    calendar.choose(42);
    EXPECT_EQ(committed.count(), 1);
}

TEST_F(Controls, ADatePickerCommitsTheDayThatIsClicked)
{
    // JavaScript counts months from 0, so new Date(2026, 2, 10) is 10 March, whereas QDate below
    // counts from 1. Each commit is appended to the array, so a second one would be noticed.
    QQuickItem* shown = show(uR"qml(
Item {
    id: root
    width: 320; height: 320
    property var chosen: []
    DSDatePicker {
        objectName: "picker"
        accessibleName: "date"
        date: new Date(2026, 2, 10, 15, 30)
        onCommitted: chosen => root.chosen = root.chosen.concat([chosen])
    }
})qml"_s);
    ASSERT_TRUE(shown);
    QQuickItem* picker = find(shown, u"picker"_s);
    ASSERT_TRUE(picker);
    QTest::mouseClick(&window(), Qt::LeftButton, {}, picker->mapToScene(QPointF(20, 10)).toPoint());
    settle();
    shoot(u"date-picker"_s);

    // The day "20" of March 2026.
    QQuickItem* twentieth = nullptr;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        // The text alone identifies the day: a month's grid repeats numbers only near its ends,
        // from the neighbouring months, so 20 occurs once.
        if (item->inherits("QQuickAbstractButton") && item->property("text").toString() == u"20"_s)
            twentieth = item;
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    // Starts at the window's root, since the calendar opens as a popup and is not among the
    // picker's children.
    visit(window().contentItem());
    ASSERT_TRUE(twentieth);
    QTest::mouseClick(&window(), Qt::LeftButton, {}, twentieth->mapToScene(QPointF(8, 8)).toPoint());
    settle();
    const QVariantList chosen = shown->property("chosen").toList();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0].toDateTime(), QDateTime(QDate(2026, 3, 20), QTime(15, 30)));
}

TEST_F(Controls, AMenuIsAsWideAsItsLongestEntry)
{
    QQuickItem* shown = show(uR"qml(
Item {
    width: 600
    height: 240
    DSMenu {
        objectName: "menu"
        DSMenuItem { text: "Copy" }
        DSMenuItem { objectName: "long"; text: "Deixar de seguir @a.rather.long.username_2026"; destructive: true }
    }
})qml"_s);
    ASSERT_TRUE(shown);
    QObject* menu = shown->findChild<QObject*>(u"menu"_s);
    ASSERT_TRUE(menu);
    QMetaObject::invokeMethod(menu, "open");
    settle();
    shoot(u"menu-long-entry"_s);
    // The entry exists as an item in the overlay once the menu is open, hence the search from the
    // window.
    QQuickItem* entry = find(window().contentItem(), u"long"_s);
    ASSERT_TRUE(entry);
    // implicitWidth is what the text asks for; a width below it would mean that the long name is
    // shortened.
    EXPECT_GE(entry->width(), entry->implicitWidth()) << "the entry is not cut";
    EXPECT_GT(menu->property("width").toReal(), 200);
}

TEST_F(Controls, APickerGivenNewTextsShowsEachWholeInItsPlaceAndNamesIt)
{
    QQuickItem* picker = show(uR"qml(
DSSegmentedPicker { accessibleName: "pace"; options: ["Fast", "Standard", {text: "Relaxed", symbol: "person.2.fill"}] })qml"_s);
    ASSERT_TRUE(picker);
    // Chosen before the texts change, since the loop then checks that the third segment is still
    // the selected one.
    picker->setProperty("currentIndex", 2);
    // The row of segments, in the order of the options.
    auto* segments = picker->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(segments);

    // The same number of choices with other texts, shorter and longer, as a switch of language brings.
    const QVariantMap slow{{u"text"_s, u"Devagar e sempre"_s}, {u"symbol"_s, u"person.2.fill"_s}};
    for (const QVariantList& options :
         {QVariantList{u"Rápido"_s, u"Normal e constante"_s, slow}, QVariantList{u"Já"_s, u"Normal"_s, slow}}) {
        // With three options before and after, a picker that looked only at their number would
        // keep the old widths and names. The first set is mostly longer and the second shorter, so
        // the widths must be able to shrink as well as grow.
        picker->setProperty("options", options);
        settle();
        QStringList expected;
        // An option is either a plain string or an object whose text is the part to show.
        for (const QVariant& option : options)
            expected.append(option.typeId() == QMetaType::QString ? option.toString()
                                                                  : option.toMap()[u"text"_s].toString());
        QStringList texts;
        qreal right = 0;
        qreal natural = 0;
        for (QQuickItem* segment : segments->childItems()) {
            const QString text = segment->property("text").toString();
            texts.append(text);
            natural += segment->implicitWidth();
            EXPECT_GE(segment->width(), segment->implicitWidth() - 0.5) << text.toStdString() << " shows whole";
            EXPECT_GE(segment->x(), right - 0.5) << text.toStdString() << " overlaps none";
            // The right edge of this segment is the limit for the next one, so an overlap is found
            // between neighbours.
            right = segment->x() + segment->width();
            EXPECT_EQ(accessibleName(segment), text);
            EXPECT_EQ(segment->property("selected").toBool(), text == u"Devagar e sempre") << text.toStdString();
        }
        EXPECT_EQ(texts, expected);
        EXPECT_LE(right, segments->width() + 0.5) << "inside the picker";
        // As wide as its new texts, with the gaps between them and its edge.
        EXPECT_NEAR(picker->implicitWidth(), natural + 2 * 2 + 2 * 2, 0.5);
    }
    EXPECT_EQ(accessibleName(picker), u"pace");
}

TEST_F(Controls, AStretchedPickerSharesItsWidthAmongTheSegments)
{
    QQuickItem* picker = show(uR"qml(
DSSegmentedPicker { width: 420; accessibleName: "pace"; options: ["Fast", "Standard", "Relaxed"] })qml"_s);
    ASSERT_TRUE(picker);
    settle();
    shoot(u"picker-stretched"_s);
    QList<QQuickItem*> segments;
    // Walks the whole tree below the picker and keeps the buttons, in the order of the children,
    // so the last one found is the rightmost segment.
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        if (item->inherits("QQuickAbstractButton"))
            segments.append(item);
        for (QQuickItem* child : item->childItems())
            collect(child);
    };
    collect(picker);
    ASSERT_EQ(segments.size(), 3);
    // Equal shares whatever the text: with the gaps and edges of 2, each gets about (420 - 8) / 3
    // = 137.3.
    for (QQuickItem* segment : segments)
        EXPECT_NEAR(segment->width(), segments.first()->width(), 0.5);
    const QQuickItem* last = segments.last();
    // The last segment ends at the inner edge, 2 before the picker's own, with 1 allowed for
    // rounding.
    EXPECT_NEAR(last->mapToItem(picker, QPointF(last->width(), 0)).x(), picker->width() - 2, 1)
        << "they fill the track";
}
