#include "db/Blokschrijver.h"
#include "db/Bloktekst.h"
#include "db/Verbinding.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Stand-in keys of created rows lie far below any real one.
constexpr int64_t eersteVoorlopig = std::numeric_limits<int32_t>::min() + 1;

bool isVoorlopig(int64_t k) { return k >= eersteVoorlopig && k < eersteVoorlopig + (1 << 30); }

} // namespace

bool geweigerdeOpdracht(const Databasefout& e, Dialect d) {
    if (e.sqlstate().startsWith(QLatin1String("42")) || e.sqlstate().startsWith(QLatin1String("07"))) return true;
    return vermogens(d).sqliteFoutcodes && e.sqlstate().isEmpty() && (e.code() & 0xff) == 1;
}

struct Blokschrijver::Selectie {
    int tabel;
};

struct Blokschrijver::Tabel {
    Selectie selectie;
    QString naam;
    std::shared_ptr<const Tabelinfo> info;
    QStringList zoeksleutel;
    QVector<int> zoekPlek; // table column of each lookup column
    int sleutelPlek = -1;  // the one key column
    struct Rij {
        QVector<QVariant> w, oud; // now, and as read from the database
        QVector<bool> bekend;     // whether memory knows the column (a new row's others are defaults)
        QVector<int> geschreven;  // columns written in the block, in the order first written
        bool nieuw = false;
        int64_t voorlopig = 0;
        QString zoektekst;
    };
    std::vector<Rij> rijen;
    QHash<QString, std::vector<int>> perSleutel;
    QSet<QString> gedekt; // first lookup values whose rows are all in memory
    QHash<int64_t, int64_t> echt;
    int64_t volgende = eersteVoorlopig;
    mutable bool sleutelsNodig = false;
};

Blokschrijver::Blokschrijver(Verbinding& v) : v_(v) {}
Blokschrijver::~Blokschrijver() = default;

bool Blokschrijver::ken(const QString& sql, const QString& naam, const QStringList& zoeksleutel) {
    int nr = -1;
    for (std::size_t i = 0; i < tabellen_.size(); ++i)
        if (tabellen_[i]->naam.compare(naam, Qt::CaseInsensitive) == 0) nr = int(i);
    if (nr < 0) {
        auto t = std::make_unique<Tabel>();
        t->selectie.tabel = int(tabellen_.size());
        t->naam = naam;
        t->info = v_.tabel(naam);
        // One key column that the database assigns or the writers never change.
        if (t->info->sleutel.size() != 1) return false;
        t->sleutelPlek = t->info->index.zoek(t->info->sleutel[0]);
        t->zoeksleutel = zoeksleutel;
        for (const QString& k : zoeksleutel) {
            const int p = t->info->index.zoek(k);
            if (p < 0) return false;
            t->zoekPlek << p;
        }
        tabellen_.push_back(std::move(t));
        nr = int(tabellen_.size() - 1);
    } else if (tabellen_[nr]->zoeksleutel.join(u',').compare(zoeksleutel.join(u','), Qt::CaseInsensitive) != 0) {
        return false;
    }
    selecties_.insert(sql, nr);
    return true;
}

Blokschrijver::Tabel& Blokschrijver::tabel(const QString& naam) {
    for (auto& t : tabellen_)
        if (t->naam.compare(naam, Qt::CaseInsensitive) == 0) return *t;
    throw Blokafwijking();
}

const Blokschrijver::Selectie* Blokschrijver::selectie(const QString& sql) const {
    const auto it = selecties_.constFind(sql);
    return it == selecties_.cend() ? nullptr : &tabellen_[*it]->selectie;
}

const Kolomindex& Blokschrijver::index(const Selectie& s) const { return tabellen_[s.tabel]->info->index; }
const Tabelinfo& Blokschrijver::tabelinfo(const Selectie& s) const { return *tabellen_[s.tabel]->info; }

