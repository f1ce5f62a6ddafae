#pragma once

#include "Instagram/History/IGImportOptions.h"
#include "Platform/Settings.h"

/// The download options that the user last chose.
namespace IGSyncDefaults {

inline constexpr std::array pageSizes{12, 24, 48};

inline constexpr SettingKey<QStringView> scopeKey{u"instagram.import.scope", u"both"};
inline constexpr SettingKey<QStringView> paceKey{u"instagram.import.pace", u"fast"};
inline constexpr SettingKey<int> pageSizeKey{u"instagram.import.pageSize", 48};
inline constexpr SettingKey<int> pauseEveryKey{u"instagram.import.pauseEvery", 25};
inline constexpr SettingKey<int> retriesKey{u"instagram.import.retries", 3};
inline constexpr SettingKey<bool> skipDuplicatesKey{u"instagram.import.skipDuplicates", true};

bool isPageSize(int size);

/// A stored value that is unusable reads as its default, and one out of range as the nearest limit.
IGImportOptions savedOptions(const Settings& settings);

/// Moves the former, slower defaults to the present ones, once.
void migrateIfNeeded(Settings& settings);

} // namespace IGSyncDefaults
