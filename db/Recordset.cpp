#include "db/Recordset.h"
#include "db/Kolomconversie.h"
#include "db/Selectietekst.h"
#include "db/Bloktekst.h"
#include "db/Foutsoort.h"
#include "common/Fout.h"
#include "common/Getal.h"
#include "db/Journaal.h"
#include "db/Connectionstring.h"

#include <QDateTime>
#include <cmath>
#include <functional>
#include <limits>

void Recordset::vereisOpen() const {
    if (!open_) throw Fout(QStringLiteral("De bewerking is niet toegestaan als het object gesloten is"));
}

void Recordset::gooi(const Databasefout& e) {
    if (e.verbindingWeg() || !verbinding_->isOpen()) pool_.laatVallen(connectionstring_);
    verbinding_->meldFout();
    const Databasefout schoon(zonderGeheimen(e.beschrijving(), connectionstring_), e.melding());
    // A database that cannot be used ends the run, also where it took the transaction with it.
    verbinding_->gooiAlsStoring(schoon);
    if (verbinding_->transactieVerloren()) throw Transactieverlies(schoon.beschrijving());
    // A line's data fault: in the report with a Dutch reason before the driver's words.
    throw Databasefout(metSqlstatereden(schoon.sqlstate(), schoon.beschrijving()), schoon.melding());
}

template <class Bouw>
int64_t Recordset::schrijf(const QByteArray& vorm, Bouw&& bouw, const QVariantList& parameters) {
    try {
        Opdracht& o = verbinding_->schrijfopdracht(vorm, bouw);
        verbinding_->voerUit(o, parameters, true);
        const int64_t rijen = o.gewijzigdeRijen();
        o.klaar();
        return rijen;
    } catch (const Databasefout& e) {
        try {
            gooi(e);
        } catch (const Databasefout& fout) {
            // A line's data fault (the database's own faults end the run): the operator
            // reads it in the run's report beside the line.
            throw Databasefout(QStringLiteral("opslaan geweigerd: ") + fout.beschrijving(), fout.melding());
        }
    }
}

void Recordset::open(const QString& sqlTekst, const QString& connectionstring, const QVariantList& parameters) {
    open_ = false;
    rijen_.clear();
    index_.reset();
    info_.reset();
    modus_ = Modus::Lezen;
    toewijzingen_.clear();
    toegekend_.reset();
    blok_ = nullptr;
    selectie_ = nullptr;
    blokrijen_.clear();
    connectionstring_ = connectionstring;
    if (pool_.bijSql) pool_.bijSql(sqlTekst);
    verbinding_ = pool_.verbinding(connectionstring);
    // Inside a block the writers' queries are answered from memory; any other query there
    // would see the database without the block's pending writes.
    if (Blokschrijver* blok = verbinding_->blok(); blok && blok->actief()) {
        openInBlok(*blok, sqlTekst, parameters);
        return;
    }
    // Every text is prepared once per connection: the texts of a run repeat line after line.
    try {
        const Verbinding::Tekstvorm& vorm = verbinding_->tekstvorm(sqlTekst, [&] { return maakTekstvorm(sqlTekst); });
        tabel_ = vorm.tabel;
        Opdracht& o = *vorm.opdracht;
        verbinding_->voerUit(o, parameters, false);
        haalRijenOp(o);
        o.klaar();
    } catch (const Databasefout& e) {
        gooi(e);
    }
    positie_ = 0;
    open_ = true;
}

void Recordset::openInBlok(Blokschrijver& blok, const QString& sqlTekst, const QVariantList& parameters) {
    const Blokschrijver::Selectie* sel = blok.selectie(sqlTekst);
    if (!sel) throw Blokafwijking();
    blokrijen_ = blok.zoek(*sel, parameters);
    blok_ = &blok;
    selectie_ = sel;
    const Tabelinfo& info = blok.tabelinfo(*sel);
    tabel_ = info.naam;
    info_ = verbinding_->tabel(tabel_);
    index_ = std::shared_ptr<const Kolomindex>(info_, &info_->index);
    positie_ = 0;
    open_ = true;
}

// The text as this connection's dialect runs it (TOP as LIMIT, the row lock or the narrow
// text casts of a single table's selection), prepared.
Verbinding::Tekstvorm Recordset::maakTekstvorm(const QString& sqlTekst) {
    const QString tabel = enkeleTabel(sqlTekst);
    QString tekst = sqlTekst;
    const Dialectvermogens& kan = vermogens(verbinding_->dialect());
    if (kan.heeftLimit) tekst = topAlsLimit(sqlTekst);
    if ((!kan.rijslot.empty() || kan.smalleTekstCast) && !tabel.isEmpty()) {
        std::shared_ptr<const Tabelinfo> info;
        try {
            info = verbinding_->tabel(tabel);
        } catch (const Omgevingsfout&) {
            throw;
        } catch (const Fout&) {
            // An unknown table: the query fails on its own.
        }
        if (info) tekst = bloktekst::regelselectie(tekst, *info, verbinding_->dialect());
    }
    return Verbinding::Tekstvorm{tabel, verbinding_->voorbereidGedeeld(tekst)};
}

