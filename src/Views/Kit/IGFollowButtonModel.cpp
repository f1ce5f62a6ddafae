/*
 * Decides what one follow button shows and does. `update` derives a phase from the follow state,
 * the confirmation deadline and the queue's status for the account; the texts, symbol, tint and
 * permitted clicks all follow from that phase. A click either opens the confirmation window or
 * hands an action to the queue, whose change signal leads back to `update`. The position, failure
 * and completed action are details of their own phases and may be stale in others.
 */
#include "Views/Kit/IGFollowButtonModel.h"

#include "Core/IGFmt.h"
#include "Instagram/Actions/IGActionQueue.h"

void IGFollowButtonModel::setUsername(const QString& username)
{
    if (m_username == username)
        return;
    // A confirmation belongs to the account that was clicked, not to the one a recycled row shows next.
    m_confirmUntil.reset();
    setInput(m_username, username);
    emit usernameChanged();
}

void IGFollowButtonModel::attached()
{
    // `m_confirmEnds` is null until this runs, which is why `click` and `forceClick` check
    // `isAttached()` before reaching code that uses it.
    m_confirmEnds = std::make_unique<Alarm>(*m_clock);
    refreshOn(*m_actions, &IGActionQueue::changed);
}

void IGFollowButtonModel::update()
{
    // The deadline itself is already too late: a refresh exactly `confirmWindow` after the click
    // closes the window.
    if (m_confirmUntil && now() >= *m_confirmUntil)
        m_confirmUntil.reset();

    // This is what the button shows when the queue has nothing to say. The status below overrides
    // it, and both early returns leave it standing.
    m_phase = m_youFollow ? (m_confirmUntil ? Phase::confirm : Phase::unfollow) : Phase::follow;
    const auto status = m_username.isEmpty() ? std::nullopt : m_actions->status(m_username);
    if (!status)
        return;
    if (std::holds_alternative<IGActionStatus::Running>(*status)) {
        m_phase = Phase::running;
    } else if (const auto* queued = std::get_if<IGActionStatus::Queued>(&*status)) {
        m_phase = Phase::queued;
        m_position = queued->position;
    } else if (const auto* failure = std::get_if<IGActionFailure>(&*status)) {
        m_phase = Phase::failed;
        m_failure = *failure;
    } else if (const auto* done = std::get_if<IGActionDone>(&*status)) {
        // What the newest snapshot already saw is the snapshot's to show.
        if (m_since.isValid() && done->at < toInstant(m_since))
            return;
        // An action dated exactly at `m_since` still gets here and shows as done, because the test
        // above is strict.
        m_phase = Phase::done;
        m_done = *done;
    }
    // A status from the queue cancels a waiting first click, so an unfollow needs two new clicks
    // once that status is gone.
    if (m_phase != Phase::confirm)
        m_confirmUntil.reset();
}

QString IGFollowButtonModel::text() const
{
    switch (m_phase) {
    case Phase::follow: return localized(u"Follow back", u"Seguir de volta");
    case Phase::unfollow: return localized(u"Unfollow", u"Deixar de seguir");
    case Phase::confirm: return localized(u"Confirm", u"Confirmar");
    case Phase::queued: return localized(u"Queued #%1", u"Na fila #%1").arg(m_position);
    case Phase::running: return localized(u"Running…", u"Em andamento…");
    case Phase::failed: return localized(u"Retry", u"Tentar de novo");
    case Phase::done:
        // The label follows the action that was performed and not `m_youFollow`, which is an input
        // set from outside.
        return m_done.kind == IGActionKind::follow ? localized(u"Followed", u"Seguindo")
                                                   : localized(u"Unfollowed", u"Não segue mais");
    }
    // Each phase returns above. A new `Phase` needs a case in this and the other switches, since
    // reaching this macro is undefined behaviour.
    Q_UNREACHABLE();
}

QString IGFollowButtonModel::symbol() const
{
    switch (m_phase) {
    case Phase::follow: return u"person.fill.badge.plus"_s;
    case Phase::unfollow: return u"person.fill.badge.minus"_s;
    case Phase::confirm: return u"exclamationmark.circle.fill"_s;
    case Phase::queued: return u"hourglass"_s;
    case Phase::running: return u"arrow.triangle.2.circlepath"_s;
    case Phase::failed: return u"arrow.clockwise"_s;
    case Phase::done: return u"checkmark"_s;
    }
    Q_UNREACHABLE();
}

