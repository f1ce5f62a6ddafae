#include "Core/Language.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/People/IGProfileSearch.h"
#include "Instagram/People/IGWatchlist.h"
#include "MCP/IGMCPTools.h"

namespace {

constexpr qint64 defaultPageSize = 50;

QJsonValue dateValue(const std::optional<Instant>& instant)
{
    return instant ? QJsonValue(toIso8601(*instant)) : QJsonValue(QJsonValue::Null);
}

QString listState(const IGInsights& insights)
{
    if (!insights.latest())
        return u"no_collection"_s;
    return insights.latestChange() ? u"available"_s : u"forming_baseline"_s;
}

/// The events of `events`, newest first, that lie in the window.
std::span<const IGEvent> within(const QList<IGEvent>& events, const IGMCPTools::Period& window)
{
    const auto first = std::partition_point(events.begin(), events.end(),
                                            [&window](const IGEvent& event) { return event.date > window.end; });
    const auto last = std::partition_point(first, events.end(),
                                           [&window](const IGEvent& event) { return event.date >= window.start; });
    return {first, last};
}

QJsonObject changeValue(const IGEvent& event)
{
    return {
        {u"type"_s, changeTypeName(event.kind)},
        {u"username"_s, event.username},
        {u"old_username"_s, event.oldUsername ? QJsonValue(*event.oldUsername) : QJsonValue(QJsonValue::Null)},
        {u"date"_s, toIso8601(event.date)},
        {u"from_date"_s, toIso8601(event.fromDate)},
    };
}

} // namespace

IGMCPTools::Answer IGMCPTools::getSummary(const IGMCPReadState& state, IGMCPClient client)
{
    const QJsonObject value = summary(state);
    if (const auto noted = noteRead(IGMCPTool::getSummary, 1, std::nullopt, client); !noted)
        return Failure(noted.error());
    return value;
}

IGMCPTools::Answer IGMCPTools::getOperation(const IGMCPReadState& state, const Arguments& arguments, IGMCPClient client)
{
    const auto operation = findOperation(textArgument(arguments, u"operation_id"_s));
    if (!operation)
        return Failure(operation.error());
    const auto value = operationValue(state, *operation);
    if (!value)
        return value;
    if (const auto noted = noteRead(IGMCPTool::getOperation, 1, operation->id, client); !noted)
        return Failure(noted.error());
    return value;
}

IGMCPTools::Answer IGMCPTools::listAccounts(const IGMCPReadState& state, const Arguments& arguments, IGMCPClient client)
{
    const QString list = textArgument(arguments, u"list"_s).value_or(QString());
    const IGInsightsPtr& insights = state.insights;
    const IGSnapshot* latest = insights->latest();
    const bool isWatchlist = list == u"watchlist";
    const bool withNotes = isWatchlist || arguments.value(u"include_notes"_s).toBool(false);

    // Each account is its username and when the relation began (for the watchlist, when it was starred).
    struct Row {
        const QString* username;
        std::optional<Instant> since;
    };
    std::vector<Row> starredRows;
    SortedAccounts sorted;
    bool isAvailable = true;
    if (isWatchlist) {
        const QHash<QString, Instant>& starred = state.starred;
        starredRows.reserve(size_t(starred.size()));
        for (auto star = starred.begin(); star != starred.end(); ++star)
            starredRows.push_back({&star.key(), star.value()});
        std::ranges::sort(starredRows,
                          [](const Row& a, const Row& b) { return isNameBefore(*a.username, *b.username); });
    } else {
        IGAccountList accounts;
        if (list == u"followers") {
            isAvailable = latest && latest->followersDate();
            accounts = latest ? latest->followers : IGAccountList();
        } else if (list == u"following") {
            isAvailable = latest && latest->followingDate();
            accounts = latest ? latest->following : IGAccountList();
        } else {
            isAvailable = latest && latest->hasBothLists();
            accounts = list == u"fans" ? insights->fans : insights->notFollowingBack;
        }
        sorted = sortedAccounts(insights, list, accounts);
    }
    const auto rowAt = [&](qsizetype index) {
        return sorted ? Row{&(*sorted)[size_t(index)]->username, (*sorted)[size_t(index)]->since}
                      : starredRows[size_t(index)];
    };
    qsizetype count = sorted ? qsizetype(sorted->size()) : qsizetype(starredRows.size());

    // Without a search the page reads the sorted list in place, so that its cost does not grow with the list.
    std::optional<std::vector<qsizetype>> found;
    if (const QString query = search(textArgument(arguments, u"search"_s)); !query.isEmpty()) {
        const IGProfileSearch matcher(query);
        const IGProfileTable& profiles = state.profiles;
        found.emplace();
        for (qsizetype index = 0; index < count; ++index) {
            if (matcher.matches(*rowAt(index).username, profiles))
                found->push_back(index);
        }
        count = qsizetype(found->size());
    }

    const QHash<QString, QString>& notes = state.notes;
    const auto item = [&](qsizetype index) {
        const Row row = rowAt(found ? (*found)[size_t(index)] : index);
        QJsonObject value{{u"username"_s, *row.username}, {u"since"_s, dateValue(row.since)}};
        if (withNotes) {
            const auto note = notes.constFind(*row.username);
            value.insert(u"note"_s, note == notes.constEnd() ? QJsonValue(QJsonValue::Null) : QJsonValue(*note));
        }
        return QJsonValue(value);
    };
    const QJsonObject extra{{u"available"_s, isAvailable},
                            {u"state"_s, isAvailable ? u"available"_s : u"no_collection"_s}};
    return page(IGMCPTool::listAccounts, arguments, count, item, list, extra, client);
}