// The whole result into memory; the columns' index is made once per prepared text.
void Recordset::haalRijenOp(Opdracht& o) {
    const int n = o.kolommen();
    if (!o.indeling || o.indelingKolommen != n) {
        auto i = std::make_shared<Kolomindex>();
        for (int k = 0; k < n; ++k) i->voegToe(o.kolomnaam(k), k);
        o.indeling = std::move(i);
        o.indelingKolommen = n;
    }
    index_ = o.indeling;
    while (o.volgende()) {
        QVector<QVariant> rij(n);
        for (int k = 0; k < n; ++k) rij[k] = o.waarde(k);
        rijen_ << std::move(rij);
    }
}

int Recordset::aantalRijen() const {
    vereisOpen();
    return aantalOpgehaald();
}

bool Recordset::opEinde() const {
    vereisOpen();
    return positie_ >= aantalOpgehaald();
}

std::optional<int64_t> Recordset::toegekendeSleutel() const {
    if (blok_ && toegekend_) blok_->sleutelGevraagd(*selectie_);
    return toegekend_;
}

void Recordset::volgende() {
    vereisOpen();
    if (positie_ >= aantalOpgehaald()) throw Fout(QStringLiteral("Geen huidig record"));
    ++positie_;
    modus_ = Modus::Lezen;
    toewijzingen_.clear();
}

QVariant Recordset::veld(const QString& naam) const {
    vereisOpen();
    const int i = index_->zoek(naam);
    if (i < 0) throw Fout(QStringLiteral("Kolom %1 niet gevonden").arg(naam));
    if (modus_ != Modus::Lezen && info_) {
        const Kolom* k = info_->kolom(naam);
        for (const auto& [kolom, waarde] : toewijzingen_)
            if (k && &info_->kolommen[kolom] == k) return waarde;
        if (modus_ == Modus::Nieuw) return {};
    }
    if (positie_ >= aantalOpgehaald()) throw Fout(QStringLiteral("Geen huidig record"));
    if (blok_) return blok_->waarde(*selectie_, blokrijen_[positie_], i);
    return rijen_[positie_][i];
}

const Tabelinfo& Recordset::schrijftabel() {
    vereisOpen();
    if (tabel_.isEmpty()) throw Fout(QStringLiteral("Deze selectie kan niet worden bijgewerkt"));
    if (!info_) info_ = verbinding_->tabel(tabel_);
    return *info_;
}

void Recordset::nieuweRij() {
    schrijftabel();
    modus_ = Modus::Nieuw;
    toewijzingen_.clear();
}

void Recordset::zetVeld(const QString& naam, const QVariant& waarde) {
    const Tabelinfo& info = schrijftabel();
    if (modus_ == Modus::Lezen) {
        if (positie_ >= aantalOpgehaald()) throw Fout(QStringLiteral("Geen huidig record"));
        modus_ = Modus::Wijzig;
    }
    const Kolom* k = info.kolom(naam);
    if (!k) throw Fout(QStringLiteral("Kolom %1 niet gevonden").arg(naam));
    if (k->identiteit) throw Fout(QStringLiteral("Kolom %1 wordt door de database toegekend").arg(k->naam));
    const QVariant w = passendVoorKolom(*k, waarde);
    const int nr = static_cast<int>(k - info.kolommen.data());
    if (toewijzingen_.isEmpty()) {
        toewijzingen_.reserve(info.kolommen.size());
        plek_.assign(info.kolommen.size(), -1);
    }
    // A column assigned twice keeps its place and takes the later value.
    if (plek_[nr] >= 0) {
        toewijzingen_[plek_[nr]].second = w;
        return;
    }
    plek_[nr] = static_cast<int>(toewijzingen_.size());
    toewijzingen_.push_back({nr, w});
}

void Recordset::bewaar() {
    const Tabelinfo& info = schrijftabel();
    if (modus_ == Modus::Lezen) {
        if (positie_ >= aantalOpgehaald()) throw Fout(QStringLiteral("Geen huidig record"));
        return; // nothing changed: nothing to store
    }
    if (blok_) {
        // Into the block's memory; the block writes it with its other rows.
        if (modus_ == Modus::Nieuw) toegekend_ = blok_->voegToe(*selectie_, toewijzingen_);
        else blok_->wijzig(*selectie_, blokrijen_[positie_], toewijzingen_);
    } else {
        QVariantList parameters;
        QByteArray vorm = schrijfvorm(info, parameters);
        if (modus_ == Modus::Nieuw) voegIn(info, vorm, parameters);
        else werkBij(info, vorm, parameters);
    }
    modus_ = Modus::Lezen;
    toewijzingen_.clear();
}

