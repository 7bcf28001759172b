/*
 * Prepares, runs and closes off one import on behalf of a caller that owns the counters, the stop
 * flag and the report. openRunverslag comes first, runstaat bundles what the run needs, voerRunUit
 * turns exceptions into a Runverloop, and sluitRunverslag may still change that result. The last
 * two functions produce texts about the database in use.
 */
#include "ui/Importrun.h"
#include "common/Fout.h"
#include "app/Journaalmap.h"
#include "db/Databaseclients.h"
#include "ui/Runeinde.h"
#include "ui/Startvragen.h"

#include <QDateTime>

std::unique_ptr<Verslag> openRunverslag(const Installatie& inst, bool proef, const QString& bron, const QString& bestand) {
    auto verslag = std::make_unique<Verslag>(inst.prijsdrempel, proef, inst.prijsmaximum);
    verslag->zetBron(bron, QDateTime::currentDateTime());
    if (!bestand.isEmpty()) verslag->schrijfNaar(bestand);
    return verslag;
}

Runstaat runstaat(const Installatie& inst, const Verbindingsinstellingen& verbindingsinstellingen, Importtellers& tellers,
                  const bool& stopverzoek, const QString& scheidingsteken, Verslag* verslag, bool proef,
                  tk::Omgeving& omgeving) {
    Runstaat staat{tellers, stopverzoek, scheidingsteken, inst.regelsPerTransactie, verslag, proef};
    staat.journaalmap = journaalmap(inst);
    staat.database = rundatabase(inst, verbindingsinstellingen);
    staat.foutgrens = inst.foutgrens;
    // Keeps a reference to omgeving, which must therefore outlive the Runstaat and its copies.
    staat.doorgaanBovenFoutgrens = [&omgeving](const QString& melding) {
        return omgeving.vraagJaNee(melding + QStringLiteral(". ") + koppelingsvraag, tk::Antwoord::Nee);
    };
    return staat;
}

Runverloop voerRunUit(Importbedieningen& b, const Runstaat& staat, Verbindingspool& pool, const QString& connectionstring,
                      const Codetabel& codetabel, tk::Omgeving& omgeving, bool& stopverzoek) {
    Runverloop uit;
    // Onderbreking has its own handler ahead of the general one, so a stop is not counted as a
    // failure: mislukt stays false and fout empty. A file that could not be opened arrives as an
    // ordinary result and is turned into a failure here.
    try {
        uit.run = ImporteerBestand(b, staat, pool, connectionstring, codetabel, omgeving);
        if (uit.run.einde == Runuitkomst::BestandNietGeopend) {
            uit.mislukt = true;
            uit.fout = uit.run.foutmelding;
        }
    } catch (const Onderbreking&) {
        stopverzoek = true; // Stop ended a wait for the database: the run ends as a stop
    } catch (const std::exception& e) {
        uit.mislukt = true;
        uit.fout = QString::fromStdString(e.what());
    }
    return uit;
}

void sluitRunverslag(Verslag& verslag, Runverloop& verloop, bool proef, bool gestopt, const Importtellers& eindstand) {
    // sluit stands first in the test so that the report is closed after a failed run too. Such a
    // run keeps its own error, because the second half then prevents overwriting it.
    if (!verslag.sluit() && !verloop.mislukt) {
        verloop.mislukt = true;
        verloop.fout = verslag.schrijffout();
    }
    if ((gestopt || verloop.mislukt) && !proef) verslag.zetOpgeslagen(opgeslagenTekst(eindstand));
}

QString rundatabase(const Installatie& inst, const Verbindingsinstellingen& v) {
    // Client "X", server "S" and database "D" give "X: S\D".
    return QStringLiteral("%1: %2\\%3").arg(inst.databaseclient, v.Servernaam, v.Databasenaam);
}

QString proefslotmelding(const Databasekeuze& keuze) {
    // On the host's database the dry run's locks reach other users: it is one transaction
    // from start to end.
    const Databaseclient* c = zoekDatabaseclient(keuze.client);
    // A client that is not found is treated like one that is not shared: there is no message.
    if (!c || !c->gedeeld) return {};
    return QStringLiteral("Op SQL Server blijven de artikelen die de proefimport raakt voor andere gebruikers "
                          "vergrendeld tot de proefimport klaar is.");
}
