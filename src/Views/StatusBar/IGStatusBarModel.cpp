/*
 * Turns the state of the background engines into the segments of the status bar and works out how
 * wide each text may be. segments() reads the engines and builds up to six entries, with the
 * wording left to the text methods, most of which pick the first state that applies. update() then
 * replaces the rows if anything differs and fits the texts into the room that the view reports
 * with its font and chrome. Several conditions occur both in segments() and in a text method, so
 * that icon, tint and wording agree; change them together.
 */
#include "Views/StatusBar/IGStatusBarModel.h"

#include "Core/IGFmt.h"
#include "Core/IGScroll.h"
#include "Core/PlatformWords.h"
#include "Instagram/Actions/IGActionQueue.h"
#include "Instagram/Lookup/IGCountsWorker.h"
#include "Instagram/Lookup/IGProfileFetcher.h"
#include "Instagram/People/IGAvatarPrefetch.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/Sync/IGDirectDownloader.h"
#include "Instagram/Watcher/IGWatcher.h"
#include "Views/StatusBar/SegmentFit.h"

#include <QFontMetricsF>

using namespace std::chrono_literals;

namespace {

// An alert implies that the segment needs action. The last argument is for one that needs the user
// without being an error, such as the watch waiting for a username.
IGBarSegment segment(QString key, QString icon, QString tint, bool busy, bool alert, QString text, QString tip,
                     bool needsAction = false)
{
    return {.key = std::move(key),
            .icon = std::move(icon),
            .tint = std::move(tint),
            .busy = busy,
            .alert = alert,
            .text = std::move(text),
            .tip = std::move(tip),
            .needsAction = alert || needsAction};
}

/// Which texts give way first when the bar is short of room: the figures that only say all is well before the
/// download that the user started.
int rankOf(const QString& key)
{
    // The position is the rank: counts is 0 and gives way first, sync is 5. A key missing from the
    // list would get -1 and rank below them all, so a new segment needs its place here.
    static const QStringList order{u"counts"_s, u"photos"_s, u"watch"_s, u"lookup"_s, u"queue"_s, u"sync"_s};
    return int(order.indexOf(key));
}

/// A few letters of a text that gives way, so that it still says which engine it is.
constexpr qreal elidedFloor = 56;

/// "+3 fol." and "-1 following", from "%1 fol." and "%1 following".
QString deltaPart(qint64 delta, QStringView english, QStringView portuguese)
{
    // QString::number() writes the minus itself, so the plus alone is added by hand; a zero gets
    // no sign.
    return localized(english, portuguese).arg((delta > 0 ? u"+"_s : QString()) + QString::number(delta));
}

} // namespace

void IGStatusBarModel::attached()
{
    refreshOn(*m_downloader, &IGDirectDownloader::changed);
    refreshOn(*m_directory, &IGProfileDirectory::changed);
    // The prefetch belongs to the directory but reports its progress by its own signal, which
    // photosText() depends on.
    refreshOn(m_directory->prefetch(), &IGAvatarPrefetch::progressChanged);
    refreshOn(*m_counts, &IGCountsWorker::changed);
    refreshOn(*m_profileFetcher, &IGProfileFetcher::changed);
    refreshOn(*m_watcher, &IGWatcher::changed);
    refreshOn(*m_actions, &IGActionQueue::changed);
    // "no change · 5 minutes ago" moves on by itself.
    refreshEvery(60s);
}

// The rows are replaced only when the segments differ, but the widths are worked out on each call,
// since the font, the room or the chrome can change while the segments stay the same.
void IGStatusBarModel::update()
{
    // The local variable hides the method of the same name even in its own initializer, hence
    // this->. The list is copied to m_segments before it is moved into the rows.
    if (QList<IGBarSegment> segments = this->segments(); segments != m_segments) {
        m_segments = segments;
        m_rows.setValues(std::move(segments));
    }
    const QFontMetricsF metrics(m_textFont);
    QList<SegmentNeed> needs;
    for (const IGBarSegment& segment : std::as_const(m_segments)) {
        // A pixel more than the text's advance, as a label rounds its width up.
        needs.append(
            {std::ceil(metrics.horizontalAdvance(segment.text)) + 1, rankOf(segment.key), segment.needsAction});
    }
    // Chrome is the width that each segment takes besides its text, so it comes off once per
    // segment: a room of 800 with a chrome of 40 and four segments leaves 640 for the texts.
    m_textWidths = fitSegments(needs, m_room - m_chrome * qreal(needs.size()), elidedFloor);
}

