/*
 * Tests what reaches the disk: atomic writes, the removal of leftovers, settings and the lock of a
 * single instance. Each test works in the folder of its TestHome and mostly reads the result back
 * through a new object or straight from the file, so values held in memory cannot hide a lost
 * write.
 */
#include "Platform/Files.h"
#include "Platform/SingleInstance.h"
#include "support/TestHome.h"

#include <QJsonDocument>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using Storage = TestHome;

TEST_F(Storage, AFailedWriteReportsWhyAndLeavesThePreviousFileWhole)
{
    const QString path = paths.file(u"a.json"_s);
    writeFile(path, "previous");
    const auto written = [&] {
        // Scoped to the lambda, so that the full disk is gone before the checks look at the
        // folder.
        const FullDisk disk(4);
        return Files::writeAtomically(path, "the new content");
    }();

    ASSERT_FALSE(written);
    EXPECT_FALSE(written.error().isEmpty());
    EXPECT_EQ(readFile(path), "previous");
    EXPECT_THAT(QDir(paths.base).entryList(QDir::Files | QDir::Hidden), testing::ElementsAre("a.json"));
}

TEST_F(Storage, WhatAKilledWriteLeftIsRemovedAndAWriteInProgressIsNot)
{
    const QString path = paths.file(u"a.json"_s);
    writeFile(path, "previous");
    const auto filesInFolder = [&] { return QDir(paths.base).entryList(QDir::Files | QDir::Hidden); };
    // Killed half-way, twice, as a crash or a power cut would leave it.
    for (int round = 0; round < 2; ++round) {
        // SIGKILL runs no destructors, so each child leaves its temporary file behind. Two rounds
        // give two leftovers beside a.json, which shows that the second did not reuse the first
        // one's name.
        const pid_t child = ::fork();
        if (child == 0) {
            AtomicFile file(path);
            file.write("the new con");
            ::raise(SIGKILL);
        }
        ::waitpid(child, nullptr, 0);
    }
    ASSERT_EQ(filesInFolder().size(), 3);
    writeFile(paths.file(u"notes.partial.txt"_s), "not ours");

    AtomicFile inProgress(path);
    inProgress.write("the new");
    EXPECT_EQ(Files::removeStaleTemporaries(paths.base), 2);
    // Five files were there: a.json, two leftovers, the notes and the write in progress. Taking
    // away 2 leaves 3, and the commit below proves that the open one was spared.
    EXPECT_EQ(filesInFolder().size(), 3);
    inProgress.write(" content");
    ASSERT_TRUE(inProgress.commit());

    EXPECT_EQ(readFile(path), "the new content");
    EXPECT_THAT(filesInFolder(), testing::UnorderedElementsAre("a.json", "notes.partial.txt"));

    // A file kept from other eyes stays so when it is replaced.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(Files::writeAtomically(path, "private"));
    // Qt reports the owner's rights a second time as those of the current user, hence four flags
    // for two that were set.
    EXPECT_EQ(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

TEST_F(Storage, AnUnreadableFileIsNotTakenForAMissingOne)
{
    // A missing file is a success without content, while a folder in its place is an error. A
    // caller can thus start afresh on the first without overwriting data on the second.
    EXPECT_EQ(*Files::read(paths.file(u"none.json"_s)), std::nullopt);
    EXPECT_FALSE(Files::read(paths.base));
}

TEST_F(Storage, SettingsKeepTheirTypesAndAWrongTypeReadsAsTheDefault)
{
    constexpr SettingKey<int> minutes{u"minutes", 45};
    constexpr SettingKey<bool> flag{u"flag", true};
    settings.set(flag, false);
    // Stored by its bare name, which goes round the key's type. The text 30 is not converted to a
    // number, so the default 45 is read.
    settings.setValue(minutes.name, u"30"_s);

    const Settings reopened(paths.settingsFile);
    EXPECT_FALSE(reopened.get(flag));
    EXPECT_EQ(reopened.get(minutes), 45);
}

// Each change is written after it is made, and a burst of them rides on the writes still due: the file holds the
// last value of each, for a reader that comes while they are written and for one that comes after.
TEST_F(Storage, ABurstOfSettingsChangesLeavesTheLastOfEachOnDisk)
{
    constexpr SettingKey<int> count{u"count", 0};
    constexpr SettingKey<QStringView> language{u"language", u"en"};
    for (int n = 1; n <= 300; ++n) {
        settings.set(count, n);
        settings.set(language, n % 2 ? u"pt"_s : u"en"_s);
        // True for 37, 137 and 237. All are odd, so the language just set is pt each time; the
        // last round, 300, leaves en.
        if (n % 100 == 37) {
            const Settings meanwhile(paths.settingsFile);
            EXPECT_EQ(meanwhile.get(count), n);
            EXPECT_EQ(meanwhile.get(language), u"pt");
        }
    }
    settings.setValues({{u"count"_s, 301}, {u"flag"_s, true}});

    const Settings reopened(paths.settingsFile);
    EXPECT_EQ(reopened.values(), settings.values());
    EXPECT_EQ(reopened.get(count), 301);
    EXPECT_EQ(reopened.get(language), u"en");
    EXPECT_EQ(QJsonDocument::fromJson(readFile(paths.settingsFile)).object(), settings.values()) << "the file itself";
}

TEST_F(Storage, UnreadableSettingsAreSetAsideEachUnderItsOwnName)
{
    for (const char* noise : {"first", "second"}) {
        // The second round overwrites the settings that the first one saved, so there is again
        // something unreadable, and the plain name for setting it aside is already taken.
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
    // The request reaches the first instance through the event loop, so it has to be waited for.
    EXPECT_TRUE(waitUntil([&] { return wasAsked; }));
}
