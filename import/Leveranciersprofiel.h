#pragma once
#include "app/Profielbestand.h"
#include "import/Vingerafdruk.h"
#include "records/Opties.h"
#include "records/Velden.h"

#include <QVector>
#include <array>

// What an operator gives for one supplier's list, remembered under a name: the 21 mapping
// boxes, the three substitutes, the start line, both factors and the options, each text
// exactly as it stood in its box, and the fingerprint of the list it was made on. A new
// profile holds the window's start values.
struct Leveranciersprofiel {
    QString naam;
    std::array<QString, aantalVelden> kolommen;
    QString vervangendeLeverancier;
    QString vervangendeArtikelgroep;
    QString vervangendeMerkcode;
    QString vanafregel = QStringLiteral("1");
    QString factorVerkoop = QStringLiteral("1");
    QString factorInkoop = QStringLiteral("1");
    std::array<bool, aantalOpties> opties{};
    Vingerafdruk lijst; // empty when the profile was saved without a list chosen
    QString codering;   // the name of that list's encoding as the window showed it ("UTF-8", "windows-1252")

    Leveranciersprofiel();
    QString& kolom(Veld v) { return kolommen[static_cast<int>(v)]; }
    const QString& kolom(Veld v) const { return kolommen[static_cast<int>(v)]; }
    bool& optie(Optie o) { return opties[static_cast<int>(o)]; }
    bool optie(Optie o) const { return opties[static_cast<int>(o)]; }
    bool heeftLijst() const { return !lijst.veldaantallen.isEmpty(); }
    bool operator==(const Leveranciersprofiel&) const = default;
};

// The section of profielen.ini, keyed by the box and option names of the batch mode.
Profielsectie alsSectie(const Leveranciersprofiel& p);
// A key that is missing leaves its start value; keys the tool does not know are passed over.
Leveranciersprofiel uitSectie(const Profielsectie& s);

// The profiles of a profile file, in its order. Throws Fout as reading it does.
QVector<Leveranciersprofiel> leesProfielen(const QString& pad);
// The profile of this name, letter case aside; -1 when there is none.
qsizetype zoekProfiel(const QVector<Leveranciersprofiel>& profielen, const QString& naam);
// Stores a profile under its name: the one of that name (letter case aside) is replaced,
// keeping keys of its own that this tool does not write; the others stay as they were.
// Throws Fout when the file cannot be read or written.
void bewaarProfiel(const QString& pad, const Leveranciersprofiel& p);
// Removes the profile of this name; false when there was none (nothing is written then).
bool verwijderProfiel(const QString& pad, const QString& naam);
