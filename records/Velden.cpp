#include "records/Velden.h"

const std::array<Veldinfo, aantalVelden>& alleVelden() {
    static const std::array<Veldinfo, aantalVelden> velden = [] {
        const char* lijst[aantalVelden][3] = {
            {"Leverancier", "lblKolLeverancier", "Kolom Leverancier"},
            {"Artikelgroep", "lblKolArtikelgroep", "Kolom Artikelgroep"},
            {"Artikelnummer", "lblKolArtikelnummer", "Kolom Artikelnummer"},
            {"Zoekcode1", "lblKolZoekcode1", "Kolom Zoekcode 1"},
            {"Zoekcode2", "lblKolZoekcode2", "Kolom Zoekcode 2"},
            {"EANnummer", "lblKolBarcode", "Kolom EAN nummer"},
            {"Omschrijving", "lblKolOmschrijving", "Kolom Omschrijving"},
            {"Verkoopprijs", "lblKolVerkoopprijs", "Kolom Verkoopprijs"},
            {"Inkoopprijs", "lblKolInkoopprijs", "Kolom Inkoopprijs"},
            {"Prijseenheid", "lblKolPrijseenheid", "Kolom Prijseenheid"},
            {"Verpakkingseenheid", "lblKolVerpakkingseenheid", "Kolom Verpakkingseenheid"},
            {"Verkoopeenheid", "lblKolVerkoopeenheid", "Kolom Verkoopeenheid"},
            {"Besteleenheid", "lblKolBesteleenheid", "Kolom Besteleenheid"},
            {"Popcode", "lblKolPopcode", "Kolom POPcode"},
            {"ArtikelnrLev", "lblKolArtikelnrLev", "Kolom Artikelnummer Lev"},
            {"TecdocMerkcode", "lblKolTecdocMerkcode", "Kolom Tecdoc Merkcode"},
            {"TecdocArtikelcode", "lblKolTecdocArtikelcode", "Kolom Tecdoc Artikelcode"},
            {"Statiegeld", "lblKolStatiegeld", "Kolom Statiegeld"},
            {"Verwijderingsbijdrage", "lblKolVerwijderingsbijdrage", "Kolom Verwbijdrage"},
            {"Min", "lblKolMin", "Kolom Min vrd"},
            {"Max", "lblKolMax", "Kolom Max vrd"},
        };
        std::array<Veldinfo, aantalVelden> uit;
        for (int i = 0; i < aantalVelden; ++i)
            uit[i] = {static_cast<Veld>(i), QString::fromUtf8(lijst[i][0]), QString::fromUtf8(lijst[i][1]),
                      QString::fromUtf8(lijst[i][2])};
        return uit;
    }();
    return velden;
}

const Veldinfo& veldinfo(Veld v) { return alleVelden()[static_cast<int>(v)]; }

bool zoekVeld(const QString& naam, Veld& uit) {
    for (const Veldinfo& i : alleVelden())
        if (i.naam == naam) {
            uit = i.veld;
            return true;
        }
    return false;
}
