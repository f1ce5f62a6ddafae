/*
 * Builds the JSON objects that describe collected data, the action queue, a sync and single
 * operations. summary(), operationValue() and trackedProgress() work from the read state they are
 * given, while queueValue(), syncValue() and findOperation() ask the services directly. Dates,
 * counts and scopes that are not known are written as null under their usual key, so a reader can
 * tell them from zero. operationValue() adds live progress to an operation that is still pending.
 */
#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"
#include "Core/Language.h"
#include "Instagram/Actions/IGActionQueue.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "Instagram/People/IGWatchlist.h"
#include "Instagram/Sync/IGDirectDownloader.h"
#include "Instagram/Tracked/IGTrackedSync.h"
#include "MCP/IGMCPTools.h"

namespace {

QJsonValue dateValue(const std::optional<Instant>& instant)
{
    return instant ? QJsonValue(toIso8601(*instant)) : QJsonValue(QJsonValue::Null);
}

// Tells a list without a collection date from an empty one: (false, 0) gives null, (true, 0) gives
// 0.
QJsonValue countValue(bool isKnown, qsizetype count)
{
    return isKnown ? QJsonValue(qint64(count)) : QJsonValue(QJsonValue::Null);
}

} // namespace

// state.insights must be set even before the first snapshot; latest() and latestChange() may
// return null.
QJsonObject IGMCPTools::summary(const IGMCPReadState& state)
{
    const IGInsightsPtr& insights = state.insights;
    const IGSnapshot* latest = insights->latest();
    const IGChange* change = insights->latestChange();
    const std::optional<Instant> followersAt = latest ? latest->followersDate() : std::nullopt;
    const std::optional<Instant> followingAt = latest ? latest->followingDate() : std::nullopt;
    // Comparing the lists needs both. With followers dated and following not, "followers" gets a
    // number while "fans", "mutual" and "not_following_back" are null.
    const bool hasBoth = followersAt && followingAt;

    QJsonValue latestChange = QJsonValue::Null;
    if (change) {
        latestChange = QJsonObject{
            {u"date"_s, toIso8601(change->snapshot.date)},
            {u"gained_followers"_s, qint64(change->gainedFollowers.size())},
            {u"lost_followers"_s, qint64(change->lostFollowers.size())},
            {u"started_following"_s, qint64(change->startedFollowing.size())},
            {u"stopped_following"_s, qint64(change->stoppedFollowing.size())},
            {u"renamed"_s, qint64(change->renames.size())},
        };
    }
    // A snapshot without a change has nothing to be compared with yet, which gives
    // "forming_baseline"; no snapshot at all wins over that.
    const QString phase = !latest ? u"no_collection"_s : !change ? u"forming_baseline"_s : u"available"_s;
    // last() needs a non-empty list. The 0 used instead still becomes null below unless both dates
    // are known.
    const qsizetype mutual = insights->series.isEmpty() ? 0 : insights->series.last().mutual;
    return {
        {u"state"_s, phase},
        {u"followers"_s, countValue(followersAt.has_value(), insights->currentFollowers.size())},
        {u"following"_s, countValue(followingAt.has_value(), insights->currentFollowing.size())},
        {u"not_following_back"_s, countValue(hasBoth, insights->notFollowingBack.size())},
        {u"fans"_s, countValue(hasBoth, insights->fans.size())},
        {u"mutual"_s, countValue(hasBoth, mutual)},
        {u"watched"_s, qint64(state.starred.size())},
        {u"tracked_accounts"_s, qint64(state.tracked.size())},
        {u"followers_at"_s, dateValue(followersAt)},
        {u"following_at"_s, dateValue(followingAt)},
        {u"latest_change"_s, latestChange},
        {u"queue"_s, state.queue},
        {u"sync"_s, state.sync},
    };
}

QJsonObject IGMCPTools::queueValue() const
{
    const IGActionQueue& queue = m_services.queue;
    const IGActionState state = queue.state();
    return {
        {u"state"_s, rawValue(state.phase)},          {u"until"_s, dateValue(state.until)},
        {u"pending"_s, qint64(queue.items().size())}, {u"completed_today"_s, queue.doneToday()},
        {u"daily_limit"_s, queue.dailyLimit()},
    };
}

