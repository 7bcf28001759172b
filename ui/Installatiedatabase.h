#pragma once
// The database choice an installation's settings make: where the settings become the plain
// values the database layer takes.
#include "app/Installatie.h"
#include "db/Databasekeuze.h"

Databasekeuze databasekeuze(const Installatie& installatie);
