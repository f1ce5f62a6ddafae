/*
 * Turns the watcher's checks, baseline and problem into the text and chart figures that a QML
 * panel binds to. No result is stored here: the getters read the services again on each call, so
 * the refreshes set up in attached() are what keep the view current. For the chart, scale()
 * filters the history and IGWatchScale::of turns it into plot fractions, while timeMarks() labels
 * the same time span. Commands go straight to the watcher, and their results come back through its
 * changed signal.
 */
#include "Views/Activity/IGWatchPanelModel.h"

#include "Core/IGFmt.h"
#include "Instagram/Sync/IGDirectDownloader.h"
#include "Instagram/Watcher/IGWatcher.h"
#include "Views/Activity/PanelFigures.h"

#include <ranges>

using namespace std::chrono_literals;
using namespace PanelFigures;

void IGWatchPanelModel::attached()
{
    refreshOn(*m_watcher, &IGWatcher::changed);
    refreshOn(*m_downloader, &IGDirectDownloader::changed);
    // "Checked 5 minutes ago"
    refreshEvery(60s);
}

bool IGWatchPanelModel::syncing() const
{
    return m_downloader->isRunning();
}

bool IGWatchPanelModel::checking() const
{
    return m_watcher->checking();
}

QString IGWatchPanelModel::subtitle() const
{
    // A running sync wins over the time of the last check.
    if (syncing())
        return localized(u"Sync in progress", u"Sync em andamento");
    if (const std::optional<IGWatcher::Check>& check = m_watcher->lastCheck())
        return localized(u"Checked %1", u"Verificado %1").arg(IGFmt::relative(check->at, now()));
    return localized(u"Not checked yet", u"Ainda não verificado");
}

QString IGWatchPanelModel::followersNow() const
{
    const std::optional<IGWatcher::Check>& check = m_watcher->lastCheck();
    // A check can lack a follower count, so both optionals are tested before the count is
    // dereferenced.
    if (!check || !check->followers)
        return u"—"_s;
    return grouped(*check->followers);
}

QString IGWatchPanelModel::followersDelta() const
{
    return signedDelta(m_watcher->followersDelta());
}

QString IGWatchPanelModel::followersTone() const
{
    // A missing delta is taken as 0, so "unknown" and "unchanged" share the neutral tone.
    const qint64 delta = m_watcher->followersDelta().value_or(0);
    return delta > 0 ? u"gained"_s : delta < 0 ? u"lost"_s : u"primary"_s;
}

QString IGWatchPanelModel::followingDelta() const
{
    return signedDelta(m_watcher->followingDelta());
}

// Expects the checks in time order, since the first and last set the ends of the x axis. With
// counts 100 and 110 and a rule of 90, the range is 90 to 110: the points get y 0.5 and 0, and the
// rule gets 1.
IGWatchScale IGWatchScale::of(const QList<Check>& checks, std::optional<qint64> rule)
{
    IGWatchScale scale;
    // Returns the defaults, so the rule stays at -1 even if one was given. This also keeps minmax
    // from running on an empty range, which is undefined.
    if (checks.size() < 2)
        return scale;
    const auto [least, most] = std::ranges::minmax(checks | std::views::transform(&Check::followers));
    double low = double(rule ? std::min(least, *rule) : least);
    double high = double(rule ? std::max(most, *rule) : most);
    // Equal counts would make yOf divide by zero. Widened by one on each side, a flat 100 spans 99
    // to 101 and is drawn at mid-height, 0.5.
    if (high == low) {
        low -= 1;
        high += 1;
    }
    const Instant first = checks.first().at;
    // At least one unit of Duration, so that checks at the same instant don't divide by zero.
    const double span = double(std::max(checks.last().at - first, Duration(1)).count());
    // Inverted because y runs from the top: the highest value gives 0, the lowest 1.
    const auto yOf = [&](qint64 value) { return (high - double(value)) / (high - low); };
    for (const Check& check : checks)
        scale.curve.append({.x = double((check.at - first).count()) / span, .y = yOf(check.followers)});
    if (rule)
        scale.ruleY = yOf(*rule);
    return scale;
}

IGWatchScale IGWatchPanelModel::scale() const
{
    // Checks without a follower count are left out rather than drawn as zero.
    QList<IGWatchScale::Check> checks;
    for (const IGWatcher::Check& check : m_watcher->history()) {
        if (check.followers)
            checks.append({check.at, *check.followers});
    }
    const std::optional<IGWatcher::Check>& baseline = m_watcher->baseline();
    // A baseline that has no follower count also gives an empty rule.
    return IGWatchScale::of(checks, baseline ? baseline->followers : std::optional<qint64>());
}

QList<IGTimeMark> IGWatchPanelModel::timeMarks() const
{
    // Uses the same filter as scale(), so that marks 0 and 1 fall on the ends of the curve.
    std::optional<Instant> first;
    std::optional<Instant> last;
    for (const IGWatcher::Check& check : m_watcher->history()) {
        if (check.followers) {
            first = first.value_or(check.at);
            last = check.at;
        }
    }
    // Also covers a single counted check, where both ends are equal and there is no span to
    // divide.
    if (!first || first == last)
        return {};
    QList<IGTimeMark> marks;
    QString previous;
    for (const double at : {0.0, 0.5, 1.0}) {
        // Scaling by a double gives a fractional duration, which must be rounded to whole units
        // before it is added to the instant.
        const QString label = IGFmt::date(*first + std::chrono::round<Duration>((*last - *first) * at), u"jm");
        // Stores the new label while comparing it with the one before: labels 10:00, 10:00, 10:01
        // yield marks at 0 and 1 only.
        if (label == std::exchange(previous, label))
            continue;
        marks.append({.at = at, .label = label});
    }
    return marks;
}

QString IGWatchPanelModel::baselineNote() const
{
    const std::optional<IGWatcher::Check>& baseline = m_watcher->baseline();
    if (!baseline || !baseline->followers)
        return {};
    return localized(u"Baseline: %1 followers, read %2 right after sync. Public counts also include deactivated "
                     u"accounts, so I always compare against this number.",
                     u"Referência: %1 seguidores, lida %2 logo após o sync. O número público conta também desativadas, "
                     u"então comparo sempre com ele mesmo.")
        .arg(grouped(*baseline->followers), IGFmt::relative(baseline->at, now()));
}

QString IGWatchPanelModel::problem() const
{
    return m_watcher->problem().value_or(QString());
}

QString IGWatchPanelModel::ownUsername() const
{
    return m_watcher->ownUsername();
}

QString IGWatchPanelModel::handle() const
{
    const QString username = ownUsername();
    return username.isEmpty() ? localized(u"not set", u"não definido") : u"@"_s + username;
}

void IGWatchPanelModel::checkNow()
{
    m_watcher->checkNow(false);
}

void IGWatchPanelModel::setHandle(const QString& username)
{
    m_watcher->setOwnUsername(username);
}
