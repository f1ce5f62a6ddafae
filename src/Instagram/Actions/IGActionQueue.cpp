/*
 * Performs queued follows and unfollows one at a time, and carries each outcome into the queue's
 * files and the journal. `schedule` drives it: it asks `currentState` what holds, arms the single
 * alarm and emits `changed`. When the alarm fires, `step` checks the state again, makes sure the
 * records are on disk and starts `attempt`, whose outcome goes to `conclude`, which settles the
 * item and schedules again. `m_running` names the account under way, while its item stays in the
 * list. At launch, `reconcileWithJournal` settles what an interrupted run left behind.
 */
#include "Instagram/Actions/IGActionQueue.h"

#include "Core/IGFmt.h"
#include "Core/Language.h"
#include "Core/RawValue.h"
#include "Core/SettingsKeys.h"
#include "Instagram/Actions/ActionPage.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "Instagram/Web/DownloadLog.h"
#include "Instagram/Web/IGWeb.h"

namespace {

constexpr Duration launchDelay = 8s;
constexpr Duration coolingPeriod = 3h;
// Counts only outcomes of the kind `failed`: the first two send the item to the back of the queue,
// the third moves it to the failures.
constexpr int attemptsBeforeFailure = 3;

using Phase = IGActionState::Phase;

QString logPrefix(IGActionKind kind, const QString& username)
{
    return u"AÇÃO %1 @%2 → "_s.arg(rawValue(kind), username);
}

} // namespace

// Members are initialised in the order of their declaration, so `m_files` has to stay declared
// before `m_queue` and `m_done`, which are loaded through it.
IGActionQueue::IGActionQueue(const IGPaths& paths, Settings& settings, Clock& clock, Random& random,
                             IGMCPJournal& journal, IGWeb& web, DownloadLog& log)
    : m_settings(settings)
    , m_clock(clock)
    , m_journal(journal)
    , m_web(web)
    , m_log(log)
    , m_files(paths)
    , m_queue(m_files.loadQueue())
    , m_done(m_files.loadDone())
    , m_dayCounter(settings, clock, u"igActionCount", u"igActionDay")
    , m_pace(settings, clock, random)
    , m_page(std::make_unique<ActionPage>(web, clock))
    , m_nextStep(clock)
{
    // Comes before any scheduling, so that the first step cannot pick an action that this settles.
    reconcileWithJournal();
    // A login lifts only the wait for a login. `schedule` works the state out afresh, so a pause
    // or a cooling period still holds.
    connect(&web, &IGWeb::loginChanged, this, [this] {
        if (m_needsLogin && m_web.loggedUserID()) {
            m_needsLogin = false;
            schedule();
        }
    });
    // Without resuming on launch, a queue that holds items stays paused until `resume`. An empty
    // one is not paused, so accounts added later can run without it. The state is set directly
    // here, and no alarm is armed.
    if (!settings.get(Keys::igActionsResumeOnLaunch)) {
        if (!m_queue.items.all().isEmpty() && !m_queue.paused) {
            m_queue.paused = true;
            (void)persist();
        }
        m_state = currentState();
        return;
    }
    schedule(launchDelay);
}

IGActionQueue::~IGActionQueue() = default;

std::optional<IGActionQueue::Status> IGActionQueue::status(const QString& username) const
{
    if (m_running == username)
        return IGActionStatus::Running();
    if (const auto index = m_queue.items.indexOf(username)) {
        // The running action keeps its place in the list, but is not waiting.
        const auto running = m_running ? m_queue.items.indexOf(*m_running) : std::nullopt;
        // With the running item at index 0, the one at index 1 reads 1 + 1 - 1 = 1. An item ahead
        // of the running one, such as an assistant's that was passed over, keeps its index plus
        // one.
        return IGActionStatus::Queued{int(*index + 1 - (running && *running < *index ? 1 : 0))};
    }
    if (const auto failure = m_queue.failed.constFind(username); failure != m_queue.failed.cend())
        return *failure;
    if (const auto done = m_done.constFind(username); done != m_done.cend())
        return *done;
    return std::nullopt;
}

