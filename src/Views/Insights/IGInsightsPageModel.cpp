/*
 * Turns the store's insights and the known profiles into the texts, colours and fractions that the
 * highlights page binds to. A change of the insights or of the profile directory asks for a
 * refresh; update() then empties the sections' lists, requests the follower ranks and fills the
 * sections one after the other. The key figures, the chart, the callouts and the first four lists
 * come from the highlights alone, while the last two need rank(), which may run on a worker. Ranks
 * that arrive later replace just those two lists, through rankedLists(), without a new pass over
 * the rest.
 */
#include "Views/Insights/IGInsightsPageModel.h"

#include "Core/IGFmt.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/IGProfile.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Views/Base/ScanInParts.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// The digit grouping follows the system's locale, not the language chosen for the texts.
QString grouped(qint64 value)
{
    return QLocale::system().toString(value);
}

// A tile without a share to draw leaves `progress` out, as do the net change and the two monthly
// rates.
IGKeyFigure kpi(const QString& icon, const QString& color, const QString& title, const QString& value,
                const QString& caption, double progress = -1)
{
    return {.icon = icon, .color = color, .title = title, .value = value, .caption = caption, .progress = progress};
}

IGPersonRemark item(const QString& username, const QString& detail, const QString& color)
{
    return {.username = username, .detail = detail, .color = color};
}

/// The most rows that a list shows, expanded.
constexpr qsizetype mostShown = 60;

/// The rows of the first entries that a list can show, made by `row`.
template <typename Entries, typename Row>
QList<IGPersonRemark> shownOf(const Entries& entries, Row&& row)
{
    QList<IGPersonRemark> rows;
    // Stops at the shorter of the two, so an empty source gives no rows. The cast gives std::min
    // two arguments of the same type whatever container is passed.
    for (qsizetype index = 0; index < std::min(mostShown, qsizetype(entries.size())); ++index)
        rows.append(row(entries[index]));
    return rows;
}

/// `items` holds the rows that can show, of `total`.
IGRankedList list(const QString& icon, const QString& color, const QString& title, const QString& subtitle,
                  const QString& empty, const QList<IGPersonRemark>& items, std::optional<qsizetype> total = {})
{
    // `total` is needed where the caller has already cut the rows, since their number would then
    // understate the list. With 4000 entries and 60 rows made, the count tells 4000 and the button
    // offers 54 more, the 6 being the rows that show when collapsed. Without `total`, the rows are
    // taken to be the whole list.
    const qsizetype count = total.value_or(items.size());
    return {.icon = icon,
            .color = color,
            .title = title,
            .subtitle = subtitle,
            .empty = empty,
            .count = grouped(count),
            .items = items.mid(0, mostShown),
            .more = IGInsightsPageModel::moreText(int(count), 6, false),
            .less = IGInsightsPageModel::moreText(int(count), 6, true)};
}

QString followersText(qint64 count)
{
    return localized(u"%1 fol.", u"%1 seg.").arg(IGNum::compact(count));
}

} // namespace

QString IGInsightsPageModel::rateText(std::optional<double> rate)
{
    if (!rate)
        return u"—"_s;
    // Zero is told as a plain 0, without a decimal, and from 10 up the decimal is dropped.
    // std::round takes halves away from zero.
    if (*rate >= 10 || *rate == 0)
        return grouped(qint64(std::round(*rate)));
    QString text = IGNum::fixed(*rate, 1);
    if (currentLanguage() == IGLanguage::pt)
        text.replace(u'.', u',');
    return text;
}

// Looks for the smallest of 1, 2, 5 or 10 times a power of ten that is not below a quarter of the
// range. For 17 the quarter is 4.25 and the power 1, so 1 and 2 are too small and the step is 5.
// For 130 the quarter is 32.5 and the power 10, so the step is 50.
int IGInsightsPageModel::tickStep(int range)
{
    // Counts are whole, so a step below 1 would have no meaning. This also keeps zero and negative
    // ranges away from the logarithm below.
    if (range <= 4)
        return 1;
    const double raw = range / 4.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (raw <= factor * magnitude)
            return std::max(1, int(factor * magnitude));
    }
    return int(10 * magnitude);
}

