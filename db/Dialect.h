#pragma once

// The SQL that reaches the database: SQL Server's (the host), or SQLite's for the embedded
// client and for ODBC onto a SQLite file.
enum class Dialect { SqlServer, Sqlite };
