/*
 * Reads a table's columns, key and literal defaults from the database's metadata and brings both
 * dialects to one form. leesTabelinfo chooses the reader for the dialect; each reader fills the
 * columns in table order, sharing the same reading of type names and defaults, and the name index
 * is built over the finished list. A metadata query that fails throws with the driver's codes,
 * while a table that yields no columns is reported as not found.
 */
#include "db/Tabelinfo.h"
#include "common/Fout.h"
#include "db/Databasefout.h"
#include "db/Odbcdiagnose.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>

// The first position given for a name stays, so columns are added in order: with "Naam" at 0 and
// "NAAM" at 3, both spellings lead to 0.
void Kolomindex::voegToe(const QString& naam, int positie) {
    const QString k = naam.toLower();
    if (!klein.contains(k)) klein.insert(k, positie);
    // An exact spelling leads to the first column that matches it without regard to case.
    if (!exact.contains(naam)) exact.insert(naam, klein.value(k));
}

int Kolomindex::zoek(const QString& naam) const {
    // The exact spelling is tried first, which spares the usual lookup a lower-case copy.
    if (const auto it = exact.constFind(naam); it != exact.cend()) return *it;
    const auto it = klein.constFind(naam.toLower());
    return it == klein.cend() ? -1 : *it;
}

// The pointer leads into kolommen: it holds as long as this Tabelinfo lives and its columns are
// not changed.
const Kolom* Tabelinfo::kolom(const QString& naam) const {
    const int i = index.zoek(naam);
    return i < 0 ? nullptr : &kolommen[i];
}

namespace {

// A failed metadata query with what the driver said of it, so that the connection can tell a
// locked or broken database from anything else.
[[noreturn]] void gooi(const QSqlQuery& q) {
    const QSqlError e = q.lastError();
    Drivermelding m{e.nativeErrorCode().toInt(), QString(), e.type() == QSqlError::ConnectionError};
    if (q.result()) { // an ODBC statement's handle; any other driver's gives nothing
        const Odbcdiagnose d = leesOdbcdiagnose(odbcStatement, q.result()->handle());
        // ODBC's own code and SQLSTATE replace Qt's reading, but whether the connection was lost
        // is still taken from Qt's error type.
        if (!d.sqlstate.isEmpty()) m = {d.native, d.sqlstate, m.verbindingWeg};
    }
    throw Databasefout(e.text(), m);
}

// Searches within the name, so "NVARCHAR(40)" is Tekst and "BIGINT" is Geheel; the first test that
// hits decides. Only BIT has to be the whole name. An unknown or empty type becomes Overig.
Kolom::Soort soortVanType(const QString& type) {
    const QString t = type.toUpper();
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT")) || t.contains(QLatin1String("CLOB")))
        return Kolom::Tekst;
    if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME"))) return Kolom::DatumTijd;
    if (t == QLatin1String("BIT") || t.contains(QLatin1String("BOOL"))) return Kolom::Vlag;
    if (t.contains(QLatin1String("INT"))) return Kolom::Geheel;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB")) ||
        t.contains(QLatin1String("NUMERIC")) || t.contains(QLatin1String("DECIMAL")) || t.contains(QLatin1String("MONEY")))
        return Kolom::Getal;
    return Kolom::Overig;
}

void leesSqlite(const QSqlDatabase& db, Tabelinfo& info) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // For an unknown table this gives no rows rather than an error; leesTabelinfo notices the
    // empty column list.
    if (!q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(info.naam))) gooi(q);
    static const QRegularExpression lengteRe(QStringLiteral("\\(\\s*(\\d+)"));
    QStringList sleutel;
    QVector<QString> sleuteltype;
    while (q.next()) {
        Kolom k;
        k.naam = q.value(1).toString();
        const QString type = q.value(2).toString();
        k.soort = soortVanType(type);
        if (k.soort == Kolom::Tekst) {
            const auto m = lengteRe.match(type);
            // "VARCHAR(40)" gives 40; a text type without a number keeps -1, no limit.
            if (m.hasMatch()) k.lengte = m.captured(1).toInt();
        }
        k.standaard = letterlijkeStandaard(k, q.value(4), q.value(3).toInt() != 0);
        // Column 5 is the column's place in the primary key, counted from 1; 0 means that it is
        // not part of it.
        if (q.value(5).toInt() > 0) {
            sleutel << k.naam;
            sleuteltype << type.trimmed().toUpper();
        }
        info.kolommen << k;
    }
    // A single INTEGER PRIMARY KEY is SQLite's rowid: the database assigns it.
    if (sleutel.size() == 1 && sleuteltype[0] == QLatin1String("INTEGER"))
        for (Kolom& k : info.kolommen)
            if (k.naam == sleutel[0]) k.identiteit = true;
    info.sleutel = sleutel;
}

