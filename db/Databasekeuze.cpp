#include "db/Databasekeuze.h"
#include "app/Installatie.h"

Databasekeuze Databasekeuze::uit(const Installatie& i) {
    Databasekeuze k;
    k.stuurprogramma = i.databasestuurprogramma;
    k.sqliteMap = i.sqliteMap;
    k.odbcStuurprogramma = i.odbcStuurprogramma;
    k.aanmeldTimeout = i.aanmeldTimeout;
    k.poort = i.poort;
    k.wachttijd = i.wachttijd;
    // An installation may name the SQLite ODBC driver to reach the SQLite file through
    // ODBC; the setting holds only a driver name, so that name is what tells.
    if (i.odbcStuurprogramma.contains(QLatin1String("sqlite"), Qt::CaseInsensitive)) k.odbcDialect = Dialect::Sqlite;
    return k;
}