QString IGFollowButtonModel::tint() const
{
    switch (m_phase) {
    case Phase::follow: return u"Brand.accent"_s;
    case Phase::unfollow: return u"Label.primary"_s;
    case Phase::confirm:
    case Phase::failed: return u"Style.lost"_s;
    case Phase::queued: return u"Label.secondary"_s;
    case Phase::running: return u"Brand.accent"_s;
    case Phase::done: return u"Style.gained"_s;
    }
    Q_UNREACHABLE();
}

QString IGFollowButtonModel::tip() const
{
    switch (m_phase) {
    case Phase::follow:
        return localized(u"Follow @%1 back. The queue does it at a person's pace.",
                         u"Seguir @%1 de volta. A fila faz isso no ritmo de uma pessoa.")
            .arg(m_username);
    case Phase::unfollow:
        return localized(u"Unfollow @%1: click twice, or double-click.",
                         u"Deixar de seguir @%1: clique duas vezes, ou dê um clique duplo.")
            .arg(m_username);
    case Phase::confirm:
        return localized(u"Click again to unfollow @%1.", u"Clique de novo para deixar de seguir @%1.").arg(m_username);
    case Phase::queued:
        return localized(u"Waiting in the action queue, position %1.", u"Aguardando na fila de ações, posição %1.")
            .arg(m_position);
    case Phase::running:
        return localized(u"The queue is acting on @%1 now.", u"A fila está agindo em @%1 agora.").arg(m_username);
    case Phase::failed:
        // The problem's own description comes first, followed by the invitation to retry.
        return localized(u"%1 Click to try again.", u"%1 Clique para tentar de novo.")
            .arg(m_failure.problem.description());
    case Phase::done:
        return localized(u"Done %1. The next snapshot will confirm it.", u"Feito %1. A próxima listagem vai confirmar.")
            .arg(IGFmt::relative(m_done.at, now()));
    }
    Q_UNREACHABLE();
}

bool IGFollowButtonModel::actionable() const
{
    // Has to agree with `click`, which does nothing in the three phases left out here: queued,
    // running and done.
    return m_phase == Phase::follow || m_phase == Phase::unfollow || m_phase == Phase::confirm
           || m_phase == Phase::failed;
}

void IGFollowButtonModel::click()
{
    if (!isAttached() || m_username.isEmpty())
        return;
    switch (m_phase) {
    case Phase::follow: enqueue(IGActionKind::follow); return;
    case Phase::unfollow:
        // The deadline and the alarm use the same window. After a click at second 10 the deadline
        // is 13; the alarm then refreshes, `update` finds the deadline reached and the button
        // offers "Unfollow" again.
        m_confirmUntil = now() + confirmWindow;
        m_confirmEnds->start(confirmWindow, [this] { refresh(); });
        // Shows the confirm phase now, so that the next click is taken as the second.
        refresh();
        return;
    case Phase::confirm: enqueue(IGActionKind::unfollow); return;
    case Phase::failed:
        // A retry repeats the failed action's kind. When the failure carries none, the follow
        // state chooses: unfollow if the user follows the account, else follow.
        enqueue(m_failure.kind.value_or(m_youFollow ? IGActionKind::unfollow : IGActionKind::follow));
        return;
    case Phase::queued:
    case Phase::running:
    case Phase::done: return;
    }
}

void IGFollowButtonModel::forceClick()
{
    // Skips the confirmation, and also works while one is waiting. `forceable` keeps it from
    // acting on an account that is not followed or that the queue is reporting on.
    if (isAttached() && !m_username.isEmpty() && forceable())
        enqueue(IGActionKind::unfollow);
}

void IGFollowButtonModel::enqueue(IGActionKind kind)
{
    // Deadline and alarm are cleared together, before the queue is told, so a refresh that the
    // queue sets off no longer finds a confirmation waiting.
    m_confirmUntil.reset();
    m_confirmEnds->stop();
    // The queue announces its change, which redraws this control.
    m_actions->enqueue({m_username}, kind);
    refresh();
}
