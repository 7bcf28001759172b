#pragma once
#include "app/Installatie.h"
#include "ui/Opdrachtregel.h"

// Runs the import; prints the title, the messages, the counters and the report's totals to
// standard output, the warnings about the list's layout to standard error.
// Exit code: 0 "Gereed!" or a finished dry run, 1 inputs refused (a list that left its
// profile's layout among them, a first block above the mapping guard's limit), 2 could not
// run, 3 "Onderbroken!".
int voerBatchUit(const Installatie& installatie, const Batchopdracht& opdracht);
