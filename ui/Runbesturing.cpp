// Start and Stop: the input checks, locking the window, the run and how it ends.
#include "common/Fout.h"
#include "common/Getal.h"
#include "common/Tekst.h"
#include "app/Journaalmap.h"
#include "import/ImporteerBestand.h"
#include "ui/Runbedieningen.h"
#include "ui/frmMain.h"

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

// The order in which Start locks and unlocks the field labels; a field left out would stay
// clickable during a run.
constexpr std::array<Veld, aantalVelden> vergrendelvolgorde{
    Veld::Leverancier, Veld::Artikelgroep, Veld::Artikelnummer, Veld::ArtikelnrLev, Veld::Zoekcode1,
    Veld::Zoekcode2, Veld::EANnummer, Veld::Omschrijving, Veld::Verkoopprijs, Veld::Inkoopprijs,
    Veld::Prijseenheid, Veld::Verpakkingseenheid, Veld::Verkoopeenheid, Veld::Besteleenheid, Veld::Popcode,
    Veld::TecdocMerkcode, Veld::TecdocArtikelcode, Veld::Statiegeld, Veld::Verwijderingsbijdrage, Veld::Min,
    Veld::Max,
};
static_assert(veldcontrole::elkVeldEenmaal(vergrendelvolgorde), "Start locks every field's label exactly once");
} // namespace

const QString frmMain::koppelingsvraag = QStringLiteral("Klopt de koppeling van de kolommen? Toch doorgaan?");

QString frmMain::opgeslagenTekst(const Importtellers& t) {
    const int64_t artikelen = int64_t(t.aangemaakt) + t.geupdate;
    if (t.voortgang == 0 && artikelen == 0) return QStringLiteral("Niets opgeslagen.");
    const QLocale l;
    return QStringLiteral("Opgeslagen tot en met regel %1: %2 %3")
        .arg(l.toString(qlonglong(t.voortgang)), l.toString(qlonglong(artikelen)),
             artikelen == 1 ? QStringLiteral("artikel") : QStringLiteral("artikelen"));
}

Tellerweergave frmMain::tellerweergave() { return {&lblProgress, &lblAangemaakt, &lblGeupdate}; }

Importbedieningen frmMain::importbedieningen() { return runbedieningen(*this); }

bool frmMain::controleerInvoer() {
    const Catalogus catalogus(*pool_, verbindingsinstellingen_.Connectionstring);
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
    const bool vervangingOk = val(txtVervangendeLeverancier.text()) != 0 && val(txtVervangendeArtikelgroep.text()) != 0;
    return namenOk && kolommenOk && vervangingOk;
}

QStringList frmMain::onbruikbareIngaven() const {
    QStringList uit;
    const QString geenGetal = QStringLiteral("geen getal (decimaalteken '%1')").arg(QLocale().decimalPoint());
    const QString buitenBereik = QStringLiteral("buiten het bereik van 32 bits");
    auto weiger = [&](const QString& label, const QString& reden) { uit << label + QStringLiteral(": ") + reden; };
    double w = 0;
    // A mapped box gives a field's position, read in the regional format, in 32 bits. A box
    // whose Val-style reading overflows fails its mapped test on every line.
    for (const Veldinfo& v : alleVelden()) {
        const QString& tekst = txtKolom[static_cast<int>(v.veld)]->text();
        const double gemapt = val(tekst);
        if (!std::isfinite(gemapt)) weiger(v.caption, buitenBereik);
        else if (gemapt > 0 && !regionaalGetal(tekst, w)) weiger(v.caption, geenGetal);
        else if (gemapt > 0 && !getal::pastInInt32(w - 1)) weiger(v.caption, buitenBereik);
    }
    // A line without its own supplier, group or brand code takes the substitute in 32 bits.
    for (const auto& [label, vak] : {std::pair{&Label5, &txtVervangendeLeverancier},
                                     {&Label6, &txtVervangendeArtikelgroep}})
        if (!getal::pastInInt32(val(vak->text()))) weiger(label->caption(), buitenBereik);
    // The start line and the factors are read in the regional format.
    if (!regionaalGetal(txtVanafregel.text(), w)) weiger(Label2.caption(), geenGetal);
    if (!regionaalGetal(txtFactorVerkoop.text(), w)) weiger(Label13.caption(), geenGetal);
    if (!regionaalGetal(txtFactorInkoop.text(), w)) weiger(Label14.caption(), geenGetal);
    if (!getal::pastInInt32(val(txtVervangendeMerkcode.text()))) weiger(Label7.caption(), buitenBereik);
    return uit;
}

