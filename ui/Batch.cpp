#include "ui/Batch.h"
#include "records/Opties.h"
#include "records/Velden.h"
#include "ui/frmMain.h"
#include "toolkit/HeadlessOmgeving.h"

#include <QTextStream>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

std::atomic<bool> stopSignaal{false};
extern "C" void bijSignaal(int) { stopSignaal = true; }

const std::pair<const char*, const char*> tekstopties[] = {
    {"--leverancier", "txtVervangendeLeverancier"}, {"--artikelgroep", "txtVervangendeArtikelgroep"},
    {"--merkcode", "txtVervangendeMerkcode"},       {"--vanaf-regel", "txtVanafregel"},
    {"--factor-verkoop", "txtFactorVerkoop"},       {"--factor-inkoop", "txtFactorInkoop"},
};

} // namespace

QString batchHulp() {
    QString velden;
    for (const Veldinfo& v : alleVelden()) velden += (velden.isEmpty() ? "" : ", ") + v.naam;
    QString opties;
    for (const Optieinfo& o : optietabel)
        opties += (opties.isEmpty() ? "" : ", ") + QString::fromUtf8(o.batchnaam.data(), o.batchnaam.size());
    return QStringLiteral(
               "Gebruik:\n"
               "  artikelimport [--programmamap MAP]                  het venster\n"
               "  artikelimport [--programmamap MAP] --bestand PAD    het venster, met PAD al gekozen\n"
               "  artikelimport [--programmamap MAP] [--bestand PAD] --schermafdruk PNG\n"
               "                                                      een afbeelding van het venster\n"
               "  artikelimport [--programmamap MAP] --toon-instellingen\n"
               "  artikelimport [--programmamap MAP] --batch BESTAND [opties]\n"
               "\n"
               "--programmamap MAP   map met artikelimport.ini en iodb.sys (standaard: de map van het programma)\n"
               "--toon-instellingen  toont titel, server, database en werkstation (nooit het wachtwoord)\n"
               "--batch BESTAND      importeert BESTAND zonder venster, zoals Start in het venster\n"
               "\n"
               "Opties van --batch (elke waarde gaat ongewijzigd in het vak van het venster):\n"
               "  --kolom VELD=TEKST     kolom van een veld (herhaalbaar); VELD is een van:\n"
               "                         %1\n"
               "  --leverancier TEKST    Leveranciersnummer indien niet opgegeven\n"
               "  --artikelgroep TEKST   Artikelgroep indien niet opgegeven\n"
               "  --merkcode TEKST       Tecdoc Merkcode indien niet opgegeven\n"
               "  --vanaf-regel TEKST    Begin inlezen vanaf regel (standaard 1)\n"
               "  --factor-verkoop TEKST Factor Verkoopprijs (standaard 1)\n"
               "  --factor-inkoop TEKST  Factor Inkoopprijs (standaard 1)\n"
               "  --optie NAAM           vinkt een optie aan (herhaalbaar, in deze volgorde); NAAM is een van:\n"
               "                         %2\n"
               "\n"
               "Uitvoer: de titel, elk bericht als 'Bericht: ...', dan de vijf tellers.\n"
               "Afsluitcode: 0 Gereed!, 1 ingaven geweigerd, 2 kon niet draaien, 3 Onderbroken!\n"
               "Ctrl+C of SIGTERM tijdens een run werkt als Stop: de regel in bewerking wordt afgemaakt.\n")
        .arg(velden, opties);
}

QString leesBatchopties(const QStringList& args, Batchopdracht& uit) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // A value never starts with "--": that is the next option, the value is missing.
        auto waarde = [&](QString& doel) -> bool {
            if (i + 1 >= args.size() || args[i + 1].startsWith(QLatin1String("--"))) return false;
            doel = args[++i];
            return true;
        };
        QString w;
        if (a == QLatin1String("--batch")) {
            if (!waarde(uit.bestand)) return QStringLiteral("--batch verwacht een bestand");
            continue;
        }
        if (a == QLatin1String("--kolom")) {
            if (!waarde(w)) return QStringLiteral("--kolom verwacht VELD=TEKST");
            const qsizetype is = w.indexOf(u'=');
            Veld veld;
            if (is < 0) return QStringLiteral("--kolom verwacht VELD=TEKST, niet \"%1\"").arg(w);
            if (!zoekVeld(w.left(is), veld)) return QStringLiteral("Onbekend veld \"%1\" bij --kolom").arg(w.left(is));
            uit.kolommen.emplace_back(w.left(is), w.mid(is + 1));
            continue;
        }
        if (a == QLatin1String("--optie")) {
            if (!waarde(w)) return QStringLiteral("--optie verwacht een naam");
            Optie optie;
            if (!zoekOptie(w, optie)) return QStringLiteral("Onbekende optie \"%1\" bij --optie").arg(w);
            uit.opties << w;
            continue;
        }
        bool gevonden = false;
        for (const auto& [optie, bediening] : tekstopties) {
            if (a != QLatin1String(optie)) continue;
            if (!waarde(w)) return QStringLiteral("%1 verwacht een waarde").arg(a);
            uit.teksten.emplace_back(QString::fromLatin1(bediening), w);
            gevonden = true;
        }
        if (!gevonden) return QStringLiteral("Onbekende optie \"%1\"").arg(a);
    }
    if (uit.bestand.isEmpty()) return QStringLiteral("--batch verwacht een bestand");
    return {};
}

int voerBatchUit(const Installatie& installatie, const Batchopdracht& opdracht) {
    QTextStream uit(stdout);
    tk::HeadlessOmgeving omgeving;
    frmMain venster(installatie, omgeving);
    venster.Load();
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
    const bool terminal = isatty(fileno(stderr));
    omgeving.bijGebeurtenissen = [&] {
        if (terminal) {
            std::fprintf(stderr, "\r%d van %d regels", venster.tellers().voortgang, venster.tellers().aantalRegels);
            voortgangOpRegel = true;
        }
        if (stopSignaal.exchange(false)) venster.cmdStop.klik();
    };

    omgeving.dialoogantwoorden.push_back({tk::Dialooguitkomst::Gekozen, opdracht.bestand, {}});
    venster.cmdZoekBestand.klik();
    if (venster.lblBestand.caption().isEmpty()) return 2;

    for (const auto& [veld, tekst] : opdracht.kolommen) {
        Veld v;
        zoekVeld(veld, v);
        venster.vak(v).setText(tekst);
    }
    for (const auto& [naam, tekst] : opdracht.teksten) static_cast<tk::TextBox*>(venster.zoek(naam))->setText(tekst);
    for (const QString& naam : opdracht.opties) {
        Optie optie;
        if (zoekOptie(naam, optie)) venster.optie(optie).klik();
    }

    struct sigaction sa {};
    sa.sa_handler = bijSignaal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    venster.cmd.klik();
    beeindigVoortgang();

    uit << "Aantal regels: " << venster.lblTotalcount.caption() << Qt::endl
        << "Voortgang: " << venster.lblProgress.caption() << Qt::endl
        << "Overgeslagen: " << venster.lblAfgekeurd.caption() << Qt::endl
        << "Aangemaakt: " << venster.lblAangemaakt.caption() << Qt::endl
        << "Geupdate: " << venster.lblGeupdate.caption() << Qt::endl;
    switch (venster.laatsteUitkomst()) {
    case frmMain::Uitkomst::Gereed: return 0;
    case frmMain::Uitkomst::Geweigerd: return 1;
    case frmMain::Uitkomst::Onderbroken: return 3;
    default: return 2;
    }
}
