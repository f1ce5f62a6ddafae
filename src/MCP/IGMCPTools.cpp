/*
 * Turns a tool name and its JSON arguments into a complete tool result, and keeps a snapshot of
 * the services for readers on other threads. `call` takes a reading tool through `read` over a
 * fresh `capture`, and a changing tool through `execute`. Both paths meet in `respond`, which
 * validates first and turns a failure into a journalled error result. Service signals lead to
 * `publish`, which swaps in a new snapshot under a lock, but only once loading has finished. The
 * helpers for dates, handles and windows bring what callers send into one form before the tools
 * use it.
 */
#include "MCP/IGMCPTools.h"

#include "Core/JsonWriter.h"
#include "Core/Language.h"
#include "Instagram/Actions/IGActionQueue.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/People/IGWatchlist.h"
#include "Instagram/Sync/IGDirectDownloader.h"
#include "Instagram/Tracked/IGTrackedSync.h"
#include "Platform/Clock.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace {

IGMCPError unknownTool()
{
    return {u"unknown_tool"_s, localized(u"Unknown tool.", u"Ferramenta desconhecida.")};
}

// The codes made here are fixed strings that a caller can branch on, while the messages change
// with the language.
QJsonObject errorValue(const IGMCPError& error)
{
    return {{u"code"_s, error.code}, {u"message"_s, error.message}};
}

IGMCPError invalidDate()
{
    return {u"invalid_date"_s, localized(u"Use dates in ISO 8601 format.", u"Use datas no formato ISO 8601.")};
}

