#include "db/Databaseclients.h"
#include "common/Fout.h"
#include "db/Aanmeldproef.h"
#include "db/Foutsoort.h"
#include "db/Connectionstring.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

const Databaseclient clients[] = {
    // The busy time-out is replaced by the connection's own wait (Verbinding).
    {"sqlite", "QSQLITE", [](const Databasekeuze&) { return Dialect::Sqlite; }, sqliteBestand,
     [](const Databasekeuze&) { return QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"); }, false},
    {"odbc", "QODBC", [](const Databasekeuze& k) { return k.odbcDialect; }, odbcConnectionstring,
     [](const Databasekeuze& k) { return QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(k.aanmeldTimeout); }, true},
};

[[noreturn]] void gooiEnVergeet(QSqlDatabase& db, const QString& qtNaam, const QString& melding) {
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(qtNaam);
    throw Omgevingsfout(melding);
}

// A login that failed: the Dutch reason of its SQLSTATE first, the driver's words after it.
QString aanmeldfout(const QString& sqlstate, const QString& drivertekst) {
    // Before there was a connection, every state of the connection class means that the
    // server could not be reached (FreeTDS says 08S01 for a closed port).
    const QString reden = sqlstatereden(sqlstate.startsWith(QLatin1String("08")) ? QStringLiteral("08001") : sqlstate);
    return storingstekst(QStringLiteral("Geen verbinding met de database") + (reden.isEmpty() ? QString() : QStringLiteral(": ") + reden),
                         drivertekst);
}

} // namespace

const Databaseclient* zoekDatabaseclient(const QString& naam) {
    for (const Databaseclient& c : clients)
        if (naam == QLatin1String(c.naam)) return &c;
    return nullptr;
}

const Databaseclient& databaseclient(const QString& naam) {
    if (const Databaseclient* c = zoekDatabaseclient(naam)) return *c;
    throw Omgevingsfout(QStringLiteral("Onbekende databaseclient \"%1\"").arg(naam));
}

std::shared_ptr<Verbinding> openVerbinding(const Databasekeuze& keuze, const QString& connectionstring, const QString& qtNaam,
                                           const std::function<bool()>& stoppen) {
    const Databaseclient& client = databaseclient(keuze.client);
    const Dialect dialect = client.dialect(keuze);
    QString databasenaam;
    try {
        databasenaam = client.databasenaam(keuze, connectionstring);
    } catch (const Omgevingsfout&) {
        throw;
    } catch (const Fout& f) {
        throw Omgevingsfout(f.beschrijving());
    }
    // QtSql's open waits for a server's login without asking anyone: the login is tried on
    // a thread of its own first, where the wait can be given up on Stop.
    // It also keeps the driver's diagnostics, which QtSql's open drops.
    if (QLatin1String(client.qtStuurprogramma) == QLatin1String("QODBC")) {
        Odbcdiagnose fout;
        const std::function<bool()> nooit = [] { return false; };
        if (!probeerAanmelding(databasenaam, keuze.aanmeldTimeout, stoppen ? stoppen : nooit, fout)) {
            throw Databasestoring(zonderGeheimen(aanmeldfout(fout.sqlstate, fout.tekst), connectionstring), {fout.native, fout.sqlstate, true});
        }
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QLatin1String(client.qtStuurprogramma), qtNaam);
        if (!db.isValid()) gooiEnVergeet(db, qtNaam, QStringLiteral("Het databaseclient is niet geïnstalleerd"));
        db.setDatabaseName(databasenaam);
        db.setConnectOptions(client.opties(keuze));
        if (!db.open()) gooiEnVergeet(db, qtNaam, zonderGeheimen(db.lastError().text(), connectionstring));
        QSqlQuery q(db);
        // A file keeps its journal mode until a run writes (Schrijfmodus).
        if (vermogens(dialect).lockTimeoutPerOpdracht) {
            // SQL Server waits for a lock per statement: the same bound as the embedded client's.
            q.exec(QStringLiteral("SET LOCK_TIMEOUT %1").arg(qint64(keuze.wachttijd) * 1000));
        }
    }
    return std::make_shared<Verbinding>(qtNaam, dialect, Wachtbeleid{keuze.wachttijd, stoppen});
}
