#pragma once

#include <thread>
#include <utility>

namespace Memory {

/// Has the allocator hand a block of a quarter of a megabyte or more back to the system as soon as it is freed. Left
/// to itself it raises that size to the largest block freed so far, tens of megabytes once a long history has been
/// read, and from then on keeps every list's rows and every picture in memory it holds on to for good. Call it once a
/// long history has been read: during the read, giving back and taking again each large block costs more than it
/// saves.
void returnLargeBlocks();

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