void IGStatusBarModel::setTextFont(const QFont& font)
{
    if (setInput(m_textFont, font))
        emit textFontChanged();
}

void IGStatusBarModel::setRoom(qreal room)
{
    if (setInput(m_room, room))
        emit roomChanged();
}

void IGStatusBarModel::setChrome(qreal chrome)
{
    if (setInput(m_chrome, chrome))
        emit chromeChanged();
}

bool IGStatusBarModel::isScrolling() const
{
    // Scrolling counts as going on for a short while after the last movement: 100 ms after it this
    // is true, from 250 ms on it is false.
    return now() - m_scroll->lastScrollAt() < 250ms;
}

// A running download comes first and hides an old error or checkpoint. Otherwise the error and the
// checkpoint decide together: an error alone is a failure, both mean that it can be resumed, a
// checkpoint alone is a pause. With none of the three the text would read as syncing, but
// segments() leaves the segment out then.
QString IGStatusBarModel::syncText() const
{
    const IGDirectDownloader& downloader = *m_downloader;
    const std::optional<IGSyncCheckpoint>& pending = downloader.pendingResume();
    if (!downloader.isRunning()) {
        // The description is cut to 40 characters to keep the bar short.
        if (downloader.error() && !pending)
            return localized(u"Sync failed · %1", u"Sync falhou · %1").arg(downloader.error()->description().left(40));
        if (downloader.error())
            return localized(u"Sync stopped · resumable", u"Sync parado · retomável");
        if (pending) {
            // Both lists count: 120 followers and 30 following read as 150 accounts saved.
            const qint64 saved = pending->followers.size() + pending->following.size();
            return localizedCount(saved, u"Sync paused · %1 account saved", u"Sync paused · %1 accounts saved",
                                  u"Sync pausado · %1 conta salva", u"Sync pausado · %1 contas salvas")
                .arg(QLocale::system().toString(saved));
        }
    }
    const qint64 accounts = downloader.downloadedFollowers() + downloader.downloadedFollowing();
    const int total = downloader.runningScope() == IGImportScope::both ? 2 : 1;
    // The list in progress is the one after those completed. Between the end of the last list and
    // the end of the run that would be one too many, so with two lists done of two it stays at 2/2
    // instead of 3/2.
    const int list = std::min(downloader.completedLists() + 1, total);
    return localizedCount(accounts, u"Syncing · %1 account · list %2/%3", u"Syncing · %1 accounts · list %2/%3",
                          u"Sincronizando · %1 conta · lista %2/%3", u"Sincronizando · %1 contas · lista %2/%3")
        .arg(QLocale::system().toString(accounts))
        .arg(list)
        .arg(total);
}

QString IGStatusBarModel::photosText() const
{
    const IGAvatarPrefetch& prefetch = m_directory->prefetch();
    const IGProfileDirectory& directory = *m_directory;
    const QString text = localized(u"Photos %1/%2", u"Fotos %1/%2");
    // Without a batch in progress the figures are the directory's, saved photos out of all; during
    // one they are the batch's own. segments() marks the photos as busy by the same total.
    if (prefetch.total() < 1)
        return text.arg(QString::number(directory.cachedAvatarCount()), QString::number(directory.avatarTotal()));
    return text.arg(QString::number(prefetch.done()), QString::number(prefetch.total()));
}

QString IGStatusBarModel::countsText() const
{
    using Kind = IGCountsWorker::State::Kind;
    const IGCountsWorker& counts = *m_counts;
    const IGCountsWorker::State state = counts.state();
    switch (state.kind) {
    case Kind::idle:
        // Idle is not the same as finished: while some accounts have never been counted, this
        // breaks out to the progress text below, such as "Followers 90/120".
        if (counts.never() != 0)
            break;
        if (state.until)
            return localized(u"Followers up to date · next %1", u"Seguidores em dia · próx. %1")
                .arg(IGFmt::day(*state.until, now()));
        return localized(u"Followers up to date", u"Seguidores em dia");
    case Kind::backoff:
        return localized(u"Followers · wait until %1", u"Seguidores · espera até %1")
            .arg(IGFmt::date(state.until.value_or(now()), u"jm"));
    case Kind::paused: return localized(u"Followers · paused", u"Seguidores · pausado");
    case Kind::waiting:
    case Kind::running: break;
    }
    return localized(u"Followers %1/%2", u"Seguidores %1/%2").arg(counts.fresh()).arg(counts.total());
}

