/*
 * Feeds the activity page's engine panels: photos, counts, blocks, watch and action queue. The
 * models share one pattern: attached() ties a model to its services' signals, getters read those
 * services at each call, and commands go straight to the service. What is kept in a model is the
 * exception: lists that are compared in update(), so that an unchanged one is not announced again,
 * and the size of the photo cache, which a task measures. The helpers at the top give the panels
 * the same number formats, status words and bar shares.
 */
#include "Views/Activity/IGEnginePanelModels.h"

#include "Core/IGFmt.h"
#include "Core/PlatformWords.h"
#include "Instagram/Actions/IGActionQueue.h"
#include "Instagram/Lookup/IGCountsWorker.h"
#include "Instagram/Lookup/IGProfileFetcher.h"
#include "Instagram/People/IGAvatarPrefetch.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/Sync/IGDirectDownloader.h"
#include "Instagram/Watcher/IGWatcher.h"

#include <QLocale>

#include <algorithm>
#include <ranges>

using namespace std::chrono_literals;

namespace {

// Uses the system's locale, so 12345 reads "12,345" in US English and "12.345" in Brazilian
// Portuguese.
QString grouped(qint64 value)
{
    return QLocale::system().toString(value);
}

/// "+12", "-3", "0": no grouping.
QString signedDelta(std::optional<qint64> delta)
{
    // A missing delta reads the same as no change. recentReads() leaves both out before it calls
    // this; the watch panel shows the "0".
    if (!delta)
        return u"0"_s;
    return (*delta > 0 ? u"+"_s : QString()) + QString::number(*delta);
}

// `running` and `error` keep their defaults here; queued() of the action queue sets them
// afterwards.
IGPanelRow row(const QString& username, QString detail, QString tone)
{
    return {.username = username, .detail = std::move(detail), .tone = std::move(tone)};
}

/// What the counts reader does now: "Reading @ana…", "Paused", "Next read at 14:05:10"…
QString countsStatus(const IGCountsWorker& counts, Instant now)
{
    using Kind = IGCountsWorker::State::Kind;
    // One copy of the state for the whole sentence, so the kind and its time belong together.
    const IGCountsWorker::State state = counts.state();
    switch (state.kind) {
    // If the reader names no current account, the text shrinks to "Reading @…".
    case Kind::running: return localized(u"Reading @", u"Lendo @") + counts.current().value_or(QString()) + u"…"_s;
    case Kind::paused: return localized(u"Paused", u"Pausado");
    case Kind::backoff:
        // Without an end time, `now` stands in, so there is still a time to word.
        return localized(u"Instagram limited reads · resumes ", u"O Instagram limitou as leituras · volto ")
               + IGFmt::relative(state.until.value_or(now), now);
    case Kind::waiting:
        return localized(u"Next read at ", u"Próxima leitura às ") + IGFmt::date(state.until.value_or(now), u"jms");
    case Kind::idle:
        // One account that was never read is enough for "Waiting"; the caught-up sentences below
        // hold only when none is left.
        if (counts.never() >= 1)
            return localized(u"Waiting", u"Aguardando");
        if (state.until)
            return localized(u"All caught up · next refresh ", u"Tudo em dia · próxima renovação ")
                   + IGFmt::day(*state.until, now);
        return localized(u"All caught up", u"Tudo em dia");
    }
    // The switch has no default, so a new kind needs its own case: running into this macro is
    // undefined behaviour.
    Q_UNREACHABLE();
}

// Gives a bar's share, kept between 0 and 1. 30 of 120 gives 0.25 and 130 of 120 gives 1. A total
// of 0 is raised to 1 to avoid a division by zero, so 0 of 0 gives 0 and 5 of 0 gives 1.
double fraction(qint64 value, qint64 total)
{
    return std::clamp(double(value) / double(std::max<qint64>(total, 1)), 0.0, 1.0);
}

} // namespace

// Photos

void IGPhotosPanelModel::attached()
{
    refreshOn(services().directory, &IGProfileDirectory::changed);
    refreshOn(services().directory.prefetch(), &IGAvatarPrefetch::progressChanged);
    // The cache size is measured here and after clear(), not at each refresh, so sizeLine() keeps
    // its figure while photos are being downloaded.
    measure();
}

void IGPhotosPanelModel::update()
{
    // `this->` is needed, because the new local already hides the method in its own initializer.
    // The rows are set only when the names differ; the list is copied into m_recent first and then
    // moved on.
    if (QStringList recent = this->recent(); recent != m_recent) {
        m_recent = recent;
        m_recentRows.setValues(std::move(recent));
    }
}

