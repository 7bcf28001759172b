#include "Vloer.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <sqlite3.h>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

// The record: for each statement its text and its expanded form (the text with each
// parameter replaced by its literal), both length-prefixed. The expanded form is what
// SQLite hands a tracer; the values are read back from it against the text.
struct Opname::Staat {
    QFile bestand;
    sqlite3* db = nullptr;
    int64_t opdrachten = 0;
};

namespace {

void schrijf(QFile& f, const char* p, qint64 n) {
    const quint32 lengte = quint32(n);
    f.write(reinterpret_cast<const char*>(&lengte), sizeof lengte);
    f.write(p, n);
}

int bijOpdracht(unsigned soort, void* ctx, void* p, void* x) {
    if (soort != SQLITE_TRACE_STMT) return 0;
    // A trigger's statements are the database's own, run again by the statement that fires them.
    if (std::strncmp(static_cast<const char*>(x), "--", 2) == 0) return 0;
    auto* s = static_cast<Opname::Staat*>(ctx);
    auto* st = static_cast<sqlite3_stmt*>(p);
    const char* tekst = sqlite3_sql(st);
    char* uitgewerkt = sqlite3_expanded_sql(st);
    if (!tekst || !uitgewerkt) throw std::runtime_error("no statement text to record");
    schrijf(s->bestand, tekst, qint64(std::strlen(tekst)));
    schrijf(s->bestand, uitgewerkt, qint64(std::strlen(uitgewerkt)));
    sqlite3_free(uitgewerkt);
    ++s->opdrachten;
    return 0;
}

// One value as SQLite wrote it into the expanded text.
struct Waarde {
    enum Soort { Null, Geheel, Reeel, Tekst, Blob } soort = Null;
    int64_t geheel = 0;
    double reeel = 0;
    QByteArray tekst;
};

// Reads the literal at `e[i]` (NULL, an integer, a real, 'text' with doubled quotes, x'hex').
Waarde leesLetterlijk(const QByteArray& e, qsizetype& i) {
    Waarde w;
    if (e.mid(i, 4) == "NULL") {
        i += 4;
        return w;
    }
    if (e[i] == '\'') {
        w.soort = Waarde::Tekst;
        for (++i; i < e.size(); ++i) {
            if (e[i] == '\'') {
                if (i + 1 < e.size() && e[i + 1] == '\'') {
                    w.tekst += '\'';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            } else {
                w.tekst += e[i];
            }
        }
        return w;
    }
    if ((e[i] == 'x' || e[i] == 'X') && i + 1 < e.size() && e[i + 1] == '\'') {
        const qsizetype eind = e.indexOf('\'', i + 2);
        w.soort = Waarde::Blob;
        w.tekst = QByteArray::fromHex(e.mid(i + 2, eind - i - 2));
        i = eind + 1;
        return w;
    }
    const qsizetype begin = i;
    bool reeel = false;
    while (i < e.size() && (std::isdigit(uchar(e[i])) || std::strchr("+-.eE", e[i]) || e.mid(i, 3) == "Inf")) {
        if (e[i] == '.' || e[i] == 'e' || e[i] == 'E') reeel = true;
        i += e.mid(i, 3) == "Inf" ? 3 : 1;
    }
    const QByteArray getal = e.mid(begin, i - begin);
    if (reeel) {
        w.soort = Waarde::Reeel;
        w.reeel = std::strtod(getal.constData(), nullptr);
    } else {
        w.soort = Waarde::Geheel;
        w.geheel = getal.toLongLong();
    }
    return w;
}

// The values of the parameters, by walking the text and its expanded form together: they
// agree except where the text has a parameter ("?", "?NNN") outside a quoted literal.
std::vector<Waarde> waarden(const QByteArray& t, const QByteArray& e) {
    std::vector<Waarde> uit;
    qsizetype i = 0, j = 0;
    while (i < t.size()) {
        const char c = t[i];
        if (c == '\'' || c == '"') {
            const qsizetype eind = t.indexOf(c, i + 1);
            const qsizetype n = (eind < 0 ? t.size() : eind + 1) - i;
            i += n;
            j += n;
        } else if (c == '?') {
            for (++i; i < t.size() && std::isdigit(uchar(t[i]));) ++i;
            uit.push_back(leesLetterlijk(e, j));
        } else {
            ++i;
            ++j;
        }
    }
    return uit;
}

} // namespace

Opname::Opname(sqlite3* db, const QString& bestand) : staat_(std::make_unique<Staat>()) {
    staat_->db = db;
    staat_->bestand.setFileName(bestand);
    if (!staat_->bestand.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write the record");
    // The connection's own setting of how often it syncs, set when the tool opened it: the
    // replay's connection must commit as the tool's did.
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA synchronous", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        const QByteArray zet = "PRAGMA synchronous=" + QByteArray::number(sqlite3_column_int(st, 0));
        schrijf(staat_->bestand, zet.constData(), zet.size());
        schrijf(staat_->bestand, zet.constData(), zet.size());
    }
    sqlite3_finalize(st);
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &bijOpdracht, staat_.get());
}

