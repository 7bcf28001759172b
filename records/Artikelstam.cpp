#include "records/Artikelstam.h"
#include "common/Fout.h"
#include "common/Getal.h"
#include "common/Tekst.h"
#include "db/Recordset.h"
#include "common/Filters.h"
#include "records/Schrijfkolommen.h"

#include <QDateTime>

using tekst::trimSpaties;

namespace {

// The short article number: capitals, keeping only digits and A to Z. Each character is
// upper-cased on its own: one without a single capital (ß) stays and is then filtered,
// instead of growing into two ("SS").
QString verkortArtikelnummer(const QString& artikelnummer) {
    QString hoofdletters = artikelnummer;
    for (QChar& c : hoofdletters) c = c.toUpper();
    return filters::FilterCijfersHoofdletters(hoofdletters);
}

// Passes when the sales unit, written in the system's number format and read back with
// the Val-style reading, is 0 or more.
bool verkoopeenheidGeldig(double v) { return getal::val(getal::systeemformaat(v)) >= 0; }

// One line's article record: looked up by number and group, then created when there is
// none, or updated.
class Stamschrijving {
public:
    Stamschrijving(const ImportRegel& r, const Toeslagartikelen& toeslag, Schrijfcontext& ctx)
        : r_(r), toeslag_(toeslag), ctx_(ctx), s_(ctx.stappen), rs_(ctx.pool) {}

