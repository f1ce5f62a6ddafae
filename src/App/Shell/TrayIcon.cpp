/*
 * Keeps a tray icon, its tooltip and its menu in step with a profile summary and the settings, and
 * turns clicks and menu picks into signals for the owner. Changes arrive through two connections:
 * the summary's leads to redraw, the settings' to follow or retitle.
 */
#include "App/Shell/TrayIcon.h"

#include "App/Shell/AppIcon.h"
#include "Core/Language.h"
#include "Core/SettingsKeys.h"
#include "Views/Base/Services.h"
#include "Views/Navigation/AppModel.h"

#include <QCoreApplication>

TrayIcon::TrayIcon(const Services& services, AppModel& app)
    : m_settings(services.settings)
    , m_app(app)
{
    Settings& settings = services.settings;
    m_summary.attach(services);
    redraw();
    connect(&m_summary, &ViewModel::changed, this, &TrayIcon::redraw);
    m_open = m_menu.addAction({}, this, &TrayIcon::openRequested);
    // The model is switched to the download first, so the window that the signal brings up already
    // has it open.
    m_sync = m_menu.addAction({}, this, [this] {
        m_app.openDownload();
        emit openRequested();
    });
    m_menu.addSeparator();
    m_quit = m_menu.addAction({}, qApp, &QCoreApplication::quit);
    m_icon.setContextMenu(&m_menu);
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            emit panelRequested();
        else if (reason == QSystemTrayIcon::DoubleClick)
            emit openRequested();
    });

    connect(&settings, &Settings::changed, this, [this](const QString& name) {
        if (name == Keys::igMenuBarExtra.name)
            follow();
        else if (name == Keys::igLanguage.name)
            retitle();
    });
    // Needs the three actions made above. The icon is shown last, once picture, tooltip and menu
    // are in place.
    retitle();
    follow();
}

void TrayIcon::follow()
{
    m_icon.setVisible(m_settings.get(Keys::igMenuBarExtra) && QSystemTrayIcon::isSystemTrayAvailable());
}

void TrayIcon::redraw()
{
    m_icon.setToolTip(m_summary.toolTip());
    const bool changed = m_summary.profileChanged();
    // The empty optional equals neither true nor false, so the first call sets a picture; later
    // ones do so only when the mark flips.
    if (m_drawnChanged != changed) {
        m_icon.setIcon(trayIcon(changed));
        m_drawnChanged = changed;
    }
}

void TrayIcon::retitle()
{
    m_open->setText(localized(u"Open Quenlith", u"Abrir Quenlith"));
    m_sync->setText(localized(u"Sync", u"Sincronizar"));
    m_quit->setText(localized(u"Quit Quenlith", u"Sair do Quenlith"));
}
