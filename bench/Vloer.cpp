#include "Vloer.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A statement prepared once; every call binds, steps and resets.
class Opdracht {
public:
    Opdracht(sqlite3* db, const char* sql, int64_t& teller) : db_(db), teller_(teller) {
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sql) + ": " + sqlite3_errmsg(db));
    }
    ~Opdracht() { sqlite3_finalize(st_); }
    Opdracht& tekst(int i, const QByteArray& t) {
        sqlite3_bind_text(st_, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Opdracht& getal(int i, double d) {
        sqlite3_bind_double(st_, i, d);
        return *this;
    }
    Opdracht& geheel(int i, int64_t n) {
        sqlite3_bind_int64(st_, i, n);
        return *this;
    }
    // Runs it and reads every column of every row, as the engine reads whole rows; returns
    // the rows and the first column of the first row.
    int lees(int64_t& eerste) {
        ++teller_;
        int rijen = 0;
        int rc;
        while ((rc = sqlite3_step(st_)) == SQLITE_ROW) {
            const int n = sqlite3_column_count(st_);
            for (int k = 0; k < n; ++k) {
                if (sqlite3_column_type(st_, k) == SQLITE_TEXT) sqlite3_column_text(st_, k);
                else sqlite3_column_double(st_, k);
            }
            if (rijen++ == 0) eerste = sqlite3_column_int64(st_, 0);
        }
        klaar(rc);
        return rijen;
    }
    void voerUit() {
        ++teller_;
        klaar(sqlite3_step(st_));
    }

private:
    void klaar(int rc) {
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
        if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    }
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
    int64_t& teller_;
};

double prijs(QByteArray t) {
    t.replace(',', '.');
    return t.toDouble();
}

} // namespace

