#include "common/Tijdzone.h"

#include <cstdlib>
#include <ctime>

void vastTijdzone() {
#if defined(__unix__) || defined(__APPLE__)
    if (std::getenv("TZ")) return;
    // ":" + a path: the zone file the C library would read anyway, now read once.
    setenv("TZ", ":/etc/localtime", 0);
    tzset();
#endif
}
