/*
 * Creates the inputs and counter labels of an import as stand-alone toolkit controls with default
 * texts, and lends them out as an Importbedieningen. The Bedieningset owns the controls and the
 * struct holds bare pointers into it, so the Bedieningset must outlive each struct it gives. A
 * text set through vak() or map() is therefore seen through a struct that was made earlier.
 */
#include "Bedieningset.h"


Bedieningset::Bedieningset()
    : vanafregel("txtVanafregel", "1", 0, 0, 0, 0), factorVerkoop("txtFactorVerkoop", "1", 0, 0, 0, 0),
      factorInkoop("txtFactorInkoop", "1", 0, 0, 0, 0), merkcode("txtVervangendeMerkcode", "", 0, 0, 0, 0),
      leverancier("txtVervangendeLeverancier", "17", 0, 0, 0, 0),
      artikelgroep("txtVervangendeArtikelgroep", "10", 0, 0, 0, 0), bestand("lblBestand", "", 0, 0, 0, 0),
      voortgang("lblProgress", "0", 0, 0, 0, 0), afgekeurd("lblAfgekeurd", "0", 0, 0, 0, 0),
      aangemaakt("lblAangemaakt", "0", 0, 0, 0, 0), geupdate("lblGeupdate", "0", 0, 0, 0, 0) {
    // The slot is the enum value, not the position in alleVelden(), because vak() looks a box up
    // by that same value.
    for (const Veldinfo& v : alleVelden())
        kolom[static_cast<int>(v.veld)] = std::make_unique<tk::TextBox>("txtKolom" + v.naam, QString(), 0, 0, 0, 0);
    for (const Optieinfo& o : optietabel)
        opties[static_cast<int>(o.optie)] = std::make_unique<tk::CheckBox>(besturingsnaam(o.optie), QString(), 0, 0, 0, 0);
}

Importbedieningen Bedieningset::bedieningen() {
    Importbedieningen b;
    b.lblBestand = &bestand;
    b.txtVanafregel = &vanafregel;
    for (int i = 0; i < aantalVelden; ++i) b.kolommen.vakken[i] = kolom[i].get();
    b.txtFactorVerkoop = &factorVerkoop;
    b.txtFactorInkoop = &factorInkoop;
    b.txtVervangendeMerkcode = &merkcode;
    b.txtVervangendeLeverancier = &leverancier;
    b.txtVervangendeArtikelgroep = &artikelgroep;
    for (int i = 0; i < aantalOpties; ++i) b.opties.vakjes[i] = opties[i].get();
    // Filled by position: progress, created, updated. All three are labels, so a swapped pair
    // would still compile and count in the wrong place.
    b.tellers = {&voortgang, &aangemaakt, &geupdate};
    b.lblAfgekeurd = &afgekeurd;
    return b;
}
