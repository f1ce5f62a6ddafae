/*
 * Stores the action queue and the finished actions as two JSON files and loads them again. Loading
 * comes before saving: a load that fails gives empty content and remembers the path, and the next
 * save to that path moves the old file away first. The queue passes through `StoredQueue`, which
 * has the shape of the file, so the types in memory can differ from it.
 */
#include "Instagram/Actions/ActionFiles.h"

#include "Core/IGPaths.h"
#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"

namespace {

/// What action-queue.json holds. Each failure is kept under two keys, and files from before retries lack the second.
struct StoredQueue {
    std::optional<Instant> blockedUntil;
    QMap<QString, IGActionProblem> failed;
    QMap<QString, IGActionKind> failedKinds;
    QList<IGActionItem> items;
    bool paused = false;

    static void storedFields(auto& self, auto& field)
    {
        field("blockedUntil", self.blockedUntil);
        field("failed", self.failed);
        field.orDefault("failedKinds", self.failedKinds);
        field("items", self.items);
        field("paused", self.paused);
    }
};

} // namespace

static void toJson(JsonWriter& json, const PersistedActions& queue)
{
    StoredQueue stored{.blockedUntil = queue.blockedUntil, .items = queue.items.all(), .paused = queue.paused};
    for (const auto& [username, failure] : queue.failed.asKeyValueRange()) {
        stored.failed.insert(username, failure.problem);
        // An unknown kind is left out of the second map, and `fromJson` turns that absence back
        // into none.
        if (failure.kind)
            stored.failedKinds.insert(username, *failure.kind);
    }
    toJson(json, stored);
}

static void fromJson(JsonValue json, PersistedActions& queue)
{
    StoredQueue stored = json.as<StoredQueue>();
    queue.blockedUntil = stored.blockedUntil;
    queue.paused = stored.paused;
    // Appending one by one rebuilds the list's index. If the file names an account twice, the
    // first item stays and the later one is dropped.
    for (IGActionItem& item : stored.items)
        queue.items.append(std::move(item));
    // The keys of `failed` decide what is restored: a kind whose username has no problem is
    // ignored.
    for (const auto& [username, problem] : stored.failed.asKeyValueRange())
        queue.failed.insert(username, {problem, stored.failedKinds.contains(username)
                                                    ? std::optional(stored.failedKinds[username])
                                                    : std::nullopt});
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
    // When the unreadable file cannot be moved, its error is returned and nothing is written, so
    // the old content is not overwritten.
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
    // Success without a value gives empty content and leaves the path unmarked. Only a failed read
    // marks it.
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
    // The mark goes only after a successful move, so a failed one is tried again at the next save,
    // and later saves write directly.
    if (moved)
        m_unreadablePaths.remove(path);
    return moved;
}