QSet<QString> IGActionQueue::settledAccounts() const
{
    QSet<QString> accounts;
    for (const Item& item : items())
        accounts.insert(item.username);
    if (m_running)
        accounts.insert(*m_running);
    // A failure reads before done, as in `status`.
    for (auto done = m_done.keyBegin(); done != m_done.keyEnd(); ++done) {
        if (!m_queue.failed.contains(*done))
            accounts.insert(*done);
    }
    return accounts;
}

std::optional<QString> IGActionQueue::halted() const
{
    // A queue that cannot write its files performs nothing, so this reason comes before every other.
    if (!m_isSaved || !m_isDoneSaved)
        return localized(u"Could not save the action queue.", u"Não foi possível salvar a fila de ações.");
    if (m_state.phase == Phase::needsLogin)
        return IGActionError::login().message();
    if (m_state.phase == Phase::cooling && m_state.until)
        return localized(u"Instagram blocked actions. Automatically resuming %1.",
                         u"O Instagram barrou as ações. Volto sozinho %1.")
            .arg(IGFmt::relative(*m_state.until, m_clock.now()));
    return std::nullopt;
}

QString IGActionQueue::statusText() const
{
    const qsizetype count = items().size();
    const auto time = [](Instant date, QStringView skeleton) { return IGFmt::date(date, skeleton); };
    // `waiting` and `cooling` are only ever set together with `until`, which is why it is read
    // below without a check.
    switch (m_state.phase) {
    case Phase::waiting:
        return localized(u"Queue %1 · next %2", u"Fila %1 · próx. %2").arg(count).arg(time(*m_state.until, u"jms"));
    case Phase::cooling:
        return localized(u"Queue stopped · resumes %1", u"Fila parada · volta %1").arg(time(*m_state.until, u"jm"));
    case Phase::dailyLimit: return localized(u"Queue %1 · tomorrow", u"Fila %1 · amanhã").arg(count);
    case Phase::idle: return localized(u"Queue %1", u"Fila %1").arg(count);
    case Phase::running:
        return localized(u"Queue %1 · @%2", u"Fila %1 · @%2").arg(count).arg(m_running.value_or(QString()));
    case Phase::paused: return localized(u"Queue %1 · paused", u"Fila %1 · pausada").arg(count);
    case Phase::needsLogin: return localized(u"Queue · log in to Instagram", u"Fila · entre no Instagram");
    }
    Q_UNREACHABLE();
}

int IGActionQueue::dailyLimit() const
{
    return IGDailyLimit::actions.read(m_settings);
}

void IGActionQueue::setDailyLimit(int limit)
{
    IGDailyLimit::actions.write(m_settings, limit);
    // A raised limit can end `dailyLimit` at once, and a lowered one can stop the queue, without
    // waiting for the alarm.
    schedule();
}

// `add` skips a username that is already running or queued, including one repeated within the
// list. A failed save does not undo the additions: `step` saves again before it performs anything.
void IGActionQueue::enqueue(const QStringList& usernames, Kind kind)
{
    bool isAdded = false;
    for (const QString& username : usernames)
        isAdded |= add({.username = username, .kind = kind, .addedAt = m_clock.now()});
    if (!isAdded)
        return;
    // A new request also ends the wait for a login. If there is still no session, the next attempt
    // ends in `login` and the wait begins again.
    m_needsLogin = false;
    (void)persist();
    schedule();
}

void IGActionQueue::remove(const QString& username)
{
    const Item* item = m_queue.items.find(username);
    if (!item || m_running == username)
        return;
    // Copied, because `item` points into the list that is about to change, and the report needs it
    // afterwards.
    const Item removed = *item;
    const PersistedActions before = m_queue;
    m_queue.items.remove(username);
    if (!persist()) {
        // Undone on a failed save, or the item would vanish here and return from the file at the
        // next launch. The journal has heard nothing yet, so it still agrees.
        m_queue = before;
        return schedule();
    }
    report(removed, IGMCPStatus::cancelled);
    schedule();
}