void IGPhotosPanelModel::measure()
{
    // A lambda's captures live in the closure, not in the coroutine's frame. The closure is
    // therefore moved into m_tasks: called from this local, the coroutine would lose `this` as
    // soon as measure() returned.
    auto count = [this](std::stop_token stop) -> QCoro::Task<> {
        const IGAvatarCacheSize size = co_await services().directory.avatarCacheSize(stop);
        // The wait may have ended because of a stop, so the result is dropped before any member is
        // touched.
        if (stop.stop_requested())
            co_return;
        m_size = std::pair{size.bytes, size.count};
        // The size comes in long after measure() has returned and no service signal goes with it,
        // so the model has to refresh itself.
        refresh();
    };
    m_tasks.start(std::move(count));
}

bool IGPhotosPanelModel::isRunning() const
{
    // The prefetch counts as running for as long as it has a total; subtitle() and canDownload()
    // both rely on this.
    return services().directory.prefetch().total() >= 1;
}

QString IGPhotosPanelModel::subtitle() const
{
    const IGProfileDirectory& directory = services().directory;
    const IGAvatarPrefetch& prefetch = directory.prefetch();
    // The order of the cases matters: photos are usually still missing during a download, and the
    // progress should win over the missing count. With 37 of 40 cached and no download the line
    // reads "3 missing".
    if (isRunning()) {
        return localized(u"Downloading %1 of %2…", u"Baixando %1 de %2…")
            .arg(QString::number(prefetch.done()), QString::number(prefetch.total()));
    }
    if (directory.cachedAvatarCount() < directory.avatarTotal()) {
        return localized(u"%1 missing", u"%1 faltando")
            .arg(QString::number(directory.avatarTotal() - directory.cachedAvatarCount()));
    }
    return localized(u"All saved %1", u"Todas salvas %1").arg(PlatformWords::onThisComputer());
}

QString IGPhotosPanelModel::recentHint()
{
    return localized(u"Hover to see who it is · %1 opens full-size photo",
                     u"Passe o mouse para ver quem é · %1 abre a foto grande")
        .arg(PlatformWords::forceTouch(true));
}

QString IGPhotosPanelModel::savedText() const
{
    return grouped(services().directory.cachedAvatarCount());
}

QString IGPhotosPanelModel::missingText() const
{
    const IGProfileDirectory& directory = services().directory;
    // Held at 0 in case more photos are cached than are counted in the total: 42 cached of 40
    // gives 0, not -2.
    return grouped(std::max(directory.avatarTotal() - directory.cachedAvatarCount(), 0));
}

QString IGPhotosPanelModel::failedText() const
{
    return grouped(services().directory.failed().size());
}

bool IGPhotosPanelModel::hasFailures() const
{
    return !services().directory.failed().isEmpty();
}

double IGPhotosPanelModel::progress() const
{
    const IGProfileDirectory& directory = services().directory;
    return fraction(directory.cachedAvatarCount(), directory.avatarTotal());
}

QString IGPhotosPanelModel::sizeLine() const
{
    // Empty until the first measurement is in.
    if (!m_size)
        return {};
    // The file count is used twice: first to choose between the singular and the plural text, then
    // as %2.
    return localizedCount(m_size->second, u"%1 in %2 file · one per person; photo updates replace the file",
                          u"%1 across %2 files · one per person; photo updates replace the file",
                          u"%1 em %2 arquivo · uma por pessoa; trocou de foto, o arquivo é substituído",
                          u"%1 em %2 arquivos · uma por pessoa; trocou de foto, o arquivo é substituído")
        .arg(QLocale::system().formattedDataSize(m_size->first), QString::number(m_size->second));
}

QStringList IGPhotosPanelModel::recent() const
{
    // At most 16 names; mid() returns fewer when the list is shorter. update() compares just
    // these, so a change further down goes unnoticed.
    return services().directory.prefetch().recent().mid(0, 16);
}

bool IGPhotosPanelModel::canDownload() const
{
    const IGProfileDirectory& directory = services().directory;
    // False during a download too, although photos are still missing then.
    return !isRunning() && directory.cachedAvatarCount() < directory.avatarTotal();
}

void IGPhotosPanelModel::downloadMissing()
{
    services().directory.prefetchAvatars();
}

void IGPhotosPanelModel::stop()
{
    services().directory.cancelPrefetch();
}

