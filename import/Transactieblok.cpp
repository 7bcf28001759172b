/*
 * Groups a run's lines into transactions: open begins a block and records the counters, bewaar
 * keeps each line, vol says when to close and sluit commits. If the commit fails with a plain
 * Fout, or geefOp is called, the kept lines move to herhaal_ while begin_ still holds the counters
 * to return to. A dry run keeps no lines and commits nothing.
 */
#include "import/Transactieblok.h"
#include "common/Fout.h"

namespace {
// A block of huge lines commits early, so that the kept text stays small.
constexpr qsizetype maxTekens = 16 * 1024 * 1024;
} // namespace

bool Transactieblok::open(const Importtellers& tellers) {
    if (!actief() || v_.inTransactie()) return false;
    v_.begin();
    regels_.clear();
    tekens_ = 0;
    begin_ = tellers;
    return true;
}

void Transactieblok::bewaar(int64_t nummer, const QString& tekst, const QString& leesfout) {
    if (proef_ || !v_.inTransactie()) return;
    regels_.push_back({nummer, tekst, leesfout});
    tekens_ += tekst.size();
}

bool Transactieblok::vol() const {
    return !proef_ && actief() && v_.inTransactie() &&
           (int64_t(regels_.size()) >= regelsPerTransactie_ || tekens_ >= maxTekens);
}

bool Transactieblok::sluit() {
    if (proef_ || !v_.inTransactie()) {
        v_.controleerBestand();
        return true;
    }
    try {
        v_.commit();
        regels_.clear();
        return true;
    } catch (const Omgevingsfout&) {
        throw; // the lines are lost with the block: breekAf puts the counters back
    } catch (const Fout&) {
        herhaal_ = std::move(regels_);
        regels_.clear();
        return false;
    }
}

void Transactieblok::breekAf(Importtellers& tellers) {
    // Kept lines also count as an open block: sluit leaves them when it rethrows an Omgevingsfout,
    // even if the transaction is already gone.
    const bool inBlok = v_.inTransactie() || !regels_.empty();
    v_.rollback();
    if (inBlok) tellers = begin_;
    regels_.clear();
    herhaal_.clear();
}

void Transactieblok::geefOp() {
    v_.rollback();
    herhaal_ = std::move(regels_);
    regels_.clear();
}
