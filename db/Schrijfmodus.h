#pragma once
#include "db/Verbinding.h"

#include <QString>
#include <memory>

// How an SQLite host database is written while a run writes to it. Its journal goes to WAL,
// so that the host application's readers are not held up by the run's blocks, and every
// commit reaches the disk before the next block starts (synchronous FULL: with NORMAL a
// power cut may take back blocks already committed). When the run ends the database gets
// back the journal mode and the synchronous setting it had: the host application finds its
// file as it left it. Nothing for SQL Server.
class Schrijfmodus {
public:
    // `duurzaam` false keeps synchronous NORMAL during the run, for the benchmark's
    // comparison only.
    explicit Schrijfmodus(std::shared_ptr<Verbinding> verbinding, bool duurzaam = true);
    ~Schrijfmodus();
    Schrijfmodus(const Schrijfmodus&) = delete;
    Schrijfmodus& operator=(const Schrijfmodus&) = delete;

private:
    std::shared_ptr<Verbinding> verbinding_; // held: the pool may let go of it meanwhile
    Verbinding& v_;
    QString journaalmodus_; // what the database had; empty: nothing to put back
    QString synchroon_;
};
