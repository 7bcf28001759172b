/*
 * Holds the list chosen now against the fingerprint in a profile and against the column mapping,
 * and puts what differs into words for the operator. Nothing here keeps state: the functions work
 * on their arguments alone, and an empty text or list means there is nothing to report. The header
 * tests rest on leestAlsGetal: isKopregel applies it to every field of a line, lijktKopregel only
 * to the mapped price fields.
 */
#include "import/Indelingscontrole.h"
#include "common/Fout.h"
#include "common/Getal.h"
#include "import/BronBestand.h"

#include <QMap>
#include <algorithm>

namespace {

QString scheidingNaam(const QString& s) { return s == u'\t' ? QStringLiteral("TAB") : u'\'' + s + u'\''; }

// Names only the first difference, because one inserted column shifts all that follow: "Nr;Prijs"
// against "Nr;EAN;Prijs" gives "kolom 2 'EAN' was 'Prijs'". Each header is split by its own
// delimiter, so a changed delimiter alone is no header difference. Letter case counts here.
QString kopverschil(const Vingerafdruk& profiel, const Vingerafdruk& nu) {
    const bool was = isKopregel(profiel.kopregel, profiel.scheidingsteken);
    const bool is = isKopregel(nu.kopregel, nu.scheidingsteken);
    if (!was && !is) return {};
    if (!is) return QStringLiteral("de eerste regel is geen kopregel meer");
    if (!was) return QStringLiteral("de eerste regel is nu een kopregel");
    const QStringList oud = splitsRegel(profiel.kopregel, profiel.scheidingsteken);
    const QStringList nieuw = splitsRegel(nu.kopregel, nu.scheidingsteken);
    for (qsizetype i = 0; i < std::max(oud.size(), nieuw.size()); ++i) {
        const QString kolom = QStringLiteral("kolom %1").arg(i + 1);
        if (i >= oud.size()) return QStringLiteral("%1 '%2' is nieuw").arg(kolom, nieuw[i]);
        if (i >= nieuw.size()) return QStringLiteral("%1 '%2' ontbreekt").arg(kolom, oud[i]);
        if (oud[i] != nieuw[i]) return QStringLiteral("%1 '%2' was '%3'").arg(kolom, nieuw[i], oud[i]);
    }
    return {};
}

} // namespace

int kolomaantal(const Vingerafdruk& v) {
    QMap<int, int> keer;
    for (int n : v.veldaantallen)
        if (n > 0) ++keer[n];
    int beste = 0, vaakst = 0;
    // QMap runs through its keys in ascending order, so >= lets the larger field count win a tie:
    // 8, 8, 9, 9 gives 9.
    for (auto it = keer.cbegin(); it != keer.cend(); ++it)
        if (it.value() >= vaakst) {
            vaakst = it.value();
            beste = it.key();
        }
    return beste;
}

// One foreign character decides against a number, and without a digit it is none either: "12,50 €"
// reads as one, "10 mm", "-" and an empty field do not.
bool leestAlsGetal(const QString& veld) {
    bool cijfer = false;
    for (const QChar c : veld) {
        if (c.isDigit()) cijfer = true;
        else if (!QStringView(u" .,-+'\u20AC$\u00A3\u00A0").contains(c)) return false;
    }
    return cijfer;
}

bool isKopregel(const QString& regel, const QString& scheidingsteken) {
    const QStringList velden = splitsRegel(regel, scheidingsteken);
    return !velden.isEmpty() && std::none_of(velden.cbegin(), velden.cend(), leestAlsGetal);
}

QString indelingsverschil(const Vingerafdruk& profiel, const Vingerafdruk& nu) {
    QStringList delen;
    if (profiel.scheidingsteken != nu.scheidingsteken)
        delen << QStringLiteral("de lijst is nu gescheiden door %1, het profiel is gemaakt op %2")
                     .arg(scheidingNaam(nu.scheidingsteken), scheidingNaam(profiel.scheidingsteken));
    const int was = kolomaantal(profiel), is = kolomaantal(nu);
    if (was != is) delen << QStringLiteral("de lijst heeft nu %1 kolommen, het profiel is gemaakt op %2").arg(is).arg(was);
    const QString kop = kopverschil(profiel, nu);
    if (!kop.isEmpty()) delen << QStringLiteral("kopregel anders: ") + kop;
    QString uit = delen.join(QStringLiteral("; "));
    // Indexing an empty text is out of range, hence the test first; the parts start in lower case
    // because any of them can come first.
    if (!uit.isEmpty()) uit[0] = uit[0].toUpper();
    return uit;
}

QStringList kolommenBuitenDeLijst(const Kolomtoewijzing& k, int kolommen) {
    QStringList uit;
    for (const Veldinfo& v : alleVelden()) {
        if (!k.gemapt(v.veld)) continue;
        double positie = 0;
        try {
            // Boxes count from 1, positie from 0. With 8 columns, box 8 gives 7 and fits, box 9
            // gives 8 and is reported.
            positie = getal::rondAf(getal::leesLocale(k.tekst(v.veld)) - 1);
        } catch (const Fout&) {
            continue; // a box that does not read fails on every line; Start says so
        }
        if (positie >= kolommen)
            uit << QStringLiteral("%1 wijst naar kolom %2, de lijst heeft %3 kolommen")
                       .arg(v.caption, getal::plat(positie + 1))
                       .arg(kolommen);
    }
    return uit;
}

bool lijktKopregel(const QStringList& velden, const Kolomtoewijzing& k) {
    int bekeken = 0;
    for (Veld v : {Veld::Verkoopprijs, Veld::Inkoopprijs}) {
        if (!k.gemapt(v)) continue;
        QString waarde;
        try {
            waarde = k.kolomwaarde(v, velden);
        } catch (const Fout&) {
            // A price field without a value gives no verdict; the other one can still decide.
            continue;
        }
        if (waarde.trimmed().isEmpty()) continue; // an empty price says nothing either way
        ++bekeken;
        if (leestAlsGetal(waarde)) return false;
    }
    // With no price text looked at there is no evidence, and the line does not count as a header.
    return bekeken > 0;
}

QString veldaantalAfwijking(int velden, int lijst) {
    if (lijst <= 0 || velden == 0 || velden == lijst) return {};
    return QStringLiteral("regel heeft %1 velden, de lijst %2").arg(velden).arg(lijst);
}
