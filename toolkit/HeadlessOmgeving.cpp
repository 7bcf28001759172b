#include "toolkit/HeadlessOmgeving.h"

#include <QDir>

namespace tk {

QString Omgeving::thuismap() const { return QDir::homePath(); }

Dialooguitkomst HeadlessOmgeving::toonBestandsdialoog(const Bestandsdialoog& d) {
    getoondeDialogen.push_back(d);
    if (dialoogantwoorden.empty()) return {};
    Dialooguitkomst u = dialoogantwoorden.front();
    dialoogantwoorden.pop_front();
    return u;
}

void HeadlessOmgeving::toonBericht(const QString& tekst, Icoon icoon) {
    berichten.push_back({tekst, icoon});
    if (bijBericht) bijBericht(berichten.back());
}

void HeadlessOmgeving::verwerkGebeurtenissen() {
    ++gebeurtenisrondes;
    if (bijGebeurtenissen) bijGebeurtenissen();
}

} // namespace tk
