/*
 * Carries out one follow or unfollow in a hidden page. `perform` loads the profile, polls until
 * the page shows a state, presses the button, confirms an unfollow and then watches for the wanted
 * state. `read` and `press` call the same page script with a different step. All calls share one
 * page, so a second `perform` must not start before the first has ended.
 */
#include "Instagram/Actions/ActionPage.h"

#include "Core/ServiceAddress.h"
#include "Instagram/Web/IGWeb.h"
#include "Platform/Clock.h"
#include "Platform/Web/PageScript.h"

namespace {

constexpr Duration pollEvery = 400ms;
constexpr Duration pollFor = 12s;
constexpr Duration holdsFor = 2s;
constexpr Duration scriptTimeout = 20s;

ActionOutcome outcome(ActionOutcome::Kind kind, std::optional<IGActionError> error = {})
{
    return {kind, std::move(error)};
}

} // namespace

ActionPage::ActionPage(IGWeb& web, Clock& clock)
    : m_web(web)
    , m_clock(clock)
    , m_page(web.profile())
    , m_waiter(m_page)
{
    m_page.setSize({1100, 850});
}

QCoro::Task<ActionOutcome> ActionPage::perform(QString username, IGActionKind kind, std::stop_token stop)
{
    using enum ActionOutcome::Kind;

    const auto path = ServiceAddress::profilePath(username);
    if (!path)
        co_return outcome(failed, IGActionError::profileNotOpened());
    const auto loaded = co_await m_waiter.load(m_web.service().url(*path), stop);
    if (!loaded)
        co_return outcome(failed, loaded.error());
    const QString landed = loaded->path(QUrl::FullyEncoded);
    // Landing anywhere else means that the profile did not open. Both paths are percent-encoded,
    // so they compare like with like, and case is ignored so that "/Name/" may land on "/name/".
    if (landed.compare(*path, Qt::CaseInsensitive) != 0) {
        if (IGWeb::isLoginPage(*loaded) || landed.contains(u"/challenge"))
            co_return outcome(login, IGActionError::login());
        co_return outcome(failed, IGActionError::profileNotOpened());
    }

    const bool wantsFollowing = kind == IGActionKind::follow;
    const std::function<bool(const Reading&)> isShown = [](const Reading& reading) {
        return reading.isFollowing || reading.isBlocked;
    };
    // A block is looked at first, since a blocked page need not show a button. A state still
    // missing after the wait means that no button was found, and that check must come before
    // `isFollowing` is dereferenced below.
    const Reading before = co_await poll(isShown, stop);
    if (before.isBlocked)
        co_return outcome(blocked, IGActionError::blocked());
    if (!before.isFollowing)
        co_return outcome(failed, IGActionError::buttonNotFound());
    // An account already in the wanted state is left alone, and `hasClicked` stays false.
    if (*before.isFollowing == wantsFollowing)
        co_return outcome(alreadyDone);

    const bool pressed = co_await press(u"press"_s, stop);
    if (!pressed)
        co_return outcome(failed, IGActionError::buttonNotFound());
    // From here on something has been clicked, so nothing below is tried again by itself.
    if (!wantsFollowing) {
        // The confirmation may take a while to appear, so the press is repeated until it succeeds,
        // a block shows or 12 s have passed. Running out of time is no failure yet: the poll below
        // still decides the outcome.
        for (const Instant end = m_clock.now() + pollFor;;) {
            const bool confirmed = co_await press(u"confirm"_s, stop);
            if (confirmed)
                break;
            const auto reading = co_await read(stop);
            if ((reading && reading->isBlocked) || m_clock.now() >= end)
                break;
            co_await m_clock.sleep(pollEvery, stop);
        }
    }

    // Without a button `isFollowing` is empty, which equals neither true nor false, so a header
    // that is still missing its button never counts as settled.
    const std::function<bool(const Reading&)> isSettled = [wantsFollowing](const Reading& reading) {
        return reading.isBlocked || reading.isFollowing == wantsFollowing;
    };
    ActionOutcome result = outcome(unconfirmed, IGActionError::notConfirmed());
    Reading after = co_await poll(isSettled, stop);
    if (!after.isBlocked && after.isFollowing == wantsFollowing) {
        // The page may show the new state and then take it back, so it is read once more after 2
        // s. If that reading fails, an empty one takes its place and the result stays
        // `unconfirmed`.
        co_await m_clock.sleep(holdsFor, stop);
        const auto later = co_await read(stop);
        after = later.value_or(Reading());
        if (!after.isBlocked && after.isFollowing == wantsFollowing)
            result = outcome(confirmed);
    }
    // Catches a block from the poll or from the later reading. The kind is the same as for a block
    // found before the press; the flag tells them apart and makes `hasClicked` true.
    if (after.isBlocked) {
        result = outcome(blocked, IGActionError::blocked());
        result.isBlockedAfterClick = true;
    }
    co_return result;
}

QCoro::Task<std::optional<ActionPage::Reading>> ActionPage::read(std::stop_token stop)
{
    const QJsonObject arguments{{u"step"_s, u"read"_s}};
    const auto answer = co_await m_page.call(pageScript(u"actionPage.js"_s), arguments, stop, scriptTimeout);
    // None says that the script gave no answer, unlike a reading without a button, which says that
    // the page was looked at.
    if (!answer)
        co_return std::nullopt;
    const QJsonObject json = answer->toObject();
    Reading reading{.isBlocked = json[u"blocked"].toBool()};
    // An empty or missing state leaves `isFollowing` none. Any text other than "following" counts
    // as not following.
    if (const QString state = json[u"state"].toString(); !state.isEmpty())
        reading.isFollowing = state == u"following";
    co_return reading;
}

QCoro::Task<bool> ActionPage::press(QString step, std::stop_token stop)
{
    const QJsonObject arguments{{u"step"_s, step}};
    const auto answer = co_await m_page.call(pageScript(u"actionPage.js"_s), arguments, stop, scriptTimeout);
    // A failed call and an answer without `pressed` both count as not pressed.
    co_return answer && answer->toObject()[u"pressed"].toBool();
}

// The parameters are taken by value because the coroutine goes on using them after it has been
// suspended, when a caller's temporary could be gone.
QCoro::Task<ActionPage::Reading> ActionPage::poll(std::function<bool(const Reading&)> isDone, std::stop_token stop)
{
    const Instant end = m_clock.now() + pollFor;
    Reading last;
    while (true) {
        if (const auto reading = co_await read(stop)) {
            last = *reading;
            if (isDone(last))
                co_return last;
        }
        // Checked after a reading, so at least one is tried, and a slow script call can carry the
        // wait past 12 s. A failed read keeps the one before it; if none succeeded, the result
        // says no button and no block.
        if (m_clock.now() >= end)
            co_return last;
        co_await m_clock.sleep(pollEvery, stop);
    }
}
