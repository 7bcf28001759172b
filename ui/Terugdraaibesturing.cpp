// Undoing an earlier run: the list of runs, the undo itself and how it ends.
#include "app/Journaalmap.h"
#include "import/Terugdraaien.h"
#include "ui/Terugdraaiing.h"
#include "ui/frmMain.h"

QVector<Runoverzicht> frmMain::runs() const { return Journaal::lijst(journaalmap(inst_)); }

void frmMain::cmdTerugdraaien_Click() {
    // Without a face kiesRun is unset, and calling an empty std::function throws, so the click
    // then does nothing.
    if (!kiesRun) return;
    const std::optional<QString> gekozen = kiesRun(runs());
    if (gekozen) draaiTerug(*gekozen);
}

// Runs the undo to its end before returning. The window is locked and bezig_ set first, and both
// are released before the closing message, so the operator can use the window again afterwards. An
// undo that could not run leaves terug_ empty, which is how a failure is told from an outcome.
void frmMain::draaiTerug(const QString& journaal) {
    const bool proef = CheckProefimport.value() == 1;
    verslag_ = openTerugdraaiverslag(inst_, proef);
    terug_.reset();
    // A Stop left from before must not end this undo at its start.
    stopverzoek_ = false;
    vergrendel(true);
    bezig_ = true;
    tellers_.nulVoorNieuweRun();
    tellerweergave().toon(tellers_);
    lblAfgekeurd.setCaption(QStringLiteral("0"));
    auto toon = [this](const Terugdraaitellers& t, int64_t verwerkt, int64_t totaal) {
        lblProgress.setCaption(QString::number(verwerkt));
        lblAfgekeurd.setCaption(QString::number(t.overgeslagen));
        pbVoortgang.zet(verwerkt, totaal,
                        QStringLiteral("teruggezet %1, verwijderd %2").arg(t.teruggezet).arg(t.verwijderd));
    };
    const Terugdraaiverloop verloop =
        draaiRunTerugUit(journaal, Terugdraaistaat{stopverzoek_, inst_.regelsPerTransactie, verslag_.get(), proef, toon},
                         *pool_, verbindingsinstellingen_.Connectionstring, omgeving_);
    terug_ = verloop.uitkomst;
    bezig_ = false;
    verslag_->sluit();
    vergrendel(false);
    stopverzoek_ = false;
    // SluitVerzoek refused the close while bezig_ was true and left this flag, so the program ends
    // here: no closing message, and Onderbroken even if the undo had just finished.
    if (sluitenGevraagd_) {
        uitkomst_ = Uitkomst::Onderbroken;
        omgeving_.beeindig();
        return;
    }
    if (!terug_) {
        uitkomst_ = Uitkomst::Fout;
        toonFout(verloop.fout);
        return;
    }
    const Runeinde einde = terugdraaieinde(*terug_, proef, tellersInTerugdraaibericht);
    uitkomst_ = einde.uitkomst;
    omgeving_.toonBericht(einde.bericht, tk::Icoon::Informatie);
    toonVerslagAlsNodig();
}
