/*
 * Runs update checks one at a time, started by the user or by an alarm a day after the last one.
 * `startCheck` marks a check as running and launches the coroutine `check`, which reads the feed,
 * updates the offered release, keeps an answer if the user asked, and schedules the next check.
 * The date of the last check, the skipped version and the automatic switch live in the settings;
 * `changed` tells listeners to read the state again.
 */
#include "Platform/Updates/UpdateController.h"

#include "Platform/Desktop/Desktop.h"
#include "Platform/Settings.h"

namespace {

constexpr SettingKey<bool> automaticKey{u"igUpdateAutomatic", true};
constexpr SettingKey<QStringView> lastCheckKey{u"igUpdateLastCheck"};
constexpr SettingKey<QStringView> skippedVersionKey{u"igUpdateSkippedVersion"};

constexpr Duration checkInterval = 24h;

} // namespace

UpdateController::UpdateController(UpdateSource source, Settings& settings, Clock& clock, HttpClient& http,
                                   Desktop& desktop)
    : m_source(std::move(source))
    , m_settings(settings)
    , m_clock(clock)
    , m_http(http)
    , m_desktop(desktop)
    , m_lastCheckAt(fromIso8601(settings.get(lastCheckKey).toStdString()))
    , m_nextCheck(clock)
{
    // A stored date that is missing or malformed reads as none, so with automatic checks on, the
    // first one is due at once.
    scheduleCheck();
}

bool UpdateController::checksAutomatically() const
{
    return m_settings.get(automaticKey);
}

void UpdateController::setChecksAutomatically(bool isOn)
{
    m_settings.set(automaticKey, isOn);
    scheduleCheck();
    emit changed();
}

void UpdateController::checkForUpdates()
{
    startCheck(Starter::user);
}

void UpdateController::choose(Choice choice)
{
    // Taking the answer out first closes it whatever the choice, and makes a second call do
    // nothing.
    const std::optional<Finding> answer = std::exchange(m_answer, std::nullopt);
    if (!answer)
        return;
    const std::optional<Release> release = answer->ok() ? **answer : std::nullopt;
    if (release && choice == Choice::openPage)
        m_desktop.openWebPage(release->page);
    if (release && choice == Choice::skipVersion) {
        m_settings.set(skippedVersionKey, release->version);
        // An automatic check may have found another release while the answer was open; that one
        // stays on offer.
        if (m_available && m_available->version == release->version)
            m_available.reset();
    }
    emit changed();
}

void UpdateController::scheduleCheck()
{
    // Any earlier alarm goes first, so turning automatic checks off also cancels the one that was
    // waiting.
    m_nextCheck.stop();
    if (!canCheck() || !checksAutomatically())
        return;
    const Instant now = m_clock.now();
    // A check in the future means that the clock was wrong then.
    const bool isLastCheckKnown = m_lastCheckAt && *m_lastCheckAt <= now;
    // A last check 20 hours ago leaves 4 hours to wait; an unknown one leaves none.
    m_nextCheck.start(isLastCheckKnown ? *m_lastCheckAt + checkInterval - now : 0ms,
                      [this] { startCheck(Starter::schedule); });
}

void UpdateController::startCheck(Starter starter)
{
    if (!canCheck())
        return;
    // Set before `changed` is emitted, so that listeners already find `canCheck` false and a
    // second start is turned away.
    m_isChecking = true;
    m_nextCheck.stop();
    emit changed();
    m_tasks.start(std::bind_front(&UpdateController::check, this, starter));
}

QCoro::Task<> UpdateController::check(Starter starter, std::stop_token stop)
{
    const Result<Release, UpdateError> latest = co_await readUpdateFeed(m_http, m_source.feed, stop);
    // Must be cleared before `scheduleCheck`, which sets no alarm while `canCheck` is false.
    m_isChecking = false;
    // A failed check counts here too, so this run waits a day before the next automatic one rather
    // than retrying at once.
    m_lastCheckAt = m_clock.now();
    if (latest) {
        m_settings.set(lastCheckKey, toIso8601(*m_lastCheckAt));
        m_available = offerOf(*latest, starter);
    }
    // `m_available` is already up to date here, so a success without a newer release gives an
    // answer that holds none.
    if (starter == Starter::user)
        m_answer.emplace(latest ? Finding(m_available) : Finding(Failure(latest.error())));
    scheduleCheck();
    emit changed();
}

std::optional<Release> UpdateController::offerOf(const Release& latest, Starter starter)
{
    // Forgotten before the comparison below, which would otherwise still hide the skipped version
    // from the user who asked.
    if (starter == Starter::user)
        m_settings.remove(skippedVersionKey.name);
    const bool isOffered = latest.isNewerThan(m_source.version) && latest.version != m_settings.get(skippedVersionKey);
    return isOffered ? std::optional(latest) : std::nullopt;
}
