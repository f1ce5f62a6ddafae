#include "Instagram/Photos/IGHDPhotos.h"

#include "Core/ServiceAddress.h"
#include "Instagram/People/ImageDecoding.h"
#include "Instagram/Photos/IGPhotoProbe.h"
#include "Platform/HttpClient.h"

/// One photo on its way, shared by everyone who asked for it.
struct IGHDPhotos::Fetch {
    Completion<QImage> done;
    int waiting = 0;
    /// Stopped when nobody waits any more: what the probe found is then not downloaded.
    std::stop_source transfer;
};

IGHDPhotos::IGHDPhotos(IGPhotoProbe& probe, HttpClient& http, qint64 cacheBytes)
    : m_probe(probe)
    , m_http(http)
    , m_cache(cacheBytes)
{
}

IGHDPhotos::~IGHDPhotos() = default;

QImage IGHDPhotos::cached(const QString& username) const
{
    const QImage* image = m_cache.object(username);
    return image ? *image : QImage();
}

QCoro::Task<QImage> IGHDPhotos::image(QString username, std::stop_token stop)
{
    if (const QImage* image = m_cache.object(username))
        co_return QImage(*image); // not the cache's own, which co_return would move from

    std::shared_ptr<Fetch> fetch = m_inFlight.value(username);
    if (!fetch) {
        // Only one probe runs: while it works for someone else there is nothing to be had, and no log line.
        if (m_probe.busy())
            co_return QImage();
        fetch = std::make_shared<Fetch>();
        m_inFlight.insert(username, fetch);
        m_tasks.start([this, username, fetch](std::stop_token quit) { return run(username, fetch, quit); });
    }

    ++fetch->waiting;
    try {
        const QImage image = co_await fetch->done.wait(stop);
        --fetch->waiting;
        co_return image;
    } catch (const Cancelled&) {
        leave(username, fetch);
        throw;
    }
}

void IGHDPhotos::leave(const QString& username, const std::shared_ptr<Fetch>& fetch)
{
    if (--fetch->waiting > 0)
        return;
    fetch->transfer.request_stop();
    // A later request begins again, and finds the probe busy until this one has run its course.
    if (m_inFlight.value(username) == fetch)
        m_inFlight.remove(username);
}

QCoro::Task<> IGHDPhotos::run(QString username, std::shared_ptr<Fetch> fetch, std::stop_token quit)
{
    QImage image;
    try {
        const std::optional<QUrl> url = co_await m_probe.hdURL(username, quit);
        if (url && !fetch->transfer.stop_requested())
            image = co_await download(*url, fetch, quit);
    } catch (const Cancelled&) {
        throwIfCancelled(quit);
    }
    if (m_inFlight.value(username) == fetch)
        m_inFlight.remove(username);
    if (!image.isNull() && !fetch->transfer.stop_requested())
        m_cache.insert(username, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes()));
    fetch->done.resolve(image);
}

QCoro::Task<QImage> IGHDPhotos::download(QUrl url, std::shared_ptr<Fetch> fetch, std::stop_token quit)
{
    std::stop_source transfer;
    const std::stop_callback onQuit(quit, [transfer]() mutable { transfer.request_stop(); });
    const std::stop_callback onLeave(fetch->transfer.get_token(), [transfer]() mutable { transfer.request_stop(); });

    HttpHeaders headers;
    headers.add("User-Agent", ServiceAddress::userAgent().toUtf8());
    HttpClient::Request request{.url = url, .headers = headers};
    const auto response = co_await m_http.get(request, transfer.get_token());
    if (!response || response->status != 200)
        co_return QImage();
    const auto decode = std::bind_front(decodeImage, response->body);
    co_return co_await m_decoder.run(decode, transfer.get_token());
}
