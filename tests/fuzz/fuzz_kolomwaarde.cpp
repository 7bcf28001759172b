// The column lookup of the mapping: a box text and a line's fields give the field at the
// box's regional reading minus 1, rounded, or a Fout (not a number, outside the line);
// "mapped" is the Val reading above 0 or an overflow Fout. Never anything else, never UB.
#include "Fuzzhulp.h"
#include "common/Fout.h"
#include "common/Getal.h"
#include "records/Kolomtoewijzing.h"

#include <QLocale>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QLocale landen[] = {QLocale::c(), QLocale(QStringLiteral("nl_NL")), QLocale(QStringLiteral("en_US"))};
    if (size == 0) return 0;
    QLocale::setDefault(landen[data[0] % std::size(landen)]);
    // The box text, a NUL, the line (its fields split at ";").
    const QList<QByteArray> d = delen(data + 1, size - 1, 2);
    tk::TextBox vak(QStringLiteral("txtKolom"), QString::fromUtf8(d[0]), 0, 0, 0, 0);
    const QStringList velden = QString::fromUtf8(d[1]).split(u';');
    Kolomtoewijzing k;
    k.vakken.fill(&vak);
    const Veld veld = Veld::Artikelnummer;

    try {
        const bool gemapt = k.gemapt(veld);
        CONTROLEER(gemapt == (getal::val(vak.text()) > 0), zichtbaar(vak.text()));
    } catch (const Fout&) {
    }

    double positie = -1;
    bool getal = true;
    try {
        positie = getal::rondAf(getal::leesLocale(vak.text()) - 1);
    } catch (const Fout&) {
        getal = false;
    }
    const bool binnen = getal && positie >= 0 && positie < velden.size();
    try {
        const QString w = k.kolomwaarde(veld, velden);
        CONTROLEER(binnen && w == velden[static_cast<qsizetype>(positie)], zichtbaar(vak.text()));
    } catch (const Fout&) {
        CONTROLEER(!binnen, zichtbaar(vak.text()));
    }
    return 0;
}
