#include "common/Tijdzone.h"

#include <QtGlobal>
#include <cstdlib>
#include <ctime>

#ifdef Q_OS_WIN

void vastTijdzone() {
    // A TZ left by a Unix-like shell would override the zone of Windows' own settings in
    // the C library's local time; the machine's zone is the one the operator set.
    if (std::getenv("TZ")) {
        _putenv("TZ=");
        _tzset();
    }
}

#else

void vastTijdzone() {
    if (std::getenv("TZ")) return;
    // ":" + a path: the zone file the C library would read anyway, now read once.
    setenv("TZ", ":/etc/localtime", 0);
    tzset();
}

#endif
