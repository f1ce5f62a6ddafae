#pragma once

class Clock;
class DownloadLog;
class IGAnonymousProfile;
class IGProfileDirectory;
class Random;
class Settings;

/// What every reader of profile pages works with.
struct LookupContext {
    Clock& clock;
    Random& random;
    Settings& settings;
    DownloadLog& log;
    IGProfileDirectory& directory;
    IGAnonymousProfile& anonymous;
};