namespace {

// One value of a lookup as the database's "=" compares it: numbers as numbers; texts as
// they are on SQLite, on SQL Server without case and trailing blanks (its usual collation).
// Appended to `uit`; false for NULL, which equals nothing.
bool voegVergelijkvormToe(QString& uit, const Kolom& k, const QVariant& w, Dialect d) {
    if (w.isNull()) return false;
    if (k.soort == Kolom::Geheel || k.soort == Kolom::Getal || k.soort == Kolom::Vlag) {
        bool ok = false;
        double x = w.typeId() == QMetaType::QString ? w.toString().trimmed().toDouble(&ok) : w.toDouble(&ok);
        if (ok) {
            // The number's own bits: equal numbers, equal texts (0 and -0 alike).
            if (x == 0) x = 0;
            const qsizetype plek = uit.size();
            uit.resize(plek + 5, u'N');
            std::memcpy(uit.data() + plek + 1, &x, sizeof x);
            return true;
        }
    }
    QString s = w.toString();
    if (vermogens(d).tekstGelijkZonderHoofdletters) {
        qsizetype n = s.size();
        while (n > 0 && s[n - 1] == u' ') --n;
        s = s.left(n).toCaseFolded();
    }
    uit += u'T';
    uit += s;
    return true;
}

// The same on its own; empty for NULL.
QString vergelijkvorm(const Kolom& k, const QVariant& w, Dialect d) {
    QString uit;
    return voegVergelijkvormToe(uit, k, w, d) ? uit : QString();
}

} // namespace

// The keys are built for every row fetched and every lookup: appended into one string, the
// row's values read in place.
QString Blokschrijver::sleuteltekst(const Tabel& t, const QVariantList& waarden) const {
    QString uit;
    uit.reserve(16 * waarden.size());
    for (qsizetype i = 0; i < waarden.size(); ++i) {
        if (!voegVergelijkvormToe(uit, t.info->kolommen[t.zoekPlek[i]], waarden[i], v_.dialect())) return {};
        uit += QChar(0x1f);
    }
    return uit;
}

QString Blokschrijver::rijsleutel(const Tabel& t, int rij) const {
    const Tabel::Rij& r = t.rijen[rij];
    for (int p : t.zoekPlek)
        if (!r.bekend[p]) throw Blokafwijking(); // a default only the database knows
    QString uit;
    uit.reserve(16 * t.zoekPlek.size());
    for (int p : t.zoekPlek) {
        if (!voegVergelijkvormToe(uit, t.info->kolommen[p], r.w[p], v_.dialect())) return {};
        uit += QChar(0x1f);
    }
    return uit;
}

void Blokschrijver::voerUit(const QString& sql, const QVariantList& waarden, bool schrijft, int64_t* rijen,
                            std::vector<QVector<QVariant>>* resultaat, std::shared_ptr<const Kolomindex>*) {
    ++opdrachten_;
    try {
        Opdracht& o = *v_.voorbereidGedeeld(sql);
        v_.voerUit(o, waarden, schrijft);
        if (resultaat) {
            const int n = o.kolommen();
            while (o.volgende()) {
                QVector<QVariant> r(n);
                for (int k = 0; k < n; ++k) r[k] = o.waarde(k);
                resultaat->push_back(std::move(r));
            }
            // The result's columns, named as the table's.
            QVector<QVariant> namen(n);
            for (int k = 0; k < n; ++k) namen[k] = o.kolomnaam(k);
            resultaat->push_back(std::move(namen));
        }
        if (rijen) *rijen = o.gewijzigdeRijen();
        o.klaar();
    } catch (const Databasefout& e) {
        v_.meldFout();
        // A block statement the database will not run is the block path's, not the
        // database's: the run goes on line by line.
        if (geweigerdeOpdracht(e, v_.dialect())) throw;
        v_.gooiAlsStoring(e);
        throw;
    }
}

