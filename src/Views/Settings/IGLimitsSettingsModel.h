#pragma once

#include "Views/Base/ViewModel.h"

#include <QList>

struct IGDailyLimit;

/// One daily limit on its stepper: what it limits, its value and range, its guidance, whether it is above the
/// suggested range, and today's use. `row` is the `IGLimitsSettingsModel::Row` to set it by.
struct IGLimitRow {
    Q_GADGET
    QML_VALUE_TYPE(limitRow)
    Q_PROPERTY(int row MEMBER row)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(int value MEMBER value)
    Q_PROPERTY(int minimum MEMBER minimum)
    Q_PROPERTY(int maximum MEMBER maximum)
    Q_PROPERTY(int step MEMBER step)
    Q_PROPERTY(QString valueText MEMBER valueText)
    Q_PROPERTY(QString guidance MEMBER guidance)
    Q_PROPERTY(bool isAbove MEMBER isAbove)
    Q_PROPERTY(int used MEMBER used)
    Q_PROPERTY(QString usedText MEMBER usedText)

public:
    int row = 0;
    QString title;
    QString symbol;
    int value = 0;
    int minimum = 0;
    int maximum = 0;
    int step = 1;
    QString valueText;
    QString guidance;
    bool isAbove = false;
    int used = 0;
    QString usedText;

    bool operator==(const IGLimitRow&) const = default;
};

/// The limits section: the three daily limits, each with its guidance and today's use.
class IGLimitsSettingsModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    /// One per limit.
    Q_PROPERTY(QList<IGLimitRow> rows READ rows NOTIFY changed)

public:
    enum Row { trackedReads, profileLookups, actions };
    Q_ENUM(Row)

    QList<IGLimitRow> rows() const;

    Q_INVOKABLE void setLimit(int row, int value);
    Q_INVOKABLE void lighter();
    Q_INVOKABLE void restoreDefaults();

protected:
    void attached() override;

private:
    Use<IGProfileFetcher> m_profileFetcher{this};
    Use<IGTrackedSync> m_tracked{this};
    Use<IGActionQueue> m_actions{this};

    int value(Row row) const;
    int used(Row row) const;
    static const IGDailyLimit& limitOf(Row row);
};
