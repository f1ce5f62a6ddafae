#pragma once

#include "Instagram/History/IGInsights.h"
#include "Views/Base/IGPersonRemark.h"
#include "Views/Base/ViewModel.h"

#include <QVariantList>

/// The block shown while there is nothing to compare.
struct IGBaseline {
    Q_GADGET
    QML_VALUE_TYPE(baseline)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString button MEMBER button)

public:
    QString title;
    QString text;
    QString button;

    bool operator==(const IGBaseline&) const = default;
};

/// One kind of change of the newest comparison: how many, the first few people, and the tab that lists them all.
struct IGSinceLastColumn {
    Q_GADGET
    QML_VALUE_TYPE(sinceLastColumn)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString tipTitle MEMBER tipTitle)
    Q_PROPERTY(QString tip MEMBER tip)
    Q_PROPERTY(QString count MEMBER count)
    Q_PROPERTY(bool empty MEMBER empty)
    Q_PROPERTY(QString nobody MEMBER nobody)
    Q_PROPERTY(QVariantList rows MEMBER rows)
    Q_PROPERTY(QString seeAll MEMBER seeAll)
    Q_PROPERTY(int tab MEMBER tab)

public:
    QString icon;
    QString color;
    QString title;
    QString tipTitle;
    QString tip;
    QString count;
    bool empty = true;
    /// What shows in place of the rows when there are none.
    QString nobody;
    /// Of `IGPersonRemark`, the first five, for a `ValueRows`.
    QVariantList rows;
    /// Empty when the rows are all.
    QString seeAll;
    int tab = 0;

    bool operator==(const IGSinceLastColumn&) const = default;
};

/// What the newest comparison of two snapshots found: who left, who came, whom the user stopped or started following,
/// and who changed username.
class IGSinceLastModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(bool hasChange READ hasChange NOTIFY changed)
    Q_PROPERTY(IGBaseline baseline READ baseline NOTIFY changed)
    /// Of `IGSinceLastColumn`, for a `ValueRows`.
    Q_PROPERTY(QVariantList columns READ columns NOTIFY changed)
    Q_PROPERTY(QString nobodyText READ nobodyText NOTIFY changed)
    /// Empty without renames.
    Q_PROPERTY(QString renamesText READ renamesText NOTIFY changed)
    Q_PROPERTY(int historyTab READ historyTab CONSTANT)

public:
    static constexpr int limit = 5;

    /// For a test: the insights to read in place of the store's.
    void setInsights(IGInsightsPtr insights);

    QString title() const;
    QString subtitle() const;
    bool hasChange() const { return m_insights->latestChange() != nullptr; }
    static IGBaseline baseline();
    const QVariantList& columns() const { return m_columns; }
    QString nobodyText() const;
    QString renamesText() const;
    int historyTab() const;

protected:
    void attached() override;
    void update() override;

private:
    Use<InstagramStore> m_store{this};

    QVariantList columnsOf() const;

    IGInsightsPtr m_insights = std::make_shared<const IGInsights>();
    bool m_ownInsights = false;
    QVariantList m_columns;
};
