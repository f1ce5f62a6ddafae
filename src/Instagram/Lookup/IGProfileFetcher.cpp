#include "Instagram/Lookup/IGProfileFetcher.h"

#include "Core/Language.h"
#include "Core/SettingsKeys.h"
#include "Instagram/Lookup/StoredRecords.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/Web/DownloadLog.h"
#include "Instagram/Web/IGWeb.h"
#include "Platform/Clock.h"

namespace {

constexpr Pace lookupPace{.gap = {10s, 18s}, .longPause = {30s, 45s}, .longPauseEvery = 10};
constexpr Duration downloadPoll = 5s;
constexpr int recentKept = 12;
constexpr int unreadableUntilBroken = 3;

struct Word {
    QStringView english;
    QStringView portuguese;
};

Word wordFor(IGProfileFetcher::Recent::Outcome outcome)
{
    using enum IGProfileFetcher::Recent::Outcome;
    switch (outcome) {
    case found: return {u"exists", u"existe"};
    case unavailable: return {u"gone", u"sumiu"};
    case blocked: return {u"blocked", u"bloqueou"};
    case failed: return {u"failed", u"falhou"};
    }
    Q_UNREACHABLE();
}

} // namespace

IGProfileFetcher::IGProfileFetcher(const LookupContext& context, IGWeb& web)
    : m_context(context)
    , m_web(web)
    , m_budget(context.settings, context.clock)
    , m_plan(context.directory)
    , m_check(context, web)
    , m_pacer(context.clock, context.random, lookupPace)
    , m_state{isPausedByUser() ? Kind::paused : Kind::idle}
{
}

QString IGProfileFetcher::statusText() const
{
    switch (m_state.kind) {
    case Kind::idle:
        return remaining() > 0 ? localized(u"Blocks · %1 queued", u"Bloqueios · %1 na fila").arg(remaining())
                               : localized(u"Blocks up to date", u"Bloqueios em dia");
    case Kind::running: return localized(u"Blocks · checking %1", u"Bloqueios · verificando %1").arg(remaining());
    case Kind::paused: return localized(u"Blocks · paused", u"Bloqueios · pausado");
    case Kind::waitingDownload: return localized(u"Blocks · after download", u"Bloqueios · após o download");
    case Kind::cooling: return localized(u"Blocks · waiting", u"Bloqueios · aguardando");
    case Kind::dailyLimit: return localized(u"Blocks · today's limit", u"Bloqueios · limite de hoje");
    case Kind::needsLogin: return localized(u"Blocks · log in to Instagram", u"Bloqueios · entre no Instagram");
    case Kind::stopped: return localized(u"Blocks · cancelled", u"Bloqueios · cancelado");
    case Kind::broken: return localized(u"Blocks · stopped", u"Bloqueios · parado");
    }
    Q_UNREACHABLE();
}

QString IGProfileFetcher::label(Recent::Outcome outcome)
{
    const Word word = wordFor(outcome);
    return localized(word.english, word.portuguese);
}

int IGProfileFetcher::dailyLimit() const
{
    return IGDailyLimit::profileLookups.read(m_context.settings);
}

void IGProfileFetcher::setDailyLimit(int limit)
{
    IGDailyLimit::profileLookups.write(m_context.settings, limit);
    if (m_state.kind == Kind::dailyLimit)
        kick();
    emit changed();
}

bool IGProfileFetcher::isPausedByUser() const
{
    return m_context.settings.get(Keys::igProfileFetchPaused);
}

void IGProfileFetcher::setPausedByUser(bool isPaused)
{
    m_context.settings.set(Keys::igProfileFetchPaused, isPaused);
    if (isPaused)
        setState({Kind::paused});
    else
        kick();
    emit changed();
}

void IGProfileFetcher::setBackground(QStringList order, StatusDue statusDue)
{
    m_plan.setOrder(std::move(order), std::move(statusDue));
    if (m_state.kind != Kind::stopped)
        queueBackground();
}

