#include "Platform/Literals.h"
#include "Platform/Web/WebEngine.h"

#include <QApplication>
#include <QRegularExpression>

#include <gmock/gmock.h>
#include <unistd.h>

namespace {

QtMessageHandler printMessage = nullptr;

/// A warning from QML or about a misused object, and any unhandled error, fails the test that caused it.
void failOnWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const QRegularExpression ours(uR"(\.qml|qrc:|QQml|QQuick|QObject::|^QML )"_s);
    const QByteArrayView category(context.category);
    const bool isFromWebPage = category == "js";
    const bool isFailure =
        type == QtCriticalMsg || (type == QtWarningMsg && (category == "qml" || message.contains(ours)));
    if (isFailure && !isFromWebPage)
        ADD_FAILURE() << message.toStdString();
    else
        printMessage(type, context, message);
}

/// Starts this program again on a display, a bus and a home of its own, so that no test can touch the user's.
[[noreturn]] void restartHeadless(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), HEADLESS_SCRIPT);
    arguments.push_back(nullptr);
    ::execv(HEADLESS_SCRIPT, const_cast<char**>(arguments.data()));
    std::perror(HEADLESS_SCRIPT);
    std::exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<const char*> arguments(argv, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    if (!qEnvironmentVariableIsSet("QUENLITH_HEADLESS"))
        restartHeadless(arguments);

    // West of Greenwich, so that a local date taken for a UTC one shows.
    qputenv("TZ", "<-03>3");
    // A view test draws on its own thread and says so in its fixture, once other threads run. Adding a variable then
    // could move the environment's table under a thread that reads it; replacing the value of one already there
    // cannot. Empty, it leaves every other test the renderer's own choice.
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "");
    // As the program starts: the context that web pages share with the windows is made after the application.
    prepareWebEngine(WebGraphics::Later);
    const QApplication application(argc, argv);
    shareWebGraphics();
    printMessage = qInstallMessageHandler(failOnWarnings);
    return RUN_ALL_TESTS();
}