void IGPhotosPanelModel::clear()
{
    services().directory.clearAvatars();
    // m_size still holds the figure from before; it stays on show until this new measurement
    // arrives.
    measure();
}

// Counts

void IGCountsPanelModel::attached()
{
    refreshOn(services().counts, &IGCountsWorker::changed);
    refreshOn(services().directory, &IGProfileDirectory::changed);
    // "resumes in 3 minutes"
    refreshEvery(60s);
}

// Rebuilds the five top rows and compares them as a whole, so a new delta or count in one row is
// enough to announce the list, while a refresh that changes nothing stays silent.
void IGCountsPanelModel::update()
{
    QList<IGPanelRow> top;
    for (const ProfileRankings::Mover& mover : services().directory.rankings().movers() | std::views::take(5)) {
        top.append(row(mover.username,
                       (mover.delta >= 1 ? u"+"_s : QString()) + IGNum::compact(mover.delta) + u" · "_s
                           + IGNum::compact(mover.count),
                       mover.delta < 0 ? u"lost"_s : u"gained"_s));
    }
    if (top != m_topGrowers) {
        m_topGrowers = std::move(top);
        emit listsChanged();
    }
}

QString IGCountsPanelModel::subtitle() const
{
    // The same words as in IGCountsRowModel::status(), since both go through countsStatus().
    return countsStatus(services().counts, now());
}

QString IGCountsPanelModel::freshText() const
{
    return grouped(services().counts.fresh());
}

QString IGCountsPanelModel::neverText() const
{
    return grouped(services().counts.never());
}

QString IGCountsPanelModel::readNowText() const
{
    return grouped(services().counts.readsThisSession());
}

double IGCountsPanelModel::progress() const
{
    return fraction(services().counts.fresh(), services().counts.total());
}

QList<IGDueWeek> IGCountsPanelModel::dueWeeks() const
{
    const QList<int> weeks = services().counts.dueByWeek(5);
    int sum = 0;
    int highest = 0;
    for (int count : weeks) {
        sum += count;
        highest = std::max(highest, count);
    }
    QList<IGDueWeek> list;
    // With nothing due there are no bars at all, so the view can tell an empty forecast from a low
    // one.
    if (sum < 1)
        return list;
    // Counts of 4, 8, 0, 2 and 2 have 8 as the highest, which gives shares of 0.5, 1, 0, 0.25 and
    // 0.25 under the labels "this", "+1", "+2", "+3" and "+4".
    for (qsizetype i = 0; i < weeks.size(); ++i) {
        list.append({.label = i == 0 ? localized(u"this", u"esta") : u"+"_s + QString::number(i),
                     .figure = grouped(weeks[i]),
                     .share = fraction(weeks[i], highest)});
    }
    return list;
}

QList<IGPanelRow> IGCountsPanelModel::recentReads() const
{
    QList<IGPanelRow> list;
    for (const IGCountsWorker::Read& read : services().counts.recent().mid(0, 6)) {
        // Holds up to two parts, and joining them sets the separator only between two. A read with
        // neither followers nor a change gives an empty detail.
        QStringList parts;
        if (read.followers)
            parts.append(IGNum::compact(*read.followers) + localized(u" fol.", u" seg."));
        if (read.delta && *read.delta != 0)
            parts.append(signedDelta(read.delta));
        // Missing and zero both end up in the "secondary" tone.
        const qint64 delta = read.delta.value_or(0);
        list.append(row(read.username, parts.join(u" · "_s),
                        delta < 0   ? u"lost"_s
                        : delta > 0 ? u"gained"_s
                                    : u"secondary"_s));
    }
    return list;
}

bool IGCountsPanelModel::isPaused() const
{
    return services().counts.isPaused();
}

void IGCountsPanelModel::togglePause()
{
    services().counts.setPaused(!services().counts.isPaused());
}

void IGCountsRowModel::attached()
{
    refreshOn(services().counts, &IGCountsWorker::changed);
    // "resumes in 3 minutes"
    refreshEvery(60s);
}

QString IGCountsRowModel::status() const
{
    return countsStatus(services().counts, now());
}

bool IGCountsRowModel::isPaused() const
{
    return services().counts.isPaused();
}

void IGCountsRowModel::togglePause()
{
    services().counts.setPaused(!services().counts.isPaused());
}

// Blocks

void IGBlocksPanelModel::attached()
{
    refreshOn(services().profileFetcher, &IGProfileFetcher::changed);
    refreshOn(services().directory, &IGProfileDirectory::changed);
}

