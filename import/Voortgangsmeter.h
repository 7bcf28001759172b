#pragma once
#include "toolkit/Bedieningen.h"

#include <QElapsedTimer>
#include <QString>
#include <cstdint>

// "1250 regels/s, nog 0:48": the speed of a run so far and the time its remaining lines
// take at that speed; without the time left once the run is done. Empty before any line
// or any measurable time.
QString voortgangstekst(int64_t voortgang, int64_t totaal, double seconden, bool klaar);

// The run's clock, started with the run; shows Voortgang of Aantal regels on the bar.
class Voortgangsmeter {
public:
    Voortgangsmeter() { klok_.start(); }
    void toon(tk::Voortgangsbalk& balk, int64_t voortgang, int64_t totaal, bool klaar = false) const {
        balk.zet(voortgang, totaal, voortgangstekst(voortgang, totaal, klok_.nsecsElapsed() / 1e9, klaar));
    }

private:
    QElapsedTimer klok_;
};
