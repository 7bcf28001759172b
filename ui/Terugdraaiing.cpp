/*
 * Carries an undo from its report to its closing message, turning exceptions into values on the
 * way. draaiRunTerugUit returns either an outcome or an error text; an outcome goes on to
 * terugdraaieinde, which derives the message and the result from the same flags. No state is kept
 * between the calls.
 */
#include "ui/Terugdraaiing.h"
#include "common/Fout.h"

std::unique_ptr<Verslag> openTerugdraaiverslag(const Installatie& inst, bool proef) {
    auto verslag = std::make_unique<Verslag>(inst.prijsdrempel, proef);
    verslag->zetTerugdraaien();
    return verslag;
}

Terugdraaiverloop draaiRunTerugUit(const QString& journaal, const Terugdraaistaat& staat, Verbindingspool& pool,
                                   const QString& connectionstring, tk::Omgeving& omgeving) {
    Terugdraaiverloop uit;
    try {
        uit.uitkomst = DraaiRunTerug(journaal, staat, pool, connectionstring, omgeving);
    } catch (const Onderbreking&) {
        // Built from the stop alone, so its counters and its list of newer runs hold defaults, not
        // the progress made before the break.
        uit.uitkomst = Terugdraaiuitkomst{true, {}, {}};
    } catch (const std::exception& e) {
        uit.fout = QString::fromStdString(e.what());
    }
    return uit;
}

// A stop outranks a dry run, in the text and in the result alike: a stopped dry run says
// "Onderbroken!" and returns Onderbroken, not ProefGereed. With 2 records skipped, the remark on
// changed records is added even when metTellers is false.
Runeinde terugdraaieinde(const Terugdraaiuitkomst& u, bool proef, bool metTellers) {
    const Terugdraaitellers& t = u.tellers;
    QString bericht = u.gestopt ? QStringLiteral("Onderbroken!")
                      : proef   ? QStringLiteral("Proef terugdraaien gereed: niets opgeslagen.")
                                : QStringLiteral("Terugdraaien gereed!");
    if (metTellers)
        bericht += QStringLiteral("\r\n\r\nTeruggezet: %1\r\nVerwijderd: %2\r\nOvergeslagen: %3")
                       .arg(t.teruggezet).arg(t.verwijderd).arg(t.overgeslagen);
    if (t.overgeslagen > 0)
        bericht += QStringLiteral("\r\n\r\nRecords die na de import zijn gewijzigd, zijn blijven staan (zie het verslag).");
    if (!u.nieuwereRuns.isEmpty())
        bericht += QStringLiteral("\r\n\r\nLet op: de nieuwere run(s) %1 zijn niet teruggedraaid; wat zij schreven blijft staan.")
                       .arg(u.nieuwereRuns.join(QStringLiteral(", ")));
    const Startuitkomst uitkomst = u.gestopt ? Startuitkomst::Onderbroken
                                   : proef   ? Startuitkomst::ProefGereed
                                             : Startuitkomst::Gereed;
    return {uitkomst, bericht};
}
