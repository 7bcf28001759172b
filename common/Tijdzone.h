#pragma once

// The C library looks the local time zone up again on every clock reading when TZ is not
// set (a file check per call). Naming the machine's zone once at start-up makes the readings
// cheap; the zone itself stays the same. Does nothing where TZ is set or on Windows.
void vastTijdzone();
