#pragma once

#include "Platform/Time.h"

#include <QHash>
#include <QObject>

#include <set>

class IGProfileDirectory;
struct IGProfile;
struct IGProfileChanges;

/// What the lookup and the counts reader have found out, ranked for the panels. It follows the directory change by
/// change, so reading it costs no pass over the profiles. The directory's `counts()` has the lists' full lengths.
class ProfileFindings : public QObject {
    Q_OBJECT

public:
    struct Grower {
        QString username;
        qint64 delta = 0;
        qint64 count = 0;

        bool operator==(const Grower&) const = default;
    };

    explicit ProfileFindings(const IGProfileDirectory& directory);

    /// The most recently checked first.
    QStringList blocked(int limit) const;
    QStringList gone(int limit) const;

    /// The largest changes of a follower count first, rises and falls alike.
    QList<Grower> topGrowers(int limit) const;

signals:
    /// After each of the directory's announcements.
    void changed();

private:
    /// Usernames by descending score.
    class Ranking {
    public:
        /// Without a score the name leaves the ranking.
        void place(const QString& username, std::optional<qint64> score);
        QStringList top(int limit) const;

    private:
        QHash<QString, qint64> m_scores;
        std::set<std::pair<qint64, QString>, std::greater<>> m_ranked;
    };

    struct Rankings {
        Ranking blocked;
        Ranking gone;
        Ranking growers;

        void place(const IGProfile& profile);
    };

    const Rankings& rankings() const;
    void follow(const IGProfileChanges& changes);

    const IGProfileDirectory& m_directory;
    /// Built when first read, and again after a change of everything.
    mutable std::optional<Rankings> m_rankings;
};