void Blokschrijver::haalOp(const QString& naam, const QVariantList& waarden) {
    Tabel& t = tabel(naam);
    const Kolom& eerste = t.info->kolommen[t.zoekPlek[0]];
    QVariantList nodig;
    QSet<QString> gezien;
    for (const QVariant& w : waarden) {
        const QString vorm = vergelijkvorm(eerste, w, v_.dialect());
        if (vorm.isEmpty() || t.gedekt.contains(vorm) || gezien.contains(vorm)) continue;
        gezien.insert(vorm);
        nodig << w;
    }
    const Dialect d = v_.dialect();
    const int per = bloktekst::maxParameters(d);
    for (qsizetype begin = 0; begin < nodig.size(); begin += per) {
        const QVariantList deel = nodig.mid(begin, per);
        const QString& sql = tekst(QStringLiteral("S%1:%2:%3").arg(t.naam, eerste.naam).arg(deel.size()), [&] {
            bloktekst::Markering m;
            return bloktekst::selecteerIn(d, t.naam, eerste.naam, castVoor(eerste, d), int(deel.size()), t.info->sleutel, m);
        });
        std::vector<QVector<QVariant>> res;
        voerUit(sql, deel, false, nullptr, &res, nullptr);
        const QVector<QVariant> namen = res.back();
        res.pop_back();
        QVector<int> plek(namen.size());
        for (qsizetype k = 0; k < namen.size(); ++k) plek[k] = t.info->index.zoek(namen[k].toString());
        for (QVector<QVariant>& r : res) {
            Tabel::Rij rij;
            rij.w.resize(t.info->kolommen.size());
            rij.bekend.fill(false, t.info->kolommen.size());
            for (qsizetype k = 0; k < r.size(); ++k)
                if (plek[k] >= 0) {
                    rij.w[plek[k]] = r[k];
                    rij.bekend[plek[k]] = true;
                }
            rij.oud = rij.w;
            const int nr = int(t.rijen.size());
            t.rijen.push_back(std::move(rij));
            t.rijen[nr].zoektekst = rijsleutel(t, nr);
            if (!t.rijen[nr].zoektekst.isEmpty()) t.perSleutel[t.rijen[nr].zoektekst].push_back(nr);
        }
    }
    for (const QString& g : gezien) t.gedekt.insert(g);
}

void Blokschrijver::begin() { actief_ = true; }

void Blokschrijver::haalOpOfWijk(const QString& naam, const QVariantList& waarden) {
    // Inside a writer's step a failed fetch would count as the line's failure; it is the
    // block's: written line by line, the line's own statements tell.
    try {
        haalOp(naam, waarden);
    } catch (const Databasefout&) {
        throw Blokafwijking();
    }
}

void Blokschrijver::dek(const QString& naam, const QVariantList& waarden) {
    Tabel& t = tabel(naam);
    for (const QVariant& w : waarden) {
        const QString vorm = vergelijkvorm(t.info->kolommen[t.zoekPlek[0]], w, v_.dialect());
        if (!vorm.isEmpty()) t.gedekt.insert(vorm);
    }
}

std::vector<int> Blokschrijver::zoek(const Selectie& s, const QVariantList& parameters) {
    Tabel& t = *tabellen_[s.tabel];
    if (parameters.size() != t.zoeksleutel.size()) throw Blokafwijking();
    const QString eerste = vergelijkvorm(t.info->kolommen[t.zoekPlek[0]], parameters[0], v_.dialect());
    if (!eerste.isEmpty() && !t.gedekt.contains(eerste)) haalOpOfWijk(t.naam, {parameters[0]});
    const QString sleutel = sleuteltekst(t, parameters);
    if (sleutel.isEmpty()) return {};
    return t.perSleutel.value(sleutel);
}

QVariant Blokschrijver::waarde(const Selectie& s, int rij, int positie) const {
    const Tabel& t = *tabellen_[s.tabel];
    const Tabel::Rij& r = t.rijen[rij];
    if (positie < 0 || positie >= r.w.size()) throw Blokafwijking();
    if (r.nieuw && positie == t.sleutelPlek) {
        t.sleutelsNodig = true;
        return QVariant(qlonglong(r.voorlopig));
    }
    if (!r.bekend[positie]) throw Blokafwijking();
    return r.w[positie];
}