Opname::~Opname() {
    sqlite3_trace_v2(staat_->db, 0, nullptr, nullptr);
}

int64_t Opname::opdrachten() const { return staat_->opdrachten; }

Vloeruitkomst speelAf(const QString& database, const QString& opname, const QString& vanMap, const QString& naarMap) {
    // The record is read whole before the clock starts, its values parsed: the floor is the
    // statements alone.
    QFile f(opname);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read the record");
    const QByteArray alles = f.readAll();
    struct Stap {
        int tekst;
        std::vector<Waarde> waarden;
    };
    std::vector<QByteArray> teksten;
    QHash<QByteArray, int> tekstnummer;
    std::vector<Stap> stappen;
    const QByteArray van = vanMap.toUtf8(), naar = naarMap.toUtf8();
    for (qsizetype i = 0; i + 4 <= alles.size();) {
        auto lees = [&] {
            quint32 n = 0;
            std::memcpy(&n, alles.constData() + i, sizeof n);
            const QByteArray b = alles.mid(i + 4, n);
            i += 4 + n;
            return b;
        };
        const QByteArray t = lees(), e = lees();
        auto it = tekstnummer.constFind(t);
        if (it == tekstnummer.cend()) {
            it = tekstnummer.insert(t, int(teksten.size()));
            teksten.push_back(t);
        }
        Stap s{*it, waarden(t, e)};
        for (Waarde& w : s.waarden)
            if (w.soort == Waarde::Tekst && !van.isEmpty() && w.tekst.startsWith(van)) w.tekst = naar + w.tekst.mid(van.size());
        stappen.push_back(std::move(s));
    }

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open the database");
    sqlite3_busy_timeout(db, 10000);
    Vloeruitkomst uit;
    sqlite3_commit_hook(db, [](void* n) { return ++*static_cast<int64_t*>(n), 0; }, &uit.commits);
    std::vector<sqlite3_stmt*> opdrachten(teksten.size(), nullptr);
    // BENCH_PER_TEKST=1: each text's share of the time on stderr, to see which statements
    // the floor itself spends on.
    const bool perTekst = qEnvironmentVariableIntValue("BENCH_PER_TEKST") == 1;
    std::vector<qint64> tijdPerTekst(teksten.size(), 0), keerPerTekst(teksten.size(), 0);
    QElapsedTimer klok, stapklok;
    klok.start();
    for (const Stap& s : stappen) {
        if (perTekst) stapklok.start();
        sqlite3_stmt*& st = opdrachten[size_t(s.tekst)];
        const QByteArray& t = teksten[size_t(s.tekst)];
        // Prepared the first time its text comes, as the tool prepares each text once.
        if (!st && sqlite3_prepare_v3(db, t.constData(), int(t.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
            ++uit.fouten;
            continue;
        }
        ++uit.opdrachten;
        if (sqlite3_stmt_readonly(st) == 0 && (t.startsWith("BEGIN") || t.startsWith("COMMIT") || t.startsWith("ROLLBACK")))
            ++uit.transacties;
        for (size_t k = 0; k < s.waarden.size(); ++k) {
            const Waarde& w = s.waarden[k];
            const int p = int(k) + 1;
            switch (w.soort) {
            case Waarde::Null: sqlite3_bind_null(st, p); break;
            case Waarde::Geheel: sqlite3_bind_int64(st, p, w.geheel); break;
            case Waarde::Reeel: sqlite3_bind_double(st, p, w.reeel); break;
            case Waarde::Tekst: sqlite3_bind_text(st, p, w.tekst.constData(), int(w.tekst.size()), SQLITE_STATIC); break;
            case Waarde::Blob: sqlite3_bind_blob(st, p, w.tekst.constData(), int(w.tekst.size()), SQLITE_STATIC); break;
            }
        }
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            // Every column of every row, as the engine reads its rows.
            const int n = sqlite3_column_count(st);
            for (int k = 0; k < n; ++k) {
                if (sqlite3_column_type(st, k) == SQLITE_TEXT) sqlite3_column_text(st, k);
                else sqlite3_column_double(st, k);
            }
        }
        if (rc != SQLITE_DONE) ++uit.fouten;
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (perTekst) {
            tijdPerTekst[size_t(s.tekst)] += stapklok.nsecsElapsed();
            ++keerPerTekst[size_t(s.tekst)];
        }
    }
    uit.seconden = klok.nsecsElapsed() / 1e9;
    if (perTekst)
        for (size_t k = 0; k < teksten.size(); ++k)
            if (tijdPerTekst[k] > klok.nsecsElapsed() / 100)
                std::fprintf(stderr, "%5.1f %%  %6lldx  %s\n", 100.0 * double(tijdPerTekst[k]) / double(klok.nsecsElapsed()),
                             static_cast<long long>(keerPerTekst[k]), teksten[k].left(90).simplified().constData());
    for (sqlite3_stmt* st : opdrachten) sqlite3_finalize(st);
    sqlite3_close(db);
    return uit;
}
