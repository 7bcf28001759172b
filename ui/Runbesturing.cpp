// Start and Stop: the input checks, locking the window, the run and how it ends.
#include "common/Fout.h"
#include "common/Getal.h"
#include "common/Tekst.h"
#include "import/ImporteerBestand.h"
#include "ui/frmMain.h"

using getal::val;

namespace {
// The order in which Start locks and unlocks the field labels.
const Veld vergrendelvolgorde[] = {
    Veld::Leverancier, Veld::Artikelgroep, Veld::Artikelnummer, Veld::ArtikelnrLev, Veld::Zoekcode1,
    Veld::Zoekcode2, Veld::EANnummer, Veld::Omschrijving, Veld::Verkoopprijs, Veld::Inkoopprijs,
    Veld::Prijseenheid, Veld::Verpakkingseenheid, Veld::Verkoopeenheid, Veld::Besteleenheid, Veld::Popcode,
    Veld::TecdocMerkcode, Veld::TecdocArtikelcode, Veld::Statiegeld, Veld::Verwijderingsbijdrage, Veld::Min,
    Veld::Max,
};
} // namespace

Tellerweergave frmMain::tellerweergave() { return {&lblProgress, &lblAangemaakt, &lblGeupdate}; }

Importbedieningen frmMain::importbedieningen() {
    Importbedieningen b;
    b.lblBestand = &lblBestand;
    b.txtVanafregel = &txtVanafregel;
    for (int i = 0; i < aantalVelden; ++i) b.kolommen.vakken[i] = txtKolom[i].get();
    b.txtFactorVerkoop = &txtFactorVerkoop;
    b.txtFactorInkoop = &txtFactorInkoop;
    b.txtVervangendeMerkcode = &txtVervangendeMerkcode;
    b.txtVervangendeLeverancier = &txtVervangendeLeverancier;
    b.txtVervangendeArtikelgroep = &txtVervangendeArtikelgroep;
    for (int i = 0; i < aantalOpties; ++i) b.opties.vakjes[i] = Check[i].get();
    b.tellers = tellerweergave();
    b.lblAfgekeurd = &lblAfgekeurd;
    return b;
}

bool frmMain::controleerInvoer() {
    const Catalogus catalogus(*pool_, verbinding_.Connectionstring);
    // A substitute outside the 32-bit range cannot name a supplier or group.
    auto zoekNaam = [](const tk::TextBox& vak, auto&& opzoeken) -> QString {
        const double nummer = val(vak.text());
        return getal::pastInInt32(nummer) ? opzoeken(getal::rondAfInt32(nummer)) : QString();
    };

    bool leverancierOk = val(vak(Veld::Leverancier).text()) > 0;
    if (!leverancierOk) {
        const QString naam = zoekNaam(txtVervangendeLeverancier,
                                      [&](int32_t n) { return catalogus.HaalopLeveranciernaam(n); });
        leverancierOk = !tekst::trimSpaties(naam).isEmpty();
        lblLevNaam.setCaption(leverancierOk ? naam.left(25) : QStringLiteral("NIET GEVONDEN!"));
    }
    bool namenOk = leverancierOk && val(vak(Veld::Artikelgroep).text()) > 0;
    if (!namenOk) {
        const QString naam = zoekNaam(txtVervangendeArtikelgroep,
                                      [&](int32_t n) { return catalogus.HaalopArtikelgroepnaam(n); });
        namenOk = !tekst::trimSpaties(naam).isEmpty();
        lblGroepNaam.setCaption(namenOk ? naam : QStringLiteral("NIET GEVONDEN!"));
    }
    const bool kolommenOk = val(vak(Veld::Artikelnummer).text()) > 0 && val(vak(Veld::Verkoopprijs).text()) > 0;
    omgeving_.herteken();
    // Every line may fall back on the substitutes, so they must be usable numbers.
    auto bruikbaar = [](const tk::TextBox& vak) {
        const double waarde = val(vak.text());
        return waarde != 0 && getal::pastInInt32(waarde);
    };
    const bool vervangingOk = bruikbaar(txtVervangendeLeverancier) && bruikbaar(txtVervangendeArtikelgroep);
    return namenOk && kolommenOk && vervangingOk;
}

void frmMain::vergrendel(bool aan) {
    for (Veld v : vergrendelvolgorde) veldlabel(v).setEnabled(!aan);
    for (const Optieinfo& o : optietabel)
        if (o.vergrendeldTijdensRun) optie(o.optie).setEnabled(!aan);
    cmdZoekBestand.setEnabled(!aan);
    cmd.setEnabled(!aan);
    cmdStop.setEnabled(aan);
}

void frmMain::cmd_Click() {
    stopverzoek_ = false;
    bool geldig = false;
    try {
        geldig = controleerInvoer();
    } catch (const std::exception& e) {
        // The database could not be asked: the window stays idle.
        uitkomst_ = Uitkomst::Fout;
        toonFout(QString::fromStdString(e.what()));
        return;
    }
    if (!geldig) {
        QString bericht;
        for (const char* regel : {"Controleer de ingaven.", "", "Kolom leverancier", "Kolom Artikelgroep",
                                  "Kolom Artikelnummer", "Kolom Verkoopprijs", "Vervangend leveranciernummer",
                                  "en vervangende Artikelgroep zijn verplicht."})
            tekst::VoegRegelToe(bericht, QString::fromUtf8(regel));
        uitkomst_ = Uitkomst::Geweigerd;
        omgeving_.toonBericht(bericht, tk::Icoon::Informatie);
        return;
    }

    vergrendel(true);
    bezig_ = true;
    Runuitkomst run;
    bool mislukt = false;
    QString fout;
    try {
        Importbedieningen b = importbedieningen();
        run = ImporteerBestand(b, Runstaat{tellers_, stopverzoek_, scheidingsteken_, inst_.regelsPerTransactie}, *pool_,
                               verbinding_.Connectionstring, codetabel_, omgeving_);
        if (run.einde == Runuitkomst::BestandNietGeopend) {
            mislukt = true;
            fout = run.foutmelding;
        }
    } catch (const std::exception& e) {
        mislukt = true;
        fout = QString::fromStdString(e.what());
    }
    bezig_ = false;

    if (sluitenGevraagd_) {
        // The window was closed during the run: the line in hand is done, now end.
        uitkomst_ = Uitkomst::Onderbroken;
        omgeving_.beeindig();
        return;
    }
    if (mislukt) {
        // The run could not start or could not open its file: not a "Gereed!".
        vergrendel(false);
        stopverzoek_ = false;
        uitkomst_ = Uitkomst::Fout;
        toonFout(fout);
        return;
    }
    if (!stopverzoek_) {
        uitkomst_ = Uitkomst::Gereed;
        omgeving_.toonBericht(QStringLiteral("Gereed!"), tk::Icoon::Informatie);
        omgeving_.beeindig();
        return;
    }
    stopverzoek_ = false;
    uitkomst_ = Uitkomst::Onderbroken;
    omgeving_.toonBericht(QStringLiteral("Onderbroken!"), tk::Icoon::Informatie);
    vergrendel(false);
    tellers_.nulVoorNieuweRun();
    tellerweergave().toon(tellers_);
}
