/*
 * Runs a prepared statement through QSqlQuery, behind the Opdracht interface. The constructor
 * prepares it, voerUit binds and executes, volgende steps through the rows and klaar ends the run,
 * after which voerUit may start another. Failures are turned into a Databasefout by fout(), which
 * for ODBC adds what leesOdbcdiagnose finds.
 */
#include "db/QtSqlOpdracht.h"
#include "db/Databasefout.h"
#include "db/Odbcdiagnose.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

namespace {

class QtSqlOpdracht : public Opdracht {
public:
    QtSqlOpdracht(const QSqlDatabase& db, const QString& sql)
        : q_(db), odbc_(db.driverName() == QLatin1String("QODBC")) {
        // Must precede prepare. Rows are only walked forward, so Qt need not cache them.
        q_.setForwardOnly(true);
        if (!q_.prepare(sql)) throw fout();
    }
    void voerUit(const QVariantList& waarden) override {
        for (int i = 0; i < waarden.size(); ++i) q_.bindValue(i, waarden[i]);
        if (!q_.exec()) {
            // Built before finish(), which releases what fout() reads; the statement is then free
            // again when the exception leaves.
            const Databasefout e = fout();
            q_.finish();
            throw e;
        }
        // Kept for the run, so the column count and names do not query the driver again; empty
        // when the statement has no result set.
        rec_ = q_.record();
    }
    bool volgende() override {
        if (q_.next()) return true;
        // next() returns false both after the last row and on a failure. Without this test a fetch
        // broken off halfway would pass for a shorter result.
        if (q_.lastError().isValid()) {
            const Databasefout e = fout();
            q_.finish();
            throw e;
        }
        return false;
    }
    int kolommen() override { return rec_.count(); }
    QString kolomnaam(int i) override { return rec_.fieldName(i); }
    QVariant waarde(int i) override { return q_.value(i); }
    // To be asked before klaar(): Qt gives -1 for a query that is no longer active, or when the
    // driver cannot tell.
    int64_t gewijzigdeRijen() override { return q_.numRowsAffected(); }
    void klaar() override { q_.finish(); }

private:
    // The failure as the driver reports it. ODBC's SQLSTATE is read from the statement's
    // handle while its diagnostics are still there, before the statement is finished.
    Databasefout fout() {
        const QSqlError e = q_.lastError();
        Drivermelding m;
        // The native code is a text in Qt; toInt gives 0 when it is not one plain number.
        m.code = e.nativeErrorCode().toInt();
        m.verbindingWeg = e.type() == QSqlError::ConnectionError || !q_.driver() || !q_.driver()->isOpen();
        if (odbc_ && q_.result()) {
            const Odbcdiagnose d = leesOdbcdiagnose(odbcStatement, q_.result()->handle());
            m.sqlstate = d.sqlstate;
            // Replaces Qt's code only when a state was found, so code and sqlstate belong to the
            // same record.
            if (!d.sqlstate.isEmpty()) m.code = d.native;
        }
        return Databasefout(e.text(), m);
    }
    QSqlQuery q_;
    bool odbc_;
    QSqlRecord rec_;
};

} // namespace

// A statement that cannot be prepared throws Databasefout here; the result is never null.
std::unique_ptr<Opdracht> maakQtSqlOpdracht(const QSqlDatabase& db, const QString& sql) {
    return std::make_unique<QtSqlOpdracht>(db, sql);
}
