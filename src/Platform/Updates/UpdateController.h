#pragma once

#include "Platform/Clock.h"
#include "Platform/Updates/UpdateFeed.h"
#include "Platform/Updates/UpdateSource.h"

#include <QObject>

class Desktop;
class Settings;

/// Looks for a newer version, daily and when the user asks. Without a feed it does nothing.
class UpdateController : public QObject {
    Q_OBJECT

public:
    /// A newer release, none, or why the feed could not tell.
    using Finding = Result<std::optional<Release>, UpdateError>;

    enum class Choice { openPage, skipVersion, later };

    UpdateController(UpdateSource source, Settings& settings, Clock& clock, HttpClient& http, Desktop& desktop);

    const QString& runningVersion() const { return m_source.version; }

    /// False without a feed, and while a check is under way.
    bool canCheck() const { return !m_source.feed.isEmpty() && !m_isChecking; }

    bool checksAutomatically() const;
    void setChecksAutomatically(bool isOn);

    /// The newer release that the last successful check found, unless the user skipped it.
    const std::optional<Release>& available() const { return m_available; }

    /// The user's own check. It ends in an `answer`, and offers a skipped version again.
    void checkForUpdates();

    /// Stays until the user has chosen. An automatic check never gives one.
    const std::optional<Finding>& answer() const { return m_answer; }

    /// Closes the answer. When that offers no release, every choice is `later`.
    void choose(Choice choice);

signals:
    void changed();

private:
    enum class Starter { user, schedule };

    void scheduleCheck();
    void startCheck(Starter starter);
    QCoro::Task<> check(Starter starter, std::stop_token stop);
    std::optional<Release> offerOf(const Release& latest, Starter starter);

    UpdateSource m_source;
    Settings& m_settings;
    Clock& m_clock;
    HttpClient& m_http;
    Desktop& m_desktop;

    bool m_isChecking = false;
    /// Only a successful check is stored, so one that failed is made again at the next launch.
    std::optional<Instant> m_lastCheckAt;
    std::optional<Release> m_available;
    std::optional<Finding> m_answer;

    Alarm m_nextCheck;
    TaskScope m_tasks;
};
