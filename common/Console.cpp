/*
 * Tells whether a stream is a terminal and, on Windows, gives a program without its own console
 * the one of its parent.
 */
#include "common/Console.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#ifdef Q_OS_WIN

bool naarTerminal(std::FILE* stroom) { return _isatty(_fileno(stroom)) != 0; }

namespace {
bool heeftUitvoer(DWORD welke) {
    const HANDLE h = GetStdHandle(welke);
    return h != nullptr && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}
} // namespace

void koppelAanConsole() {
    const bool uit = heeftUitvoer(STD_OUTPUT_HANDLE), fout = heeftUitvoer(STD_ERROR_HANDLE);
    if (uit && fout) return; // redirected, or already a console
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return; // started from the desktop
    // Only a stream without a usable handle is reopened: with stdout sent to a file and stderr
    // missing, the file keeps its output.
    if (!uit) (void)std::freopen("CONOUT$", "w", stdout);
    if (!fout) (void)std::freopen("CONOUT$", "w", stderr);
}

#else

bool naarTerminal(std::FILE* stroom) { return isatty(fileno(stroom)) != 0; }

void koppelAanConsole() {}

#endif
