#pragma once
#include "db/Opdracht.h"

#include <memory>

struct sqlite3;

// A statement on SQLite's C API: values bound and read without text formatting, the result
// layout known once per statement. A date-time is bound as text in one fixed form
// (yyyy-MM-ddTHH:mm:ss.zzz), the form QtSql's SQLite driver writes too.
std::unique_ptr<Opdracht> maakSqliteOpdracht(sqlite3* db, const QString& sql);
