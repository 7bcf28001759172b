#pragma once

// The machine's own time zone, fixed at start-up. Linux: the C library looks the zone up
// again on every clock reading when TZ is not set (a file check per call), so the zone file
// is named once, which makes the readings cheap; a TZ already set stays. Windows: the zone
// of Windows' settings, so a TZ left by a Unix-like shell is dropped.
void vastTijdzone();
