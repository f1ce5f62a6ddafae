#pragma once

#include <QMenu>
#include <QSystemTrayIcon>

class AppModel;
class Settings;

/// The icon in the system tray, shown while the setting asks for it and the desktop has a tray.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    TrayIcon(Settings& settings, AppModel& app);

    bool isVisible() const { return m_icon.isVisible(); }

signals:
    void openRequested();

private:
    void follow();
    void retitle();

    Settings& m_settings;
    AppModel& m_app;
    QSystemTrayIcon m_icon;
    QMenu m_menu;
    QAction* m_open = nullptr;
    QAction* m_sync = nullptr;
    QAction* m_quit = nullptr;
};
