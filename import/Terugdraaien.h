#pragma once
#include "db/Journaal.h"
#include "db/Verbindingspool.h"
#include "import/Verslag.h"
#include "toolkit/Omgeving.h"

#include <functional>

// What an undo run shares with its caller.
struct Terugdraaistaat {
    const bool& stopverzoek;
    // Rows per transaction, as an import's lines; 0: every row stored at once.
    int regelsPerTransactie = 100;
    // Every row left alone goes here, with what it holds now; none: no report.
    Verslag* verslag = nullptr;
    // A dry run: everything in one transaction that is rolled back, the journal untouched.
    bool proef = false;
    // Shows the counters with the notes handled of all; called every 100 notes and at the end.
    std::function<void(const Terugdraaitellers&, int64_t verwerkt, int64_t totaal)> toon;
};

struct Terugdraaiuitkomst {
    bool gestopt = false;
    Terugdraaitellers tellers;
    // Runs started after this one that are not undone: the rows they wrote over are left.
    QStringList nieuwereRuns;
};

// The reason every row left alone is listed under.
extern const QString gewijzigdNaImport;

// Undoes the run whose journal is `pad`, newest change first: a row the run created is
// deleted, a row it updated gets its old values back, each only when it still holds what the
// run wrote (otherwise it is left alone and reported with what it holds now); an article the
// run created that has stock or purchase records besides the run's own is left as well.
// Work goes in blocks like an import's, each with the journal's marks, so an undo that is
// stopped or killed can simply be run again. An Omgevingsfout ends it (the open block rolled
// back); Stop ends it after the current block.
Terugdraaiuitkomst DraaiRunTerug(const QString& pad, Terugdraaistaat staat, Verbindingspool& pool,
                                 const QString& connectionstring, tk::Omgeving& omgeving);
