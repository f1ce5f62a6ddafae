#pragma once

#include "App/Environment.h"
#include "Core/IGDiskWriter.h"
#include "Core/IGScroll.h"
#include "Core/Language.h"
#include "Core/Updater/IGUpdater.h"
#include "Instagram/Actions/IGActionQueue.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "Instagram/Lookup/IGAnonymousProfile.h"
#include "Instagram/Lookup/IGCountsWorker.h"
#include "Instagram/Lookup/IGProfileFetcher.h"
#include "Instagram/Notifier/IGNotifier.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/People/IGWatchlist.h"
#include "Instagram/Photos/IGHDPhotos.h"
#include "Instagram/Photos/IGPhotoProbe.h"
#include "Instagram/Sync/IGDirectDownloader.h"
#include "Instagram/Sync/IGSyncSchedule.h"
#include "Instagram/Tracked/IGTrackedSync.h"
#include "Instagram/Watcher/IGWatcher.h"
#include "Instagram/Watcher/WatcherFeed.h"
#include "Instagram/Web/DownloadLog.h"
#include "Instagram/Web/IGWeb.h"
#include "MCP/IGMCPService.h"
#include "MCP/IGMCPTools.h"
#include "Platform/Desktop/Appearance.h"
#include "Platform/HttpClient.h"
#include "Platform/Keyring.h"
#include "Platform/Notifications.h"
#include "Platform/Settings.h"
#include "Views/Base/Services.h"

/// Owns every long-lived service and connects them. The order of the members is the order of start-up; destroying the
/// object is the orderly quit, in which each service makes its pending saves and the disk writer empties its queue.
class QuenlithApp : public QObject {
public:
    explicit QuenlithApp(Environment environment);

    const Services& services() const { return m_services; }

private:
    /// Opens the data folder in its place in the order: migrates an earlier installation's data, then removes what
    /// writes cut short by a kill left behind.
    struct DataFolder {
        DataFolder(const IGPaths& paths, Settings& settings);
    };
    /// Settles what the assistants' last run left unfinished, before the queue and the tracked accounts load.
    struct Recovered {
        Recovered(IGMCPJournal& journal, IGDirectDownloader& downloader, InstagramStore& store);
    };
    /// Starts the assistants' endpoint, when it is on, once everything that its tools drive exists.
    struct Started {
        explicit Started(IGMCPService& mcp);
        Started(const Started&) = delete;
        Started& operator=(const Started&) = delete;
        ~Started();

        IGMCPService& m_mcp;
    };

    LookupContext lookupContext();
    TrackedContext trackedContext();
    void connectTracked();
    void followHistory();
    void shareSession();

    Environment m_environment;
    Settings m_settings;
    IGLocalization m_localization;
    DataFolder m_dataFolder;
    InstagramStore m_store;
    Notifications m_notifications;
    IGNotifier m_notifier;
    Appearance m_appearance;
    IGDiskWriter m_diskWriter;
    HttpClient m_http;
    DownloadLog m_downloadLog;
    IGWeb m_web;
    IGScroll m_scroll;
    IGWatchlist m_watchlist;
    IGProfileDirectory m_directory;
    IGAnonymousProfile m_anonymous;
    IGProfileFetcher m_profileFetcher;
    IGCountsWorker m_counts;
    IGWatcher m_watcher;
    WatcherFeed m_watcherFeed;
    IGMCPJournal m_journal;
    SystemKeyring m_systemKeyring;
    IGMCPService m_mcp;
    IGDirectDownloader m_downloader;
    Recovered m_recovered;
    IGActionQueue m_actions;
    IGTrackedSync m_tracked;
    IGMCPTools m_mcpTools;
    IGSyncSchedule m_syncSchedule;
    Started m_started;
    IGUpdater m_updater;
    IGPhotoProbe m_photoProbe;
    IGHDPhotos m_hdPhotos;

    Services m_services;
};