bool frmMain::wachtenStoppen() {
    // During a run the window's events go on while the database keeps it waiting, so that
    // Stop and the close button act at once; Start's checks let none in (the window is not
    // locked then), only a stop from outside the window.
    if (bezig_) omgeving_.verwerkGebeurtenissen();
    if (omgeving_.stopVanBuiten()) stopverzoek_ = true;
    return stopverzoek_;
}

void frmMain::vergrendel(bool aan) {
    for (Veld v : vergrendelvolgorde) veldlabel(v).setEnabled(!aan);
    for (const Optieinfo& o : optietabel)
        if (o.vergrendeldTijdensRun) optie(o.optie).setEnabled(!aan);
    cmdZoekBestand.setEnabled(!aan);
    cmd.setEnabled(!aan && opstartfouten_.isEmpty());
    cmdStop.setEnabled(aan);
    // A profile chosen during a run would change the mapping under it.
    cboProfiel.setEnabled(!aan);
    cmdProfielOpslaan.setEnabled(!aan);
    cmdProfielVerwijderen.setEnabled(!aan && cboProfiel.index() >= 0);
    CheckProefimport.setEnabled(!aan);
    cmdVerslag.setEnabled(!aan && verslag_);
    cmdTerugdraaien.setEnabled(!aan);
}

void frmMain::cmdVerslag_Click() {
    if (verslag_ && toonVerslag) toonVerslag(*verslag_);
}

void frmMain::toonVerslagAlsNodig() {
    if (verslag_ && !verslag_->leeg() && toonVerslag) toonVerslag(*verslag_);
}

bool frmMain::startAanvaard() {
    if (!opstartfouten_.isEmpty()) {
        uitkomst_ = Uitkomst::Fout;
        toonFout(opstartfouten_.join(u'\n'));
        return false;
    }
    stopverzoek_ = false;
    bool geldig = false;
    try {
        geldig = controleerInvoer();
    } catch (const Onderbreking&) {
        // Stopped while the database kept the checks waiting: nothing has begun.
        stopverzoek_ = false;
        uitkomst_ = Uitkomst::Onderbroken;
        omgeving_.toonBericht(QStringLiteral("Onderbroken!"), tk::Icoon::Informatie);
        return false;
    } catch (const std::exception& e) {
        // The database could not be asked: the window stays idle.
        eindstand_ = tellers_;
        uitkomst_ = Uitkomst::Fout;
        toonFout(QString::fromStdString(e.what()));
        return false;
    }
    // The designed checks first; when they pass, the boxes that would fail on every line.
    QStringList regels;
    if (!geldig) {
        regels = {QStringLiteral("Kolom leverancier"), QStringLiteral("Kolom Artikelgroep"),
                  QStringLiteral("Kolom Artikelnummer"), QStringLiteral("Kolom Verkoopprijs"),
                  QStringLiteral("Vervangend leveranciernummer"),
                  QStringLiteral("en vervangende Artikelgroep zijn verplicht.")};
    } else {
        regels = onbruikbareIngaven();
    }
    if (!regels.isEmpty()) {
        QString bericht;
        tekst::VoegRegelToe(bericht, QStringLiteral("Controleer de ingaven."));
        tekst::VoegRegelToe(bericht, QString());
        for (const QString& regel : regels) tekst::VoegRegelToe(bericht, regel);
        eindstand_ = tellers_;
        uitkomst_ = Uitkomst::Geweigerd;
        omgeving_.toonBericht(bericht, tk::Icoon::Informatie);
        return false;
    }
    // The layout warnings and the header line are asked about before anything is locked.
    if (!vraagVoorStart()) {
        uitkomst_ = Uitkomst::Geweigerd;
        return false;
    }
    aanvaard_ = invoerAlsProfiel(QString());
    return true;
}

bool frmMain::openVerslag(bool proef) {
    // A report file asked for is opened first: a run that cannot write it writes nothing.
    auto verslag = std::make_unique<Verslag>(inst_.prijsdrempel, proef, inst_.prijsmaximum);
    verslag->zetBron(lblBestand.caption(), QDateTime::currentDateTime());
    if (!verslagbestand.isEmpty()) {
        try {
            verslag->schrijfNaar(verslagbestand);
        } catch (const Fout& f) {
            uitkomst_ = Uitkomst::Fout;
            toonFout(f.beschrijving());
            return false;
        }
    }
    verslag_ = std::move(verslag);
    return true;
}

