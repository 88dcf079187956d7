#include "thread_priority.h"

#include "logging.h"

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(Q_OS_LINUX)
#include <cerrno>
#include <cstring>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace korvane {

void lowerCurrentThreadPriority()
{
#if defined(Q_OS_WIN)
    if (!SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL))
        qCWarning(lcApp) << "Could not lower a worker thread's priority:" << GetLastError();
#elif defined(Q_OS_LINUX)
    // On Linux the nice value belongs to each thread; a thread's id names it.
    // Five steps give it a quarter of a core it shares with a normal thread.
    const auto thread = id_t(syscall(SYS_gettid));
    errno = 0;
    const int current = getpriority(PRIO_PROCESS, thread);
    if (errno == 0 && current < 5 && setpriority(PRIO_PROCESS, thread, 5) != 0)
        qCWarning(lcApp) << "Could not lower a worker thread's priority:" << strerror(errno);
#endif
}

} // namespace korvane
