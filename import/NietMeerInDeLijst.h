#pragma once
#include "db/Verbindingspool.h"

#include <QString>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

// A purchase record of a supplier the run wrote for that no line of the run touched: the
// article is no longer on the supplier's list. Only reported; nothing is written for it.
struct Vervallenregel {
    int32_t leverancier = 0;
    int32_t intern = 0;
    QString artikelnummer; // empty when the article master is gone
    QString artikelgroep;
    bool operator==(const Vervallenregel&) const = default;
};

// The purchase records of `leveranciers` whose (supplier, internal article number) is not in
// `aangeraakt`, by supplier and article number. Throws Fout as a query does.
std::vector<Vervallenregel> nietMeerInDeLijst(Verbindingspool& pool, const QString& connectionstring,
                                              const std::set<int32_t>& leveranciers,
                                              const std::set<std::pair<int32_t, int32_t>>& aangeraakt);
