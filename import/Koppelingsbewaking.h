#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>

// The guard against a wrong mapping: a list with a column inserted, read with last month's
// mapping, skips most lines or writes EANs as prices. The run's first block is watched;
// before it is committed the share of its lines that were skipped or wrote a price the
// price check flags is held against the limit, and above it the run asks before anything
// is stored.
class Koppelingsbewaking {
public:
    // `foutgrens` in percent; 0 turns the guard off.
    explicit Koppelingsbewaking(double foutgrens) : grens_(foutgrens) {}

    // Whether the first block is still being watched.
    bool bezig() const { return grens_ > 0 && !beslist_; }
    // A line of the first block; a suspect one with the reasons (skipped, unlikely price).
    void telRegel(bool verdacht, const QStringList& redenen = {});
    // At the first block's commit: true when the share lies above the limit. Decides once.
    bool boven();
    // "n van de eerste m regels zijn overgeslagen of hebben een onwaarschijnlijke prijs
    // (reasons, the most frequent first)"
    QString melding() const;

    int64_t regels() const { return regels_; }
    int64_t verdacht() const { return verdacht_; }

private:
    double grens_;
    bool beslist_ = false;
    int64_t regels_ = 0, verdacht_ = 0;
    QHash<QString, int64_t> redenen_;
};
