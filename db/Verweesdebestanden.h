#pragma once
#include <QString>
#include <QStringList>

// What an SQLite database deleted or replaced under an open connection leaves at its path:
// its WAL and the WAL's index. SQLite does not remove them once the file has moved, and a
// file put at the path afterwards (a backup restored) would take them for its own and read
// as "database disk image is malformed".
//
// Removes those of `databasebestand`'s two that this process holds open itself and that no
// other process uses; returns the ones of this process's that had to stay (another program
// has them open). Files at the path that are not this process's belong to whatever database
// is there now and are never touched.
QStringList ruimVerweesdeBestandenOp(const QString& databasebestand);
