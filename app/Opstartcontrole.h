#pragma once
#include "app/Installatie.h"
#include "app/Opstart.h"

#include <QStringList>
#include <optional>

// The SQLite file an import would open (the embedded client, or ODBC onto SQLite's driver);
// nothing for SQL Server.
std::optional<QString> sqliteDatabasebestand(const Installatie& installatie, const Verbindingsinstellingen& v);

// What a fresh installation lacks, said at start-up before any Start: no settings file in
// the program folder, a SQLite database that is not there. One line each, naming the file
// and the folder it belongs in. Looks at files only; no database is opened.
QStringList opstartcontrole(const Installatie& installatie, const Verbindingsinstellingen& v, const Herkomst& herkomst);
