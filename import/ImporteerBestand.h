#pragma once
#include "common/Codetabel.h"
#include "db/Catalogus.h"
#include "import/Regelcontext.h"
#include "records/Schrijfcontext.h"
#include "toolkit/Omgeving.h"

// How a run ended. With BestandNietGeopend the source file could not be opened: that
// counted as one failing step and nothing was read.
struct Runuitkomst {
    enum Einde { Voltooid, Gestopt, BestandNietGeopend } einde = Voltooid;
    QString foutmelding;
};

// The program-wide state a run shares with the window.
struct Runstaat {
    Importtellers& tellers;
    const bool& stopverzoek;
    const QString& scheidingsteken;
};

// The import run: the branch list and surcharge articles once, then the file line by line.
// A failure of the set-up (database unreachable) throws; from then on every failure is a
// counted step and nothing leaves the line loop.
Runuitkomst ImporteerBestand(Importbedieningen& bediening, Runstaat staat, const Catalogus& catalogus,
                             const Codetabel& codetabel, tk::Omgeving& omgeving);