QString IGInsightsPageModel::moreText(int count, int limit, bool expanded)
{
    if (expanded)
        return localized(u"Show less", u"Mostrar menos");
    // The 60 is the same bound as `mostShown` and has to change together with it, or the button
    // would promise rows that the list does not hold. For 200 entries and a limit of 6 it says 54,
    // for 12 entries 6.
    const int more = std::min(count, 60) - limit;
    return localized(u"See %1 more", u"Ver mais %1").arg(more);
}

QString IGInsightsPageModel::placeholderTitle()
{
    return localized(u"Highlights appear over time", u"Os destaques aparecem com o tempo");
}

QString IGInsightsPageModel::placeholderText()
{
    return localized(u"Take at least two follower snapshots to compare who joined, left, came back, or stayed.",
                     u"Faça pelo menos duas listagens de seguidores para comparar quem entrou, saiu, voltou ou ficou.");
}

QString IGInsightsPageModel::flowTitle()
{
    return localized(u"Inflows & Outflows", u"Entradas e saídas");
}

QString IGInsightsPageModel::flowSubtitle() const
{
    // localizedCount() only chooses the wording for the number; the number itself is put in by
    // arg(). There is one bar per comparison, so the text is right only after updateChart() has
    // run.
    return localizedCount(m_bars.size(), u"By follower snapshot · %1 comparison",
                          u"By follower snapshot · %1 comparisons", u"Por listagem de seguidores · %1 comparação",
                          u"Por listagem de seguidores · %1 comparações")
        .arg(m_bars.size());
}

QString IGInsightsPageModel::gainedLabel()
{
    return localized(u"Gained", u"Chegaram");
}

QString IGInsightsPageModel::lostLabel()
{
    return localized(u"Lost", u"Saíram");
}

void IGInsightsPageModel::attached()
{
    refreshOn(*m_store, &InstagramStore::insightsChanged);
    // The new version has to be noted before the refresh: the insights are still the same ones,
    // and request() would otherwise take the ranks for current and read nothing.
    connect(m_directory.get(), &IGProfileDirectory::changed, this, [this] {
        m_ranks.profilesChanged();
        refresh();
    });
}

void IGInsightsPageModel::update()
{
    // Cleared before the check below, so that a model that is not attached shows no figures left
    // from before.
    m_kpis.clear();
    m_bars.clear();
    m_barGap = 1;
    m_yTicks.clear();
    m_xTicks.clear();
    m_callouts.clear();
    m_lists.clear();
    if (!isAttached())
        return;
    // One pointer and one time serve the whole pass, so that the sections agree on the data and on
    // how long ago things were.
    const IGInsightsPtr insights = m_store->insights();
    const Instant now = this->now();
    // Has to come before updateLists(). Below the threshold the ranking is done within this call,
    // and the lists read its result at once. From the threshold on, they are made from the earlier
    // ranks, or from none, and are replaced when the worker brings different ones.
    m_ranks.request(insights, m_directory->profiles(), insights->sortedFollowers.size() >= m_backgroundFrom);
    updateKeyFigures(insights->highlights, now);
    updateChart(insights->highlights);
    updateCallouts(insights->highlights, now);
    updateLists(*insights, now);
}

