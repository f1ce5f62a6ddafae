#pragma once

namespace Memory {

/// Hands the memory that was freed back to the system, which the allocator otherwise keeps for later. Worth it after
/// a large piece of work whose temporaries are gone; it takes a few milliseconds, so never on the main thread.
void releaseFreed();

} // namespace Memory
