#pragma once
#include <QHash>
#include <QString>

// Reads a connection string of "key=value;" pairs as the start-up builds it: a value may
// be enclosed in double or single quotes, a doubled quote inside standing for one.
// Keys are returned in lower case.
QHash<QString, QString> leesVerbindingstekst(const QString& tekst);

// Quotes a value for an ODBC connection string where it needs it: {value}, "}" doubled.
QString odbcWaarde(const QString& waarde);
