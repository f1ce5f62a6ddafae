/*
 * Takes over files and settings from a legacy folder the first time it runs. The sync defaults are
 * migrated first, then files are copied, and the settings follow last, in one call with the flag
 * that keeps later runs from repeating the work.
 */
#include "Instagram/History/IGMigration.h"

#include "Core/IGPaths.h"
#include "Instagram/History/IGHistoryFile.h"
#include "Instagram/History/IGSyncDefaults.h"

#include <QDir>

namespace {

constexpr SettingKey<bool> migratedKey{u"migratedFromMireloTools", false};

// A name that already exists at the destination is skipped whole, so an existing folder is not
// merged with its namesake. A subfolder is entered after its counterpart could be created.
void copyEntries(const QDir& from, const QDir& to)
{
    const auto filter = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : from.entryInfoList(filter, QDir::Unsorted)) {
        const QString destination = to.filePath(entry.fileName());
        if (QFileInfo::exists(destination))
            continue;
        if (!entry.isDir())
            QFile::copy(entry.filePath(), destination);
        else if (entry.isSymLink()) // Following it could go round in circles.
            QFile::link(entry.symLinkTarget(), destination);
        else if (to.mkdir(entry.fileName()))
            copyEntries(entry.filePath(), destination);
    }
}

} // namespace

void IGMigration::runIfNeeded(const IGPaths& paths, Settings& settings)
{
    IGSyncDefaults::migrateIfNeeded(settings);
    if (settings.get(migratedKey))
        return;

    QDir().mkpath(paths.base);
    // A history file in the new folder means that it is already in use, so no files are copied,
    // though settings still are.
    if (!QDir(paths.base).exists(IGHistoryFile::name.toString()))
        copyEntries(paths.legacy, paths.base);

    const QJsonObject earlier = Settings(paths.legacySettingsFile).values();
    QJsonObject adopted;
    for (const QString& key : earlier.keys()) {
        if (key.startsWith(u"ig") && !settings.contains(key))
            adopted.insert(key, earlier.value(key));
    }
    adopted.insert(migratedKey.name, true);
    settings.setValues(adopted);
}
