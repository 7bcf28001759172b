#include "app/Geheugendump.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/resource.h>
#endif
#if defined(Q_OS_LINUX)
#include <sys/prctl.h>
#endif

#ifdef Q_OS_WIN

namespace {
// A crash ends the process at once: the default filter would hand it to Windows Error
// Reporting, which may write a dump of the whole memory.
LONG WINAPI zonderRapport(EXCEPTION_POINTERS*) {
    TerminateProcess(GetCurrentProcess(), 3);
    return EXCEPTION_EXECUTE_HANDLER;
}
} // namespace

bool schakelGeheugendumpsUit() {
    // No error box that waits with the process (and its memory) alive.
    SetErrorMode(GetErrorMode() | SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    SetUnhandledExceptionFilter(zonderRapport);
    return true;
}

#else

bool schakelGeheugendumpsUit() {
    const rlimit geen{0, 0};
    bool uit = setrlimit(RLIMIT_CORE, &geen) == 0;
#if defined(Q_OS_LINUX)
    // A core pattern that pipes to a handler ignores RLIMIT_CORE; a process that is not
    // dumpable gives no core at all (and cannot be attached to by other users).
    uit = prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0 && uit;
#endif
    return uit;
}

#endif
