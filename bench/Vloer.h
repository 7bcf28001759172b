#pragma once
#include <QString>
#include <cstdint>

// The floor of the benchmark: the reads and writes the engine does for a line of the bench's
// price list, straight on SQLite's C API, every statement prepared once, committed in blocks
// of `regelsPerTransactie` lines (0: every statement on its own). What the engine can at best
// come near.
struct Vloeruitkomst {
    int64_t regels = 0;
    int64_t opdrachten = 0; // statements run for the lines (BEGIN and COMMIT not counted)
    int64_t commits = 0;
    double seconden = 0;
};
Vloeruitkomst draaiVloer(const QString& database, const QString& lijst, int regelsPerTransactie);
