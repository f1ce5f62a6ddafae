/*
 * Shows the import sheet in a real window, from QML text, and works it by keys as a person would.
 * Two clocks matter: the application's clock moves the reading of files and the import, while
 * `settle` moves animations and draws frames. Waits for the model therefore call `settle` inside
 * the condition given to `clock.runUntil`. The sheet is a popup, so it is reached as a QObject
 * below its host, and its visible items are looked up from the window's topmost item.
 */
#include "Views/Harness/ViewTest.h"
#include "support/History/Exports.h"

#include <QTest>

using ImportSheetView = ViewTest;

namespace {

// Wraps the sheet in an Item, since `show` accepts nothing else and a popup is not one. `path`
// goes unescaped into a QML string, so it must hold no quote or backslash. Both values are filled
// in by one call of `arg`, which leaves a "%1" inside the path untouched.
QString sheetHost(const QString& source, const QString& path = {})
{
    return uR"(
import Quenlith.Import
Item {
    width: 1000
    height: 820
    Rectangle { anchors.fill: parent; color: DSTheme.canvas }
    IGImportSheet {
        objectName: "sheet"
        initialSource: "%1"
        initialPaths: %2
        Component.onCompleted: open()
    }
}
)"_s.arg(source, path.isEmpty() ? u"[]"_s : u"[\"%1\"]"_s.arg(path));
}

/// The texts of the shown labels under `root`, in the order of the tree.
QStringList shownTexts(QQuickItem* root)
{
    QStringList texts;
    // A hidden item ends the search of its whole branch. Opacity is not looked at, so texts that
    // are fully transparent are still listed.
    if (!root->isVisible())
        return texts;
    if (root->inherits("QQuickText") && !root->property("text").toString().isEmpty())
        texts.append(root->property("text").toString());
    for (QQuickItem* child : root->childItems())
        texts += shownTexts(child);
    return texts;
}

// Searches depth first and returns the first input, or null when there is none. `root` itself must
// not be null.
QQuickItem* textInputUnder(QQuickItem* root)
{
    // `inherits` also accepts derived types, so a styled text field is found as well as a plain
    // TextInput.
    if (root->inherits("QQuickTextInput"))
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = textInputUnder(child))
            return found;
    }
    return nullptr;
}

} // namespace

TEST_F(ImportSheetView, DrawsTheDownloadAndTheFilesInEveryLook)
{
    eachLook([&](const QString& look) {
        // This assertion leaves the lambda alone: a look that cannot be shown is reported and the
        // remaining ones still run.
        ASSERT_TRUE(show(sheetHost(u"api"_s), {1000, 820}));
        settle();
        shoot(u"import-sheet-api-"_s + look);
    });

    const QString path = home.filePath(u"instagram-me-2026-03-01.zip"_s);
    writeExportZip(path, "ana bea caio", "ana dora");
    QQuickItem* host = show(sheetHost(u"files"_s, path), {1000, 820});
    ASSERT_TRUE(host);
    ASSERT_TRUE(clock.runUntil([&] {
        settle(std::chrono::milliseconds(50));
        QObject* sheet = host->findChild<QObject*>(u"sheet"_s);
        // The reading runs on after `show` returns; a picture taken while the model is busy would
        // not show the finished preview.
        return sheet && !sheet->property("model").value<QObject*>()->property("busy").toBool();
    }));
    settle();
    shoot(u"import-sheet-files"_s);
}

TEST_F(ImportSheetView, EscapeClosesTheSheetAndOnceTheImportIsCompleteOnlyReturnDoes)
{
    QQuickItem* host = show(sheetHost(u"api"_s), {1000, 820});
    ASSERT_TRUE(host);
    settle();
    // Goes by the QObject tree. `find` walks child items and would pass by a popup.
    QObject* sheet = host->findChild<QObject*>(u"sheet"_s);
    ASSERT_TRUE(sheet && sheet->property("opened").toBool());
    QTest::keyClick(&window(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(sheet->property("visible").toBool());

    const QString path = home.filePath(u"instagram-me-2026-03-01.zip"_s);
    writeExportZip(path, "ana bea caio", "ana dora");
    host = show(sheetHost(u"files"_s, path), {1000, 820});
    ASSERT_TRUE(host);
    // Looked up anew because `show` destroyed the former host, and the old pointer with it.
    sheet = host->findChild<QObject*>(u"sheet"_s);
    ASSERT_TRUE(sheet);
    QObject* model = sheet->property("model").value<QObject*>();
    ASSERT_TRUE(clock.runUntil([&] {
        settle(std::chrono::milliseconds(50));
        // Return starts the import only when the model allows it, so the key has to wait until the
        // file has been read.
        return model->property("canImport").toBool();
    }));
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(clock.runUntil([&] {
        settle(std::chrono::milliseconds(50));
        return model->property("isCompleted").toBool();
    }));
    QTest::keyClick(&window(), Qt::Key_Escape);
    settle();
    // Escape closed the first sheet, but here the completed one must still stand until Return is
    // pressed.
    EXPECT_TRUE(sheet->property("visible").toBool());
    QTest::keyClick(&window(), Qt::Key_Return);
    settle();
    EXPECT_FALSE(sheet->property("visible").toBool());
}

TEST_F(ImportSheetView, ACountTooLargeToDownloadRecommendsTheFiles)
{
    ASSERT_TRUE(show(sheetHost(u"api"_s), {1000, 820}));
    settle();
    // The sheet is a popup: its items stand in the window's overlay, above the host.
    QQuickItem* root = window().contentItem();
    while (root->parentItem())
        root = root->parentItem();
    const auto typeCount = [&](const QString& field, const QString& count) {
        QQuickItem* box = find(root, field);
        QQuickItem* input = box ? textInputUnder(box) : nullptr;
        ASSERT_TRUE(input) << field.toStdString();
        // The estimate card stands below the sheet's fold, where a click would miss it.
        input->forceActiveFocus();
        // Selects what the field holds so that the digits replace it; otherwise the second case
        // would be typed onto the end of the first.
        QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar digit : count)
            QTest::keyClick(&window(), digit.toLatin1());
        settle();
    };
    typeCount(u"followingCount"_s, u"100"_s);

    // The requests are pages of 48 for both lists, each rounded up. 100 followed accounts take 3,
    // and 100000000000000000 followers take 2,083,333,333,333,334, which makes the expected
    // 2,083,333,333,333,337.
    struct Case {
        QString followers;
        QString requests;
    };
    // Each count wrapped round the 64-bit range somewhere and came out as a short download.
    const QList<Case> cases{
        {u"9223372036854775807"_s, u"~192,153,584,101,141,166 requests"_s},
        {u"100000000000000000"_s, u"~2,083,333,333,333,337 requests"_s},
        {u"1000000000000000000"_s, u"~20,833,333,333,333,337 requests"_s},
    };
    for (const Case& test : cases) {
        typeCount(u"followersCount"_s, test.followers);
        const QStringList texts = shownTexts(root);
        // Compares whole labels, so the "~" and the grouping of the digits count too.
        EXPECT_TRUE(texts.contains(test.requests)) << texts.join(u" | "_s).toStdString();
        EXPECT_TRUE(texts.contains(u"Prefer importing by file"_s)) << test.followers.toStdString();
        EXPECT_FALSE(texts.contains(u"API recommended for this import"_s)) << test.followers.toStdString();
        EXPECT_FALSE(texts.contains(u"Less than 1 min"_s)) << test.followers.toStdString();
    }
}