void IGInsightsPageModel::updateKeyFigures(const IGHighlights& h, Instant now)
{
    QString retentionCaption = localized(u"Needs two follower snapshots", u"Precisa de duas coletas de seguidores");
    if (h.retentionBase) {
        retentionCaption = localized(u"%1 of %2 since %3", u"%1 de %2 desde %3")
                               .arg(grouped(h.retentionBase->kept), grouped(h.retentionBase->count),
                                    IGFmt::day(h.retentionBase->date, now));
    }
    // Without a retention the tile shows a dash, and -1 takes its bar away, which a 0 would leave
    // in place as an empty one.
    m_kpis.append(kpi(u"lock.shield.fill"_s, u"Brand.violet"_s, localized(u"Retention", u"Retenção"),
                      h.retention ? IGFmt::pct(*h.retention) : u"—"_s, retentionCaption, h.retention.value_or(-1)));

    // Only a gain needs its sign added, as a loss brings its own and zero has none. An unknown net
    // stays a dash and is coloured like a zero, as gained.
    QString net = u"—"_s;
    if (h.netSinceStart)
        net = *h.netSinceStart > 0 ? u"+"_s + grouped(*h.netSinceStart) : grouped(*h.netSinceStart);
    m_kpis.append(
        kpi(u"chart.line.uptrend.xyaxis"_s, h.netSinceStart.value_or(0) >= 0 ? u"Style.gained"_s : u"Style.lost"_s,
            localized(u"Net Since Start", u"Saldo desde o início"), net,
            h.startDate ? localized(u"since %1 · %2", u"desde %1 · %2")
                              .arg(IGFmt::day(*h.startDate, now), IGFmt::duration(*h.startDate, now))
                        : localized(u"Appears from the second snapshot", u"Aparece a partir da segunda coleta")));

    // Summed in 64 bits, since the periods hold plain ints and there may be many of them.
    qint64 lostSum = 0, gainedSum = 0;
    for (const IGHighlights::Period& period : h.periods)
        lostSum += period.lost, gainedSum += period.gained;
    // The total is told only where there are periods to add up; otherwise a total of 0 would look
    // like a measured one.
    const auto rateCaption = [&](qint64 sum) {
        return h.periods.isEmpty()
                   ? localized(u"30-day average", u"Média por 30 dias")
                   : localized(u"%1 total · 30-day avg", u"%1 no total · média por 30 dias").arg(grouped(sum));
    };
    m_kpis.append(kpi(u"person.fill.badge.minus"_s, u"Style.lost"_s,
                      localized(u"Unfollows per Month", u"Saídas por mês"), rateText(h.lostPer30Days),
                      rateCaption(lostSum)));
    m_kpis.append(kpi(u"person.fill.badge.plus"_s, u"Style.gained"_s,
                      localized(u"New Followers per Month", u"Chegadas por mês"), rateText(h.gainedPer30Days),
                      rateCaption(gainedSum)));
}

