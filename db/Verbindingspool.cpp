#include "db/Verbindingspool.h"
#include "common/Fout.h"
#include "db/Verbindingstekst.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>

void Kolomindex::voegToe(const QString& naam, int positie) {
    const QString k = naam.toLower();
    if (!klein.contains(k)) klein.insert(k, positie);
    // An exact spelling leads to the first column that matches it without regard to case.
    if (!exact.contains(naam)) exact.insert(naam, klein.value(k));
}

int Kolomindex::zoek(const QString& naam) const {
    if (const auto it = exact.constFind(naam); it != exact.cend()) return *it;
    const auto it = klein.constFind(naam.toLower());
    return it == klein.cend() ? -1 : *it;
}

const Kolom* Tabelinfo::kolom(const QString& naam) const {
    const int i = index.zoek(naam);
    return i < 0 ? nullptr : &kolommen[i];
}

std::shared_ptr<const Kolomindex> Verbinding::indeling(const QString& sleutel, const QSqlRecord& rec) {
    if (!sleutel.isEmpty())
        if (auto it = indelingen_.constFind(sleutel); it != indelingen_.cend()) return *it;
    auto i = std::make_shared<Kolomindex>();
    for (int k = 0; k < rec.count(); ++k) i->voegToe(rec.fieldName(k), k);
    if (!sleutel.isEmpty()) {
        if (indelingen_.size() > 256) indelingen_.clear();
        indelingen_.insert(sleutel, i);
    }
    return i;
}

Verbinding::~Verbinding() {
    statements_.clear();
    {
        QSqlDatabase d = QSqlDatabase::database(qtNaam_, false);
        d.close();
    }
    QSqlDatabase::removeDatabase(qtNaam_);
}

QSqlQuery& Verbinding::voorbereid(const QString& sql) {
    auto it = statements_.find(sql);
    if (it != statements_.end()) return **it;
    if (statements_.size() > 256) statements_.clear(); // texts that never repeat
    auto q = std::make_shared<QSqlQuery>(db());
    q->setForwardOnly(true);
    if (!q->prepare(sql)) throw Fout(q->lastError().text());
    return **statements_.insert(sql, q);
}

namespace {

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

void leesSqlite(QSqlDatabase db, Tabelinfo& info) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(info.naam)))
        throw Fout(q.lastError().text());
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
            if (m.hasMatch()) k.lengte = m.captured(1).toInt();
        }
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

void leesSqlServer(QSqlDatabase db, Tabelinfo& info) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT c.name, t.name, c.max_length, c.is_identity, "
        "CASE WHEN EXISTS (SELECT 1 FROM sys.indexes i JOIN sys.index_columns ic "
        "ON ic.object_id = i.object_id AND ic.index_id = i.index_id "
        "WHERE i.object_id = c.object_id AND i.is_primary_key = 1 AND ic.column_id = c.column_id) "
        "THEN 1 ELSE 0 END "
        "FROM sys.columns c JOIN sys.types t ON t.user_type_id = c.user_type_id "
        "WHERE c.object_id = OBJECT_ID(?) ORDER BY c.column_id"));
    q.addBindValue(info.naam);
    if (!q.exec()) throw Fout(q.lastError().text());
    while (q.next()) {
        Kolom k;
        k.naam = q.value(0).toString();
        const QString type = q.value(1).toString();
        k.soort = soortVanType(type);
        if (k.soort == Kolom::Tekst) {
            const int bytes = q.value(2).toInt();
            k.lengte = bytes < 0 ? -1 : (type.startsWith(u'n', Qt::CaseInsensitive) ? bytes / 2 : bytes);
        }
        k.identiteit = q.value(3).toInt() != 0;
        if (q.value(4).toInt() != 0) info.sleutel << k.naam;
        info.kolommen << k;
    }
}

} // namespace

std::shared_ptr<const Tabelinfo> Verbinding::tabel(const QString& naam) {
    const QString sleutel = naam.toLower();
    if (auto it = tabellen_.constFind(sleutel); it != tabellen_.cend()) return *it;
    auto info = std::make_shared<Tabelinfo>();
    info->naam = naam;
    if (dialect_ == Dialect::Sqlite) leesSqlite(db(), *info);
    else leesSqlServer(db(), *info);
    if (info->kolommen.isEmpty()) throw Fout(QStringLiteral("Tabel %1 niet gevonden").arg(naam));
    for (int i = 0; i < info->kolommen.size(); ++i) info->index.voegToe(info->kolommen[i].naam, i);
    tabellen_.insert(sleutel, info);
    return info;
}

Verbindingspool::~Verbindingspool() { open_.clear(); }

std::shared_ptr<Verbinding> Verbindingspool::verbinding(const QString& cs) {
    if (auto it = open_.constFind(cs); it != open_.cend() && (*it)->db().isOpen()) return *it;
    open_.remove(cs);
    auto v = open(cs);
    open_.insert(cs, v);
    return v;
}

void Verbindingspool::laatVallen(const QString& cs) { open_.remove(cs); }

