#pragma once
#include <cstdio>

// Whether a stream goes to a terminal (a progress line is drawn there, not into a file).
bool naarTerminal(std::FILE* stroom);

// The Windows program is a GUI program, so no console window opens beside its window.
// Started from a console for batch mode, --help or --version, it writes into that console
// (the one of its parent); output redirected to a file or pipe stays as it is. Does nothing
// on Linux, where a program always has its terminal.
void koppelAanConsole();
