#pragma once

#include "Instagram/Actions/IGActionError.h"
#include "Platform/Result.h"

#include <QUrl>

class HiddenPage;

/// Waits for one page load at a time in a hidden page. A new load ends the wait for the one before it.
class IGNavWaiter {
public:
    explicit IGNavWaiter(HiddenPage& web);

    /// Gives the address where the load ended. Throws `Cancelled` on a stop, and when another load overtakes it.
    QCoro::Task<Result<QUrl, IGActionError>> load(QUrl url, std::stop_token stop);

    HiddenPage& web;

private:
    /// Stops the wait in progress.
    std::shared_ptr<std::stop_source> m_cont;
};
