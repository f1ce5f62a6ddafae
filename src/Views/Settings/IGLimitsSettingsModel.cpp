/*
 * Fills the limits section from the three engines that spend the daily budgets, and keeps no
 * number of its own. For each Row, value() and used() ask the engine that owns the limit,
 * limitOf() gives its fixed range and suggestions, and rows() joins them with a title and symbol.
 * Changes go the other way through setLimit(), which the two presets call once per row. The
 * engines' signals, hooked up in attached(), make the view read the rows again.
 */
#include "Views/Settings/IGLimitsSettingsModel.h"

#include "Core/IGDailyLimit.h"
#include "Core/IGFmt.h"
#include "Instagram/Actions/IGActionQueue.h"
#include "Instagram/Lookup/IGProfileFetcher.h"
#include "Instagram/Tracked/IGTrackedSync.h"

void IGLimitsSettingsModel::attached()
{
    // setLimit() does no refresh itself, so a new limit reaches the screen through these signals.
    refreshOn(*m_tracked, &IGTrackedSync::stateChanged);
    refreshOn(*m_profileFetcher, &IGProfileFetcher::changed);
    refreshOn(*m_actions, &IGActionQueue::changed);
}

const IGDailyLimit& IGLimitsSettingsModel::limitOf(Row row)
{
    switch (row) {
    case trackedReads: return IGDailyLimit::trackedReads;
    case profileLookups: return IGDailyLimit::profileLookups;
    case actions: return IGDailyLimit::actions;
    }
    // The switch has no default, so a new Row needs a case here and in value() and used(): getting
    // past the switch is undefined behaviour.
    Q_UNREACHABLE();
}

int IGLimitsSettingsModel::value(Row row) const
{
    switch (row) {
    case trackedReads: return m_tracked->dailyLimit();
    case profileLookups: return m_profileFetcher->dailyLimit();
    case actions: return m_actions->dailyLimit();
    }
    Q_UNREACHABLE();
}

int IGLimitsSettingsModel::used(Row row) const
{
    switch (row) {
    case trackedReads: return m_tracked->requestsToday();
    case profileLookups: return m_profileFetcher->doneToday();
    case actions: return m_actions->doneToday();
    }
    Q_UNREACHABLE();
}

QList<IGLimitRow> IGLimitsSettingsModel::rows() const
{
    QList<IGLimitRow> list;
    // The order here is the order of the rows. lighter() and restoreDefaults() repeat the list, so
    // a new Row has to join all three.
    for (const Row row : {trackedReads, profileLookups, actions}) {
        const IGDailyLimit& limit = limitOf(row);
        QString title;
        QString symbol;
        switch (row) {
        case trackedReads:
            title = localized(u"Tracked accounts requests", u"Requisições das contas acompanhadas");
            symbol = u"person.2"_s;
            break;
        case profileLookups:
            title = localized(u"Profile lookups", u"Verificações de perfil");
            symbol = u"person.crop.circle.badge.questionmark"_s;
            break;
        case actions:
            title = localized(u"Follow and unfollow actions", u"Ações de seguir e deixar de seguir");
            symbol = u"person.badge.plus"_s;
            break;
        }
        const int current = value(row);
        const int today = used(row);
        // The used figure is capped at the limit, while its text keeps the real count: after 80
        // requests with the limit lowered to 50, used is 50 and the text reads "80 of 50 today".
        // isAbove compares with the default rather than the maximum, and a value equal to the
        // default is not above.
        list.append({
            .row = int(row),
            .title = title,
            .symbol = symbol,
            .value = current,
            .minimum = limit.minimum,
            .maximum = limit.maximum,
            .step = limit.step,
            .valueText = IGNum::grouped(current),
            .guidance =
                localized(u"%1 · Max %2", u"%1 · Máximo %2").arg(limit.guidance(), IGNum::grouped(limit.maximum)),
            .isAbove = current > limit.defaultValue,
            .used = std::min(today, current),
            .usedText =
                localized(u"%1 of %2 today", u"%1 de %2 hoje").arg(IGNum::grouped(today), IGNum::grouped(current)),
        });
    }
    return list;
}

// The int is the one that IGLimitRow::row carried to the view; the value goes to the engine as
// given.
void IGLimitsSettingsModel::setLimit(int row, int value)
{
    switch (Row(row)) {
    case trackedReads: m_tracked->setDailyLimit(value); break;
    case profileLookups: m_profileFetcher->setDailyLimit(value); break;
    case actions: m_actions->setDailyLimit(value); break;
    }
}

void IGLimitsSettingsModel::lighter()
{
    for (const Row row : {trackedReads, profileLookups, actions})
        setLimit(row, limitOf(row).lighter);
}

void IGLimitsSettingsModel::restoreDefaults()
{
    for (const Row row : {trackedReads, profileLookups, actions})
        setLimit(row, limitOf(row).defaultValue);
}
