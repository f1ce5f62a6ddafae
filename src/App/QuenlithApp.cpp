/*
 * Builds the application's services in dependency order and then wires them together. Small
 * members such as m_dataFolder, m_recovered and m_started exist to run a step at a fixed point
 * between two services. The constructor's body then connects signals, chiefly so that the own
 * download, the tracked reads and the profile lookup take turns with one session. Destruction runs
 * through the members backwards.
 */
#include "App/QuenlithApp.h"

#include "Instagram/History/IGMigration.h"
#include "Platform/Files.h"

#include <QFileInfo>

// Runs after the settings are opened and before m_store is constructed, so the store finds the
// data migrated and the leftovers gone.
QuenlithApp::DataFolder::DataFolder(const IGPaths& paths, Settings& settings)
{
    IGMigration::runIfNeeded(paths, settings);
    // The photos' folder is large; its own worker tidies it.
    const QString settingsFolder = QFileInfo(paths.settingsFile).absolutePath();
    // The settings file has a path of its own, which need not lie under the base folder, so its
    // folder is listed separately.
    for (const QString& folder : {paths.base, paths.file(u"tracked"_s), paths.file(u"web"_s), settingsFolder})
        Files::removeStaleTemporaries(folder);
}

QuenlithApp::Recovered::Recovered(IGMCPJournal& journal, IGDirectDownloader& downloader, InstagramStore& store)
{
    journal.recoverActivity();
    downloader.recoverMCP(store);
}

// Keeps the service for the destructor. Being declared after m_mcpTools, this member starts the
// service once the tools exist and is destroyed before they are.
QuenlithApp::Started::Started(IGMCPService& mcp)
    : m_mcp(mcp)
{
    mcp.start();
}

QuenlithApp::Started::~Started()
{
    // The endpoint's thread answers from the tools, which go before the service does.
    m_mcp.stopServing();
}

// Members are initialised in the order of their declaration in the header, whatever the order
// here. They read m_environment, not the parameter, which has been moved from. m_mcp is given
// m_mcpTools before that member is constructed, so it must not use the tools until m_started calls
// start(). The system keyring is built in any case but passed on only when the environment brings
// none.
QuenlithApp::QuenlithApp(Environment environment)
    : m_environment(std::move(environment))
    , m_settings(m_environment.paths.settingsFile)
    , m_localization(m_settings)
    , m_dataFolder(m_environment.paths, m_settings)
    , m_store(m_environment.paths, m_environment.clock)
    , m_notifier(m_settings, m_environment.clock, m_notifications)
    , m_http(m_environment.clock)
    , m_downloadLog(m_environment.paths, m_environment.clock)
    , m_web(m_environment.paths, m_environment.service, m_environment.clock)
    , m_scroll(m_environment.clock)
    , m_watchlist(m_environment.paths.file(u"watchlist.json"_s), m_environment.clock)
    , m_directory(m_environment.paths, m_settings, m_environment.clock, m_environment.random, m_http, m_diskWriter,
                  m_scroll)
    , m_anonymous(m_http, m_environment.service, m_environment.clock, m_environment.random)
    , m_profileFetcher(lookupContext(), m_web)
    , m_counts(lookupContext())
    , m_watcher(lookupContext(), m_web, m_profileFetcher, m_counts)
    , m_watcherFeed(m_store, m_watcher)
    , m_journal(m_environment.paths, m_environment.clock)
    , m_systemKeyring(m_environment.clock)
    , m_mcp(m_settings, m_environment.keyring ? *m_environment.keyring : m_systemKeyring, m_mcpTools,
            m_environment.mcpPort)
    , m_downloader(m_environment.paths, m_environment.clock, m_environment.random, m_web, m_downloadLog, m_journal,
                   m_directory, m_store)
    , m_recovered(m_journal, m_downloader, m_store)
    , m_actions(m_environment.paths, m_settings, m_environment.clock, m_environment.random, m_journal, m_web,
                m_downloadLog)
    , m_tracked(trackedContext(), m_environment.paths.file(u"tracked"_s), true,
                std::bind_front(&IGWatcher::ownUsername, &m_watcher))
    , m_mcpTools(IGMCPTools::Services{.store = m_store,
                                      .watchlist = m_watchlist,
                                      .directory = m_directory,
                                      .queue = m_actions,
                                      .downloader = m_downloader,
                                      .tracked = m_tracked,
                                      .journal = m_journal,
                                      .settings = m_settings,
                                      .clock = m_environment.clock})
    , m_syncSchedule(m_settings, m_environment.clock, m_web, m_downloader, m_store)
    , m_started(m_mcp)
    , m_updater(m_environment.updates, m_settings, m_environment.clock, m_http, m_environment.desktop)
    , m_photoProbe(m_web, m_environment.clock, m_downloadLog)
    , m_hdPhotos(m_photoProbe, m_http)
    , m_services{
          .paths = m_environment.paths,
          .service = m_environment.service,
          .clock = m_environment.clock,
          .desktop = m_environment.desktop,
          .appearance = m_appearance,
          .settings = m_settings,
          .localization = m_localization,
          .downloadLog = m_downloadLog,
          .web = m_web,
          .store = m_store,
          .notifier = m_notifier,
          .scroll = m_scroll,
          .watchlist = m_watchlist,
          .directory = m_directory,
          .profileFetcher = m_profileFetcher,
          .counts = m_counts,
          .watcher = m_watcher,
          .watcherFeed = m_watcherFeed,
          .journal = m_journal,
          .downloader = m_downloader,
          .tracked = m_tracked,
          .mcp = m_mcp,
          .syncSchedule = m_syncSchedule,
          .actions = m_actions,
          .updater = m_updater,
          .hdPhotos = m_hdPhotos,
      }
{
    // Light or dark as the desktop is, and live when it switches.
    m_appearance.followDesktop();
    followHistory();
    // Goes before connectTracked: both listen to runningChanged, and Qt calls slots in the order
    // of their connection. When a download ends, the lookup is therefore kicked before the tracked
    // reads.
    shareSession();
    connectTracked();
}

