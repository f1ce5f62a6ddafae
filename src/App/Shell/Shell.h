#pragma once

#include "Views/Base/ViewEngine.h"

#include <QPointer>
#include <QQuickWindow>

#include <thread>

class AppModel;
struct Services;
class TrayIcon;

/// The windows of one application: the main window with its menus, and the tray icon. Closing the main window hides it
/// while the tray icon shows, so that the application keeps running there, and quits otherwise.
class Shell : public QObject {
    Q_OBJECT

public:
    explicit Shell(const Services& services);
    ~Shell() override;

    QQuickWindow* mainWindow() const { return m_window; }
    const TrayIcon& trayIcon() const { return *m_tray; }
    /// The tray icon's panel, once it has been asked for.
    QQuickWindow* trayPanel() const { return m_trayPanel.get(); }
    QQmlEngine& engine() { return m_engine; }
    AppModel& appModel();

public slots:
    /// Shows the main window, or brings it forward.
    void showMainWindow();
    /// Shows the tray icon's panel at the main window, for a desktop without a tray.
    void showTrayPanelFromWindow();

signals:
    /// The main window was closed with no tray icon to keep the application in.
    void quitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The window feeds the watcher and runs the automatic sync for as long as it shows.
    void windowShown(bool visible);
    /// Starts the web session's engine once the window has drawn its first frame, whatever it will be used for.
    void startWebEngine();

    /// Shows the tray icon's panel beside the icon, made on first need.
    void showTrayPanel();
    bool makeTrayPanel();
    void presentTrayPanel(QPoint at);

    const Services& m_services;
    /// Fills the font database while the window's QML loads; it runs first.
    std::jthread m_typeFinder;
    ViewEngine m_engine;
    QPointer<QQuickWindow> m_window;
    std::unique_ptr<TrayIcon> m_tray;
    std::unique_ptr<QQuickWindow> m_trayPanel;
};
