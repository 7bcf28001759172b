#pragma once
// The controls a run reads and writes, built in one place: from the window, whose own
// controls they are, or from plain values for a run without a window (the batch mode, the
// tests), whose controls then stand alone and hold the values as the window's boxes would.
#include "common/Codetabel.h"
#include "import/Leveranciersprofiel.h"
#include "import/Regelcontext.h"
#include "records/Opties.h"
#include "records/Velden.h"
#include "toolkit/Bedieningen.h"

#include <array>
#include <memory>

class frmMain;

// The window's own controls: the run points at them, the window keeps them.
Importbedieningen runbedieningen(frmMain& venster);

// A run's controls without a window, filled from plain values.
class Bedieningset {
public:
    // The boxes as `invoer` holds them (a new profile: the window's start values), the
    // options clicked to them as the window applies a profile, so that the interlock ends
    // alike; `bestand` is the path the window would show.
    explicit Bedieningset(const Leveranciersprofiel& invoer = Leveranciersprofiel(), const QString& bestand = QString());
    Bedieningset(const Bedieningset&) = delete;
    Bedieningset& operator=(const Bedieningset&) = delete;

    Importbedieningen bedieningen();

    tk::TextBox& vak(Veld v) { return *kolom[static_cast<int>(v)]; }
    void map(Veld v, int kolomnummer) { vak(v).setText(QString::number(kolomnummer)); }
    tk::CheckBox& optie(Optie o) { return *opties[static_cast<int>(o)]; }
    // A box besides the mapping by the window's name for it (txtVanafregel, ...); nothing
    // for another name.
    tk::TextBox* tekstvak(const QString& naam);

    std::array<std::unique_ptr<tk::TextBox>, aantalVelden> kolom;
    std::array<std::unique_ptr<tk::CheckBox>, aantalOpties> opties;
    tk::TextBox vanafregel, factorVerkoop, factorInkoop, merkcode, leverancier, artikelgroep;
    tk::Label bestand, voortgang, afgekeurd, aangemaakt, geupdate;
    tk::Voortgangsbalk balk;
};

// What a run's boxes and options hold, as a profile of this name; with the list's
// fingerprint and encoding when a list is chosen and was read.
Leveranciersprofiel invoerAlsProfiel(const Importbedieningen& b, const QString& naam, const Vingerafdruk& lijst,
                                     const Codetabel& codetabel);
