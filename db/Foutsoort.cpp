/*
 * Sorts a driver's failure into a line's data fault or a fault that ends the run, and words the
 * Dutch reason. deelIn first looks at the SQLSTATE, brought to its ODBC 3 form, and goes on to the
 * native number only when the state does not settle it; the dialect's sqliteFoutcodes then picks
 * sqlite() or sqlServer(). An empty Foutsoort means a data fault throughout. The text helpers are
 * also used for failed logins, before there is a connection to classify for.
 */
#include "db/Foutsoort.h"

#include <sqlite3.h>

namespace {

Foutsoort omgeving(const QString& reden) { return {true, reden}; }

// The seconds are the limit the caller passes in, not a measured time.
QString bezet(int wachttijd) {
    return QStringLiteral("De database is bezet: een ander programma hield haar langer dan %1 s vergrendeld")
        .arg(wachttijd);
}

const QString verbindingWeg = QStringLiteral("De verbinding met de database is verbroken");
const QString alleenLezen = QStringLiteral("De database is alleen-lezen: er kan niets worden geschreven");
const QString geenToegang = QStringLiteral("Geen toegang tot de database");
const QString opbouw = QStringLiteral("De opbouw van de database klopt niet");

// Only what a line can bring is its own fault; every other code means the database as a
// whole cannot take the work, so an unknown code ends the run rather than being counted.
Foutsoort sqlite(int code, int wachttijd) {
    // Must come before the mask below: the low byte of this extended code is plain
    // SQLITE_READONLY, which would report a moved file as read-only.
    if (code == SQLITE_READONLY_DBMOVED) return omgeving(QStringLiteral("Het databasebestand is verwijderd of verplaatst"));
    // The low byte of an extended code is its primary code: 2067 (a unique key broken) gives 19,
    // SQLITE_CONSTRAINT, and so stays a data fault.
    switch (code & 0xff) {
    case SQLITE_OK: // no code known: nothing tells it is more than this statement
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
    case SQLITE_TOOBIG: return {};
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return omgeving(bezet(wachttijd));
    case SQLITE_READONLY: return omgeving(alleenLezen);
    case SQLITE_FULL: return omgeving(QStringLiteral("De database of de schijf is vol"));
    case SQLITE_IOERR: return omgeving(QStringLiteral("Lees- of schrijffout in het databasebestand"));
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return omgeving(QStringLiteral("Het databasebestand is beschadigd of geen database"));
    case SQLITE_CANTOPEN: return omgeving(QStringLiteral("Het databasebestand kan niet worden geopend"));
    case SQLITE_NOMEM: return omgeving(QStringLiteral("Te weinig geheugen voor de database"));
    case SQLITE_PERM:
    case SQLITE_AUTH: return omgeving(geenToegang);
    // SQLITE_ERROR (1) lands here too, for instance for a table that does not exist.
    default: return omgeving(QStringLiteral("De database weigert de opdracht"));
    }
}

// SQL Server: the errors its own numbers name as the database's state, everything else
// (truncation, conversion, keys, checks, a deadlock) belongs to the statement.
Foutsoort sqlServer(int nummer, const QString& sqlstate, int wachttijd) {
    // The default is the reverse of sqlite()'s: an unlisted number, such as 2627 for a duplicate
    // key or 0 for unknown, does not end the run by itself.
    switch (nummer) {
    case 1222: return omgeving(bezet(wachttijd)); // lock request time-out
    case 3906: return omgeving(alleenLezen);
    case 9002: return omgeving(QStringLiteral("Het transactielogboek van de database is vol"));
    case 1101:
    case 1105: return omgeving(QStringLiteral("De bestandsgroep van de database is vol"));
    case 229:
    case 230:
    case 262:
    case 300: return omgeving(geenToegang);
    case 207:
    case 208: return omgeving(opbouw);
    case 4060:
    case 18456: return omgeving(QStringLiteral("De database weigert de aanmelding"));
    case 701:
    case 802:
    case 8645: return omgeving(QStringLiteral("De databaseserver heeft te weinig geheugen"));
    case 233:
    case 596:
    case 6005: return omgeving(verbindingWeg);
    default: break;
    }
    if (sqlstate == QLatin1String("42S02") || sqlstate == QLatin1String("42S22")) return omgeving(opbouw);
    return {};
}

} // namespace

