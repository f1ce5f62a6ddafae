/*
 * Shows the profile fetcher's state beside the directory's blocked and gone rankings, and steers
 * the fetcher. The two name lists and their totals are copied in update(), while the other getters
 * read the fetcher at the time of the call. run() decides by offersRestart(), so the button's
 * action and the property cannot disagree.
 */
#include "Views/Activity/IGBlocksPanelModel.h"

#include "Core/IGFmt.h"
#include "Instagram/Lookup/IGProfileFetcher.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Views/Activity/PanelFigures.h"

#include <ranges>

using namespace PanelFigures;

void IGBlocksPanelModel::attached()
{
    refreshOn(*m_profileFetcher, &IGProfileFetcher::changed);
    refreshOn(*m_directory, &IGProfileDirectory::changed);
}

void IGBlocksPanelModel::update()
{
    const ProfileRankings& rankings = m_directory->rankings();
    const auto firstOf = [](const std::set<ProfileRankings::Checked>& checked) {
        QStringList names;
        // The set's own order decides which names come first; a smaller set gives a shorter list.
        for (const ProfileRankings::Checked& check : checked | std::views::take(24))
            names.append(check.username);
        return names;
    };
    // Taken from the whole sets, not from the cut lists: with 30 blocked, the count says 30 while
    // the list holds 24 names.
    m_blockedTotal = int(rankings.blocked().size());
    m_goneTotal = int(rankings.gone().size());
    QStringList firstBlocked = firstOf(rankings.blocked());
    QStringList firstGone = firstOf(rankings.gone());
    // One signal serves both lists, so a change in either has both read again.
    if (firstBlocked != m_blocked || firstGone != m_gone) {
        m_blocked = std::move(firstBlocked);
        m_gone = std::move(firstGone);
        emit listsChanged();
    }
}

QString IGBlocksPanelModel::subtitle() const
{
    return m_profileFetcher->statusText();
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
    return grouped(m_profileFetcher->remaining());
}

QList<IGRecentCheck> IGBlocksPanelModel::recentChecks() const
{
    using Outcome = IGProfileFetcher::Recent::Outcome;
    QList<IGRecentCheck> list;
    // mid() stops at the end of the list, so fewer than five checks are fine.
    for (const IGProfileFetcher::Recent& recent : m_profileFetcher->recent().mid(0, 5)) {
        QString color;
        // An outcome without a case here would leave the color empty.
        switch (recent.outcome) {
        case Outcome::found: color = u"Signal.gained"_s; break;
        case Outcome::unavailable: color = u"Label.secondary"_s; break;
        case Outcome::blocked: color = u"Signal.lost"_s; break;
        case Outcome::failed: color = u"Signal.warn"_s; break;
        }
        list.append({.username = recent.username,
                     .handle = u"@"_s + recent.username,
                     .word = IGProfileFetcher::label(recent.outcome),
                     .color = color,
                     .time = IGFmt::date(recent.at, u"jm")});
    }
    return list;
}

bool IGBlocksPanelModel::offersRestart() const
{
    using Kind = IGProfileFetcher::State::Kind;
    const Kind kind = m_profileFetcher->state().kind;
    // In these four states run() calls restart() and leaves the pause switch as it is; in any
    // other it flips the switch.
    return kind == Kind::cooling || kind == Kind::needsLogin || kind == Kind::stopped || kind == Kind::broken;
}

bool IGBlocksPanelModel::isPaused() const
{
    return m_profileFetcher->isPausedByUser();
}

bool IGBlocksPanelModel::isStopped() const
{
    return m_profileFetcher->state().kind == IGProfileFetcher::State::Kind::stopped;
}

void IGBlocksPanelModel::run()
{
    IGProfileFetcher& fetcher = *m_profileFetcher;
    if (offersRestart())
        fetcher.restart();
    else
        fetcher.setPausedByUser(!fetcher.isPausedByUser());
}

void IGBlocksPanelModel::recheckGone()
{
    m_profileFetcher->retryUnavailable();
}

void IGBlocksPanelModel::cancel()
{
    m_profileFetcher->cancel();
}
