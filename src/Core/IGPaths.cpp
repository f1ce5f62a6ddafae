/*
 * Lays out the application's folders and settings files below a data root and a configuration
 * root; both factories share one layout and differ only in the roots. It only composes the paths
 * and creates nothing on disk.
 */
#include "Core/IGPaths.h"

#include "Platform/Literals.h"

#include <QStandardPaths>

namespace {

IGPaths pathsIn(const QString& data, const QString& config)
{
    return {
        .base = data + u"/Quenlith"_s,
        .settingsFile = config + u"/Quenlith/settings.json"_s,
        .legacy = data + u"/MireloTools/Pellarine"_s,
        .legacySettingsFile = config + u"/com.mirelo.tools/settings.json"_s,
    };
}

} // namespace

IGPaths IGPaths::standard()
{
    return pathsIn(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                   QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

IGPaths IGPaths::under(const QString& home)
{
    return pathsIn(home + u"/data"_s, home + u"/config"_s);
}
