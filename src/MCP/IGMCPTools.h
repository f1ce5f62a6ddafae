#pragma once

#include "Instagram/History/IGInsights.h"
#include "Instagram/Journal/IGMCPError.h"
#include "Instagram/Journal/IGMCPRecords.h"
#include "MCP/IGMCPTool.h"

#include <QJsonArray>
#include <QJsonObject>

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

/// Carries out the assistants' tool calls on the main thread, from start to end without waiting, so that no two calls
/// and no engine step ever interleave. Every call that names a tool leaves an entry in the journal.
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

    /// The whole `tools/call` result. It never fails: a failure is an error result.
    QJsonObject call(const QString& name, const QJsonValue& arguments, IGMCPClient client);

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

    Answer execute(IGMCPTool tool, const Arguments& arguments, IGMCPClient client);

    // Reading
    Answer getSummary(IGMCPClient client);
    Answer listAccounts(const Arguments& arguments, IGMCPClient client);
    Answer listChanges(const Arguments& arguments, IGMCPClient client);
    Answer getOperation(const Arguments& arguments, IGMCPClient client);

    // Changing
    Answer updateWatchlist(const Arguments& arguments, IGMCPClient client);
    Answer queueAction(const Arguments& arguments, IGMCPClient client);
    Answer cancelAction(const Arguments& arguments, IGMCPClient client);
    Answer startSync(const Arguments& arguments, IGMCPClient client);

    // Tracked accounts
    Answer listTracked(const Arguments& arguments, IGMCPClient client);
    Answer trackedActivity(const Arguments& arguments, IGMCPClient client);
    Answer addTracked(const Arguments& arguments, IGMCPClient client);
    Answer checkTracked(const Arguments& arguments, IGMCPClient client);
    Result<const IGTrackedAccount*, IGMCPError> findTracked(const std::optional<QString>& id) const;
    QJsonObject trackedValue(const IGTrackedAccount& account) const;
    QJsonObject trackedProgress(const IGMCPOperation& operation) const;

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
    QJsonObject summary() const;
    QJsonObject queueValue() const;
    QJsonObject syncValue() const;
    Result<IGMCPOperation, IGMCPError> findOperation(const std::optional<QString>& id) const;
    Result<QJsonObject, IGMCPError> operationValue(const IGMCPOperation& operation) const;

    /// The accounts of a list in the order of their usernames. Kept while the history stays the same.
    const std::vector<const IGAccount*>& sortedAccounts(const QString& list, const IGAccountList& accounts);

    Services m_services;
    struct Sorted {
        IGInsightsPtr insights;
        std::vector<const IGAccount*> accounts;
    };
    QHash<QString, Sorted> m_sorted;
};

/// A text argument as it was sent; any other value counts as absent.
std::optional<QString> textArgument(const QJsonObject& arguments, const QString& name);
