/*
 * Turns the action queue's state into texts, figures and rows for a view, and passes the view's
 * commands back to the queue. Nothing is cached: the getters read the queue afresh at each call,
 * so they depend on the queue's signal and the minute timer to be asked again. The commands change
 * the queue alone and do not refresh the model themselves.
 */
#include "Views/Activity/IGActionQueuePanelModel.h"

#include "Instagram/Actions/IGActionQueue.h"
#include "Views/Activity/PanelFigures.h"

using namespace std::chrono_literals;
using namespace PanelFigures;

void IGActionQueuePanelModel::attached()
{
    refreshOn(*m_actions, &IGActionQueue::changed);
    // "next 3:04:05 PM" and the day's count move on by themselves.
    refreshEvery(60s);
}

QString IGActionQueuePanelModel::subtitle() const
{
    return m_actions->statusText();
}

QString IGActionQueuePanelModel::halted() const
{
    // An empty string stands for a queue that is not halted.
    return m_actions->halted().value_or(QString());
}

QString IGActionQueuePanelModel::todayLine() const
{
    const IGActionQueue& queue = *m_actions;
    return localized(u"%1 of %2 today", u"%1 de %2 hoje").arg(grouped(queue.doneToday()), grouped(queue.dailyLimit()));
}

double IGActionQueuePanelModel::todayProgress() const
{
    const IGActionQueue& queue = *m_actions;
    return fraction(queue.doneToday(), queue.dailyLimit());
}

QList<IGPanelRow> IGActionQueuePanelModel::queued() const
{
    const IGActionQueue& queue = *m_actions;
    QList<IGPanelRow> list;
    for (const IGActionItem& item : queue.items()) {
        const bool follows = item.kind == IGActionKind::follow;
        IGPanelRow entry =
            row(item.username, follows ? localized(u"follow", u"seguir") : localized(u"unfollow", u"deixar de seguir"),
                follows ? u"gained"_s : u"lost"_s);
        // Matched by username, not by place in the list.
        entry.running = queue.running() == item.username;
        // The running row reads "now · follow" in English, the others just "follow" or "unfollow".
        if (entry.running)
            entry.detail = localized(u"now", u"agora") + u" · "_s + entry.detail;
        entry.error = item.lastError ? item.lastError->description() : QString();
        list.append(entry);
    }
    return list;
}

QList<IGPanelRow> IGActionQueuePanelModel::failures() const
{
    QList<IGPanelRow> list;
    const QMap<QString, IGActionFailure>& failed = m_actions->failed();
    // QMap iterates by key, so the rows come sorted by username, not by when they failed.
    for (auto it = failed.begin(); it != failed.end(); ++it)
        list.append(row(it.key(), it.value().problem.description(), u"lost"_s));
    return list;
}

bool IGActionQueuePanelModel::isPaused() const
{
    return m_actions->isPaused();
}

void IGActionQueuePanelModel::togglePause()
{
    IGActionQueue& queue = *m_actions;
    if (queue.isPaused())
        queue.resume();
    else
        queue.pause();
}

void IGActionQueuePanelModel::remove(const QString& username)
{
    m_actions->remove(username);
}

void IGActionQueuePanelModel::retry(const QString& username)
{
    IGActionQueue& queue = *m_actions;
    const auto it = queue.failed().constFind(username);
    // A name that is not among the failures, or one stored without a kind, is left alone:
    // enqueue() must be told whether to follow or to unfollow.
    if (it == queue.failed().constEnd() || !it->kind)
        return;
    queue.enqueue({username}, *it->kind);
}

void IGActionQueuePanelModel::dismiss(const QString& username)
{
    m_actions->dismissFailure(username);
}