void frmMain::cmd_Click() {
    if (!startAanvaard()) return;
    const bool proef = CheckProefimport.value() == 1;
    if (!openVerslag(proef)) return;

    vergrendel(true);
    bezig_ = true;
    // Every run begins at 0, whatever the one before it left.
    tellers_.nulVoorNieuweRun();
    Runuitkomst run;
    bool mislukt = false;
    QString fout;
    try {
        Importbedieningen b = importbedieningen();
        Runstaat staat{tellers_, stopverzoek_, scheidingsteken_, inst_.regelsPerTransactie, verslag_.get(), proef};
        if (houdJournaalBij) staat.journaalmap = journaalmap(inst_);
        staat.duurzaam = duurzaam;
        staat.databank = databank();
        staat.foutgrens = inst_.foutgrens;
        staat.doorgaanBovenFoutgrens = [this](const QString& melding) {
            return omgeving_.vraagJaNee(melding + QStringLiteral(". ") + koppelingsvraag, tk::Antwoord::Nee);
        };
        run = ImporteerBestand(b, staat, *pool_, verbindingsinstellingen_.Connectionstring, codetabel_, omgeving_);
        if (run.einde == Runuitkomst::BestandNietGeopend) {
            mislukt = true;
            fout = run.foutmelding;
        }
    } catch (const Onderbreking&) {
        stopverzoek_ = true; // Stop ended a wait for the database: the run ends as a stop
    } catch (const std::exception& e) {
        mislukt = true;
        fout = QString::fromStdString(e.what());
    }
    bezig_ = false;
    eindstand_ = tellers_;
    runopmerkingen_ = run.opmerkingen;
    if (!verslag_->sluit() && !mislukt) {
        mislukt = true;
        fout = verslag_->schrijffout();
    }

    // A run that stopped or failed says what stays stored (a dry run stores nothing).
    if ((stopverzoek_ || mislukt) && !proef) verslag_->zetOpgeslagen(opgeslagenTekst(eindstand_));
    rondRunAf(run, mislukt, fout, proef);
}

void frmMain::rondRunAf(const Runuitkomst& run, bool mislukt, const QString& fout, bool proef) {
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
        tellers_.nulVoorNieuweRun();
        tellerweergave().toon(tellers_);
        return;
    }
    if (run.einde == Runuitkomst::BovenFoutgrens) {
        // The operator said the mapping is wrong: nothing is stored, the report shows why and
        // says so (its price check still lists the lines the guard looked at).
        verslag_->zetOpgeslagen(opgeslagenTekst(Importtellers{}));
        stopverzoek_ = false;
        uitkomst_ = Uitkomst::BovenFoutgrens;
        vergrendel(false);
        toonVerslagAlsNodig();
        tellers_.nulVoorNieuweRun();
        tellerweergave().toon(tellers_);
        pbVoortgang.zet(0, tellers_.aantalRegels, QString());
        return;
    }
    if (!stopverzoek_ && proef) {
        // Nothing was stored: the operator adjusts and starts again. The counters stay on
        // screen beside the report; the next run counts from 0 as every run does.
        uitkomst_ = Uitkomst::ProefGereed;
        QString bericht = QStringLiteral("Proefimport gereed: niets opgeslagen.");
        if (!run.foutgrensmelding.isEmpty())
            bericht += QStringLiteral("\r\n\r\nLet op: ") + run.foutgrensmelding +
                       // True for the window (which asks) and for batch mode (which needs
                       // --negeer-foutgrens) alike.
                       QStringLiteral(". Klopt de koppeling van de kolommen? Een echte run slaat hier niets op zonder "
                                      "bevestiging.");
        omgeving_.toonBericht(bericht, tk::Icoon::Informatie);
        vergrendel(false);
        toonVerslagAlsNodig();
        return;
    }
    if (!stopverzoek_) {
        uitkomst_ = Uitkomst::Gereed;
        omgeving_.toonBericht(QStringLiteral("Gereed!"), tk::Icoon::Informatie);
        toonVerslagAlsNodig(); // the program ends when it is closed
        omgeving_.beeindig();
        return;
    }
    stopverzoek_ = false;
    uitkomst_ = Uitkomst::Onderbroken;
    omgeving_.toonBericht(QStringLiteral("Onderbroken!"), tk::Icoon::Informatie);
    vergrendel(false);
    tellers_.nulVoorNieuweRun();
    tellerweergave().toon(tellers_);
    pbVoortgang.zet(0, tellers_.aantalRegels, QString());
}
