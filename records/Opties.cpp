/*
 * Looks options up in the table, by enum value or batch name, and reads their check boxes.
 */
#include "records/Opties.h"
#include "toolkit/Bedieningen.h"

const Optieinfo& optieinfo(Optie o) {
    for (const Optieinfo& i : optietabel)
        if (i.optie == o) return i;
    return optietabel.front(); // unreachable: the table holds every option
}

namespace {
QString tekst(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
} // namespace

QString besturingsnaam(Optie o) { return tekst(optieinfo(o).besturing); }
QString optiecaption(Optie o) { return tekst(optieinfo(o).caption); }

bool zoekOptie(const QString& batchnaam, Optie& uit) {
    // The comparison is exact, including case; without a match `uit` keeps its value.
    for (const Optieinfo& i : optietabel)
        if (tekst(i.batchnaam) == batchnaam) {
            uit = i.optie;
            return true;
        }
    return false;
}

// A box value other than 1 counts as off.
bool Opties::aan(Optie o) const { return vakje(o).value() == 1; }
