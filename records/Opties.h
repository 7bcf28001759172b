#pragma once
#include <QString>
#include <array>
#include <string_view>

namespace tk {
class CheckBox;
}

// The window's options. Every part that knows an option reads it from the table below: the
// window builds its check boxes from it (placed by ui/Optievakken.h), Start locks them by it,
// the batch mode finds them by its names, and the writers ask the options by their Optie.
enum class Optie {
    AlleenPrijsupdate,
    AltijdGIPOvernemen,
    ArtikelLeverancier,
    OmschrijvingOverschrijven,
    EanOverschrijven,
    IsLoodtoeslag,
    ViaRaiArtgroepLev,
};
constexpr int aantalOpties = 7;

struct Optieinfo {
    Optie optie;
    std::string_view besturing; // name of the check box control
    std::string_view caption;
    std::string_view batchnaam;        // the NAAM of --optie NAAM
    bool vergrendeldTijdensRun;        // Start disables it while a run goes on
};

// In the order in which Start locks and unlocks the boxes.
inline constexpr std::array<Optieinfo, aantalOpties> optietabel{{
    {Optie::AlleenPrijsupdate, "CheckAlleenPrijsupdate", "Alleen prijsupdate", "AlleenPrijsupdate", true},
    {Optie::AltijdGIPOvernemen, "CheckAltijdGIPOvernemen", "GIP altijd overnemen", "AltijdGIPOvernemen", true},
    {Optie::ArtikelLeverancier, "CheckArtikelLeverancier", "Via  Artikelnummer Leverancier", "ArtikelLeverancier",
     true},
    {Optie::OmschrijvingOverschrijven, "CheckOmschrijvingOverschrijven", "Overschrijven bestaande omschrijving",
     "OmschrijvingOverschrijven", true},
    {Optie::EanOverschrijven, "CheckEanOverschrijven", "Overschrijven bestaand EAN nummer", "EanOverschrijven", true},
    {Optie::IsLoodtoeslag, "CheckIsLoodtoeslag", "Gebruik loodtoeslag artikel", "IsLoodtoeslag", true},
    // Stays usable during a run: the group rule may change from the next line on.
    {Optie::ViaRaiArtgroepLev, "CheckViaRaiArtgroepLev", "Via Rai Artikelgroep Leveranciers", "ViaRaiArtgroepLev",
     false},
}};

namespace optiecontrole {
constexpr bool elkeOptieEenmaal() {
    for (int o = 0; o < aantalOpties; ++o) {
        int keer = 0;
        for (const Optieinfo& i : optietabel) keer += static_cast<int>(i.optie) == o;
        if (keer != 1) return false;
    }
    for (const Optieinfo& i : optietabel)
        for (const Optieinfo& j : optietabel)
            if (&i != &j && (i.besturing == j.besturing || i.batchnaam == j.batchnaam)) return false;
    return true;
}
static_assert(elkeOptieEenmaal(), "every option needs exactly one row with names of its own");
} // namespace optiecontrole

const Optieinfo& optieinfo(Optie o);
QString besturingsnaam(Optie o);
QString optiecaption(Optie o);
// The option whose batch name this is; false when there is none.
bool zoekOptie(const QString& batchnaam, Optie& uit);

// The check boxes of the options, as the writers and the line reading see them; read each
// time they are tested.
class Opties {
public:
    std::array<tk::CheckBox*, aantalOpties> vakjes{};
    tk::CheckBox& vakje(Optie o) const { return *vakjes[static_cast<int>(o)]; }
    bool aan(Optie o) const;
};
