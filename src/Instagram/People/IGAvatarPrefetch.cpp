#include "Instagram/People/IGAvatarPrefetch.h"

#include "Core/SettingsKeys.h"
#include "Instagram/People/AvatarCache.h"

namespace {

constexpr int workerCount = 2;
constexpr qsizetype mostRecent = 24;

/// So many in a row mean that the addresses have expired or the network is down.
constexpr int failsToGiveUp = 25;

/// Downloads are told together at most this often: each telling redraws whatever shows the progress.
constexpr Duration progressInterval = 250ms;

} // namespace

IGAvatarPrefetch::IGAvatarPrefetch(AvatarCache& cache, Settings& settings, Clock& clock)
    : m_cache(cache)
    , m_settings(settings)
    , m_firstPass(clock)
    , m_progressNote(clock)
{
    connect(&settings, &Settings::changed, this, &IGAvatarPrefetch::followSetting);
    connect(&cache, &AvatarCache::downloaded, this, &IGAvatarPrefetch::didDownload);
    m_firstPass.start(3s, [this] { request(); });
}

bool IGAvatarPrefetch::isEnabled() const
{
    return m_settings.get(Keys::igPrefetchAvatars);
}

void IGAvatarPrefetch::setEnabled(bool isEnabled)
{
    m_settings.set(Keys::igPrefetchAvatars, isEnabled);
}

void IGAvatarPrefetch::request()
{
    if (!isEnabled())
        return;
    // A pass that waits for its list will take a fresh one anyway.
    if (m_pass.workers > 0)
        m_pass.isAskedAgain = true;
    else if (!m_isPreparing)
        beginPass();
}

void IGAvatarPrefetch::cancel()
{
    m_tasks.cancel();
    m_isPreparing = false;
    m_pass.isAskedAgain = false;
    endPass();
}

void IGAvatarPrefetch::followSetting(const QString& name)
{
    if (name != Keys::igPrefetchAvatars.name)
        return;
    if (isEnabled())
        request();
    else
        cancel();
    emit enabledChanged();
}

void IGAvatarPrefetch::didDownload(const QString& username)
{
    ++m_downloadedThisSession;
    m_recent.removeAll(username);
    m_recent.prepend(username);
    m_recent.resize(std::min(m_recent.size(), mostRecent));
    noteProgress();
}

void IGAvatarPrefetch::noteProgress()
{
    if (!m_progressNote.isActive())
        m_progressNote.start(progressInterval, [this] { emit progressChanged(); });
}

void IGAvatarPrefetch::tellProgress()
{
    m_progressNote.stop();
    emit progressChanged();
}

/// False when no pass began at once: there was nothing to fetch, or the list is being put together first.
bool IGAvatarPrefetch::beginPass()
{
    if (m_cache.pending().isReady())
        return startPass();
    m_isPreparing = true;
    m_tasks.start([this](std::stop_token stop) -> QCoro::Task<> {
        co_await m_cache.pending().prepare(stop);
        m_isPreparing = false;
        if (!startPass())
            tellProgress();
    });
    return false;
}

bool IGAvatarPrefetch::startPass()
{
    m_pass.total = m_cache.pending().size();
    if (m_pass.total == 0)
        return false;
    m_pass.workers = workerCount;
    for (int worker = 0; worker < workerCount; ++worker)
        m_tasks.start(std::bind_front(&IGAvatarPrefetch::work, this));
    tellProgress();
    return true;
}

QCoro::Task<> IGAvatarPrefetch::work(std::stop_token stop)
{
    for (auto username = takeNext(); username; username = takeNext()) {
        const QImage photo = co_await m_cache.fetch(*username, stop);
        m_pass.failsInARow = photo.isNull() ? m_pass.failsInARow + 1 : 0;
        ++m_pass.done;
        noteProgress();
        throwIfCancelled(stop);
    }
    if (--m_pass.workers == 0)
        endPass();
}

/// A pass walks the live order instead of a copy of it, so starting one costs the same however many photos wait.
std::optional<QString> IGAvatarPrefetch::takeNext()
{
    if (m_pass.taken == m_pass.total || m_pass.failsInARow >= failsToGiveUp)
        return std::nullopt;
    // The photos were cleared: a new pass follows with a list made afresh.
    if (!m_cache.pending().isReady()) {
        m_pass.isAskedAgain = true;
        return std::nullopt;
    }
    const auto next = m_cache.pending().firstAfter(m_pass.place);
    if (!next)
        return std::nullopt;
    ++m_pass.taken;
    m_pass.place = next;
    return next->username;
}

void IGAvatarPrefetch::endPass()
{
    // The figures that the pass ended with are told before they go.
    if (m_progressNote.isActive())
        tellProgress();
    // A pass that follows at once announces itself.
    if (!std::exchange(m_pass, {}).isAskedAgain || !beginPass())
        tellProgress();
}
