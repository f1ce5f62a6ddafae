#pragma once

#include "Instagram/Actions/IGNavWaiter.h"
#include "Platform/Web/HiddenPage.h"

class Clock;
class DownloadLog;
class IGWeb;

/// Finds the address of a person's full-size profile photo: opens the profile in a hidden page of the logged-in
/// session, where a start script notes every full-size photo entry of the site's own answers, and asks the page which
/// one is the person's. One probe runs at a time.
class IGPhotoProbe {
public:
    static constexpr Duration pollEvery = 400ms;
    static constexpr Duration pollFor = 12s;
    /// After the header's picture is found, how long an answer of the site still has to arrive.
    static constexpr Duration graceForAnswer = 1500ms;

    IGPhotoProbe(IGWeb& web, Clock& clock, DownloadLog& log);

    /// None at once while another probe runs, and none when the page never shows the photo. `stop` is for quitting:
    /// a probe that has begun runs to its end, so that the page is free when it returns.
    QCoro::Task<std::optional<QUrl>> hdURL(QString username, std::stop_token stop);

    bool busy() const { return m_busy; }

    HiddenPage& page() { return m_page; }

private:
    QCoro::Task<std::optional<QUrl>> probe(QString username, QUrl profile, std::stop_token stop);
    /// The finder's answer; none when it threw or answered something other than text.
    QCoro::Task<std::optional<QString>> find(QString username, std::stop_token stop);
    std::optional<QUrl> finish(const QString& username, const QString& answer) const;
    void logNotFound(const QString& username) const;

    IGWeb& m_web;
    Clock& m_clock;
    DownloadLog& m_log;
    HiddenPage m_page;
    IGNavWaiter m_nav;
    bool m_busy = false;
};
