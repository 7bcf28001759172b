#pragma once
// The columns the writers name, one list per table they write. A writer's column assignment
// takes a name of its own table's list only (any other name does not compile), and the run's
// set-up checks every list against the database before the first line, so a column the host
// lacks is said at once instead of failing on every line.
#include <QString>
#include <span>
#include <string_view>

class Verbinding;

// artikelstam: what the article writer assigns, selects on and reads back.
inline constexpr std::string_view artikelstamKolommen[] = {
    "art_internartikelnr", "art_artikelnr", "art_verkort_artikelnr", "art_Omschrijving", "art_AanvOmschrijving1",
    "art_AanvOmschrijving2", "art_Zoekindex1", "art_Zoekindex2", "art_Zoekindex3", "art_Zoekindex4",
    "art_Zoekindex5", "art_Sorteercode", "art_Barcode", "art_artikelgroep", "art_Herkomst_Artikel",
    "art_Kourantheidskode", "art_Produktsoort", "art_Kenmerk1", "art_Kenmerk2", "art_Kenmerk3",
    "art_Kode_voorraad", "art_HoofdLevnr", "art_BTWCode", "art_gewicht", "art_Lengte", "art_Breedte",
    "art_Hoogte", "art_Verpakkingseenheid", "art_Verkoopeenheid", "art_Prijseenheid", "art_verkoopprijs",
    "art_StatiegeldinternArtikelnr", "art_StatieGeld", "art_VerwbijdrinternArtikelnr", "art_Verwbijdr",
    "art_BeperktHoudbaar", "art_GeenAutUpdVerkoopprijs", "art_Verkoopblokkade", "art_NietOpPrijslijstGarage",
    "art_BestelBlokkade", "art_RetourBlokkade", "art_CentraleInkoop", "art_ConsignatieVoorraad", "art_Actief",
    "art_Soort", "art_RaiUpdateDatum", "art_TDkode", "art_TDMerkLevkode", "TmsUpdate", "TmsCreate",
};
// artikelvrrdgeg: the stock writer's columns.
inline constexpr std::string_view filiaalvoorraadKolommen[] = {
    "avr_Filiaalnr", "avr_InternArtikelnr", "avr_Minimaal", "avr_Maximaal", "avr_GemiddeldeInkoopPrijs",
    "avr_Technisch", "avr_BesteldeVoorraad", "avr_GereserveerdeVoorraad", "avr_Backorder", "avr_BestelBlokkade",
    "avr_PickingLocatieArtikel", "avr_ExtraLocatieArtikel", "TmsCreate", "TmsUpdate",
};
// artikelinkoop: the purchase writer's columns.
inline constexpr std::string_view artikelinkoopKolommen[] = {
    "arti_internartikelnr", "arti_Levnr", "arti_ArtikelnrLev", "arti_ArtikelgroepLev", "arti_Verpakkingseenheid",
    "Arti_Verpakkingsfactor", "arti_Besteleenheid", "arti_Prijseenheid", "arti_Inkoopprijs", "arti_valuta",
    "arti_Inkoophandelskorting", "arti_statiegeld", "TmsCreate", "TmsUpdate",
};

struct Schrijftabel {
    std::string_view naam;
    std::span<const std::string_view> kolommen;
};
inline constexpr Schrijftabel schrijftabellen[] = {
    {"artikelstam", artikelstamKolommen},
    {"artikelvrrdgeg", filiaalvoorraadKolommen},
    {"artikelinkoop", artikelinkoopKolommen},
};

// A column name a writer may assign: made at compile time from a name of `Lijst` only.
template <const auto& Lijst>
struct Kolomnaam {
    const char* naam;
    consteval Kolomnaam(const char* n) : naam(n) {
        for (std::string_view k : Lijst)
            if (k == n) return;
        throw "this column is not in its table's list in records/Schrijfkolommen.h";
    }
};
using Stamkolom = Kolomnaam<artikelstamKolommen>;
using Voorraadkolom = Kolomnaam<filiaalvoorraadKolommen>;
using Inkoopkolom = Kolomnaam<artikelinkoopKolommen>;

// The tables and columns of the lists the database lacks, each as "kolom X ontbreekt in T"
// or "tabel T ontbreekt", joined with "; "; empty when every one is there.
QString ontbrekendeSchrijfkolommen(Verbinding& verbinding);
