#pragma once
#include <QString>
#include <array>

// The 21 mappable fields of a source line, in the order they stand in the window. Each
// has a box `txtKolom<naam>` and a label (`lblKolBarcode` for the EAN number).
enum class Veld {
    Leverancier, Artikelgroep, Artikelnummer, Zoekcode1, Zoekcode2, EANnummer, Omschrijving,
    Verkoopprijs, Inkoopprijs, Prijseenheid, Verpakkingseenheid, Verkoopeenheid, Besteleenheid,
    Popcode, ArtikelnrLev, TecdocMerkcode, TecdocArtikelcode, Statiegeld, Verwijderingsbijdrage,
    Min, Max
};
constexpr int aantalVelden = 21;

struct Veldinfo {
    Veld veld;
    QString naam;    // member name of the import line
    QString label;   // name of the label control
    QString caption; // caption of the label
};

const std::array<Veldinfo, aantalVelden>& alleVelden();
const Veldinfo& veldinfo(Veld v);
// The field with this member name; false when there is none.
bool zoekVeld(const QString& naam, Veld& uit);
