#pragma once
// The inputs the line and writer tests start from: the window's, with supplier 17 and group
// 10 as substitutes (both in the host database) and no blank in the supplier's box.
#include "ui/Runbedieningen.h"

inline Leveranciersprofiel testinvoer() {
    Leveranciersprofiel p;
    p.kolom(Veld::Leverancier).clear();
    p.vervangendeLeverancier = QStringLiteral("17");
    p.vervangendeArtikelgroep = QStringLiteral("10");
    return p;
}
