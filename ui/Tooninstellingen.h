#pragma once
// --toon-instellingen: the settings as the program reads them, what a site checks first when
// the tool does not connect. The whole output is made here.
#include "app/Programmamap.h"

// Prints the settings on standard output, the start-up's warnings and faults on standard
// error. Exit code 0, or 2 when the settings have faults.
int toonInstellingen(const Programmamap& map);
