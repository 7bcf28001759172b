#pragma once
#include "db/Opdracht.h"

#include <QSqlDatabase>
#include <memory>

// A statement through QtSql, for the drivers without a C API of our own (ODBC).
std::unique_ptr<Opdracht> maakQtSqlOpdracht(const QSqlDatabase& db, const QString& sql);
