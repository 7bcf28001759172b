#pragma once
#include "common/Stappen.h"

#include <cstdint>
#include <vector>

// What a writer did for one line; the run counts it.
struct Schrijfuitkomst {
    enum Soort { Niets, Aangemaakt, Bijgewerkt } soort = Niets;
    int32_t internArtikelnr = 0;  // the stock writer: the line's article, 0 when there is none
    std::vector<Stapfout> fouten; // the writer's failed steps, in order
};
