#include "ui/Runeinde.h"

#include <QLocale>

Runeinde runeinde(const Runuitkomst& run, bool mislukt, const QString& fout, bool proef, bool gestopt) {
    // The run could not start or could not open its file: not a "Gereed!".
    if (mislukt) return {Startuitkomst::Fout, foutbericht(fout)};
    // The operator said the mapping is wrong: the report says why.
    if (run.einde == Runuitkomst::BovenFoutgrens) return {Startuitkomst::BovenFoutgrens, QString()};
    if (!gestopt && proef) {
        QString bericht = QStringLiteral("Proefimport gereed: niets opgeslagen.");
        if (!run.foutgrensmelding.isEmpty())
            bericht += QStringLiteral("\r\n\r\nLet op: ") + run.foutgrensmelding +
                       // True for the window (which asks) and for batch mode (which needs
                       // --negeer-foutgrens) alike.
                       QStringLiteral(". Klopt de koppeling van de kolommen? Een echte run slaat hier niets op zonder "
                                      "bevestiging.");
        return {Startuitkomst::ProefGereed, bericht};
    }
    if (!gestopt) return {Startuitkomst::Gereed, QStringLiteral("Gereed!")};
    return {Startuitkomst::Onderbroken, QStringLiteral("Onderbroken!")};
}

QString foutbericht(const QString& beschrijving) { return QStringLiteral("Er is een fout opgetreden!") + beschrijving; }

QString opgeslagenTekst(const Importtellers& t) {
    const int64_t artikelen = int64_t(t.aangemaakt) + t.geupdate;
    if (t.voortgang == 0 && artikelen == 0) return QStringLiteral("Niets opgeslagen.");
    const QLocale l;
    return QStringLiteral("Opgeslagen tot en met regel %1: %2 %3")
        .arg(l.toString(qlonglong(t.voortgang)), l.toString(qlonglong(artikelen)),
             artikelen == 1 ? QStringLiteral("artikel") : QStringLiteral("artikelen"));
}