void Blokschrijver::wijzig(const Selectie& s, int rij, const QVector<std::pair<int, QVariant>>& toewijzingen) {
    Tabel& t = *tabellen_[s.tabel];
    Tabel::Rij& r = t.rijen[rij];
    for (const auto& [kolom, waarde] : toewijzingen) {
        if (kolom == t.sleutelPlek) throw Blokafwijking();
        r.w[kolom] = waarde;
        r.bekend[kolom] = true;
        if (!r.geschreven.contains(kolom)) r.geschreven << kolom;
    }
    // A row that no longer answers its own lookup would move between keys: not from memory.
    if (rijsleutel(t, rij) != r.zoektekst) throw Blokafwijking();
}

int64_t Blokschrijver::voegToe(const Selectie& s, const QVector<std::pair<int, QVariant>>& toewijzingen) {
    Tabel& t = *tabellen_[s.tabel];
    Tabel::Rij r;
    r.nieuw = true;
    r.w.resize(t.info->kolommen.size());
    r.bekend.fill(false, t.info->kolommen.size());
    for (const auto& [kolom, waarde] : toewijzingen) {
        if (kolom == t.sleutelPlek) throw Blokafwijking();
        r.w[kolom] = waarde;
        r.bekend[kolom] = true;
        if (!r.geschreven.contains(kolom)) r.geschreven << kolom;
    }
    r.voorlopig = t.volgende++;
    const int nr = int(t.rijen.size());
    t.rijen.push_back(std::move(r));
    // Its lookup must find every row of its key: those of the database are fetched first.
    const QVariant eerste = t.rijen[nr].bekend[t.zoekPlek[0]] ? t.rijen[nr].w[t.zoekPlek[0]] : QVariant();
    const QString vorm = vergelijkvorm(t.info->kolommen[t.zoekPlek[0]], eerste, v_.dialect());
    if (vorm.isEmpty()) throw Blokafwijking();
    if (!t.gedekt.contains(vorm)) haalOpOfWijk(t.naam, {eerste});
    t.rijen[nr].zoektekst = rijsleutel(t, nr);
    if (t.rijen[nr].zoektekst.isEmpty()) throw Blokafwijking();
    t.perSleutel[t.rijen[nr].zoektekst].push_back(nr);
    return t.rijen[nr].voorlopig;
}

void Blokschrijver::sleutelGevraagd(const Selectie& s) const { tabellen_[s.tabel]->sleutelsNodig = true; }

std::optional<int64_t> Blokschrijver::echteSleutel(const QString& naam, int64_t voorlopig) const {
    if (!isVoorlopig(voorlopig)) return voorlopig;
    for (const auto& t : tabellen_)
        if (t->naam.compare(naam, Qt::CaseInsensitive) == 0) {
            const auto it = t->echt.constFind(voorlopig);
            if (it != t->echt.cend()) return *it;
        }
    return std::nullopt;
}

bool Blokschrijver::schrijfWeg(const QStringList& namen) {
    for (const QString& n : namen)
        if (!schrijfTabel(tabel(n))) return false;
    return true;
}

namespace {

QStringList kolomnamen(const Tabelinfo& info, const QVector<int>& plekken) {
    QStringList uit;
    for (int p : plekken) uit << info.kolommen[p].naam;
    return uit;
}

QStringList casts(const Tabelinfo& info, const QVector<int>& plekken, Dialect d) {
    QStringList uit;
    for (int p : plekken) uit << castVoor(info.kolommen[p], d);
    return uit;
}

} // namespace

// A table's created rows, in line order (the database numbers them in that order). Rows
// that leave a column out get its literal default, so that they share one column list;
// where a default is not a literal, rows go out in runs alike.
struct Blokschrijver::Nieuwe {
    std::vector<int> rijen;
    QVector<int> unie;       // every column one of them wrote
    bool aanvulbaar = true;  // every column a row leaves out has a literal default
    const QVector<int>& kolommenVan(const Tabel& t, int i) const { return aanvulbaar ? unie : t.rijen[i].geschreven; }
};

