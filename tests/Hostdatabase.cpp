/*
 * Sets up one host database for a given client and runs the tests' SQL on it through a
 * Verbindingspool. The constructor picks the client by name, creates the SQLite file where one is
 * needed, and then builds the pool and the connection string. The query methods all end in
 * rijen(), which asks the pool for the connection by that string and leaves the work to the free
 * function of the same name.
 */
#include "Hostdatabase.h"
#include "app/Opstart.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

// A site's database joins when the environment variable is set and not empty; otherwise a table of
// cases runs on two clients.
std::vector<Client> clients() {
    std::vector<Client> c{{"sqlite"}, {"odbc_sqlite"}};
    if (!qEnvironmentVariableIsEmpty("ARTIKELIMPORT_TEST_ODBC")) c.push_back({"odbc_site"});
    return c;
}

Hostdatabase::Hostdatabase(const Client& client) {
    Databasekeuze k;
    k.sqliteMap = map_.path();
    const std::string naam = client.naam;
    if (naam == "odbc_sqlite") {
        k.client = QStringLiteral("odbc");
        k.odbcStuurprogramma = QStringLiteral("SQLite3");
        k.odbcDialect = Dialect::Sqlite;
    } else if (naam == "odbc_site") {
        k.client = QStringLiteral("odbc");
        k.odbcConnectionstring = qEnvironmentVariable("ARTIKELIMPORT_TEST_ODBC");
    }
    // The file name HOST has to match the database name in the connection string below.
    if (naam != "odbc_site") maakHostDatabase(map_.path(), QStringLiteral("HOST"));
    pool_ = std::make_unique<Verbindingspool>(k);
    connectionstring_ = bouwConnectionstring({QStringLiteral("(local)"), QStringLiteral("HOST"), QStringLiteral("pw"), {}},
                               QStringLiteral("WS"));
    // The other two clients get a new file in a new temporary folder, but a site's database keeps
    // its rows from one test to the next.
    if (naam == "odbc_site") {
        // A site's test database with the schema of host-sqlserver.sql: start it empty.
        for (const char* t : {"RelLeveranciers", "Relaties", "Artikelgroepstam", "Bdrnaam", "RaiArtGroepLev",
                              "artikelstam", "artikelvrrdgeg", "artikelinkoop"})
            sql(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    }
}

bool Hostdatabase::isSqlite() const { return pool_->verbinding(connectionstring_)->dialect() == Dialect::Sqlite; }

QList<QVariantList> Hostdatabase::rijen(const QString& tekst, const QVariantList& parameters) {
    // The leading :: is needed: inside the class the member rijen hides the free function.
    return ::rijen(pool_->verbinding(connectionstring_)->db(), tekst, parameters);
}

void Hostdatabase::sql(const QString& tekst, const QVariantList& parameters) { rijen(tekst, parameters); }

QVariant Hostdatabase::waarde(const QString& tekst, const QVariantList& parameters) {
    const auto r = rijen(tekst, parameters);
    // No row gives an invalid QVariant, whose isNull() is true just as for a NULL in the column.
    return r.isEmpty() ? QVariant() : r.first().value(0);
}

// `van` may carry more than a table: "artikelstam WHERE art_artikelnr = ?" with
// {"art_artikelgroep", 10} selects that column and takes the number from `parameters`.
void Hostdatabase::verwachtRij(const QString& van, const Kolomwaarden& verwacht, const QVariantList& parameters) {
    QStringList kolommen;
    for (const auto& [k, w] : verwacht) kolommen << k;
    const auto r = rijen(QStringLiteral("SELECT %1 FROM %2").arg(kolommen.join(", "), van), parameters);
    // ASSERT_EQ leaves this function, so r[0] below is not reached without a row; the calling test
    // goes on.
    ASSERT_EQ(r.size(), 1) << van.toStdString();
    for (int i = 0; i < int(verwacht.size()); ++i) {
        const auto& [kolom, w] = verwacht[i];
        const QVariant& gelezen = r[0][i];
        const std::string wat = kolom.toStdString() + " = " + gelezen.toString().toStdString();
        // NULL is tested first, since a QVariant can be null and still have a type; the later
        // branches would read a NULL column as 0 or an empty text.
        if (w.isNull()) EXPECT_TRUE(gelezen.isNull()) << wat;
        else if (w.typeId() == QMetaType::Bool) EXPECT_EQ(gelezen.toLongLong() != 0, w.toBool()) << wat;
        else if (w.typeId() == QMetaType::Double) EXPECT_DOUBLE_EQ(gelezen.toDouble(), w.toDouble()) << wat;
        else if (w.typeId() == QMetaType::Int || w.typeId() == QMetaType::LongLong)
            EXPECT_EQ(gelezen.toLongLong(), w.toLongLong()) << wat;
        else EXPECT_EQ(gelezen.toString(), w.toString()) << wat;
    }
}