// The text of a write depends only on its shape (table, kind, columns, which original
// values are NULL): built once per shape and connection, its values bound each time.
QByteArray Recordset::schrijfvorm(const Tabelinfo& info, QVariantList& parameters) const {
    parameters.reserve(2 * toewijzingen_.size() + info.sleutel.size());
    QByteArray vorm;
    vorm.reserve(8 + 3 * toewijzingen_.size());
    const auto tabel = reinterpret_cast<quintptr>(&info);
    vorm.append(reinterpret_cast<const char*>(&tabel), sizeof tabel);
    vorm.append(modus_ == Modus::Nieuw ? 'I' : 'U');
    for (const auto& [kolom, waarde] : toewijzingen_) {
        vorm.append(char(kolom & 0xff)).append(char(kolom >> 8));
        parameters << waarde;
    }
    return vorm;
}

void Recordset::voegIn(const Tabelinfo& info, const QByteArray& vorm, const QVariantList& parameters) {
    schrijf(vorm, [&] {
        QStringList kolommen, vraagtekens;
        for (const auto& [kolom, waarde] : toewijzingen_) {
            kolommen << info.kolommen[kolom].naam;
            vraagtekens << QStringLiteral("?");
        }
        return kolommen.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(info.naam)
                                  : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                        .arg(info.naam, kolommen.join(QStringLiteral(", ")),
                                             vraagtekens.join(QStringLiteral(", ")));
    }, parameters);
    toegekend_ = verbinding_->laatsteRowid();
    if (Journaal* j = verbinding_->journaal()) {
        noteer(*j, info, [&]() -> QVariant {
            if (toegekend_) return QVariant(qlonglong(*toegekend_));
            return verbinding_->toegekendeSleutel();
        }, {});
    }
}

void Recordset::werkBij(const Tabelinfo& info, QByteArray& vorm, QVariantList& parameters) {
    const QVector<const Kolom*> bewaakt = bewaakteKolommen(info);
    for (const QString& s : info.sleutel) parameters << oorspronkelijk(s);
    QVariantList waarden;
    for (const Kolom* k : bewaakt) {
        const QVariant oud = oorspronkelijk(k->naam);
        vorm.append(oud.isNull() ? 'N' : '=');
        if (!oud.isNull()) waarden << oud;
    }
    parameters << waarden;
    if (info.sleutel.isEmpty()) vereisEenduidig(info, bewaakt, vorm, waarden);
    const int64_t rijen = schrijf(vorm, [&] {
        QStringList zet;
        for (const auto& [kolom, waarde] : toewijzingen_) zet << info.kolommen[kolom].naam + QStringLiteral(" = ?");
        return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
            .arg(info.naam, zet.join(QStringLiteral(", ")), voorwaarde(info, bewaakt));
    }, parameters);
    if (rijen == 0)
        throw Fout(QStringLiteral("opslaan geweigerd: het record is intussen door een ander gewijzigd of verwijderd"));
    if (rijen > 1)
        throw Fout(QStringLiteral("Het record is niet eenduidig: %1 rijen van tabel %2 gewijzigd").arg(rijen).arg(info.naam));
    if (Journaal* j = verbinding_->journaal())
        noteer(*j, info, [&] { return oorspronkelijk(info.sleutel.value(0)); },
               [this](const QString& kolom) { return oorspronkelijk(kolom); });
    // The row in hand now holds what was stored.
    QVector<QVariant>& bij = rijen_[positie_];
    for (const auto& [kolom, waarde] : toewijzingen_) {
        const int i = index_->zoek(info.kolommen[kolom].naam);
        if (i >= 0) bij[i] = waarde;
    }
}

QVariant Recordset::oorspronkelijk(const QString& kolom) const {
    const int i = index_->zoek(kolom);
    if (i < 0) throw Fout(QStringLiteral("Kolom %1 ontbreekt in de selectie").arg(kolom));
    return rijen_[positie_][i];
}

// The row is found by its key, and optimistic locking asks that the changed columns still
// hold what was read. Without a key, every column that compares exactly must still hold
// what was read. Date-time and floating-point values need not survive a round trip, so they
// take no part; leaving a column out can only make more rows match, which is refused
// (vereisEenduidig, and the count of rows the update touched), never a write to another row.
QVector<const Kolom*> Recordset::bewaakteKolommen(const Tabelinfo& info) const {
    QVector<const Kolom*> bewaakt;
    if (info.sleutel.isEmpty()) {
        for (const Kolom& k : info.kolommen)
            if (k.soort == Kolom::Tekst || k.soort == Kolom::Geheel || k.soort == Kolom::Vlag) bewaakt << &k;
        if (bewaakt.isEmpty()) throw Fout(QStringLiteral("Tabel %1 heeft geen sleutel").arg(info.naam));
        return bewaakt;
    }
    for (const auto& [kolom, waarde] : toewijzingen_) {
        const Kolom& k = info.kolommen[kolom];
        if (k.soort != Kolom::DatumTijd && !info.sleutel.contains(k.naam)) bewaakt << &k;
    }
    return bewaakt;
}