// The created rows' keys as their inserts hand them back: the key and the lookup columns,
// which tell the rows apart.
struct Blokschrijver::Teruggave {
    QStringList kolommen;
    bool alles = false; // every insert so far handed its rows back
    std::vector<QVector<QVariant>> rijen;
};

// Changed rows alike in the shape of their update: the columns written and which of the
// checked old values are NULL.
struct Blokschrijver::Wijzigvorm {
    QVector<int> kolommen;
    QVector<bloktekst::Bewaking> bewaakt;
    QVector<int> bewaaktePlekken;
    std::vector<int> rijen;
    QString sleutel;
};

bool Blokschrijver::schrijfTabel(Tabel& t) {
    const Nieuwe nieuw = nieuweRijen(t);
    // The created rows' keys, when someone needs them: handed back by the inserts themselves
    // where the dialect can and the client passes them on; else looked up afterwards.
    const bool sleutelsNodig = !nieuw.rijen.empty() && (t.sleutelsNodig || bijWijziging);
    Teruggave terug = teruggave(t, sleutelsNodig);
    if (!voegNieuweToe(t, nieuw, terug)) return false;
    if (sleutelsNodig) {
        if (!neemNieuweSleutels(t, nieuw.rijen, terug)) return false;
        if (bijWijziging) meldNieuwe(t, nieuw.rijen);
    }
    // Each changed row is found by its key and must still hold what was read in every
    // written column that compares exactly.
    for (const Wijzigvorm& v : wijzigvormen(t))
        if (!werkBij(t, v)) return false;
    return true;
}

Blokschrijver::Nieuwe Blokschrijver::nieuweRijen(const Tabel& t) const {
    Nieuwe uit;
    for (std::size_t i = 0; i < t.rijen.size(); ++i)
        if (t.rijen[i].nieuw) {
            uit.rijen.push_back(int(i));
            for (int p : t.rijen[i].geschreven)
                if (!uit.unie.contains(p)) uit.unie << p;
        }
    for (int i : uit.rijen)
        for (int p : uit.unie)
            if (!t.rijen[i].bekend[p] && !t.info->kolommen[p].standaard) uit.aanvulbaar = false;
    return uit;
}

Blokschrijver::Teruggave Blokschrijver::teruggave(const Tabel& t, bool sleutelsNodig) const {
    Teruggave uit;
    uit.alles = sleutelsNodig && !zonderTeruggave_ && vermogens(v_.dialect()).insertTeruggave != Insertteruggave::Geen;
    if (uit.alles) {
        uit.kolommen << t.info->kolommen[t.sleutelPlek].naam;
        for (int p : t.zoekPlek) uit.kolommen << t.info->kolommen[p].naam;
    }
    return uit;
}

// The created rows as multi-row inserts, as many rows to a statement as the database takes.
bool Blokschrijver::voegNieuweToe(Tabel& t, const Nieuwe& nieuw, Teruggave& terug) {
    const Dialect d = v_.dialect();
    for (std::size_t begin = 0; begin < nieuw.rijen.size();) {
        const QVector<int>& kolommen = nieuw.kolommenVan(t, nieuw.rijen[begin]);
        const int per = std::max(1, std::min(bloktekst::maxRijen(d), bloktekst::maxParameters(d) / std::max<int>(1, kolommen.size())));
        std::size_t eind = begin;
        while (eind < nieuw.rijen.size() && eind - begin < std::size_t(per) && nieuw.kolommenVan(t, nieuw.rijen[eind]) == kolommen)
            ++eind;
        if (!voegRijenToe(t, nieuw.rijen, begin, eind, kolommen, terug)) return false;
        begin = eind;
    }
    return true;
}

