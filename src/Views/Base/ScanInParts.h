#pragma once

#include <QtGlobal>

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

/// Runs `scan(part, begin, end)` over consecutive stretches of the positions 0 to `size`, each into a `Part` of its
/// own, and returns the parts in the order of their stretches. A long list waits mostly for memory, so from
/// `threadsFrom` items on a few threads take a stretch each while this one takes the first; they may only read, and
/// this thread waits for them all.
template <typename Part, typename Scan>
std::vector<Part> scanInParts(qsizetype size, Scan&& scan, qsizetype threadsFrom = 20'000)
{
    constexpr unsigned mostThreads = 4;
    const qsizetype count =
        size < threadsFrom ? 1 : qsizetype(std::clamp(std::thread::hardware_concurrency(), 1u, mostThreads));
    std::vector<Part> parts(static_cast<size_t>(count));
    std::vector<std::future<void>> helpers;
    for (qsizetype part = 1; part < count; ++part) {
        helpers.push_back(std::async(std::launch::async, [&, part] {
            scan(parts[size_t(part)], size * part / count, size * (part + 1) / count);
        }));
    }
    scan(parts[0], qsizetype(0), size / count);
    for (std::future<void>& helper : helpers)
        helper.get();
    return parts;
}
