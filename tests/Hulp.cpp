/*
 * Makes the files and SQLite databases that tests start from, and reads the results back. The
 * functions that take a database path open a short-lived connection in metVerbinding and run their
 * SQL through rijen() on that connection. SQL that fails throws std::runtime_error with the
 * driver's message, so a broken fixture does not pass for an empty result. Schrijfslot uses the
 * SQLite library directly and keeps its own connection open for as long as it lives.
 */
#include "Hulp.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <sqlite3.h>
#include <stdexcept>

QString bronmap() { return QStringLiteral(ARTIKELIMPORT_BRON); }

// With n = 2 and the default pattern the result is "A1;1", CR LF, "A2;1", CR LF; n = 0 gives an
// empty file.
QByteArray genummerdeRegels(int n, const char* patroon) {
    QByteArray b;
    for (int i = 1; i <= n; ++i) b += QString::fromLatin1(patroon).arg(i).toLatin1() + "\r\n";
    return b;
}

// Missing parent folders are made and earlier contents are dropped. The file closes when f goes
// out of scope, so the contents are written out by the time the caller goes on.
void schrijfBestand(const QString& pad, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write " + pad.toStdString());
    f.write(inhoud);
}

QString onleesbaarBestand(const QString& map) {
    const QString geheugen = QStringLiteral("/proc/self/mem");
    // Where this path exists it is returned as it stands and nothing is created in `map`.
    if (QFileInfo(geheugen).isFile()) return geheugen;
    const QString pad = map + QStringLiteral("/onleesbaar.txt");
    schrijfBestand(pad, "x;y\r\n");
#ifdef Q_OS_WIN
    // Held open without sharing for the rest of the process: nobody else can open it.
    const HANDLE h = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(pad).utf16()), GENERIC_READ, 0,
                                 nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot hold " + pad.toStdString());
#else
    // setPermissions replaces the whole mode, so no read permission is left for anyone.
    QFile::setPermissions(pad, QFileDevice::WriteOwner);
#endif
    return pad;
}

namespace {
// Runs f on a connection that exists for this call. The connection name is fixed, so f must not
// call metVerbinding again: adding the same name would replace the connection in use. What f
// returns must not hold on to the database either, because the connection is removed on the way
// out.
template <class F>
auto metVerbinding(const QString& bestand, F&& f) {
    const QString naam = QStringLiteral("test-hulp");
    // Declared before db and thus destroyed after it: Qt wants no QSqlDatabase copy alive when a
    // connection is removed. It also runs when opening or f throws.
    struct Opruimen {
        QString naam;
        ~Opruimen() { QSqlDatabase::removeDatabase(naam); }
    } opruimen{naam};
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), naam);
    db.setDatabaseName(bestand);
    if (!db.open()) throw std::runtime_error(db.lastError().text().toStdString());
    return f(db);
}

// Parameters are bound by position, the first "?" being index 0.
void exec(QSqlQuery& q, const QString& sql, const QVariantList& parameters) {
    if (!q.prepare(sql)) throw std::runtime_error((sql + ": " + q.lastError().text()).toStdString());
    for (int i = 0; i < parameters.size(); ++i) q.bindValue(i, parameters[i]);
    if (!q.exec()) throw std::runtime_error((sql + ": " + q.lastError().text()).toStdString());
}
} // namespace

void voerScriptUit(const QString& bestand, const QString& script) {
    QFile f(script);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("missing: " + script.toStdString());
    QStringList zonderCommentaar;
    // Comment lines go before the split on ";", because a ";" inside one would cut a statement in
    // two. A comment behind a statement on the same line stays in.
    for (const QString& r : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (!r.trimmed().startsWith(QLatin1String("--"))) zonderCommentaar << r;
    metVerbinding(bestand, [&](QSqlDatabase db) {
        // Qt's SQLite driver takes one statement per query, hence the split. The text after the
        // last ";" is usually blank and is skipped.
        for (const QString& opdracht : zonderCommentaar.join(u'\n').split(u';'))
            if (!opdracht.trimmed().isEmpty()) rijen(db, opdracht);
        return 0;
    });
}

void maakHostDatabase(const QString& map, const QString& naam) {
    const QString pad = map + u'/' + naam + QStringLiteral(".sqlite");
    // An old file would bring its tables and rows along; SQLite creates a new one when the script
    // opens the path.
    QFile::remove(pad);
    voerScriptUit(pad, bronmap() + QStringLiteral("/db/schema/host-sqlite.sql"));
}

void voerUit(const QString& bestand, const QString& sql, const QVariantList& parameters) {
    metVerbinding(bestand, [&](QSqlDatabase db) { return rijen(db, sql, parameters); });
}

QVariant waarde(const QString& bestand, const QString& sql, const QVariantList& parameters) {
    const auto r = metVerbinding(bestand, [&](QSqlDatabase db) { return rijen(db, sql, parameters); });
    return r.isEmpty() ? QVariant() : r.first().value(0);
}

// Copies all values out of the query, so the result stays valid after the query and its connection
// are gone. A statement without a result set gives an empty list.
QList<QVariantList> rijen(QSqlDatabase db, const QString& sql, const QVariantList& parameters) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    exec(q, sql, parameters);
    QList<QVariantList> uit;
    while (q.next()) {
        QVariantList rij;
        for (int i = 0; i < q.record().count(); ++i) rij << q.value(i);
        uit << rij;
    }
    return uit;
}

QList<QVariantList> rijen(const QString& bestand, const QString& sql) {
    return metVerbinding(bestand, [&](QSqlDatabase db) { return rijen(db, sql); });
}

// The rows of the three queries follow each other in one list, so a single comparison of two such
// lists shows whether a run changed these columns. The fixed sort orders keep equal contents
// equal.
QList<QVariantList> artikeltabellen(const QString& bestand) {
    QList<QVariantList> uit;
    for (const char* sql : {"SELECT art_internartikelnr, art_artikelnr, art_artikelgroep, art_verkoopprijs, art_Omschrijving "
                            "FROM artikelstam ORDER BY art_internartikelnr",
                            "SELECT avr_Id, avr_InternArtikelnr, avr_Filiaalnr, avr_GemiddeldeInkoopPrijs, avr_Minimaal "
                            "FROM artikelvrrdgeg ORDER BY avr_Id",
                            "SELECT arti_Id, arti_internartikelnr, arti_Levnr, arti_ArtikelnrLev, arti_Inkoopprijs "
                            "FROM artikelinkoop ORDER BY arti_Id"})
        uit += rijen(bestand, QString::fromLatin1(sql));
    return uit;
}

// BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
// write. Other connections can then not start writing until the object is gone.
Schrijfslot::Schrijfslot(const QString& bestand) {
    if (sqlite3_open(bestand.toUtf8().constData(), &db_) != SQLITE_OK ||
        sqlite3_exec(db_, "BEGIN IMMEDIATE; INSERT INTO Bdrnaam (bdr_Filiaalnr) VALUES (-1)", nullptr, nullptr, nullptr) !=
            SQLITE_OK)
        throw std::runtime_error("no write lock on " + bestand.toStdString() + ": " + sqlite3_errmsg(db_));
}

// The rollback removes the row with branch -1 and frees the lock before the connection closes.
Schrijfslot::~Schrijfslot() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
}
