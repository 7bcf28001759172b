#include "import/Lijstvoorbeeld.h"
#include "app/Decimaalteken.h"
#include "common/Fout.h"
#include "import/BronBestand.h"

#include <algorithm>

namespace {
constexpr int voorbeeldregels = 25;
// The preview shows a file of any shape in little memory: so many columns at most, and so
// much of a line (a file of one endless line must not become millions of columns).
constexpr int voorbeeldkolommen = 256;
constexpr qsizetype voorbeeldbreedte = 64 * 1024;
} // namespace

Lijstvoorbeeld leesLijstvoorbeeld(const QString& pad, const Codetabel& codetabel) {
    Lijstvoorbeeld uit;
    uit.verkenning = verkenBron(pad, codetabel);
    BronBestand bron(codetabel);

    bron.open(pad, uit.verkenning);
    const QString eerste = bron.eof() ? QString() : bron.leesRegelbegin(voorbeeldbreedte);
    bron.close();
    uit.scheidingsteken = kiesScheidingsteken(eerste);

    bron.open(pad, uit.verkenning);
    for (int j = 1; j <= voorbeeldregels && !bron.eof(); ++j) {
        QStringList velden = splitsRegel(bron.leesRegelbegin(voorbeeldbreedte), uit.scheidingsteken);
        if (velden.size() > voorbeeldkolommen) velden.resize(voorbeeldkolommen);
        uit.regels << velden;
    }
    bron.close();
    return uit;
}

Lijstkop leesLijstkop(const QString& pad, const Codetabel& codetabel, const Bronverkenning& verkenning,
                     const QString& scheidingsteken) {
    Lijstkop uit;
    try {
        // Read as the preview read it, without examining the file once more.
        uit.lijst = maakVingerafdruk(pad, codetabel, voorbeeldregels, &verkenning);
        BronBestand bron(codetabel);
        bron.open(pad, verkenning);
        if (!bron.eof()) uit.eersteRegel = splitsRegel(bron.leesRegelbegin(voorbeeldbreedte), scheidingsteken);
    } catch (const Fout&) {
        // The preview could read it; a list that cannot be read now has no fingerprint.
        return {};
    }
    return uit;
}

QStringList bronkenmerken(const Bronverkenning& v, const Codetabel& codetabel) {
    if (v.stand.grootte < 0) return {}; // no file chosen
    const QString codering = coderingsnaam(v.indeling.codering, codetabel);
    QStringList k{QStringLiteral("Codering: ") + codering,
                  QStringLiteral("Regeleinde: ") + regeleindenaam(v.indeling.regeleinde),
                  decimaaltekenregel()};
    if (v.vervangen > 0)
        k << QStringLiteral("Let op: %1 %2 ongeldig in %3 en vervangen")
                 .arg(v.vervangen)
                 .arg(v.vervangen == 1 ? QStringLiteral("teken is") : QStringLiteral("tekens zijn"), codering);
    // The minority's line ends, which end lines all the same.
    for (const auto& [aantal, naam] : {std::pair{v.losseCr, "CR"}, {v.crLf, "CR LF"}})
        if (aantal > 0)
            k << QStringLiteral("Let op: %1 %2 %3 in een bestand met LF")
                     .arg(aantal)
                     .arg(aantal == 1 ? QStringLiteral("regeleinde") : QStringLiteral("regeleinden"), QLatin1String(naam));
    return k;
}
