#pragma once

#include "Views/Tray/IGMenuBarModel.h"

#include <QMenu>
#include <QSystemTrayIcon>

class AppModel;
class Settings;
struct Services;

/// The icon in the system tray, shown while the setting asks for it and the desktop has a tray.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    TrayIcon(const Services& services, AppModel& app);

    bool isVisible() const { return m_icon.isVisible(); }

    /// Where the icon is on the screen; empty where the desktop does not say.
    QRect geometry() const { return m_icon.geometry(); }

    /// What the desktop's tray is given to show: the icon, its tooltip and its context menu.
    const QSystemTrayIcon& icon() const { return m_icon; }

signals:
    void openRequested();
    /// A click on the icon: its panel is wanted.
    void panelRequested();

private:
    void follow();
    void retitle();
    /// Marks the icon while the profile changed since the last sync, as the label of a menu bar would.
    void redraw();

    Settings& m_settings;
    AppModel& m_app;
    /// A tray icon has no label: the follower count is in its tooltip.
    IGMenuBarModel m_summary;
    QSystemTrayIcon m_icon;
    QMenu m_menu;
    std::optional<bool> m_drawnChanged;
    QAction* m_open = nullptr;
    QAction* m_sync = nullptr;
    QAction* m_quit = nullptr;
};
