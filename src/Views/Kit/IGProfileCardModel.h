#pragma once

#include "Views/Base/AccountViewModel.h"

#include <QList>

/// A known count of a profile: its figure, short ("1.2K"), and what it counts ("followers").
struct IGProfileCount {
    Q_GADGET
    QML_VALUE_TYPE(profileCount)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString label MEMBER label)

public:
    QString value;
    QString label;

    bool operator==(const IGProfileCount&) const = default;
};

/// What the profile hover card shows of one account: names, counts, the start of the biography and a status line.
class IGProfileCardModel : public AccountViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QString category READ category NOTIFY changed)
    Q_PROPERTY(QString biography READ biography NOTIFY changed)
    /// Each known count, posts first.
    Q_PROPERTY(QList<IGProfileCount> counts READ counts NOTIFY changed)
    /// Empty when there is no status line.
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(QString statusSymbol READ statusSymbol NOTIFY changed)

public:
    QString displayName() const { return m_displayName; }
    QString category() const { return m_category; }
    QString biography() const { return m_biography; }
    const QList<IGProfileCount>& counts() const { return m_counts; }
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
    QList<IGProfileCount> m_counts;
    Status m_status = Status::noData;
};
