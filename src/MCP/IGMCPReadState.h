#pragma once

#include "Instagram/History/IGInsights.h"
#include "Instagram/People/IGProfileTable.h"
#include "Instagram/Tracked/IGTrackedAccount.h"

#include <QHash>
#include <QJsonObject>
#include <QList>

#include <memory>

/// Everything that the reading tools answer from, copied out of the services on the main thread and never changed
/// after. The copies share their data with the services' own, so taking one costs little, and any thread may read it
/// while the services move on.
struct IGMCPReadState {
    IGInsightsPtr insights;
    QHash<QString, Instant> starred;
    QHash<QString, QString> notes;
    IGProfileTable profiles;

    /// The tracked accounts, and the username by which each goes now.
    QList<IGTrackedAccount> tracked;
    QHash<QString, QString> trackedNames;

    /// The values of the action queue and of the own-list download, as the tools show them.
    QJsonObject queue;
    QJsonObject sync;

    /// How the tracked reader stands.
    struct Tracking {
        std::optional<QString> runningID;
        bool isPaused = false;
        int progress = 0;
        std::optional<int> total;
        std::optional<Instant> coolDownUntil;
        bool isDailyLimitReached = false;
        bool isMainSyncRunning = false;
    };
    Tracking tracking;

    const IGTrackedAccount* trackedAccount(const QString& id) const
    {
        const auto found = std::ranges::find(tracked, id, &IGTrackedAccount::id);
        return found == tracked.end() ? nullptr : &*found;
    }

    QString trackedName(const IGTrackedAccount& account) const
    {
        return trackedNames.value(account.id, account.username);
    }
};

using IGMCPReadStatePtr = std::shared_ptr<const IGMCPReadState>;