void IGBlocksPanelModel::update()
{
    const ProfileRankings& rankings = services().directory.rankings();
    // Cuts a set to its first 24 names in the set's own order, which bounds what the view has to
    // build.
    const auto firstOf = [](const std::set<ProfileRankings::Checked>& checked) {
        QStringList names;
        for (const ProfileRankings::Checked& check : checked | std::views::take(24))
            names.append(check.username);
        return names;
    };
    // The totals count the whole sets and are stored at each pass, even when the shortened lists
    // stay the same.
    m_blockedTotal = int(rankings.blocked().size());
    m_goneTotal = int(rankings.gone().size());
    QStringList firstBlocked = firstOf(rankings.blocked());
    QStringList firstGone = firstOf(rankings.gone());
    // Both lists are replaced together and share one signal, so a change in either has the view
    // read both.
    if (firstBlocked != m_blocked || firstGone != m_gone) {
        m_blocked = std::move(firstBlocked);
        m_gone = std::move(firstGone);
        emit listsChanged();
    }
}

QString IGBlocksPanelModel::subtitle() const
{
    return services().profileFetcher.statusText();
}

QString IGBlocksPanelModel::blockedCount() const
{
    return grouped(m_blockedTotal);
}

QString IGBlocksPanelModel::goneCount() const
{
    return grouped(m_goneTotal);
}

QString IGBlocksPanelModel::queued() const
{
    return grouped(services().profileFetcher.remaining());
}

QVariantList IGBlocksPanelModel::recentChecks() const
{
    using Outcome = IGProfileFetcher::Recent::Outcome;
    QVariantList list;
    for (const IGProfileFetcher::Recent& recent : services().profileFetcher.recent().mid(0, 5)) {
        QString tone;
        // There is no default, so an outcome without a case would get an empty tone.
        switch (recent.outcome) {
        case Outcome::found: tone = u"gained"_s; break;
        case Outcome::unavailable: tone = u"secondary"_s; break;
        case Outcome::blocked: tone = u"lost"_s; break;
        case Outcome::failed: tone = u"warn"_s; break;
        }
        // QML sees each map as an object with these keys as its property names, so a renamed key
        // has to be renamed in the view as well.
        list.append(QVariantMap{{u"username"_s, recent.username},
                                {u"word"_s, IGProfileFetcher::label(recent.outcome)},
                                {u"tone"_s, tone},
                                {u"time"_s, IGFmt::date(recent.at, u"jm")}});
    }
    return list;
}

bool IGBlocksPanelModel::offersRestart() const
{
    using Kind = IGProfileFetcher::State::Kind;
    // run() asks this same method, so in these four states the button restarts the fetcher, and in
    // the others it flips the user's pause.
    const Kind kind = services().profileFetcher.state().kind;
    return kind == Kind::cooling || kind == Kind::needsLogin || kind == Kind::stopped || kind == Kind::broken;
}

bool IGBlocksPanelModel::isPaused() const
{
    return services().profileFetcher.isPausedByUser();
}

bool IGBlocksPanelModel::isStopped() const
{
    return services().profileFetcher.state().kind == IGProfileFetcher::State::Kind::stopped;
}

void IGBlocksPanelModel::run()
{
    IGProfileFetcher& fetcher = services().profileFetcher;
    if (offersRestart())
        fetcher.restart();
    else
        fetcher.setPausedByUser(!fetcher.isPausedByUser());
}

void IGBlocksPanelModel::recheckGone()
{
    services().profileFetcher.retryUnavailable();
}

void IGBlocksPanelModel::cancel()
{
    services().profileFetcher.cancel();
}

// Watch

void IGWatchPanelModel::attached()
{
    refreshOn(services().watcher, &IGWatcher::changed);
    // Needed because syncing() and the subtitle depend on the downloader, whose start and end the
    // watcher's signal need not cover.
    refreshOn(services().downloader, &IGDirectDownloader::changed);
    // "Checked 5 minutes ago"
    refreshEvery(60s);
}

bool IGWatchPanelModel::syncing() const
{
    return services().downloader.isRunning();
}

bool IGWatchPanelModel::checking() const
{
    return services().watcher.checking();
}

QString IGWatchPanelModel::subtitle() const
{
    // A running sync outranks the time of the last check.
    if (syncing())
        return localized(u"Sync in progress", u"Sync em andamento");
    if (const std::optional<IGWatcher::Check>& check = services().watcher.lastCheck())
        return localized(u"Checked ", u"Verificado ") + IGFmt::relative(check->at, now());
    return localized(u"Not checked yet", u"Ainda não verificado");
}

