/*
 * Decides whether a line may write: supplier and group both 0 yields Veld::Leverancier alone.
 */
#include "import/Overslaanregel.h"

std::optional<Veld> ontbrekendLid(const ImportRegel& r) {
    if (r.Artikelnummer.isEmpty()) return Veld::Artikelnummer;
    if (r.Leverancier == 0) return Veld::Leverancier;
    if (r.Artikelgroep == 0) return Veld::Artikelgroep;
    return std::nullopt;
}
