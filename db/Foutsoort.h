#pragma once
// Whether a database failure is a line's data fault or a fault of the surroundings, decided
// by the database's own error codes. The one place that decides it.
#include "db/Databasefout.h"
#include "db/Dialect.h"

#include <QString>

// What a failure is to a run. A data fault (a value a column cannot take, a key or check
// the row breaks, a conflict with another user's change) is counted and the run goes on;
// anything that keeps the database from being written at all ends the run, with `reden`.
struct Foutsoort {
    bool omgeving = false;
    QString reden; // the operator's Dutch reason, with omgeving
};

// `dialect` tells how to read the code: SQLite's result codes (its C API, and its ODBC
// driver's native numbers) or SQL Server's error numbers. `wachttijd` (seconds) is named in
// the reason of a lock held beyond the wait.
Foutsoort deelIn(Dialect dialect, const Drivermelding& melding, int wachttijd);

// The text of a Databasestoring: the reason, then the driver's own words.
QString storingstekst(const QString& reden, const QString& drivertekst);

// The Dutch reason of a common SQLSTATE of an ODBC driver ("de server is niet bereikbaar",
// "aanmelding geweigerd"); empty for any other. ODBC 2's "S1" counts as "HY".
QString sqlstatereden(const QString& sqlstate);
// A driver's text with the Dutch reason of its SQLSTATE before it, where there is one:
// "de server is niet bereikbaar (Adaptive Server is unavailable ...)".
QString metSqlstatereden(const QString& sqlstate, const QString& drivertekst);
