#pragma once
// Shared test fixtures: regional settings, scratch folders, a fresh host database.
#include <QDir>
#include <QLocale>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Sets the regional settings for the lifetime of the object.
class Landinstelling {
public:
    explicit Landinstelling(const QString& naam) : oud_(QLocale()) { QLocale::setDefault(QLocale(naam)); }
    ~Landinstelling() { QLocale::setDefault(oud_); }

private:
    QLocale oud_;
};

QString bronmap();                 // the repository's folder
// A source file of n lines: `patroon` with %1 replaced by the line number (from 1), CR LF.
QByteArray genummerdeRegels(int n, const char* patroon = "A%1;1");
// The rows of a query on an open connection.
QList<QVariantList> rijen(QSqlDatabase db, const QString& sql, const QVariantList& parameters = {});
void schrijfBestand(const QString& pad, const QByteArray& inhoud);
// A regular file that cannot be read, also when the tests run as root (who reads any file
// whatever its mode): the process's own memory file opens but fails on the first read.
QString onleesbaarBestand(const QString& map);
// Creates <map>/<naam>.sqlite from the host schema.
void maakHostDatabase(const QString& map, const QString& naam);
// Runs a script of statements separated by ";" (no ";" inside its texts) on a SQLite file.
void voerScriptUit(const QString& bestand, const QString& script);
// Runs statements on a SQLite file directly (fixtures and checks, beside the tool's layer).
void voerUit(const QString& bestand, const QString& sql, const QVariantList& parameters = {});
QVariant waarde(const QString& bestand, const QString& sql, const QVariantList& parameters = {});
QList<QVariantList> rijen(const QString& bestand, const QString& sql);
// The rows of the three written tables, without the moments of writing, in key order.
QList<QVariantList> artikeltabellen(const QString& bestand);

// Another program's write lock on a SQLite file, held on a connection of its own for the
// lifetime of the object (a written row, never committed).
class Schrijfslot {
public:
    explicit Schrijfslot(const QString& bestand);
    ~Schrijfslot();
    Schrijfslot(const Schrijfslot&) = delete;
    Schrijfslot& operator=(const Schrijfslot&) = delete;

private:
    struct sqlite3* db_ = nullptr;
};
