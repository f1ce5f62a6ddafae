#pragma once

#include "Views/Base/ViewModel.h"

/// The answer to an update check that the user started: up to date, the error, or a newer version to open, skip or
/// leave for later. Shown while there is one.
class IGUpdateDialogModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isShown READ isShown NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool offersUpdate READ offersUpdate NOTIFY changed)

public:
    bool isShown() const;
    QString title() const;
    QString message() const;
    bool offersUpdate() const;

    Q_INVOKABLE void openPage();
    Q_INVOKABLE void skipVersion();
    Q_INVOKABLE void later();

protected:
    void attached() override;

private:
    Use<IGUpdater> m_updater{this};
};