void IGActionQueue::dismissFailure(const QString& username)
{
    if (m_queue.failed.remove(username) > 0) {
        (void)persist();
        // No scheduling is needed, since failures play no part in `currentState`.
        emit changed();
    }
}

// An action under way is not stopped: `conclude` schedules after it and then finds the queue
// paused.
void IGActionQueue::pause()
{
    m_queue.paused = true;
    (void)persist();
    schedule();
}

void IGActionQueue::resume()
{
    m_queue.paused = false;
    m_needsLogin = false;
    (void)persist();
    schedule();
}

// For an account queued to be followed, a follow gives `already_queued` and an unfollow
// `opposite_action_pending`. A running account gives `already_running` for either kind. A username
// given twice gets the same answer twice, since nothing is added here.
QList<IGMCPAdmission> IGActionQueue::admission(const QStringList& usernames, Kind kind) const
{
    QList<IGMCPAdmission> admissions;
    for (const QString& username : usernames) {
        IGMCPAdmission admission{.username = username, .admission = u"accepted"_s};
        if (m_running == username)
            admission.admission = u"already_running"_s;
        else if (const Item* item = m_queue.items.find(username))
            admission.admission = item->kind == kind ? u"already_queued"_s : u"opposite_action_pending"_s;
        if (admission.admission != u"accepted")
            admission.status = IGMCPStatus::skipped;
        admissions.append(admission);
    }
    return admissions;
}

Result<Nothing, IGMCPError> IGActionQueue::enqueueMCP(const IGMCPOperation& operation, Kind kind)
{
    // Restored whole on a failed save, which also brings back the failures that `add` cleared.
    const PersistedActions before = m_queue;
    bool isAdded = false;
    for (const IGMCPAdmission& admission : operation.accounts.value_or(QList<IGMCPAdmission>())) {
        if (admission.admission == u"accepted") {
            isAdded |= add({.username = admission.username,
                            .kind = kind,
                            .addedAt = m_clock.now(),
                            .mcpOperationID = operation.id});
        }
    }
    // Nothing new to queue counts as success, and needs neither a save nor a new schedule.
    if (!isAdded)
        return Nothing();
    if (!persist()) {
        m_queue = before;
        return Failure(IGMCPError{
            u"write_failed"_s,
            localized(u"Could not save the action queue.", u"Não foi possível salvar a fila de ações."),
        });
    }
    m_needsLogin = false;
    schedule();
    return Nothing();
}

Result<bool, IGMCPError> IGActionQueue::cancelMCP(const QString& operationID, const QString& username)
{
    const Item* item = m_queue.items.find(username);
    // The operation has to match, so that one operation cannot cancel an account that was queued
    // by hand or by another. A started item may already have been clicked, so it is refused as
    // well.
    if (!item || item->mcpOperationID != operationID || m_running == username || item->mcpStarted)
        return false;
    const PersistedActions before = m_queue;
    m_queue.items.remove(username);
    if (!persist()) {
        m_queue = before;
        return Failure(IGMCPError{
            u"write_failed"_s,
            localized(u"Could not save the cancellation.", u"Não foi possível salvar o cancelamento."),
        });
    }
    (void)m_journal.actionStatus(operationID, username, IGMCPStatus::cancelled);
    schedule();
    return true;
}

bool IGActionQueue::add(Item item)
{
    if (m_running == item.username || m_queue.items.find(item.username))
        return false;
    // `status` tells a failure before a done action, so a failure left here would still show after
    // the retry had succeeded.
    m_queue.failed.remove(item.username);
    return m_queue.items.append(std::move(item));
}

Result<> IGActionQueue::persist()
{
    Result<> saved = m_files.saveQueue(m_queue);
    // Holds the result of the latest save. While it is false, `halted` tells of it and `step`
    // performs nothing until a save succeeds.
    m_isSaved = saved.ok();
    if (!saved)
        m_log.write(u"AÇÃO fila não salva → "_s + saved.error());
    return saved;
}

