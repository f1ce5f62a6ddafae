#include "Platform/ThreadPriority.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#endif

void lowerThisThreadsPriority()
{
#if defined(__linux__)
    // Linux keeps a nice value for each thread, which the threads that it starts inherit. Five steps give the others
    // about three times its share of a busy core.
    constexpr int steps = 5;
    const auto thread = id_t(gettid());
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, thread);
    if (errno == 0)
        setpriority(PRIO_PROCESS, thread, now + steps);
#endif
}
