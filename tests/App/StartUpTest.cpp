/*
 * Plants unfinished writes in the data folder, its subfolders and the settings folder, starts the
 * services, and waits until those files are gone while a finished one stays.
 */
#include "support/App/TestApp.h"

#include <QDir>
#include <QFileInfo>

using StartUpTest = AppTest;

TEST_F(StartUpTest, OpeningTheDataFolderRemovesWhatKilledWritesLeftBehind)
{
    const QString settingsFolder = QFileInfo(paths.settingsFile).absolutePath();
    // As a write that was killed before its rename leaves them: hidden, beside the file it was to replace.
    const QStringList leftOvers{
        paths.file(u".snapshots.json.Qx81bTzd.partial"_s),
        paths.file(u"tracked/.4b1e.json.aP0c2LmQ.partial"_s),
        paths.file(u"avatars/.someone.jpg.Zz9y8X7w.partial"_s),
        paths.file(u"web/.cookie-notes.json.h2Jk3Lm4.partial"_s),
        settingsFolder + u"/.settings.json.T5u6V7w8.partial"_s,
    };
    for (const QString& path : leftOvers)
        writeFile(path, "half a fi");
    // Shares its base name with a leftover above, so a removal that matched too broadly would take
    // it too.
    writeFile(paths.file(u"avatars/someone.jpg"_s), "a photo");

    // Comes after the files are written, so that start-up finds them.
    services();

    const auto isGone = [](const QString& path) { return !QFileInfo::exists(path); };
    EXPECT_TRUE(waitUntil([&] { return std::ranges::all_of(leftOvers, isGone); }));
    EXPECT_EQ(readFile(paths.file(u"avatars/someone.jpg"_s)), "a photo");
}
