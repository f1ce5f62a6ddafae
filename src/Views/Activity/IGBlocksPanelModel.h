#pragma once

#include "Views/Base/ViewModel.h"

#include <QList>

/// One of the latest checks: whom, under their handle, what it found in `color` (a token's name), and when.
struct IGRecentCheck {
    Q_GADGET
    QML_VALUE_TYPE(recentCheck)
    Q_PROPERTY(QString username MEMBER username)
    Q_PROPERTY(QString handle MEMBER handle)
    Q_PROPERTY(QString word MEMBER word)
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(QString time MEMBER time)

public:
    QString username;
    QString handle;
    QString word;
    QString color;
    QString time;

    bool operator==(const IGRecentCheck&) const = default;
};

/// The checks for blocks and gone accounts: who blocked the user, who is gone, what waits, the latest checks, and the
/// engine's pause, resume, re-check and cancel.
class IGBlocksPanelModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString blockedCount READ blockedCount NOTIFY changed)
    Q_PROPERTY(QString goneCount READ goneCount NOTIFY changed)
    Q_PROPERTY(QString queued READ queued NOTIFY changed)
    /// At most 24 usernames each, the latest checked first.
    Q_PROPERTY(QStringList blocked READ blocked NOTIFY listsChanged)
    Q_PROPERTY(QStringList gone READ gone NOTIFY listsChanged)
    /// Newest first.
    Q_PROPERTY(QList<IGRecentCheck> recentChecks READ recentChecks NOTIFY changed)
    /// The run button restarts the engine instead of switching its pause.
    Q_PROPERTY(bool offersRestart READ offersRestart NOTIFY changed)
    Q_PROPERTY(bool isPaused READ isPaused NOTIFY changed)
    Q_PROPERTY(bool isStopped READ isStopped NOTIFY changed)

public:
    QString subtitle() const;
    QString blockedCount() const;
    QString goneCount() const;
    QString queued() const;
    QStringList blocked() const { return m_blocked; }
    QStringList gone() const { return m_gone; }
    QList<IGRecentCheck> recentChecks() const;
    bool offersRestart() const;
    bool isPaused() const;
    bool isStopped() const;

    /// "Resume" in a state that needs a restart, else the pause switch.
    Q_INVOKABLE void run();
    Q_INVOKABLE void recheckGone();
    Q_INVOKABLE void cancel();

signals:
    /// Only when a list itself changes, so that a chip's own changes do not rebuild it.
    void listsChanged();

protected:
    void attached() override;
    void update() override;

private:
    Use<IGProfileDirectory> m_directory{this};
    Use<IGProfileFetcher> m_profileFetcher{this};

    QStringList m_blocked;
    QStringList m_gone;
    int m_blockedTotal = 0;
    int m_goneTotal = 0;
};