void QuenlithApp::shareSession()
{
    // While the own lists download, the session is theirs; the lookup goes on the moment it is free.
    connect(&m_downloader, &IGDirectDownloader::runningChanged, this, [this](bool isRunning) {
        // The flag changes before the kick, which would otherwise come while the lookup is still
        // told that a download runs.
        m_profileFetcher.setDownloadActive(isRunning);
        if (!isRunning)
            m_profileFetcher.kick();
    });
    // An automatic download waits while a tracked account is read.
    m_syncSchedule.setHolds({.trackedCheckRunning = [this] { return m_tracked.runningID().has_value(); }});
}

// Called from the initialiser list, so everything named here has to be declared before
// m_profileFetcher, the first member built with it.
LookupContext QuenlithApp::lookupContext()
{
    return {m_environment.clock, m_environment.random, m_settings, m_downloadLog, m_directory, m_anonymous};
}

// Also called during construction: m_journal and m_web, which the lookups' context lacks, have to
// be declared before m_tracked too.
TrackedContext QuenlithApp::trackedContext()
{
    return {m_environment.clock, m_environment.random, m_settings, m_downloadLog, m_directory, m_journal, m_web};
}

void QuenlithApp::connectTracked()
{
    // The callbacks hold plain pointers to m_downloader and m_profileFetcher, which are declared
    // before m_tracked and so outlive it. setLookupBusy is the same switch that shareSession sets
    // for the own download.
    m_tracked.setNeighbours({
        .ownDownloadRunning = std::bind_front(&IGDirectDownloader::isRunning, &m_downloader),
        .lookupBusy = std::bind_front(&IGProfileFetcher::downloadActive, &m_profileFetcher),
        .setLookupBusy = std::bind_front(&IGProfileFetcher::setDownloadActive, &m_profileFetcher),
        .kickLookup = std::bind_front(&IGProfileFetcher::kick, &m_profileFetcher),
    });
    // The own download has the session first: a tracked read ends when it starts, and reads go on when it ends.
    connect(&m_downloader, &IGDirectDownloader::runningChanged, this, [this](bool isRunning) {
        if (isRunning)
            m_tracked.cancelCurrent();
        else
            m_tracked.kick();
    });
    connect(&m_tracked, &IGTrackedSync::readSaved, &m_notifier, &IGNotifier::trackedChanged);
}

void QuenlithApp::followHistory()
{
    // Both connections below keep a copy of this local, which is gone when their signals fire.
    // Only the history's signal moves the stars first; the notifier's just notifies again.
    const auto notify = [this] {
        m_notifier.insightsChanged(*m_store.insights(), std::bind_front(&IGWatchlist::isStarred, &m_watchlist));
    };
    // Stars move first, so that an account counts as starred under its new username.
    connect(&m_store, &InstagramStore::insightsChanged, this, [this, notify] {
        m_watchlist.followRenames(*m_store.insights());
        notify();
    });
    // At start-up the desktop may answer later than the history loads.
    connect(&m_notifier, &IGNotifier::availableChanged, this, notify);
}