Vloeruitkomst draaiVloer(const QString& database, const QString& lijst, int regelsPerTransactie) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open the database");
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(db, 10000);
    Vloeruitkomst uit;
    sqlite3_commit_hook(db, [](void* n) { return ++*static_cast<int64_t*>(n), 0; }, &uit.commits);
    int64_t& n = uit.opdrachten;
    {
        Opdracht artikel(db, "SELECT * FROM artikelstam WHERE art_artikelnr = ? AND art_artikelgroep = ?", n);
        Opdracht nieuwArtikel(
            db,
            "INSERT INTO artikelstam (art_artikelnr, art_verkort_artikelnr, art_Omschrijving, art_AanvOmschrijving1, "
            "art_AanvOmschrijving2, art_Zoekindex1, art_Zoekindex2, art_Zoekindex3, art_Zoekindex4, art_Zoekindex5, "
            "art_Sorteercode, art_Barcode, art_artikelgroep, art_Herkomst_Artikel, art_Kourantheidskode, "
            "art_Produktsoort, art_Kenmerk1, art_Kenmerk2, art_Kenmerk3, art_Kode_voorraad, art_HoofdLevnr, art_BTWCode, "
            "art_gewicht, art_Lengte, art_Breedte, art_Hoogte, art_Verpakkingseenheid, art_Verkoopeenheid, "
            "art_Prijseenheid, art_verkoopprijs, art_StatiegeldinternArtikelnr, art_StatieGeld, art_BeperktHoudbaar, "
            "art_GeenAutUpdVerkoopprijs, art_Verkoopblokkade, art_NietOpPrijslijstGarage, art_BestelBlokkade, "
            "art_RetourBlokkade, art_CentraleInkoop, art_ConsignatieVoorraad, art_Actief, art_Soort, "
            "art_RaiUpdateDatum, art_TDkode, art_TDMerkLevkode, TmsUpdate, TmsCreate) VALUES "
            "(?1, ?2, ?3, '', '', '', '', '', '', '', '', ?4, ?5, 'XLSTXT', ?6, 0, '', '', '', 1, 17, 2, 0, 0, 0, 0, ?7, "
            "1, ?8, ?9, ?10, ?11, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, ?12, ?13, ?14, ?12, ?12)",
            n);
        Opdracht wijzigArtikel(
            db,
            "UPDATE artikelstam SET art_Omschrijving = ?1, art_Barcode = ?2, art_verkoopprijs = ?3, "
            "art_Verpakkingseenheid = ?4, art_Verkoopeenheid = 1, art_Prijseenheid = ?5, art_Kourantheidskode = ?6, "
            "art_TDkode = ?7, art_TDMerkLevkode = ?8, art_RaiUpdateDatum = ?9, TmsUpdate = ?9 "
            "WHERE art_internartikelnr = ?10",
            n);
        Opdracht voorraad(db, "SELECT * FROM artikelvrrdgeg WHERE avr_internartikelnr = ? AND avr_filiaalnr = ?", n);
        Opdracht nieuweVoorraad(
            db,
            "INSERT INTO artikelvrrdgeg (avr_Filiaalnr, avr_InternArtikelnr, avr_Minimaal, avr_Maximaal, "
            "avr_GemiddeldeInkoopPrijs, avr_Technisch, avr_BesteldeVoorraad, avr_GereserveerdeVoorraad, avr_Backorder, "
            "avr_BestelBlokkade, avr_PickingLocatieArtikel, avr_ExtraLocatieArtikel, TmsCreate, TmsUpdate) VALUES "
            "(?1, ?2, ?3, ?4, ?5, 0, 0, 0, 0, 0, '', '', ?6, ?6)",
            n);
        Opdracht wijzigVoorraad(db,
                                "UPDATE artikelvrrdgeg SET avr_GemiddeldeInkoopPrijs = ?1, TmsUpdate = ?2, "
                                "avr_Minimaal = ?3, avr_Maximaal = ?4 WHERE avr_Id = ?5",
                                n);
        Opdracht inkoop(db, "SELECT * FROM artikelinkoop WHERE arti_internartikelnr = ? AND arti_levnr = ?", n);
        Opdracht nieuweInkoop(
            db,
            "INSERT INTO artikelinkoop (arti_internartikelnr, arti_Levnr, arti_ArtikelnrLev, arti_ArtikelgroepLev, "
            "arti_Verpakkingseenheid, Arti_Verpakkingsfactor, arti_Besteleenheid, arti_Prijseenheid, arti_Inkoopprijs, "
            "arti_valuta, arti_Inkoophandelskorting, arti_statiegeld, TmsCreate, TmsUpdate) VALUES "
            "(?1, 17, ?2, 0, 'st', 1, ?3, 1, ?4, 'EUR', 0, 0, ?5, ?5)",
            n);
        Opdracht wijzigInkoop(db,
                              "UPDATE artikelinkoop SET arti_Levnr = 17, arti_ArtikelnrLev = ?1, arti_Inkoopprijs = ?2, "
                              "arti_valuta = 'EUR', arti_Inkoophandelskorting = 0, arti_statiegeld = 0, "
                              "arti_Besteleenheid = ?3, TmsUpdate = ?4 WHERE arti_Id = ?5",
                              n);
        Opdracht begin(db, "BEGIN", n), commit(db, "COMMIT", n);

        QFile f(lijst);
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot open the list");
        QElapsedTimer klok;
        klok.start();
        int inBlok = 0;
        while (!f.atEnd()) {
            QByteArray regel = f.readLine();
            while (regel.endsWith('\n') || regel.endsWith('\r')) regel.chop(1);
            const QList<QByteArray> v = regel.split(';');
            if (v.size() < 15) continue;
            if (regelsPerTransactie > 0 && inBlok == 0) begin.voerUit();
            ++uit.regels;
            const QByteArray nu = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toLatin1();
            const QByteArray nr = v[0], groep = v[7];
            const double verkoop = prijs(v[3]), inkoopprijs = prijs(v[4]), statiegeld = prijs(v[8]);
            int64_t intern = 0;
            if (artikel.tekst(1, nr).geheel(2, groep.toLongLong()).lees(intern) == 0) {
                nieuwArtikel.tekst(1, nr).tekst(2, nr.toUpper()).tekst(3, v[1]).tekst(4, v[2]).geheel(5, groep.toLongLong())
                    .tekst(6, v[12]).tekst(7, v[6]).geheel(8, v[5].toLongLong()).getal(9, verkoop)
                    .geheel(10, statiegeld > 0 ? 3 : 0).getal(11, statiegeld).tekst(12, nu).tekst(13, nr)
                    .geheel(14, v[11].toLongLong())
                    .voerUit();
            } else {
                wijzigArtikel.tekst(1, v[1]).tekst(2, v[2]).getal(3, verkoop).tekst(4, v[6]).geheel(5, v[5].toLongLong())
                    .tekst(6, v[12]).tekst(7, nr).geheel(8, v[11].toLongLong()).tekst(9, nu).geheel(10, intern)
                    .voerUit();
            }
            // The engine looks the internal number up again after writing the master record.
            if (artikel.tekst(1, nr).geheel(2, groep.toLongLong()).lees(intern) != 1) continue;
            for (int filiaal : {1, 2, 3}) {
                int64_t id = 0;
                if (voorraad.geheel(1, intern).geheel(2, filiaal).lees(id) == 0)
                    nieuweVoorraad.geheel(1, filiaal).geheel(2, intern).getal(3, prijs(v[9])).getal(4, prijs(v[10]))
                        .getal(5, inkoopprijs).tekst(6, nu).voerUit();
                else
                    wijzigVoorraad.getal(1, inkoopprijs).tekst(2, nu).getal(3, prijs(v[9])).getal(4, prijs(v[10]))
                        .geheel(5, id).voerUit();
            }
            int64_t id = 0;
            if (inkoop.geheel(1, intern).geheel(2, 17).lees(id) == 0)
                nieuweInkoop.geheel(1, intern).tekst(2, v[14]).getal(3, prijs(v[13])).getal(4, inkoopprijs).tekst(5, nu)
                    .voerUit();
            else
                wijzigInkoop.tekst(1, v[14]).getal(2, inkoopprijs).getal(3, prijs(v[13])).tekst(4, nu).geheel(5, id)
                    .voerUit();
            if (regelsPerTransactie > 0 && ++inBlok == regelsPerTransactie) {
                commit.voerUit();
                inBlok = 0;
            }
        }
        if (regelsPerTransactie > 0 && inBlok > 0) commit.voerUit();
        uit.seconden = klok.nsecsElapsed() / 1e9;
    }
    // BEGIN and COMMIT are not among the statements a line costs.
    if (regelsPerTransactie > 0) uit.opdrachten -= 2 * uit.commits;
    sqlite3_close(db);
    return uit;
}
