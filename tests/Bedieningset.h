#pragma once
// The inputs of an import as plain toolkit controls, without a window: the 21 mapping boxes,
// the substitutes, the factors, the options and the counter labels.
#include "import/Regelcontext.h"
#include "records/Opties.h"
#include "records/Velden.h"
#include "toolkit/Bedieningen.h"

#include <array>
#include <memory>

struct Bedieningset {
    Bedieningset();
    Importbedieningen bedieningen();

    tk::TextBox& vak(Veld v) { return *kolom[static_cast<int>(v)]; }
    void map(Veld v, int kolomnummer) { vak(v).setText(QString::number(kolomnummer)); }
    tk::CheckBox& optie(Optie o) { return *opties[static_cast<int>(o)]; }

    std::array<std::unique_ptr<tk::TextBox>, aantalVelden> kolom;
    std::array<std::unique_ptr<tk::CheckBox>, aantalOpties> opties;
    tk::TextBox vanafregel, factorVerkoop, factorInkoop, merkcode, leverancier, artikelgroep;
    tk::Label bestand, voortgang, afgekeurd, aangemaakt, geupdate;
};
