#pragma once

#include "Instagram/History/IGAccount.h"
#include "Instagram/People/IGProfile.h"
#include "Instagram/Tracked/TrackedFailure.h"
#include "Platform/Result.h"

#include <QCoro/QCoroTask>

#include <stop_token>

class Clock;
class DownloadLog;
class TrackedDisplay;
class TrackedRequests;

/// Reads a following or followers list in passes, each with a fresh ranking, because the service serves a different
/// selection each time; stops when a pass brings nothing new, and judges the read against the profile's count.
class TrackedListReader {
public:
    struct ListRead {
        /// By username.
        QList<IGAccount> accounts;
        QHash<QString, IGProfile> profiles;
        bool complete = false;
        int passes = 0;
    };

    static constexpr int maximumPasses = 6;

    /// `ownDownloadRunning` gives way to the user's own download; `pageSize` is asked at each request.
    TrackedListReader(const Clock& clock, TrackedRequests& requests, const DownloadLog& log, TrackedDisplay& display,
                      std::function<bool()> ownDownloadRunning, std::function<int()> pageSize);

    /// `kind` is "following" or "followers"; `expected` the profile's count, 0 when unknown. Throws `Cancelled`
    /// when the own download starts.
    QCoro::Task<Result<ListRead, TrackedFailure>> list(QString pk, QString kind, QString label, int expected,
                                                       std::stop_token stop);

    /// Whether `distinct` accounts make a complete read, given the most positions that one pass served.
    static bool isComplete(int distinct, int mostServed, int expected);

private:
    const Clock& m_clock;
    TrackedRequests& m_requests;
    const DownloadLog& m_log;
    TrackedDisplay& m_display;
    std::function<bool()> m_ownDownloadRunning;
    std::function<int()> m_pageSize;
};
