#include "ui/Batch.h"
#include "common/Fout.h"
#include "common/Getal.h"
#include "db/Catalogus.h"
#include "import/Kopvolging.h"
#include "records/Opties.h"
#include "records/Velden.h"
#include "ui/frmMain.h"
#include "toolkit/HeadlessOmgeving.h"
#include "Versie.h"
#include "common/Console.h"
#include "common/Stopsignaal.h"

#include <QCommandLineParser>
#include <QTextStream>
#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {

std::atomic<bool> stopSignaal{false};
void bijStopsignaal() { stopSignaal = true; }

// The names --optie accepts: the batch names of the options table.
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

enum class Groep { Invoer, Batch, Terugdraaien, Uitvoer };

// The user's own folder, as the operator knows it on this system.
#ifdef Q_OS_WIN
#define EIGEN_MAP "%APPDATA%\\artikelimport (leeg aangemaakt)"
#else
#define EIGEN_MAP "$XDG_CONFIG_HOME/artikelimport (meestal ~/.config/artikelimport, leeg aangemaakt)"
#endif

struct Optiedef {
    Groep groep;
    const char* naam;
    const char* kort = nullptr;       // a one-letter name beside the long one
    const char* waardenaam = nullptr; // null: a switch without a value
    const char* uitleg = "";
    const char* zonderWaarde = "verwacht een waarde"; // the error when the value is missing
    const char* bediening = nullptr;  // a text of --batch: the box it fills
    bool leegMag = true;              // an empty value is a value (a box may be emptied)
};

const Optiedef optiedefs[] = {
    {Groep::Invoer, "programmamap", nullptr, "MAP",
     "map met artikelimport.ini, iodb.sys en de SQLite-database. Zonder deze optie: de map in ARTIKELIMPORT_MAP, "
     "anders de map van het programma als daar artikelimport.ini of iodb.sys staat, anders " EIGEN_MAP,
     "verwacht een map", nullptr, false},
    {Groep::Invoer, "batch", nullptr, "BESTAND", "importeert BESTAND zonder venster, zoals Start in het venster",
     "verwacht een bestand", nullptr, false},
    {Groep::Invoer, "bestand", nullptr, "PAD", "opent het venster met PAD al gekozen", "verwacht een pad", nullptr,
     false},
    {Groep::Batch, "kolom", nullptr, "VELD=TEKST",
     "kolom van een veld (herhaalbaar), als nummer of als de tekst van de kolom op de eerste regel (kopregel); VELD "
     "is een van: {velden}",
     "verwacht VELD=TEKST"},
    {Groep::Batch, "leverancier", nullptr, "TEKST", "Leveranciersnummer indien niet opgegeven", "verwacht een waarde",
     "txtVervangendeLeverancier"},
    {Groep::Batch, "artikelgroep", nullptr, "TEKST", "Artikelgroep indien niet opgegeven", "verwacht een waarde",
     "txtVervangendeArtikelgroep"},
    {Groep::Batch, "merkcode", nullptr, "TEKST", "Tecdoc Merkcode indien niet opgegeven", "verwacht een waarde",
     "txtVervangendeMerkcode"},
    {Groep::Batch, "vanaf-regel", nullptr, "TEKST", "Begin inlezen vanaf regel (standaard 1)", "verwacht een waarde",
     "txtVanafregel"},
    {Groep::Batch, "factor-verkoop", nullptr, "TEKST", "Factor Verkoopprijs (standaard 1)", "verwacht een waarde",
     "txtFactorVerkoop"},
    {Groep::Batch, "factor-inkoop", nullptr, "TEKST", "Factor Inkoopprijs (standaard 1)", "verwacht een waarde",
     "txtFactorInkoop"},
    {Groep::Batch, "optie", nullptr, "NAAM",
     "vinkt een optie aan (herhaalbaar, in deze volgorde); NAAM is een van: {opties}", "verwacht een naam"},
    {Groep::Batch, "zonder-optie", nullptr, "NAAM", "vinkt een optie uit die het profiel aanvinkt (herhaalbaar)",
     "verwacht een naam"},
    {Groep::Batch, "profiel", nullptr, "NAAM",
     "vult alles in uit het leveranciersprofiel NAAM in profielen.ini in de programmamap, voor de andere opties "
     "(die gaan dan voor)",
     "verwacht een naam", nullptr, false},
    {Groep::Batch, "bewaar-profiel", nullptr, "NAAM",
     "bewaart de invoer als leveranciersprofiel NAAM zodra Start haar aanvaardt", "verwacht een naam", nullptr, false},
    {Groep::Batch, "negeer-indeling", nullptr, nullptr,
     "importeert ook als de lijst niet meer de indeling van het profiel heeft (andere kolommen, kopregel of "
     "scheidingsteken); zonder deze optie wordt zo'n run geweigerd"},
    {Groep::Batch, "negeer-foutgrens", nullptr, nullptr,
     "importeert ook als meer van de eerste regels dan de Foutgrens (artikelimport.ini) overgeslagen zijn of een "
     "onwaarschijnlijke prijs hebben; zonder deze optie stopt de run dan voor er iets is opgeslagen (afsluitcode 1)"},
    {Groep::Batch, "proef", nullptr, nullptr,
     "Proefimport (niets opslaan): alles als bij een echte run, in een transactie die aan het eind wordt "
     "teruggedraaid"},
    {Groep::Batch, "verslag", nullptr, "BESTAND",
     "schrijft het verslag als CSV (UTF-8, ';') naar BESTAND: elke melding en elk geschreven artikel met zijn "
     "oude en nieuwe prijzen",
     "verwacht een bestand", nullptr, false},
    {Groep::Terugdraaien, "terugdraaien", nullptr, "[RUN]",
     "draait een eerdere run terug: elk record dat de run aanmaakte wordt verwijderd, elk record dat zij wijzigde "
     "krijgt zijn oude waarden terug, maar alleen als het nog bevat wat de run schreef. Zonder RUN: de nieuwste run "
     "die nog niet is teruggedraaid. Met --proef: voorspelt het terugdraaien en slaat niets op"},
    {Groep::Terugdraaien, "toon-runs", nullptr, nullptr,
     "toont de runs in het journaal, de nieuwste eerst: naam (RUN), datum, bestand, tellers en of ze zijn "
     "teruggedraaid"},
    {Groep::Uitvoer, "toon-instellingen", nullptr, nullptr,
     "toont de programmamap en waarom die gekozen is, de titel, server, database en werkstation (nooit het "
     "wachtwoord), het decimaalteken en uit welk bestand server, database en wachtwoord komen"},
    {Groep::Uitvoer, "schermafdruk", nullptr, "PNG", "slaat een afbeelding van het venster op als PNG en stopt",
     "verwacht een bestand", nullptr, false},
    {Groep::Uitvoer, "help", "h", nullptr, "toont deze hulp"},
    {Groep::Uitvoer, "version", nullptr, nullptr, "toont de versie"},
};