    Schrijfuitkomst schrijf() {
        s_.stap(tabel_, [&] { rs_.open(artikelOpNummerEnGroep(), ctx_.connectionstring, {r_.Artikelnummer, r_.Artikelgroep}); });
        int aantal = 0;
        const bool geteld = s_.stap(tabel_, [&] { aantal = rs_.aantalRijen(); });
        // Where this writer knows for certain what the stock writer's lookup of the article
        // will find, it says so, and the article is not read again.
        return aantal == 0 ? maakAan(geteld) : werkBij(aantal);
    }

private:
    // `geteld`: the lookup's count is known (0), so the stock writer will find the new row.
    Schrijfuitkomst maakAan(bool geteld) {
        if (ctx_.opties.aan(Optie::AlleenPrijsupdate)) {
            if (geteld) uit_.internBekend = 0;
            return klaar(Schrijfuitkomst::Niets);
        }
        s_.stap(tabel_, [&] { rs_.nieuweRij(); });
        const bool sleutelGeschreven = zetNieuweRij();
        const std::optional<double> prijs = leesPrijs(rs_, "art_verkoopprijs");
        // Counted only once the row is really stored.
        const bool opgeslagen = s_.stap(tabel_, [&] { rs_.bewaar(); });
        if (opgeslagen) uit_.verkoopprijs.nieuw = prijs;
        const auto sleutel = rs_.toegekendeSleutel();
        if (opgeslagen && geteld && sleutelGeschreven && sleutel && getal::pastInInt32(double(*sleutel)))
            uit_.internBekend = int32_t(*sleutel);
        return klaar(opgeslagen ? Schrijfuitkomst::Aangemaakt : Schrijfuitkomst::Niets);
    }
    // Every column of a new article, the line's values and the host's defaults, in the order
    // of the host's own form. True when both key columns (number and group) were written.
    bool zetNieuweRij() {
        const ImportRegel& r = r_;
        const auto nu = [this] { return QVariant(schrijfmoment(ctx_)); };
        bool sleutelGeschreven = zet("art_artikelnr", [&] { return r.Artikelnummer; });
        zet("art_verkort_artikelnr", [&] { return verkortArtikelnummer(r.Artikelnummer); });
        zet("art_Omschrijving", [&] { return r.Omschrijving; });
        zet("art_AanvOmschrijving1", [] { return QString(); });
        zet("art_AanvOmschrijving2", [] { return QString(); });
        zet("art_Zoekindex1", [&] { return r.Zoekcode1; });
        zet("art_Zoekindex2", [&] { return r.Zoekcode2; });
        zet("art_Zoekindex3", [] { return QString(); });
        zet("art_Zoekindex4", [] { return QString(); });
        zet("art_Zoekindex5", [] { return QString(); });
        zet("art_Sorteercode", [] { return QString(); });
        zet("art_Barcode", [&] { return r.EANnummer; });
        sleutelGeschreven &= zet("art_artikelgroep", [&] { return r.Artikelgroep; });
        zet("art_Herkomst_Artikel", [] { return QStringLiteral("XLSTXT"); });
        zet("art_Kourantheidskode", [&] { return r.Popcode; });
        zet("art_Produktsoort", [] { return 0; });
        zet("art_Kenmerk1", [] { return QString(); });
        zet("art_Kenmerk2", [] { return QString(); });
        zet("art_Kenmerk3", [] { return QString(); });
        zet("art_Kode_voorraad", [] { return 1; });
        zet("art_HoofdLevnr", [&] { return r.Leverancier; });
        zet("art_BTWCode", [] { return 2; });
        zet("art_gewicht", [] { return 0; });
        zet("art_Lengte", [] { return 0; });
        zet("art_Breedte", [] { return 0; });
        zet("art_Hoogte", [] { return 0; });
        zet("art_Verpakkingseenheid", [&] {
            return trimSpaties(r.Verpakkingseenheid).isEmpty() ? QStringLiteral("st") : r.Verpakkingseenheid;
        });
        zet("art_Verkoopeenheid", [&] { return verkoopeenheidGeldig(r.Verkoopeenheid) ? QVariant(r.Verkoopeenheid) : QVariant(1); });
        zet("art_Prijseenheid", [&] { return r.Prijseenheid > 0 ? r.Prijseenheid : 1; });
        zet("art_verkoopprijs", [&] { return r.Verkoopprijs; });
        zetToeslagen();
        for (Stamkolom vlag : std::initializer_list<Stamkolom>{
                 "art_BeperktHoudbaar", "art_GeenAutUpdVerkoopprijs", "art_Verkoopblokkade", "art_NietOpPrijslijstGarage",
                 "art_BestelBlokkade", "art_RetourBlokkade", "art_CentraleInkoop", "art_ConsignatieVoorraad"})
            zet(vlag, [] { return false; });
        zet("art_Actief", [] { return true; });
        zet("art_Soort", [] { return 0; });
        zet("art_RaiUpdateDatum", nu);
        zet("art_TDkode", [&] { return r.TecdocMerkcode != 0 ? tdKode() : QString(); });
        zet("art_TDMerkLevkode", [&] { return r.TecdocMerkcode; });
        zet("TmsUpdate", nu);
        zet("TmsCreate", nu);
        return sleutelGeschreven;
    }

