#pragma once
#include "db/Blokschrijver.h"

// Teaches a block the writers' queries, so that it answers them from memory. False when a
// table cannot be written as a block: the run then writes line by line.
bool kenBlokselecties(Blokschrijver& blok);
