#pragma once
// Where the window puts the controls of the fields and options: names and places that only
// the window knows. The core's tables (records/Velden.h, records/Opties.h) keep what the
// import needs: the members' and controls' names, captions, batch names.
#include "records/Opties.h"
#include "records/Velden.h"

#include <QString>
#include <array>

// The captions of the boxes besides the mapping, which Start's refusals name too.
namespace opschrift {
inline constexpr const char* vervangendeLeverancier = "Leveranciersnummer indien niet opgegeven";
inline constexpr const char* vervangendeArtikelgroep = "Artikelgroep indien niet opgegeven";
inline constexpr const char* vanafregel = "Begin inlezen vanaf regel";
inline constexpr const char* factorVerkoop = "Factor Verkoopprijs";
inline constexpr const char* factorInkoop = "Factor Inkoopprijs";
inline constexpr const char* vervangendeMerkcode = "Tecdoc Merkcode indien niet opgegeven";
} // namespace opschrift

// The label of a field's box: "lblKol" and the member's name, but "lblKolBarcode" for the
// EAN number.
inline QString veldlabelnaam(Veld v) {
    return v == Veld::EANnummer ? QStringLiteral("lblKolBarcode") : QStringLiteral("lblKol") + veldinfo(v).naam;
}

struct Optievak {
    Optie optie;
    int links, boven, breedte, hoogte; // twips
};

inline constexpr std::array<Optievak, aantalOpties> optievakken{{
    {Optie::AlleenPrijsupdate, 3840, 5640, 3135, 255},
    {Optie::AltijdGIPOvernemen, 3840, 6000, 3135, 255},
    {Optie::ArtikelLeverancier, 3840, 4920, 3135, 255},
    {Optie::OmschrijvingOverschrijven, 3840, 5280, 3135, 315},
    {Optie::EanOverschrijven, 7200, 5280, 3135, 315},
    {Optie::IsLoodtoeslag, 3840, 10320, 3135, 255},
    {Optie::ViaRaiArtgroepLev, 7200, 4920, 3135, 315},
}};

namespace optievakcontrole {
constexpr bool elkeOptieEenVak() {
    for (int o = 0; o < aantalOpties; ++o) {
        int keer = 0;
        for (const Optievak& v : optievakken) keer += static_cast<int>(v.optie) == o && v.breedte > 0;
        if (keer != 1) return false;
    }
    return true;
}
static_assert(elkeOptieEenVak(), "every option needs exactly one place in the window");
} // namespace optievakcontrole

constexpr const Optievak& optievak(Optie o) {
    for (const Optievak& v : optievakken)
        if (v.optie == o) return v;
    return optievakken.front(); // unreachable: the table holds every option
}
