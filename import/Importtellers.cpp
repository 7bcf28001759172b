/*
 * Raises the run's counters with a cap and puts three of them on their labels.
 */
#include "import/Importtellers.h"
#include "common/Getal.h"

#include <algorithm>
#include <limits>

void verhoog(int32_t& teller, int64_t met) {
    // Summed in 64 bits, so the addition itself cannot wrap before the cap.
    teller = static_cast<int32_t>(std::min<int64_t>(int64_t(teller) + met, std::numeric_limits<int32_t>::max()));
}

void Tellerweergave::toon(const Importtellers& t) const {
    voortgang->setCaption(getal::plat(t.voortgang));
    aangemaakt->setCaption(getal::plat(t.aangemaakt));
    geupdate->setCaption(getal::plat(t.geupdate));
}