void IGActionQueue::report(const Item& item, IGMCPStatus status)
{
    if (item.mcpOperationID)
        (void)m_journal.actionStatus(*item.mcpOperationID, item.username, status);
}

bool IGActionQueue::isDoneSince(const QString& username, Kind kind, Instant since) const
{
    const auto done = m_done.constFind(username);
    // `m_done` holds one action per account, so a follow that was later undone by an unfollow no
    // longer counts as done.
    return done != m_done.cend() && done->kind == kind && done->at >= since;
}

/// What the last run left open. A performed action is written down first in actions.json, then in the journal, and
/// only then leaves the queue's file, so an action that is still queued but already done was ended by the last run:
/// it is settled as done and not performed again. Otherwise an assistant's action that was started may have been
/// performed, so it is never repeated; one whose operation has moved on, or vanished, is not performed; and an
/// accepted account that never reached the queue will not be performed either.
void IGActionQueue::reconcileWithJournal()
{
    const bool canReport = !m_journal.readError();
    bool isChanged = false;
    QSet<std::pair<QString, QString>> queued;
    // A copy, because the loop removes items from the queue.
    const QList<Item> items = m_queue.items.all();
    for (const Item& item : items) {
        // An item added at 10:00 is settled by a record of the same kind from 10:05. A record from
        // 09:00 belongs to an earlier request, and the item stays.
        if (isDoneSince(item.username, item.kind, item.addedAt)) {
            m_queue.items.remove(item.username);
            isChanged = true;
            if (canReport)
                report(item, IGMCPStatus::completed);
            continue;
        }
        // Items that no assistant asked for stay queued. While the journal cannot be read, the
        // assistants' items stay too, and `nextItem` passes over them.
        if (!item.mcpOperationID || !canReport)
            continue;
        const auto operation = m_journal.operation(*item.mcpOperationID);
        const auto accounts =
            operation ? operation->accounts.value_or(QList<IGMCPAdmission>()) : QList<IGMCPAdmission>();
        const auto account = std::ranges::find_if(accounts, [&](const IGMCPAdmission& each) {
            return each.username == item.username && each.admission == u"accepted";
        });
        const bool isPendingThere = account != accounts.end() && isPending(account->status);
        if (item.mcpStarted || !isPendingThere) {
            m_queue.items.remove(item.username);
            isChanged = true;
            // An entry that the journal has already closed keeps its status there; only one still
            // pending is reported.
            if (isPendingThere)
                report(item, IGMCPStatus::unconfirmed);
        } else {
            queued.insert({*item.mcpOperationID, item.username});
        }
    }
    if (isChanged)
        (void)persist();
    if (!canReport)
        return;

    // Pending in the journal, but gone from the queue: the journal's update was lost after the queue was saved.
    for (const IGMCPOperation& operation : m_journal.pending()) {
        if (operation.kind != IGMCPOperation::Kind::actions)
            continue;
        const auto kind = fromRawValue<Kind>(operation.target);
        for (const IGMCPAdmission& account : operation.accounts.value_or(QList<IGMCPAdmission>())) {
            if (account.admission != u"accepted" || !isPending(account.status)
                || queued.contains({operation.id, account.username}))
                continue;
            // A target that names no action kind cannot be matched to a done record, so its
            // accounts end as unconfirmed.
            const bool isDone = kind && isDoneSince(account.username, *kind, operation.createdAt);
            (void)m_journal.actionStatus(operation.id, account.username,
                                         isDone ? IGMCPStatus::completed : IGMCPStatus::unconfirmed);
        }
    }
}