// "started_at" is null when nothing runs, whatever startedAt() returns; the counters and
// "has_error" are passed on in either case.
QJsonObject IGMCPTools::syncValue() const
{
    const IGDirectDownloader& downloader = m_services.downloader;
    const auto scopeValue = [](const std::optional<IGImportScope>& scope) {
        return scope ? QJsonValue(rawValue(*scope)) : QJsonValue(QJsonValue::Null);
    };
    const auto& resumable = downloader.pendingResume();
    return {
        {u"running"_s, downloader.isRunning()},
        {u"scope"_s, scopeValue(downloader.runningScope())},
        {u"operation_id"_s,
         downloader.mcpOperationID() ? QJsonValue(*downloader.mcpOperationID()) : QJsonValue(QJsonValue::Null)},
        {u"started_at"_s, downloader.isRunning() ? dateValue(downloader.startedAt()) : QJsonValue(QJsonValue::Null)},
        {u"followers_downloaded"_s, downloader.downloadedFollowers()},
        {u"following_downloaded"_s, downloader.downloadedFollowing()},
        {u"completed_lists"_s, downloader.completedLists()},
        {u"resume_scope"_s, scopeValue(resumable ? std::optional(resumable->options.scope) : std::nullopt)},
        {u"has_error"_s, downloader.error().has_value()},
    };
}

// A missing id and an id the journal does not hold end in the same error.
Result<IGMCPOperation, IGMCPError> IGMCPTools::findOperation(const std::optional<QString>& id) const
{
    if (id) {
        if (std::optional<IGMCPOperation> operation = m_services.journal.operation(*id))
            return *operation;
    }
    return Failure(
        IGMCPError{u"operation_not_found"_s, localized(u"Operation not found.", u"Operação não encontrada.")});
}

Result<QJsonObject, IGMCPError> IGMCPTools::operationValue(const IGMCPReadState& state, const IGMCPOperation& operation)
{
    QJsonValue stored;
    JsonParser parser;
    // Encodes the operation and parses the text back, so that its fields here match its own JSON
    // encoding. The callback fills stored.
    const Result<> read =
        parser.parse(Json::encode(operation), [&stored](JsonValue json) { stored = json.as<QJsonValue>(); });
    // Also refuses a result that is not an object, such as the null that stored starts with.
    if (!read || !stored.isObject())
        return Failure(IGMCPError::operationFailed());

    QJsonObject value = stored.toObject();
    value.insert(u"operation_id"_s, operation.id);
    if (operation.kind == IGMCPOperation::Kind::tracked)
        value.insert(u"account_id"_s, operation.target);
    // The queue and sync states describe the present moment, so only a pending operation gets
    // them; a finished sync would otherwise show the progress of a later one.
    if (isPending(operation.status) && operation.kind == IGMCPOperation::Kind::actions)
        value.insert(u"queue"_s, state.queue);
    if (isPending(operation.status) && operation.kind == IGMCPOperation::Kind::sync)
        value.insert(u"progress"_s, state.sync);
    if (isPending(operation.status) && operation.kind == IGMCPOperation::Kind::tracked)
        value.insert(u"progress"_s, trackedProgress(state, operation));
    return value;
}

// "read" and "total" belong to the account being read now. With operations pending for accounts A
// and B while A runs, A gets its count and B gets null for both. The pause, the cooldown and the
// daily limit are reported to both alike.
QJsonObject IGMCPTools::trackedProgress(const IGMCPReadState& state, const IGMCPOperation& operation)
{
    const IGMCPReadState::Tracking& tracking = state.tracking;
    const bool isRunning = tracking.runningID == operation.target;
    return {
        {u"running"_s, isRunning},
        {u"paused"_s, tracking.isPaused},
        {u"read"_s, isRunning ? QJsonValue(tracking.progress) : QJsonValue(QJsonValue::Null)},
        {u"total"_s, isRunning && tracking.total ? QJsonValue(*tracking.total) : QJsonValue(QJsonValue::Null)},
        {u"cooldown_until"_s, dateValue(tracking.coolDownUntil)},
        {u"daily_limit_reached"_s, tracking.isDailyLimitReached},
        {u"main_sync_running"_s, tracking.isMainSyncRunning},
    };
}
