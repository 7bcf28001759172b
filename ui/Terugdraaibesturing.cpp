// Undoing an earlier run: the list of runs, the undo itself and how it ends.
#include "app/Journaalmap.h"
#include "common/Fout.h"
#include "import/Terugdraaien.h"
#include "ui/frmMain.h"

QVector<Runoverzicht> frmMain::runs() const { return Journaal::lijst(journaalmap(inst_)); }

void frmMain::cmdTerugdraaien_Click() {
    if (!kiesRun) return;
    const std::optional<QString> gekozen = kiesRun(runs());
    if (gekozen) draaiTerug(*gekozen);
}

void frmMain::draaiTerug(const QString& journaal) {
    const bool proef = CheckProefimport.value() == 1;
    verslag_ = std::make_unique<Verslag>(inst_.prijsdrempel, proef);
    verslag_->zetTerugdraaien();
    terug_.reset();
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
    QString fout;
    try {
        terug_ = DraaiRunTerug(journaal, Terugdraaistaat{stopverzoek_, inst_.regelsPerTransactie, verslag_.get(), proef, toon},
                               *pool_, verbindingsinstellingen_.Connectionstring, omgeving_);
    } catch (const Onderbreking&) {
        terug_ = Terugdraaiuitkomst{true, {}, {}};
    } catch (const std::exception& e) {
        fout = QString::fromStdString(e.what());
    }
    bezig_ = false;
    verslag_->sluit();
    vergrendel(false);
    stopverzoek_ = false;
    if (sluitenGevraagd_) {
        uitkomst_ = Uitkomst::Onderbroken;
        omgeving_.beeindig();
        return;
    }
    if (!terug_) {
        uitkomst_ = Uitkomst::Fout;
        toonFout(fout);
        return;
    }
    const Terugdraaitellers& t = terug_->tellers;
    QString bericht = terug_->gestopt ? QStringLiteral("Onderbroken!")
                      : proef         ? QStringLiteral("Proef terugdraaien gereed: niets opgeslagen.")
                                      : QStringLiteral("Terugdraaien gereed!");
    if (tellersInTerugdraaibericht)
        bericht += QStringLiteral("\r\n\r\nTeruggezet: %1\r\nVerwijderd: %2\r\nOvergeslagen: %3")
                       .arg(t.teruggezet).arg(t.verwijderd).arg(t.overgeslagen);
    if (t.overgeslagen > 0)
        bericht += QStringLiteral("\r\n\r\nRecords die na de import zijn gewijzigd, zijn blijven staan (zie het verslag).");
    if (!terug_->nieuwereRuns.isEmpty())
        bericht += QStringLiteral("\r\n\r\nLet op: de nieuwere run(s) %1 zijn niet teruggedraaid; wat zij schreven blijft staan.")
                       .arg(terug_->nieuwereRuns.join(QStringLiteral(", ")));
    uitkomst_ = terug_->gestopt ? Uitkomst::Onderbroken : proef ? Uitkomst::ProefGereed : Uitkomst::Gereed;
    omgeving_.toonBericht(bericht, tk::Icoon::Informatie);
    toonVerslagAlsNodig();
}
