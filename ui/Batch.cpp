#include "ui/Batch.h"
#include "common/Console.h"
#include "common/Fout.h"
#include "common/Getal.h"
#include "common/Stopsignaal.h"
#include "db/Catalogus.h"
#include "import/Kopvolging.h"
#include "records/Opties.h"
#include "records/Velden.h"
#include "toolkit/HeadlessOmgeving.h"
#include "ui/Batchstop.h"
#include "ui/Naamsuggestie.h"
#include "ui/frmMain.h"

#include <QTextStream>
#include <algorithm>
#include <cstdio>

namespace {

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
    volgStopsignaal(omgeving, venster.cmdStop);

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

    vangBatchstop();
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
