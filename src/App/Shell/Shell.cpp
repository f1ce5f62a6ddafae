#include "App/Shell/Shell.h"

#include "App/Shell/AppIcon.h"
#include "App/Shell/TrayIcon.h"
#include "Instagram/Sync/IGSyncSchedule.h"
#include "Instagram/Watcher/WatcherFeed.h"
#include "Instagram/Web/IGWeb.h"
#include "Platform/Web/WebEngine.h"
#include "Views/Base/Services.h"
#include "Views/Design/DS.h"
#include "Views/Kit/IGForce.h"
#include "Views/Kit/IGPeek.h"
#include "Views/Navigation/AppModel.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QQmlComponent>
#include <QScreen>

namespace {

/// A page is one long list of rows that move together as it scrolls. Left to itself, the renderer sets a moving
/// subtree of more than a few dozen nodes apart and draws it unmerged, through pipelines of its own, which it builds
/// at the first scroll of each list: the window then stalls, for long on a renderer without a graphics card. Drawn
/// merged with the rest of the window, a scroll needs no new pipeline. Set before any window exists, as the renderer
/// reads these once; a value given from outside stays.
bool drawListsMerged()
{
    for (const char* name : {"QSG_RENDERER_BATCH_NODE_THRESHOLD", "QSG_RENDERER_BATCH_VERTEX_THRESHOLD"}) {
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, "1000000");
    }
    return true;
}

/// Set as the program loads, while it has no other thread. Adding a variable can move the environment's table, and a
/// thread that reads it meanwhile crashes on the table that was moved: the font database and the graphics driver read
/// it on threads of their own while the window starts.
[[maybe_unused]] const bool listsDrawnMerged = drawListsMerged();

/// The font database is filled on first use, which would otherwise be the window's first text, on the main thread.
/// The database is shared by every thread, so filling it on another one while the window's QML loads takes that off
/// the main thread's way.
std::jthread findTheType()
{
    return std::jthread([] {
        (void)QFontDatabase::families();
        (void)QFontMetricsF(QFont(DS::family())).height();
    });
}

/// The plugins of Qt's modules that the window imports, in the order in which its QML reaches them. The QML loader
/// would load each as it reaches the import, while the graphics driver loads on another thread; the dynamic loader
/// lets one library load at a time, so the QML waited for the driver's large libraries at its first import, and the
/// driver for the plugins. Loaded first, they are found loaded, and the QML compiles while the driver loads. A module
/// that this Qt lacks, or that another style replaces, is only a plugin left to the QML loader.
void loadTheImportedPlugins()
{
    const QString imports = QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
    for (const char* module :
         {"QtQml/WorkerScript", "QtQuick/Controls", "QtQuick/Controls/Fusion", "QtQuick/Controls/Basic",
          "QtQuick/Controls/impl", "QtQuick/Templates", "QtQuick/Layouts", "QtQuick/Shapes", "QtQuick/Window",
          "QtQuick/Controls/Fusion/impl", "Qt/labs/qmlmodels", "QtWebEngine"}) {
        const QString folder = imports + u'/' + QLatin1StringView(module);
        QFile qmldir(folder + u"/qmldir"_s);
        if (!qmldir.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        // A line "plugin <name>" or "optional plugin <name>".
        while (!qmldir.atEnd()) {
            QList<QByteArray> words = qmldir.readLine().simplified().split(' ');
            if (words.size() == 3 && words[0] == "optional")
                words.removeFirst();
            if (words.size() != 2 || words[0] != "plugin")
                continue;
            // The engine's own loader takes the same library from the same file, loaded; it stays loaded.
            QPluginLoader(folder + u'/' + QString::fromUtf8(words[1])).load();
            break;
        }
    }
}

} // namespace

