#include "App/Shell/Shell.h"
#include "Bench.h"
#include "Instagram/History/InstagramStore.h"
#include "Views/Main/PellarineModel.h"
#include "Views/Navigation/IGCommandPaletteModel.h"
#include "Views/Navigation/IGSidebarModel.h"
#include "support/App/TestApp.h"
#include "support/History/Histories.h"

#include <QApplication>

namespace {

constexpr double mostPageMilliseconds = 100;
constexpr double mostKeystrokeMilliseconds = 50;

/// The application over a history of 100,000 followers, with the detail column, the sidebar and the palette.
struct BigWindow : TestApp {
    BigWindow()
    {
        writeHistory(paths, generateHistory({.snapshots = 4, .followers = 100'000, .following = 5'000}));
        settle(clock, services().store);
        app.attach(services());
        detail.attach(services());
        detail.setApp(&app);
        sidebar.attach(services());
        palette.attach(services());
        palette.setApp(&app);
    }

    AppModel app;
    PellarineModel detail;
    IGSidebarModel sidebar;
    IGCommandPaletteModel palette;
};

void benchPages(BigWindow& window)
{
    Bench::heading("Opening a page of a history of 100,000 followers");
    for (const IGTab tab : allCases<IGTab>()) {
        window.app.go(int(tab == IGTab::history ? IGTab::settings : IGTab::history));
        const double time = Bench::millisecondsOf([&] { window.app.go(int(tab)); });
        Bench::report(titleOf(tab), time, "ms", mostPageMilliseconds);
    }
    Bench::report(u"Sidebar, every badge"_s, Bench::millisecondsOf([&] { window.sidebar.attach(window.services()); }),
                  "ms", mostPageMilliseconds);
}

void benchKeystrokes(BigWindow& window)
{
    Bench::heading("A keystroke at 100,000 followers");
    window.app.go(int(IGTab::followers));
    QString typed;
    double longest = 0;
    for (const QChar c : u"user_00012"_s) {
        typed += c;
        longest = std::max(longest, Bench::millisecondsOf([&] { window.detail.setSearch(typed); }));
    }
    Bench::report(u"Search on the followers page, slowest key"_s, longest, "ms", mostKeystrokeMilliseconds);

    typed.clear();
    longest = 0;
    for (const QChar c : u"user_00012"_s) {
        typed += c;
        longest = std::max(longest, Bench::millisecondsOf([&] {
                               window.palette.setQuery(typed);
                               (void)window.palette.entries();
                           }));
    }
    Bench::report(u"Palette, slowest key"_s, longest, "ms", mostKeystrokeMilliseconds);
}

void benchStart()
{
    Bench::heading("Start-up with an empty history");
    TestApp empty;
    QElapsedTimer elapsed;
    elapsed.start();
    settle(empty.clock, empty.services().store);
    Shell shell(empty.services());
    while (shell.mainWindow() && !shell.mainWindow()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    Bench::report(u"Until the main window shows"_s, double(elapsed.nsecsElapsed()) / 1e6, "ms", 1000);
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    benchStart();
    BigWindow window;
    benchPages(window);
    benchKeystrokes(window);
    return EXIT_SUCCESS;
}
