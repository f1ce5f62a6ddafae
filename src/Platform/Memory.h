#pragma once

#include <thread>
#include <utility>

namespace Memory {

/// Hands the memory that was freed back to the system, which the allocator otherwise keeps for later. Worth it after
/// a large piece of work whose temporaries are gone; it takes a few milliseconds, so never on the main thread.
void releaseFreed();

/// Destroys `value` on a thread of its own. Freeing a container of a hundred thousand strings takes longer than a
/// frame, which the main thread cannot spare; anything else that shares its data keeps it.
template <typename Value>
void freeAside(Value value)
{
    std::thread([value = std::move(value)]() mutable {
        [[maybe_unused]] const Value gone = std::move(value);
    }).detach();
}

} // namespace Memory
