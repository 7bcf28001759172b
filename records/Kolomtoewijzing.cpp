#include "records/Kolomtoewijzing.h"
#include "common/Fout.h"
#include "common/Getal.h"

bool Kolomtoewijzing::gemapt(Veld v) const { return getal::val(tekst(v)) > 0; }

QString Kolomtoewijzing::kolomwaarde(Veld v, const QStringList& velden) const {
    const double positie = getal::rondAf(getal::leesLocale(tekst(v)) - 1);
    // Written so that a NaN fails the test too: casting one is undefined.
    if (!(positie >= 0 && positie < velden.size()))
        throw Fout(QStringLiteral("Kolom %1 ligt buiten de regel").arg(getal::plat(positie + 1)));
    return velden[static_cast<qsizetype>(positie)];
}
