/*
 * Gathers pointers to a run's controls into one Importbedieningen, from the window or from a
 * Bedieningset. Both go through the same template, which relies on the two sources using the same
 * member names. The result owns nothing, so the window or the set must outlive it. A Bedieningset
 * fills its controls from a profile; invoerAlsProfiel goes the other way and reads controls back
 * into one.
 */
#include "ui/Runbedieningen.h"
#include "import/Bronverkenning.h"
#include "ui/Optiekoppeling.h"
#include "ui/frmMain.h"

namespace {

// What both forms point at, besides the counters.
template <class Bron>
Importbedieningen invoerVan(Bron& b) {
    Importbedieningen uit;
    uit.lblBestand = &b.bestand;
    uit.txtVanafregel = &b.vanafregel;
    for (int i = 0; i < aantalVelden; ++i) uit.kolommen.vakken[i] = b.kolom[i].get();
    uit.txtFactorVerkoop = &b.factorVerkoop;
    uit.txtFactorInkoop = &b.factorInkoop;
    uit.txtVervangendeMerkcode = &b.merkcode;
    uit.txtVervangendeLeverancier = &b.leverancier;
    uit.txtVervangendeArtikelgroep = &b.artikelgroep;
    for (int i = 0; i < aantalOpties; ++i) uit.opties.vakjes[i] = b.opties[i].get();
    // Filled by position: progress, created, updated. Another order would show counts in the wrong
    // label.
    uit.tellers = {&b.voortgang, &b.aangemaakt, &b.geupdate};
    uit.lblAfgekeurd = &b.afgekeurd;
    uit.voortgang = &b.balk;
    return uit;
}

// The window's controls under the names the run knows them by.
struct Vensterbron {
    // Binds references only, so taking the address of a member gives the address of the window's
    // own control.
    explicit Vensterbron(frmMain& v)
        : kolom(v.txtKolom), opties(v.Check), bestand(v.lblBestand), vanafregel(v.txtVanafregel),
          factorVerkoop(v.txtFactorVerkoop), factorInkoop(v.txtFactorInkoop), merkcode(v.txtVervangendeMerkcode),
          leverancier(v.txtVervangendeLeverancier), artikelgroep(v.txtVervangendeArtikelgroep), voortgang(v.lblProgress),
          aangemaakt(v.lblAangemaakt), geupdate(v.lblGeupdate), afgekeurd(v.lblAfgekeurd), balk(v.pbVoortgang) {}
    std::array<std::unique_ptr<tk::TextBox>, aantalVelden>& kolom;
    std::array<std::unique_ptr<tk::CheckBox>, aantalOpties>& opties;
    tk::Label& bestand;
    tk::TextBox &vanafregel, &factorVerkoop, &factorInkoop, &merkcode, &leverancier, &artikelgroep;
    tk::Label &voortgang, &aangemaakt, &geupdate, &afgekeurd;
    tk::Voortgangsbalk& balk;
};

tk::TextBox nieuwVak(const char* naam, const QString& tekst) { return tk::TextBox(QLatin1String(naam), tekst, 0, 0, 0, 0); }
tk::Label nieuwLabel(const char* naam, const QString& tekst) { return tk::Label(QLatin1String(naam), tekst, 0, 0, 0, 0); }

} // namespace

Importbedieningen runbedieningen(frmMain& venster) {
    Vensterbron bron(venster);
    // The pointers stay good after `bron` is gone, because they aim at the window's controls and
    // not at `bron` itself.
    return invoerVan(bron);
}