QString optietekst(const Optiedef& d) { return QStringLiteral("--") + QLatin1String(d.naam); }

// The option an argument names ("--naam", "-naam", "--naam=waarde"); null for any other.
const Optiedef* genoemdeOptie(const QString& arg) {
    if (!arg.startsWith(u'-')) return nullptr;
    QString naam = arg.section(u'=', 0, 0);
    while (naam.startsWith(u'-')) naam.remove(0, 1);
    for (const Optiedef& d : optiedefs)
        if (naam == QLatin1String(d.naam) || (d.kort && naam == QLatin1String(d.kort))) return &d;
    return nullptr;
}

QString zonderWaarde(const Optiedef& d) { return optietekst(d) + u' ' + QLatin1String(d.zonderWaarde); }

// Edits from one text to the other, letters compared without regard to case.
int afstand(const QString& a, const QString& b) {
    const QString x = a.toLower(), y = b.toLower();
    std::vector<int> vorige(y.size() + 1), huidige(y.size() + 1);
    for (qsizetype j = 0; j <= y.size(); ++j) vorige[j] = int(j);
    for (qsizetype i = 1; i <= x.size(); ++i) {
        huidige[0] = int(i);
        for (qsizetype j = 1; j <= y.size(); ++j)
            huidige[j] = std::min({vorige[j] + 1, huidige[j - 1] + 1, vorige[j - 1] + (x[i - 1] == y[j - 1] ? 0 : 1)});
        std::swap(vorige, huidige);
    }
    return vorige[y.size()];
}