void IGInsightsPageModel::updateChart(const IGHighlights& h)
{
    // No bars are made, which turns hasPeriods() false.
    if (h.periods.isEmpty())
        return;
    // The largest gain and the largest loss may come from different periods. Taken separately,
    // they make the scale wide enough for each bar on both sides of the zero line.
    int up = 0, down = 0;
    for (const IGHighlights::Period& period : h.periods)
        up = std::max(up, period.gained), down = std::max(down, period.lost);
    // Both ends are rounded up to whole steps. With gains up to 12 and losses up to 5, the range
    // of 17 gives a step of 5, a top of 15, a bottom of 5 and a span of 20, which puts the zero
    // line at 0.75. If nobody came or left, the range counts as 1 and the top is one step, so the
    // span is never zero.
    const int step = tickStep(std::max(1, up + down));
    const int top = std::max(step, int(std::ceil(double(up) / step)) * step);
    const int bottom = down == 0 ? 0 : int(std::ceil(double(down) / step)) * step;
    const double span = top + bottom;
    m_zero = top / span;
    // As the bottom is a multiple of the step, one mark falls exactly on zero. Losses are labelled
    // without a sign: in the example above the labels are 5, 0, 5, 10 and 15, from the lowest mark
    // up.
    for (int value = -bottom; value <= top; value += step)
        m_yTicks.append({.at = (top - value) / span, .label = QString::number(std::abs(value))});

    const qint64 first = h.periods.first().date.time_since_epoch().count();
    const qint64 last = h.periods.last().date.time_since_epoch().count();
    // A lone comparison stands in the middle; the others spread between margins of half a slot.
    const auto xOf = [&](const Instant& date) {
        // Also holds for several comparisons with one and the same time, where the division below
        // would be by zero.
        if (last == first)
            return 0.5;
        // The periods have to be in order of date, as the first and last set the ends. Four of
        // them give a slot of 0.25, so the first stands at 0.125, the last at 0.875, and the
        // others between them in proportion to their time.
        const double slot = 1.0 / h.periods.size();
        return slot / 2 + (1 - slot) * double(date.time_since_epoch().count() - first) / double(last - first);
    };
    for (qsizetype index = 0; index < h.periods.size(); ++index) {
        const IGHighlights::Period& period = h.periods[index];
        const double x = xOf(period.date);
        // The first bar has no neighbour before it, so a lone bar leaves the gap at the 1 that
        // update() has set.
        if (index > 0)
            m_barGap = std::min(m_barGap, x - xOf(h.periods[index - 1].date));
        m_bars.append({.x = x, .up = period.gained / span, .down = period.lost / span});
    }
    // Dates stand where their comparisons are, at least a sixth of the width apart, so that comparisons that
    // crowd into a few days do not write their dates over each other. The last date is always told.
    constexpr double labelGap = 1.0 / 6;
    struct Tick {
        double x;
        QString label;
    };
    QList<Tick> ticks;
    for (qsizetype index = 0; index < h.periods.size(); ++index) {
        const Tick tick{xOf(h.periods[index].date), IGFmt::date(h.periods[index].date, u"MMMd")};
        const bool isLast = index == h.periods.size() - 1;
        // The label is compared too, so that two comparisons on one day do not write the same date
        // twice, however far apart they stand.
        if (ticks.isEmpty() || (tick.x - ticks.last().x >= labelGap && tick.label != ticks.last().label)) {
            ticks.append(tick);
        } else if (isLast && ticks.size() > 1) {
            // The last date takes the place of the tick it would crowd. It lies no further left
            // than that tick, so the distance to the one before still holds. With a single tick
            // there is nothing to replace: distinct first and last times stand at least half the
            // width apart, so the last can only have been refused for bearing the same label.
            ticks.last() = tick;
        }
    }
    for (const Tick& tick : std::as_const(ticks))
        m_xTicks.append({.at = tick.x, .label = tick.label});
}

QString IGInsightsPageModel::periodDetail(int gained, int lost)
{
    // Each half chooses its wording by its own number, so one arrival and three departures read
    // correctly in Portuguese. The loss is written with a true minus sign, not a hyphen.
    return localizedCount(gained, u"+%1 gained", u"+%1 gained", u"+%1 chegou", u"+%1 chegaram").arg(gained) + u" · "_s
           + localizedCount(lost, u"\u2212%1 lost", u"\u2212%1 lost", u"\u2212%1 saiu", u"\u2212%1 saíram").arg(lost);
}

void IGInsightsPageModel::updateCallouts(const IGHighlights& h, Instant now)
{
    const auto callout = [&](const QString& title, const IGHighlights::Period& period, const QString& color,
                             const QString& icon) {
        // A negative net brings its minus from QString::number(), and a net of zero stays without
        // a sign. With 5 gained and 3 lost the text begins with +2.
        const int net = period.gained - period.lost;
        return IGPeriodCallout{
            .title = title,
            .icon = icon,
            .color = color,
            .net = (net >= 1 ? u"+"_s : QString()) + QString::number(net) + u" · "_s
                   + IGFmt::range(period.fromDate, period.date, now),
            .detail = periodDetail(period.gained, period.lost),
        };
    };
    if (const auto best = h.best())
        m_callouts.append(callout(localized(u"Best period", u"Melhor período"), *best, u"Style.gained"_s,
                                  u"arrow.up.right.circle.fill"_s));
    if (const auto worst = h.worst())
        m_callouts.append(callout(localized(u"Worst period", u"Pior período"), *worst, u"Style.lost"_s,
                                  u"arrow.down.right.circle.fill"_s));
}

namespace {

/// The most accounts that the list of the biggest shows.
constexpr qsizetype mostBiggest = 12;

} // namespace

