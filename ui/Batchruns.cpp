/*
 * Lists the journal's runs and undoes one of them, both from Journaal::lijst and with runregel for
 * a run's line. Batchbasis is constructed first, as that clears expired journals from the folder
 * the list is then read from. An undo picks its run, hooks up the messages and the stop signal,
 * hands the work to draaiRunTerugUit, and takes its output and exit code from the outcome and the
 * report.
 */
#include "ui/Batchruns.h"
#include "ui/Batchstop.h"
#include "ui/Batchbasis.h"
#include "ui/Naamsuggestie.h"
#include "ui/Runeinde.h"
#include "ui/Terugdraaiing.h"
#include "app/Journaalmap.h"
#include "db/Journaal.h"

#include <QTextStream>

namespace {

QString runregel(const Runoverzicht& r) {
    // An unreadable run still gets its line, with the reason in place of the figures.
    if (!r.fout.isEmpty()) return QStringLiteral("%1  onleesbaar: %2").arg(r.naam, r.fout);
    QString status;
    // The order of the tests matters: a run marked as undone is shown so whatever its open changes
    // say. Otherwise, of 10 changes, 4 still open gives "deels teruggedraaid" and 10 still open
    // "niet teruggedraaid".
    if (r.teruggedraaid)
        status = QStringLiteral("teruggedraaid %1 (%2 teruggezet, %3 verwijderd, %4 overgeslagen)")
                     .arg(r.teruggedraaid->toString(QStringLiteral("yyyy-MM-dd HH:mm")))
                     .arg(r.terug.teruggezet).arg(r.terug.verwijderd).arg(r.terug.overgeslagen);
    else if (r.wijzigingen == 0) status = QStringLiteral("niets terug te draaien");
    else if (r.openWijzigingen < r.wijzigingen) status = QStringLiteral("deels teruggedraaid");
    else status = QStringLiteral("niet teruggedraaid");
    return QStringLiteral("%1  %2  %3  einde: %4  voortgang %5, overgeslagen %6, aangemaakt %7, geupdate %8  %9")
        .arg(r.naam, r.begonnen.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), r.invoer.bestand, r.einde)
        .arg(r.tellers.voortgang).arg(r.tellers.overgeslagen).arg(r.tellers.aangemaakt).arg(r.tellers.geupdate)
        .arg(status);
}

} // namespace

int toonRuns(const Installatie& installatie) {
    const Batchbasis basis(installatie);
    if (!basis.opstartGoed()) return 2;
    QTextStream uit(stdout);
    const QVector<Runoverzicht> runs = Journaal::lijst(journaalmap(installatie));
    if (runs.isEmpty()) uit << "Geen runs in het journaal." << Qt::endl;
    for (const Runoverzicht& r : runs) uit << runregel(r) << Qt::endl;
    return 0;
}

int voerTerugdraaienUit(const Installatie& installatie, const QString& run, bool proef) {
    QTextStream uit(stdout), fout(stderr);
    Batchbasis basis(installatie);
    if (!basis.opstartGoed()) return 2;
    uit << basis.opstart.titel << Qt::endl;
    const QVector<Runoverzicht> runs = Journaal::lijst(journaalmap(installatie));
    // Points into runs, which must therefore stay unchanged until the last use of gekozen.
    const Runoverzicht* gekozen = nullptr;
    for (const Runoverzicht& r : runs) {
        // Without a name, the first readable run with open changes and no undone mark is taken, so
        // a partly undone run can be picked again. A name must match exactly and skips those
        // tests; an unreadable run chosen that way is refused further down.
        if (run.isEmpty() ? (r.fout.isEmpty() && r.openWijzigingen > 0 && !r.teruggedraaid) : r.naam == run) {
            gekozen = &r;
            break;
        }
    }
    if (!gekozen) {
        if (run.isEmpty()) fout << "Er is geen run om terug te draaien (zie --toon-runs)." << Qt::endl;
        else {
            QStringList namen;
            for (const Runoverzicht& r : runs) namen << r.naam;
            fout << metSuggestie(QStringLiteral("Onbekende run \"%1\"").arg(run), run, namen) << " (zie --toon-runs)"
                 << Qt::endl;
        }
        return 2;
    }
    if (!gekozen->fout.isEmpty()) {
        fout << gekozen->fout << Qt::endl;
        return 2;
    }
    uit << "Run: " << runregel(*gekozen) << Qt::endl;
    // Must be in place before the undo starts, or messages shown during it would not reach this
    // output.
    basis.omgeving.bijBericht = [&](const tk::HeadlessOmgeving::Bericht& b) {
        uit << "Bericht: " << berichttekst(b) << Qt::endl;
    };
    volgStopsignaal(basis.omgeving, basis.stop);
    vangBatchstop();

    // As the window's undo, its counters printed below rather than in the message.
    const std::unique_ptr<Verslag> verslag = openTerugdraaiverslag(installatie, proef);
    basis.stopverzoek = false;
    // Busy spans just the undo itself: during it a wait for the database also handles events,
    // which is how a signal gets to click Stop.
    basis.zetBezig(true);
    const Terugdraaiverloop verloop =
        draaiRunTerugUit(gekozen->pad, Terugdraaistaat{basis.stopverzoek, installatie.regelsPerTransactie, verslag.get(), proef, {}},
                         basis.pool, basis.connectionstring(), basis.omgeving);
    basis.zetBezig(false);
    verslag->sluit();
    basis.stopverzoek = false;
    // No outcome means the undo failed; verloop.fout then holds the reason and no counters are
    // printed.
    if (!verloop.uitkomst) {
        basis.omgeving.toonBericht(foutbericht(verloop.fout), tk::Icoon::Informatie);
        return 2;
    }
    basis.omgeving.toonBericht(terugdraaieinde(*verloop.uitkomst, proef, false).bericht, tk::Icoon::Informatie);

    const Terugdraaiuitkomst& t = *verloop.uitkomst;
    uit << "Teruggezet: " << t.tellers.teruggezet << Qt::endl
        << "Verwijderd: " << t.tellers.verwijderd << Qt::endl
        << "Overgeslagen: " << t.tellers.overgeslagen << Qt::endl;
    for (const Verslag::Totaal& totaal : verslag->totalen()) uit << "Reden: " << totaal.reden << ": " << totaal.aantal << Qt::endl;
    for (const Verslagregel& r : verslag->regels())
        fout << "Blijft staan: " << r.veld << (r.artikelnummer.isEmpty() ? QString() : QStringLiteral(" (") + r.artikelnummer + u')')
             << ": " << r.reden << ": " << r.gevonden << Qt::endl;
    // A stop outranks rows left alone: stopped with 2 rows left alone gives 3, finished with the
    // same 2 gives 1.
    if (t.gestopt) return 3;
    return t.tellers.overgeslagen > 0 ? 1 : 0;
}
