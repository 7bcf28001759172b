#pragma once
#include "db/Dialect.h"

#include <QString>

// Which database client the installation uses, and how to reach it: plain values, filled
// from the settings by ui/Installatiedatabase, so the database layer reads no settings.
struct Databasekeuze {
    QString client = QStringLiteral("sqlite"); // a client of the table: "sqlite" or "odbc"
    QString sqliteMap;                                 // folder of <Databasenaam>.sqlite
    QString odbcStuurprogramma = QStringLiteral("FreeTDS");
    bool servercertificaatVertrouwen = false; // Microsoft's drivers: TrustServerCertificate=yes
    int aanmeldTimeout = 15;
    int poort = 1433;     // the server's port when its name gives none (Poort)
    int wachttijd = 30;   // seconds a block may wait for another program's lock (Wachttijd)
    // A complete ODBC connection string to use as it stands (a site's test database);
    // when set, the values of the host connection string are not used.
    QString odbcConnectionstring;
    // The SQL the ODBC source speaks. SQLite without odbcConnectionstring points the ODBC
    // driver at <Databasenaam>.sqlite in sqliteMap, a stand-in for the host's server.
    Dialect odbcDialect = Dialect::SqlServer;
};
