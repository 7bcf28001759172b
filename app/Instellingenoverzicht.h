#pragma once
#include "app/Installatie.h"
#include "app/Opstart.h"

#include <QStringList>

// The lines --toon-instellingen adds to the settings themselves: the decimal sign of the
// regional settings, which file gave server, database and password, and for SQLite the
// database file itself. What a site checks first when the tool does not connect.
QStringList instellingenoverzicht(const Installatie& installatie, const Verbindingsinstellingen& v,
                                  const Herkomst& herkomst);

// "Decimaalteken: ','" for the regional settings in effect.
QString decimaaltekenregel();
