#pragma once
#include "common/Codetabel.h"
#include "db/Verbindingspool.h"
#include "import/Importtellers.h"
#include "import/Regelcontext.h"
#include "import/Verslag.h"
#include "toolkit/Omgeving.h"

#include <functional>

// How a run ended. With BestandNietGeopend the source file could not be opened: that
// counted as one failing step and nothing was read.
// With BovenFoutgrens the first block held more suspect lines than the mapping guard allows
// and the answer was not to go on: the block was rolled back, nothing is stored.
struct Runuitkomst {
    enum Einde { Voltooid, Gestopt, BestandNietGeopend, BovenFoutgrens } einde = Voltooid;
    QString foutmelding;
    // The mapping guard's finding when the first block lay above the limit (also when the
    // run went on, and in a dry run, which never asks); empty otherwise.
    QString foutgrensmelding;
    // What the operator should know of how the run went ("Let op:" lines), such as the block
    // path given up for line by line.
    QStringList opmerkingen;
};

// The program-wide state a run shares with the window.
struct Runstaat {
    Importtellers& tellers;
    const bool& stopverzoek;
    const QString& scheidingsteken;
    // Lines per transaction; 0 stores every record at once, without transactions.
    int regelsPerTransactie = 100;
    // The run's report; none: no report is kept.
    Verslag* verslag = nullptr;
    // A dry run: everything in one transaction that is rolled back at the end. When the
    // database loses it on the way, the run ends with an Omgevingsfout instead of writing.
    bool proef = false;
    // The mapping guard's limit in percent of the first block's lines; 0: off.
    double foutgrens = 0;
    // Asked with the guard's finding when the first block lies above the limit: true goes
    // on. None: the run does not go on.
    std::function<bool(const QString& melding)> doorgaanBovenFoutgrens = nullptr;
    // The folder of the journals: every run that writes keeps one there, so that it can be
    // undone. Empty: none is kept (a dry run keeps none either).
    QString journaalmap;
    // Which database the run writes, for the journal's record (never a password).
    QString database;
    // Every block's commit on the disk before the next block (SQLite's synchronous FULL);
    // false only for the benchmark's comparison.
    bool duurzaam = true;
};

// The import run: the check of the writers' columns, the branch list and surcharge articles
// once, then the file line by line. A failure of the set-up (database unreachable, a column
// missing) throws; from then on every failure of a line is a counted step, and only an
// Omgevingsfout (the database cannot be used; Onderbreking: Stop during a wait for it) or a
// programming error leaves the loop, the open block rolled back and the counters put back.
Runuitkomst ImporteerBestand(Importbedieningen& bediening, Runstaat staat, Verbindingspool& pool,
                             const QString& connectionstring, const Codetabel& codetabel, tk::Omgeving& omgeving);
