/*
 * Keeps one prepared SQLite statement for repeated runs. voerUit rewinds it, binds the values and
 * already takes the first step, so that a write is done and its errors surface there; volgende
 * hands out that first row before it steps on, and waarde reads from the row the statement stands
 * on. The flags rij_ and eersteRij_ carry this between the calls, and klaar ends a walk early. A
 * failed prepare, bind or step leaves as a Databasefout.
 */
#include "db/SqliteOpdracht.h"
#include "db/Databasefout.h"

#include <QByteArray>
#include <QDateTime>
#include <algorithm>
#include <sqlite3.h>

namespace {

// The connection's extended code goes into the error, or rc when it has none. Its low byte is the
// primary code: 267 & 0xff = 11, so a special case of SQLITE_CORRUPT still counts as a broken
// file.
[[noreturn]] void gooi(sqlite3* db, int rc) {
    const int code = sqlite3_extended_errcode(db);
    const QString tekst = QString::fromUtf8(sqlite3_errmsg(db));
    // A connection whose file went away or broke cannot be used again.
    const int primair = (code ? code : rc) & 0xff;
    throw Databasefout(tekst, code ? code : rc, QString(), primair == SQLITE_NOTADB || primair == SQLITE_CORRUPT);
}

// yyyy-MM-ddTHH:mm:ss.zzz without the locale machinery of QDateTime::toString.
QByteArray datumtijdtekst(const QDateTime& dt) {
    const QDate d = dt.date();
    const QTime t = dt.time();
    char buf[24];
    // Fills from the right and pads with zeros: cijfers(5, 7, 2) puts '7' in buf[6] and '0' in
    // buf[5].
    auto cijfers = [&](int positie, int waarde, int aantal) {
        for (int i = aantal - 1; i >= 0; --i, waarde /= 10) buf[positie + i] = char('0' + waarde % 10);
    };
    // Four places are reserved for the year; a negative one would give characters that are no
    // digits.
    const int jaar = std::clamp(d.year(), 0, 9999);
    cijfers(0, jaar, 4);
    buf[4] = '-';
    cijfers(5, d.month(), 2);
    buf[7] = '-';
    cijfers(8, d.day(), 2);
    buf[10] = 'T';
    cijfers(11, t.hour(), 2);
    buf[13] = ':';
    cijfers(14, t.minute(), 2);
    buf[16] = ':';
    cijfers(17, t.second(), 2);
    buf[19] = '.';
    cijfers(20, t.msec(), 3);
    return QByteArray(buf, 23);
}

class SqliteOpdracht : public Opdracht {
public:
    SqliteOpdracht(sqlite3* db, const QString& sql) : db_(db) {
        const QByteArray tekst = sql.toUtf8();
        // The persistent flag tells SQLite that the statement will be kept and run often.
        const int rc = sqlite3_prepare_v3(db, tekst.constData(), int(tekst.size()), SQLITE_PREPARE_PERSISTENT, &st_, nullptr);
        if (rc != SQLITE_OK) gooi(db, rc);
        parameters_ = sqlite3_bind_parameter_count(st_);
    }
    ~SqliteOpdracht() override { sqlite3_finalize(st_); }

    void voerUit(const QVariantList& waarden) override {
        // SQLite refuses to bind to a statement that is still halfway through a result.
        sqlite3_reset(st_);
        // A statement given a value for every parameter needs no clearing first: a block's
        // statements carry hundreds, and clearing them cost as much as binding.
        if (waarden.size() < parameters_) sqlite3_clear_bindings(st_);
        // SQLite counts parameters from 1, the list from 0.
        for (int i = 0; i < waarden.size(); ++i) bind(i + 1, waarden[i]);
        rij_ = false;
        gewijzigd_ = 0;
        stap();
        eersteRij_ = rij_;
        if (!rij_) gewijzigd_ = sqlite3_changes64(db_);
    }
    bool volgende() override {
        // The first row was reached by voerUit already.
        if (eersteRij_) {
            eersteRij_ = false;
            return true;
        }
        // Stepping a finished statement would start it again from the top, so the end is
        // remembered here.
        if (!rij_) return false;
        stap();
        return rij_;
    }
    int kolommen() override { return sqlite3_column_count(st_); }
    QString kolomnaam(int i) override { return QString::fromUtf8(sqlite3_column_name(st_, i)); }
    QVariant waarde(int i) override {
        switch (sqlite3_column_type(st_, i)) {
        case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(st_, i)));
        case SQLITE_FLOAT: return QVariant(sqlite3_column_double(st_, i));
        case SQLITE_NULL: return QVariant();
        case SQLITE_BLOB: {
            const auto* p = static_cast<const char*>(sqlite3_column_blob(st_, i));
            // Copied: SQLite's pointer holds only until the next step or reset.
            return QVariant(QByteArray(p, sqlite3_column_bytes(st_, i)));
        }
        default: {
            // The database holds UTF-8; converting here is cheaper than SQLite's own UTF-16 form.
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
            return QVariant(QString::fromUtf8(p, sqlite3_column_bytes(st_, i)));
        }
        }
    }
    int64_t gewijzigdeRijen() override { return gewijzigd_; }
    void klaar() override {
        sqlite3_reset(st_);
        rij_ = eersteRij_ = false;
    }

private:
    void stap() {
        const int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW) {
            rij_ = true;
        } else if (rc == SQLITE_DONE) {
            rij_ = false;
        } else {
            rij_ = false;
            // The reset ends the failed run, so the statement can be used again after the throw.
            sqlite3_reset(st_);
            gooi(db_, rc);
        }
    }
    void bind(int i, const QVariant& w) {
        int rc = SQLITE_OK;
        if (w.isNull()) {
            rc = sqlite3_bind_null(st_, i);
        } else {
            switch (w.typeId()) {
            case QMetaType::Bool: rc = sqlite3_bind_int(st_, i, w.toBool() ? 1 : 0); break;
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::Short:
            case QMetaType::Char: rc = sqlite3_bind_int64(st_, i, w.toLongLong()); break;
            case QMetaType::Double:
            case QMetaType::Float: rc = sqlite3_bind_double(st_, i, w.toDouble()); break;
            case QMetaType::QDateTime: {
                const QByteArray t = datumtijdtekst(w.toDateTime());
                // SQLITE_TRANSIENT makes SQLite take its own copy; t is gone before the statement
                // is stepped.
                rc = sqlite3_bind_text(st_, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QByteArray: {
                const QByteArray b = w.toByteArray();
                rc = sqlite3_bind_blob(st_, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            // Text, and each type without a case above, is bound as UTF-8 text.
            default: {
                const QByteArray t = w.toString().toUtf8();
                rc = sqlite3_bind_text(st_, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            }
            }
        }
        if (rc != SQLITE_OK) gooi(db_, rc);
    }

    // Borrowed, not closed here: the statement has to be finalized before the owner closes the
    // connection.
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
    int parameters_ = 0;
    // rij_: the last step gave a row; eersteRij_: that row is voerUit's and volgende has not
    // handed it out yet.
    bool rij_ = false, eersteRij_ = false;
    int64_t gewijzigd_ = 0;
};

} // namespace

std::unique_ptr<Opdracht> maakSqliteOpdracht(sqlite3* db, const QString& sql) {
    return std::make_unique<SqliteOpdracht>(db, sql);
}
