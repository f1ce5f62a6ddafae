#pragma once

#include "Views/Base/ViewModel.h"

/// The alerts section: the two kinds of notification, and the tray icon.
class IGNotifySettingsModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool notify READ notify WRITE setNotify NOTIFY changed)
    Q_PROPERTY(bool notifyTracked READ notifyTracked WRITE setNotifyTracked NOTIFY changed)
    Q_PROPERTY(bool menuBar READ menuBar WRITE setMenuBar NOTIFY changed)
    Q_PROPERTY(QString menuBarTitle READ menuBarTitle NOTIFY changed)
    Q_PROPERTY(QString menuBarSwitch READ menuBarSwitch NOTIFY changed)

public:
    bool notify() const;
    void setNotify(bool on);
    bool notifyTracked() const;
    void setNotifyTracked(bool on);
    bool menuBar() const;
    void setMenuBar(bool on);

    /// "System tray", in this platform's words.
    QString menuBarTitle() const;
    QString menuBarSwitch() const;

protected:
    void attached() override;

private:
    Use<Settings> m_settings{this};
};
