#pragma once

#include "Instagram/Actions/IGAction.h"
#include "Instagram/Actions/IGActionError.h"
#include "Instagram/Actions/IGNavWaiter.h"
#include "Platform/Web/HiddenPage.h"

class Clock;
class IGWeb;

/// How one attempt ended.
struct ActionOutcome {
    enum class Kind {
        /// The header shows the wanted state after the click, and still does a little later.
        confirmed,
        /// It showed it before anything was clicked.
        alreadyDone,
        blocked,
        login,
        /// Nothing was clicked.
        failed,
        /// Clicked, but the page never showed the outcome.
        unconfirmed,
    };

    Kind kind = Kind::failed;
    std::optional<IGActionError> error;

    bool hasClicked() const { return kind == Kind::confirmed || kind == Kind::unconfirmed || isBlockedAfterClick; }
    bool isBlockedAfterClick = false;
};

/// The queue's hidden page: opens an account's profile, presses its follow button and watches what the page makes of
/// it.
class ActionPage {
public:
    ActionPage(IGWeb& web, Clock& clock);

    HiddenPage& page() { return m_page; }

    QCoro::Task<ActionOutcome> perform(QString username, IGActionKind kind, std::stop_token stop);

private:
    struct Reading {
        /// None while the header shows no follow button.
        std::optional<bool> isFollowing;
        bool isBlocked = false;
    };

    QCoro::Task<std::optional<Reading>> read(std::stop_token stop);
    QCoro::Task<bool> press(QString step, std::stop_token stop);

    /// Reads every 0.4 s until `isDone` holds or 12 s have passed. Gives the last reading.
    QCoro::Task<Reading> poll(std::function<bool(const Reading&)> isDone, std::stop_token stop);

    IGWeb& m_web;
    Clock& m_clock;
    HiddenPage m_page;
    IGNavWaiter m_waiter;
};