QCoro::Task<> IGProfileFetcher::ensure(QString username, bool details, std::stop_token stop)
{
    throwIfCancelled(stop);
    if (!m_plan.isWantedOnScreen(username, details) || (!details && m_state.kind == Kind::stopped))
        co_return;

    m_queue.request(username, details);
    // In any other state the loop either lives or has ended for a reason that scrolling does not change.
    if (m_state.kind == Kind::idle)
        kick();
    emit changed();
    if (m_state.kind != Kind::running)
        co_return;

    try {
        co_await m_queue.wait(username, stop);
    } catch (const Cancelled&) {
        emit changed();
        throw;
    }
}

void IGProfileFetcher::kick()
{
    // A lost session is resumed by a login, not by whatever else wakes the engine.
    if (m_state.kind == Kind::stopped || m_state.kind == Kind::broken || m_state.kind == Kind::needsLogin)
        return;
    if (m_current) {
        setState({isPausedByUser() ? Kind::paused : Kind::running});
    } else if (m_state.kind != Kind::running) {
        m_loop.cancel();
        m_loop.start(std::bind_front(&IGProfileFetcher::run, this));
    }
}

void IGProfileFetcher::retryAfterLogin()
{
    if (m_state.kind != Kind::needsLogin)
        return;
    m_check.forgetPage();
    setState({Kind::idle});
    kick();
}

void IGProfileFetcher::restart()
{
    m_context.settings.set(Keys::igProfileFetchPaused, false);
    if (m_state.kind == Kind::cooling)
        m_budget.endCooling();
    if (m_state.kind == Kind::stopped || m_state.kind == Kind::needsLogin || m_state.kind == Kind::broken) {
        m_unreadableInARow = 0;
        m_state = {};
    }
    m_plan.retryFailed();
    queueBackground();
}

void IGProfileFetcher::retryUnavailable()
{
    const IGProfileTable before = m_context.directory.profiles();
    before.forEach([this](const IGProfile& profile) {
        if (!isGone(&profile))
            return;
        m_context.directory.clearUnavailable(profile.username);
        m_plan.recheck(profile.username, m_context.clock.now());
    });
    restart();
}

void IGProfileFetcher::cancel()
{
    m_planning.cancel();
    m_current.reset();
    endLoop(Kind::stopped);
    m_queue.clear();
    emit changed();
}

QCoro::Task<> IGProfileFetcher::run(std::stop_token stop)
{
    while (!stop.stop_requested()) {
        dropUnwanted();
        if (const auto end = reasonToEnd())
            endLoop(*end);
        else
            co_await step(stop);
    }
}

/// Does one thing that takes time. Anything may have changed after it, so the loop tests everything again.
QCoro::Task<> IGProfileFetcher::step(std::stop_token stop)
{
    Clock& clock = m_context.clock;
    if (const auto wait = reasonToWait()) {
        setState(*wait);
        co_await clock.sleep(wait->until ? *wait->until - clock.now() : downloadPoll, stop);
        co_return;
    }

    setState({Kind::running});
    throwIfCancelled(stop);
    if (clock.uptime() < m_gapEndsAt)
        co_await clock.sleep(m_gapEndsAt - clock.uptime(), stop);
    else if (!m_check.isPageReady())
        co_await preparePage(stop);
    else if (!m_queue.isEmpty())
        co_await lookUp(m_queue.front(), stop);
}

QCoro::Task<> IGProfileFetcher::preparePage(std::stop_token stop)
{
    const auto page = co_await m_check.ensurePage(stop);
    if (page)
        co_return;
    bookRequest();
    if (page.error().isLostSession())
        endLoop(Kind::needsLogin);
    else if (!m_queue.isEmpty())
        finish(m_queue.front(), Recent::Outcome::failed);
}

