#include "Core/JsonWriter.h"
#include "Instagram/Sync/CheckpointFiles.h"
#include "Instagram/Sync/IGSyncCheckpoint.h"
#include "Platform/SystemClock.h"
#include "support/TestHome.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

/// The sandbox as a person starts it, over a new home that holds a download to resume.
TEST(SandboxLaunchTest, ANewHomeResumesItsDownloadInTheSandboxsOwnSession)
{
    const QTemporaryDir home;
    const IGPaths paths = IGPaths::under(home.path());
    const Instant now = SystemClock().now();
    const IGSyncCheckpoint checkpoint{
        .startedAt = now,
        .updatedAt = now,
        .uid = u"1"_s,
        .options = {.scope = IGImportScope::both, .pace = IGImportPace::fast, .pageSize = 48},
    };
    writeFile(CheckpointFiles(paths.base).path(IGImportScope::both), Json::encode(checkpoint));

    QProcess sandbox;
    sandbox.setProgram(QStringLiteral(QUENLITH_SANDBOX));
    // Fast enough that the hour's wait after a failed start would take longer than the test waits.
    sandbox.setArguments({u"--home"_s, home.path(), u"--speed"_s, u"40"_s, u"--tell-saves"_s});
    sandbox.start();
    ASSERT_TRUE(sandbox.waitForStarted());
    QByteArray told;
    const auto saved = [&] {
        told += sandbox.readAllStandardOutput();
        return told.contains("saved ") && told.contains(" API · ");
    };
    QElapsedTimer waited;
    waited.start();
    while (!saved() && waited.elapsed() < 45'000 && sandbox.state() == QProcess::Running)
        sandbox.waitForReadyRead(500);
    const QByteArray errors = sandbox.readAllStandardError();
    sandbox.terminate();
    if (!sandbox.waitForFinished(10'000))
        sandbox.kill();
    EXPECT_TRUE(saved()) << told.toStdString() << errors.toStdString();
}

} // namespace
