#include "db/Verbinding.h"
#include "common/Fout.h"
#include "db/Databasefout.h"
#include "db/QtSqlOpdracht.h"
#include "db/SqliteOpdracht.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <sqlite3.h>

Verbinding::Verbinding(QString qtNaam, Dialect dialect)
    : qtNaam_(std::move(qtNaam)), dialect_(dialect), db_(QSqlDatabase::database(qtNaam_, false)) {
    // QtSql's SQLite driver hands out its sqlite3 handle; the record sets then talk to it
    // directly instead of through the driver's per-statement metadata and text forms.
    if (db_.driver()) {
        const QVariant h = db_.driver()->handle();
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) sqlite_ = *static_cast<sqlite3* const*>(h.data());
    }
}

Verbinding::~Verbinding() {
    terugdraaien();
    statements_.clear();
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(qtNaam_);
}

Opdracht& Verbinding::voorbereid(const QString& sql) {
    auto it = statements_.find(sql);
    if (it != statements_.end()) return **it;
    if (statements_.size() > 256) statements_.clear(); // texts that never repeat
    std::shared_ptr<Opdracht> o = sqlite_ ? maakSqliteOpdracht(sqlite_, sql) : maakQtSqlOpdracht(db_, sql);
    return **statements_.insert(sql, std::move(o));
}

void Verbinding::voerUit(Opdracht& opdracht, const QVariantList& waarden, bool schrijft) {
    ++telling_.opdrachten;
    // An empty text is a text: a null QString would be bound as NULL, which equals nothing.
    QVariantList tekst;
    for (qsizetype i = 0; i < waarden.size(); ++i) {
        const QVariant& w = waarden[i];
        if (w.typeId() != QMetaType::QString || !static_cast<const QString*>(w.constData())->isNull()) continue;
        if (tekst.isEmpty()) tekst = waarden;
        tekst[i] = QVariant(QStringLiteral(""));
    }
    opdracht.voerUit(tekst.isEmpty() ? waarden : tekst);
    if (schrijft && !transactie_) ++telling_.commits;
}

std::shared_ptr<const Tabelinfo> Verbinding::tabel(const QString& naam) {
    const QString sleutel = naam.toLower();
    if (auto it = tabellen_.constFind(sleutel); it != tabellen_.cend()) return *it;
    auto info = std::make_shared<const Tabelinfo>(leesTabelinfo(db_, dialect_, naam));
    tabellen_.insert(sleutel, info);
    return info;
}

void Verbinding::voerUitTekst(const char* sql) {
    char* melding = nullptr;
    const int rc = sqlite3_exec(sqlite_, sql, nullptr, nullptr, &melding);
    if (rc == SQLITE_OK) return;
    const QString tekst = QString::fromUtf8(melding ? melding : sqlite3_errstr(rc));
    sqlite3_free(melding);
    throw Databasefout(tekst, sqlite3_extended_errcode(sqlite_), QString(), false);
}

void Verbinding::begin() {
    if (transactie_) return;
    if (sqlite_) {
        voerUitTekst("BEGIN");
    } else if (!db_.transaction()) {
        const QSqlError e = db_.lastError();
        throw Databasefout(e.text(), e.nativeErrorCode().toInt(), QString(), e.type() == QSqlError::ConnectionError);
    }
    transactie_ = true;
    foutInTransactie_ = false;
}

void Verbinding::commit() {
    if (!transactie_) return;
    // Whatever happens next, this transaction is over: a failed commit rolls back.
    transactie_ = false;
    ++telling_.commits;
    if (sqlite_) {
        try {
            voerUitTekst("COMMIT");
        } catch (...) {
            if (!sqlite3_get_autocommit(sqlite_)) sqlite3_exec(sqlite_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    } else if (!db_.commit()) {
        const QSqlError e = db_.lastError();
        db_.rollback();
        throw Databasefout(e.text(), e.nativeErrorCode().toInt(), QString(), e.type() == QSqlError::ConnectionError);
    }
}

void Verbinding::terugdraaien() {
    if (!transactie_) return;
    transactie_ = false;
    if (sqlite_) {
        if (!sqlite3_get_autocommit(sqlite_)) sqlite3_exec(sqlite_, "ROLLBACK", nullptr, nullptr, nullptr);
    } else {
        db_.rollback();
    }
}

std::optional<int64_t> Verbinding::laatsteRowid() const {
    if (!sqlite_) return std::nullopt;
    return sqlite3_last_insert_rowid(sqlite_);
}

bool Verbinding::transactieVerloren() {
    if (!transactie_ || !foutInTransactie_) return false;
    if (sqlite_) return sqlite3_get_autocommit(sqlite_) != 0;
    if (dialect_ == Dialect::SqlServer) {
        // SQL Server rolls a deadlock victim's transaction back; the count of open
        // transactions then reads 0.
        QSqlQuery q(db_);
        return q.exec(QStringLiteral("SELECT @@TRANCOUNT")) && q.next() && q.value(0).toInt() == 0;
    }
    return false; // an ODBC source onto SQLite cannot be asked; a lost transaction shows at commit
}