IGMCPTools::Answer IGMCPTools::listChanges(const IGMCPReadState& state, const Arguments& arguments, IGMCPClient client)
{
    const auto window = period(textArgument(arguments, u"since"_s), textArgument(arguments, u"until"_s));
    if (!window)
        return Failure(window.error());
    std::optional<QString> username;
    if (arguments.contains(u"username"_s)) {
        const auto name = IGMCPTools::username(textArgument(arguments, u"username"_s));
        if (!name)
            return Failure(name.error());
        username = *name;
    }
    const std::optional<QString> type = textArgument(arguments, u"type"_s);

    const IGInsights& history = *state.insights;
    std::vector<const IGEvent*> kept;
    std::span<const IGEvent> candidates;
    if (type) {
        const auto kind = std::ranges::find_if(igMCPChangeTypes, [&type](const auto& pair) {
            return QStringView(*type) == QStringView(pair.first.data(), qsizetype(pair.first.size()));
        });
        const auto byKind = history.eventsByKind.constFind(kind->second);
        if (byKind != history.eventsByKind.constEnd())
            candidates = within(*byKind, *window);
    } else {
        candidates = within(history.events, *window);
    }
    // Without a username every candidate is kept, and the page needs none but its own.
    if (username) {
        for (const IGEvent& event : candidates) {
            if (event.username == *username || event.oldUsername == *username)
                kept.push_back(&event);
        }
    }
    const auto item = [&](qsizetype index) {
        return QJsonValue(changeValue(username ? *kept[size_t(index)] : candidates[size_t(index)]));
    };
    const qsizetype count = username ? qsizetype(kept.size()) : qsizetype(candidates.size());
    const std::optional<QString> target = username ? std::optional(u'@' + *username) : std::nullopt;
    return page(IGMCPTool::listChanges, arguments, count, item, target, {{u"state"_s, listState(history)}}, client);
}

IGMCPTools::Answer IGMCPTools::page(IGMCPTool tool, const Arguments& arguments, qsizetype count,
                                    const std::function<QJsonValue(qsizetype)>& item,
                                    const std::optional<QString>& target, QJsonObject extra, IGMCPClient client)
{
    const QJsonValue offsetArgument = arguments.value(u"offset"_s);
    const QJsonValue limitArgument = arguments.value(u"limit"_s);
    const qint64 offset = isInteger(offsetArgument) ? offsetArgument.toInteger() : 0;
    const qint64 limit = isInteger(limitArgument) ? limitArgument.toInteger() : defaultPageSize;
    const qint64 start = std::min(offset, qint64(count));
    const qint64 end = std::min(start + limit, qint64(count));

    QJsonArray items;
    for (qint64 index = start; index < end; ++index)
        items.append(item(qsizetype(index)));
    if (const auto noted = noteRead(tool, qsizetype(end - start), target, client); !noted)
        return Failure(noted.error());

    extra.insert(u"items"_s, items);
    extra.insert(u"total"_s, qint64(count));
    extra.insert(u"offset"_s, offset);
    extra.insert(u"next_offset"_s, start + limit < count ? QJsonValue(start + limit) : QJsonValue(QJsonValue::Null));
    return extra;
}

Result<Nothing, IGMCPError> IGMCPTools::noteRead(IGMCPTool tool, qsizetype count, const std::optional<QString>& target,
                                                 IGMCPClient client)
{
    const QString result = QString::number(count) + u' '
                           + (count == 1 ? localized(u"item returned", u"item retornado")
                                         : localized(u"items returned", u"itens retornados"));
    return record(entry(tool, client, target, result));
}

IGMCPTools::SortedAccounts IGMCPTools::sortedAccounts(const IGInsightsPtr& insights, const QString& list,
                                                      const IGAccountList& accounts)
{
    {
        const std::scoped_lock lock(m_sortedLock);
        const auto kept = m_sorted.constFind(list);
        if (kept != m_sorted.constEnd() && kept->insights == insights)
            return kept->accounts;
    }
    // Sorted outside the lock: two readers of a new history may both sort it, and neither waits for the other.
    auto sorted = std::make_shared<std::vector<const IGAccount*>>();
    sorted->reserve(size_t(accounts.size()));
    for (const IGAccount& account : accounts)
        sorted->push_back(&account);
    std::ranges::sort(*sorted,
                      [](const IGAccount* a, const IGAccount* b) { return isNameBefore(a->username, b->username); });
    const std::scoped_lock lock(m_sortedLock);
    m_sorted.insert(list, {insights, sorted});
    return sorted;
}