QString Recordset::voorwaarde(const Tabelinfo& info, const QVector<const Kolom*>& bewaakt) const {
    QStringList waar;
    for (const QString& s : info.sleutel) waar << s + QStringLiteral(" = ?");
    for (const Kolom* k : bewaakt)
        waar << k->naam + (oorspronkelijk(k->naam).isNull() ? QStringLiteral(" IS NULL") : QStringLiteral(" = ?"));
    return waar.join(QStringLiteral(" AND "));
}

// Without a key, rows alike in all the guarded columns cannot be told apart: none of them
// is written.
void Recordset::vereisEenduidig(const Tabelinfo& info, const QVector<const Kolom*>& bewaakt, const QByteArray& vorm,
                                const QVariantList& waarden) {
    int64_t gelijk = 0;
    try {
        Opdracht& o = verbinding_->schrijfopdracht(vorm + 'C', [&] {
            return QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(info.naam, voorwaarde(info, bewaakt));
        });
        verbinding_->voerUit(o, waarden, false);
        if (o.volgende()) gelijk = o.waarde(0).toLongLong();
        o.klaar();
    } catch (const Databasefout& e) {
        gooi(e);
    }
    if (gelijk > 1)
        throw Fout(QStringLiteral("Het record is niet eenduidig: %1 rijen van tabel %2 zijn gelijk").arg(gelijk).arg(info.naam));
}

template <class Sleutel>
void Recordset::noteer(Journaal& j, const Tabelinfo& info, Sleutel&& sleutel,
                       const std::function<QVariant(const QString&)>& oud) {
    // A row stored without its note could not be undone: the run ends instead, and the
    // open block goes back with it.
    try {
        if (info.sleutel.size() != 1) throw Fout(QStringLiteral("tabel %1 heeft geen enkelvoudige sleutel").arg(info.naam));
        QVector<int> kolommen;
        QVector<QVariant> voor, na;
        kolommen.reserve(toewijzingen_.size());
        na.reserve(toewijzingen_.size());
        for (const auto& [kolom, waarde] : toewijzingen_) {
            kolommen << kolom;
            if (oud) voor << oud(info.kolommen[kolom].naam);
            na << waarde;
        }
        const QVariant s = sleutel();
        if (s.isNull()) throw Fout(QStringLiteral("de database gaf de sleutel van het nieuwe record niet"));
        j.noteer(info, s, !oud, kolommen, voor, na);
    } catch (const Omgevingsfout&) {
        throw;
    } catch (const Fout& f) {
        throw Omgevingsfout(QStringLiteral("Het journaal kan niet worden geschreven: ") + f.beschrijving());
    }
}

void Recordset::zetTerug(const QStringList& kolommen, const QVariantList& waarden) {
    const Tabelinfo& info = schrijftabel();
    if (positie_ >= rijen_.size()) throw Fout(QStringLiteral("Geen huidig record"));
    if (info.sleutel.size() != 1) throw Fout(QStringLiteral("Tabel %1 heeft geen sleutel").arg(info.naam));
    QStringList zet;
    for (const QString& k : kolommen) zet << k + QStringLiteral(" = ?");
    const QString tekst = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(info.naam, zet.join(QStringLiteral(", ")), info.sleutel.first());
    QVariantList parameters = waarden;
    parameters << rijen_[positie_][index_->zoek(info.sleutel.first())];
    const int64_t rijen = schrijf(tekst.toUtf8(), [&] { return tekst; }, parameters);
    if (rijen != 1) throw Fout(QStringLiteral("opslaan geweigerd: het record is intussen verwijderd"));
}

void Recordset::verwijder() {
    const Tabelinfo& info = schrijftabel();
    if (positie_ >= rijen_.size()) throw Fout(QStringLiteral("Geen huidig record"));
    if (info.sleutel.size() != 1) throw Fout(QStringLiteral("Tabel %1 heeft geen sleutel").arg(info.naam));
    const QString tekst = QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(info.naam, info.sleutel.first());
    schrijf(tekst.toUtf8(), [&] { return tekst; }, {rijen_[positie_][index_->zoek(info.sleutel.first())]});
    rijen_.removeAt(positie_);
}

void Recordset::sluit() {
    vereisOpen();
    open_ = false;
    rijen_.clear();
    toewijzingen_.clear();
    modus_ = Modus::Lezen;
    verbinding_.reset();
}