/// A moment with its zone, possibly with a fraction of a second, or a plain date.
std::optional<Instant> parseDate(const QString& text, bool isEnd)
{
    // Seconds and a zone are required, so "2024-05-01T10:00" matches neither pattern and is
    // refused. Group 7 holds the fraction, group 8 the whole zone, and groups 9 to 11 its sign,
    // hours and minutes, which stay empty for Z.
    static const QRegularExpression moment(
        uR"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.(\d+))?(Z|([+-])(\d{2}):(\d{2}))$)"_s);
    static const QRegularExpression day(uR"(^(\d{4})-(\d{2})-(\d{2})$)"_s);
    const auto number = [](const QRegularExpressionMatch& match, int group) { return match.captured(group).toInt(); };

    if (const QRegularExpressionMatch match = moment.match(text); match.hasMatch()) {
        const QDate date(number(match, 1), number(match, 2), number(match, 3));
        const QTime time(number(match, 4), number(match, 5), number(match, 6));
        // The pattern only counts digits: month 13, 30 February, hour 24 and second 60 all match
        // it and are turned away here.
        if (!date.isValid() || !time.isValid())
            return std::nullopt;
        int offset = 0;
        if (match.captured(8) != u"Z") {
            // Two digits can reach 99, so the hours and minutes of the offset need limits of their
            // own.
            if (number(match, 10) > 23 || number(match, 11) > 59)
                return std::nullopt;
            // For -03:30 this gives (3 * 3600 + 30 * 60) * -1 = -12600 seconds.
            offset = (number(match, 10) * 3600 + number(match, 11) * 60) * (match.captured(9) == u"-" ? -1 : 1);
        }
        Instant instant = toInstant(QDateTime(date, time, Qt::OffsetFromUTC, offset));
        // Cut or padded to three digits, the fraction reads as milliseconds: "5" becomes 500 and
        // "123456" becomes 123. Without the padding, ".5" would add only 5 ms.
        if (const QString fraction = match.captured(7); !fraction.isEmpty())
            instant += Duration(fraction.left(3).leftJustified(3, u'0').toInt());
        return instant;
    }
    if (const QRegularExpressionMatch match = day.match(text); match.hasMatch()) {
        const QDate date(number(match, 1), number(match, 2), number(match, 3));
        if (!date.isValid())
            return std::nullopt;
        const Instant start = toInstant(QDateTime(date, QTime(0, 0), Qt::UTC));
        // A plain date stands for a whole UTC day. As an end, 2024-05-01 becomes 23:59:59.999 of
        // that day, because windows include their end; as a start it becomes midnight.
        return isEnd ? start + 24h - 1ms : start;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> textArgument(const QJsonObject& arguments, const QString& name)
{
    // A missing name yields an undefined value, which is not a string either, so it needs no check
    // of its own. An empty string still counts as present.
    const QJsonValue value = arguments.value(name);
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

IGMCPTools::IGMCPTools(Services services)
    : m_services(services)
{
    // With `m_context` as the receiver, the handlers run in the thread it lives in, and its
    // destruction drops the connections, so that no later signal reaches a destroyed `this`.
    const auto changed = [this] { publish(); };
    QObject::connect(&m_services.store, &InstagramStore::insightsChanged, &m_context, changed);
    QObject::connect(&m_services.watchlist, &IGWatchlist::starChanged, &m_context, changed);
    QObject::connect(&m_services.watchlist, &IGWatchlist::noteChanged, &m_context, changed);
    QObject::connect(&m_services.directory, &IGProfileDirectory::changed, &m_context, changed);
    QObject::connect(&m_services.queue, &IGActionQueue::changed, &m_context, changed);
    QObject::connect(&m_services.downloader, &IGDirectDownloader::changed, &m_context, changed);
    QObject::connect(&m_services.downloader, &IGDirectDownloader::runningChanged, &m_context, changed);
    QObject::connect(&m_services.tracked, &IGTrackedSync::accountsChanged, &m_context, changed);
    QObject::connect(&m_services.tracked, &IGTrackedSync::stateChanged, &m_context, changed);
    QObject::connect(&m_services.tracked, &IGTrackedSync::progressChanged, &m_context, changed);
    m_tasks.start([this](std::stop_token stop) -> QCoro::Task<> {
        co_await whenReady(stop);
        // Signals that arrive during loading are ignored by `publish`, so the flag must be set
        // first and the first snapshot taken explicitly, without waiting for another signal.
        m_isReady = true;
        publish();
    });
}

QCoro::Task<> IGMCPTools::whenReady(std::stop_token stop) const
{
    co_await m_services.store.whenLoaded(stop);
    // The tracked accounts' files load on a worker too; until then the tracked tools would see none of them.
    co_await m_services.tracked.whenLoaded(stop);
}

QJsonObject IGMCPTools::call(const QString& name, const QJsonValue& arguments, IGMCPClient client)
{
    // An unknown name gets an error result but no journal entry, since an entry needs a tool.
    const std::optional<IGMCPTool> tool = fromRawValue<IGMCPTool>(name);
    if (!tool)
        return response(errorValue(unknownTool()), true);
    // Captures afresh instead of using the published state, so this path also answers before the
    // first publication.
    if (isReading(name))
        return read(capture(), name, arguments, client);

    const QJsonObject result =
        respond(*tool, arguments, client, [&](const Arguments& given) { return execute(*tool, given, client); });
    // A read that follows sees what this call changed, whether or not the services announced it yet.
    publish();
    return result;
}

bool IGMCPTools::isReading(const QString& name)
{
    // An unknown name counts as not reading, so a caller that tests this first never takes it for
    // a reading tool.
    const std::optional<IGMCPTool> tool = fromRawValue<IGMCPTool>(name);
    return tool && definitionOf(*tool).isReadOnly;
}

QJsonObject IGMCPTools::read(const IGMCPReadState& state, const QString& name, const QJsonValue& arguments,
                             IGMCPClient client)
{
    const std::optional<IGMCPTool> tool = fromRawValue<IGMCPTool>(name);
    if (!tool)
        return response(errorValue(unknownTool()), true);
    // A changing tool that arrives here ends in the failure of `executeReading`, so nothing is
    // changed from a reader's thread.
    return respond(*tool, arguments, client,
                   [&](const Arguments& given) { return executeReading(state, *tool, given, client); });
}

QJsonObject IGMCPTools::respond(IGMCPTool tool, const QJsonValue& arguments, IGMCPClient client,
                                const std::function<Answer(const Arguments&)>& run)
{
    // Anything but an object, such as null or an array, becomes an empty object. A tool without
    // required arguments then still runs, while the others fail validation.
    const QJsonObject given = arguments.toObject();
    const Answer answer = [&]() -> Answer {
        if (const auto valid = validate(tool, given); !valid)
            return Failure(valid.error());
        return run(given);
    }();
    // A success is not journalled here: the tools write their own entry, which can carry a target,
    // a status and an operation.
    if (answer)
        return response(*answer, false);

    const IGMCPError& error = answer.error();
    // The caller hears of the failure even when it cannot be journalled.
    (void)m_services.journal.record(entry(tool, client, std::nullopt, error.message, IGMCPStatus::failed));
    return response(errorValue(error), true);
}

IGMCPReadStatePtr IGMCPTools::published() const
{
    // The lock covers only the copying of the pointer. The copy keeps its state alive even when
    // `publish` replaces it while the reader is still at work.
    const std::scoped_lock lock(m_publishedLock);
    return m_published;
}

IGMCPReadState IGMCPTools::capture() const
{
    IGMCPReadState state{
        .insights = m_services.store.insights(),
        .starred = m_services.watchlist.starred(),
        .notes = m_services.watchlist.notes(),
        .profiles = m_services.directory.profiles(),
        .tracked = m_services.tracked.accounts(),
        .queue = queueValue(),
        .sync = syncValue(),
    };
    // The names are resolved now, because readers on other threads take them from the state and
    // must not ask the service.
    for (const IGTrackedAccount& account : state.tracked)
        state.trackedNames.insert(account.id, m_services.tracked.currentUsername(account));
    const IGTrackedSync& tracked = m_services.tracked;
    // Reaching the limit already counts: with a limit of 100, the hundredth request sets
    // `isDailyLimitReached`.
    state.tracking = {
        .runningID = tracked.runningID(),
        .isPaused = tracked.isPaused(),
        .progress = tracked.progress(),
        .total = tracked.progressTotal(),
        .coolDownUntil = tracked.coolDownUntil(),
        .isDailyLimitReached = tracked.requestsToday() >= tracked.dailyLimit(),
        .isMainSyncRunning = m_services.downloader.isRunning(),
    };
    return state;
}

void IGMCPTools::publish()
{
    if (!m_isReady)
        return;
    // The capture is made before the lock is taken, so readers wait only for the swap. As `state`
    // is declared before the lock, it also outlives it, and the old snapshot is let go after the
    // unlock.
    auto state = std::make_shared<const IGMCPReadState>(capture());
    const std::scoped_lock lock(m_publishedLock);
    // The old state may be freed here, on the main thread, or by the last reader that still holds it.
    m_published.swap(state);
}

QJsonObject IGMCPTools::response(const QJsonObject& value, bool isError)
{
    // An empty encoding is replaced by an empty object, so that the text item still parses as
    // JSON.
    QByteArray text = Json::encode(QJsonValue(value));
    if (text.isEmpty())
        text = "{}";
    return {
        {u"content"_s, QJsonArray{QJsonObject{{u"type"_s, u"text"_s}, {u"text"_s, QString::fromUtf8(text)}}}},
        {u"structuredContent"_s, value},
        {u"isError"_s, isError},
    };
}

Result<QString, IGMCPError> IGMCPTools::username(const std::optional<QString>& text)
{
    static const QRegularExpression handle(u"^[a-z0-9._]{1,30}$"_s);
    // Missing text becomes empty and fails the pattern like any other bad handle. Only one at sign
    // is dropped: "@Someone" gives "someone", but "@@someone" is refused.
    QString name = text.value_or(QString()).trimmed().toLower();
    if (name.startsWith(u'@'))
        name.remove(0, 1);
    if (!handle.match(name).hasMatch())
        return Failure(IGMCPError{u"invalid_username"_s, localized(u"Provide a valid Instagram handle.",
                                                                   u"Informe um @ válido do Instagram.")});
    return name;
}

QString IGMCPTools::search(const std::optional<QString>& text)
{
    QString query = text.value_or(QString()).trimmed().toLower();
    qsizetype start = 0;
    qsizetype end = query.size();
    // Unlike `username`, this strips every at sign at the ends and never fails: "@@Ana@" gives
    // "ana". For "@" alone the first loop moves `start` up to `end`, and the result is empty.
    while (start < end && query[start] == u'@')
        ++start;
    while (end > start && query[end - 1] == u'@')
        --end;
    return query.mid(start, end - start);
}

Result<IGMCPTools::Period, IGMCPError> IGMCPTools::period(const std::optional<QString>& since,
                                                          const std::optional<QString>& until) const
{
    Instant end = m_services.clock.now();
    if (until) {
        const std::optional<Instant> parsed = parseDate(*until, true);
        if (!parsed)
            return Failure(invalidDate());
        end = *parsed;
    }
    // The default start counts back from the chosen end, not from now: with only `until` set to
    // 2024-03-31, the window opens at 2024-03-01T23:59:59.999Z.
    Instant start = end - 30 * 24h;
    if (since) {
        const std::optional<Instant> parsed = parseDate(*since, false);
        if (!parsed)
            return Failure(invalidDate());
        start = *parsed;
    }
    // Equal ends are accepted as a window of one instant. A `since` in the future without `until`
    // is refused here, because the end is then the present.
    if (start > end)
        return Failure(IGMCPError{u"invalid_arguments"_s, localized(u"Invalid arguments.", u"Argumentos inválidos.")});
    return Period{start, end};
}

IGMCPTools::Answer IGMCPTools::execute(IGMCPTool tool, const Arguments& arguments, IGMCPClient client)
{
    // There is no default case, so that the compiler can warn about a tool that is added without a
    // branch. `call` sends read-only tools elsewhere; the reading cases here keep the switch
    // complete.
    switch (tool) {
    case IGMCPTool::updateWatchlist: return updateWatchlist(arguments, client);
    case IGMCPTool::startSync: return startSync(arguments, client);
    case IGMCPTool::queueAction: return queueAction(arguments, client);
    case IGMCPTool::cancelAction: return cancelAction(arguments, client);
    case IGMCPTool::addTracked: return addTracked(arguments, client);
    case IGMCPTool::checkTracked: return checkTracked(arguments, client);
    case IGMCPTool::getSummary:
    case IGMCPTool::listAccounts:
    case IGMCPTool::listChanges:
    case IGMCPTool::getOperation:
    case IGMCPTool::listTracked:
    case IGMCPTool::trackedActivity: return executeReading(capture(), tool, arguments, client);
    }
    return Failure(IGMCPError::operationFailed());
}

IGMCPTools::Answer IGMCPTools::executeReading(const IGMCPReadState& state, IGMCPTool tool, const Arguments& arguments,
                                              IGMCPClient client)
{
    switch (tool) {
    case IGMCPTool::getSummary: return getSummary(state, client);
    case IGMCPTool::listAccounts: return listAccounts(state, arguments, client);
    case IGMCPTool::listChanges: return listChanges(state, arguments, client);
    case IGMCPTool::getOperation: return getOperation(state, arguments, client);
    case IGMCPTool::listTracked: return listTracked(state, arguments, client);
    case IGMCPTool::trackedActivity: return trackedActivity(state, arguments, client);
    default: break;
    }
    return Failure(IGMCPError::operationFailed());
}

Result<Nothing, IGMCPError> IGMCPTools::record(const IGMCPActivity& activity,
                                               const std::optional<IGMCPOperation>& operation,
                                               const std::optional<QString>& key,
                                               const std::optional<QJsonValue>& arguments)
{
    // The journal's own error is replaced by a general one. Callers that are about to change
    // something record first and stop on failure, so the change does not happen without its entry.
    if (const Result<> saved = m_services.journal.record(activity, operation, key, arguments); !saved)
        return Failure(IGMCPError::operationFailed());
    return Nothing();
}

IGMCPActivity IGMCPTools::entry(IGMCPTool tool, IGMCPClient client, const std::optional<QString>& target,
                                const QString& result, IGMCPStatus status) const
{
    // Only builds the entry; saving it is up to `record` or the journal. A caller that has an
    // operation sets `operationID` on the result.
    return {.at = m_services.clock.now(),
            .client = client,
            .tool = rawValue(tool),
            .target = target,
            .status = status,
            .result = result};
}
