#include "Instagram/Actions/ActionFiles.h"

#include "Core/IGPaths.h"
#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"

static void toJson(JsonWriter& json, const IGActionItem& item)
{
    json.beginObject();
    json.field("addedAt", item.addedAt);
    json.field("attempts", item.attempts);
    json.field("kind", item.kind);
    json.field("lastError", item.lastError);
    json.field("mcpOperationID", item.mcpOperationID);
    json.field("mcpStarted", item.mcpStarted);
    json.field("username", item.username);
    json.endObject();
}

static void fromJson(JsonValue json, IGActionItem& item)
{
    json.read("addedAt", item.addedAt);
    json.read("attempts", item.attempts);
    json.read("kind", item.kind);
    json.read("lastError", item.lastError);
    json.read("mcpOperationID", item.mcpOperationID);
    json.readIfPresent("mcpStarted", item.mcpStarted);
    json.read("username", item.username);
}

static void toJson(JsonWriter& json, const IGActionDone& done)
{
    json.beginObject();
    json.field("at", done.at);
    json.field("kind", done.kind);
    json.endObject();
}

static void fromJson(JsonValue json, IGActionDone& done)
{
    json.read("at", done.at);
    json.read("kind", done.kind);
}

static void toJson(JsonWriter& json, const PersistedActions& queue)
{
    QMap<QString, IGActionProblem> problems;
    QMap<QString, IGActionKind> kinds;
    for (const auto& [username, failure] : queue.failed.asKeyValueRange()) {
        problems.insert(username, failure.problem);
        if (failure.kind)
            kinds.insert(username, *failure.kind);
    }

    json.beginObject();
    json.field("blockedUntil", queue.blockedUntil);
    json.field("failed", problems);
    json.field("failedKinds", kinds);
    json.field("items", queue.items.all());
    json.field("paused", queue.paused);
    json.endObject();
}

static void fromJson(JsonValue json, PersistedActions& queue)
{
    QMap<QString, IGActionProblem> problems;
    QMap<QString, IGActionKind> kinds;
    QList<IGActionItem> items;
    json.read("blockedUntil", queue.blockedUntil);
    json.read("failed", problems);
    json.readIfPresent("failedKinds", kinds);
    json.read("items", items);
    json.read("paused", queue.paused);

    for (IGActionItem& item : items)
        queue.items.append(std::move(item));
    for (const auto& [username, problem] : problems.asKeyValueRange()) {
        queue.failed.insert(username,
                            {problem, kinds.contains(username) ? std::optional(kinds[username]) : std::nullopt});
    }
}

ActionFiles::ActionFiles(const IGPaths& paths)
    : m_queuePath(paths.file(u"action-queue.json"_s))
    , m_donePath(paths.file(u"actions.json"_s))
{
}

PersistedActions ActionFiles::loadQueue()
{
    return load<PersistedActions>(m_queuePath);
}

DoneActions ActionFiles::loadDone()
{
    return load<DoneActions>(m_donePath);
}

Result<> ActionFiles::saveQueue(const PersistedActions& queue)
{
    const Result<> isClear = makeWayFor(m_queuePath);
    return isClear ? IGMCPDisk::write(queue, m_queuePath) : isClear;
}

Result<> ActionFiles::saveDone(const DoneActions& done)
{
    const Result<> isClear = makeWayFor(m_donePath);
    return isClear ? IGMCPDisk::write(done, m_donePath) : isClear;
}

template <typename T>
T ActionFiles::load(const QString& path)
{
    auto content = Json::readFile<T>(path);
    if (content)
        return std::move(*content).value_or(T{});
    m_unreadablePaths.insert(path);
    return {};
}

Result<> ActionFiles::makeWayFor(const QString& path)
{
    if (!m_unreadablePaths.contains(path))
        return {};
    const Result<> moved = Files::setAside(path);
    if (moved)
        m_unreadablePaths.remove(path);
    return moved;
}
