#pragma once
#include "common/Fout.h"

// What the driver said of a failure: SQLite's extended result code or the driver's native
// error number, ODBC's SQLSTATE, and whether the connection itself is gone.
struct Drivermelding {
    int code = 0;      // SQLite's extended result code, or the native error number; 0 when unknown
    QString sqlstate;  // ODBC's five characters; empty when unknown
    bool verbindingWeg = false;
};

// A failure the database reported. The text never carries a secret of the connection string.
// Thrown by the statements as they fail; the connection decides what it is to a run
// (Verbinding::gooi): a line's data fault stays a Databasefout, and is counted.
class Databasefout : public Fout {
public:
    Databasefout(const QString& tekst, int code, QString sqlstate, bool verbindingWeg)
        : Fout(tekst), melding_{code, std::move(sqlstate), verbindingWeg} {}
    Databasefout(const QString& tekst, Drivermelding melding) : Fout(tekst), melding_(std::move(melding)) {}
    int code() const { return melding_.code; }
    const QString& sqlstate() const { return melding_.sqlstate; }
    bool verbindingWeg() const { return melding_.verbindingWeg; }
    const Drivermelding& melding() const { return melding_; }

private:
    Drivermelding melding_;
};

// The database cannot be used at all: locked beyond the wait, read-only, full, gone, broken,
// the connection lost. Not a line's fault: it ends the run. Its text is the Dutch reason
// followed by the driver's own words.
class Databasestoring : public Omgevingsfout {
public:
    Databasestoring(const QString& tekst, Drivermelding melding) : Omgevingsfout(tekst), melding_(std::move(melding)) {}
    const Drivermelding& melding() const { return melding_; }

private:
    Drivermelding melding_;
};

// The database rolled the whole open transaction back on a failure, not just the failing
// statement. Not a line's fault and never counted: the run writes the block's lines again.
class Transactieverlies : public Omgevingsfout {
public:
    using Omgevingsfout::Omgevingsfout;
};
