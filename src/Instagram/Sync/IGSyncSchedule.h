#pragma once

#include "Instagram/History/IGImportScope.h"
#include "Platform/Cancellation.h"
#include "Platform/Time.h"

class Clock;
class IGDirectDownloader;
class IGWeb;
class InstagramStore;
class Settings;

/// Downloads the user's own lists by themselves every so many hours, and continues an interrupted download at launch.
class IGSyncSchedule {
public:
    /// What else keeps an automatic download from starting.
    struct Holds {
        /// The import sheet is open or about to open.
        std::function<bool()> importSheetShown;
        /// A tracked account is being read.
        std::function<bool()> trackedCheckRunning;
    };

    IGSyncSchedule(Settings& settings, Clock& clock, IGWeb& web, IGDirectDownloader& downloader, InstagramStore& store);

    /// Those that are set replace the earlier ones; the others stay.
    void setHolds(Holds holds);

    /// The main window starts the loop when it shows, and stops it when it goes away. Each start resumes an
    /// interrupted download once.
    void start();
    void stop() { m_loop.cancel(); }
    bool isRunning() const { return m_loop.isRunning(); }

    /// Whether an automatic download of `scope` should start now.
    bool isDue(int hours, IGImportScope scope) const;

    /// "Every 3 days"
    static QString intervalLabel(int hours);

private:
    QCoro::Task<> run(std::stop_token stop);
    void startIfDue();
    std::optional<Instant> lastCapture(IGImportScope scope) const;
    bool isHeld() const;

    Settings& m_settings;
    Clock& m_clock;
    IGWeb& m_web;
    IGDirectDownloader& m_downloader;
    InstagramStore& m_store;
    Holds m_holds;
    TaskScope m_loop;
};
