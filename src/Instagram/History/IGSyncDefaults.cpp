/*
 * Reads the saved download options, replacing unusable values, and moves stored values that equal
 * a former default to the present one. The migration writes its flag together with the moved
 * values, so it acts once.
 */
#include "Instagram/History/IGSyncDefaults.h"

namespace {

constexpr SettingKey<bool> migratedKey{u"igSyncSpeedMigrated", false};

} // namespace

bool IGSyncDefaults::isPageSize(int size)
{
    return std::ranges::find(pageSizes, size) != pageSizes.end();
}

IGImportOptions IGSyncDefaults::savedOptions(const Settings& settings)
{
    // A page size has to be one of the listed sizes, so 30 becomes 48, whereas the pause interval
    // is clamped: 100 becomes 40 and 1 becomes 5.
    const int pageSize = settings.get(pageSizeKey);
    return {
        .scope = fromRawValue<IGImportScope>(settings.get(scopeKey)).value_or(IGImportScope::both),
        .pace = fromRawValue<IGImportPace>(settings.get(paceKey)).value_or(IGImportPace::fast),
        .pageSize = isPageSize(pageSize) ? pageSize : pageSizeKey.fallback,
        .longPauseEvery = std::clamp(settings.get(pauseEveryKey), 5, 40),
        .maxRetries = std::clamp(settings.get(retriesKey), 0, 3),
        .skipDuplicates = settings.get(skipDuplicatesKey),
    };
}

void IGSyncDefaults::migrateIfNeeded(Settings& settings)
{
    if (settings.get(migratedKey))
        return;

    // A default-constructed IGImportOptions supplies the former values, so changing its defaults
    // changes what is migrated.
    const IGImportOptions former;
    QJsonObject moved;
    moved.insert(migratedKey.name, true);
    if (!settings.contains(paceKey.name) || settings.get(paceKey) == rawValue(former.pace))
        moved.insert(paceKey.name, paceKey.fallback.toString());
    for (const auto& [key, old] : {std::pair(pageSizeKey, former.pageSize), {pauseEveryKey, former.longPauseEvery}}) {
        // An absent or non-numeric value converts to the former default and is moved as well. A
        // differing number is the user's choice and stays.
        if (settings.value(key.name).toInt(old) == old)
            moved.insert(key.name, key.fallback);
    }
    settings.setValues(moved);
}
