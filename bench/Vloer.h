#pragma once
#include <QString>
#include <cstdint>
#include <memory>

struct sqlite3;

// The floor of the benchmark: exactly the statements the tool ran, straight on SQLite's C
// API, each text prepared once. A run of the tool on a copy of the database records them
// (`Opname`: each statement's text and the values bound to it); `speelAf` runs them again on
// another copy, reading every column of every row as the engine does, and leaves the same
// tables. What the engine can at best come near: SQLite's own cost of its statements.
class Opname {
public:
    // Records every statement the connection runs from now on, into this file.
    Opname(sqlite3* db, const QString& bestand);
    ~Opname();
    int64_t opdrachten() const;

    struct Staat; // public: the tracer's callback reaches it

private:
    std::unique_ptr<Staat> staat_;
};

struct Vloeruitkomst {
    int64_t opdrachten = 0; // statements run (BEGIN and COMMIT included, as the tool counts none of them)
    int64_t transacties = 0; // BEGIN and COMMIT statements among them
    int64_t commits = 0;
    int64_t fouten = 0;     // statements that failed (as they failed for the tool)
    double seconden = 0;
};
// Runs the recorded statements on `database`; a text value that starts with `vanMap` (the
// folder of the recorded run: the journal's path) starts with `naarMap` instead.
Vloeruitkomst speelAf(const QString& database, const QString& opname, const QString& vanMap, const QString& naarMap);
