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
#include "ui/Batchvenster.h"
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

// The progress line on a terminal's standard error: what the window's progress bar shows
// at the same moment (lines, speed, time left), overwritten in place and ended before
// anything else is printed.
class Voortgangsregel {
public:
    explicit Voortgangsregel(frmMain& venster) : venster_(venster), terminal_(naarTerminal(stderr)) {}

    void toon() {
        if (!terminal_ || venster_.pbVoortgang.tekst().isEmpty()) return;
        const QString regel = QStringLiteral("%1 van %2 regels, %3")
                                  .arg(venster_.tellers().voortgang)
                                  .arg(venster_.tellers().aantalRegels)
                                  .arg(venster_.pbVoortgang.tekst());
        const int lengte = int(regel.size());
        // A shorter line overwrites the end of a longer one with blanks.
        std::fprintf(stderr, "\r%s%*s", regel.toLocal8Bit().constData(), std::max(0, vorigeLengte_ - lengte), "");
        vorigeLengte_ = lengte;
        opRegel_ = true;
    }
    void beeindig() {
        if (opRegel_) std::fprintf(stderr, "\n");
        opRegel_ = false;
    }

private:
    frmMain& venster_;
    const bool terminal_;
    bool opRegel_ = false;
    int vorigeLengte_ = 0;
};

// The window's questions before Start: a batch cannot be asked, so its options answer.
bool beantwoord(const QString& vraag, frmMain& venster, const Batchopdracht& opdracht, QTextStream& fout) {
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
}

// --profiel: the profile chosen as in the window's list. False (and said why) when the
// profiles cannot be read or none has that name.
bool kiesProfiel(frmMain& venster, const QString& profiel, QTextStream& fout) {
    if (!venster.profielfout().isEmpty()) {
        fout << venster.profielfout() << Qt::endl;
        return false;
    }
    const qsizetype i = zoekProfiel(venster.profielen(), profiel);
    if (i < 0) {
        QStringList namen;
        for (const Leveranciersprofiel& p : venster.profielen()) namen << p.naam;
        fout << metSuggestie(QStringLiteral("Onbekend profiel \"%1\" in %2").arg(profiel, venster.profielbestand()),
                             profiel, namen)
             << Qt::endl;
        return false;
    }
    venster.cboProfiel.kies(int(i));
    for (const QString& g : venster.gevolgdeKolommen()) fout << g << Qt::endl;
    return true;
}

// --kolom into the mapping boxes: a column named by its header text stands for its number
// on the list's first line. False (and said why) when the header has no such column or
// several.
bool vulKolommen(frmMain& venster, const Batchopdracht& opdracht, QTextStream& fout) {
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
                return false;
            }
            box = QString::number(*kolom);
        }
        venster.vak(v).setText(box);
    }
    return true;
}

// The other boxes and the options as asked. An option is clicked only where its box is not
// yet as asked: one the profile ticked stays ticked.
void vulInvoer(frmMain& venster, const Batchopdracht& opdracht, QTextStream& fout) {
    for (const auto& [naam, tekst] : opdracht.teksten) static_cast<tk::TextBox*>(venster.zoek(naam))->setText(tekst);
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
}

// The run's own counters (after "Onderbroken!" the window has reset its labels) and the
// report's totals.
void drukUitkomst(const frmMain& venster, QTextStream& uit) {
    const Importtellers& t = venster.eindstand();
    uit << "Aantal regels: " << venster.lblTotalcount.caption() << Qt::endl
        << "Voortgang: " << t.voortgang << Qt::endl
        << "Overgeslagen: " << t.overgeslagen << Qt::endl
        << "Aangemaakt: " << t.aangemaakt << Qt::endl
        << "Geupdate: " << t.geupdate << Qt::endl;
    const Verslag* v = venster.verslag();
    if (!v) return;
    // After a stop or an error: what stays stored, in the same words as the report.
    if (!v->opgeslagen().isEmpty() && venster.laatsteUitkomst() != frmMain::Uitkomst::Geweigerd)
        uit << v->opgeslagen() << Qt::endl;
    for (const Verslag::Totaal& totaal : v->totalen()) uit << "Reden: " << totaal.reden << ": " << totaal.aantal << Qt::endl;
    const Prijstelling& p = v->prijstelling();
    uit << "Prijscontrole: gecontroleerde artikelen: " << p.gecontroleerd << Qt::endl;
    for (int i = 0; i < aantalPrijssignalen; ++i)
        uit << "Prijscontrole: " << v->signaaltekst(Prijssignaal(1u << i)) << ": " << p.perSignaal[size_t(i)] << Qt::endl;
    uit << "Niet meer in de lijst: " << v->aantalNietMeerInDeLijst() << Qt::endl;
}

int afsluitcode(frmMain::Uitkomst u) {
    switch (u) {
    case frmMain::Uitkomst::Gereed:
    case frmMain::Uitkomst::ProefGereed: return 0;
    case frmMain::Uitkomst::Geweigerd:
    case frmMain::Uitkomst::BovenFoutgrens: return 1;
    case frmMain::Uitkomst::Onderbroken: return 3;
    default: return 2;
    }
}

} // namespace

int voerBatchUit(const Installatie& installatie, const Batchopdracht& opdracht) {
    QTextStream uit(stdout), fout(stderr);
    tk::HeadlessOmgeving omgeving;
    frmMain venster(installatie, omgeving);
    venster.Load();
    if (!opstartGoed(venster)) return 2;
    uit << venster.caption() << Qt::endl;

    Voortgangsregel voortgang(venster);
    omgeving.bijBericht = [&](const tk::HeadlessOmgeving::Bericht& b) {
        voortgang.beeindig();
        uit << "Bericht: " << berichttekst(b) << Qt::endl;
    };
    omgeving.bijHertekenen = [&] { voortgang.toon(); };
    volgStopsignaal(omgeving, venster.cmdStop);
    omgeving.bijVraag = [&](const QString& vraag) {
        voortgang.beeindig();
        return beantwoord(vraag, venster, opdracht, fout);
    };

    venster.profielAanbieden = false;
    omgeving.dialoogantwoorden.push_back({tk::Dialooguitkomst::Gekozen, opdracht.bestand, {}});
    venster.cmdZoekBestand.klik();
    if (venster.lblBestand.caption().isEmpty()) return 2;
    // How the file is read and how numbers are read, before anything else happens.
    for (const QString& kenmerk : venster.bronkenmerken()) uit << kenmerk << Qt::endl;

    if (!opdracht.profiel.isEmpty() && !kiesProfiel(venster, opdracht.profiel, fout)) return 2;
    if (!vulKolommen(venster, opdracht, fout)) return 1;
    vulInvoer(venster, opdracht, fout);

    vangBatchstop();
    for (const QString& regel : vervangingen(venster)) uit << regel << Qt::endl;
    venster.cmd.klik();
    stopsignalenAfgehandeld();
    voortgang.beeindig();

    for (const QString& opmerking : venster.runopmerkingen()) fout << "Let op: " << opmerking << Qt::endl;
    drukUitkomst(venster, uit);
    if (!opdracht.bewaarProfiel.isEmpty() && venster.aanvaardeInvoer()) {
        Leveranciersprofiel p = *venster.aanvaardeInvoer();
        p.naam = opdracht.bewaarProfiel;
        if (!venster.bewaarProfiel(p)) return 2;
        uit << "Profiel bewaard: " << p.naam << Qt::endl;
    }
    return afsluitcode(venster.laatsteUitkomst());
}
