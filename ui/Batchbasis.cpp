/*
 * Sets up the connection pool, Stop and the settings' outcome that a batch command works with. The
 * pool calls wachtenStoppen to learn whether to give up a wait, and a click on Stop reaches it
 * through stopverzoek.
 */
#include "ui/Batchbasis.h"
#include "app/Journaalmap.h"
#include "ui/Installatiedatabase.h"

#include <QTextStream>

Batchbasis::Batchbasis(const Installatie& installatie)
    : inst(installatie), codetabel(inst.codetabel), pool(databasekeuze(inst)), opstart(startOp(inst)) {
    // Both lambdas hold this object's address, so the object must stay where it is for as long as
    // pool and stop can call them.
    pool.stopWachten = [this] { return wachtenStoppen(); };
    stop.bijKlik = [this] { stopverzoek = true; };
    stop.setEnabled(false);
    // Journals past their keeping time go at start-up, before any run adds one.
    ruimJournalenOp(journaalmap(inst), inst.journaalbewaartijd);
}

bool Batchbasis::opstartGoed() const {
    QTextStream uit(stderr);
    for (const QString& w : inst.waarschuwingen) uit << w << Qt::endl;
    for (const QString& f : opstart.fouten) uit << f << Qt::endl;
    return opstart.fouten.isEmpty();
}

void Batchbasis::zetBezig(bool aan) {
    bezig_ = aan;
    stop.setEnabled(aan);
}

bool Batchbasis::wachtenStoppen() {
    // Handling events first lets a Stop click set stopverzoek before it is returned.
    if (bezig_) omgeving.verwerkGebeurtenissen();
    if (omgeving.stopVanBuiten()) stopverzoek = true;
    return stopverzoek;
}

QString berichttekst(const tk::HeadlessOmgeving::Bericht& b) {
    QStringList regels = b.tekst.split(QStringLiteral("\r\n"));
    if (regels.size() > 1 && regels.back().isEmpty()) regels.removeLast();
    return regels.join(u'\n');
}
