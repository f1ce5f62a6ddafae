#pragma once

#include "Views/Base/ViewModel.h"

/// The updates section: the running version, a newer one, and the checks.
class IGUpdateSettingsModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentVersion READ currentVersion NOTIFY changed)
    Q_PROPERTY(QString availableVersion READ availableVersion NOTIFY changed)
    Q_PROPERTY(bool checksAutomatically READ checksAutomatically WRITE setChecksAutomatically NOTIFY changed)
    Q_PROPERTY(bool canCheck READ canCheck NOTIFY changed)

public:
    QString currentVersion() const;
    /// Empty while there is none.
    QString availableVersion() const;
    bool checksAutomatically() const;
    void setChecksAutomatically(bool on);
    bool canCheck() const;

    Q_INVOKABLE void checkForUpdates();

protected:
    void attached() override;

private:
    Use<IGUpdater> m_updater{this};
};