// The created rows [begin, eind) of `nieuw`, which share `kolommen`, in one statement (one
// per row where they write no column at all).
bool Blokschrijver::voegRijenToe(Tabel& t, const std::vector<int>& nieuw, std::size_t begin, std::size_t eind,
                                 const QVector<int>& kolommen, Teruggave& terug) {
    const Tabelinfo& info = *t.info;
    const auto aantal = int64_t(eind - begin);
    QVariantList waarden;
    for (std::size_t i = begin; i < eind; ++i) {
        const Tabel::Rij& r = t.rijen[nieuw[i]];
        for (int p : kolommen) waarden << (r.bekend[p] ? r.w[p] : *info.kolommen[p].standaard);
    }
    const bool metTeruggave = terug.alles && !kolommen.isEmpty() && !zonderTeruggave_;
    const QString& sql = invoegtekst(info, kolommen, eind - begin, metTeruggave ? &terug.kolommen : nullptr);
    int64_t rijen = 0;
    if (kolommen.isEmpty()) {
        for (std::size_t i = begin; i < eind; ++i) voerUit(sql, {}, true, &rijen, nullptr, nullptr);
        rijen = aantal;
        terug.alles = false;
    } else if (metTeruggave) {
        if (!voegToeMetTeruggave(sql, waarden, aantal, terug, rijen)) return false;
    } else {
        voerUit(sql, waarden, true, &rijen, nullptr, nullptr);
        terug.alles = false;
    }
    return rijen == aantal;
}

// The insert's text for `aantal` rows; with `terugkolommen`, one that hands those back.
const QString& Blokschrijver::invoegtekst(const Tabelinfo& info, const QVector<int>& kolommen, std::size_t aantal,
                                          const QStringList* terugkolommen) {
    const Dialect d = v_.dialect();
    QString vorm = QStringLiteral("I%1:%2:%3:").arg(info.naam).arg(aantal).arg(terugkolommen ? u'T' : u'-');
    for (int p : kolommen) vorm += QString::number(p) + u',';
    return tekst(vorm, [&] {
        bloktekst::Markering m;
        if (kolommen.isEmpty()) return QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(info.naam);
        if (terugkolommen)
            return bloktekst::voegToeEnGeefTerug(d, info.naam, kolomnamen(info, kolommen), casts(info, kolommen, d),
                                                 int(aantal), *terugkolommen, m);
        return bloktekst::voegToe(info.naam, kolomnamen(info, kolommen), casts(info, kolommen, d), int(aantal), m);
    });
}

// Runs an insert that hands its rows back and keeps them. False when other rows came back
// than were stored.
bool Blokschrijver::voegToeMetTeruggave(const QString& sql, const QVariantList& waarden, int64_t aantal, Teruggave& terug,
                                        int64_t& rijen) {
    std::vector<QVector<QVariant>> res;
    try {
        voerUit(sql, waarden, true, &rijen, &res, nullptr);
    } catch (const Databasefout&) {
        // The database would not hand the rows back (SQL Server refuses OUTPUT on a
        // table with triggers) or refused a row: this block goes line by line, and
        // the run's further blocks look their keys up instead.
        zonderTeruggave_ = true;
        throw Blokafwijking();
    }
    res.pop_back(); // the result's column names
    if (int64_t(res.size()) == aantal) {
        rijen = aantal;
        for (auto& r : res) terug.rijen.push_back(std::move(r));
    } else if (res.empty() && rijen == aantal) {
        // Stored, but the client passed no rows on (SQLite's ODBC driver treats a
        // statement that begins with INSERT as giving none): looked up, from now on.
        zonderTeruggave_ = true;
        terug.alles = false;
    } else {
        return false;
    }
    return true;
}

// Each created row's real key for its stand-in one, from what its insert handed back or
// else looked up. False when a row cannot be told apart or found.
bool Blokschrijver::neemNieuweSleutels(Tabel& t, const std::vector<int>& nieuw, const Teruggave& terug) {
    // Each created row is told by its lookup values: two alike cannot be told apart.
    QHash<QString, int> nieuwPerSleutel;
    for (int i : nieuw) {
        if (nieuwPerSleutel.contains(t.rijen[i].zoektekst)) return false;
        nieuwPerSleutel.insert(t.rijen[i].zoektekst, i);
    }
    if (terug.alles) {
        const auto n = qsizetype(t.zoekPlek.size());
        for (const QVector<QVariant>& r : terug.rijen) {
            if (r.size() != n + 1) return false;
            if (!neemSleutel(t, nieuwPerSleutel, r[0], QVariantList(r.begin() + 1, r.end()))) return false;
        }
    } else if (!zoekNieuweSleutelsOp(t, nieuw, nieuwPerSleutel)) {
        return false;
    }
    return t.echt.size() == qsizetype(nieuw.size());
}

