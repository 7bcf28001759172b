/*
 * Serves the field table as QStrings; both lookups read the list that alleVelden builds.
 */
#include "records/Velden.h"

namespace {
QString tekst(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
} // namespace

// The table's names as QStrings, made once: the line reading asks them for every step.
const std::array<Veldinfo, aantalVelden>& alleVelden() {
    static const std::array<Veldinfo, aantalVelden> velden = [] {
        std::array<Veldinfo, aantalVelden> uit;
        for (int i = 0; i < aantalVelden; ++i) {
            const Veldrij& r = veldtabel[i];
            uit[i] = {r.veld, tekst(r.naam), tekst(r.caption)};
        }
        return uit;
    }();
    return velden;
}

// The index works because the table is checked to be in enum order: Min has value 19 and stands at
// index 19. Veld::aantal lies past the end.
const Veldinfo& veldinfo(Veld v) { return alleVelden()[static_cast<int>(v)]; }

bool zoekVeld(const QString& naam, Veld& uit) {
    for (const Veldinfo& i : alleVelden())
        if (i.naam == naam) {
            uit = i.veld;
            return true;
        }
    return false;
}
