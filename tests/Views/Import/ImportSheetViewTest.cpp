#include "Views/Harness/ViewTest.h"
#include "support/History/Exports.h"

#include <QTest>

using ImportSheetView = ViewTest;

namespace {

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

} // namespace

TEST_F(ImportSheetView, DrawsTheDownloadAndTheFilesInEveryLook)
{
    eachLook([&](const QString& look) {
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
    QObject* sheet = host->findChild<QObject*>(u"sheet"_s);
    ASSERT_TRUE(sheet && sheet->property("opened").toBool());
    QTest::keyClick(&window(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(sheet->property("visible").toBool());

    const QString path = home.filePath(u"instagram-me-2026-03-01.zip"_s);
    writeExportZip(path, "ana bea caio", "ana dora");
    host = show(sheetHost(u"files"_s, path), {1000, 820});
    ASSERT_TRUE(host);
    sheet = host->findChild<QObject*>(u"sheet"_s);
    ASSERT_TRUE(sheet);
    QObject* model = sheet->property("model").value<QObject*>();
    ASSERT_TRUE(clock.runUntil([&] {
        settle(std::chrono::milliseconds(50));
        return model->property("canImport").toBool();
    }));
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(clock.runUntil([&] {
        settle(std::chrono::milliseconds(50));
        return model->property("isCompleted").toBool();
    }));
    QTest::keyClick(&window(), Qt::Key_Escape);
    settle();
    EXPECT_TRUE(sheet->property("visible").toBool());
    QTest::keyClick(&window(), Qt::Key_Return);
    settle();
    EXPECT_FALSE(sheet->property("visible").toBool());
}
