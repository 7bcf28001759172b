#pragma once
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

// Which database client the installation uses, and how to reach it.
struct Databasekeuze {
    QString stuurprogramma = QStringLiteral("sqlite"); // "sqlite" or "odbc"
    QString sqliteMap;                                 // folder of <Databasenaam>.sqlite
    QString odbcStuurprogramma = QStringLiteral("FreeTDS");
    int aanmeldTimeout = 15;
    // A complete ODBC connection string to use as it stands (a site's test database);
    // when set, the values of the host connection string are not used.
    QString odbcVerbindingstekst;
};

// The SQL that reaches the database: SQL Server's, or SQLite's for the embedded client and
// for ODBC onto a SQLite file.
enum class Dialect { SqlServer, Sqlite };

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

// One open connection: its prepared statements and the tables it has learnt.
class Verbinding {
public:
    Verbinding(QString qtNaam, Dialect dialect) : qtNaam_(std::move(qtNaam)), dialect_(dialect) {}
    ~Verbinding();
    QSqlDatabase db() const { return QSqlDatabase::database(qtNaam_, false); }
    Dialect dialect() const { return dialect_; }
    // A statement prepared once per text and connection.
    QSqlQuery& voorbereid(const QString& sql);
    // Columns and key of a table, read from the metadata once per connection.
    std::shared_ptr<const Tabelinfo> tabel(const QString& naam);
    // The column index of a result whose layout repeats (same statement or "select *" of
    // the same table), built once.
    std::shared_ptr<const Kolomindex> indeling(const QString& sleutel, const QSqlRecord& rec);

private:
    QString qtNaam_;
    Dialect dialect_;
    QHash<QString, std::shared_ptr<QSqlQuery>> statements_;
    QHash<QString, std::shared_ptr<const Tabelinfo>> tabellen_;
    QHash<QString, std::shared_ptr<const Kolomindex>> indelingen_;
};

// One open connection per distinct connection string, reused by every record set.
class Verbindingspool {
public:
    explicit Verbindingspool(Databasekeuze keuze) : keuze_(std::move(keuze)) {}
    ~Verbindingspool();
    Verbindingspool(const Verbindingspool&) = delete;
    Verbindingspool& operator=(const Verbindingspool&) = delete;

    // Opens the connection on first use; throws Fout with the driver's message.
    std::shared_ptr<Verbinding> verbinding(const QString& connectionstring);
    // Drops a connection that failed, so that the next open makes a new one.
    void laatVallen(const QString& connectionstring);
    // Removes secrets from a driver's message.
    QString schoon(const QString& melding, const QString& connectionstring) const;

    // Sees every SQL text as a record set sends it (before any rewrite for SQLite).
    std::function<void(const QString&)> bijSql;
    // The ODBC connection string for a host connection string (without opening it).
    QString odbcVerbindingstekst(const QString& connectionstring) const;

private:
    std::shared_ptr<Verbinding> open(const QString& connectionstring);
    Databasekeuze keuze_;
    QHash<QString, std::shared_ptr<Verbinding>> open_;
    int volgnummer_ = 0;
};
