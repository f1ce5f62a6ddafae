/*
 * Lays out a month as days from a Sunday and turns a picked index back into a date. A new date or
 * a page sets the month and refreshes, upon which `update` rebuilds the days. `choose` changes
 * nothing here: it emits `committed`, and the selection moves once `date` is set.
 */
#include "Views/Design/DSCalendarModel.h"

#include "Core/IGFmt.h"

namespace {

// Six weeks hold any month: at most 6 days before it and 31 of its own make 37.
constexpr int shownDays = 42;

QDate firstOfMonth(QDate date)
{
    return QDate(date.year(), date.month(), 1);
}

// Noon, since a clock change skips midnight in some time zones.
Instant noonOf(QDate date)
{
    return toInstant(QDateTime(date, QTime(12, 0)));
}

} // namespace

void DSCalendarModel::setDate(const QDateTime& date)
{
    if (m_date == date)
        return;
    m_date = date;
    // An invalid date gives an invalid month, which empties the grid and the title.
    m_month = firstOfMonth(date.date());
    refresh();
    emit dateChanged();
}

QString DSCalendarModel::dateText() const
{
    return m_date.isValid() ? IGFmt::dayLong(toInstant(m_date)) : QString();
}

QString DSCalendarModel::monthTitle() const
{
    return m_month.isValid() ? IGFmt::date(noonOf(m_month), u"yMMMM") : QString();
}

QStringList DSCalendarModel::weekdays() const
{
    // 1 March 2026 is a Sunday.
    QStringList names;
    for (int day = 0; day < 7; ++day)
        names.append(IGFmt::date(noonOf(QDate(2026, 3, 1 + day)), u"EEEEEE"));
    return names;
}

QDate DSCalendarModel::firstShown() const
{
    // `dayOfWeek` runs from 1 for Monday to 7 for Sunday, so `% 7` is the number of days to step
    // back: 1 April 2026, a Wednesday, steps back 3 to 29 March, and a Sunday stays.
    return m_month.addDays(-(m_month.dayOfWeek() % 7));
}

void DSCalendarModel::showSelectedMonth()
{
    showMonth(firstOfMonth(m_date.date()));
}

void DSCalendarModel::showMonth(QDate month)
{
    if (!month.isValid() || month == m_month)
        return;
    m_month = month;
    refresh();
}

void DSCalendarModel::choose(int index)
{
    if (index < 0 || index >= shownDays || !m_date.isValid())
        return;
    const QDateTime chosen(firstShown().addDays(index), m_date.time());
    emit committed(chosen);
}

void DSCalendarModel::update()
{
    m_days.clear();
    if (!m_month.isValid())
        return;
    const QDate today = toDateTime(now()).date();
    const QDate first = firstShown();
    for (int index = 0; index < shownDays; ++index) {
        const QDate day = first.addDays(index);
        m_days.append({
            .label = QString::number(day.day()),
            .inMonth = day.month() == m_month.month(),
            .today = day == today,
            .selected = day == m_date.date(),
        });
    }
}
