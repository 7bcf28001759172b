#pragma once
// The host connection string and what the clients make of it: the SQLite file it names,
// the ODBC connection string, and driver messages without its secrets.
#include "db/Databasekeuze.h"

#include <QHash>
#include <QString>

// Reads a connection string of "key=value;" pairs as the start-up builds it: a value may
// be enclosed in double or single quotes, a doubled quote inside standing for one, and is
// then taken exactly as written; an unquoted value is trimmed of white space.
// Keys are returned in lower case.
QHash<QString, QString> leesConnectionstring(const QString& tekst);

// Quotes a value for an ODBC connection string where it needs it: {value}, "}" doubled.
QString odbcWaarde(const QString& waarde);

// The file <Databasenaam>.sqlite in the choice's folder. Throws Fout when the name could
// lead out of the folder or the file does not exist: an empty host database is never made.
QString sqliteBestand(const Databasekeuze& keuze, const QString& connectionstring);

// Where a server name of the settings points: SQL Server's clients accept "host",
// "host,port", "host\instance", an IP address, "(local)" or "." for this machine, with an
// optional "tcp:" before it.
struct Serveradres {
    QString host;       // "localhost" for this machine
    QString instantie;  // empty: the default instance
    int poort = 0;      // 0: none written in the name
};
// Throws Fout for a port that is not a number from 1 to 65535.
Serveradres leesServernaam(const QString& servernaam);
// What FreeTDS is told: an instance without a port is looked up through the SQL Server
// Browser; anything else goes to the port of the name, else `standaardpoort`.
QString freetdsServer(const Serveradres& adres, int standaardpoort);
// What Microsoft's drivers are told, in the forms they read themselves: host\instance
// (through the SQL Server Browser) or host,port (the port of the name, else `standaardpoort`).
QString microsoftServer(const Serveradres& adres, int standaardpoort);
// The same in words, for --toon-instellingen.
QString serverbeschrijving(const Serveradres& adres, int standaardpoort);

// The ODBC connection string for a host connection string: the choice's own text when it has
// one, the SQLite file for the SQLite dialect, else the server through the ODBC driver.
QString odbcConnectionstring(const Databasekeuze& keuze, const QString& connectionstring);

// A driver's message without the connection string or its password in it.
QString zonderGeheimen(const QString& melding, const QString& connectionstring);
