#pragma once
// One undo of a run, with a window or without: its report, the undo and its failures, and
// what it ended with.
#include "app/Installatie.h"
#include "db/Verbindingspool.h"
#include "import/Terugdraaien.h"
#include "import/Verslag.h"
#include "toolkit/Omgeving.h"
#include "ui/Runeinde.h"

#include <memory>
#include <optional>

// The undo's report: every row left alone, with what it holds now.
std::unique_ptr<Verslag> openTerugdraaiverslag(const Installatie& inst, bool proef);

struct Terugdraaiverloop {
    std::optional<Terugdraaiuitkomst> uitkomst; // none: the undo could not run (`fout` says why)
    QString fout;
};

// The undo of the run of this journal; a stop that ended a wait for the database ends it as
// stopped.
Terugdraaiverloop draaiRunTerugUit(const QString& journaal, const Terugdraaistaat& staat, Verbindingspool& pool,
                                   const QString& connectionstring, tk::Omgeving& omgeving);

// How an undo that ran ended, and its message; the counters in it only where they are not
// shown beside it (`metTellers`).
Runeinde terugdraaieinde(const Terugdraaiuitkomst& u, bool proef, bool metTellers);
