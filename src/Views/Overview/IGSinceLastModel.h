#pragma once

#include "Instagram/History/IGInsights.h"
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

/// What the newest comparison of two snapshots found: who left, who came, whom the user stopped or started following,
/// and who changed username.
class IGSinceLastModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(bool hasChange READ hasChange NOTIFY changed)
    Q_PROPERTY(IGBaseline baseline READ baseline NOTIFY changed)
    /// Of { icon, color, title, tip, tipTitle, count, rows, seeAll, tab }: rows are { username, detail, color }, the
    /// first five; `seeAll` is empty when they are all.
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
    QVariantList columns() const;
    QString nobodyText() const;
    QString renamesText() const;
    int historyTab() const;

protected:
    void attached() override;
    void update() override;

private:
    Use<InstagramStore> m_store{this};

    IGInsightsPtr m_insights = std::make_shared<const IGInsights>();
    bool m_ownInsights = false;
};
