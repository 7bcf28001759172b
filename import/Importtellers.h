#pragma once
#include "toolkit/Bedieningen.h"

#include <cstdint>

// The counters of a run; each run starts with them at 0 (the line count excepted).
struct Importtellers {
    int32_t aantalRegels = 0;
    int32_t voortgang = 0;
    int32_t overgeslagen = 0;
    int32_t aangemaakt = 0;
    int32_t geupdate = 0;
    int32_t verversteller = 0;

    // Back to 0 for the next run; the line count stays.
    void nulVoorNieuweRun() { voortgang = overgeslagen = aangemaakt = geupdate = verversteller = 0; }
};

// Adds to a counter; counters stop at the largest 32-bit value instead of wrapping.
void verhoog(int32_t& teller, int64_t met = 1);

// The labels that show the counters at a refresh: Voortgang, Aangemaakt and Geupdate.
// Overgeslagen is shown at once whenever it rises.
struct Tellerweergave {
    tk::Label* voortgang = nullptr;
    tk::Label* aangemaakt = nullptr;
    tk::Label* geupdate = nullptr;
    void toon(const Importtellers& t) const;
};
