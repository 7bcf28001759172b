#pragma once
#include "db/Verbinding.h"
#include "import/Importtellers.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// The lines of a run between two commits. They form one transaction, so a crash or a kill
// loses whole lines only, never part of one. The block keeps the lines' text and the counters
// as they stood at its start: when the database loses the transaction (a failure that rolls
// back more than its own statement, or a failed commit), the run puts the counters back and
// writes the kept lines again one by one without a transaction, so that tables and counters
// end as they would have without transactions.
class Transactieblok {
public:
    struct Regel {
        int64_t nummer;
        QString tekst;
        QString leesfout; // why the reader could not take the line; empty when it could
    };
    // regelsPerTransactie 0: no transactions, every statement stores at once.
    // proef: a dry run, one transaction for the whole run that is never committed; it
    // keeps no lines, since nothing is written again after a loss.
    Transactieblok(std::shared_ptr<Verbinding> verbinding, int regelsPerTransactie, bool proef = false)
        : houder_(std::move(verbinding)), v_(*houder_), regelsPerTransactie_(regelsPerTransactie), proef_(proef) {}
    ~Transactieblok() { v_.rollback(); }

    bool actief() const { return proef_ || regelsPerTransactie_ > 0; }
    // From the next block on (the mapping guard holds the first block of a run without
    // transactions in one, so that it can still be undone).
    void zetRegelsPerTransactie(int n) { regelsPerTransactie_ = n; }
    bool proef() const { return proef_; }
    // Before a line: opens the transaction when none is open, remembering the counters.
    // True when it opened one.
    bool open(const Importtellers& tellers);
    // Rolls the open transaction back (the end of a dry run).
    void rollback() { v_.rollback(); }
    // Keeps a line of the open block for writing it again.
    void bewaar(int64_t nummer, const QString& tekst, const QString& leesfout = {});
    // After a line: true when the block is full and must be committed.
    bool vol() const;
    // Commits the block (a dry run commits nothing). False when the commit failed on what
    // the block's lines wrote: the block is then rolled back and its lines must be written
    // again (`teHerhalen`). A database that cannot be used throws (Omgevingsfout), also
    // outside a block.
    bool sluit();
    // The run ends in the middle of a block (an Omgevingsfout, a Stop during a wait): the
    // block is rolled back and the counters put back to its start, so that they say what
    // stayed stored.
    void breekAf(Importtellers& tellers);
    // Rolls the open block back; its lines and the counters of its start are handed out.
    void geefOp();
    const std::vector<Regel>& teHerhalen() const { return herhaal_; }
    const Importtellers& standBijBegin() const { return begin_; }
    void herhaald() { herhaal_.clear(); }

private:
    std::shared_ptr<Verbinding> houder_; // kept alive even when the pool drops a broken connection
    Verbinding& v_;
    int regelsPerTransactie_;
    bool proef_;
    std::vector<Regel> regels_, herhaal_;
    qsizetype tekens_ = 0;
    Importtellers begin_;
};
