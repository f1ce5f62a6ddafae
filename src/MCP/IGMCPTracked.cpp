/*
 * Answers the tools for tracked accounts: listing them, reading their events, adding one and
 * asking for a check. The two reading tools work only on the read state they are given and leave
 * paging and journalling to `page`. The two changing tools work on the tracked service directly,
 * and journal a queued operation before they register or schedule anything, so that the id handed
 * to the caller can be looked up. An account with a pending check gets that operation back instead
 * of a second one.
 */
#include "Core/Language.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/People/IGProfileSearch.h"
#include "Instagram/Tracked/IGTrackedSync.h"
#include "MCP/IGMCPTools.h"
#include "Platform/Clock.h"

namespace {

// A missing moment becomes an explicit null, so the key stays in the object.
QJsonValue dateValue(const std::optional<Instant>& instant)
{
    return instant ? QJsonValue(toIso8601(*instant)) : QJsonValue(QJsonValue::Null);
}

bool isForming(const std::optional<int>& reads)
{
    // No count is taken as zero reads. With 0 or 1 the list is still forming; from 2 on it is not.
    return reads.value_or(0) < 2;
}

} // namespace

Result<const IGTrackedAccount*, IGMCPError> IGMCPTools::findTracked(const IGMCPReadState& state,
                                                                    const std::optional<QString>& id)
{
    // A missing id and an unknown one give the same error. Callers keep `state` alive for as long
    // as they use the returned pointer.
    if (id) {
        if (const IGTrackedAccount* account = state.trackedAccount(*id))
            return account;
    }
    return Failure(IGMCPError{u"account_not_found"_s,
                              localized(u"Tracked account not found.", u"Conta acompanhada não encontrada.")});
}

QJsonObject IGMCPTools::trackedValue(const IGTrackedAccount& account, const QString& username)
{
    // The followers count only when they are tracked; otherwise their missing reads would keep the
    // account forming for good. With 2 reads of following and 1 of followers, the result is true
    // if followers are tracked and false if not.
    const bool forming =
        isForming(account.followingReads) || (account.trackFollowers && isForming(account.followersReads));
    // The username comes from the caller because its source differs: reading tools take it from
    // the state, changing tools from the service. A warning is shown in its own words, but an
    // error only as a general sentence.
    return {
        {u"id"_s, account.id},
        {u"username"_s, username},
        {u"include_followers"_s, account.trackFollowers},
        {u"lists"_s, account.trackFollowers ? QJsonArray{u"following"_s, u"followers"_s} : QJsonArray{u"following"_s}},
        {u"last_check"_s, dateValue(account.lastCheck)},
        {u"following_at"_s, dateValue(account.followingAt)},
        {u"followers_at"_s, dateValue(account.followersAt)},
        {u"forming_baseline"_s, forming},
        {u"warning"_s,
         account.lastWarning ? QJsonValue(account.lastWarning->description()) : QJsonValue(QJsonValue::Null)},
        {u"last_error"_s, account.lastError
                              ? QJsonValue(localized(u"The last attempt failed.", u"A última tentativa falhou."))
                              : QJsonValue(QJsonValue::Null)},
    };
}

IGMCPTools::Answer IGMCPTools::listTracked(const IGMCPReadState& state, const Arguments& arguments, IGMCPClient client)
{
    const QString query = search(textArgument(arguments, u"search"_s));
    const IGProfileSearch matcher(query);
    // Holds pointers into `state.tracked`, which stays unchanged during the call, so no account is
    // copied to be filtered.
    std::vector<const IGTrackedAccount*> kept;
    for (const IGTrackedAccount& account : state.tracked) {
        // An empty query keeps every account and skips the matcher. Otherwise a match on the
        // username or on the full name is enough, and an account without a full name is compared
        // as empty text.
        if (query.isEmpty() || matcher.matches(state.trackedName(account), state.profiles)
            || account.fullName.value_or(QString()).contains(query, Qt::CaseInsensitive))
            kept.push_back(&account);
    }
    // `index` counts within the filtered list, not within `state.tracked`.
    const auto item = [&](qsizetype index) {
        const IGTrackedAccount& account = *kept[size_t(index)];
        return QJsonValue(trackedValue(account, state.trackedName(account)));
    };
    return page(IGMCPTool::listTracked, arguments, qsizetype(kept.size()), item, std::nullopt, {}, client);
}

IGMCPTools::Answer IGMCPTools::trackedActivity(const IGMCPReadState& state, const Arguments& arguments,
                                               IGMCPClient client)
{
    // The account is looked up before the dates are parsed, so a call with both wrong reports the
    // account.
    const auto account = findTracked(state, textArgument(arguments, u"account_id"_s));
    if (!account)
        return Failure(account.error());
    const auto window = period(textArgument(arguments, u"since"_s), textArgument(arguments, u"until"_s));
    if (!window)
        return Failure(window.error());
    const std::optional<QString> type = textArgument(arguments, u"type"_s);

    std::vector<const IGTrackedEvent*> kept;
    for (const IGTrackedEvent& event : (*account)->events) {
        // Both ends of the window belong to it, and without a type every kind passes. The kept
        // events stay in the order in which the account holds them.
        if (event.date >= window->start && event.date <= window->end && (!type || rawValue(event.kind) == *type))
            kept.push_back(&event);
    }
    const auto item = [&](qsizetype index) {
        const IGTrackedEvent& event = *kept[size_t(index)];
        return QJsonValue(QJsonObject{{u"type"_s, rawValue(event.kind)},
                                      {u"username"_s, event.username},
                                      {u"date"_s, toIso8601(event.date)},
                                      {u"from_date"_s, toIso8601(event.fromDate)}});
    };
    // The account goes along once, beside the page of events, so a caller sees from
    // `forming_baseline` how far to rely on an empty list.
    const QString username = state.trackedName(**account);
    return page(IGMCPTool::trackedActivity, arguments, qsizetype(kept.size()), item, u'@' + username,
                {{u"account"_s, trackedValue(**account, username)}}, client);
}