QString IGWatchPanelModel::followersNow() const
{
    const std::optional<IGWatcher::Check>& check = services().watcher.lastCheck();
    // A check can exist without a follower count; the dash covers that case as well as no check at
    // all.
    if (!check || !check->followers)
        return u"—"_s;
    return grouped(*check->followers);
}

QString IGWatchPanelModel::followersDelta() const
{
    return signedDelta(services().watcher.followersDelta());
}

QString IGWatchPanelModel::followersTone() const
{
    // A missing delta takes the neutral tone, in line with the "0" that followersDelta() shows for
    // it.
    const qint64 delta = services().watcher.followersDelta().value_or(0);
    return delta > 0 ? u"gained"_s : delta < 0 ? u"lost"_s : u"primary"_s;
}

QString IGWatchPanelModel::followingDelta() const
{
    return signedDelta(services().watcher.followingDelta());
}

// Maps the checks to a unit square: x runs from 0 at the first check to 1 at the last, y from 0 at
// the highest value down to 1 at the lowest. The checks must come in order of time. For followers
// of 100 and 110 with a rule at 90, the range is 90 to 110, so the points lie at y 0.5 and 0 and
// the rule at 1.
IGWatchScale IGWatchScale::of(const QList<Check>& checks, std::optional<qint64> rule)
{
    IGWatchScale scale;
    // One point makes no curve. The result then has no rule either, and minmax() below, which must
    // not get an empty range, is never reached.
    if (checks.size() < 2)
        return scale;
    const auto [least, most] = std::ranges::minmax(checks | std::views::transform(&Check::followers));
    // The rule widens the range, so that its line stays inside the square even when all checks lie
    // above or below it.
    double low = double(rule ? std::min(least, *rule) : least);
    double high = double(rule ? std::max(most, *rule) : most);
    // A flat curve would divide by zero in yOf(). Widened by one each way, a constant 100 has the
    // range 99 to 101 and runs through the middle at 0.5.
    if (high == low) {
        low -= 1;
        high += 1;
    }
    const Instant first = checks.first().at;
    // At least one tick, so that checks with the same time do not divide by zero.
    const double span = double(std::max(checks.last().at - first, Duration(1)).count());
    // Subtracting from `high` turns the axis around, as y grows downwards on screen.
    const auto yOf = [&](qint64 value) { return (high - double(value)) / (high - low); };
    for (const Check& check : checks)
        scale.curve.append({.x = double((check.at - first).count()) / span, .y = yOf(check.followers)});
    if (rule)
        scale.ruleY = yOf(*rule);
    return scale;
}

IGWatchScale IGWatchPanelModel::scale() const
{
    QList<IGWatchScale::Check> checks;
    for (const IGWatcher::Check& check : services().watcher.history()) {
        // A check without a follower count has no place on the curve and is skipped, not drawn as
        // 0.
        if (check.followers)
            checks.append({check.at, *check.followers});
    }
    const std::optional<IGWatcher::Check>& baseline = services().watcher.baseline();
    // No rule is drawn if there is no baseline, or if the baseline has no follower count.
    return IGWatchScale::of(checks, baseline ? baseline->followers : std::optional<qint64>());
}

// Labels the start, middle and end of the curve's time axis. It takes the same checks as scale(),
// those with a follower count, so a mark's `at` matches the curve's x.
QList<IGTimeMark> IGWatchPanelModel::timeMarks() const
{
    std::optional<Instant> first;
    std::optional<Instant> last;
    for (const IGWatcher::Check& check : services().watcher.history()) {
        if (check.followers) {
            // value_or() keeps the first time once it is set, while `last` moves on with each
            // check.
            first = first.value_or(check.at);
            last = check.at;
        }
    }
    // No such check, or no time between the first and the last, leaves no axis to label.
    if (!first || first == last)
        return {};
    QList<IGTimeMark> marks;
    QString previous;
    for (const double at : {0.0, 0.5, 1.0}) {
        // Scaling by a double gives a fractional duration, which round() brings back to whole
        // ticks before it is added. From 14:00 to 15:00 the marks say 14:00, 14:30 and 15:00.
        const QString label = IGFmt::date(*first + std::chrono::round<Duration>((*last - *first) * at), u"jm");
        // exchange() stores the new label and returns the one before, so a label equal to its
        // neighbour is dropped. If all checks fall within one minute, just the mark at 0 is left.
        if (label == std::exchange(previous, label))
            continue;
        marks.append({.at = at, .label = label});
    }
    return marks;
}

