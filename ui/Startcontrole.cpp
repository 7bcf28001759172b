#include "ui/Startcontrole.h"
#include "common/Fout.h"
#include "common/Getal.h"
#include "common/Tekst.h"
#include "ui/Invoervakken.h"

#include <QLocale>
#include <cmath>

namespace {

// The Val-style reading for Start's checks. An overflow reads as an infinity of its sign, so
// the checks decide as for a very large number, and the refusals name the box.
double val(const QString& tekst) {
    try {
        return getal::val(tekst);
    } catch (const Fout&) {
        for (const QChar c : tekst)
            if (c != u' ' && c != u'\t' && c != u'\n') return c == u'-' ? -HUGE_VAL : HUGE_VAL;
        return HUGE_VAL;
    }
}

bool regionaalGetal(const QString& tekst, double& uit) {
    try {
        uit = getal::leesLocale(tekst);
        return true;
    } catch (const Fout&) {
        return false;
    }
}

} // namespace

bool controleerInvoer(const Importbedieningen& b, const Catalogus& catalogus, tk::Label& leveranciernaam,
                      tk::Label& groepnaam) {
    // A substitute outside the 32-bit range cannot name a supplier or group.
    auto zoekNaam = [](const tk::TextBox& vak, auto&& opzoeken) -> QString {
        const double nummer = val(vak.text());
        return getal::pastInInt32(nummer) ? opzoeken(getal::rondAfInt32(nummer)) : QString();
    };
    auto vak = [&](Veld v) -> const tk::TextBox& { return *b.kolommen.vakken[static_cast<int>(v)]; };

    bool leverancierOk = val(vak(Veld::Leverancier).text()) > 0;
    if (!leverancierOk) {
        const QString naam = zoekNaam(*b.txtVervangendeLeverancier,
                                      [&](int32_t n) { return catalogus.HaalopLeveranciernaam(n); });
        leverancierOk = !tekst::trimSpaties(naam).isEmpty();
        leveranciernaam.setCaption(leverancierOk ? naam.left(25) : QStringLiteral("NIET GEVONDEN!"));
    }
    bool namenOk = leverancierOk && val(vak(Veld::Artikelgroep).text()) > 0;
    if (!namenOk) {
        const QString naam = zoekNaam(*b.txtVervangendeArtikelgroep,
                                      [&](int32_t n) { return catalogus.HaalopArtikelgroepnaam(n); });
        namenOk = !tekst::trimSpaties(naam).isEmpty();
        groepnaam.setCaption(namenOk ? naam : QStringLiteral("NIET GEVONDEN!"));
    }
    const bool kolommenOk = val(vak(Veld::Artikelnummer).text()) > 0 && val(vak(Veld::Verkoopprijs).text()) > 0;
    const bool vervangingOk =
        val(b.txtVervangendeLeverancier->text()) != 0 && val(b.txtVervangendeArtikelgroep->text()) != 0;
    return namenOk && kolommenOk && vervangingOk;
}

QStringList onbruikbareIngaven(const Importbedieningen& b) {
    QStringList uit;
    const QString geenGetal = QStringLiteral("geen getal (decimaalteken '%1')").arg(QLocale().decimalPoint());
    const QString buitenBereik = QStringLiteral("buiten het bereik van 32 bits");
    auto weiger = [&](const QString& label, const QString& reden) { uit << label + QStringLiteral(": ") + reden; };
    double w = 0;
    // A mapped box gives a field's position, read in the regional format, in 32 bits. A box
    // whose Val-style reading overflows fails its mapped test on every line.
    for (const Veldinfo& v : alleVelden()) {
        const QString& tekst = b.kolommen.tekst(v.veld);
        const double gemapt = val(tekst);
        if (!std::isfinite(gemapt)) weiger(v.caption, buitenBereik);
        else if (gemapt > 0 && !regionaalGetal(tekst, w)) weiger(v.caption, geenGetal);
        else if (gemapt > 0 && !getal::pastInInt32(w - 1)) weiger(v.caption, buitenBereik);
    }
    // A line without its own supplier, group or brand code takes the substitute in 32 bits.
    for (const auto& [label, vak] : {std::pair{opschrift::vervangendeLeverancier, b.txtVervangendeLeverancier},
                                     {opschrift::vervangendeArtikelgroep, b.txtVervangendeArtikelgroep}})
        if (!getal::pastInInt32(val(vak->text()))) weiger(QLatin1String(label), buitenBereik);
    // The start line and the factors are read in the regional format.
    if (!regionaalGetal(b.txtVanafregel->text(), w)) weiger(QLatin1String(opschrift::vanafregel), geenGetal);
    if (!regionaalGetal(b.txtFactorVerkoop->text(), w)) weiger(QLatin1String(opschrift::factorVerkoop), geenGetal);
    if (!regionaalGetal(b.txtFactorInkoop->text(), w)) weiger(QLatin1String(opschrift::factorInkoop), geenGetal);
    if (!getal::pastInInt32(val(b.txtVervangendeMerkcode->text())))
        weiger(QLatin1String(opschrift::vervangendeMerkcode), buitenBereik);
    return uit;
}

QStringList weigerregels(bool geldig, const Importbedieningen& b) {
    if (geldig) return onbruikbareIngaven(b);
    return {QStringLiteral("Kolom leverancier"), QStringLiteral("Kolom Artikelgroep"),
            QStringLiteral("Kolom Artikelnummer"), QStringLiteral("Kolom Verkoopprijs"),
            QStringLiteral("Vervangend leveranciernummer"),
            QStringLiteral("en vervangende Artikelgroep zijn verplicht.")};
}

QString weigerbericht(const QStringList& regels) {
    QString bericht;
    tekst::VoegRegelToe(bericht, QStringLiteral("Controleer de ingaven."));
    tekst::VoegRegelToe(bericht, QString());
    for (const QString& regel : regels) tekst::VoegRegelToe(bericht, regel);
    return bericht;
}
