#pragma once

#include "Instagram/Lookup/LookupContext.h"
#include "Instagram/Web/IGSessionPage.h"

struct IGProfile;

/// One account's lookup: fetches its page in the session, asks as a visitor when it is not visible there, and stores
/// what that shows.
class ProfileCheck {
public:
    enum class Verdict {
        found,
        unavailable,
        blocked,
        failed,
        /// A failure that may mean that the service has changed its pages.
        unreadable,
        rateLimited,
        sessionLost,
    };

    using PageOutcome = Result<Nothing, IGDirectError>;

    ProfileCheck(const LookupContext& context, IGWeb& web);

    IGSessionPage& page() { return m_page; }
    bool isPageReady() const { return m_isPageReady; }
    void forgetPage() { m_isPageReady = false; }

    /// Loads the root page and lets it settle, unless that has been done. Callers share one load.
    QCoro::Task<PageOutcome> ensurePage(std::stop_token stop);

    /// `onAnswer` is called as soon as the service has answered the request in the session.
    QCoro::Task<Verdict> run(QString username, std::function<void()> onAnswer, std::stop_token stop);

private:
    QCoro::Task<> loadPage(std::stop_token stop);
    QCoro::Task<Verdict> judge(QString username, IGAnswer answer, std::stop_token stop);
    QCoro::Task<Verdict> askAsVisitor(QString username, bool isSurelyHidden, std::stop_token stop);
    void store(IGProfile profile, bool blockedYou);

    LookupContext m_context;
    IGWeb& m_web;
    IGSessionPage m_page;
    bool m_isPageReady = false;
    bool m_hasFoundAny = false;
    std::optional<Completion<PageOutcome>> m_pageLoaded;
    TaskScope m_pageLoad;
};
