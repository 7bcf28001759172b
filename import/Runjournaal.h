#pragma once
#include "db/Journaal.h"
#include "db/Verbinding.h"
#include "import/Importtellers.h"
#include "import/Regelcontext.h"

#include <memory>

// The journal of an import run that writes: a new file in `map` holding the run's inputs as
// the window gives them (the source file with its size, the mapping, the substitutes, start
// line, factors and options), coupled to the host connection. The file's SHA-256 follows
// (Journaal::zetControlegetal) once its thread has it. Throws
// Omgevingsfout when the journal cannot be made or when a written table has no key of
// one column, by which its rows are found again: such a run could not be undone.
std::unique_ptr<Journaal> openRunjournaal(const QString& map, const QString& database, const Importbedieningen& b,
                                          const std::shared_ptr<Verbinding>& host);

Runtellers alsRuntellers(const Importtellers& t);