// Each state has its own wording; only idle splits further, into a queue that still holds profiles
// and one that is done.
QString IGStatusBarModel::lookupText() const
{
    using Kind = IGProfileFetcher::State::Kind;
    const IGProfileFetcher& fetcher = *m_profileFetcher;
    const int remaining = fetcher.remaining();
    switch (fetcher.state().kind) {
    case Kind::cooling: return localized(u"Blocks · waiting", u"Bloqueios · aguardando");
    case Kind::idle:
        return remaining > 0 ? localized(u"Blocks · %1 queued", u"Bloqueios · %1 na fila").arg(remaining)
                             : localized(u"Blocks up to date", u"Bloqueios em dia");
    case Kind::running: return localized(u"Blocks · checking %1", u"Bloqueios · verificando %1").arg(remaining);
    case Kind::paused: return localized(u"Blocks · paused", u"Bloqueios · pausado");
    case Kind::waitingDownload: return localized(u"Blocks · after download", u"Bloqueios · após o download");
    case Kind::dailyLimit: return localized(u"Blocks · today's limit", u"Bloqueios · limite de hoje");
    case Kind::needsLogin: return localized(u"Blocks · log in to Instagram", u"Bloqueios · entre no Instagram");
    case Kind::stopped: return localized(u"Blocks · cancelled", u"Bloqueios · cancelado");
    case Kind::broken: return localized(u"Blocks · stopped", u"Bloqueios · parado");
    }
    Q_UNREACHABLE();
}

// The order decides what shows: a running download hides everything else, then come the changes
// since the last sync, then the time of the last check. problem() matters only before a first
// check has been recorded, where it separates "checking" from the request for a username.
QString IGStatusBarModel::watchText() const
{
    const IGWatcher& watcher = *m_watcher;
    if (m_downloader->isRunning())
        return localized(u"Sync in progress", u"Sync em andamento");
    const std::optional<qint64> followers = watcher.followersDelta();
    const std::optional<qint64> following = watcher.followingDelta();
    // The test is whether a delta is present, not its value, and one may come without the other.
    // With 3 and -1 the text reads "Changed: +3 fol. -1 following".
    if (followers || following) {
        QStringList parts;
        if (followers)
            parts.append(deltaPart(*followers, u"%1 fol.", u"%1 seg."));
        if (following)
            parts.append(deltaPart(*following, u"%1 following", u"%1 seguindo"));
        return localized(u"Changed: %1", u"Mudou: %1").arg(parts.join(u' '));
    }
    if (const std::optional<IGWatcher::Check>& check = watcher.lastCheck())
        return localized(u"Sync: no change · %1", u"Sync: nada mudou · %1").arg(IGFmt::relative(check->at, now()));
    if (!watcher.problem())
        return localized(u"Sync: checking…", u"Sync: verificando…");
    return localized(u"Sync: enter your @", u"Sync: informe seu @");
}

