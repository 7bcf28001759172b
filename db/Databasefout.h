#pragma once
#include "common/Fout.h"

// A failure the database reported, with what the driver said of it: SQLite's result code,
// ODBC's SQLSTATE, and whether the connection itself is gone. The text never carries a
// secret of the connection string.
class Databasefout : public Fout {
public:
    Databasefout(const QString& tekst, int code, QString sqlstate, bool verbindingWeg)
        : Fout(tekst), code_(code), sqlstate_(std::move(sqlstate)), verbindingWeg_(verbindingWeg) {}
    // SQLite's extended result code, or the driver's native error number; 0 when unknown.
    int code() const { return code_; }
    const QString& sqlstate() const { return sqlstate_; } // ODBC's five characters; empty when unknown
    bool verbindingWeg() const { return verbindingWeg_; }

private:
    int code_;
    QString sqlstate_;
    bool verbindingWeg_;
};

// The database rolled the whole open transaction back on a failure, not just the failing
// statement. Not a line's fault and never counted: the run writes the block's lines again.
class Transactieverlies : public Omgevingsfout {
public:
    using Omgevingsfout::Omgevingsfout;
};
