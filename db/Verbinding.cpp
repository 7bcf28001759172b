#include "db/Verbinding.h"
#include "common/Fout.h"
#include "db/Foutsoort.h"
#include "db/Journaal.h"
#include "db/Odbcdiagnose.h"
#include "db/QtSqlOpdracht.h"
#include "db/SqliteOpdracht.h"
#include "db/Verweesdebestanden.h"

#include <QDir>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <sqlite3.h>
#include <thread>

using namespace std::chrono_literals;

Verbinding::Verbinding(QString qtNaam, Dialect dialect, Wachtbeleid wachten)
    : qtNaam_(std::move(qtNaam)), dialect_(dialect), db_(QSqlDatabase::database(qtNaam_, false)),
      wachtbeleid_(std::move(wachten)) {
    // QtSql's SQLite driver hands out its sqlite3 handle; the record sets then talk to it
    // directly instead of through the driver's per-statement metadata and text forms.
    if (db_.driver()) {
        const QVariant h = db_.driver()->handle();
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) sqlite_ = *static_cast<sqlite3* const*>(h.data());
    }
    // Instead of a fixed busy time-out per statement: one wait per block, bounded by the
    // installation's Wachttijd, that asks about Stop while it waits.
    if (sqlite_) sqlite3_busy_handler(sqlite_, &Verbinding::bijBezet, this);
}

Verbinding::~Verbinding() {
    rollback();
    // Every prepared statement goes before the connection closes: the caches share them.
    vergeetOpdrachten();
    if (sqlite_) sqlite3_busy_handler(sqlite_, nullptr, nullptr);
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(qtNaam_);
}

int Verbinding::bijBezet(void* p, int) {
    auto* v = static_cast<Verbinding*>(p);
    Wacht& w = v->wacht_;
    if (v->wachtbeleid_.stoppen && v->wachtbeleid_.stoppen()) {
        w.gestopt = true;
        return 0;
    }
    const std::chrono::steady_clock::duration grens = std::chrono::seconds(v->wachtbeleid_.wachttijd);
    if (w.gewacht >= grens) return 0;
    const auto begin = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(20ms, grens - w.gewacht));
    w.gewacht += std::chrono::steady_clock::now() - begin;
    return 1;
}

void Verbinding::nieuweWacht() { wacht_ = {}; }

void Verbinding::vergeetOpdrachten() {
    tekstvormen_.clear();
    schrijfopdrachten_.clear();
    statements_.clear();
}

QVariant Verbinding::toegekendeSleutel() {
    if (sqlite_) return QVariant(qlonglong(sqlite3_last_insert_rowid(sqlite_)));
    Opdracht& o = *voorbereidGedeeld(sqlTekst(vermogens(dialect_).nieuweSleutel));
    voerUit(o, {}, false);
    QVariant w;
    if (o.volgende()) w = o.waarde(0);
    o.klaar();
    if (!w.isNull()) w = QVariant(w.toLongLong());
    return w;
}

std::shared_ptr<Opdracht> Verbinding::voorbereidGedeeld(const QString& sql) {
    auto it = statements_.find(sql);
    if (it != statements_.end()) return *it;
    if (statements_.size() > 256) statements_.clear(); // texts that never repeat
    if (!transactie_) nieuweWacht();
    std::shared_ptr<Opdracht> o = sqlite_ ? maakSqliteOpdracht(sqlite_, sql) : maakQtSqlOpdracht(db_, sql);
    return *statements_.insert(sql, std::move(o));
}

void Verbinding::voerUit(Opdracht& opdracht, const QVariantList& waarden, bool schrijft) {
    ++telling_.opdrachten;
    // A statement outside a transaction has a wait of its own.
    if (!transactie_) nieuweWacht();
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
    if (!transactie_) nieuweWacht();
    std::shared_ptr<const Tabelinfo> info;
    try {
        info = std::make_shared<const Tabelinfo>(leesTabelinfo(db_, dialect_, naam));
    } catch (const Databasefout& e) {
        gooiAlsStoring(e);
        throw;
    }
    tabellen_.insert(sleutel, info);
    return info;
}

void Verbinding::gooiAlsStoring(const Databasefout& e) const {
    if (wacht_.gestopt) throw Onderbreking();
    // A write that found the file gone: the same ending as a check that finds it.
    if (e.melding().code == SQLITE_READONLY_DBMOVED) controleerBestand();
    const Foutsoort soort = deelIn(dialect_, e.melding(), wachtbeleid_.wachttijd);
    if (soort.omgeving) throw Databasestoring(storingstekst(soort.reden, e.beschrijving()), e.melding());
}

bool Verbinding::bestandVerplaatst() const {
    int verplaatst = 0;
    return sqlite_ && sqlite3_file_control(sqlite_, "main", SQLITE_FCNTL_HAS_MOVED, &verplaatst) == SQLITE_OK && verplaatst;
}

void Verbinding::controleerBestand() const {
    if (!bestandVerplaatst()) return;
    // Its WAL and index would be taken over by whatever file is put at the path next.
    verweesd_ = true;
    QString tekst = QStringLiteral("Het databasebestand is tijdens de run verwijderd of verplaatst");
    const QStringList blijven = ruimVerweesdeBestandenOp(QString::fromUtf8(sqlite3_db_filename(sqlite_, "main")));
    if (!blijven.isEmpty()) {
        QStringList namen;
        for (const QString& b : blijven) namen << QDir::toNativeSeparators(b);
        tekst += QStringLiteral("; verwijder %1 voordat u er een reservekopie terugzet").arg(namen.join(QStringLiteral(" en ")));
    }
    throw Databasestoring(tekst, {SQLITE_READONLY_DBMOVED, QString(), true});
}