// The boxes get the window's control names, which tekstvak later searches by. `kolom` and `opties`
// start as null pointers and are filled in the body, so vak() and optie() may be used only after
// that.
Bedieningset::Bedieningset(const Leveranciersprofiel& invoer, const QString& pad)
    : vanafregel(nieuwVak("txtVanafregel", invoer.vanafregel)),
      factorVerkoop(nieuwVak("txtFactorVerkoop", invoer.factorVerkoop)),
      factorInkoop(nieuwVak("txtFactorInkoop", invoer.factorInkoop)),
      merkcode(nieuwVak("txtVervangendeMerkcode", invoer.vervangendeMerkcode)),
      leverancier(nieuwVak("txtVervangendeLeverancier", invoer.vervangendeLeverancier)),
      artikelgroep(nieuwVak("txtVervangendeArtikelgroep", invoer.vervangendeArtikelgroep)),
      bestand(nieuwLabel("lblBestand", pad)), voortgang(nieuwLabel("lblProgress", QStringLiteral("0"))),
      afgekeurd(nieuwLabel("lblAfgekeurd", QStringLiteral("0"))), aangemaakt(nieuwLabel("lblAangemaakt", QStringLiteral("0"))),
      geupdate(nieuwLabel("lblGeupdate", QStringLiteral("0"))), balk(QStringLiteral("pbVoortgang"), 0, 0, 0, 0) {
    // Each box goes to the slot of its field's enum value, so the order of alleVelden() doesn't
    // matter here.
    for (const Veldinfo& v : alleVelden())
        kolom[static_cast<int>(v.veld)] =
            std::make_unique<tk::TextBox>(QStringLiteral("txtKolom") + v.naam, invoer.kolom(v.veld), 0, 0, 0, 0);
    for (const Optieinfo& o : optietabel)
        opties[static_cast<int>(o.optie)] = std::make_unique<tk::CheckBox>(besturingsnaam(o.optie), QString(), 0, 0, 0, 0);
    // Set before the first click below, so that the interlock takes part in applying the profile.
    // It captures `this`, which ties the handler to this object's address.
    optie(Optie::ArtikelLeverancier).bijKlik = [this] {
        volgArtikelLeverancier(optie(Optie::ArtikelLeverancier), optie(Optie::AlleenPrijsupdate));
    };
    // As the window applies a profile: the option that forces another first.
    auto klikTot = [&](Optie o) {
        // Clicks only on a difference: an option wanted on (1) with its box at 0 is clicked, one
        // wanted off with its box at 0 is left alone.
        if (optie(o).value() != int(invoer.optie(o))) optie(o).klik();
    };
    // Goes first because its click handler works on AlleenPrijsupdate too; the loop then compares
    // that box as the interlock left it. The loop meets this option again and clicks only if it
    // still differs.
    klikTot(Optie::ArtikelLeverancier);
    for (const Optieinfo& o : optietabel) klikTot(o.optie);
}

Importbedieningen Bedieningset::bedieningen() { return invoerVan(*this); }

tk::TextBox* Bedieningset::tekstvak(const QString& naam) {
    // Compares the whole name, case included. The pointer returned belongs to this set.
    for (tk::TextBox* t : {&vanafregel, &factorVerkoop, &factorInkoop, &merkcode, &leverancier, &artikelgroep})
        if (t->naam() == naam) return t;
    return nullptr;
}

Leveranciersprofiel invoerAlsProfiel(const Importbedieningen& b, const QString& naam, const Vingerafdruk& lijst,
                                     const Codetabel& codetabel) {
    Leveranciersprofiel p;
    p.naam = naam;
    // Texts are copied as typed, without reading them as numbers, so an unusable entry is kept
    // too.
    for (int i = 0; i < aantalVelden; ++i) p.kolommen[i] = b.kolommen.vakken[i]->text();
    p.vervangendeLeverancier = b.txtVervangendeLeverancier->text();
    p.vervangendeArtikelgroep = b.txtVervangendeArtikelgroep->text();
    p.vervangendeMerkcode = b.txtVervangendeMerkcode->text();
    p.vanafregel = b.txtVanafregel->text();
    p.factorVerkoop = b.txtFactorVerkoop->text();
    p.factorInkoop = b.txtFactorInkoop->text();
    for (const Optieinfo& o : optietabel) p.optie(o.optie) = b.opties.vakje(o.optie).value() == 1;
    // Needs both a path and a list that was read; otherwise `lijst` and `codering` keep the
    // defaults of a new profile.
    if (!b.lblBestand->caption().isEmpty() && !lijst.veldaantallen.isEmpty()) {
        p.lijst = lijst;
        p.codering = coderingsnaam(lijst.codering, codetabel);
    }
    return p;
}
