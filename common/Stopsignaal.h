#pragma once

// Ctrl+C and a request to end (SIGTERM; on Windows also Ctrl+Break and closing the console
// window) ask a batch run to stop, as the Stop button does: the line in hand is finished.
// bijStop runs in the signal handler (Linux) or on the system's console thread (Windows):
// it may only set an atomic flag.
void vangStopsignalen(void (*bijStop)());

// The run has ended. A closed console window waits for this (a few seconds at most) before
// the system ends the process, so the stopped run is rolled back and reported.
void stopsignalenAfgehandeld();