/// The followers with the most followers of their own, at most `mostBiggest` of them, and the verified followers, both
/// largest first. The followers are read in parts at once: there may be hundreds of thousands.
IGInsightsPageModel::FollowerRanks IGInsightsPageModel::rank(const IGInsights& insights, const IGProfileTable& profiles)
{
    // Equal counts are ordered by name, because std::partial_sort is not stable. The same
    // followers and profiles thus give equal ranks, and the comparison with the earlier value does
    // not report a change that is none.
    const auto larger = [](const Ranked& a, const Ranked& b) {
        return a.count != b.count ? a.count > b.count : a.username < b.username;
    };
    // Sorts only as far as needed and drops the rest; fewer entries than `most` are all kept, in
    // order.
    const auto keepLargest = [&larger](std::vector<Ranked>& ranked, qsizetype most) {
        const auto kept = std::min<qsizetype>(most, qsizetype(ranked.size()));
        std::partial_sort(ranked.begin(), ranked.begin() + kept, ranked.end(), larger);
        ranked.resize(size_t(kept));
    };
    struct Part {
        std::vector<Ranked> counted;
        std::vector<Ranked> verified;
    };
    const QStringList& followers = insights.sortedFollowers;
    const auto parts = scanInParts<Part>(followers.size(), [&](Part& part, qsizetype begin, qsizetype end) {
        for (qsizetype at = begin; at < end; ++at) {
            const IGProfile* profile = profiles.find(followers[at]);
            // A follower without a known profile counts neither as big nor as verified.
            if (!profile)
                continue;
            if (profile->followerCount)
                part.counted.push_back({followers[at], *profile->followerCount, profile->followerCount});
            // A verified account with an unknown number of followers is ranked as if it had none,
            // but keeps the number itself empty, so that its row shows no figure instead of a
            // false 0.
            if (profile->isVerified == true)
                part.verified.push_back({followers[at], profile->followerCount.value_or(0), profile->followerCount});
        }
        // Trimming each part loses nothing, since an account among the 12 largest of all is also
        // among the 12 largest of its part. The verified ones are left whole here because their
        // full number is still to be counted.
        keepLargest(part.counted, mostBiggest);
    });
    std::vector<Ranked> counted, verified;
    for (const Part& part : parts) {
        counted.insert(counted.end(), part.counted.begin(), part.counted.end());
        verified.insert(verified.end(), part.verified.begin(), part.verified.end());
    }
    keepLargest(counted, mostBiggest);
    // The verified followers have to be counted before the next line cuts them down to the rows
    // that can show.
    FollowerRanks ranks{.biggest = QList<Ranked>(counted.begin(), counted.end()),
                        .verifiedCount = qsizetype(verified.size())};
    keepLargest(verified, mostShown);
    ranks.verified = QList<Ranked>(verified.begin(), verified.end());
    return ranks;
}

std::pair<IGRankedList, IGRankedList> IGInsightsPageModel::rankedLists() const
{
    // Only names and numbers are kept in the ranks; the rows are worded anew at each call. This
    // serves both updateLists() and the arrival of ranks from the worker.
    const std::optional<FollowerRanks>& ranks = m_ranks.value();
    QList<IGPersonRemark> big;
    QList<IGPersonRemark> blue;
    if (ranks) {
        for (const Ranked& entry : ranks->biggest)
            big.append(item(entry.username, followersText(entry.count), u"Brand.violet"_s));
        for (const Ranked& entry : ranks->verified)
            blue.append(
                item(entry.username, entry.followers ? followersText(*entry.followers) : QString(), u"Signal.info"_s));
    }
    // No total is passed, so the count is that of the rows, at most `mostBiggest`.
    IGRankedList biggest = list(
        u"chart.bar.fill"_s, u"Brand.violet"_s,
        localized(u"Biggest Accounts Following You", u"Maiores contas que te seguem"),
        localized(u"Based on each profile's followers (fetched gradually in the background).",
                  u"Pelos seguidores de cada perfil (lidos aos poucos em segundo plano)."),
        localized(u"Profile numbers are still being fetched.", u"Os números dos perfis ainda estão sendo lidos."), big);
    // The count covers all verified followers and not just the ranked rows: 75 of them show as 75,
    // with 60 rows in the list.
    IGRankedList verified = list(
        u"checkmark.seal.fill"_s, u"Signal.info"_s, localized(u"Verified Following You", u"Verificadas que te seguem"),
        localized(u"Blue-check accounts among your followers.", u"Contas com selo azul entre os seus seguidores."),
        localized(u"No verified accounts follow you (or profiles haven't been fetched yet).",
                  u"Nenhuma conta verificada te segue (ou os perfis ainda não foram lidos)."),
        blue, ranks ? ranks->verifiedCount : 0);
    if (!ranks) {
        // Until the first ranking neither the count nor the lack of rows is known.
        for (IGRankedList* unknown : {&biggest, &verified})
            unknown->count = unknown->empty = QString();
    }
    return {std::move(biggest), std::move(verified)};
}

