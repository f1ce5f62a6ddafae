#pragma once

#include "Instagram/People/AvatarCache.h"
#include "Instagram/People/IGAvatarPrefetch.h"
#include "Instagram/People/ProfileStore.h"

struct IGPaths;

/// Every account that the application knows something about, with its photo. Engines feed it; everything reads it.
class IGProfileDirectory : public QObject {
    Q_OBJECT

public:
    IGProfileDirectory(const IGPaths& paths, Settings& settings, Clock& clock, Random& random, HttpClient& http,
                       IGDiskWriter& writer, const IGScroll& scroll);

    /// Copy it for a snapshot. `counts()` of it has the numbers of gone and blocking accounts.
    const IGProfileTable& profiles() const { return m_store.profiles(); }
    /// Who blocked the user, who is gone and whose follower count moved most, without a pass over the profiles.
    const ProfileRankings& rankings() const { return m_store.rankings(); }

    /// Null when there is none. Valid until the directory changes: copy the record to keep it across a wait.
    const IGProfile* profile(const QString& username) const { return profiles().find(username); }
    std::optional<QString> name(const QString& username) const;
    std::optional<QString> usernameForPK(const QString& pk) const;

    /// For one account; lists use `IGListQuery` or `IGProfileSearch`. `query` is trimmed, in lower case and without
    /// "@".
    bool matches(const QString& username, const QString& query) const;

    /// Whether a full lookup is due.
    bool needsDetails(const QString& username) const;

    /// Whether only the follower count is known.
    bool needsLookup(const QString& username) const { return needsLookup(profile(username)); }
    static bool needsLookup(const IGProfile* stored);

    /// Whether the last check for a block or a disappearance is older than `since`.
    bool needsStatus(const QString& username, Instant since) const { return needsStatus(profile(username), since); }
    static bool needsStatus(const IGProfile* stored, Instant since);

    void upsert(IGProfile profile);

    /// Takes in a whole download, recognises renamed accounts by their ids, and saves at once.
    void ingest(const QList<IGProfile>& batch);

    void markUnavailable(const QString& username);
    void clearUnavailable(const QString& username);

    // Photos. A null image stands for none, and the waits throw `Cancelled` on a stop.

    QImage imageInMemory(const QString& username) const { return m_avatars.inMemory(username); }

    /// The saved photo, current or not. Never downloads.
    QCoro::Task<QImage> loadImage(QString username, std::stop_token stop);

    /// A newly downloaded photo; none when the saved one is current, or there is none to get, or it failed. Callers
    /// share one download, which ends when the last of them stops.
    QCoro::Task<QImage> fetchAvatar(QString username, std::stop_token stop);

    /// Whose download failed. It is not tried again before the profile is stored anew.
    const QSet<QString>& failed() const { return m_avatars.pending().failed(); }

    int cachedAvatarCount() const { return profiles().counts().savedPhotos; }
    int avatarTotal() const { return profiles().counts().downloadablePhotos; }
    QCoro::Task<IGAvatarCacheSize> avatarCacheSize(std::stop_token stop);
    void clearAvatars() { m_avatars.clear(); }

    /// The prefetch's switch and progress.
    IGAvatarPrefetch& prefetch() { return m_prefetch; }
    const IGAvatarPrefetch& prefetch() const { return m_prefetch; }
    void prefetchAvatars() { m_prefetch.request(); }
    void cancelPrefetch() { m_prefetch.cancel(); }

signals:
    /// Changes are readable at once, but announced together, a little later and never while the user scrolls.
    void changed(const IGProfileChanges& changes);

private:
    void resetUnavailableOnce(Settings& settings);
    IGProfile mergedWithStored(IGProfile profile) const;
    std::vector<IGProfileTable::NameForms> newNameForms(const QList<IGProfile>& batch) const;
    void carryOver(const QStringList& left, IGProfile& renamed);

    Clock& m_clock;
    ProfileStore m_store;
    AvatarCache m_avatars;
    IGAvatarPrefetch m_prefetch;
};
