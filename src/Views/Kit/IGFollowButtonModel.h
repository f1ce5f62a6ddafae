#pragma once

#include "Instagram/Actions/IGAction.h"
#include "Platform/Clock.h"
#include "Views/Base/ViewModel.h"

#include <QDateTime>

/// The follow or unfollow control of one account. It offers to follow an account that the user does not follow, and
/// to unfollow one that the user follows, which asks for a second click within `confirmWindow` (a double click is
/// two) or a deep press. While the queue has something to say about the account, it says that instead.
class IGFollowButtonModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(bool youFollow READ youFollow WRITE setYouFollow NOTIFY youFollowChanged)
    /// The date of the newest snapshot, or an invalid date. An action performed before it no longer counts: the
    /// snapshot already shows its outcome.
    Q_PROPERTY(QDateTime since READ since WRITE setSince NOTIFY sinceChanged)
    /// Between the first click on "Unfollow" and the second.
    Q_PROPERTY(bool confirming READ confirming NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    /// A colour token for `DSTheme.color`.
    Q_PROPERTY(QString tint READ tint NOTIFY changed)
    Q_PROPERTY(QString tip READ tip NOTIFY changed)
    /// The round form's tip, which tells its label too: "Unfollow · Stop following @ana".
    Q_PROPERTY(QString compactTip READ compactTip NOTIFY changed)
    /// Whether a click does anything.
    Q_PROPERTY(bool actionable READ actionable NOTIFY changed)
    /// Whether a deep press queues the unfollow.
    Q_PROPERTY(bool forceable READ forceable NOTIFY changed)

public:
    enum class Phase { follow, unfollow, confirm, queued, running, failed, done };

    static constexpr Duration confirmWindow = 3s;

    QString username() const { return m_username; }
    void setUsername(const QString& username);
    bool youFollow() const { return m_youFollow; }
    void setYouFollow(bool youFollow)
    {
        if (setInput(m_youFollow, youFollow))
            emit youFollowChanged();
    }
    QDateTime since() const { return m_since; }
    void setSince(const QDateTime& since)
    {
        if (setInput(m_since, since))
            emit sinceChanged();
    }

    Phase phase() const { return m_phase; }
    bool confirming() const { return m_phase == Phase::confirm; }
    QString text() const;
    QString symbol() const;
    QString tint() const;
    QString tip() const;
    QString compactTip() const { return QStringList{text(), tip()}.join(u" · "); }
    bool actionable() const;
    bool forceable() const { return m_phase == Phase::unfollow || m_phase == Phase::confirm; }

    /// Follows, asks for the confirmation of an unfollow, confirms it, or retries a failed action.
    Q_INVOKABLE void click();
    /// The deep press: unfollows at once.
    Q_INVOKABLE void forceClick();

signals:
    void usernameChanged();
    void youFollowChanged();
    void sinceChanged();

protected:
    void attached() override;
    void update() override;

private:
    Use<Clock> m_clock{this};
    Use<IGActionQueue> m_actions{this};

    void enqueue(IGActionKind kind);

    QString m_username;
    bool m_youFollow = false;
    QDateTime m_since;

    Phase m_phase = Phase::follow;
    int m_position = 0;
    IGActionFailure m_failure;
    IGActionDone m_done;

    /// Set while a first click on "Unfollow" waits for the second.
    std::optional<Instant> m_confirmUntil;
    std::unique_ptr<Alarm> m_confirmEnds;
};