// A row handed back or found: its real key for its stand-in one. False for a row that is
// none of the created ones (someone else's), a key that is no number, or a second key.
bool Blokschrijver::neemSleutel(Tabel& t, const QHash<QString, int>& nieuwPerSleutel, const QVariant& sleutel,
                                const QVariantList& zoek) {
    const auto it = nieuwPerSleutel.constFind(sleuteltekst(t, zoek));
    if (it == nieuwPerSleutel.cend()) return false; // someone else's row
    Tabel::Rij& rij = t.rijen[*it];
    bool ok = false;
    const qlonglong echt = sleutel.toLongLong(&ok);
    if (!ok || t.echt.contains(rij.voorlopig)) return false;
    t.echt.insert(rij.voorlopig, echt);
    return true;
}

// Every row of the created rows' lookup values that was not there before is one of the
// block's, one per lookup value.
bool Blokschrijver::zoekNieuweSleutelsOp(Tabel& t, const std::vector<int>& nieuw, const QHash<QString, int>& nieuwPerSleutel) {
    const Dialect d = v_.dialect();
    const Tabelinfo& info = *t.info;
    t.echt.clear();
    QSet<QString> bekendeSleutels;
    for (const Tabel::Rij& r : t.rijen)
        if (!r.nieuw) bekendeSleutels.insert(r.w[t.sleutelPlek].toString());
    QVariantList eerste;
    QSet<QString> gezien;
    const Kolom& eersteKolom = info.kolommen[t.zoekPlek[0]];
    for (int i : nieuw) {
        const QVariant w = t.rijen[i].w[t.zoekPlek[0]];
        const QString vorm = vergelijkvorm(eersteKolom, w, d);
        if (!gezien.contains(vorm)) {
            gezien.insert(vorm);
            eerste << w;
        }
    }
    const int per = bloktekst::maxParameters(d);
    for (qsizetype begin = 0; begin < eerste.size(); begin += per) {
        const QVariantList deel = eerste.mid(begin, per);
        std::vector<QVector<QVariant>> res;
        const QString& sql = tekst(QStringLiteral("S%1:%2:%3").arg(info.naam, eersteKolom.naam).arg(deel.size()), [&] {
            bloktekst::Markering m;
            return bloktekst::selecteerIn(d, info.naam, eersteKolom.naam, castVoor(eersteKolom, d), int(deel.size()),
                                          info.sleutel, m);
        });
        voerUit(sql, deel, false, nullptr, &res, nullptr);
        const QVector<QVariant> namen = res.back();
        res.pop_back();
        QVector<int> plek(namen.size());
        for (qsizetype k = 0; k < namen.size(); ++k) plek[k] = info.index.zoek(namen[k].toString());
        for (const QVector<QVariant>& r : res) {
            QVariant sleutel;
            QVariantList zoek(t.zoekPlek.size());
            for (qsizetype k = 0; k < r.size(); ++k) {
                if (plek[k] == t.sleutelPlek) sleutel = r[k];
                const int z = t.zoekPlek.indexOf(plek[k]);
                if (z >= 0) zoek[z] = r[k];
            }
            if (bekendeSleutels.contains(sleutel.toString())) continue;
            if (!neemSleutel(t, nieuwPerSleutel, sleutel, zoek)) return false;
        }
    }
    return true;
}

