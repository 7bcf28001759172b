#include "db/Databaseclients.h"
#include "common/Fout.h"
#include "db/Verbindingstekst.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

const Databaseclient clients[] = {
    {"sqlite", "QSQLITE", [](const Databasekeuze&) { return Dialect::Sqlite; }, sqliteBestand,
     [](const Databasekeuze&) { return QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"); }},
    {"odbc", "QODBC", [](const Databasekeuze& k) { return k.odbcDialect; }, odbcVerbindingstekst,
     [](const Databasekeuze& k) { return QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(k.aanmeldTimeout); }},
};

[[noreturn]] void gooiEnVergeet(QSqlDatabase& db, const QString& qtNaam, const QString& melding) {
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(qtNaam);
    throw Fout(melding);
}

} // namespace

const Databaseclient& databaseclient(const QString& stuurprogramma) {
    for (const Databaseclient& c : clients)
        if (stuurprogramma == QLatin1String(c.sleutel)) return c;
    throw Fout(QStringLiteral("Onbekend databasestuurprogramma \"%1\"").arg(stuurprogramma));
}

std::shared_ptr<Verbinding> openVerbinding(const Databasekeuze& keuze, const QString& cs, const QString& qtNaam) {
    const Databaseclient& client = databaseclient(keuze.stuurprogramma);
    const Dialect dialect = client.dialect(keuze);
    const QString databasenaam = client.databasenaam(keuze, cs);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QLatin1String(client.qtStuurprogramma), qtNaam);
        if (!db.isValid()) gooiEnVergeet(db, qtNaam, QStringLiteral("Het databasestuurprogramma is niet geïnstalleerd"));
        db.setDatabaseName(databasenaam);
        db.setConnectOptions(client.opties(keuze));
        if (!db.open()) gooiEnVergeet(db, qtNaam, zonderGeheimen(db.lastError().text(), cs));
        if (dialect == Dialect::Sqlite) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
            q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        }
    }
    return std::make_shared<Verbinding>(qtNaam, dialect);
}
