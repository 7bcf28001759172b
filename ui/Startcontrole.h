#pragma once
// Start's checks of a run's inputs, with a window or without: the boxes the run cannot do
// without, then the boxes whose text would make a step fail on every line.
#include "db/Catalogus.h"
#include "import/Regelcontext.h"

#include <QStringList>

// The supplier's and group's columns or their substitutes (a substitute is looked up, its
// name or "NIET GEVONDEN!" shown in the label beside its box), the article number's and the
// price's columns. Throws what asking the database throws.
bool controleerInvoer(const Importbedieningen& b, const Catalogus& catalogus, tk::Label& leveranciernaam,
                      tk::Label& groepnaam);
// One line per box whose text would fail on every line, naming the box's label and what is
// wrong.
QStringList onbruikbareIngaven(const Importbedieningen& b);
// Why Start refuses: the required boxes when `geldig` is false, else the unusable boxes;
// empty when it accepts. As the message box shows it with weigerbericht.
QStringList weigerregels(bool geldig, const Importbedieningen& b);
QString weigerbericht(const QStringList& regels);
