#include "db/QtSqlOpdracht.h"
#include "db/Databasefout.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

class QtSqlOpdracht : public Opdracht {
public:
    QtSqlOpdracht(const QSqlDatabase& db, const QString& sql) : q_(db) {
        q_.setForwardOnly(true);
        if (!q_.prepare(sql)) gooi(q_.lastError());
    }
    void voerUit(const QVariantList& waarden) override {
        for (int i = 0; i < waarden.size(); ++i) q_.bindValue(i, waarden[i]);
        if (!q_.exec()) {
            const QSqlError e = q_.lastError();
            q_.finish();
            gooi(e);
        }
        rec_ = q_.record();
    }
    bool volgende() override {
        if (q_.next()) return true;
        const QSqlError e = q_.lastError();
        if (e.isValid()) {
            q_.finish();
            gooi(e);
        }
        return false;
    }
    int kolommen() override { return rec_.count(); }
    QString kolomnaam(int i) override { return rec_.fieldName(i); }
    QVariant waarde(int i) override { return q_.value(i); }
    int64_t gewijzigdeRijen() override { return q_.numRowsAffected(); }
    void klaar() override { q_.finish(); }

private:
    [[noreturn]] void gooi(const QSqlError& e) {
        const bool weg = e.type() == QSqlError::ConnectionError || !q_.driver() || !q_.driver()->isOpen();
        throw Databasefout(e.text(), e.nativeErrorCode().toInt(), QString(), weg);
    }
    QSqlQuery q_;
    QSqlRecord rec_;
};

} // namespace

std::unique_ptr<Opdracht> maakQtSqlOpdracht(const QSqlDatabase& db, const QString& sql) {
    return std::make_unique<QtSqlOpdracht>(db, sql);
}
