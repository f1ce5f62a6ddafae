#pragma once

#include "Views/Base/ViewModel.h"

#include <QDate>
#include <QList>

/// A day on the month's grid: its number, and whether it is of the month shown, today, and the one chosen.
struct DSCalendarDay {
    Q_GADGET
    QML_VALUE_TYPE(calendarDay)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(bool inMonth MEMBER inMonth)
    Q_PROPERTY(bool today MEMBER today)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString label;
    bool inMonth = false;
    bool today = false;
    bool selected = false;

    bool operator==(const DSCalendarDay&) const = default;
};

/// The month grid of `DSDatePicker`: six weeks from Sunday, around the month of `date` until the user pages.
/// Choosing a day commits a whole date once, at the time of day that `date` had.
class DSCalendarModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY changed)
    Q_PROPERTY(QStringList weekdays READ weekdays NOTIFY changed)
    /// Each day shown.
    Q_PROPERTY(QList<DSCalendarDay> days READ days NOTIFY changed)

public:
    QDateTime date() const { return m_date; }
    void setDate(const QDateTime& date);

    QString dateText() const;
    QString monthTitle() const;
    QStringList weekdays() const;
    const QList<DSCalendarDay>& days() const { return m_days; }

    Q_INVOKABLE void showPreviousMonth() { showMonth(m_month.addMonths(-1)); }
    Q_INVOKABLE void showNextMonth() { showMonth(m_month.addMonths(1)); }
    /// Shows the month of `date` again.
    Q_INVOKABLE void showSelectedMonth();
    /// The day at `index` in `days`, at the time of day of `date`.
    Q_INVOKABLE void choose(int index);

    /// The first day that the grid shows.
    QDate firstShown() const;

signals:
    void dateChanged();
    void committed(const QDateTime& date);

protected:
    void update() override;

private:
    void showMonth(QDate month);

    QDateTime m_date;
    QDate m_month;
    QList<DSCalendarDay> m_days;
};
