#pragma once

#include "Views/Base/AccountViewModel.h"

#include <QVariantList>

/// What the profile hover card shows of one account: names, counts, the start of the biography and a status line.
class IGProfileCardModel : public AccountViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QString category READ category NOTIFY changed)
    Q_PROPERTY(QString biography READ biography NOTIFY changed)
    /// Each known count: `value` ("1.2K") and `label` ("followers"), posts first.
    Q_PROPERTY(QVariantList counts READ counts NOTIFY changed)
    /// Empty when there is no status line.
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(QString statusSymbol READ statusSymbol NOTIFY changed)

public:
    QString displayName() const { return m_displayName; }
    QString category() const { return m_category; }
    QString biography() const { return m_biography; }
    QVariantList counts() const { return m_counts; }
    QString statusText() const;
    QString statusSymbol() const;

protected:
    void attached() override;
    void update() override;

private:
    Use<IGProfileDirectory> m_directory{this};

    enum class Status { none, notFound, noData };

    QString m_displayName;
    QString m_category;
    QString m_biography;
    QVariantList m_counts;
    Status m_status = Status::noData;
};
