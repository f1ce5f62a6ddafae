/*
 * Translates between the schedule's stored values and the positions in the lists that the user
 * picks from. A list and its index come from the same source, a constant array or the cases of an
 * enum, so the two must keep the same order. Nothing is cached here: getters ask the engines or
 * the settings each time, and setters pass the value straight on. The change signals wired up in
 * `attached` then make the view read everything again.
 */
#include "Views/Settings/IGAgendaSettingsModel.h"

#include "Core/SettingsKeys.h"
#include "Instagram/History/IGImportScope.h"
#include "Instagram/Lookup/IGCountsWorker.h"
#include "Instagram/Lookup/IGProfileFetcher.h"
#include "Instagram/Sync/IGSyncSchedule.h"
#include "Instagram/Tracked/IGTrackedSync.h"
#include "Instagram/Watcher/IGWatcher.h"

namespace {

// The setter stores the hours and not the position, so an entry can be added without changing what
// a stored choice means. At 0, `showsSyncScope` is false.
constexpr std::array syncHours{0, 24, 48, 72, 168};
// Values above 59 must be whole hours: `quickCheckLabel` divides by 60 and drops the rest, so 90
// would read as one hour.
constexpr std::array quickCheckMinutes{0, 30, 45, 60, 180, 360, 720, 1440};
// There is no 0 here, because automatic reads and the pause have switches of their own.
constexpr std::array trackedHours{6, 12, 24, 48, 72, 168};
constexpr std::array refreshDays{7, 14, 30, 60, 90};

/// The option's place among the choices; -1 for a stored value that is not on offer, which stays stored.
template <size_t N>
int indexOf(const std::array<int, N>& options, int value)
{
    // Among `syncHours`, 48 gives 2, while 36 is not found and gives -1.
    const auto found = std::ranges::find(options, value);
    return found == options.end() ? -1 : int(found - options.begin());
}

template <size_t N>
std::optional<int> optionAt(const std::array<int, N>& options, int index)
{
    // Also turns away the -1 that `indexOf` gives, so a setter called with it writes nothing and
    // the stored value survives. The sign must be tested before the cast to `size_t`, which would
    // turn -1 into a huge index.
    if (index < 0 || index >= int(N))
        return std::nullopt;
    return options[size_t(index)];
}

} // namespace

void IGAgendaSettingsModel::attached()
{
    // The getters read from all five of these objects. One that reads from a further object needs
    // a line here too, or its value goes stale when that object changes by itself.
    refreshOn(*m_tracked, &IGTrackedSync::stateChanged);
    refreshOn(*m_watcher, &IGWatcher::changed);
    refreshOn(*m_counts, &IGCountsWorker::changed);
    refreshOn(*m_profileFetcher, &IGProfileFetcher::changed);
    refreshOn(*m_settings, &Settings::changed);
}

QString IGAgendaSettingsModel::quickCheckLabel(int minutes)
{
    if (minutes == 0)
        return localized(u"Only when I ask", u"Só quando eu pedir");
    // The label takes hours: 180 minutes are passed on as 3, and 1440 as 24.
    if (minutes > 59)
        return IGSyncSchedule::intervalLabel(minutes / 60);
    return localized(u"Every %1 min", u"A cada %1 min").arg(minutes);
}

// My profile

QStringList IGAgendaSettingsModel::syncOptions() const
{
    QStringList list;
    for (const int hours : syncHours)
        list.append(IGSyncSchedule::intervalLabel(hours));
    return list;
}

int IGAgendaSettingsModel::syncIndex() const
{
    return indexOf(syncHours, m_settings->get(Keys::igAutoSyncHours));
}

void IGAgendaSettingsModel::setSyncIndex(int index)
{
    if (const std::optional<int> hours = optionAt(syncHours, index))
        m_settings->set(Keys::igAutoSyncHours, *hours);
}

