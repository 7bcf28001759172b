#pragma once
// What an ODBC handle says of its last failure. QtSql keeps the SQLSTATE to itself (its
// error carries the text and the native number only), so it is asked of the handle directly,
// before anything else runs on it.
#include <QString>
#include <QVariant>

struct Odbcdiagnose {
    QString sqlstate; // the first record that is not a warning (class 01); empty when none
    int native = 0;
    QString tekst;    // every record's text, joined
};

// `soort`: SQL_HANDLE_STMT, SQL_HANDLE_DBC or SQL_HANDLE_ENV; `handle` the raw ODBC handle.
Odbcdiagnose leesOdbcdiagnose(short soort, void* handle);

// The same for a handle as QtSql hands it out (QSqlResult::handle(), QSqlDriver::handle()):
// a QVariant holding the ODBC handle. An empty result for anything else.
Odbcdiagnose leesOdbcdiagnose(short soort, const QVariant& qtHandle);

// The handle kinds, without the ODBC headers.
constexpr short odbcStatement = 3; // SQL_HANDLE_STMT
constexpr short odbcVerbinding = 2; // SQL_HANDLE_DBC
