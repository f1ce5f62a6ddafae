#pragma once

#include "Instagram/History/IGInsights.h"
#include "Instagram/Journal/IGMCPError.h"
#include "Instagram/Journal/IGMCPRecords.h"
#include "MCP/IGMCPReadState.h"
#include "MCP/IGMCPTool.h"
#include "Platform/Cancellation.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>

#include <mutex>

class Clock;
class IGActionQueue;
class IGDirectDownloader;
class IGMCPJournal;
class IGProfileDirectory;
class IGTrackedSync;
struct IGTrackedAccount;
class IGWatchlist;
class InstagramStore;
class Settings;

/// Carries out the assistants' tool calls. A tool that changes something runs on the main thread, from start to end
/// without waiting, so that no two such calls and no engine step ever interleave. A tool that only reads runs on any
/// thread over a read state that the main thread publishes, so that it never waits for the window. Every call that
/// names a tool leaves an entry in the journal.
class IGMCPTools {
public:
    struct Services {
        InstagramStore& store;
        IGWatchlist& watchlist;
        IGProfileDirectory& directory;
        IGActionQueue& queue;
        IGDirectDownloader& downloader;
        IGTrackedSync& tracked;
        IGMCPJournal& journal;
        Settings& settings;
        Clock& clock;
    };

    explicit IGMCPTools(Services services);

    /// Resumes once the history has loaded, so that no call answers from an empty one.
    QCoro::Task<> whenReady(std::stop_token stop) const;

    /// The whole `tools/call` result, on the main thread. It never fails: a failure is an error result.
    QJsonObject call(const QString& name, const QJsonValue& arguments, IGMCPClient client);

    /// Whether the tool of this name only reads, so that `read` may answer it.
    static bool isReading(const QString& name);
    /// The result of a reading tool over `state`, on any thread.
    QJsonObject read(const IGMCPReadState& state, const QString& name, const QJsonValue& arguments, IGMCPClient client);

    /// The latest read state, on any thread. None until the history and the tracked accounts have loaded.
    IGMCPReadStatePtr published() const;
    /// The services as they stand now, on the main thread.
    IGMCPReadState capture() const;

    /// A result that carries `value` as text and as structured content.
    static QJsonObject response(const QJsonObject& value, bool isError);

    /// The bare handle of "  @Someone ", or "invalid_username".
    static Result<QString, IGMCPError> username(const std::optional<QString>& text);
    /// Trimmed, in lower case, without at signs at either end.
    static QString search(const std::optional<QString>& text);

    /// The window of a listing, both ends included: by default the 30 days up to now.
    struct Period {
        Instant start;
        Instant end;
    };
    Result<Period, IGMCPError> period(const std::optional<QString>& since, const std::optional<QString>& until) const;

private:
    using Arguments = QJsonObject;
    using Answer = Result<QJsonObject, IGMCPError>;

    /// Validates the arguments, runs `run`, and turns a failure into a journalled error result.
    QJsonObject respond(IGMCPTool tool, const QJsonValue& arguments, IGMCPClient client,
                        const std::function<Answer(const Arguments&)>& run);
    Answer execute(IGMCPTool tool, const Arguments& arguments, IGMCPClient client);
    Answer executeReading(const IGMCPReadState& state, IGMCPTool tool, const Arguments& arguments, IGMCPClient client);
    /// Takes the services' present state for the reading tools; after the tools that change them and whenever they
    /// announce a change.
    void publish();

    // Reading
    Answer getSummary(const IGMCPReadState& state, IGMCPClient client);
    Answer listAccounts(const IGMCPReadState& state, const Arguments& arguments, IGMCPClient client);
    Answer listChanges(const IGMCPReadState& state, const Arguments& arguments, IGMCPClient client);
    Answer getOperation(const IGMCPReadState& state, const Arguments& arguments, IGMCPClient client);

    // Changing
    Answer updateWatchlist(const Arguments& arguments, IGMCPClient client);
    Answer queueAction(const Arguments& arguments, IGMCPClient client);
    Answer cancelAction(const Arguments& arguments, IGMCPClient client);
    Answer startSync(const Arguments& arguments, IGMCPClient client);

    // Tracked accounts
    Answer listTracked(const IGMCPReadState& state, const Arguments& arguments, IGMCPClient client);
    Answer trackedActivity(const IGMCPReadState& state, const Arguments& arguments, IGMCPClient client);
    Answer addTracked(const Arguments& arguments, IGMCPClient client);
    Answer checkTracked(const Arguments& arguments, IGMCPClient client);
    static Result<const IGTrackedAccount*, IGMCPError> findTracked(const IGMCPReadState& state,
                                                                   const std::optional<QString>& id);
    static QJsonObject trackedValue(const IGTrackedAccount& account, const QString& username);
    static QJsonObject trackedProgress(const IGMCPReadState& state, const IGMCPOperation& operation);

    /// An earlier request with this key: answered as it stands now, and journalled as a repeat.
    Answer repeated(IGMCPTool tool, const IGMCPOperation& earlier, IGMCPClient client);

    /// Cuts the page out of `count` items, of which `item` makes the ones on it, and journals the read.
    Answer page(IGMCPTool tool, const Arguments& arguments, qsizetype count,
                const std::function<QJsonValue(qsizetype)>& item, const std::optional<QString>& target,
                QJsonObject extra, IGMCPClient client);
    /// Journals a read of `count` items.
    Result<Nothing, IGMCPError> noteRead(IGMCPTool tool, qsizetype count, const std::optional<QString>& target,
                                         IGMCPClient client);
    Result<Nothing, IGMCPError> record(const IGMCPActivity& entry, const std::optional<IGMCPOperation>& operation = {},
                                       const std::optional<QString>& key = {},
                                       const std::optional<QJsonValue>& arguments = {});
    IGMCPActivity entry(IGMCPTool tool, IGMCPClient client, const std::optional<QString>& target, const QString& result,
                        IGMCPStatus status = IGMCPStatus::completed) const;

    // Values
    static QJsonObject summary(const IGMCPReadState& state);
    QJsonObject queueValue() const;
    QJsonObject syncValue() const;
    Result<IGMCPOperation, IGMCPError> findOperation(const std::optional<QString>& id) const;
    static Result<QJsonObject, IGMCPError> operationValue(const IGMCPReadState& state, const IGMCPOperation& operation);

    /// The accounts of a list in the order of their usernames, kept while the history stays the same. Shared, so that
    /// a reader on another thread keeps its list while a newer history replaces it here.
    using SortedAccounts = std::shared_ptr<const std::vector<const IGAccount*>>;
    SortedAccounts sortedAccounts(const IGInsightsPtr& insights, const QString& list, const IGAccountList& accounts);

    Services m_services;
    struct Sorted {
        IGInsightsPtr insights;
        SortedAccounts accounts;
    };
    std::mutex m_sortedLock;
    QHash<QString, Sorted> m_sorted;

    mutable std::mutex m_publishedLock;
    IGMCPReadStatePtr m_published;
    bool m_isReady = false;
    QObject m_context;
    TaskScope m_tasks;
};

/// A text argument as it was sent; any other value counts as absent.
std::optional<QString> textArgument(const QJsonObject& arguments, const QString& name);
