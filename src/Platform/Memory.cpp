#include "Platform/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void Memory::returnLargeBlocks()
{
#if defined(__GLIBC__)
    // A fixed size also keeps the allocator from raising the point at which it trims the top of its heap; that point
    // is set as well, since a long read may have raised it already.
    ::mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    ::mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
}

void Memory::releaseFreed()
{
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}
