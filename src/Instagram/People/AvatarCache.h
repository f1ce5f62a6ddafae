#pragma once

#include "Instagram/People/AvatarFolder.h"
#include "Instagram/People/PendingAvatars.h"
#include "Platform/Worker.h"

#include <QCache>
#include <QImage>

#include <deque>

class Clock;
class HttpClient;
class ProfileStore;
class Random;
struct HttpHeaders;

/// What a request for a photo says about its sender and about the formats that `decodeImage` reads.
HttpHeaders photoRequestHeaders();

/// Downloads, saves and decodes profile photos. `IGProfileDirectory` describes the operations that it hands on.
class AvatarCache : public QObject {
    Q_OBJECT

public:
    AvatarCache(const QString& folder, ProfileStore& store, Clock& clock, Random& random, HttpClient& http);

    QImage inMemory(const QString& username) const;
    QCoro::Task<QImage> load(QString username, std::stop_token stop);
    QCoro::Task<QImage> fetch(QString username, std::stop_token stop);
    QCoro::Task<IGAvatarCacheSize> measure(std::stop_token stop);
    void clear();

    /// Gives a saved photo to another username as well. False when no file came of it.
    bool copy(const QString& from, const QString& to);

    PendingAvatars& pending() { return m_pending; }
    const PendingAvatars& pending() const { return m_pending; }

signals:
    void downloaded(const QString& username);

private:
    struct Download;
    struct Photo {
        QByteArray bytes;
        QImage image;
    };

    void noteReplacement(const IGProfile* stored, const IGProfile& profile);
    void remember(const QString& username, const QImage& image);

    void fillSlots();
    QCoro::Task<> run(std::shared_ptr<Download> download, std::stop_token quit);
    QCoro::Task<Photo> receive(std::shared_ptr<Download> download, std::stop_token quit);
    QCoro::Task<bool> write(QString username, QByteArray bytes, std::stop_token quit);
    void record(const IGProfile& requested, const QImage& image, bool isSaved);
    bool isStillHeldBy(const IGProfile& requested) const;

    AvatarFolder m_folder;
    ProfileStore& m_store;
    Clock& m_clock;
    Random& m_random;
    HttpClient& m_http;

    Worker m_decoder{2};
    // One thread, so that writing, clearing and measuring happen in the order in which they were asked for.
    Worker m_disk;

    PendingAvatars m_pending;
    QCache<QString, QImage> m_memory;
    QHash<QString, std::shared_ptr<Download>> m_inFlight;
    std::deque<std::shared_ptr<Download>> m_waiting;
    int m_activeCount = 0;
    int m_clearCount = 0;

    TaskScope m_tasks;
};
