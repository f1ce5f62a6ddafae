#include "Platform/Files.h"
#include "Platform/SingleInstance.h"
#include "support/TestHome.h"

using Storage = TestHome;

TEST_F(Storage, AFailedWriteReportsWhyAndLeavesThePreviousFileWhole)
{
    const QString path = paths.file(u"a.json"_s);
    writeFile(path, "previous");
    const auto written = [&] {
        const FullDisk disk(4);
        return Files::writeAtomically(path, "the new content");
    }();

    ASSERT_FALSE(written);
    EXPECT_FALSE(written.error().isEmpty());
    EXPECT_EQ(readFile(path), "previous");
    EXPECT_THAT(QDir(paths.base).entryList(QDir::Files), testing::ElementsAre("a.json"));
}

TEST_F(Storage, AnUnreadableFileIsNotTakenForAMissingOne)
{
    EXPECT_EQ(*Files::read(paths.file(u"none.json"_s)), std::nullopt);
    EXPECT_FALSE(Files::read(paths.base));
}

TEST_F(Storage, SettingsKeepTheirTypesAndAWrongTypeReadsAsTheDefault)
{
    constexpr SettingKey<int> minutes{u"minutes", 45};
    constexpr SettingKey<bool> flag{u"flag", true};
    settings.set(flag, false);
    settings.setValue(minutes.name, u"30"_s);

    const Settings reopened(paths.settingsFile);
    EXPECT_FALSE(reopened.get(flag));
    EXPECT_EQ(reopened.get(minutes), 45);
}

TEST_F(Storage, UnreadableSettingsAreSetAsideEachUnderItsOwnName)
{
    for (const char* noise : {"first", "second"}) {
        writeFile(paths.settingsFile, noise);
        Settings(paths.settingsFile).setValue(u"a", 1);
    }

    const QDir folder = QFileInfo(paths.settingsFile).dir();
    EXPECT_EQ(readFile(folder.filePath(u"settings.unreadable.json"_s)), "first");
    EXPECT_EQ(readFile(folder.filePath(u"settings.unreadable-2.json"_s)), "second");
    EXPECT_EQ(Settings(paths.settingsFile).value(u"a"), 1);
}

TEST_F(Storage, ASecondInstanceBringsTheFirstForwardAndALeftOverLockDoesNotBlock)
{
    writeFile(paths.file(u".lock"_s), "");
    SingleInstance first(paths.base);
    ASSERT_TRUE(first.claim());
    bool wasAsked = false;
    QObject::connect(&first, &SingleInstance::activationRequested, [&] { wasAsked = true; });

    EXPECT_FALSE(SingleInstance(paths.base).claim());
    EXPECT_TRUE(waitUntil([&] { return wasAsked; }));
}
