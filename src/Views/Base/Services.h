#pragma once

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

/// The long-lived services that view models read and call. `QuenlithApp` owns them all.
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
