#pragma once
// One run of the import as Start runs it, with a window or without: its report opened
// first, the run from its controls, and how it failed.
#include "app/Installatie.h"
#include "app/Opstart.h"
#include "common/Codetabel.h"
#include "db/Databasekeuze.h"
#include "db/Verbindingspool.h"
#include "import/ImporteerBestand.h"
#include "import/Importtellers.h"
#include "import/Verslag.h"
#include "toolkit/Omgeving.h"

#include <memory>

// The report of a run on the list `bron`, streamed to `bestand` when one is asked for (a run
// that cannot write it writes nothing: throws Fout).
std::unique_ptr<Verslag> openRunverslag(const Installatie& inst, bool proef, const QString& bron, const QString& bestand);

// What a run shares with its caller: the counters, Stop, the list's delimiter and the report;
// the journal in the installation's folder, the database it writes, the mapping guard's
// limit, and its question asked through `omgeving`.
Runstaat runstaat(const Installatie& inst, const Verbindingsinstellingen& verbindingsinstellingen, Importtellers& tellers,
                  const bool& stopverzoek, const QString& scheidingsteken, Verslag* verslag, bool proef,
                  tk::Omgeving& omgeving);

struct Runverloop {
    Runuitkomst run;
    bool mislukt = false; // could not run, or could not open its file
    QString fout;         // why, when it failed
};

// The run; a stop that ended a wait for the database sets `stopverzoek`, as Stop would.
Runverloop voerRunUit(Importbedieningen& b, const Runstaat& staat, Verbindingspool& pool, const QString& connectionstring,
                      const Codetabel& codetabel, tk::Omgeving& omgeving, bool& stopverzoek);

// The report closed after the run: one that could not be written fails a run that did not
// fail otherwise; a run that stopped or failed says in it what stays stored (a dry run
// stores nothing).
void sluitRunverslag(Verslag& verslag, Runverloop& verloop, bool proef, bool gestopt, const Importtellers& eindstand);

// Client and database a run writes to, for its journal (no password).
QString rundatabase(const Installatie& inst, const Verbindingsinstellingen& verbindingsinstellingen);

// What a dry run on this client means for other users, said beside the dry run's box; empty
// where it locks no one out.
QString proefslotmelding(const Databasekeuze& keuze);
