#pragma once

#include <QString>

/// Where the application keeps its things.
struct IGPaths {
    /// The data folder.
    QString base;
    QString settingsFile;
    /// The earlier application's data folder and settings, which are only ever read.
    QString legacy;
    QString legacySettingsFile;

    /// In the user's standard data and configuration folders.
    static IGPaths standard();

    /// In "data" and "config" under `home`.
    static IGPaths under(const QString& home);

    /// A file or folder in the data folder.
    QString file(const QString& name) const { return base + u'/' + name; }
};
