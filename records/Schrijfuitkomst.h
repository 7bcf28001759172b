#pragma once
#include "common/Stappen.h"

#include <cstdint>
#include <optional>
#include <vector>

// What a writer did for one line; the run counts it.
struct Schrijfuitkomst {
    enum Soort { Niets, Aangemaakt, Bijgewerkt } soort = Niets;
    int32_t internArtikelnr = 0;  // the stock writer: the line's article, 0 when there is none
    // The article writer: what a lookup of the line's article would now give (its internal
    // number, or 0 when none or several match), when the writer knows it for certain.
    std::optional<int32_t> internBekend;
    std::vector<Stapfout> fouten; // the writer's failed steps, in order

    // A price column as the writer found it and as it stored it, for the price check. Empty
    // where there is none: a new row has no old price, a row not stored no new one.
    struct Prijs {
        std::optional<double> oud, nieuw;
        bool operator==(const Prijs&) const = default;
    };
    Prijs verkoopprijs; // the article writer: art_verkoopprijs
    Prijs inkoopprijs;  // the purchase writer: arti_Inkoopprijs
};