namespace {
// ODBC 2 drivers say S1 where ODBC 3 says HY.
QString odbc3(const QString& sqlstate) {
    // Upper case first, so that "s1t00" also becomes "HYT00" and is found in the table of reasons.
    QString st = sqlstate.toUpper();
    if (st.startsWith(QLatin1String("S1"))) st.replace(0, 2, QStringLiteral("HY"));
    return st;
}
QString alsZin(QString t) {
    if (!t.isEmpty()) t[0] = t[0].toUpper();
    return t;
}
} // namespace

QString sqlstatereden(const QString& sqlstate) {
    // The reasons start in lower case because aanmeldfout puts them after a colon; deelIn
    // capitalises them with alsZin.
    static const std::pair<const char*, const char*> redenen[] = {
        {"08001", "de server is niet bereikbaar"},
        {"08S01", "de verbinding met de server is verbroken"},
        {"28000", "aanmelding geweigerd"},
        {"42000", "de server weigert de opdracht (schrijfwijze of rechten)"},
        {"42S02", "een tabel ontbreekt in de database"},
        {"42S22", "een kolom ontbreekt in de database"},
        {"HYT00", "de server antwoordde niet binnen de wachttijd"},
        {"40001", "afgebroken om een conflict met een ander programma (deadlock)"},
    };
    const QString st = odbc3(sqlstate);
    for (const auto& [code, reden] : redenen)
        if (st == QLatin1String(code)) return QString::fromUtf8(reden);
    return {};
}

QString metSqlstatereden(const QString& sqlstate, const QString& drivertekst) {
    const QString reden = sqlstatereden(sqlstate);
    return reden.isEmpty() ? drivertekst : storingstekst(reden, drivertekst);
}

Foutsoort deelIn(Dialect dialect, const Drivermelding& m, int wachttijd) {
    const QString st = odbc3(m.sqlstate);
    // The common states by their own Dutch reason, the rest of a class by the class's.
    const QString eigen = sqlstatereden(st);
    // These two states are left to the native number. 42000 covers many failures: with number 229
    // it becomes "Geen toegang tot de database". 40001 is a deadlock, which under SQL Server's
    // 1205 matches no case and is counted as a data fault instead of ending the run.
    if (!eigen.isEmpty() && st != QLatin1String("42000") && st != QLatin1String("40001")) return omgeving(alsZin(eigen));
    // The class checks precede the native number, since a state such as 08003 or IM002 with number
    // 0 would otherwise pass as a data fault.
    if (st.startsWith(QLatin1String("08"))) return omgeving(verbindingWeg);
    if (st.startsWith(QLatin1String("HYT"))) return omgeving(QStringLiteral("De database antwoordt niet op tijd"));
    if (st.startsWith(QLatin1String("IM"))) return omgeving(QStringLiteral("Het ODBC-stuurprogramma weigert"));
    const Foutsoort soort = vermogens(dialect).sqliteFoutcodes ? sqlite(m.code, wachttijd) : sqlServer(m.code, st, wachttijd);
    // The lost connection overrides only a data fault; a more specific reason found by number is
    // kept.
    if (!soort.omgeving && m.verbindingWeg) return omgeving(verbindingWeg);
    return soort;
}

QString storingstekst(const QString& reden, const QString& drivertekst) {
    // A driver text of only white space counts as none, so no empty brackets follow the reason.
    const QString d = drivertekst.trimmed();
    return d.isEmpty() ? reden : reden + QStringLiteral(" (") + d + u')';
}
