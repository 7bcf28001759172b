#pragma once
// What the record sets know of a table's columns, read from the database's own metadata.
#include "db/Dialect.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>

// What the record sets need to know of a column to write it.
struct Kolom {
    enum Soort { Tekst, Geheel, Getal, Vlag, DatumTijd, Overig };
    QString naam;
    Soort soort = Overig;
    int lengte = -1; // -1: no limit
    bool identiteit = false;
    // The value a row gets where an insert names no value, when the metadata states it as
    // a literal (a number, a text, NULL); none where only the database can tell.
    std::optional<QVariant> standaard;
    // SQL Server's 8-bit text (VARCHAR, CHAR): text bound as NVARCHAR is cast to it, so that
    // a comparison keeps its index seek.
    bool smal = false;
};

// Column names of a result, looked up without regard to case; the first match wins.
struct Kolomindex {
    QHash<QString, int> exact;  // names as the database spells them: the usual hit
    QHash<QString, int> klein;  // lower-case names
    void voegToe(const QString& naam, int positie);
    int zoek(const QString& naam) const; // -1 when absent
};

struct Tabelinfo {
    QString naam;
    QVector<Kolom> kolommen;
    Kolomindex index;
    QStringList sleutel;
    const Kolom* kolom(const QString& naam) const;
};

// A SQL Server column as sys.columns describes it: its type's name and max_length in bytes
// (-1: MAX).
Kolom sqlServerKolom(const QString& naam, const QString& type, int maxBytes);

// The literal default of a column as the metadata writes it ("((0))", "(N'st')", "''", NULL
// for none on a nullable column); none when it is an expression.
std::optional<QVariant> letterlijkeStandaard(const Kolom& k, const QVariant& tekst, bool nietNull);

// The type a text parameter is cast to on SQL Server for this column; empty for none.
QString castVoor(const Kolom& k, Dialect d);

// Columns and key of a table as the dialect's metadata describes them; throws Fout when
// the table does not exist.
Tabelinfo leesTabelinfo(const QSqlDatabase& db, Dialect dialect, const QString& naam);