void Blokschrijver::meldNieuwe(const Tabel& t, const std::vector<int>& nieuw) {
    for (int i : nieuw) {
        const Tabel::Rij& r = t.rijen[i];
        bijWijziging(Blokwijziging{*t.info, QVariant(qlonglong(t.echt.value(r.voorlopig))), r.geschreven, nullptr, r.w});
    }
}

// The changed rows grouped by the shape of their update, each shape in the order its first
// row came.
std::vector<Blokschrijver::Wijzigvorm> Blokschrijver::wijzigvormen(const Tabel& t) const {
    const Dialect d = v_.dialect();
    std::vector<Wijzigvorm> vormen;
    QHash<QString, int> vormNummer;
    for (std::size_t i = 0; i < t.rijen.size(); ++i) {
        const Tabel::Rij& r = t.rijen[i];
        if (r.nieuw || r.geschreven.isEmpty()) continue;
        QString sleutel;
        Wijzigvorm v;
        v.kolommen = r.geschreven;
        for (int p : r.geschreven) {
            sleutel += QString::number(p) + u',';
            const Kolom& k = t.info->kolommen[p];
            if (k.soort == Kolom::DatumTijd || p == t.sleutelPlek) continue;
            const bool leeg = r.oud[p].isNull();
            v.bewaakt.push_back({k.naam, leeg, castVoor(k, d)});
            v.bewaaktePlekken << p;
            sleutel += leeg ? u'N' : u'=';
        }
        const auto it = vormNummer.constFind(sleutel);
        if (it == vormNummer.cend()) {
            vormNummer.insert(sleutel, int(vormen.size()));
            v.sleutel = sleutel;
            v.rijen.push_back(int(i));
            vormen.push_back(std::move(v));
        } else {
            vormen[*it].rijen.push_back(int(i));
        }
    }
    return vormen;
}

// The rows of one shape as set-based updates, each carrying the key and the old values it
// checks. False when a statement touched other than its rows.
bool Blokschrijver::werkBij(const Tabel& t, const Wijzigvorm& v) {
    const Dialect d = v_.dialect();
    const Tabelinfo& info = *t.info;
    int perRij = 1 + int(v.kolommen.size());
    for (const auto& b : v.bewaakt) perRij += b.isNull ? 0 : 1;
    const int per = std::max(1, std::min(bloktekst::maxRijen(d), bloktekst::maxParameters(d) / perRij));
    for (std::size_t begin = 0; begin < v.rijen.size(); begin += per) {
        const std::size_t eind = std::min(v.rijen.size(), begin + per);
        QVariantList waarden;
        for (std::size_t i = begin; i < eind; ++i) {
            const Tabel::Rij& r = t.rijen[v.rijen[i]];
            waarden << r.oud[t.sleutelPlek];
            for (int p : v.kolommen) waarden << r.w[p];
            for (int p : v.bewaaktePlekken)
                if (!r.oud[p].isNull()) waarden << r.oud[p];
        }
        const QString& sql = tekst(QStringLiteral("U%1:%2:%3").arg(info.naam, v.sleutel).arg(eind - begin), [&] {
            bloktekst::Markering m;
            return bloktekst::werkBij(d, info.naam, info.sleutel, {castVoor(info.kolommen[t.sleutelPlek], d)},
                                      kolomnamen(info, v.kolommen), casts(info, v.kolommen, d), v.bewaakt, int(eind - begin), m);
        });
        int64_t rijen = 0;
        voerUit(sql, waarden, true, &rijen, nullptr, nullptr);
        if (rijen != int64_t(eind - begin)) return false;
    }
    if (bijWijziging)
        for (int i : v.rijen) {
            const Tabel::Rij& r = t.rijen[i];
            bijWijziging(Blokwijziging{info, r.oud[t.sleutelPlek], r.geschreven, &r.oud, r.w});
        }
    return true;
}

void Blokschrijver::leeg() {
    actief_ = false;
    for (auto& t : tabellen_) {
        t->rijen.clear();
        t->perSleutel.clear();
        t->gedekt.clear();
        t->echt.clear();
        t->volgende = eersteVoorlopig;
        t->sleutelsNodig = false;
    }
}
