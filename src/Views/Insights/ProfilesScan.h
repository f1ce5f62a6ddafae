#pragma once

#include "Instagram/History/IGInsights.h"
#include "Instagram/People/IGProfileTable.h"
#include "Platform/Cancellation.h"
#include "Platform/Worker.h"

#include <functional>
#include <memory>
#include <optional>

/// A value read from the insights and the profiles together, such as how many followers have a known profile. A long
/// list is read on a worker, from the immutable insights and a copy of the profiles, while the value read before stays
/// in place; so a view keeps its figures until the new ones are there, and the window never waits for the scan. The
/// same insights and profiles as last time are not read again.
template <typename Value>
class ProfilesScan {
public:
    using Scan = std::function<Value(const IGInsights&, const IGProfileTable&)>;

    /// `scan` may run on any thread: it reads nothing but its arguments. `arrived` runs on this thread when a value
    /// read on the worker differs from the one before it.
    ProfilesScan(Scan scan, std::function<void()> arrived)
        : m_scan(std::move(scan))
        , m_arrived(std::move(arrived))
    {
    }

    /// The profiles have changed since the last request.
    void profilesChanged() { ++m_profilesVersion; }

    /// Reads `insights` and `profiles` here, or on the worker when `aside`, unless the value of the same insights and
    /// profiles is there or on its way. While a scan runs on the worker, only the latest request waits for it.
    void request(const IGInsightsPtr& insights, const IGProfileTable& profiles, bool aside)
    {
        const bool same = !m_requested.insights.owner_before(insights) && !insights.owner_before(m_requested.insights)
                          && m_requested.profilesVersion == m_profilesVersion;
        if (same)
            return;
        m_requested = {insights, m_profilesVersion};
        if (!aside) {
            // Whatever the worker still reads is older than this.
            m_scanning.cancel();
            m_waiting.reset();
            m_value = m_scan(*insights, profiles);
            return;
        }
        Inputs inputs{insights, profiles};
        if (m_scanning.isRunning()) {
            m_waiting = std::move(inputs);
            return;
        }
        scanAside(std::move(inputs));
    }

    /// None until the first scan is done.
    const std::optional<Value>& value() const { return m_value; }

private:
    struct Inputs {
        IGInsightsPtr insights;
        IGProfileTable profiles;
    };
    struct Requested {
        // Weak, so that the insights go when the store lets them go; it still tells them from any later ones.
        std::weak_ptr<const IGInsights> insights;
        int profilesVersion = -1;
    };

    void scanAside(Inputs inputs)
    {
        m_scanning.start([this, inputs = std::move(inputs)](std::stop_token stop) mutable -> QCoro::Task<> {
            auto scan = [scan = m_scan, inputs = std::move(inputs)] { return scan(*inputs.insights, inputs.profiles); };
            Value value = co_await m_worker.run(std::move(scan), stop);
            const bool differs = m_value != value;
            m_value = std::move(value);
            if (m_waiting)
                scanAside(*std::exchange(m_waiting, std::nullopt));
            if (differs)
                m_arrived();
        });
    }

    Scan m_scan;
    std::function<void()> m_arrived;
    int m_profilesVersion = 0;
    Requested m_requested;
    std::optional<Value> m_value;
    std::optional<Inputs> m_waiting;
    Worker m_worker;
    TaskScope m_scanning;
};
