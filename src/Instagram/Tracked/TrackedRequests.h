#pragma once

#include "Instagram/Tracked/IGTrackedPace.h"
#include "Instagram/Tracked/TrackedFailure.h"
#include "Instagram/Web/IGSessionPage.h"
#include "Instagram/Web/Pacer.h"

class DownloadLog;
class Random;
class TrackedBudget;
class TrackedDisplay;

/// The tracked reads' own page on the session, and every request that they send from it: paced, counted against the
/// day's budget, logged, and judged by the answer.
class TrackedRequests {
public:
    TrackedRequests(Clock& clock, Random& random, IGWeb& web, const DownloadLog& log, TrackedBudget& budget,
                    TrackedDisplay& display);

    void setPace(IGTrackedPace pace) { m_pacer.setPace(TrackedPace::pacing(pace)); }

    /// Loads the service's root page unless that was done already, and lets it settle.
    QCoro::Task<Result<Nothing, TrackedFailure>> ensurePage(std::stop_token stop);

    /// After a lost session the next read loads the page again.
    void forgetPage() { m_pageReady = false; }
    bool isPageReady() const { return m_pageReady; }

    /// One GET of an API path, which begins with "/" and is percent-encoded. Waits out up to two requests to slow
    /// down.
    QCoro::Task<Result<QJsonObject, TrackedFailure>> get(QString path, std::stop_token stop);

    /// Waits until the next request may go, and books it unless the day's budget is spent.
    QCoro::Task<Result<Nothing, TrackedFailure>> throttle(std::stop_token stop);

    int requestCount() const { return m_pacer.requestCount(); }

private:
    Clock& m_clock;
    Random& m_random;
    IGWeb& m_web;
    const DownloadLog& m_log;
    TrackedBudget& m_budget;
    TrackedDisplay& m_display;
    Pacer m_pacer;
    IGSessionPage m_page;
    bool m_pageReady = false;
};
