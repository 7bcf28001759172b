// Start and Stop: the input checks, locking the window, the run and how it ends.
#include "common/Fout.h"
#include "import/ImporteerBestand.h"
#include "ui/Importrun.h"
#include "ui/Runbedieningen.h"
#include "ui/Runeinde.h"
#include "ui/Startcontrole.h"
#include "ui/Startvragen.h"
#include "ui/frmMain.h"

namespace {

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

Tellerweergave frmMain::tellerweergave() { return {&lblProgress, &lblAangemaakt, &lblGeupdate}; }

Importbedieningen frmMain::importbedieningen() { return runbedieningen(*this); }

bool frmMain::controleerInvoer() {
    const bool geldig = ::controleerInvoer(importbedieningen(), Catalogus(*pool_, verbindingsinstellingen_.Connectionstring),
                                           lblLevNaam, lblGroepNaam);
    omgeving_.herteken();
    return geldig;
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
    const QStringList regels = weigerregels(geldig, importbedieningen());
    if (!regels.isEmpty()) {
        eindstand_ = tellers_;
        uitkomst_ = Uitkomst::Geweigerd;
        omgeving_.toonBericht(weigerbericht(regels), tk::Icoon::Informatie);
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
    try {
        verslag_ = openRunverslag(inst_, proef, lblBestand.caption(), verslagbestand);
    } catch (const Fout& f) {
        uitkomst_ = Uitkomst::Fout;
        toonFout(f.beschrijving());
        return false;
    }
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
    Runstaat staat = runstaat(inst_, verbindingsinstellingen_, tellers_, stopverzoek_, scheidingsteken_, verslag_.get(), proef, omgeving_);
    if (!houdJournaalBij) staat.journaalmap.clear();
    staat.duurzaam = duurzaam;
    Importbedieningen b = importbedieningen();
    Runverloop verloop = voerRunUit(b, staat, *pool_, verbindingsinstellingen_.Connectionstring, codetabel_, omgeving_, stopverzoek_);
    bezig_ = false;
    eindstand_ = tellers_;
    runopmerkingen_ = verloop.run.opmerkingen;
    sluitRunverslag(*verslag_, verloop, proef, stopverzoek_, eindstand_);
    rondRunAf(verloop.run, verloop.mislukt, verloop.fout, proef);
}

void frmMain::rondRunAf(const Runuitkomst& run, bool mislukt, const QString& fout, bool proef) {
    if (sluitenGevraagd_) {
        // The window was closed during the run: the line in hand is done, now end.
        uitkomst_ = Uitkomst::Onderbroken;
        omgeving_.beeindig();
        return;
    }
    const Runeinde einde = runeinde(run, mislukt, fout, proef, stopverzoek_);
    uitkomst_ = einde.uitkomst;
    switch (einde.uitkomst) {
    case Uitkomst::Fout:
        vergrendel(false);
        stopverzoek_ = false;
        omgeving_.toonBericht(einde.bericht, tk::Icoon::Informatie);
        tellers_.nulVoorNieuweRun();
        tellerweergave().toon(tellers_);
        return;
    case Uitkomst::BovenFoutgrens:
        // Nothing is stored: the report shows why and says so (its price check still lists
        // the lines the guard looked at).
        verslag_->zetOpgeslagen(opgeslagenTekst(Importtellers{}));
        stopverzoek_ = false;
        vergrendel(false);
        toonVerslagAlsNodig();
        tellers_.nulVoorNieuweRun();
        tellerweergave().toon(tellers_);
        pbVoortgang.zet(0, tellers_.aantalRegels, QString());
        return;
    case Uitkomst::ProefGereed:
        // Nothing was stored: the operator adjusts and starts again. The counters stay on
        // screen beside the report; the next run counts from 0 as every run does.
        omgeving_.toonBericht(einde.bericht, tk::Icoon::Informatie);
        vergrendel(false);
        toonVerslagAlsNodig();
        return;
    case Uitkomst::Gereed:
        omgeving_.toonBericht(einde.bericht, tk::Icoon::Informatie);
        toonVerslagAlsNodig(); // the program ends when it is closed
        omgeving_.beeindig();
        return;
    default:
        stopverzoek_ = false;
        omgeving_.toonBericht(einde.bericht, tk::Icoon::Informatie);
        vergrendel(false);
        tellers_.nulVoorNieuweRun();
        tellerweergave().toon(tellers_);
        pbVoortgang.zet(0, tellers_.aantalRegels, QString());
    }
}
