#pragma once
// Ctrl+C or SIGTERM during a batch command works as the window's Stop: the signal is only
// noted, and the next round of events clicks the command's Stop, so the line being written
// is finished and a wait for the database ends within a second.
#include "toolkit/Bedieningen.h"
#include "toolkit/HeadlessOmgeving.h"

// The window's events and its stop question follow the signal from now on.
void volgStopsignaal(tk::HeadlessOmgeving& omgeving, tk::CommandButton& stop);
// Catches the signals; until then they end the process as usual.
void vangBatchstop();