// The valid name an unknown one was most likely meant to be: the one that begins with it,
// else the one a few typing errors away; empty when none is close.
QString dichtstbij(const QString& naam, const QStringList& geldig) {
    QStringList beginnend;
    for (const QString& g : geldig)
        if (naam.size() >= 3 && g.startsWith(naam, Qt::CaseInsensitive)) beginnend << g;
    if (beginnend.size() == 1) return beginnend.first();
    QString beste;
    int minst = std::max<int>(2, int(naam.size()) / 3) + 1;
    for (const QString& g : geldig) {
        const int a = afstand(naam, g);
        if (a < minst) {
            minst = a;
            beste = g;
        }
    }
    return beste;
}

QString metSuggestie(const QString& melding, const QString& naam, const QStringList& geldig) {
    const QString s = dichtstbij(naam, geldig);
    return s.isEmpty() ? melding : melding + QStringLiteral("; bedoelt u \"%1\"?").arg(s);
}

// The valid name in its own spelling, found without regard to case; empty when unknown.
QString vindNaam(const QString& naam, const QStringList& geldig) {
    for (const QString& g : geldig)
        if (g.compare(naam, Qt::CaseInsensitive) == 0) return g;
    return {};
}

// `kop` in the left column, `tekst` beside it wrapped at `breedte`, each further line (and
// the first, when `kop` leaves no room) indented to `inspring`.
QString omgebroken(const QString& kop, const QString& tekst, int inspring, int breedte = 80) {
    QString uit, regel = kop;
    if (!kop.isEmpty() && kop.size() + 2 > inspring) {
        uit = kop + u'\n';
        regel.clear();
    }
    regel = regel.leftJustified(inspring);
    bool leeg = true; // no word on this line yet
    for (const QString& woord : tekst.split(u' ', Qt::SkipEmptyParts)) {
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

// What Start shows beside the substitute boxes, for a batch that has no window: the
// supplier's and the group's name or "NIET GEVONDEN!", and the brand code when given.
QStringList vervangingen(frmMain& venster) {
    QStringList uit;
    const Catalogus catalogus(venster.pool(), venster.verbindingsinstellingen().Connectionstring);
    auto regel = [&](const char* kop, const tk::TextBox& vak, auto&& opzoeken) {
        const QString tekst = vak.text().trimmed();
        if (tekst.isEmpty()) return;
        QString naam;
        try {
            const double nummer = getal::val(tekst);
            if (getal::pastInInt32(nummer)) naam = opzoeken(getal::rondAfInt32(nummer)).trimmed();
        } catch (const Fout&) {
        }
        uit << QStringLiteral("%1: %2 %3").arg(QLatin1String(kop), tekst, naam.isEmpty() ? QStringLiteral("NIET GEVONDEN!") : naam);
    };
    try {
        regel("Vervangende leverancier", venster.txtVervangendeLeverancier,
              [&](int32_t n) { return catalogus.HaalopLeveranciernaam(n); });
        regel("Vervangende artikelgroep", venster.txtVervangendeArtikelgroep,
              [&](int32_t n) { return catalogus.HaalopArtikelgroepnaam(n); });
    } catch (const std::exception&) {
        // The database cannot be asked: Start says so in its own words.
    }
    if (!venster.txtVervangendeMerkcode.text().trimmed().isEmpty())
        uit << QStringLiteral("Vervangende merkcode: ") + venster.txtVervangendeMerkcode.text().trimmed();
    return uit;
}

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
    const std::pair<Groep, const char*> koppen[] = {
        {Groep::Invoer, "Invoer:"},
        {Groep::Batch, "Opties van --batch:"},
        {Groep::Terugdraaien, "Een run terugdraaien:"},
        {Groep::Uitvoer, "Uitvoer:"},
    };
    for (const auto& [groep, kop] : koppen) {
        hulp += u'\n' + QLatin1String(kop) + u'\n';
        for (const Optiedef& d : optiedefs) {
            if (d.groep != groep) continue;
            QString links = QStringLiteral("  ") + (d.kort ? QStringLiteral("-%1, ").arg(QLatin1String(d.kort)) : QString()) +
                            optietekst(d);
            if (d.waardenaam) links += u' ' + QLatin1String(d.waardenaam);
            const QString uitleg = QString::fromUtf8(d.uitleg)
                                       .replace(QLatin1String("{velden}"), alsLijst(veldnamen()))
                                       .replace(QLatin1String("{opties}"), alsLijst(batchOptienamen()));
            hulp += omgebroken(links, uitleg, inspring);
        }
    }
    hulp += u'\n';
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

QString leesOpdrachtregel(const QStringList& argumenten, Opdrachtregel& uit) {
    // --terugdraaien takes its run when one follows; alone it means the newest run.
    QStringList args;
    for (qsizetype i = 0; i < argumenten.size(); ++i) {
        const QString& a = argumenten[i];
        const bool alleen = a == QLatin1String("--terugdraaien") || a == QLatin1String("-terugdraaien");
        if (alleen && (i + 1 == argumenten.size() || argumenten[i + 1].startsWith(u'-'))) args << QStringLiteral("--terugdraaien=");
        else args << a;
    }
    QCommandLineParser p;
    // "-batch" reads as "--batch"; only -h is a one-letter name.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QStringList alleOpties;
    for (const Optiedef& d : optiedefs) {
        QStringList namen;
        if (d.kort) namen << QLatin1String(d.kort);
        namen << QLatin1String(d.naam);
        QCommandLineOption o(namen);
        if (d.waardenaam) o.setValueName(QLatin1String(d.waardenaam));
        p.addOption(o);
        alleOpties << optietekst(d);
    }
    const bool gelukt = p.parse(QStringList{QStringLiteral("artikelimport")} + args);

    if (!p.unknownOptionNames().isEmpty()) {
        const QString naam = p.unknownOptionNames().first();
        const QString getypt = (naam.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + naam;
        return metSuggestie(QStringLiteral("Onbekende optie \"%1\"").arg(getypt), getypt, alleOpties);
    }
    if (!gelukt) {
        // The parser takes whatever follows an option as its value, so only the last
        // argument can lack one; otherwise a switch was given a value.
        const QString laatste = args.isEmpty() ? QString() : args.last();
        const Optiedef* d = genoemdeOptie(laatste);
        if (d && d->waardenaam && !laatste.contains(u'=')) return zonderWaarde(*d);
        for (const QString& a : args) {
            d = genoemdeOptie(a);
            if (d && !d->waardenaam && a.contains(u'=')) return QStringLiteral("%1 neemt geen waarde").arg(optietekst(*d));
        }
        return p.errorText();
    }
    // A value never starts with "--": that is the next option, and the value is missing.
    for (const QString& a : args) {
        const Optiedef* d = genoemdeOptie(a);
        if (!d || !d->waardenaam) continue;
        for (const QString& w : p.values(QLatin1String(d->naam)))
            if (w.startsWith(QLatin1String("--")) || (!d->leegMag && w.isEmpty())) return zonderWaarde(*d);
    }
    // One file without an option opens the window with it (a file manager's "Open with"),
    // as --bestand does; anything more is a slip.
    const QStringList los = p.positionalArguments();
    const bool alleenVenster = !p.isSet(QStringLiteral("batch")) && !p.isSet(QStringLiteral("bestand")) &&
                               !p.isSet(QStringLiteral("toon-instellingen"));
    if (los.size() > (alleenVenster ? 1 : 0))
        return QStringLiteral("Onverwacht argument \"%1\"").arg(los.at(alleenVenster ? 1 : 0));

    uit = {};
    uit.programmamap = p.value(QStringLiteral("programmamap"));
    uit.bestand = los.isEmpty() ? p.value(QStringLiteral("bestand")) : los.first();
    uit.schermafdruk = p.value(QStringLiteral("schermafdruk"));
    if (p.isSet(QStringLiteral("help"))) uit.stand = Opdrachtregel::Stand::Hulp;
    else if (p.isSet(QStringLiteral("version"))) uit.stand = Opdrachtregel::Stand::Versie;
    else if (p.isSet(QStringLiteral("toon-instellingen"))) uit.stand = Opdrachtregel::Stand::Instellingen;
    else if (p.isSet(QStringLiteral("toon-runs"))) uit.stand = Opdrachtregel::Stand::Runs;
    else if (p.isSet(QStringLiteral("terugdraaien"))) uit.stand = Opdrachtregel::Stand::Terugdraaien;
    else if (p.isSet(QStringLiteral("batch"))) uit.stand = Opdrachtregel::Stand::Batch;

    if (uit.stand == Opdrachtregel::Stand::Terugdraaien || uit.stand == Opdrachtregel::Stand::Runs) {
        if (p.isSet(QStringLiteral("batch"))) return QStringLiteral("--batch en --terugdraaien gaan niet samen");
        for (const Optiedef& d : optiedefs)
            if (d.groep == Groep::Batch && p.isSet(QLatin1String(d.naam)) &&
                (uit.stand == Opdrachtregel::Stand::Runs || d.naam != std::string_view("proef")))
                return QStringLiteral("%1 geldt niet bij %2")
                    .arg(optietekst(d), uit.stand == Opdrachtregel::Stand::Runs ? QStringLiteral("--toon-runs")
                                                                                  : QStringLiteral("--terugdraaien"));
        uit.run = p.value(QStringLiteral("terugdraaien")).trimmed();
        uit.batch.proef = p.isSet(QStringLiteral("proef"));
        return {};
    }
    if (uit.stand == Opdrachtregel::Stand::Venster) {
        for (const Optiedef& d : optiedefs)
            if (d.groep == Groep::Batch && p.isSet(QLatin1String(d.naam)))
                return QStringLiteral("%1 geldt alleen bij --batch").arg(optietekst(d));
        return {};
    }
    if (uit.stand != Opdrachtregel::Stand::Batch) return {};

    Batchopdracht& b = uit.batch;
    b.bestand = p.value(QStringLiteral("batch"));
    for (const QString& w : p.values(QStringLiteral("kolom"))) {
        const qsizetype is = w.indexOf(u'=');
        if (is < 0) return QStringLiteral("--kolom verwacht VELD=TEKST, niet \"%1\"").arg(w);
        const QString veld = vindNaam(w.left(is), veldnamen());
        if (veld.isEmpty())
            return metSuggestie(QStringLiteral("Onbekend veld \"%1\" bij --kolom").arg(w.left(is)), w.left(is), veldnamen());
        b.kolommen.emplace_back(veld, w.mid(is + 1));
    }
    for (const Optiedef& d : optiedefs)
        if (d.bediening)
            for (const QString& w : p.values(QLatin1String(d.naam))) b.teksten.emplace_back(QLatin1String(d.bediening), w);
    b.profiel = p.value(QStringLiteral("profiel"));
    b.bewaarProfiel = p.value(QStringLiteral("bewaar-profiel")).trimmed();
    if (p.isSet(QStringLiteral("bewaar-profiel")) && b.bewaarProfiel.isEmpty()) return zonderWaarde(*genoemdeOptie(QStringLiteral("--bewaar-profiel")));
    b.negeerIndeling = p.isSet(QStringLiteral("negeer-indeling"));
    b.negeerFoutgrens = p.isSet(QStringLiteral("negeer-foutgrens"));
    for (const char* soort : {"optie", "zonder-optie"})
        for (const QString& w : p.values(QLatin1String(soort))) {
            const QString naam = vindNaam(w, batchOptienamen());
            if (naam.isEmpty())
                return metSuggestie(QStringLiteral("Onbekende optie \"%1\" bij --%2").arg(w, QLatin1String(soort)), w,
                                    batchOptienamen());
            (soort == std::string_view("optie") ? b.opties : b.zonderOpties) << naam;
        }
    b.verslag = p.value(QStringLiteral("verslag"));
    b.proef = p.isSet(QStringLiteral("proef"));
    return {};
}

int voerBatchUit(const Installatie& installatie, const Batchopdracht& opdracht) {
    QTextStream uit(stdout);
    tk::HeadlessOmgeving omgeving;
    frmMain venster(installatie, omgeving);
    venster.Load();
    {
        QTextStream fout(stderr);
        for (const QString& w : venster.opstartwaarschuwingen()) fout << w << Qt::endl;
        for (const QString& f : venster.opstartfouten()) fout << f << Qt::endl;
        if (!venster.opstartfouten().isEmpty()) return 2;
    }
    uit << venster.caption() << Qt::endl;

    // The progress line on a terminal is ended before anything else is printed.
    bool voortgangOpRegel = false;
    auto beeindigVoortgang = [&] {
        if (voortgangOpRegel) std::fprintf(stderr, "\n");
        voortgangOpRegel = false;
    };
    omgeving.bijBericht = [&](const tk::HeadlessOmgeving::Bericht& b) {
        beeindigVoortgang();
        QStringList regels = b.tekst.split(QStringLiteral("\r\n"));
        if (regels.size() > 1 && regels.back().isEmpty()) regels.removeLast();
        uit << "Bericht: " << regels.join(u'\n') << Qt::endl;
    };
    const bool terminal = naarTerminal(stderr);
    int vorigeLengte = 0;
    // What the window's progress bar shows at the same moment: lines, speed, time left.
    omgeving.bijHertekenen = [&] {
        if (!terminal || venster.pbVoortgang.tekst().isEmpty()) return;
        const QString regel = QStringLiteral("%1 van %2 regels, %3")
                                  .arg(venster.tellers().voortgang)
                                  .arg(venster.tellers().aantalRegels)
                                  .arg(venster.pbVoortgang.tekst());
        const int lengte = int(regel.size());
        // A shorter line overwrites the end of a longer one with blanks.
        std::fprintf(stderr, "\r%s%*s", regel.toLocal8Bit().constData(), std::max(0, vorigeLengte - lengte), "");
        vorigeLengte = lengte;
        voortgangOpRegel = true;
    };
    omgeving.bijGebeurtenissen = [&] {
        if (stopSignaal.exchange(false)) venster.cmdStop.klik();
    };
    omgeving.bijStopvraag = [] { return stopSignaal.load(); };

    QTextStream fout(stderr);
    // The window's questions before Start: a batch cannot be asked, so its options answer.
    omgeving.bijVraag = [&](const QString& vraag) {
        beeindigVoortgang();
        if (vraag.endsWith(frmMain::koppelingsvraag)) {
            fout << (opdracht.negeerFoutgrens ? "Let op: " : "") << vraag.chopped(frmMain::koppelingsvraag.size()).trimmed()
                 << Qt::endl;
            if (!opdracht.negeerFoutgrens)
                fout << "Klopt de koppeling van de kolommen? Er is niets opgeslagen; met --negeer-foutgrens wordt "
                        "toch geimporteerd."
                     << Qt::endl;
            return opdracht.negeerFoutgrens;
        }
        if (vraag == frmMain::kopregelvraag) {
            // The run stays as asked; the operator hears of the likely header.
            fout << "Let op: " << vraag << " (geef dan --vanaf-regel 2)" << Qt::endl;
            return false;
        }
        for (const QString& w : venster.indelingswaarschuwingen())
            fout << (opdracht.negeerIndeling ? "Let op: " : "") << w << Qt::endl;
        if (!opdracht.negeerIndeling)
            fout << "De lijst past niet bij het profiel; met --negeer-indeling wordt toch geimporteerd." << Qt::endl;
        return opdracht.negeerIndeling;
    };

    venster.profielAanbieden = false;
    omgeving.dialoogantwoorden.push_back({tk::Dialooguitkomst::Gekozen, opdracht.bestand, {}});
    venster.cmdZoekBestand.klik();
    if (venster.lblBestand.caption().isEmpty()) return 2;
    // How the file is read and how numbers are read, before anything else happens.
    for (const QString& kenmerk : venster.bronkenmerken()) uit << kenmerk << Qt::endl;

    if (!opdracht.profiel.isEmpty()) {
        if (!venster.profielfout().isEmpty()) {
            fout << venster.profielfout() << Qt::endl;
            return 2;
        }
        const qsizetype i = zoekProfiel(venster.profielen(), opdracht.profiel);
        if (i < 0) {
            QStringList namen;
            for (const Leveranciersprofiel& p : venster.profielen()) namen << p.naam;
            fout << metSuggestie(QStringLiteral("Onbekend profiel \"%1\" in %2").arg(opdracht.profiel, venster.profielbestand()),
                                 opdracht.profiel, namen)
                 << Qt::endl;
            return 2;
        }
        venster.cboProfiel.kies(int(i));
        for (const QString& g : venster.gevolgdeKolommen()) fout << g << Qt::endl;
    }

    // A column named by its header text stands for its number on the list's first line.
    for (const auto& [veld, tekst] : opdracht.kolommen) {
        Veld v;
        zoekVeld(veld, v);
        QString box = tekst;
        if (isKolomnaam(tekst)) {
            int aantal = 0;
            const std::optional<int> kolom = kolomMetKop(venster.eersteRegel(), tekst, &aantal);
            if (!kolom) {
                fout << veldinfo(v).caption << ": "
                     << (aantal == 0 ? QStringLiteral("geen kolom '%1' in de kopregel").arg(tekst.trimmed())
                                     : QStringLiteral("%1 kolommen '%2' in de kopregel").arg(aantal).arg(tekst.trimmed()))
                     << Qt::endl;
                return 1;
            }
            box = QString::number(*kolom);
        }
        venster.vak(v).setText(box);
    }
    for (const auto& [naam, tekst] : opdracht.teksten) static_cast<tk::TextBox*>(venster.zoek(naam))->setText(tekst);
    // Clicked only where the box is not yet as asked: an option the profile ticked stays ticked.
    auto zetOptie = [&](const QString& naam, int waarde) {
        Optie optie;
        if (zoekOptie(naam, optie) && venster.optie(optie).value() != waarde) venster.optie(optie).klik();
    };
    for (const QString& naam : opdracht.opties) zetOptie(naam, 1);
    for (const QString& naam : opdracht.zonderOpties) zetOptie(naam, 0);

    venster.verslagbestand = opdracht.verslag;
    if (opdracht.proef) {
        venster.CheckProefimport.setValue(1);
        if (!venster.lblProefVergrendeling.caption().isEmpty())
            fout << "Let op: " << venster.lblProefVergrendeling.caption() << Qt::endl;
    }

    vangStopsignalen(bijStopsignaal);
    for (const QString& regel : vervangingen(venster)) uit << regel << Qt::endl;
    venster.cmd.klik();
    stopsignalenAfgehandeld();
    beeindigVoortgang();

    for (const QString& opmerking : venster.runopmerkingen()) fout << "Let op: " << opmerking << Qt::endl;
    // The run's own counters: after "Onderbroken!" the window has reset its labels.
    const Importtellers& t = venster.eindstand();
    uit << "Aantal regels: " << venster.lblTotalcount.caption() << Qt::endl
        << "Voortgang: " << t.voortgang << Qt::endl
        << "Overgeslagen: " << t.overgeslagen << Qt::endl
        << "Aangemaakt: " << t.aangemaakt << Qt::endl
        << "Geupdate: " << t.geupdate << Qt::endl;
    if (const Verslag* v = venster.verslag()) {
        // After a stop or an error: what stays stored, in the same words as the report.
        if (!v->opgeslagen().isEmpty() && venster.laatsteUitkomst() != frmMain::Uitkomst::Geweigerd)
            uit << v->opgeslagen() << Qt::endl;
        for (const Verslag::Totaal& totaal : v->totalen())
            uit << "Reden: " << totaal.reden << ": " << totaal.aantal << Qt::endl;
        const Prijstelling& p = v->prijstelling();
        uit << "Prijscontrole: gecontroleerde artikelen: " << p.gecontroleerd << Qt::endl;
        for (int i = 0; i < aantalPrijssignalen; ++i)
            uit << "Prijscontrole: " << v->signaaltekst(Prijssignaal(1u << i)) << ": " << p.perSignaal[size_t(i)]
                << Qt::endl;
        uit << "Niet meer in de lijst: " << v->aantalNietMeerInDeLijst() << Qt::endl;
    }
    if (!opdracht.bewaarProfiel.isEmpty() && venster.aanvaardeInvoer()) {
        Leveranciersprofiel p = *venster.aanvaardeInvoer();
        p.naam = opdracht.bewaarProfiel;
        if (!venster.bewaarProfiel(p)) return 2;
        uit << "Profiel bewaard: " << p.naam << Qt::endl;
    }
    switch (venster.laatsteUitkomst()) {
    case frmMain::Uitkomst::Gereed:
    case frmMain::Uitkomst::ProefGereed: return 0;
    case frmMain::Uitkomst::Geweigerd:
    case frmMain::Uitkomst::BovenFoutgrens: return 1;
    case frmMain::Uitkomst::Onderbroken: return 3;
    default: return 2;
    }
}

namespace {

QString runregel(const Runoverzicht& r) {
    if (!r.fout.isEmpty()) return QStringLiteral("%1  onleesbaar: %2").arg(r.naam, r.fout);
    QString status;
    if (r.teruggedraaid)
        status = QStringLiteral("teruggedraaid %1 (%2 teruggezet, %3 verwijderd, %4 overgeslagen)")
                     .arg(r.teruggedraaid->toString(QStringLiteral("yyyy-MM-dd HH:mm")))
                     .arg(r.terug.teruggezet).arg(r.terug.verwijderd).arg(r.terug.overgeslagen);
    else if (r.openWijzigingen < r.wijzigingen) status = QStringLiteral("deels teruggedraaid");
    else status = QStringLiteral("niet teruggedraaid");
    return QStringLiteral("%1  %2  %3  einde: %4  voortgang %5, overgeslagen %6, aangemaakt %7, geupdate %8  %9")
        .arg(r.naam, r.begonnen.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), r.invoer.bestand, r.einde)
        .arg(r.tellers.voortgang).arg(r.tellers.overgeslagen).arg(r.tellers.aangemaakt).arg(r.tellers.geupdate)
        .arg(status);
}

} // namespace

namespace {
// The settings' faults stop every batch command before it starts.
bool opstartGoed(const frmMain& venster) {
    QTextStream fout(stderr);
    for (const QString& w : venster.opstartwaarschuwingen()) fout << w << Qt::endl;
    for (const QString& f : venster.opstartfouten()) fout << f << Qt::endl;
    return venster.opstartfouten().isEmpty();
}
} // namespace

int toonRuns(const Installatie& installatie) {
    tk::HeadlessOmgeving omgeving;
    frmMain venster(installatie, omgeving);
    venster.Load();
    if (!opstartGoed(venster)) return 2;
    QTextStream uit(stdout);
    const QVector<Runoverzicht> runs = venster.runs();
    if (runs.isEmpty()) uit << "Geen runs in het journaal." << Qt::endl;
    for (const Runoverzicht& r : runs) uit << runregel(r) << Qt::endl;
    return 0;
}

int voerTerugdraaienUit(const Installatie& installatie, const QString& run, bool proef) {
    QTextStream uit(stdout), fout(stderr);
    tk::HeadlessOmgeving omgeving;
    frmMain venster(installatie, omgeving);
    venster.Load();
    if (!opstartGoed(venster)) return 2;
    uit << venster.caption() << Qt::endl;
    const QVector<Runoverzicht> runs = venster.runs();
    const Runoverzicht* gekozen = nullptr;
    for (const Runoverzicht& r : runs) {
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
    omgeving.bijBericht = [&](const tk::HeadlessOmgeving::Bericht& b) {
        QStringList regels = b.tekst.split(QStringLiteral("\r\n"));
        if (regels.size() > 1 && regels.back().isEmpty()) regels.removeLast();
        uit << "Bericht: " << regels.join(u'\n') << Qt::endl;
    };
    omgeving.bijGebeurtenissen = [&] {
        if (stopSignaal.exchange(false)) venster.cmdStop.klik();
    };
    omgeving.bijStopvraag = [] { return stopSignaal.load(); };
    vangStopsignalen(bijStopsignaal);
    if (proef) venster.CheckProefimport.setValue(1);
    venster.draaiTerug(gekozen->pad);
    const auto& t = venster.laatsteTerugdraaiing();
    if (!t) return 2;
    uit << "Teruggezet: " << t->tellers.teruggezet << Qt::endl
        << "Verwijderd: " << t->tellers.verwijderd << Qt::endl
        << "Overgeslagen: " << t->tellers.overgeslagen << Qt::endl;
    if (const Verslag* v = venster.verslag()) {
        for (const Verslag::Totaal& totaal : v->totalen()) uit << "Reden: " << totaal.reden << ": " << totaal.aantal << Qt::endl;
        for (const Verslagregel& r : v->regels())
            fout << "Blijft staan: " << r.veld << (r.artikelnummer.isEmpty() ? QString() : QStringLiteral(" (") + r.artikelnummer + u')')
                 << ": " << r.reden << ": " << r.gevonden << Qt::endl;
    }
    if (t->gestopt) return 3;
    return t->tellers.overgeslagen > 0 ? 1 : 0;
}