void IGActionQueue::schedule(Duration leastDelay)
{
    const State state = currentState();
    m_nextStep.stop();
    // `currentState` says `running` both for an action under way and for a queue that is ready,
    // and `m_running` tells the two apart.
    if (state.phase == Phase::running && !m_running) {
        // Ready: the step decides.
        if (leastDelay > 0ms) {
            m_state = {Phase::waiting, m_clock.now() + leastDelay};
            m_nextStep.start(leastDelay, [this] { step(); });
        } else {
            m_state = {Phase::running};
            m_nextStep.start(0ms, [this] { step(); });
        }
    } else {
        m_state = state;
        // `leastDelay` is a floor: with a delay of 8 s, a gap with 3 s left waits 8 s and one with
        // 60 s left waits 60 s. States without `until` arm no alarm and stay until something calls
        // `schedule` again.
        if (state.until && !m_running && state.phase != Phase::paused)
            m_nextStep.start(std::max(*state.until - m_clock.now(), leastDelay), [this] { step(); });
    }
    emit changed();
}

// The first condition that holds wins, so the order matters: a paused queue in a cooling period
// reads as paused.
IGActionState IGActionQueue::currentState() const
{
    const Instant now = m_clock.now();
    if (m_running)
        return {Phase::running};
    if (m_needsLogin)
        return {Phase::needsLogin};
    if (m_queue.paused)
        return {Phase::paused};
    if (m_queue.blockedUntil && *m_queue.blockedUntil > now)
        return {Phase::cooling, m_queue.blockedUntil};
    // Checked before the daily limit, so that an empty queue reads as idle and sets no alarm for
    // the next day.
    if (!nextItem())
        return {Phase::idle};
    if (m_dayCounter.today() >= dailyLimit())
        return {Phase::dailyLimit, m_dayCounter.startOfNextDay()};
    if (m_pace.nextAt() > now)
        return {Phase::waiting, m_pace.nextAt()};
    return {Phase::running};
}

const IGActionQueue::Item* IGActionQueue::nextItem() const
{
    // While the journal cannot be read, an assistant's action could not be reported, so it waits.
    const bool canReport = !m_journal.readError();
    for (const Item& item : m_queue.items.all()) {
        if (canReport || !item.mcpOperationID)
            return &item;
    }
    return nullptr;
}

void IGActionQueue::step()
{
    // The alarm is only a reason to look again: the limit, the session or the journal may have
    // changed since it was set.
    if (currentState().phase != Phase::running || m_running)
        return schedule();
    // Never null here, since `currentState` would have said `idle`. It is copied because
    // `recordStart` changes the list and the attempt outlives this call.
    const Item item = *nextItem();
    m_queue.blockedUntil.reset(); // Over, or the state would not let the step run.
    // Nothing is clicked that a crash could lose, and nothing for an assistant that it could not hear of.
    if ((!m_isSaved && !persist()) || (!m_isDoneSaved && !saveDone()) || (item.mcpOperationID && !recordStart(item))) {
        // Without the pause, `schedule` would find the queue ready and run the step again at once,
        // over and over while the writing fails. `resume` lets it try again.
        m_queue.paused = true;
        return schedule();
    }

    // Set before the attempt starts, because `conclude` resets it, and an attempt without a
    // session has nothing to wait for.
    m_running = item.username;
    m_pace.beginAttempt();
    m_state = {Phase::running};
    emit changed();
    m_tasks.start(std::bind_front(&IGActionQueue::attempt, this, item));
}

bool IGActionQueue::recordStart(const Item& item)
{
    // The mark goes to the queue's file before the journal says `running`, so that a run cut short
    // afterwards leaves a trace for `reconcileWithJournal`. If either write fails, the mark is
    // taken back and nothing is performed.
    m_queue.items.setStarted(item.username, true);
    if (!persist()) {
        m_queue.items.setStarted(item.username, false);
        return false;
    }
    if (!m_journal.actionStatus(*item.mcpOperationID, item.username, IGMCPStatus::running)) {
        m_queue.items.setStarted(item.username, false);
        (void)persist();
        return false;
    }
    return true;
}

