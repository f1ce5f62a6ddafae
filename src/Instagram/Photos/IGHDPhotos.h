#pragma once

#include "Platform/Cancellation.h"
#include "Platform/Worker.h"

#include <QCache>
#include <QHash>
#include <QImage>

class HttpClient;
class IGPhotoProbe;

/// Full-size profile photos, found by the probe and downloaded without cookies. They are kept in memory for the rest of
/// the process, within a limit of bytes; a failure is not remembered, so the next request tries again.
class IGHDPhotos {
public:
    /// About a dozen photos at the largest size that the service serves.
    static constexpr qint64 defaultCacheBytes = 64 << 20;

    /// The photos kept take up to `cacheBytes` of memory; the least recently used go first.
    IGHDPhotos(IGPhotoProbe& probe, HttpClient& http, qint64 cacheBytes = defaultCacheBytes);
    ~IGHDPhotos();

    /// Null when there is none to be had: not logged in, the probe busy with someone else, no photo on the page, a
    /// failed download. A request for a username whose photo is on its way waits for it. Throws `Cancelled` on a stop;
    /// the download ends when everyone who waits for it has stopped.
    QCoro::Task<QImage> image(QString username, std::stop_token stop);

    /// Without fetching.
    QImage cached(const QString& username) const;

private:
    struct Fetch;

    QCoro::Task<> run(QString username, std::shared_ptr<Fetch> fetch, std::stop_token quit);
    QCoro::Task<QImage> download(QUrl url, std::shared_ptr<Fetch> fetch, std::stop_token quit);
    void leave(const QString& username, const std::shared_ptr<Fetch>& fetch);

    IGPhotoProbe& m_probe;
    HttpClient& m_http;
    Worker m_decoder;
    QCache<QString, QImage> m_cache;
    QHash<QString, std::shared_ptr<Fetch>> m_inFlight;
    TaskScope m_tasks;
};
