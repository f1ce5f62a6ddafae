#pragma once

#include "Views/Base/ViewModel.h"

struct IGHighlights;
struct IGInsights;

#include <QVariantList>

/// The highlights page: four key figures, the inflows and outflows per comparison on a chart with its scales, the
/// best and worst periods, and six ranked lists of people.
class IGInsightsPageModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    /// Four of { icon, color, title, value, caption, progress }: a negative progress shows no bar.
    Q_PROPERTY(QVariantList kpis READ kpis NOTIFY changed)
    Q_PROPERTY(bool hasPeriods READ hasPeriods NOTIFY changed)
    Q_PROPERTY(QString placeholderTitle READ placeholderTitle NOTIFY changed)
    Q_PROPERTY(QString placeholderText READ placeholderText NOTIFY changed)
    Q_PROPERTY(QString flowTitle READ flowTitle NOTIFY changed)
    Q_PROPERTY(QString flowSubtitle READ flowSubtitle NOTIFY changed)
    Q_PROPERTY(QString gainedLabel READ gainedLabel NOTIFY changed)
    Q_PROPERTY(QString lostLabel READ lostLabel NOTIFY changed)
    /// Of { x, up, down }: the bar's centre across the plot, and the heights of its gain above and of its loss below
    /// the zero line, all as fractions of the plot.
    Q_PROPERTY(QVariantList bars READ bars NOTIFY changed)
    /// The least distance between two neighbouring bars, as a fraction of the plot's width: the room a bar may take
    /// without covering the next.
    Q_PROPERTY(double barGap READ barGap NOTIFY changed)
    /// The zero line, as a fraction of the plot's height from its top.
    Q_PROPERTY(double zero READ zero NOTIFY changed)
    /// Of { y, label } and { x, label }.
    Q_PROPERTY(QVariantList yTicks READ yTicks NOTIFY changed)
    Q_PROPERTY(QVariantList xTicks READ xTicks NOTIFY changed)
    /// Of { title, icon, color, net, detail }.
    Q_PROPERTY(QVariantList callouts READ callouts NOTIFY changed)
    /// Six of { icon, color, title, subtitle, count, empty, items }, with items of { username, detail, color },
    /// and the texts of the button that shows more of them or fewer: more, less.
    Q_PROPERTY(QVariantList lists READ lists NOTIFY changed)

public:
    QVariantList kpis() const { return m_kpis; }
    bool hasPeriods() const { return !m_bars.isEmpty(); }
    static QString placeholderTitle();
    static QString placeholderText();
    static QString flowTitle();
    QString flowSubtitle() const;
    static QString gainedLabel();
    static QString lostLabel();
    QVariantList bars() const { return m_bars; }
    double barGap() const { return m_barGap; }
    double zero() const { return m_zero; }
    QVariantList yTicks() const { return m_yTicks; }
    QVariantList xTicks() const { return m_xTicks; }
    QVariantList callouts() const { return m_callouts; }
    QVariantList lists() const { return m_lists; }

    /// "2.5" for 2.46, "13" for 12.5, "—" for none; with a decimal comma in Portuguese.
    static QString rateText(std::optional<double> rate);
    /// A round step for about four marks over `range`.
    static int tickStep(int range);

    /// What the "show more" button of a list says, for `count` entries of which `limit` show when collapsed.
    static QString moreText(int count, int limit, bool expanded);
    /// "+5 gained · −3 lost": a period's arrivals and departures.
    static QString periodDetail(int gained, int lost);

protected:
    void attached() override;
    void update() override;

private:
    Use<InstagramStore> m_store{this};
    Use<IGProfileDirectory> m_directory{this};

    // One section of the page each.
    void updateKeyFigures(const IGHighlights& h, Instant now);
    void updateChart(const IGHighlights& h);
    void updateCallouts(const IGHighlights& h, Instant now);
    void updateLists(const IGInsights& insights, Instant now);

    QVariantList m_kpis;
    QVariantList m_bars;
    double m_barGap = 1;
    double m_zero = 0.5;
    QVariantList m_yTicks;
    QVariantList m_xTicks;
    QVariantList m_callouts;
    QVariantList m_lists;
};
