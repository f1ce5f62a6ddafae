#pragma once

#include "Core/IGPaths.h"
#include "Core/Language.h"
#include "Platform/Random.h"
#include "Platform/Settings.h"
#include "support/Printers.h"
#include "support/TestClock.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

/// An empty data folder that goes away with the object, a test clock and repeatable randomness.
struct TestFolders {
    TestFolders();

    QTemporaryDir home;
    IGPaths paths = IGPaths::under(home.path());
    TestClock clock;
    Random random{1};
};

/// The fixture for services that are tested on their own.
struct TestHome : TestFolders, testing::Test {
    Settings settings{paths.settingsFile};
    IGLocalization localization{settings};
};

/// The file's bytes; empty when it is missing.
QByteArray readFile(const QString& path);

/// Creates the folders on the way too.
void writeFile(const QString& path, QByteArrayView bytes);

/// While it lives, no file can grow beyond `bytes`: writes fail as on a full disk, also for root.
class FullDisk {
public:
    explicit FullDisk(quint64 bytes = 0);
    ~FullDisk();

private:
    quint64 m_previous;
};