QString IGWatchPanelModel::baselineNote() const
{
    const std::optional<IGWatcher::Check>& baseline = services().watcher.baseline();
    // Both are needed, since the note quotes the baseline's count and its time.
    if (!baseline || !baseline->followers)
        return {};
    return localized(u"Baseline: ", u"Referência: ") + grouped(*baseline->followers)
           + localized(u" followers, read ", u" seguidores, lida ") + IGFmt::relative(baseline->at, now())
           + localized(u" right after sync. Public counts also include deactivated accounts, so I always compare "
                       u"against this number.",
                       u" logo após o sync. O número público conta também desativadas, então comparo sempre com ele "
                       u"mesmo.");
}

QString IGWatchPanelModel::problem() const
{
    return services().watcher.problem().value_or(QString());
}

QString IGWatchPanelModel::ownUsername() const
{
    return services().watcher.ownUsername();
}

QString IGWatchPanelModel::handle() const
{
    const QString username = ownUsername();
    // The placeholder is for display only; ownUsername() stays empty in that case.
    return username.isEmpty() ? localized(u"not set", u"não definido") : u"@"_s + username;
}

void IGWatchPanelModel::checkNow()
{
    services().watcher.checkNow(false);
}

void IGWatchPanelModel::setHandle(const QString& username)
{
    services().watcher.setOwnUsername(username);
}

// Action queue

void IGActionQueuePanelModel::attached()
{
    refreshOn(services().actions, &IGActionQueue::changed);
    // "next 3:04:05 PM" and the day's count move on by themselves.
    refreshEvery(60s);
}

QString IGActionQueuePanelModel::subtitle() const
{
    return services().actions.statusText();
}

QString IGActionQueuePanelModel::halted() const
{
    return services().actions.halted().value_or(QString());
}

QString IGActionQueuePanelModel::todayLine() const
{
    const IGActionQueue& queue = services().actions;
    return localized(u"%1 of %2 today", u"%1 de %2 hoje").arg(grouped(queue.doneToday()), grouped(queue.dailyLimit()));
}

double IGActionQueuePanelModel::todayProgress() const
{
    const IGActionQueue& queue = services().actions;
    return fraction(queue.doneToday(), queue.dailyLimit());
}

QList<IGPanelRow> IGActionQueuePanelModel::queued() const
{
    const IGActionQueue& queue = services().actions;
    QList<IGPanelRow> list;
    for (const IGActionItem& item : queue.items()) {
        const bool follows = item.kind == IGActionKind::follow;
        IGPanelRow entry =
            row(item.username, follows ? localized(u"follow", u"seguir") : localized(u"unfollow", u"deixar de seguir"),
                follows ? u"gained"_s : u"lost"_s);
        // The running item is found by its username and stays in its place in the list.
        entry.running = queue.running() == item.username;
        if (entry.running)
            entry.detail = localized(u"now", u"agora") + u" · "_s + entry.detail;
        // Empty for an item that carries no error.
        entry.error = item.lastError ? item.lastError->description() : QString();
        list.append(entry);
    }
    return list;
}

QList<IGPanelRow> IGActionQueuePanelModel::failures() const
{
    QList<IGPanelRow> list;
    const QMap<QString, IGActionFailure>& failed = services().actions.failed();
    // The map is sorted by key, so the failures are listed by username, not by time.
    for (auto it = failed.begin(); it != failed.end(); ++it)
        list.append(row(it.key(), it.value().problem.description(), u"lost"_s));
    return list;
}

bool IGActionQueuePanelModel::isPaused() const
{
    return services().actions.isPaused();
}

void IGActionQueuePanelModel::togglePause()
{
    IGActionQueue& queue = services().actions;
    if (queue.isPaused())
        queue.resume();
    else
        queue.pause();
}

void IGActionQueuePanelModel::remove(const QString& username)
{
    services().actions.remove(username);
}

void IGActionQueuePanelModel::retry(const QString& username)
{
    IGActionQueue& queue = services().actions;
    const auto it = queue.failed().constFind(username);
    // Returns without a word if the name has no failure or its kind is unknown: a retry has to
    // repeat the same action, and guessing could follow someone who was to be unfollowed.
    if (it == queue.failed().constEnd() || !it->kind)
        return;
    queue.enqueue({username}, *it->kind);
}

void IGActionQueuePanelModel::dismiss(const QString& username)
{
    services().actions.dismissFailure(username);
}
