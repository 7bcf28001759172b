/*
 * Holds the command line's options as rows of constant data, with the small lookups that turn a
 * row into text and an argument back into a row. leesOpdrachtregel registers every row with
 * QCommandLineParser before parsing; when an argument is wrong, genoemdeOptie finds its row again
 * so that the error can be worded from it. A row's group also decides where it is refused: a Batch
 * row is an error when the window opens, and only "proef" is let through beside --terugdraaien.
 * The two name lists come from the core's tables, so --kolom and --optie follow those without a
 * change here.
 */
#include "ui/Opdrachtopties.h"
#include "records/Opties.h"
#include "records/Velden.h"

namespace {

// The user's own folder, as the operator knows it on this system.
#ifdef Q_OS_WIN
#define EIGEN_MAP "%APPDATA%\\artikelimport (leeg aangemaakt)"
#else
// A macro and not a constant, because the table joins it to the literals around it, which works
// for string literals only.
#define EIGEN_MAP "$XDG_CONFIG_HOME/artikelimport (meestal ~/.config/artikelimport, leeg aangemaakt)"
#endif



// Rows are filled by position, so a value left out at the end takes its default from Optiedef.
// "vanaf-regel" stops after its control name, so "--vanaf-regel=" is accepted and gives an empty
// text; "batch" ends in false, so "--batch=" is refused. "terugdraaien" must keep that default,
// since metLegeRun turns a lone --terugdraaien into one with an empty value. Rows with a control
// name reach Batchopdracht::teksten in table order, not in the order typed.
const Optiedef alleOpties[] = {
    {Optiegroep::Invoer, "programmamap", nullptr, "MAP",
     "map met artikelimport.ini, iodb.sys en de SQLite-database. Zonder deze optie: de map in ARTIKELIMPORT_MAP, "
     "anders de map van het programma als daar artikelimport.ini of iodb.sys staat, anders " EIGEN_MAP,
     "verwacht een map", nullptr, false},
    {Optiegroep::Invoer, "batch", nullptr, "BESTAND", "importeert BESTAND zonder venster, zoals Start in het venster",
     "verwacht een bestand", nullptr, false},
    {Optiegroep::Invoer, "bestand", nullptr, "PAD", "opent het venster met PAD al gekozen", "verwacht een pad", nullptr,
     false},
    {Optiegroep::Batch, "kolom", nullptr, "VELD=TEKST",
     "kolom van een veld (herhaalbaar), als nummer of als de tekst van de kolom op de eerste regel (kopregel); VELD "
     "is een van: {velden}",
     "verwacht VELD=TEKST"},
    {Optiegroep::Batch, "vervangende-leverancier", nullptr, "TEKST", "Leveranciersnummer indien niet opgegeven", "verwacht een waarde",
     "txtVervangendeLeverancier", true, "leverancier"},
    {Optiegroep::Batch, "vervangende-artikelgroep", nullptr, "TEKST", "Artikelgroep indien niet opgegeven", "verwacht een waarde",
     "txtVervangendeArtikelgroep", true, "artikelgroep"},
    {Optiegroep::Batch, "vervangende-merkcode", nullptr, "TEKST", "Tecdoc Merkcode indien niet opgegeven", "verwacht een waarde",
     "txtVervangendeMerkcode", true, "merkcode"},
    {Optiegroep::Batch, "vanaf-regel", nullptr, "TEKST", "Begin inlezen vanaf regel (standaard 1)", "verwacht een waarde",
     "txtVanafregel"},
    {Optiegroep::Batch, "factor-verkoop", nullptr, "TEKST", "Factor Verkoopprijs (standaard 1)", "verwacht een waarde",
     "txtFactorVerkoop"},
    {Optiegroep::Batch, "factor-inkoop", nullptr, "TEKST", "Factor Inkoopprijs (standaard 1)", "verwacht een waarde",
     "txtFactorInkoop"},
    {Optiegroep::Batch, "optie", nullptr, "NAAM",
     "vinkt een optie aan (herhaalbaar, in deze volgorde); NAAM is een van: {opties}", "verwacht een naam"},
    {Optiegroep::Batch, "zonder-optie", nullptr, "NAAM", "vinkt een optie uit die het profiel aanvinkt (herhaalbaar)",
     "verwacht een naam"},
    {Optiegroep::Batch, "profiel", nullptr, "NAAM",
     "vult alles in uit het leveranciersprofiel NAAM in profielen.ini in de programmamap, voor de andere opties "
     "(die gaan dan voor)",
     "verwacht een naam", nullptr, false},
    {Optiegroep::Batch, "bewaar-profiel", nullptr, "NAAM",
     "bewaart de invoer als leveranciersprofiel NAAM zodra Start haar aanvaardt", "verwacht een naam", nullptr, false},
    {Optiegroep::Batch, "negeer-indeling", nullptr, nullptr,
     "importeert ook als de lijst niet meer de indeling van het profiel heeft (andere kolommen, kopregel of "
     "scheidingsteken); zonder deze optie wordt zo'n run geweigerd"},
    {Optiegroep::Batch, "negeer-foutgrens", nullptr, nullptr,
     "importeert ook als meer van de eerste regels dan de Foutgrens (artikelimport.ini) overgeslagen zijn of een "
     "onwaarschijnlijke prijs hebben; zonder deze optie stopt de run dan voor er iets is opgeslagen (afsluitcode 1)"},
    {Optiegroep::Batch, "proef", nullptr, nullptr,
     "Proefimport (niets opslaan): alles als bij een echte run, in een transactie die aan het eind wordt "
     "teruggedraaid"},
    {Optiegroep::Batch, "verslag", nullptr, "BESTAND",
     "schrijft het verslag als CSV (UTF-8, ';') naar BESTAND: elke melding en elk geschreven artikel met zijn "
     "oude en nieuwe prijzen",
     "verwacht een bestand", nullptr, false},
    {Optiegroep::Terugdraaien, "terugdraaien", nullptr, "[RUN]",
     "draait een eerdere run terug: elk record dat de run aanmaakte wordt verwijderd, elk record dat zij wijzigde "
     "krijgt zijn oude waarden terug, maar alleen als het nog bevat wat de run schreef. Zonder RUN: de nieuwste run "
     "die nog niet is teruggedraaid. Met --proef: voorspelt het terugdraaien en slaat niets op"},
    {Optiegroep::Terugdraaien, "toon-runs", nullptr, nullptr,
     "toont de runs in het journaal, de nieuwste eerst: naam (RUN), datum, bestand, tellers en of ze zijn "
     "teruggedraaid"},
    {Optiegroep::Uitvoer, "toon-instellingen", nullptr, nullptr,
     "toont de programmamap en waarom die gekozen is, de titel, server, database en werkstation (nooit het "
     "wachtwoord), het decimaalteken en uit welk bestand server, database en wachtwoord komen"},
    {Optiegroep::Uitvoer, "schermafdruk", nullptr, "PNG", "slaat een afbeelding van het venster op als PNG en stopt",
     "verwacht een bestand", nullptr, false},
    {Optiegroep::Uitvoer, "help", "h", nullptr, "toont deze hulp"},
    {Optiegroep::Uitvoer, "version", nullptr, nullptr, "toont de versie"},
};

} // namespace

