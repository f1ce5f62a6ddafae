#pragma once

#include "Platform/Updates/UpdateController.h"

/// Update checks as the menu, the sidebar, the settings and the update dialog see them.
class IGUpdater : public QObject {
    Q_OBJECT

public:
    /// The answer to the user's own check, in the current language.
    struct Dialog {
        QString title;
        QString message;
        /// With an offer the dialog has a button for each `UpdateController::Choice`; without, one that closes it.
        bool offersUpdate = false;
    };

    IGUpdater(UpdateSource source, Settings& settings, Clock& clock, HttpClient& http, Desktop& desktop);

    /// Starts a check, holds the automatic-check switch and takes the user's choice.
    UpdateController& controller() { return m_controller; }

    /// "—" when the build names none.
    QString currentVersion() const;

    /// A newer version that the user has not skipped.
    std::optional<QString> availableVersion() const;

    bool canCheck() const { return m_controller.canCheck(); }

    /// What to show until `controller().choose(…)` is called.
    std::optional<Dialog> dialog() const;

signals:
    /// Also when the automatic-check switch changes.
    void changed();

private:
    UpdateController m_controller;
};