bool IGAgendaSettingsModel::showsSyncScope() const
{
    // Looks at the stored hours and not at the index, so an interval that is not on offer, such as
    // 12, still counts as on.
    return m_settings->get(Keys::igAutoSyncHours) >= 1;
}

QStringList IGAgendaSettingsModel::scopeOptions() const
{
    QStringList list;
    for (const IGImportScope scope : allCases<IGImportScope>())
        list.append(titleOf(scope));
    return list;
}

int IGAgendaSettingsModel::syncScopeIndex() const
{
    // The cast works as an index only while the enum's values run from 0 in the order of
    // `allCases`. A stored value that matches no case counts as `both`.
    return int(fromRawValue<IGImportScope>(m_settings->get(Keys::igAutoSyncScope)).value_or(IGImportScope::both));
}

void IGAgendaSettingsModel::setSyncScopeIndex(int index)
{
    const auto scopes = allCases<IGImportScope>();
    // Stores the case's raw value, which `syncScopeIndex` turns back into the case.
    if (index >= 0 && index < int(scopes.size()))
        m_settings->set(Keys::igAutoSyncScope, rawValue(scopes[size_t(index)]));
}

bool IGAgendaSettingsModel::resumeSync() const
{
    return m_settings->get(Keys::igSyncResumeOnLaunch);
}

void IGAgendaSettingsModel::setResumeSync(bool on)
{
    m_settings->set(Keys::igSyncResumeOnLaunch, on);
}

QStringList IGAgendaSettingsModel::quickCheckOptions() const
{
    QStringList list;
    for (const int minutes : quickCheckMinutes)
        list.append(quickCheckLabel(minutes));
    return list;
}

int IGAgendaSettingsModel::quickCheckIndex() const
{
    // The watcher is asked here, not the settings. An interval of 45 gives 2.
    return indexOf(quickCheckMinutes, m_watcher->quickCheckMinutes());
}

void IGAgendaSettingsModel::setQuickCheckIndex(int index)
{
    if (const std::optional<int> minutes = optionAt(quickCheckMinutes, index))
        m_watcher->setQuickCheckMinutes(*minutes);
}

bool IGAgendaSettingsModel::checkAfterSync() const
{
    return m_watcher->checkAfterSync();
}

void IGAgendaSettingsModel::setCheckAfterSync(bool on)
{
    m_watcher->setCheckAfterSync(on);
}

bool IGAgendaSettingsModel::quickChecksOn() const
{
    // Any interval other than 0 counts, also one that is not among the options and has the index
    // -1.
    return m_watcher->quickCheckMinutes() != 0;
}

// Tracked accounts

bool IGAgendaSettingsModel::automaticReads() const
{
    return m_tracked->automaticReads();
}

void IGAgendaSettingsModel::setAutomaticReads(bool on)
{
    m_tracked->setAutomaticReads(on);
}

bool IGAgendaSettingsModel::trackedPaused() const
{
    return m_tracked->isPaused();
}

void IGAgendaSettingsModel::setTrackedPaused(bool paused)
{
    m_tracked->setPaused(paused);
}

QStringList IGAgendaSettingsModel::trackedIntervalOptions() const
{
    QStringList list;
    for (const int hours : trackedHours)
        list.append(IGSyncSchedule::intervalLabel(hours));
    return list;
}

int IGAgendaSettingsModel::trackedIntervalIndex() const
{
    // An interval of 24 hours gives 2 here but 1 in `syncIndex`, since the two arrays differ.
    return indexOf(trackedHours, m_tracked->intervalHours());
}

void IGAgendaSettingsModel::setTrackedIntervalIndex(int index)
{
    if (const std::optional<int> hours = optionAt(trackedHours, index))
        m_tracked->setIntervalHours(*hours);
}

bool IGAgendaSettingsModel::readNewImmediately() const
{
    return m_tracked->readNewAccountsImmediately();
}

void IGAgendaSettingsModel::setReadNewImmediately(bool on)
{
    m_tracked->setReadNewAccountsImmediately(on);
}