// Takes its length from the array, so a new row needs no count changed.
const std::span<const Optiedef> opdrachtopties{alleOpties};

// vindNaam searches this list for --optie and --zonder-optie alike and returns the spelling found
// here, whatever letter case was typed.
QStringList batchOptienamen() {
    QStringList namen;
    for (const Optieinfo& o : optietabel) namen << QString::fromUtf8(o.batchnaam.data(), qsizetype(o.batchnaam.size()));
    return namen;
}

QStringList veldnamen() {
    QStringList namen;
    for (const Veldinfo& v : alleVelden()) namen << v.naam;
    return namen;
}

// Gives the long name even when another was typed: an error about "--leverancier" speaks of
// "--vervangende-leverancier".
QString optietekst(const Optiedef& d) { return QStringLiteral("--") + QLatin1String(d.naam); }

// Matches the whole name, case included. The pointer is into the static table, so it stays valid
// and is not the caller's to free.
const Optiedef* genoemdeOptie(const QString& arg) {
    if (!arg.startsWith(u'-')) return nullptr;
    // Cuts at the first '=' only: "--kolom=A=3" leaves "--kolom".
    QString naam = arg.section(u'=', 0, 0);
    while (naam.startsWith(u'-')) naam.remove(0, 1);
    // The null tests matter: a bare "-" is stripped to an empty name, which would equal an absent
    // short or old name. The first match wins, so no name may occur in two rows.
    for (const Optiedef& d : opdrachtopties)
        if (naam == QLatin1String(d.naam) || (d.kort && naam == QLatin1String(d.kort)) ||
            (d.oudeNaam && naam == QLatin1String(d.oudeNaam)))
            return &d;
    return nullptr;
}

// For "batch" this reads "--batch verwacht een bestand". Switches carry the default text too, so
// leesfout checks waardenaam before calling.
QString zonderWaarde(const Optiedef& d) { return optietekst(d) + u' ' + QLatin1String(d.zonderWaarde); }
