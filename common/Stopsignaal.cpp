/*
 * Passes a request to stop from the system to one registered function. The handler and the busy
 * flag are atomics because the system's callback can read them at any moment, on Windows from
 * another thread.
 */
#include "common/Stopsignaal.h"

#include <QtGlobal>
#include <atomic>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#endif

namespace {
std::atomic<void (*)()> handler{nullptr};
std::atomic<bool> bezig{false};
} // namespace

#ifdef Q_OS_WIN

namespace {
BOOL WINAPI bijConsolegebeurtenis(DWORD soort) {
    switch (soort) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        if (auto f = handler.load()) f();
        return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        // The process ends when this returns; Windows allows about five seconds.
        if (auto f = handler.load()) f();
        // At most 90 waits of 50 ms, 4.5 seconds, which stays within that limit.
        for (int i = 0; i < 90 && bezig.load(); ++i) Sleep(50);
        return TRUE;
    default: return FALSE;
    }
}
} // namespace

void vangStopsignalen(void (*bijStop)()) {
    handler = bijStop;
    // Set before the handler is registered, so that a close right afterwards already waits for the
    // run.
    bezig = true;
    SetConsoleCtrlHandler(bijConsolegebeurtenis, TRUE);
}

#else

namespace {
extern "C" void bijSignaal(int) {
    if (auto f = handler.load()) f();
}
} // namespace

void vangStopsignalen(void (*bijStop)()) {
    handler = bijStop;
    bezig = true;
    struct sigaction sa {};
    // sa_flags stays 0, without SA_RESTART, so a blocking system call can return with EINTR.
    sa.sa_handler = bijSignaal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

#endif

void stopsignalenAfgehandeld() { bezig = false; }
