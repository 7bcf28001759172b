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
};
