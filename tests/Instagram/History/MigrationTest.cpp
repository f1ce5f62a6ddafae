/*
 * Checks the one-time move of files and settings from the earlier application's folder. Each test
 * lays out files below the legacy folder and the data folder, calls migrate and looks at what
 * arrived. A mark in the settings ends the matter: once it is set, later runs copy nothing.
 */
#include "Core/SettingsKeys.h"
#include "Instagram/History/IGMigration.h"
#include "support/TestHome.h"

namespace {

struct MigrationTest : TestHome {
    QString legacy(const QString& name) const { return paths.legacy + u'/' + name; }
    QString base(const QString& name) const { return paths.file(name); }

    void migrate() { IGMigration::runIfNeeded(paths, settings); }
};

TEST_F(MigrationTest, AFirstLaunchWithoutTheEarlierApplicationOnlyMarksItself)
{
    // The migration has to cope with a data folder that doesn't exist and create it, even when
    // there is nothing to copy.
    QDir(paths.base).removeRecursively();
    migrate();
    EXPECT_TRUE(QFileInfo(paths.base).isDir());
    EXPECT_TRUE(QDir(paths.base).isEmpty());
    EXPECT_EQ(settings.value(u"migratedFromMireloTools"), true);
    // The same run also settles the sync defaults, whose own mark is set by
    // IGSyncDefaults::migrateIfNeeded.
    EXPECT_EQ(settings.value(u"igSyncSpeedMigrated"), true);
}

TEST_F(MigrationTest, CopiesWhatTheDataFolderLacksAndOverwritesNothing)
{
    writeFile(legacy(u"snapshots.json"_s), "[]");
    writeFile(legacy(u"profiles.json"_s), "old");
    writeFile(legacy(u".hidden"_s), "h");
    writeFile(legacy(u"avatars/a/1.jpg"_s), "photo");
    // The only file present on both sides. It decides file by file: this one keeps "new", while
    // the others are filled in, hidden and nested ones included.
    writeFile(base(u"profiles.json"_s), "new");

    migrate();
    EXPECT_EQ(readFile(base(u"snapshots.json"_s)), "[]");
    EXPECT_EQ(readFile(base(u"profiles.json"_s)), "new");
    EXPECT_EQ(readFile(base(u".hidden"_s)), "h");
    EXPECT_EQ(readFile(base(u"avatars/a/1.jpg"_s)), "photo");
    // The earlier application's files are copied, not moved, so it still finds its own data.
    EXPECT_EQ(readFile(legacy(u"profiles.json"_s)), "old");

    // Once done, never again, even when the history is gone.
    QFile::remove(base(u"snapshots.json"_s));
    migrate();
    EXPECT_FALSE(QFile::exists(base(u"snapshots.json"_s)));
}

TEST_F(MigrationTest, AnExistingHistoryKeepsTheFilesButTakesTheSettings)
{
    // A snapshots.json in the data folder stops the copying of all files: even watchlist.json,
    // which is missing there, stays behind.
    writeFile(base(u"snapshots.json"_s), "[1]");
    writeFile(legacy(u"snapshots.json"_s), "[]");
    writeFile(legacy(u"watchlist.json"_s), "{}");
    Settings(paths.legacySettingsFile)
        .setValues({{u"igNotifyChanges"_s, false},
                    {u"igLanguage"_s, u"pt"_s},
                    {u"igMCPEnabled"_s, true},
                    {u"instagram.import.pace"_s, u"relaxed"_s},
                    {u"IGOther"_s, 1}});
    // Set on both sides with different values, to show that a value already chosen here wins over
    // the earlier one.
    settings.set(Keys::igMCPEnabled, false);
    // Makes sure that the change to Portuguese below really comes from the migration.
    ASSERT_EQ(currentLanguage(), IGLanguage::en);

    migrate();
    EXPECT_EQ(readFile(base(u"snapshots.json"_s)), "[1]");
    EXPECT_FALSE(QFile::exists(base(u"watchlist.json"_s)));
    EXPECT_EQ(settings.value(u"igNotifyChanges"), false);
    EXPECT_EQ(settings.value(u"igMCPEnabled"), false);
    EXPECT_FALSE(settings.contains(u"IGOther"));
    // The earlier "relaxed" isn't taken over; the pace ends as "fast", which is also what the sync
    // defaults write into settings without a pace.
    EXPECT_EQ(settings.value(u"instagram.import.pace"), u"fast"_s);
    EXPECT_EQ(settings.value(u"migratedFromMireloTools"), true);
    // The language object is made before the migration, and follows it.
    EXPECT_EQ(currentLanguage(), IGLanguage::pt);
    EXPECT_EQ(localization.language(), IGLanguage::pt);
}

} // namespace
