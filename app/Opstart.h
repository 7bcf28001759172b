#pragma once
#include "app/Installatie.h"
#include "common/Codetabel.h"

#include <QString>

// Which server, database and password every query uses; filled once at start-up.
struct Verbindingsinstellingen {
    QString Servernaam;
    QString Databasenaam;
    QString Wachtwoord;
    QString Connectionstring;
};

// Where server, database and password came from: the path of iodb.sys or of the host's
// settings file, or empty for the installation's default. Shown, never used.
struct Herkomst {
    QString server, database, wachtwoord;
};

// Start-up: reads iodb.sys, else the host application's settings file, else the defaults,
// and builds the connection string and the window title. Asks nothing, shows nothing.
class Opstart {
public:
    explicit Opstart(const Installatie& installatie);

    // Lines 1, 2 and 5 of iodb.sys into the settings; returns the number of lines (0 when
    // the file is absent or unreadable).
    int LeesIodbBestand(Verbindingsinstellingen& v, Herkomst* herkomst = nullptr) const;
    // Reads the host settings file; true when it gave exactly three key hits.
    bool LeesPakketInstellingen(Verbindingsinstellingen& v, Herkomst* herkomst = nullptr) const;

    // Also turns off core dumps of the process when the settings hold a password.
    Verbindingsinstellingen voerUit(Herkomst* herkomst = nullptr) const;
    QString titel(const Verbindingsinstellingen& v) const;
    // Why the server or database start-up settled on is no name (a control character in it),
    // with the file it came from: one line each, empty when both are names. Such a name is
    // never looked up: a NUL would cut it short on its way to the driver.
    QStringList naamfouten(const Verbindingsinstellingen& v, const Herkomst& herkomst) const;

private:
    const Installatie& inst_;
    Codetabel codetabel_;
};

// What start-up settles on: the connection and where it came from, the window's title, and
// the faults that keep the tool from running (the settings' own, then a server or database
// name that is no name).
struct Opstartuitkomst {
    Verbindingsinstellingen verbindingsinstellingen;
    Herkomst herkomst;
    QString titel;
    QStringList fouten;
};
Opstartuitkomst startOp(const Installatie& installatie);

// The connection string of the host database. Values are joined as they stand; only a value
// that would break the string or change on reading (";", "=", a leading quote, white space
// of any kind at either end) is quoted, so every value reads back exactly.
QString bouwConnectionstring(const Verbindingsinstellingen& v, const QString& werkstationnaam);

// "major:minor:tweak" of the program's file version.
QString versietekst(int major, int minor, int tweak);
