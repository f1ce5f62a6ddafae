/*
 * Ties each setting's stored name to its type and default in one compile-time constant, so that
 * code that reads a setting and code that writes it cannot disagree about them. Choices from a
 * fixed set are stored as text. The name is what a value is found by, so renaming one leaves the
 * user's earlier choice unread.
 */
#pragma once

#include "Platform/Settings.h"

/// Every setting that the user can change, with its default. The daily limits are in `IGDailyLimit`; the records that
/// an engine keeps for itself are declared beside that engine.
namespace Keys {

using Flag = SettingKey<bool>;
using Number = SettingKey<int>;
using Text = SettingKey<QStringView>;

// A `Text` default is a view that does not own its characters, so it must refer to something that
// lives as long as the program, as a string literal does.
inline constexpr Text igSettingsTab{u"igSettingsTab", u"account"};
// The default must be one of the texts in `rawValues(IGLanguage)`. `IGLocalization` also compares
// this name with that of each changed setting to notice a new choice.
inline constexpr Text igLanguage{u"igLanguage", u"en"};
inline constexpr Text igOwnUsername{u"igOwnUsername", u""};

inline constexpr Number igAutoSyncHours{u"igAutoSyncHours", 0};
inline constexpr Text igAutoSyncScope{u"igAutoSyncScope", u"both"};
inline constexpr Flag igSyncResumeOnLaunch{u"igSyncResumeOnLaunch", true};
inline constexpr Number igWatcherMinutes{u"igWatcherMinutes", 45};
inline constexpr Flag igWatcherAfterSync{u"igWatcherAfterSync", true};

inline constexpr Flag igTrackedAutomatic{u"igTrackedAutomatic", true};
inline constexpr Flag igTrackedPaused{u"igTrackedPaused", false};
inline constexpr Number igTrackedInterval{u"igTrackedInterval", 24};
inline constexpr Flag igTrackedReadNow{u"igTrackedReadNow", true};
inline constexpr Flag igTrackedBothLists{u"igTrackedBothLists", false};
inline constexpr Text igTrackedPace{u"igTrackedPace", u"normal"};

inline constexpr Flag igCountsPaused{u"igCountsPaused", false};
inline constexpr Number igCountsRefreshDays{u"igCountsRefreshDays", 30};
inline constexpr Flag igCountsPrioritizeVisible{u"igCountsPrioritizeVisible", true};
inline constexpr Flag igProfileFetchPaused{u"igProfileFetchPaused", false};
inline constexpr Flag igPrefetchAvatars{u"igPrefetchAvatars", true};
inline constexpr Flag igActionsResumeOnLaunch{u"igActionsResumeOnLaunch", true};

inline constexpr Flag igNotifyChanges{u"igNotifyChanges", true};
inline constexpr Flag igNotifyTracked{u"igNotifyTracked", true};
inline constexpr Flag igMenuBarExtra{u"igMenuBarExtra", true};
inline constexpr Flag igMCPEnabled{u"igMCPEnabled", false};

} // namespace Keys
