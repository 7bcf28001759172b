#pragma once
#include "db/Odbcdiagnose.h"

#include <QString>
#include <functional>

// The login to an ODBC data source, tried on a thread of its own so that the wait for a
// server that is slow or silent can be given up: QtSql's open blocks until the driver's login
// time-out. `stoppen` is asked every 50 ms while the login waits; when it says so, the thread
// is left to end on its own at the time-out and Onderbreking is thrown. Returns whether the
// login succeeded (the trial connection is closed again); `fout` then holds the driver's
// diagnostics of a failure.
bool probeerAanmelding(const QString& odbcTekst, int aanmeldTimeout, const std::function<bool()>& stoppen,
                       Odbcdiagnose& fout);
