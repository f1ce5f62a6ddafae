#pragma once

#include "Instagram/People/IGProfile.h"
#include "Instagram/Tracked/TrackedFailure.h"
#include "Platform/Result.h"

#include <QCoro/QCoroTask>

#include <stop_token>

class Clock;
class DownloadLog;
class IGProfileDirectory;
class TrackedRequests;

/// Finds a tracked account's id, privacy, relation to the user and counts, from the directory when it knows the
/// account and otherwise from the first of several endpoints that names the right one.
class TrackedProfiles {
public:
    struct Info {
        QString pk;
        std::optional<QString> fullName;
        bool isPrivate = false;
        /// None when the answer does not say.
        std::optional<bool> youFollow;
        int following = 0;
        int followers = 0;
        std::optional<IGProfile> profile;
    };

    TrackedProfiles(const Clock& clock, TrackedRequests& requests, const IGProfileDirectory& directory,
                    const DownloadLog& log);

    /// `username` is the handle in lower case; `knownPK` the id that earlier reads found. Fails with `notFound` when
    /// no endpoint knows the account, or with the last server error when every endpoint failed with one.
    QCoro::Task<Result<Info, TrackedFailure>> profileInfo(QString username, std::optional<QString> knownPK,
                                                          std::stop_token stop);

    /// From a user object of the private API.
    std::optional<Info> infoFromSearchUser(const QJsonObject& user) const;

private:
    enum class Strategy { usersInfo, topSearch, usersSearch, webProfileInfo };

    QCoro::Task<Result<Info, TrackedFailure>> run(Strategy strategy, QString username, QString knownPK,
                                                  std::stop_token stop);
    std::optional<Info> webProfileInfo(const QJsonObject& user) const;

    const Clock& m_clock;
    TrackedRequests& m_requests;
    const IGProfileDirectory& m_directory;
    const DownloadLog& m_log;
};