Shell::Shell(const Services& services)
    : m_services(services)
    , m_typeFinder(findTheType())
    , m_engine(services)
{
    // Quitting is decided here, when the main window closes.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setWindowIcon(applicationIcon());

    const QUrl windowUrl(u"qrc:/qml/Quenlith/Shell/MainWindow.qml"_s);
    {
        // The window's QML compiles on the engine's loader thread while another loads the graphics driver, which the
        // window's first frame needs. This one answers the loader's calls meanwhile: it asks each module's plugin
        // here to begin. The window is made once both are done, from what was compiled. Sockets wait for the event
        // loop proper, so that a request to quit that comes meanwhile is not spent on this one.
        loadTheImportedPlugins();
        WebGraphicsMaker graphics;
        QQmlComponent compiling(&m_engine);
        compiling.loadUrl(windowUrl, QQmlComponent::Asynchronous);
        if (compiling.isLoading()) {
            QEventLoop loop;
            connect(&compiling, &QQmlComponent::statusChanged, &loop, &QEventLoop::quit);
            loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
        }
    }
    m_engine.load(windowUrl);
    m_window = m_engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(m_engine.rootObjects().first());
    if (m_window) {
        m_window->installEventFilter(this);
        connect(m_window, &QWindow::visibleChanged, this, &Shell::windowShown);
        // Where the desktop has no tray, the window's menus open the tray icon's panel.
        connect(m_window, SIGNAL(trayPanelRequested()), this, SLOT(showTrayPanelFromWindow()));
        connect(m_window, &QQuickWindow::frameSwapped, this, &Shell::startWebEngine,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }

    m_tray = std::make_unique<TrayIcon>(services, appModel());
    connect(m_tray.get(), &TrayIcon::openRequested, this, &Shell::showMainWindow);
    connect(m_tray.get(), &TrayIcon::panelRequested, this, &Shell::showTrayPanel);
    showMainWindow();
}

Shell::~Shell()
{
    m_services.syncSchedule.stop();
}

void Shell::windowShown(bool visible)
{
    IGPeek& peek = *m_engine.singletonInstance<IGPeek*>(qmlTypeId("Quenlith.Kit", 1, 0, "IGPeek"));
    if (!visible) {
        peek.uninstall();
        m_services.syncSchedule.stop();
        return;
    }
    peek.install(m_window, *m_engine.singletonInstance<IGForce*>(qmlTypeId("Quenlith.Kit", 1, 0, "IGForce")));
    m_services.watcherFeed.start();
    AppModel* app = &appModel();
    m_services.syncSchedule.setHolds({.importSheetShown = [app] { return app->isImportPresented(); }});
    if (!m_services.syncSchedule.isRunning())
        m_services.syncSchedule.start();
}

void Shell::startWebEngine()
{
    // The web session's engine starts its helper processes from this one, copying its memory's map for each, and
    // waits for them to answer: a stretch of the main thread of several frames, which grows with the process. Right
    // after the window's first frame, no person has yet had the time to act, and a long history has only begun to
    // be read; later, the stretch would fall into a step of theirs, when the process is large.
    m_services.web.profile().engineProfile();
}

AppModel& Shell::appModel()
{
    return *m_engine.singletonInstance<AppModel*>(qmlTypeId("Quenlith.Navigation", 1, 0, "AppModel"));
}

bool Shell::makeTrayPanel()
{
    if (!m_trayPanel) {
        QQmlComponent component(&m_engine, QUrl(u"qrc:/qml/Quenlith/Shell/TrayPanel.qml"_s));
        m_trayPanel.reset(qobject_cast<QQuickWindow*>(component.create()));
        if (!m_trayPanel)
            return false;
        connect(m_trayPanel.get(), SIGNAL(showMainWindow()), this, SLOT(showMainWindow()));
    }
    return true;
}

void Shell::showTrayPanelFromWindow()
{
    if (!m_window || !makeTrayPanel())
        return;
    // At the window's upper right corner, under its menus, where a tray's panel would drop from the top of the screen.
    const QRect frame = m_window->geometry();
    QScreen* screen = m_window->screen();
    const QRect area = screen ? screen->availableGeometry() : frame;
    QPoint at(frame.right() - 12 - m_trayPanel->width(), frame.top() + 36);
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - m_trayPanel->width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - m_trayPanel->height())));
    presentTrayPanel(at);
}

void Shell::presentTrayPanel(QPoint at)
{
    m_trayPanel->setPosition(at);
    m_trayPanel->show();
    m_trayPanel->raise();
    m_trayPanel->requestActivate();
}

void Shell::showTrayPanel()
{
    if (!makeTrayPanel())
        return;
    // Beside the icon, kept on the icon's screen; in the middle of the screen where the desktop gives no place.
    const QRect icon = m_tray->geometry();
    QScreen* screen = icon.isEmpty() ? QGuiApplication::primaryScreen() : QGuiApplication::screenAt(icon.center());
    const QRect area = screen ? screen->availableGeometry() : QRect();
    QPoint at = icon.isEmpty() ? area.center() - QPoint(m_trayPanel->width() / 2, m_trayPanel->height() / 2)
                               : QPoint(icon.center().x() - m_trayPanel->width() / 2, icon.bottom() + 6);
    if (!icon.isEmpty() && at.y() + m_trayPanel->height() > area.bottom())
        at.setY(icon.top() - 6 - m_trayPanel->height());
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - m_trayPanel->width())));
    presentTrayPanel(at);
}

void Shell::showMainWindow()
{
    if (!m_window)
        return;
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
}

bool Shell::eventFilter(QObject* watched, QEvent* event)
{
    // The type comes first: a window on its way out is no longer a QQuickWindow to compare with.
    if (event->type() == QEvent::Close && watched == m_window) {
        if (m_tray->isVisible()) {
            event->ignore();
            m_window->hide();
        } else {
            emit quitRequested();
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}