IGMCPTools::Answer IGMCPTools::addTracked(const Arguments& arguments, IGMCPClient client)
{
    IGTrackedSync& tracked = m_services.tracked;
    const QString handle = textArgument(arguments, u"username"_s).value_or(QString());
    const QJsonValue followersArgument = arguments.value(u"include_followers"_s);
    // A missing flag means that followers are not tracked.
    const bool followers = followersArgument.isBool() && followersArgument.toBool();

    const auto prepared = tracked.prepareRegistration(handle, followers);
    if (!prepared)
        return Failure(prepared.error().mcpError());
    const IGTrackedAccount& account = prepared->account;

    // An account that is already tracked is a success, not an error. The call is journalled as
    // completed, and nothing is registered or queued.
    if (prepared->existing) {
        const QString target = u'@' + tracked.currentUsername(account);
        if (const auto recorded = record(entry(IGMCPTool::addTracked, client, target,
                                               localized(u"Account already tracked", u"Conta já cadastrada")));
            !recorded)
            return Failure(recorded.error());
        // The caller can follow a check that is still pending; without one the id is null.
        const std::optional<IGMCPOperation> pending = tracked.mcpCheck(account.id);
        return QJsonObject{{u"account"_s, trackedValue(account, tracked.currentUsername(account))},
                           {u"existing"_s, true},
                           {u"operation_id"_s, pending ? QJsonValue(pending->id) : QJsonValue(QJsonValue::Null)}};
    }

    const IGMCPOperation check =
        IGMCPOperation::make(IGMCPOperation::Kind::tracked, account.id, IGMCPStatus::queued, m_services.clock.now());
    IGMCPActivity queued = entry(IGMCPTool::addTracked, client, u'@' + account.username,
                                 localized(u"First check queued", u"Primeira checagem na fila"), IGMCPStatus::queued);
    // Ties the journal entry to the operation, which are saved together by the next call.
    queued.operationID = check.id;
    if (const auto recorded = record(queued, check); !recorded)
        return Failure(recorded.error());
    // Registration comes after the journal, so a failed save leaves no account behind. If
    // registration itself fails, the operation is already stored as queued and must be finished as
    // failed, or it would go on looking like a check still to come. `respond` then journals the
    // failed call as well.
    if (const Result<> registered = tracked.registerAccount(account, true); !registered) {
        m_services.journal.finish(
            check.id, IGMCPStatus::failed,
            localized(u"Could not register the account.", u"Não foi possível cadastrar a conta."));
        return Failure(IGMCPError::operationFailed());
    }
    // Reads the account back, to show it as the service now holds it; the prepared one serves if
    // it is not found.
    const IGTrackedAccount* stored = tracked.account(account.id);
    const IGTrackedAccount& shown = stored ? *stored : account;
    return QJsonObject{{u"account"_s, trackedValue(shown, tracked.currentUsername(shown))},
                       {u"existing"_s, false},
                       {u"operation_id"_s, check.id}};
}

IGMCPTools::Answer IGMCPTools::checkTracked(const Arguments& arguments, IGMCPClient client)
{
    IGTrackedSync& tracked = m_services.tracked;
    // `account` is found in this state, so `before` has to stay in scope while it is used.
    const IGMCPReadState before = capture();
    const auto account = findTracked(before, textArgument(arguments, u"account_id"_s));
    if (!account)
        return Failure(account.error());
    const QString id = (*account)->id;
    const QString target = u'@' + tracked.currentUsername(**account);

    // A repeated request creates no second operation. Its entry takes the status of the pending
    // one, so a repeat during a running check is not journalled as queued.
    if (const std::optional<IGMCPOperation> pending = tracked.mcpCheck(id)) {
        IGMCPActivity again = entry(IGMCPTool::checkTracked, client, target,
                                    localized(u"Check already requested", u"Checagem já solicitada"), pending->status);
        again.operationID = pending->id;
        if (const auto recorded = record(again); !recorded)
            return Failure(recorded.error());
        return operationValue(before, *pending);
    }

    const IGMCPOperation check =
        IGMCPOperation::make(IGMCPOperation::Kind::tracked, id, IGMCPStatus::queued, m_services.clock.now());
    IGMCPActivity queued = entry(IGMCPTool::checkTracked, client, target,
                                 localized(u"Check queued", u"Checagem na fila"), IGMCPStatus::queued);
    queued.operationID = check.id;
    // The operation is stored before the check is scheduled; if that fails, the call ends here and
    // no check is requested.
    if (const auto recorded = record(queued, check); !recorded)
        return Failure(recorded.error());
    tracked.scheduleMCPCheck(id);
    // Captures again, because `before` predates the scheduling. The operation is also read back,
    // as its status may have moved on since it was made; the local one serves if the journal does
    // not return it.
    return operationValue(capture(), m_services.journal.operation(check.id).value_or(check));
}
