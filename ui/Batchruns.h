#pragma once
// The batch commands on the journal's runs: listing them and undoing one.
#include "app/Installatie.h"

#include <QString>

// --toon-runs: the runs kept in the journal folder, newest first, one line each.
int toonRuns(const Installatie& installatie);

// --terugdraaien [RUN]: undoes a run (the newest one not undone when none is named), a dry
// run with `proef`. Prints the counters and the report's totals; every row left alone
// with what it holds now on standard error. Exit code 0 when nothing was left, 1 when rows
// were left alone, 2 could not run, 3 stopped.
int voerTerugdraaienUit(const Installatie& installatie, const QString& run, bool proef);
