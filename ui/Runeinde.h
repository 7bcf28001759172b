#pragma once
// How a Start ended, with a window or without: the outcome (the batch mode's exit code
// follows it) and what the operator is told.
#include "import/ImporteerBestand.h"
#include "import/Importtellers.h"

#include <QString>

enum class Startuitkomst { Geen, Geweigerd, Fout, Gereed, Onderbroken, ProefGereed, BovenFoutgrens };

struct Runeinde {
    Startuitkomst uitkomst;
    QString bericht; // the message shown; empty: none
};

// How a run that began ended: it failed (`fout`), stopped above the mapping guard, finished
// as a dry run or for real, or was stopped.
Runeinde runeinde(const Runuitkomst& run, bool mislukt, const QString& fout, bool proef, bool gestopt);

// The message of a fault: the window's words before its description.
QString foutbericht(const QString& beschrijving);

// What a run that did not finish left stored, from its end counters (the line it got to
// and the article master records written).
QString opgeslagenTekst(const Importtellers& eindstand);
