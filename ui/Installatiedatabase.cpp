#include "ui/Installatiedatabase.h"
#include "db/Odbcstuurprogramma.h"

Databasekeuze databasekeuze(const Installatie& i) {
    Databasekeuze k;
    k.client = i.databaseclient;
    k.sqliteMap = i.sqliteMap;
#ifdef Q_OS_WIN
    constexpr bool windows = true;
#else
    constexpr bool windows = false;
#endif
    // Only an unset name on Windows asks the system which drivers it has.
    const bool zoeken = windows && i.odbcStuurprogramma.trimmed().isEmpty() && i.databaseclient == QLatin1String("odbc");
    k.odbcStuurprogramma =
        kiesOdbcStuurprogramma(i.odbcStuurprogramma, zoeken ? geinstalleerdeOdbcStuurprogrammas() : QStringList(), windows);
    k.servercertificaatVertrouwen = i.servercertificaatVertrouwen == QLatin1String("ja");
    k.aanmeldTimeout = i.aanmeldTimeout;
    k.poort = i.poort;
    k.wachttijd = i.wachttijd;
    // An installation may name the SQLite ODBC driver to reach the SQLite file through
    // ODBC; the setting holds only a driver name, so that name is what tells.
    if (i.odbcStuurprogramma.contains(QLatin1String("sqlite"), Qt::CaseInsensitive)) k.odbcDialect = Dialect::Sqlite;
    return k;
}
