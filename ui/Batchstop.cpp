/*
 * Carries a stop signal from its handler to the command's events through one atomic flag.
 */
#include "ui/Batchstop.h"
#include "common/Stopsignaal.h"

#include <atomic>

namespace {
std::atomic<bool> stopSignaal{false};
void bijStopsignaal() { stopSignaal = true; }
} // namespace

void volgStopsignaal(tk::HeadlessOmgeving& omgeving, tk::CommandButton& stop) {
    omgeving.bijGebeurtenissen = [&stop] {
        // exchange clears the flag as it reads it, so a noted signal gives one click.
        if (stopSignaal.exchange(false)) stop.klik();
    };
    // Reading with load leaves the flag set for the events to handle.
    omgeving.bijStopvraag = [] { return stopSignaal.load(); };
}

void vangBatchstop() { vangStopsignalen(bijStopsignaal); }