void IGInsightsPageModel::updateLists(const IGInsights& insights, Instant now)
{
    const IGHighlights& h = insights.highlights;
    // Only the rows that can show are made; the lists themselves may hold thousands.
    const QList<IGPersonRemark> followAndLeave =
        shownOf(h.followAndLeave, [](const IGHighlights::FollowAndLeave& entry) {
            const int days = entry.days();
            // A stay of less than a full day has no number to tell, so it gets words of its own.
            return item(entry.username,
                        days < 1 ? localized(u"same day", u"mesmo dia")
                                 : localized(u"stayed %1d", u"ficou %1 d").arg(days),
                        u"Style.lost"_s);
        });
    const QList<IGPersonRemark> returned = shownOf(h.returned, [](const QString& username) {
        return item(username, localized(u"returned", u"voltou"), u"Style.gained"_s);
    });
    const QList<IGPersonRemark> repeat = shownOf(h.repeatLeavers, [](const IGHighlights::RepeatLeaver& entry) {
        return item(entry.username, localized(u"left %1×", u"%1× saiu").arg(entry.times), u"Style.notBack"_s);
    });
    const QList<IGPersonRemark> loyal = shownOf(h.loyal, [&now](const IGHighlights::Loyal& entry) {
        return item(entry.username, IGFmt::duration(entry.since, now), u"Signal.star"_s);
    });
    // The order matters: the ranked pair must follow these four, at positions 4 and 5, where ranks
    // arriving from the worker put their lists.
    m_lists = {
        list(u"arrow.uturn.left.circle.fill"_s, u"Style.lost"_s, localized(u"Followed and Left", u"Seguiram e saíram"),
             localized(u"Started following you and left in a later snapshot. Typical follow/unfollow pattern.",
                       u"Começaram a te seguir e saíram numa listagem seguinte. Padrão típico de follow/unfollow."),
             localized(u"No one has done this yet.", u"Ninguém fez isso por enquanto."), followAndLeave,
             h.followAndLeave.size()),
        list(u"arrow.triangle.2.circlepath.circle.fill"_s, u"Style.gained"_s,
             localized(u"Followed You Back Again", u"Voltaram a te seguir"),
             localized(u"Unfollowed at some point and are following you again.",
                       u"Saíram em algum momento e te seguem de novo."),
             localized(u"No one has returned yet.", u"Ninguém voltou ainda."), returned, h.returned.size()),
        list(u"repeat.circle.fill"_s, u"Style.notBack"_s, localized(u"On-and-Off Followers", u"Saem e voltam"),
             localized(u"Left your followers list more than once.", u"Saíram mais de uma vez dos seus seguidores."),
             localized(u"No one has left more than once.", u"Ninguém saiu mais de uma vez."), repeat,
             h.repeatLeavers.size()),
        list(u"medal.fill"_s, u"Signal.star"_s, localized(u"Most Loyal", u"Mais fiéis"),
             localized(u"Following you the longest (official export date).",
                       u"Te seguem há mais tempo (data do export oficial)."),
             localized(u"Import an official Instagram export to see since when each person follows you.",
                       u"Importe um export oficial do Instagram para saber desde quando cada um te segue."),
             loyal, h.loyal.size()),
    };
    const auto [biggest, verified] = rankedLists();
    // Brings the lists to six, the number that the arrival of new ranks checks for before it
    // replaces the last two.
    m_lists.append({biggest, verified});
}
