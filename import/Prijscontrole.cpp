#include "import/Prijscontrole.h"
#include "common/Getal.h"

#include <QStringList>
#include <cmath>
#include <optional>

namespace {

// The change from old to new in percent, rounded to 0.1 %: a rise of exactly the threshold
// is not more than it for want of a bit. Empty without an old price above 0.
std::optional<double> wijziging(const Schrijfuitkomst::Prijs& p) {
    if (!p.oud || !p.nieuw || !(*p.oud > 0)) return std::nullopt;
    return std::round((*p.nieuw - *p.oud) / *p.oud * 1000) / 10;
}

QString procent(double d) { return getal::toonvorm(std::round(d * 10) / 10); }

} // namespace

unsigned prijssignalen(const Prijsregel& p, double drempelProcent, double prijsmaximum) {
    unsigned s = 0;
    const double d = drempelProcent;
    // A new price of 0 is its own signal, not also a fall; a 0 that stays is not new.
    auto verloop = [&](const Schrijfuitkomst::Prijs& prijs, unsigned gestegen, unsigned gedaald, unsigned nul) {
        if (prijs.nieuw && *prijs.nieuw == 0) {
            if (!prijs.oud || *prijs.oud != 0) s |= nul;
            return;
        }
        if (const auto w = wijziging(prijs)) {
            if (*w > d) s |= gestegen;
            else if (*w < -d) s |= gedaald;
        }
    };
    verloop(p.verkoopprijs, VerkoopGestegen, VerkoopGedaald, VerkoopNul);
    verloop(p.inkoopprijs, InkoopGestegen, InkoopGedaald, InkoopNul);
    // A price no article has: most often a column that holds something else (an EAN).
    for (const Schrijfuitkomst::Prijs* prijs : {&p.verkoopprijs, &p.inkoopprijs})
        if (prijs->nieuw && *prijs->nieuw > prijsmaximum) s |= OnwaarschijnlijkHoog;
    // The sales price the article ends with: the new one, else the one it kept.
    const std::optional<double> verkoop = p.verkoopprijs.nieuw ? p.verkoopprijs.nieuw : p.verkoopprijs.oud;
    if (verkoop && p.inkoopprijs.nieuw && *p.inkoopprijs.nieuw > *verkoop) s |= InkoopBovenVerkoop;
    return s;
}

QString prijssignaaltekst(Prijssignaal s, double drempelProcent) {
    const QString d = procent(drempelProcent);
    switch (s) {
    case VerkoopGestegen: return QStringLiteral("verkoopprijs meer dan %1 % gestegen").arg(d);
    case VerkoopGedaald: return QStringLiteral("verkoopprijs meer dan %1 % gedaald").arg(d);
    case InkoopGestegen: return QStringLiteral("inkoopprijs meer dan %1 % gestegen").arg(d);
    case InkoopGedaald: return QStringLiteral("inkoopprijs meer dan %1 % gedaald").arg(d);
    case VerkoopNul: return QStringLiteral("nieuwe verkoopprijs 0");
    case InkoopNul: return QStringLiteral("nieuwe inkoopprijs 0");
    case InkoopBovenVerkoop: return QStringLiteral("inkoopprijs boven verkoopprijs");
    case OnwaarschijnlijkHoog: return QStringLiteral("onwaarschijnlijk hoge prijs");
    }
    return {};
}

QString prijssignalenKort(const Prijsregel& p, double drempelProcent) {
    QStringList uit;
    auto verloop = [&](const char* naam, const Schrijfuitkomst::Prijs& prijs, unsigned gestegen, unsigned gedaald,
                       unsigned nul) {
        if (p.signalen & nul) uit << QStringLiteral("%1 0").arg(QLatin1String(naam));
        else if (p.signalen & (gestegen | gedaald))
            if (const auto w = wijziging(prijs))
                uit << QStringLiteral("%1 %2%3 %").arg(QLatin1String(naam), *w > 0 ? QStringLiteral("+") : QString(), procent(*w));
    };
    verloop("verkoopprijs", p.verkoopprijs, VerkoopGestegen, VerkoopGedaald, VerkoopNul);
    verloop("inkoopprijs", p.inkoopprijs, InkoopGestegen, InkoopGedaald, InkoopNul);
    if (p.signalen & InkoopBovenVerkoop) uit << prijssignaaltekst(InkoopBovenVerkoop, drempelProcent);
    if (p.signalen & OnwaarschijnlijkHoog) uit << prijssignaaltekst(OnwaarschijnlijkHoog, drempelProcent);
    return uit.join(QStringLiteral("; "));
}
