/*
 * Serves profile photos from memory, from the folder on disk or from the network. load reads what
 * has been saved, while fetch queues a download that all callers for the same username share;
 * fillSlots starts queued downloads as slots come free, and run takes each through receiving,
 * writing and recording. The stored profile's cachedPicID marks that a photo is saved and which
 * one it is. Anything may change while a coroutine is suspended, so the holder of the username,
 * the saved key and the clear count are checked again afterwards.
 */
#include "Instagram/People/AvatarCache.h"

#include "Instagram/People/ImageDecoding.h"
#include "Instagram/People/ProfileStore.h"
#include "Platform/HttpClient.h"
#include "Platform/Random.h"

#include <QScopeGuard>

namespace {

constexpr int maxConcurrent = 3;

// No photo costs less than one of the usual size, so the one limit bounds both their number and their bytes.
constexpr qsizetype usualPhotoBytes = 150 * 150 * 4;
// Comes to 270,000,000 bytes. With each photo counted as at least 90,000, no more than 3000 fit.
constexpr qsizetype memoryBytes = 3000 * usualPhotoBytes;

} // namespace

HttpHeaders photoRequestHeaders()
{
    HttpHeaders headers;
    headers.add("User-Agent",
                "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/18.0 "
                "Safari/605.1.15");
    headers.add("Accept", "image/avif,image/webp,image/*");
    return headers;
}

/// One photo on its way, shared by everyone who asked for it.
struct AvatarCache::Download {
    /// As it was when the photo was asked for.
    IGProfile profile;
    // Callers of fetch that are still waiting. At zero nobody wants the photo any more.
    int watchers = 0;
    // False while the download is still queued, when there is no transfer to stop.
    bool hasSlot = false;
    // Stops the delay and the request of this download alone.
    std::stop_source transfer;
    Completion<QImage> result;
};

AvatarCache::AvatarCache(const QString& folder, ProfileStore& store, Clock& clock, Random& random, HttpClient& http)
    : m_folder(folder)
    , m_store(store)
    , m_clock(clock)
    , m_random(random)
    , m_http(http)
    , m_pending(store.profiles(), m_decoder)
    , m_memory(memoryBytes)
{
    connect(&store, &ProfileStore::aboutToPut, this, &AvatarCache::noteReplacement);
    // The job holds its own copy of the folder, so the worker thread touches no member of this
    // object.
    m_disk.post([folder = m_folder] { folder.removeStaleTemporaries(); });
}

QImage AvatarCache::inMemory(const QString& username) const
{
    const QImage* image = m_memory.object(username);
    // The cache owns the image behind the pointer and may drop it at a later insert, so callers
    // get a copy, which shares the pixels.
    return image ? *image : QImage();
}

QCoro::Task<QImage> AvatarCache::load(QString username, std::stop_token stop)
{
    // Looks the profile up anew at each call, since a pointer from before a suspension may no
    // longer hold.
    const auto savedKey = [this, &username] {
        const IGProfile* profile = m_store.profiles().find(username);
        return profile ? profile->cachedPicID : std::nullopt;
    };
    // Repeats when the key changed during decoding: if it was "A" before and is "B" after, the
    // image is dropped and the file read again. The loop also ends once the photo is in memory or
    // the key is gone.
    while (!m_memory.contains(username) && savedKey()) {
        const auto key = savedKey();
        const auto decode = [folder = m_folder, username] { return decodeImage(folder.read(username)); };
        const QImage image = co_await m_decoder.run(decode, stop);
        // What was read is of no use when the photo has been replaced or cleared meanwhile.
        if (savedKey() == key) {
            remember(username, image);
            co_return image;
        }
    }
    co_return inMemory(username);
}

QCoro::Task<QImage> AvatarCache::fetch(QString username, std::stop_token stop)
{
    throwIfCancelled(stop);
    const IGProfile* profile = m_store.profiles().find(username);
    // The address is dereferenced last, relying on needsPhoto having held. A username that cannot
    // be a file name is refused here, as its photo could not be saved.
    if (!profile || !profile->needsPhoto() || m_pending.failed().contains(username) || !m_folder.pathOf(username)
        || !QUrl(*profile->picURL).isValid())
        co_return QImage();

    // Nothing suspends between this lookup and the insertion, so two callers cannot both start a
    // download for one username.
    auto download = m_inFlight.value(username);
    if (!download) {
        download = std::make_shared<Download>();
        download->profile = *profile;
        m_inFlight.insert(username, download);
        m_waiting.push_back(download);
    }
    ++download->watchers;
    // Runs when the result arrives as well as when the caller is cancelled. With two watchers the
    // first to leave changes nothing; the last one stops a running transfer, and a download still
    // queued is left for fillSlots to drop.
    const auto leave = qScopeGuard([download] {
        if (--download->watchers == 0 && download->hasSlot)
            download->transfer.request_stop();
    });
    fillSlots();
    co_return co_await download->result.wait(stop);
}

QCoro::Task<IGAvatarCacheSize> AvatarCache::measure(std::stop_token stop)
{
    return m_disk.run([folder = m_folder] { return folder.measure(); }, std::move(stop));
}

