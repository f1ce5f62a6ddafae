/*
 * Sends the tracked reads' API requests one after another and turns each answer into JSON or a
 * typed failure. `ensurePage` has to succeed before the first `get`, which does not load the page
 * itself. Every attempt passes `throttle`, which waits for the pacer, tests the day's budget and
 * books the request; `get` then counts the answer against that budget. Pacer, page and budget are
 * shared by all calls, so one caller's requests delay the next.
 */
#include "Instagram/Tracked/TrackedRequests.h"

#include "Core/Language.h"
#include "Instagram/Tracked/TrackedBudget.h"
#include "Instagram/Tracked/TrackedDisplay.h"
#include "Instagram/Web/DownloadLog.h"
#include "Instagram/Web/IGWeb.h"
#include "Platform/Clock.h"
#include "Platform/Random.h"

namespace {

// Counts repeats, not attempts: one path is sent three times at most.
constexpr int slowDownRetries = 2;

} // namespace

TrackedRequests::TrackedRequests(Clock& clock, Random& random, IGWeb& web, const DownloadLog& log,
                                 TrackedBudget& budget, TrackedDisplay& display)
    : m_clock(clock)
    , m_random(random)
    , m_web(web)
    , m_log(log)
    , m_budget(budget)
    , m_display(display)
    , m_pacer(clock, random, TrackedPace::pacing(IGTrackedPace::normal))
    , m_page(web)
{
}

QCoro::Task<Result<Nothing, TrackedFailure>> TrackedRequests::ensurePage(std::stop_token stop)
{
    if (m_pageReady)
        co_return Nothing();
    const Result<Nothing, IGDirectError> loaded = co_await m_page.loadOrigin(stop);
    if (!loaded)
        co_return Failure(TrackedFailure(loaded.error()));
    const WaitRange settling{4s, 8s};
    co_await m_pacer.sleep(settling, stop);
    // Set only after the settling wait, so a wait that was cancelled makes the next call load the
    // page again.
    m_pageReady = true;
    co_return Nothing();
}

QCoro::Task<Result<Nothing, TrackedFailure>> TrackedRequests::throttle(std::stop_token stop)
{
    throwIfCancelled(stop);
    const Duration wait = m_pacer.drawWait();
    if (wait > 0ms)
        co_await m_clock.sleep(wait, stop);
    m_budget.rollDay();
    // The budget is tested after the wait, so a request that waited can still be refused.
    if (m_budget.isSpent())
        co_return Failure(TrackedFailure(IGTrackedError::dailyLimit()));
    m_pacer.book();
    co_return Nothing();
}

QCoro::Task<Result<QJsonObject, TrackedFailure>> TrackedRequests::get(QString path, std::stop_token stop)
{
    const Result<Nothing, TrackedFailure> first = co_await throttle(stop);
    if (!first)
        co_return Failure(first.error());

    for (int attempt = 0;; ++attempt) {
        const Result<IGAnswer, IGDirectError> fetched = co_await m_page.fetchApi(path, stop);
        if (!fetched)
            co_return Failure(TrackedFailure(fetched.error()));
        // Counted whatever the answer says, but a fetch that failed without an answer is not.
        m_budget.countRequest();
        const IGAnswer& answer = *fetched;
        m_log.write(u"ACOMPANHADA "_s + answer.logLine(path, 200));

        if (answer.isAccepted())
            co_return *answer.json;
        if (answer.isSessionLost())
            co_return Failure(TrackedFailure(IGDirectError::sessionExpired()));
        if (answer.messageContains(u"not authorized") || answer.messageContains(u"private"))
            co_return Failure(TrackedFailure(IGTrackedError::privateAccount()));
        if (!answer.asksToWait())
            co_return Failure(TrackedFailure(IGDirectError::http(answer.status, answer.message())));
        if (attempt == slowDownRetries)
            co_return Failure(TrackedFailure(IGDirectError::rateLimited(answer.summary())));

        // The fixed part doubles: 90 to 120 seconds after the first refusal, 180 to 210 after the
        // second.
        const Duration wait = Duration(90s) * (1 << attempt) + m_random.between(Duration(0s), Duration(30s));
        const qint64 seconds = std::chrono::floor<std::chrono::seconds>(wait).count();
        m_display.showStatus(
            localized(u"Instagram asked to slow down. Waiting %1 s…", u"O Instagram pediu calma. Esperando %1 s…")
                .arg(seconds));
        co_await m_clock.sleep(wait, stop);
        // A repeat is booked like a new request, and can be refused if the budget ran out
        // meanwhile.
        const Result<Nothing, TrackedFailure> next = co_await throttle(stop);
        if (!next)
            co_return Failure(next.error());
    }
}
