#pragma once
// What the record sets know of a table's columns, read from the database's own metadata.
#include "db/Dialect.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

// What the record sets need to know of a column to write it.
struct Kolom {
    enum Soort { Tekst, Geheel, Getal, Vlag, DatumTijd, Overig };
    QString naam;
    Soort soort = Overig;
    int lengte = -1; // -1: no limit
    bool identiteit = false;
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

// Columns and key of a table as the dialect's metadata describes them; throws Fout when
// the table does not exist.
Tabelinfo leesTabelinfo(const QSqlDatabase& db, Dialect dialect, const QString& naam);
