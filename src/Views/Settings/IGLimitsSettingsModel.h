#pragma once

#include "Views/Base/ViewModel.h"

#include <QVariantList>

struct IGDailyLimit;

/// The limits section: the three daily limits, each with its guidance and today's use.
class IGLimitsSettingsModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    /// One row per limit: `title`, `symbol`, `value`, `minimum`, `maximum`, `step`, `valueText`, `guidance`,
    /// `isAbove`, `used`, `usedText`.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    enum Row { trackedReads, profileLookups, actions };
    Q_ENUM(Row)

    QVariantList rows() const;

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
