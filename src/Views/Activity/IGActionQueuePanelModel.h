#pragma once

#include "Views/Activity/IGPanelRow.h"
#include "Views/Base/ViewModel.h"

/// The follow and unfollow queue: its state, the day's limit, what waits and what failed.
class IGActionQueuePanelModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString halted READ halted NOTIFY changed)
    Q_PROPERTY(QString todayLine READ todayLine NOTIFY changed)
    Q_PROPERTY(double todayProgress READ todayProgress NOTIFY changed)
    /// The queued actions in order; the running one's detail begins with "now".
    Q_PROPERTY(QList<IGPanelRow> queued READ queued NOTIFY changed)
    /// The failures, with the problem as the detail.
    Q_PROPERTY(QList<IGPanelRow> failures READ failures NOTIFY changed)
    Q_PROPERTY(bool isPaused READ isPaused NOTIFY changed)

public:
    QString subtitle() const;
    QString halted() const;
    QString todayLine() const;
    double todayProgress() const;
    QList<IGPanelRow> queued() const;
    QList<IGPanelRow> failures() const;
    bool isPaused() const;

    Q_INVOKABLE void togglePause();
    Q_INVOKABLE void remove(const QString& username);
    Q_INVOKABLE void retry(const QString& username);
    Q_INVOKABLE void dismiss(const QString& username);

protected:
    void attached() override;

private:
    Use<IGActionQueue> m_actions{this};
};
