#pragma once

#include "Views/Base/ChartTick.h"
#include "Views/Base/IGPersonRemark.h"
#include "Views/Base/ViewModel.h"
#include "Views/Insights/ProfilesScan.h"

#include <QList>

struct IGHighlights;

/// One key figure on a tile: `color` is a token's name, and a negative `progress` shows no bar.
struct IGKeyFigure {
    Q_GADGET
    QML_VALUE_TYPE(keyFigure)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(double progress MEMBER progress)

public:
    QString icon;
    QString color;
    QString title;
    QString value;
    QString caption;
    double progress = -1;

    bool operator==(const IGKeyFigure&) const = default;
};

/// A comparison's pair of bars: its centre across the plot, and the heights of its gain above and of its loss below
/// the zero line, all as fractions of the plot.
struct IGFlowBar {
    Q_GADGET
    QML_VALUE_TYPE(flowBar)
    Q_PROPERTY(double x MEMBER x)
    Q_PROPERTY(double up MEMBER up)
    Q_PROPERTY(double down MEMBER down)

public:
    double x = 0;
    double up = 0;
    double down = 0;

    bool operator==(const IGFlowBar&) const = default;
};

/// The best or the worst period: its net change and dates, and its arrivals and departures.
struct IGPeriodCallout {
    Q_GADGET
    QML_VALUE_TYPE(periodCallout)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(QString net MEMBER net)
    Q_PROPERTY(QString detail MEMBER detail)

public:
    QString title;
    QString icon;
    QString color;
    QString net;
    QString detail;

    bool operator==(const IGPeriodCallout&) const = default;
};

/// One ranked list of people: what it is, how many, the rows that can show, and the texts of the button that shows
/// more of them or fewer.
struct IGRankedList {
    Q_GADGET
    QML_VALUE_TYPE(rankedList)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString empty MEMBER empty)
    Q_PROPERTY(QString count MEMBER count)
    Q_PROPERTY(QList<IGPersonRemark> items MEMBER items)
    Q_PROPERTY(QString more MEMBER more)
    Q_PROPERTY(QString less MEMBER less)

public:
    QString icon;
    QString color;
    QString title;
    QString subtitle;
    /// What shows in place of the rows when there are none.
    QString empty;
    QString count;
    QList<IGPersonRemark> items;
    QString more;
    QString less;

    bool operator==(const IGRankedList&) const = default;
};

/// The highlights page: four key figures, the inflows and outflows per comparison on a chart with its scales, the
/// best and worst periods, and six ranked lists of people. The two lists that read the followers' profiles are ranked
/// on a worker where the followers are many, and keep their rows until the new ones are ranked.
class IGInsightsPageModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    /// Four key figures.
    Q_PROPERTY(QList<IGKeyFigure> kpis READ kpis NOTIFY changed)
    Q_PROPERTY(bool hasPeriods READ hasPeriods NOTIFY changed)
    Q_PROPERTY(QString placeholderTitle READ placeholderTitle NOTIFY changed)
    Q_PROPERTY(QString placeholderText READ placeholderText NOTIFY changed)
    Q_PROPERTY(QString flowTitle READ flowTitle NOTIFY changed)
    Q_PROPERTY(QString flowSubtitle READ flowSubtitle NOTIFY changed)
    Q_PROPERTY(QString gainedLabel READ gainedLabel NOTIFY changed)
    Q_PROPERTY(QString lostLabel READ lostLabel NOTIFY changed)
    Q_PROPERTY(QList<IGFlowBar> bars READ bars NOTIFY changed)
    /// The least distance between two neighbouring bars, as a fraction of the plot's width: the room a bar may take
    /// without covering the next.
    Q_PROPERTY(double barGap READ barGap NOTIFY changed)
    /// The zero line, as a fraction of the plot's height from its top.
    Q_PROPERTY(double zero READ zero NOTIFY changed)
    /// The value scale's marks from the top, and the dates' from the left.
    Q_PROPERTY(QList<ChartTick> yTicks READ yTicks NOTIFY changed)
    Q_PROPERTY(QList<ChartTick> xTicks READ xTicks NOTIFY changed)
    /// The best period and the worst.
    Q_PROPERTY(QList<IGPeriodCallout> callouts READ callouts NOTIFY changed)
    /// Six ranked lists.
    Q_PROPERTY(QList<IGRankedList> lists READ lists NOTIFY changed)

public:
    const QList<IGKeyFigure>& kpis() const { return m_kpis; }
    bool hasPeriods() const { return !m_bars.isEmpty(); }
    static QString placeholderTitle();
    static QString placeholderText();
    static QString flowTitle();
    QString flowSubtitle() const;
    static QString gainedLabel();
    static QString lostLabel();
    const QList<IGFlowBar>& bars() const { return m_bars; }
    double barGap() const { return m_barGap; }
    double zero() const { return m_zero; }
    const QList<ChartTick>& yTicks() const { return m_yTicks; }
    const QList<ChartTick>& xTicks() const { return m_xTicks; }
    const QList<IGPeriodCallout>& callouts() const { return m_callouts; }
    const QList<IGRankedList>& lists() const { return m_lists; }

    /// "2.5" for 2.46, "13" for 12.5, "—" for none; with a decimal comma in Portuguese.
    static QString rateText(std::optional<double> rate);
    /// A round step for about four marks over `range`.
    static int tickStep(int range);

    /// What the "show more" button of a list says, for `count` entries of which `limit` show when collapsed.
    static QString moreText(int count, int limit, bool expanded);
    /// "+5 gained · −3 lost": a period's arrivals and departures.
    static QString periodDetail(int gained, int lost);

    /// From this many followers on, their profiles are read on a worker.
    void setBackgroundFrom(qsizetype followers) { m_backgroundFrom = followers; }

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

    struct Ranked {
        QString username;
        qint64 count = 0;
        std::optional<qint64> followers;

        bool operator==(const Ranked&) const = default;
    };
    /// The followers that the last two lists show, by their profiles.
    struct FollowerRanks {
        QList<Ranked> biggest;
        /// The first of them, of `verifiedCount`.
        QList<Ranked> verified;
        qsizetype verifiedCount = 0;

        bool operator==(const FollowerRanks&) const = default;
    };
    static FollowerRanks rank(const IGInsights& insights, const IGProfileTable& profiles);
    /// The lists of the biggest and of the verified followers, from their ranks.
    std::pair<IGRankedList, IGRankedList> rankedLists() const;

    QList<IGKeyFigure> m_kpis;
    QList<IGFlowBar> m_bars;
    double m_barGap = 1;
    double m_zero = 0.5;
    QList<ChartTick> m_yTicks;
    QList<ChartTick> m_xTicks;
    QList<IGPeriodCallout> m_callouts;
    QList<IGRankedList> m_lists;
    qsizetype m_backgroundFrom = 5'000;
    ProfilesScan<FollowerRanks> m_ranks{&IGInsightsPageModel::rank, [this] {
                                            if (m_lists.size() == 6)
                                                std::tie(m_lists[4], m_lists[5]) = rankedLists();
                                            emit changed();
                                        }};
};