// Photos, counts, lookup and watch are in the list at all times; sync and queue join when they
// have something to show. The keys have to match those in rankOf().
QList<IGBarSegment> IGStatusBarModel::segments() const
{
    const IGDirectDownloader& downloader = *m_downloader;
    const IGProfileDirectory& directory = *m_directory;
    const IGCountsWorker& counts = *m_counts;
    const IGProfileFetcher& fetcher = *m_profileFetcher;
    const IGWatcher& watcher = *m_watcher;
    const IGActionQueue& queue = *m_actions;
    QList<IGBarSegment> list;

    // The segment stays after a run has ended for as long as an error or a checkpoint is left. An
    // error sets the warning icon and the alert, while a mere pause keeps the plain arrow.
    if (downloader.isRunning() || downloader.error() || downloader.pendingResume()) {
        list.append(segment(
            u"sync"_s, downloader.error() ? u"exclamationmark.triangle.fill"_s : u"arrow.down.circle.fill"_s,
            u"magenta"_s, downloader.isRunning(), downloader.error().has_value(), syncText(),
            localized(u"Downloading lists via API in the background. Click to view progress or cancel.",
                      u"Download das listas pela API, em segundo plano. Clique para ver o progresso ou cancelar.")));
    }

    // The tint turns to gained once the saved photos reach the total, which also holds with no
    // photos at all, 0 of 0.
    list.append(
        segment(u"photos"_s, u"photo.stack"_s,
                directory.cachedAvatarCount() < directory.avatarTotal() ? u"secondary"_s : u"gained"_s,
                directory.prefetch().total() > 0, false, photosText(),
                localized(u"Profile photos saved %1. Downloaded right after each sync, without using your session.",
                          u"Fotos de perfil salvas %1. Baixadas logo após cada sync, sem usar a sua sessão.")
                    .arg(PlatformWords::onThisComputer())));

    using CountsKind = IGCountsWorker::State::Kind;
    // The tint goes by accounts never counted, as the idle text does. Backoff is the one state
    // that raises an alert; a pause does not.
    list.append(segment(
        u"counts"_s, u"person.3.sequence.fill"_s, counts.never() != 0 ? u"secondary"_s : u"gained"_s,
        counts.state().kind == CountsKind::running, counts.state().kind == CountsKind::backoff, countsText(),
        localized(
            u"Followers/following/posts for each account, one every 20–40 s, refreshed roughly every 30 days. "
            u"No login.",
            u"Seguidores/seguindo/posts de cada conta, uma a cada 20–40 s, renovados ~a cada 30 dias. Sem login.")));

    using LookupKind = IGProfileFetcher::State::Kind;
    const LookupKind lookup = fetcher.state().kind;
    // The raised hand stays for idle, running, cooling, waiting for a download and the daily
    // limit.
    QString lookupIcon = u"hand.raised.fill"_s;
    if (lookup == LookupKind::paused)
        lookupIcon = u"pause.circle.fill"_s;
    else if (lookup == LookupKind::needsLogin)
        lookupIcon = u"person.crop.circle.badge.exclamationmark"_s;
    else if (lookup == LookupKind::stopped)
        lookupIcon = u"stop.circle"_s;
    else if (lookup == LookupKind::broken)
        lookupIcon = u"exclamationmark.octagon.fill"_s;
    // Cooling, a missing login and a breakdown raise the alert; paused, cancelled and the daily
    // limit do not, so these may give up their text like any quiet segment.
    list.append(segment(
        u"lookup"_s, lookupIcon, fetcher.pendingCount() == 0 ? u"gained"_s : u"secondary"_s,
        lookup == LookupKind::running,
        lookup == LookupKind::cooling || lookup == LookupKind::needsLogin || lookup == LookupKind::broken, lookupText(),
        localized(
            u"Checks, using your session, whether someone who left blocked you or deactivated their account. "
            u"Click to manage.",
            u"Verifica, com a sua sessão, se quem saiu te bloqueou ou desativou a conta. Clique para controlar.")));

    // This and the two flags below repeat the order of watchText(): a running download hides the
    // changes there, so the bell and the magenta tint must wait for its end too.
    const bool hasDelta = watcher.followersDelta() || watcher.followingDelta();
    const bool showsChange = hasDelta && !downloader.isRunning();
    // "Sync: enter your @": the watch cannot start until the user gives their username.
    const bool asksForUsername = !downloader.isRunning() && !hasDelta && !watcher.lastCheck() && watcher.problem();
    list.append(segment(
        u"watch"_s, showsChange ? u"bell.badge.fill"_s : u"dot.radiowaves.left.and.right"_s,
        showsChange ? u"magenta"_s : u"secondary"_s, watcher.checking(), false, watchText(),
        localized(u"Checks your profile numbers roughly every 45 min and compares against the reading right after the "
                  u"last sync.",
                  u"A cada ~45 min confere os números do seu perfil e compara com a leitura logo após o último sync."),
        asksForUsername));

    // A halted queue is shown even with no items left, so that its alert is not lost; an idle,
    // empty one takes no room.
    if (!queue.items().isEmpty() || queue.running() || queue.halted()) {
        list.append(segment(
            u"queue"_s, u"person.2.slash.fill"_s, u"lost"_s, queue.running().has_value(), queue.halted().has_value(),
            queue.statusText(),
            localized(u"Follow/unfollow queue, one at a time with pauses. Click to view and manage.",
                      u"Fila de seguir/deixar de seguir, uma por vez e com pausas. Clique para ver e controlar.")));
    }
    return list;
}
