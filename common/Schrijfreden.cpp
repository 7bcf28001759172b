/*
 * Translates the system's error code for a failed write into a Dutch reason, from GetLastError on
 * Windows and errno elsewhere. The code belongs to the calling thread and not to the file passed
 * in, so another system call in between can give the wrong reason.
 */
#include "common/Schrijfreden.h"

#include <QFileDevice>

#ifdef Q_OS_WIN
#include <windows.h>

QString schrijfreden(const QFileDevice& bestand) {
    switch (GetLastError()) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return QStringLiteral("de schijf is vol");
    case ERROR_ACCESS_DENIED: return QStringLiteral("geen toegang");
    case ERROR_WRITE_PROTECT: return QStringLiteral("de schijf is tegen schrijven beveiligd");
    case ERROR_NETNAME_DELETED:
    case ERROR_BAD_NETPATH: return QStringLiteral("de netwerkverbinding is verbroken");
    // Only this branch looks at the file itself: Qt's text for the error it recorded there.
    default: return bestand.errorString();
    }
}
#else
#include <cerrno>

QString schrijfreden(const QFileDevice& bestand) {
    switch (errno) {
    case ENOSPC: return QStringLiteral("de schijf is vol");
    case EDQUOT: return QStringLiteral("het schijfquotum is op");
    case EFBIG: return QStringLiteral("het bestand is groter dan het systeem toelaat");
    case EIO: return QStringLiteral("de schijf gaf een lees- of schrijffout");
    case EROFS: return QStringLiteral("het bestandssysteem is alleen-lezen");
    case EACCES:
    case EPERM: return QStringLiteral("geen toegang");
    default: return bestand.errorString();
    }
}
#endif
