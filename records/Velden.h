#pragma once
#include <QString>
#include <array>
#include <string_view>

// The 21 mappable fields of a source line, in the order they stand in the window. Each
// has a box `txtKolom<naam>` and a label (named in ui/Invoervakken.h).
enum class Veld {
    Leverancier, Artikelgroep, Artikelnummer, Zoekcode1, Zoekcode2, EANnummer, Omschrijving,
    Verkoopprijs, Inkoopprijs, Prijseenheid, Verpakkingseenheid, Verkoopeenheid, Besteleenheid,
    Popcode, ArtikelnrLev, TecdocMerkcode, TecdocArtikelcode, Statiegeld, Verwijderingsbijdrage,
    Min, Max,
    // Not a field: the count. A new field goes above it, so the count follows by itself and
    // the table below, the switches over Veld (built with -Werror=switch) and the result
    // page's order all fail to build until the new field has its place in each.
    aantal
};
constexpr int aantalVelden = static_cast<int>(Veld::aantal);

struct Veldrij {
    Veld veld;
    std::string_view naam;    // member name of the import line
    std::string_view caption; // the field's name for the operator: its label, and in the report
};

// Every part that knows a field reads its names from here.
inline constexpr std::array<Veldrij, aantalVelden> veldtabel{{
    {Veld::Leverancier, "Leverancier", "Kolom Leverancier"},
    {Veld::Artikelgroep, "Artikelgroep", "Kolom Artikelgroep"},
    {Veld::Artikelnummer, "Artikelnummer", "Kolom Artikelnummer"},
    {Veld::Zoekcode1, "Zoekcode1", "Kolom Zoekcode 1"},
    {Veld::Zoekcode2, "Zoekcode2", "Kolom Zoekcode 2"},
    {Veld::EANnummer, "EANnummer", "Kolom EAN nummer"},
    {Veld::Omschrijving, "Omschrijving", "Kolom Omschrijving"},
    {Veld::Verkoopprijs, "Verkoopprijs", "Kolom Verkoopprijs"},
    {Veld::Inkoopprijs, "Inkoopprijs", "Kolom Inkoopprijs"},
    {Veld::Prijseenheid, "Prijseenheid", "Kolom Prijseenheid"},
    {Veld::Verpakkingseenheid, "Verpakkingseenheid", "Kolom Verpakkingseenheid"},
    {Veld::Verkoopeenheid, "Verkoopeenheid", "Kolom Verkoopeenheid"},
    {Veld::Besteleenheid, "Besteleenheid", "Kolom Besteleenheid"},
    {Veld::Popcode, "Popcode", "Kolom POPcode"},
    {Veld::ArtikelnrLev, "ArtikelnrLev", "Kolom Artikelnummer Lev"},
    {Veld::TecdocMerkcode, "TecdocMerkcode", "Kolom Tecdoc Merkcode"},
    {Veld::TecdocArtikelcode, "TecdocArtikelcode", "Kolom Tecdoc Artikelcode"},
    {Veld::Statiegeld, "Statiegeld", "Kolom Statiegeld"},
    {Veld::Verwijderingsbijdrage, "Verwijderingsbijdrage", "Kolom Verwbijdrage"},
    {Veld::Min, "Min", "Kolom Min vrd"},
    {Veld::Max, "Max", "Kolom Max vrd"},
}};

namespace veldcontrole {
// Each field once, in enum order (the window's order), and no name used twice: a field
// without a row leaves a default row behind that repeats the first field.
constexpr bool elkVeldEenmaalOpZijnPlaats() {
    for (int i = 0; i < aantalVelden; ++i)
        if (static_cast<int>(veldtabel[i].veld) != i || veldtabel[i].naam.empty()) return false;
    for (const Veldrij& a : veldtabel)
        for (const Veldrij& b : veldtabel)
            if (&a != &b && (a.naam == b.naam || a.caption == b.caption)) return false;
    return true;
}
static_assert(elkVeldEenmaalOpZijnPlaats(), "every field needs exactly one row, in enum order, with names of its own");

// A list that must hold every field exactly once (an order of the fields).
template <std::size_t N>
constexpr bool elkVeldEenmaal(const std::array<Veld, N>& lijst) {
    if (N != aantalVelden) return false;
    for (int v = 0; v < aantalVelden; ++v) {
        int keer = 0;
        for (Veld w : lijst) keer += static_cast<int>(w) == v;
        if (keer != 1) return false;
    }
    return true;
}
} // namespace veldcontrole

struct Veldinfo {
    Veld veld;
    QString naam;    // member name of the import line
    QString caption; // the field's name for the operator
};

const std::array<Veldinfo, aantalVelden>& alleVelden();
const Veldinfo& veldinfo(Veld v);
// The field with this member name; false when there is none.
bool zoekVeld(const QString& naam, Veld& uit);
