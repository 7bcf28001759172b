#include "app/Geheugendump.h"

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#endif
#if defined(__linux__)
#include <sys/prctl.h>
#endif

bool schakelGeheugendumpsUit() {
#if defined(__unix__) || defined(__APPLE__)
    const rlimit geen{0, 0};
    bool uit = setrlimit(RLIMIT_CORE, &geen) == 0;
#if defined(__linux__)
    // A core pattern that pipes to a handler ignores RLIMIT_CORE; a process that is not
    // dumpable gives no core at all (and cannot be attached to by other users).
    uit = prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0 && uit;
#endif
    return uit;
#else
    // Windows writes a dump only where Windows Error Reporting is set up to collect them;
    // there is no per-process switch that covers every collector.
    return false;
#endif
}