void Verbinding::voerUitTekst(const char* sql) {
    char* melding = nullptr;
    const int rc = sqlite3_exec(sqlite_, sql, nullptr, nullptr, &melding);
    if (rc == SQLITE_OK) return;
    const QString tekst = QString::fromUtf8(melding ? melding : sqlite3_errstr(rc));
    sqlite3_free(melding);
    const Databasefout e(tekst, sqlite3_extended_errcode(sqlite_), QString(), false);
    gooiAlsStoring(e);
    throw e;
}

namespace {
// A failure of the connection itself (begin, commit) through QtSql, with ODBC's SQLSTATE
// where the connection handle still has it.
Databasefout verbindingsfout(const QSqlDatabase& db) {
    const QSqlError e = db.lastError();
    Drivermelding m{e.nativeErrorCode().toInt(), QString(), e.type() == QSqlError::ConnectionError};
    if (db.driverName() == QLatin1String("QODBC")) {
        const Odbcdiagnose d = leesOdbcdiagnose(odbcVerbinding, db.driver()->handle());
        if (!d.sqlstate.isEmpty()) {
            m.sqlstate = d.sqlstate;
            m.code = d.native;
        }
    }
    return Databasefout(e.text(), m);
}
} // namespace

void Verbinding::begin() {
    if (transactie_) return;
    nieuweWacht();
    if (sqlite_) {
        controleerBestand();
        // The write lock at once: a lock another program holds is waited for here, where
        // SQLite can wait, rather than refused at the first write after a read.
        voerUitTekst("BEGIN IMMEDIATE");
    } else if (!db_.transaction()) {
        const Databasefout e = verbindingsfout(db_);
        gooiAlsStoring(e);
        throw e;
    }
    transactie_ = true;
    foutInTransactie_ = false;
    if (journaal_) journaal_->bijBegin();
}

void Verbinding::commit() {
    if (!transactie_) return;
    // A journal on a connection of its own is committed first: what the block writes is
    // never stored without its notes.
    if (journaal_) {
        try {
            journaal_->voorCommit();
        } catch (const Fout& f) {
            rollback();
            throw Omgevingsfout(QStringLiteral("Het journaal kan niet worden geschreven: ") + f.beschrijving());
        }
    }
    // Whatever happens next, this transaction is over: a failed commit rolls back.
    transactie_ = false;
    ++telling_.commits;
    if (sqlite_) {
        try {
            controleerBestand();
            voerUitTekst("COMMIT");
        } catch (...) {
            if (!sqlite3_get_autocommit(sqlite_)) sqlite3_exec(sqlite_, "ROLLBACK", nullptr, nullptr, nullptr);
            if (journaal_) journaal_->naRollback();
            throw;
        }
    } else if (!db_.commit()) {
        const Databasefout e = verbindingsfout(db_);
        db_.rollback();
        if (journaal_) journaal_->naRollback();
        gooiAlsStoring(e);
        throw e;
    }
    // The block is stored; a mark that fails here leaves a note the undo still tells apart.
    if (journaal_) {
        try {
            journaal_->naCommit();
        } catch (const Fout&) {
        }
    }
}

void Verbinding::rollback() {
    if (!transactie_) return;
    transactie_ = false;
    if (sqlite_) {
        if (!sqlite3_get_autocommit(sqlite_)) sqlite3_exec(sqlite_, "ROLLBACK", nullptr, nullptr, nullptr);
    } else {
        db_.rollback();
    }
    if (journaal_) journaal_->naRollback();
}

QString Verbinding::pragma(const QString& tekst, int wachtMs) {
    if (!sqlite_) {
        QSqlQuery q(db_);
        return q.exec(tekst) && q.next() ? q.value(0).toString() : QString();
    }
    // The connection's own wait is for a run's statements; this one is short and fixed.
    sqlite3_busy_timeout(sqlite_, wachtMs);
    QString uit;
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = tekst.toUtf8();
    if (sqlite3_prepare_v2(sqlite_, sql.constData(), int(sql.size()), &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        uit = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_busy_handler(sqlite_, &Verbinding::bijBezet, this);
    return uit;
}

std::optional<int64_t> Verbinding::laatsteRowid() const {
    if (!sqlite_) return std::nullopt;
    return sqlite3_last_insert_rowid(sqlite_);
}

bool Verbinding::transactieVerloren() {
    if (!transactie_ || !foutInTransactie_) return false;
    if (sqlite_) return sqlite3_get_autocommit(sqlite_) != 0;
    if (vermogens(dialect_).telTransacties) {
        // SQL Server rolls a deadlock victim's transaction back; the count of open
        // transactions then reads 0.
        QSqlQuery q(db_);
        return q.exec(QStringLiteral("SELECT @@TRANCOUNT")) && q.next() && q.value(0).toInt() == 0;
    }
    return false; // an ODBC source onto SQLite cannot be asked; a lost transaction shows at commit
}