    // `aantal`: how many articles the lookup found (one or more).
    Schrijfuitkomst werkBij(int aantal) {
        uit_.verkoopprijs.oud = leesPrijs(rs_, "art_verkoopprijs");
        zetGewijzigdeKolommen();
        const bool opgeslagen = s_.stap(tabel_, [&] { rs_.bewaar(); });
        if (opgeslagen) uit_.verkoopprijs.nieuw = leesPrijs(rs_, "art_verkoopprijs"); // the row as now stored
        if (opgeslagen && aantal > 1) {
            uit_.internBekend = 0; // several articles match: none is the line's
        } else if (opgeslagen) {
            try {
                uit_.internBekend = alsInt32(rs_.veld(QStringLiteral("art_internartikelnr")));
            } catch (const Fout&) {
            }
        }
        return klaar(opgeslagen ? Schrijfuitkomst::Bijgewerkt : Schrijfuitkomst::Niets);
    }
    // The columns an update writes: each where the line has a value for it (and its option
    // allows it). A member that could not be read on this line leaves its columns as they are.
    void zetGewijzigdeKolommen() {
        const ImportRegel& r = r_;
        const auto nu = [this] { return QVariant(schrijfmoment(ctx_)); };
        auto gelezen = [&](Veld v) { return !r.mislukt(v); };
        if (gelezen(Veld::Omschrijving) && ctx_.opties.aan(Optie::OmschrijvingOverschrijven))
            zet("art_Omschrijving", [&] { return r.Omschrijving; });
        if (gelezen(Veld::Zoekcode1) && !trimSpaties(r.Zoekcode1).isEmpty()) zet("art_Zoekindex1", [&] { return r.Zoekcode1; });
        if (gelezen(Veld::Zoekcode2) && !trimSpaties(r.Zoekcode2).isEmpty()) zet("art_Zoekindex2", [&] { return r.Zoekcode2; });
        if (gelezen(Veld::EANnummer) && !trimSpaties(r.EANnummer).isEmpty() && ctx_.opties.aan(Optie::EanOverschrijven))
            zet("art_Barcode", [&] { return r.EANnummer; });
        if (gelezenEnGemapt(r, Veld::Verkoopprijs, ctx_)) zet("art_verkoopprijs", [&] { return r.Verkoopprijs; });
        if (gelezen(Veld::Verpakkingseenheid) && !trimSpaties(r.Verpakkingseenheid).isEmpty())
            zet("art_Verpakkingseenheid", [&] { return r.Verpakkingseenheid; });
        if (gelezen(Veld::Verkoopeenheid) && verkoopeenheidGeldig(r.Verkoopeenheid))
            zet("art_Verkoopeenheid", [&] { return r.Verkoopeenheid; });
        if (gelezen(Veld::Prijseenheid) && r.Prijseenheid > 0) zet("art_Prijseenheid", [&] { return r.Prijseenheid; });
        if (gelezenEnGemapt(r, Veld::Popcode, ctx_)) zet("art_Kourantheidskode", [&] { return r.Popcode; });
        if (gelezen(Veld::TecdocMerkcode) && r.TecdocMerkcode != 0) {
            if (gelezen(Veld::TecdocArtikelcode)) zet("art_TDkode", [this] { return tdKode(); });
            zet("art_TDMerkLevkode", [&] { return r.TecdocMerkcode; });
        }
        zetToeslagen();
        zet("art_RaiUpdateDatum", nu);
        zet("TmsUpdate", nu);
    }

    // The surcharge links, written alike on create and update.
    void zetToeslagen() {
        const ImportRegel& r = r_;
        if (!r.mislukt(Veld::Statiegeld) && r.Statiegeld > 0) {
            zet("art_StatiegeldinternArtikelnr", [&] { return toeslag_.statiegeld; });
            zet("art_StatieGeld", [&] { return r.Statiegeld; });
        }
        if (!r.mislukt(Veld::Verwijderingsbijdrage) && r.Verwijderingsbijdrage > 0) {
            zet("art_VerwbijdrinternArtikelnr", [&] {
                return ctx_.opties.aan(Optie::IsLoodtoeslag) ? toeslag_.loodtoeslag : toeslag_.verwbijdrage;
            });
            zet("art_Verwbijdr", [&] { return r.Verwijderingsbijdrage; });
        }
    }
    QString tdKode() const {
        return trimSpaties(r_.TecdocArtikelcode).isEmpty() ? r_.Artikelnummer : r_.TecdocArtikelcode;
    }

    bool zet(Stamkolom kolom, auto&& waarde) { return wijsToe(s_, rs_, kolom.naam, waarde); }
    Schrijfuitkomst klaar(Schrijfuitkomst::Soort soort) {
        uit_.soort = soort;
        uit_.fouten = s_.neem();
        return uit_;
    }

    const ImportRegel& r_;
    const Toeslagartikelen& toeslag_;
    Schrijfcontext& ctx_;
    Stappen& s_;
    const QString tabel_ = QStringLiteral("artikelstam");
    Recordset rs_;
    Schrijfuitkomst uit_;
};

} // namespace

Schrijfuitkomst VerwerkArtikelstam(const ImportRegel& r, const Toeslagartikelen& toeslag, Schrijfcontext& ctx) {
    return Stamschrijving(r, toeslag, ctx).schrijf();
}