bool IGAgendaSettingsModel::followBoth() const
{
    return m_tracked->followBothByDefault();
}

void IGAgendaSettingsModel::setFollowBoth(bool on)
{
    m_tracked->setFollowBothByDefault(on);
}

QStringList IGAgendaSettingsModel::paceOptions() const
{
    QStringList list;
    for (const IGTrackedPace pace : allCases<IGTrackedPace>())
        list.append(TrackedPace::title(pace));
    return list;
}

int IGAgendaSettingsModel::paceIndex() const
{
    // As with the scope, the enum's values must run from 0 in the order in which `paceOptions`
    // lists them.
    return int(m_tracked->pace());
}

void IGAgendaSettingsModel::setPaceIndex(int index)
{
    const auto paces = allCases<IGTrackedPace>();
    // The check keeps an index of -1, or one past the end, from reading outside the list.
    if (index >= 0 && index < int(paces.size()))
        m_tracked->setPace(paces[size_t(index)]);
}

QString IGAgendaSettingsModel::paceCaption() const
{
    // Only the first sentence follows the chosen pace; the rest is fixed text. Both languages need
    // their `%1` for the detail.
    return localized(u"%1. Default is daily, with the first read right away. In the account sheet, you can change the "
                     u"frequency or use Check now.",
                     u"%1. O padrão é ler todo dia, com a primeira leitura na hora. Na ficha da conta, você pode mudar "
                     u"a frequência ou usar Verificar agora.")
        .arg(TrackedPace::detail(m_tracked->pace()));
}

bool IGAgendaSettingsModel::showsNewAccountsWait() const
{
    // With automatic reads off, new accounts have no turn to wait for, so both conditions are
    // needed.
    return automaticReads() && !readNewImmediately();
}

// Public counts

bool IGAgendaSettingsModel::updateCounts() const
{
    // The key says paused while the property says updating, so the getter and the setter both
    // invert: switching this off calls `setPaused(true)`.
    return !m_settings->get(Keys::igCountsPaused);
}

void IGAgendaSettingsModel::setUpdateCounts(bool on)
{
    m_counts->setPaused(!on);
}

QStringList IGAgendaSettingsModel::refreshOptions() const
{
    QStringList list;
    for (const int days : refreshDays)
        list.append(localized(u"%1 days", u"%1 dias").arg(days));
    return list;
}

int IGAgendaSettingsModel::refreshIndex() const
{
    return indexOf(refreshDays, m_counts->refreshDays());
}

void IGAgendaSettingsModel::setRefreshIndex(int index)
{
    // The days are passed on, not the position: index 2 sets 30.
    if (const std::optional<int> days = optionAt(refreshDays, index))
        m_counts->setRefreshDays(*days);
}

bool IGAgendaSettingsModel::prioritizeVisible() const
{
    return m_counts->prioritizesVisible();
}

void IGAgendaSettingsModel::setPrioritizeVisible(bool on)
{
    m_counts->setPrioritizesVisible(on);
}

// Profiles, photos and the action queue

bool IGAgendaSettingsModel::checkProfiles() const
{
    // Inverted like `updateCounts`. The state is read from the key, but changed through the
    // fetcher.
    return !m_settings->get(Keys::igProfileFetchPaused);
}

void IGAgendaSettingsModel::setCheckProfiles(bool on)
{
    m_profileFetcher->setPausedByUser(!on);
}

bool IGAgendaSettingsModel::prefetchPhotos() const
{
    return m_settings->get(Keys::igPrefetchAvatars);
}

void IGAgendaSettingsModel::setPrefetchPhotos(bool on)
{
    // The prefetch follows its setting, whoever writes it.
    m_settings->set(Keys::igPrefetchAvatars, on);
}

bool IGAgendaSettingsModel::resumeActions() const
{
    return m_settings->get(Keys::igActionsResumeOnLaunch);
}

void IGAgendaSettingsModel::setResumeActions(bool on)
{
    m_settings->set(Keys::igActionsResumeOnLaunch, on);
}