QCoro::Task<> IGActionQueue::attempt(Item item, std::stop_token stop)
{
    // Without a session the page is not asked for anything, and the item is put back as after any
    // other `login` outcome.
    ActionOutcome outcome{ActionOutcome::Kind::login, IGActionError::login()};
    if (m_web.loggedUserID())
        outcome = co_await m_page->perform(item.username, item.kind, stop);
    conclude(item, outcome);
}

void IGActionQueue::conclude(const Item& item, const ActionOutcome& outcome)
{
    using enum ActionOutcome::Kind;

    // Has to be cleared before the `schedule` below, which would otherwise see an action under way
    // and arm no alarm.
    m_running.reset();
    // The day's count goes by clicks, not by successes, so an attempt that ended before a click
    // uses up none of the limit.
    if (outcome.hasClicked())
        m_dayCounter.add();
    // Every outcome but a success carries its error.
    const IGActionError error = outcome.error.value_or(IGActionError::notConfirmed());
    const QString logLine = logPrefix(item.kind, item.username) + error.message();
    switch (outcome.kind) {
    case confirmed:
    case alreadyDone:
        m_log.write(logPrefix(item.kind, item.username) + u"ok"_s);
        complete(item);
        break;
    case unconfirmed:
        m_log.write(logLine);
        // Given up on at once, whatever the number of attempts, because the action may have gone
        // through.
        giveUp(item, error, IGMCPStatus::unconfirmed);
        break;
    case failed:
        m_log.write(logLine);
        retryLater(item, error);
        break;
    case blocked:
        m_log.write(logLine);
        putBack(item);
        coolDown();
        break;
    case login:
        m_log.write(logLine);
        putBack(item);
        m_needsLogin = true;
        break;
    }
    (void)persist();
    schedule();
}

// The done record reaches the disk first, the journal second and the queue's file, which the caller saves, last.
void IGActionQueue::complete(const Item& item)
{
    m_queue.items.remove(item.username);
    // Replaces the account's earlier record, whichever kind it had.
    m_done.insert(item.username, {item.kind, m_clock.now()});
    (void)saveDone();
    report(item, IGMCPStatus::completed);
}

bool IGActionQueue::saveDone()
{
    const Result<> saved = m_files.saveDone(m_done);
    m_isDoneSaved = saved.ok();
    if (!saved)
        m_log.write(u"AÇÃO ações feitas não salvas → "_s + saved.error());
    return m_isDoneSaved;
}

void IGActionQueue::giveUp(const Item& item, const IGActionError& error, IGMCPStatus status)
{
    m_queue.items.remove(item.username);
    m_queue.failed.insert(item.username, {error, item.kind});
    report(item, status);
}

void IGActionQueue::retryLater(Item item, const IGActionError& error)
{
    // With a limit of 3, attempts going from 0 to 1 and from 1 to 2 queue the item again, and
    // going from 2 to 3 gives up.
    if (++item.attempts >= attemptsBeforeFailure)
        return giveUp(item, error, IGMCPStatus::failed);
    item.lastError = error;
    // Left set, the mark would make `cancelMCP` refuse the waiting item and the next launch drop
    // it as unconfirmed.
    item.mcpStarted = false;
    m_queue.items.remove(item.username);
    // Appended at the end, so that an account that keeps failing does not hold up the others.
    m_queue.items.append(item);
    report(item, IGMCPStatus::queued);
}

void IGActionQueue::putBack(const Item& item)
{
    // The item never left the list, so it keeps its place and its attempts, and clearing the mark
    // is enough for it to be tried again.
    m_queue.items.setStarted(item.username, false);
    report(item, IGMCPStatus::queued);
}

void IGActionQueue::coolDown()
{
    // Rounded up to a whole second, so the wait is never shorter than the period: a block at
    // 10:00:00.2 lasts until 13:00:01.
    m_queue.blockedUntil = std::chrono::ceil<std::chrono::seconds>(m_clock.now() + coolingPeriod);
    m_log.write(u"AÇÃO em espera até "_s + toIso8601(*m_queue.blockedUntil));
}