void AvatarCache::clear()
{
    // Raised in the same step that queues the clearing, so that a write resuming later notices it.
    ++m_clearCount;
    m_disk.post([folder = m_folder] { folder.clear(); });
    m_pending.invalidate();
    m_pending.forgiveAll();
    m_memory.clear();
    m_store.forgetSavedPhotos();
    m_store.save();
}

bool AvatarCache::copy(const QString& from, const QString& to)
{
    return m_folder.copy(from, to);
}

void AvatarCache::noteReplacement(const IGProfile* stored, const IGProfile& profile)
{
    m_pending.replace(stored, profile);
    // The memory is keyed by username, so a photo of the previous holder would otherwise show for
    // the new one.
    if (stored && stored->isOtherAccountThan(profile))
        m_memory.remove(profile.username);
}

void AvatarCache::remember(const QString& username, const QImage& image)
{
    // The cache takes ownership of the new image. Null images are never stored, so a username
    // found in memory has a real photo.
    if (!image.isNull())
        m_memory.insert(username, new QImage(image), std::max(image.sizeInBytes(), usualPhotoBytes));
}

void AvatarCache::fillSlots()
{
    while (m_activeCount < maxConcurrent && !m_waiting.empty()) {
        const auto download = m_waiting.front();
        m_waiting.pop_front();
        // Abandoned downloads are dropped here without using a slot. Until then another fetch for
        // the username can still join and revive them.
        if (download->watchers == 0) {
            m_inFlight.remove(download->profile.username);
            continue;
        }
        ++m_activeCount;
        download->hasSlot = true;
        m_tasks.start(std::bind_front(&AvatarCache::run, this, download));
    }
}

QCoro::Task<> AvatarCache::run(std::shared_ptr<Download> download, std::stop_token quit)
{
    const IGProfile& requested = download->profile;
    const Photo photo = co_await receive(download, quit);
    bool isSaved = false;
    if (!photo.image.isNull() && isStillHeldBy(requested))
        isSaved = co_await write(requested.username, photo.bytes, quit);

    // Asked again because the username may have changed hands during the write.
    const bool isOfUse = isStillHeldBy(requested);
    if (isOfUse)
        record(requested, photo.image, isSaved);
    // The entry goes before the result is delivered, so a later fetch cannot join a finished
    // download. Giving the slot back must precede fillSlots, or the next in line would not start.
    m_inFlight.remove(requested.username);
    --m_activeCount;
    fillSlots();
    download->result.resolve(isOfUse ? photo.image : QImage());
}

QCoro::Task<AvatarCache::Photo> AvatarCache::receive(std::shared_ptr<Download> download, std::stop_token quit)
{
    const HttpClient::Request request{
        .url = QUrl(*download->profile.picURL), .headers = photoRequestHeaders(), .timeout = 20s};
    Photo photo;
    try {
        // Quitting is forwarded to the transfer, so the delay and the request have one token to
        // watch for both reasons to stop.
        const std::stop_callback onQuit(quit, [download] { download->transfer.request_stop(); });
        co_await m_clock.sleep(m_random.between(120ms, 350ms), download->transfer.get_token());
        const auto response = co_await m_http.get(request, download->transfer.get_token());
        // Any other status leaves the bytes empty, and so the image null.
        if (response && response->status == 200)
            photo.bytes = response->body;
    } catch (const Cancelled&) {
        // Quitting is thrown on and ends the whole run. When merely the watchers have left, the
        // transfer ends with an empty photo and run goes on to free the slot.
        throwIfCancelled(quit);
    }
    if (!photo.bytes.isEmpty()) {
        const auto decode = std::bind_front(decodeImage, photo.bytes);
        // Uses the quit token, so bytes that have already arrived are decoded even if the watchers
        // are gone.
        photo.image = co_await m_decoder.run(decode, quit);
    }
    co_return photo;
}

QCoro::Task<bool> AvatarCache::write(QString username, QByteArray bytes, std::stop_token quit)
{
    const auto save = [folder = m_folder, username, bytes] { return folder.write(username, bytes); };
    while (true) {
        // If the count was 4 before the write and is 5 after it, the file may have been cleared,
        // so it is written again. Otherwise the profile could be marked as saved without a file.
        const int clearCount = m_clearCount;
        const bool isSaved = co_await m_disk.run(save, quit);
        // A clearing that was queued behind the write takes the file along.
        if (clearCount == m_clearCount)
            co_return isSaved;
    }
}

void AvatarCache::record(const IGProfile& requested, const QImage& image, bool isSaved)
{
    // Comes before the check, so a photo that could not be written is still shown from memory.
    remember(requested.username, image);
    if (!isSaved)
        return m_pending.markFailed(requested.username);
    IGProfile profile = *m_store.profiles().find(requested.username);
    // The key is the one from the time of the request, because the profile may have been given a
    // newer photo during the download.
    profile.cachedPicID = requested.picKey();
    m_store.put(std::move(profile));
    m_store.scheduleSave();
    // Emitted after the profile has been updated, so a listener that calls load finds the key in
    // place.
    emit downloaded(requested.username);
}

/// False when the username has passed to someone else since the photo was asked for.
bool AvatarCache::isStillHeldBy(const IGProfile& requested) const
{
    return !m_store.profiles().find(requested.username)->isOtherAccountThan(requested);
}