void leesSqlServer(const QSqlDatabase& db, Tabelinfo& info) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT c.name, t.name, c.max_length, c.is_identity, c.is_nullable, OBJECT_DEFINITION(c.default_object_id), "
        "CASE WHEN EXISTS (SELECT 1 FROM sys.indexes i JOIN sys.index_columns ic "
        "ON ic.object_id = i.object_id AND ic.index_id = i.index_id "
        "WHERE i.object_id = c.object_id AND i.is_primary_key = 1 AND ic.column_id = c.column_id) "
        "THEN 1 ELSE 0 END "
        "FROM sys.columns c JOIN sys.types t ON t.user_type_id = c.user_type_id "
        "WHERE c.object_id = OBJECT_ID(?) ORDER BY c.column_id"));
    // OBJECT_ID gives NULL for an unknown name, which matches no column, so here too a missing
    // table shows as an empty list.
    q.addBindValue(info.naam);
    if (!q.exec()) gooi(q);
    while (q.next()) {
        Kolom k = sqlServerKolom(q.value(0).toString(), q.value(1).toString(), q.value(2).toInt());
        // Set before the default is read: letterlijkeStandaard looks at identiteit.
        k.identiteit = q.value(3).toInt() != 0;
        k.standaard = letterlijkeStandaard(k, q.value(5), q.value(4).toInt() == 0);
        if (q.value(6).toInt() != 0) info.sleutel << k.naam;
        info.kolommen << k;
    }
}

} // namespace

// max_length counts bytes and the n-types take two per character: nvarchar with 80 becomes 40,
// varchar with 40 stays 40.
Kolom sqlServerKolom(const QString& naam, const QString& type, int maxBytes) {
    Kolom k;
    k.naam = naam;
    k.soort = soortVanType(type);
    if (k.soort == Kolom::Tekst)
        k.lengte = maxBytes < 0 ? -1 : (type.startsWith(u'n', Qt::CaseInsensitive) ? maxBytes / 2 : maxBytes);
    k.smal = type.compare(QLatin1String("varchar"), Qt::CaseInsensitive) == 0 ||
             type.compare(QLatin1String("char"), Qt::CaseInsensitive) == 0;
    return k;
}

// Two kinds of nothing: a null QVariant means that the row gets NULL, nullopt that the value
// cannot be told from here. No default on a nullable column gives the first; on a NOT NULL or
// identity column the second.
std::optional<QVariant> letterlijkeStandaard(const Kolom& k, const QVariant& tekst, bool nietNull) {
    if (tekst.isNull()) return nietNull || k.identiteit ? std::nullopt : std::optional<QVariant>(QVariant());
    // The enclosing parentheses go pair by pair: "((0))" becomes "0", and "(getdate())" becomes
    // "getdate()", which matches no literal and ends as nullopt.
    QString t = tekst.toString().trimmed();
    while (t.size() >= 2 && t.front() == u'(' && t.back() == u')') t = t.mid(1, t.size() - 2).trimmed();
    if (t.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
        return nietNull ? std::nullopt : std::optional<QVariant>(QVariant());
    static const QRegularExpression getal(QStringLiteral("^[-+]?\\d+(\\.\\d+)?$"));
    static const QRegularExpression tekstRe(QStringLiteral("^N?'((?:[^']|'')*)'$"));
    if (getal.match(t).hasMatch()) {
        switch (k.soort) {
        case Kolom::Geheel:
        case Kolom::Vlag:
            // A fraction for a whole-number column is left to the database, which does its own
            // conversion.
            return t.contains(u'.') ? std::nullopt : std::optional<QVariant>(QVariant(t.toLongLong()));
        case Kolom::Getal:
            return QVariant(t.toDouble());
        case Kolom::Tekst:
            return QVariant(t);
        default:
            return std::nullopt;
        }
    }
    if (const auto m = tekstRe.match(t); m.hasMatch() && k.soort == Kolom::Tekst)
        return QVariant(m.captured(1).replace(QStringLiteral("''"), QStringLiteral("'")));
    return std::nullopt;
}

// varchar(40) gives VARCHAR(40); a length of -1, or one above the 8000 that SQL Server lets a
// VARCHAR state, gives VARCHAR(MAX). An nvarchar column is not smal and needs no cast.
QString castVoor(const Kolom& k, Dialect d) {
    if (!vermogens(d).smalleTekstCast || !k.smal || k.soort != Kolom::Tekst) return {};
    return k.lengte > 0 && k.lengte <= 8000 ? QStringLiteral("VARCHAR(%1)").arg(k.lengte) : QStringLiteral("VARCHAR(MAX)");
}

Tabelinfo leesTabelinfo(const QSqlDatabase& db, Dialect dialect, const QString& naam) {
    Tabelinfo info;
    info.naam = naam;
    if (vermogens(dialect).kolommenViaPragma) leesSqlite(db, info);
    else leesSqlServer(db, info);
    if (info.kolommen.isEmpty()) throw Fout(QStringLiteral("Tabel %1 niet gevonden").arg(naam));
    // Done last, as the index stores positions in the finished list.
    for (int i = 0; i < info.kolommen.size(); ++i) info.index.voegToe(info.kolommen[i].naam, i);
    return info;
}