QCoro::Task<> IGProfileFetcher::lookUp(QString username, std::stop_token stop)
{
    bookRequest();
    m_current = username;
    emit changed();

    const std::function<void()> countFetch = std::bind_front(&LookupBudget::countFetch, &m_budget);
    const auto verdict = co_await m_check.run(username, countFetch, stop);
    m_current.reset();
    apply(username, verdict);
}

std::optional<IGProfileFetcher::Kind> IGProfileFetcher::reasonToEnd() const
{
    if (isPausedByUser())
        return Kind::paused;
    if (m_queue.isEmpty())
        return Kind::idle;
    if (!m_web.loggedUserID())
        return Kind::needsLogin;
    return std::nullopt;
}

std::optional<IGProfileFetcher::State> IGProfileFetcher::reasonToWait() const
{
    if (const auto until = m_budget.coolingUntil())
        return State{Kind::cooling, until};
    if (const auto until = m_budget.spentUntil())
        return State{Kind::dailyLimit, until};
    if (m_downloadActive)
        return State{Kind::waitingDownload};
    return std::nullopt;
}

void IGProfileFetcher::dropUnwanted()
{
    const int before = remaining();
    while (!m_queue.isEmpty()) {
        const QString username = m_queue.front();
        if (m_plan.isWantedInBackground(username)
            || (m_queue.wantsDetails(username) && m_plan.isWantedOnScreen(username, true)))
            break;
        m_queue.finish(username);
    }
    if (remaining() != before)
        emit changed();
}

void IGProfileFetcher::bookRequest()
{
    m_pacer.book();
    m_gapEndsAt = m_context.clock.uptime() + m_pacer.drawWait();
}

void IGProfileFetcher::apply(const QString& username, ProfileCheck::Verdict verdict)
{
    using Verdict = ProfileCheck::Verdict;
    using Outcome = Recent::Outcome;

    switch (verdict) {
    case Verdict::found: return finish(username, Outcome::found);
    case Verdict::unavailable: return finish(username, Outcome::unavailable);
    case Verdict::blocked: return finish(username, Outcome::blocked);
    case Verdict::failed: return finish(username, Outcome::failed);
    case Verdict::unreadable:
        if (++m_unreadableInARow >= unreadableUntilBroken)
            endLoop(Kind::broken);
        return finish(username, Outcome::failed);
    case Verdict::sessionLost: return endLoop(Kind::needsLogin);
    case Verdict::rateLimited:
        m_budget.strike();
        if (const auto wait = reasonToWait(); wait && wait->until)
            m_context.log.write(u"PERFIL em espera até "_s + toIso8601(*wait->until));
        return emit changed();
    }
}

void IGProfileFetcher::finish(const QString& username, Recent::Outcome outcome)
{
    if (outcome == Recent::Outcome::failed)
        m_plan.noteFailed(username);
    else
        m_unreadableInARow = 0;

    m_recent.prepend({username, outcome, m_context.clock.now()});
    if (m_recent.size() > recentKept)
        m_recent.removeLast();
    m_context.log.write(u"PERFIL @%1 → %2"_s.arg(username, wordFor(outcome).portuguese));
    m_queue.finish(username);
    emit changed();
}

void IGProfileFetcher::queueBackground()
{
    m_planning.cancel();
    m_planning.start([this](std::stop_token stop) -> QCoro::Task<> {
        LookupPlan::Work work = co_await m_plan.work(stop);
        m_queue.setBackground(std::move(work.usernames), std::move(work.members));
        m_pendingCount = work.pendingCount;
        kick();
        emit changed();
    });
}

/// The loop is over before anyone hears of it, so a listener may start the next one.
void IGProfileFetcher::endLoop(Kind kind)
{
    m_loop.cancel();
    setState({kind});
}

void IGProfileFetcher::setState(State state)
{
    if (std::exchange(m_state, state) == state)
        return;
    // An avatar awaits its lookup before it loads a photo, and must not wait for hours.
    if (state.kind != Kind::idle && state.kind != Kind::running)
        m_queue.releaseWaiters();
    emit changed();
}