QString Verbindingspool::schoon(const QString& melding, const QString& cs) const {
    QString m = melding;
    if (!cs.isEmpty()) m.replace(cs, QStringLiteral("<verbinding>"));
    const auto waarden = leesVerbindingstekst(cs);
    const QString wachtwoord = waarden.value(QStringLiteral("password"));
    if (!wachtwoord.isEmpty()) m.replace(wachtwoord, QStringLiteral("***"));
    return m;
}

QString Verbindingspool::odbcVerbindingstekst(const QString& cs) const {
    if (!keuze_.odbcVerbindingstekst.isEmpty()) return keuze_.odbcVerbindingstekst;
    const auto w = leesVerbindingstekst(cs);
    const QString stuur = u'{' + keuze_.odbcStuurprogramma + u'}';
    if (keuze_.odbcStuurprogramma.contains(QLatin1String("sqlite"), Qt::CaseInsensitive)) {
        const QString pad = QDir(keuze_.sqliteMap).filePath(w.value(QStringLiteral("initial catalog")) + ".sqlite");
        return QStringLiteral("Driver=%1;Database=%2").arg(stuur, odbcWaarde(pad));
    }
    QString server = w.value(QStringLiteral("data source"));
    if (server.compare(QLatin1String("(local)"), Qt::CaseInsensitive) == 0 || server == QLatin1String("."))
        server = QStringLiteral("localhost");
    return QStringLiteral("Driver=%1;Server=%2;Database=%3;UID=%4;PWD=%5;WSID=%6;TDS_Version=7.4;ClientCharset=UTF-8")
        .arg(stuur, odbcWaarde(server), odbcWaarde(w.value(QStringLiteral("initial catalog"))),
             odbcWaarde(w.value(QStringLiteral("user id"))), odbcWaarde(w.value(QStringLiteral("password"))),
             odbcWaarde(w.value(QStringLiteral("workstation id"))));
}

std::shared_ptr<Verbinding> Verbindingspool::open(const QString& cs) {
    const QString qtNaam = QStringLiteral("artikelimport-%1").arg(++volgnummer_);
    const auto waarden = leesVerbindingstekst(cs);
    const QString databasenaam = waarden.value(QStringLiteral("initial catalog"));
    Dialect dialect = Dialect::SqlServer;
    auto weigerPad = [&] {
        // The name becomes part of a file path: it may not lead out of the folder.
        if (databasenaam.isEmpty() || databasenaam.contains(u'/') || databasenaam.contains(u'\\') ||
            databasenaam.contains(QLatin1String("..")))
            throw Fout(QStringLiteral("Ongeldige databasenaam \"%1\"").arg(databasenaam));
    };
    {
        QSqlDatabase db;
        if (keuze_.stuurprogramma == QLatin1String("sqlite")) {
            dialect = Dialect::Sqlite;
            weigerPad();
            const QString pad = QDir(keuze_.sqliteMap).filePath(databasenaam + QStringLiteral(".sqlite"));
            // Never create an empty host database by accident.
            if (!QFileInfo(pad).isFile())
                throw Fout(QStringLiteral("Database niet gevonden: %1").arg(QDir::toNativeSeparators(pad)));
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), qtNaam);
            db.setDatabaseName(pad);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        } else if (keuze_.stuurprogramma == QLatin1String("odbc")) {
            const bool sqliteBestand = keuze_.odbcVerbindingstekst.isEmpty() &&
                                       keuze_.odbcStuurprogramma.contains(QLatin1String("sqlite"), Qt::CaseInsensitive);
            if (sqliteBestand) {
                dialect = Dialect::Sqlite;
                weigerPad();
                const QString pad = QDir(keuze_.sqliteMap).filePath(databasenaam + QStringLiteral(".sqlite"));
                if (!QFileInfo(pad).isFile())
                    throw Fout(QStringLiteral("Database niet gevonden: %1").arg(QDir::toNativeSeparators(pad)));
            } else if (keuze_.odbcVerbindingstekst.contains(QLatin1String("sqlite"), Qt::CaseInsensitive)) {
                dialect = Dialect::Sqlite;
            }
            db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), qtNaam);
            db.setDatabaseName(odbcVerbindingstekst(cs));
            db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(keuze_.aanmeldTimeout));
        } else {
            QSqlDatabase::removeDatabase(qtNaam);
            throw Fout(QStringLiteral("Onbekend databasestuurprogramma \"%1\"").arg(keuze_.stuurprogramma));
        }
        if (!db.isValid()) {
            QSqlDatabase::removeDatabase(qtNaam);
            throw Fout(QStringLiteral("Het databasestuurprogramma is niet geïnstalleerd"));
        }
        if (!db.open()) {
            const QString melding = schoon(db.lastError().text(), cs);
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(qtNaam);
            throw Fout(melding);
        }
        if (dialect == Dialect::Sqlite) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
            q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        }
    }
    return std::make_shared<Verbinding>(qtNaam, dialect);
}
