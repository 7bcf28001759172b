#pragma once
// What the record set reads from and makes of the writers' query texts.
#include <QString>

// For a dialect with LIMIT rather than "top(n)": the one T-SQL construct our texts use
// becomes a LIMIT.
QString topAlsLimit(const QString& sql);
// The table of "SELECT * FROM t [WHERE ...]": the one a record set may write; empty for any
// other query.
QString enkeleTabel(const QString& sql);
