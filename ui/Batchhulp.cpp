/*
 * Builds the help text from the table of options, so that an option in a listed group shows up
 * under its heading without a change here. batchHulp lays down the fixed usage lines, walks the
 * groups and then adds the closing paragraphs. omgebroken wraps the options and the paragraphs,
 * while the usage lines go in as they stand.
 */
#include "ui/Batchhulp.h"
#include "ui/Opdrachtopties.h"
#include "Versie.h"

#include <utility>

namespace {

// `kop` in the left column, `tekst` beside it wrapped at `breedte`, each further line (and
// the first, when `kop` leaves no room) indented to `inspring`.
QString omgebroken(const QString& kop, const QString& tekst, int inspring, int breedte = 80) {
    QString uit, regel = kop;
    // Two spaces must fit between the columns: with inspring 26 a kop of 24 characters shares its
    // line with the text, while one of 25 gets a line to itself and the text starts below it.
    if (!kop.isEmpty() && kop.size() + 2 > inspring) {
        uit = kop + u'\n';
        regel.clear();
    }
    regel = regel.leftJustified(inspring);
    bool leeg = true; // no word on this line yet
    for (const QString& woord : tekst.split(u' ', Qt::SkipEmptyParts)) {
        // The 1 is the space before the word: at width 80 a line of 75 characters still takes a
        // word of 4, but not one of 5. A word too long for the width is not cut, since a line
        // without words takes whatever comes.
        if (!leeg && regel.size() + 1 + woord.size() > breedte) {
            uit += regel + u'\n';
            regel = QString(inspring, u' ');
            leeg = true;
        }
        regel += (leeg ? QString() : QStringLiteral(" ")) + woord;
        leeg = false;
    }
    return uit + regel + u'\n';
}

QString alsLijst(const QStringList& namen) { return namen.join(QStringLiteral(", ")); }

} // namespace

QString versieregel() {
    return QStringLiteral("artikelimport %1.%2.%3.%4").arg(versie::major).arg(versie::minor).arg(versie::patch).arg(versie::tweak);
}

QString batchHulp() {
    const int inspring = 26;
    QString hulp = QStringLiteral(
        "Gebruik:\n"
        "  artikelimport [--programmamap MAP] [[--bestand] PAD]         het venster\n"
        "  artikelimport [--programmamap MAP] --batch BESTAND [opties]  zonder venster\n"
        "  artikelimport [--programmamap MAP] --terugdraaien [RUN]      terugdraaien\n"
        "  artikelimport [--programmamap MAP] --toon-instellingen       de instellingen\n"
        "  artikelimport [--programmamap MAP] --schermafdruk PNG        een afbeelding\n");
    // The order here is the order in the help, and an option whose group is not in this list is
    // left out of it.
    const std::pair<Optiegroep, const char*> koppen[] = {
        {Optiegroep::Invoer, "Invoer:"},
        {Optiegroep::Batch, "Opties van --batch:"},
        {Optiegroep::Terugdraaien, "Een run terugdraaien:"},
        {Optiegroep::Uitvoer, "Uitvoer:"},
    };
    for (const auto& [groep, kop] : koppen) {
        hulp += u'\n' + QLatin1String(kop) + u'\n';
        for (const Optiedef& d : opdrachtopties) {
            if (d.groep != groep) continue;
            QString links = QStringLiteral("  ") + (d.kort ? QStringLiteral("-%1, ").arg(QLatin1String(d.kort)) : QString()) +
                            optietekst(d);
            if (d.waardenaam) links += u' ' + QLatin1String(d.waardenaam);
            // The placeholders are filled in before wrapping, so that the inserted names are
            // wrapped along with the rest of the explanation.
            QString uitleg = QString::fromUtf8(d.uitleg)
                                 .replace(QLatin1String("{velden}"), alsLijst(veldnamen()))
                                 .replace(QLatin1String("{opties}"), alsLijst(batchOptienamen()));
            if (d.oudeNaam) uitleg += QStringLiteral(" (ook nog: --%1)").arg(QLatin1String(d.oudeNaam));
            hulp += omgebroken(links, uitleg, inspring);
        }
    }
    hulp += u'\n';
    // A comma ends a paragraph; neighbouring literals without one join into a single paragraph.
    // With no kop and indent 0, omgebroken uses the full width.
    for (const char* alinea :
         {"De waarden van --batch gaan ongewijzigd in de vakken van het venster, zoals getypt.",
          "Uitvoer van --batch: de titel, de codering, het regeleinde en het decimaalteken waarmee de lijst "
          "gelezen wordt, elk bericht als 'Bericht: ...', dan de vijf tellers, per reden 'Reden: <reden>: "
          "<aantal>', de prijscontrole als 'Prijscontrole: ...' (en 'Profiel bewaard: NAAM'). Waarschuwingen "
          "over de indeling van de lijst gaan naar de foutuitvoer.",
          "Afsluitcode: 0 Gereed! of een voltooide proefimport, 1 ingaven geweigerd (ook een lijst met een andere "
          "indeling dan het profiel, of eerste regels boven de Foutgrens), 2 kon niet (verder) draaien (database, bestand, instellingen, verslag), "
          "3 Onderbroken!",
          "Ctrl+C of SIGTERM tijdens een run werkt als Stop: de regel in bewerking wordt afgemaakt. Wacht de "
          "tool op de database (een slot van een ander programma, de aanmelding bij de server), dan stopt dat "
          "wachten binnen een seconde en wordt het open blok regels teruggedraaid.",
          "Getallen in Statiegeld, Verwijderingsbijdrage, Min, Max, de beginregel en de factoren volgen de "
          "landinstellingen (LC_ALL, anders LC_NUMERIC, anders LANG)."})
        hulp += omgebroken({}, QString::fromUtf8(alinea), 0);
    return hulp;
}
