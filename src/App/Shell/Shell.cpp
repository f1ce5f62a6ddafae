#include "App/Shell/Shell.h"

#include "App/Shell/TrayIcon.h"
#include "Instagram/Sync/IGSyncSchedule.h"
#include "Instagram/Watcher/WatcherFeed.h"
#include "Views/Base/Services.h"
#include "Views/Navigation/AppModel.h"

#include <QCloseEvent>
#include <QGuiApplication>

Shell::Shell(const Services& services)
    : m_services(services)
    , m_engine(services)
{
    // Quitting is decided here, when the main window closes.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    m_engine.load(QUrl(u"qrc:/qml/Quenlith/Shell/MainWindow.qml"_s));
    m_window = m_engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(m_engine.rootObjects().first());
    if (m_window) {
        m_window->installEventFilter(this);
        connect(m_window, &QWindow::visibleChanged, this, &Shell::windowShown);
    }

    m_tray = std::make_unique<TrayIcon>(services.settings, appModel());
    connect(m_tray.get(), &TrayIcon::openRequested, this, &Shell::showMainWindow);
    showMainWindow();
}

Shell::~Shell()
{
    m_services.syncSchedule.stop();
}

void Shell::windowShown(bool visible)
{
    if (!visible) {
        m_services.syncSchedule.stop();
        return;
    }
    m_services.watcherFeed.start();
    AppModel* app = &appModel();
    m_services.syncSchedule.setHolds({.importSheetShown = [app] { return app->isImportPresented(); }});
    if (!m_services.syncSchedule.isRunning())
        m_services.syncSchedule.start();
}

AppModel& Shell::appModel()
{
    return *m_engine.singletonInstance<AppModel*>(qmlTypeId("Quenlith.Navigation", 1, 0, "AppModel"));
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
    if (watched == m_window && event->type() == QEvent::Close) {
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
