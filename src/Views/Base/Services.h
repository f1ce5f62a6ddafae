#pragma once

#include <tuple>
#include <type_traits>

class Appearance;
class IGActionQueue;
class Clock;
class Desktop;
class DownloadLog;
class IGDirectDownloader;
class IGHDPhotos;
class IGLocalization;
class IGMCPJournal;
class IGMCPService;
class IGNotifier;
struct IGPaths;
class IGCountsWorker;
class IGProfileDirectory;
class IGProfileFetcher;
class IGScroll;
class IGSyncSchedule;
class IGTrackedSync;
class IGUpdater;
class IGWatcher;
class IGWatchlist;
class IGWeb;
class InstagramStore;
struct ServiceAddress;
class Settings;
class WatcherFeed;

/// The long-lived services, as `QuenlithApp` owns them all. A view model does not see this whole set: it names the few
/// that it calls (`ViewModel::Use`), and a helper takes the few that it reads (`ServicesOf`).
struct Services {
    const IGPaths& paths;
    const ServiceAddress& service;
    Clock& clock;
    Desktop& desktop;
    Appearance& appearance;
    Settings& settings;
    IGLocalization& localization;
    DownloadLog& downloadLog;
    IGWeb& web;
    InstagramStore& store;
    IGNotifier& notifier;
    IGScroll& scroll;
    IGWatchlist& watchlist;
    IGProfileDirectory& directory;
    IGProfileFetcher& profileFetcher;
    IGCountsWorker& counts;
    IGWatcher& watcher;
    /// Started by the main window when it first shows.
    WatcherFeed& watcherFeed;
    IGMCPJournal& journal;
    IGDirectDownloader& downloader;
    IGTrackedSync& tracked;
    IGMCPService& mcp;
    /// Started by the main window when it shows, and stopped when it goes away.
    IGSyncSchedule& syncSchedule;
    IGActionQueue& actions;
    IGUpdater& updater;
    IGHDPhotos& hdPhotos;
};

template <typename>
inline constexpr bool isService = false;

/// The one service of type `Service` (`const IGPaths`, `InstagramStore`, ...) among `services`. Each has a type of its
/// own, so the type names it.
template <typename Service>
Service& serviceIn(const Services& services)
{
    // clang-format off
    if constexpr (std::is_same_v<Service, const IGPaths>) return services.paths;
    else if constexpr (std::is_same_v<Service, const ServiceAddress>) return services.service;
    else if constexpr (std::is_same_v<Service, Clock>) return services.clock;
    else if constexpr (std::is_same_v<Service, Desktop>) return services.desktop;
    else if constexpr (std::is_same_v<Service, Appearance>) return services.appearance;
    else if constexpr (std::is_same_v<Service, Settings>) return services.settings;
    else if constexpr (std::is_same_v<Service, IGLocalization>) return services.localization;
    else if constexpr (std::is_same_v<Service, DownloadLog>) return services.downloadLog;
    else if constexpr (std::is_same_v<Service, IGWeb>) return services.web;
    else if constexpr (std::is_same_v<Service, InstagramStore>) return services.store;
    else if constexpr (std::is_same_v<Service, IGNotifier>) return services.notifier;
    else if constexpr (std::is_same_v<Service, IGScroll>) return services.scroll;
    else if constexpr (std::is_same_v<Service, IGWatchlist>) return services.watchlist;
    else if constexpr (std::is_same_v<Service, IGProfileDirectory>) return services.directory;
    else if constexpr (std::is_same_v<Service, IGProfileFetcher>) return services.profileFetcher;
    else if constexpr (std::is_same_v<Service, IGCountsWorker>) return services.counts;
    else if constexpr (std::is_same_v<Service, IGWatcher>) return services.watcher;
    else if constexpr (std::is_same_v<Service, WatcherFeed>) return services.watcherFeed;
    else if constexpr (std::is_same_v<Service, IGMCPJournal>) return services.journal;
    else if constexpr (std::is_same_v<Service, IGDirectDownloader>) return services.downloader;
    else if constexpr (std::is_same_v<Service, IGTrackedSync>) return services.tracked;
    else if constexpr (std::is_same_v<Service, IGMCPService>) return services.mcp;
    else if constexpr (std::is_same_v<Service, IGSyncSchedule>) return services.syncSchedule;
    else if constexpr (std::is_same_v<Service, IGActionQueue>) return services.actions;
    else if constexpr (std::is_same_v<Service, IGUpdater>) return services.updater;
    else if constexpr (std::is_same_v<Service, IGHDPhotos>) return services.hdPhotos;
    else static_assert(isService<Service>, "not one of the services");
    // clang-format on
}

/// The few services that a helper reads, by type: `pageCount(ServicesOf<IGWatchlist, InstagramStore>, ...)`. It takes
/// them from all the services, or from the references themselves.
template <typename... Used>
class ServicesOf {
public:
    // Implicit, so that a caller that holds all the services hands them on as they are.
    ServicesOf(const Services& services)
        : m_used{&serviceIn<Used>(services)...}
    {
    }
    explicit ServicesOf(Used&... used)
        : m_used{&used...}
    {
    }

    template <typename Service>
    Service& get() const
    {
        return *std::get<Service*>(m_used);
    }

private:
    std::tuple<Used*...> m_used;
};
