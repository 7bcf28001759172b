#include "ui/Batch.h"
#include "app/Opstart.h"
#include "common/Fout.h"
#include "common/Getal.h"
#include "common/Stopsignaal.h"
#include "db/Catalogus.h"
#include "db/Verbindingspool.h"
#include "import/Kopvolging.h"
#include "import/Lijstvoorbeeld.h"
#include "import/Runjournaal.h"
#include "records/Opties.h"
#include "records/Velden.h"
#include "toolkit/HeadlessOmgeving.h"
#include "ui/Batchstop.h"
#include "ui/Batchbasis.h"
#include "ui/Importrun.h"
#include "ui/Naamsuggestie.h"
#include "ui/Runbedieningen.h"
#include "ui/Runeinde.h"
#include "ui/Startcontrole.h"
#include "ui/Startvragen.h"
#include "ui/Voortgangsregel.h"

#include <QTextStream>
#include <algorithm>

namespace {

int afsluitcode(Startuitkomst u) {
    switch (u) {
    case Startuitkomst::Gereed:
    case Startuitkomst::ProefGereed: return 0;
    case Startuitkomst::Geweigerd:
    case Startuitkomst::BovenFoutgrens: return 1;
    case Startuitkomst::Onderbroken: return 3;
    default: return 2;
    }
}

// One import without a window: the list chosen, the inputs filled from the command line
// (and the profile), Start's checks and questions, the run and its outcome, printed. The
// run's controls stand alone; the questions are answered by the command line's options.
class Batchimport {
public:
    Batchimport(const Installatie& installatie, const Batchopdracht& opdracht);
    int voerUit();

private:
    bool kiesLijst();
    bool kiesProfiel(Leveranciersprofiel& invoer);
    bool vulKolommen();
    void vulInvoer();
    QStringList vervangingen();
    bool beantwoord(const QString& vraag);
    void start();
    bool startAanvaard();
    void drukUitkomst();
    bool bewaarProfiel();
    QStringList indelingswaarschuwingen() const;

    const Installatie& inst_;
    const Batchopdracht& opdracht_;
    QTextStream uit_{stdout}, fout_{stderr};
    Batchbasis basis_;
    tk::HeadlessOmgeving& omgeving_ = basis_.omgeving;
    const Codetabel& codetabel_ = basis_.codetabel;
    Verbindingspool& pool_ = basis_.pool;
    bool& stopverzoek_ = basis_.stopverzoek;
    Importtellers tellers_, eindstand_;
    Voortgangsregel voortgang_{tellers_};
    Lijstvoorbeeld voorbeeld_;
    Lijstkop kop_;
    std::optional<Leveranciersprofiel> toegepast_;
    std::unique_ptr<Bedieningset> set_;
    bool proef_ = false;
    Startuitkomst uitkomst_ = Startuitkomst::Geen;
    std::unique_ptr<Verslag> verslag_;
    std::optional<Leveranciersprofiel> aanvaard_;
    QStringList opmerkingen_;
};

Batchimport::Batchimport(const Installatie& installatie, const Batchopdracht& opdracht)
    : inst_(installatie), opdracht_(opdracht), basis_(installatie) {}

int Batchimport::voerUit() {
    if (!basis_.opstartGoed()) return 2;
    uit_ << basis_.opstart.titel << Qt::endl;

    omgeving_.bijBericht = [&](const tk::HeadlessOmgeving::Bericht& b) {
        voortgang_.beeindig();
        uit_ << "Bericht: " << berichttekst(b) << Qt::endl;
    };
    omgeving_.bijHertekenen = [&] { voortgang_.toon(); };
    volgStopsignaal(omgeving_, basis_.stop);
    omgeving_.bijVraag = [&](const QString& vraag) {
        voortgang_.beeindig();
        return beantwoord(vraag);
    };

    if (!kiesLijst()) return 2;
    // How the file is read and how numbers are read, before anything else happens.
    for (const QString& kenmerk : bronkenmerken(voorbeeld_.verkenning, codetabel_)) uit_ << kenmerk << Qt::endl;

    Leveranciersprofiel invoer; // the window's start values
    if (!opdracht_.profiel.isEmpty() && !kiesProfiel(invoer)) return 2;
    set_ = std::make_unique<Bedieningset>(invoer, opdracht_.bestand);
    voortgang_.volg(set_->balk);
    if (!vulKolommen()) return 1;
    vulInvoer();

    vangBatchstop();
    for (const QString& regel : vervangingen()) uit_ << regel << Qt::endl;
    start();
    stopsignalenAfgehandeld();
    voortgang_.beeindig();

    for (const QString& opmerking : opmerkingen_) fout_ << "Let op: " << opmerking << Qt::endl;
    drukUitkomst();
    if (!bewaarProfiel()) return 2;
    return afsluitcode(uitkomst_);
}

// The list as the window's file choice reads it; false (and said why) when it cannot be read.
bool Batchimport::kiesLijst() {
    if (opdracht_.bestand.isEmpty()) return false;
    try {
        voorbeeld_ = leesLijstvoorbeeld(opdracht_.bestand, codetabel_);
    } catch (const Fout& f) {
        omgeving_.toonBericht(foutbericht(f.beschrijving()), tk::Icoon::Informatie);
        return false;
    }
    tellers_.aantalRegels = static_cast<int32_t>(std::min<qint64>(voorbeeld_.verkenning.regels, INT32_MAX));
    kop_ = leesLijstkop(opdracht_.bestand, codetabel_, voorbeeld_.verkenning, voorbeeld_.scheidingsteken);
    return true;
}

// --profiel: the profile's inputs, its mapped columns following their header into this
// list. False (and said why) when the profiles cannot be read or none has that name.
bool Batchimport::kiesProfiel(Leveranciersprofiel& invoer) {
    const QString bestand = inst_.inProgrammamap(QStringLiteral("profielen.ini"));
    QVector<Leveranciersprofiel> profielen;
    try {
        profielen = leesProfielen(bestand);
    } catch (const Fout& f) {
        fout_ << f.beschrijving() << Qt::endl;
        return false;
    }
    const qsizetype i = zoekProfiel(profielen, opdracht_.profiel);
    if (i < 0) {
        QStringList namen;
        for (const Leveranciersprofiel& p : profielen) namen << p.naam;
        fout_ << metSuggestie(QStringLiteral("Onbekend profiel \"%1\" in %2").arg(opdracht_.profiel, bestand),
                              opdracht_.profiel, namen)
              << Qt::endl;
        return false;
    }
    toegepast_ = profielen[i];
    invoer = profielen[i];
    const Kopvolging k = kop_.lijst.veldaantallen.isEmpty() ? Kopvolging{} : volgKoppen(invoer, kop_.lijst);
    QStringList gevolgd;
    for (const Veldinfo& v : alleVelden()) invoer.kolom(v.veld) = gevolgdeKolom(*toegepast_, k, v.veld, gevolgd);
    for (const QString& g : gevolgd) fout_ << g << Qt::endl;
    return true;
}

// --kolom into the mapping boxes: a column named by its header text stands for its number
// on the list's first line. False (and said why) when the header has no such column or
// several.
bool Batchimport::vulKolommen() {
    for (const auto& [veld, tekst] : opdracht_.kolommen) {
        Veld v;
        zoekVeld(veld, v);
        QString box = tekst;
        if (isKolomnaam(tekst)) {
            int aantal = 0;
            const std::optional<int> kolom = kolomMetKop(kop_.eersteRegel, tekst, &aantal);
            if (!kolom) {
                fout_ << veldinfo(v).caption << ": "
                      << (aantal == 0 ? QStringLiteral("geen kolom '%1' in de kopregel").arg(tekst.trimmed())
                                      : QStringLiteral("%1 kolommen '%2' in de kopregel").arg(aantal).arg(tekst.trimmed()))
                      << Qt::endl;
                return false;
            }
            box = QString::number(*kolom);
        }
        set_->vak(v).setText(box);
    }
    return true;
}

// The other boxes and the options as asked. An option is clicked only where its box is not
// yet as asked: one the profile ticked stays ticked.
void Batchimport::vulInvoer() {
    for (const auto& [naam, tekst] : opdracht_.teksten) set_->tekstvak(naam)->setText(tekst);
    auto zetOptie = [&](const QString& naam, int waarde) {
        Optie optie;
        if (zoekOptie(naam, optie) && set_->optie(optie).value() != waarde) set_->optie(optie).klik();
    };
    for (const QString& naam : opdracht_.opties) zetOptie(naam, 1);
    for (const QString& naam : opdracht_.zonderOpties) zetOptie(naam, 0);

    if (opdracht_.proef) {
        proef_ = true;
        const QString melding = proefslotmelding(pool_.keuze());
        if (!melding.isEmpty()) fout_ << "Let op: " << melding << Qt::endl;
    }
}

// What Start shows beside the substitute boxes, for a batch that has no window: the
// supplier's and the group's name or "NIET GEVONDEN!", and the brand code when given.
QStringList Batchimport::vervangingen() {
    QStringList uit;
    const Catalogus catalogus(pool_, basis_.connectionstring());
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
        regel("Vervangende leverancier", set_->leverancier, [&](int32_t n) { return catalogus.HaalopLeveranciernaam(n); });
        regel("Vervangende artikelgroep", set_->artikelgroep, [&](int32_t n) { return catalogus.HaalopArtikelgroepnaam(n); });
    } catch (const std::exception&) {
        // The database cannot be asked: Start says so in its own words.
    }
    if (!set_->merkcode.text().trimmed().isEmpty())
        uit << QStringLiteral("Vervangende merkcode: ") + set_->merkcode.text().trimmed();
    return uit;
}

QStringList Batchimport::indelingswaarschuwingen() const {
    return ::indelingswaarschuwingen(toegepast_, kop_.lijst, set_->bedieningen().kolommen);
}

// Start's questions: a batch cannot be asked, so its options answer.
bool Batchimport::beantwoord(const QString& vraag) {
    if (vraag.endsWith(koppelingsvraag)) {
        fout_ << (opdracht_.negeerFoutgrens ? "Let op: " : "") << vraag.chopped(koppelingsvraag.size()).trimmed()
              << Qt::endl;
        if (!opdracht_.negeerFoutgrens)
            fout_ << "Klopt de koppeling van de kolommen? Er is niets opgeslagen; met --negeer-foutgrens wordt "
                     "toch geimporteerd."
                  << Qt::endl;
        return opdracht_.negeerFoutgrens;
    }
    if (vraag == kopregelvraag) {
        // The run stays as asked; the operator hears of the likely header.
        fout_ << "Let op: " << vraag << " (geef dan --vanaf-regel 2)" << Qt::endl;
        return false;
    }
    for (const QString& w : indelingswaarschuwingen())
        fout_ << (opdracht_.negeerIndeling ? "Let op: " : "") << w << Qt::endl;
    if (!opdracht_.negeerIndeling)
        fout_ << "De lijst past niet bij het profiel; met --negeer-indeling wordt toch geimporteerd." << Qt::endl;
    return opdracht_.negeerIndeling;
}

// Start's checks and questions, as the window's Start asks them; false when refused or
// failed (said).
bool Batchimport::startAanvaard() {
    stopverzoek_ = false;
    const Importbedieningen b = set_->bedieningen();
    bool geldig = false;
    try {
        tk::Label leveranciernaam(QStringLiteral("lblLevNaam"), QString(), 0, 0, 0, 0);
        tk::Label groepnaam(QStringLiteral("lblGroepNaam"), QString(), 0, 0, 0, 0);
        geldig = controleerInvoer(b, Catalogus(pool_, basis_.connectionstring()), leveranciernaam, groepnaam);
        omgeving_.herteken();
    } catch (const Onderbreking&) {
        // Stopped while the database kept the checks waiting: nothing has begun.
        stopverzoek_ = false;
        uitkomst_ = Startuitkomst::Onderbroken;
        omgeving_.toonBericht(QStringLiteral("Onderbroken!"), tk::Icoon::Informatie);
        return false;
    } catch (const std::exception& e) {
        eindstand_ = tellers_;
        uitkomst_ = Startuitkomst::Fout;
        omgeving_.toonBericht(foutbericht(QString::fromStdString(e.what())), tk::Icoon::Informatie);
        return false;
    }
    const QStringList regels = weigerregels(geldig, b);
    if (!regels.isEmpty()) {
        eindstand_ = tellers_;
        uitkomst_ = Startuitkomst::Geweigerd;
        omgeving_.toonBericht(weigerbericht(regels), tk::Icoon::Informatie);
        return false;
    }
    if (!vraagVoorStart(omgeving_, indelingswaarschuwingen(), set_->vanafregel, kop_.eersteRegel, b.kolommen)) {
        uitkomst_ = Startuitkomst::Geweigerd;
        return false;
    }
    aanvaard_ = invoerAlsProfiel(b, QString(), kop_.lijst, codetabel_);
    return true;
}

void Batchimport::start() {
    if (!startAanvaard()) return;
    try {
        verslag_ = openRunverslag(inst_, proef_, set_->bestand.caption(), opdracht_.verslag);
    } catch (const Fout& f) {
        uitkomst_ = Startuitkomst::Fout;
        omgeving_.toonBericht(foutbericht(f.beschrijving()), tk::Icoon::Informatie);
        return;
    }
    basis_.zetBezig(true);
    // Every run begins at 0.
    tellers_.nulVoorNieuweRun();
    const Runstaat staat = runstaat(inst_, basis_.opstart.verbindingsinstellingen, tellers_, stopverzoek_, voorbeeld_.scheidingsteken,
                                    verslag_.get(), proef_, omgeving_);
    Importbedieningen b = set_->bedieningen();
    Runverloop r = voerRunUit(b, staat, pool_, basis_.connectionstring(), codetabel_, omgeving_, stopverzoek_);
    basis_.zetBezig(false);
    eindstand_ = tellers_;
    opmerkingen_ = r.run.opmerkingen;
    sluitRunverslag(*verslag_, r, proef_, stopverzoek_, eindstand_);
    const Runeinde einde = runeinde(r.run, r.mislukt, r.fout, proef_, stopverzoek_);
    if (einde.uitkomst == Startuitkomst::BovenFoutgrens) verslag_->zetOpgeslagen(opgeslagenTekst(Importtellers{}));
    uitkomst_ = einde.uitkomst;
    if (!einde.bericht.isEmpty()) omgeving_.toonBericht(einde.bericht, tk::Icoon::Informatie);
}

// The run's own counters and the report's totals.
void Batchimport::drukUitkomst() {
    const Importtellers& t = eindstand_;
    uit_ << "Aantal regels: " << getal::weergave(int64_t(tellers_.aantalRegels)) << Qt::endl
         << "Voortgang: " << t.voortgang << Qt::endl
         << "Overgeslagen: " << t.overgeslagen << Qt::endl
         << "Aangemaakt: " << t.aangemaakt << Qt::endl
         << "Geupdate: " << t.geupdate << Qt::endl;
    const Verslag* v = verslag_.get();
    if (!v) return;
    // After a stop or an error: what stays stored, in the same words as the report.
    if (!v->opgeslagen().isEmpty() && uitkomst_ != Startuitkomst::Geweigerd) uit_ << v->opgeslagen() << Qt::endl;
    for (const Verslag::Totaal& totaal : v->totalen()) uit_ << "Reden: " << totaal.reden << ": " << totaal.aantal << Qt::endl;
    const Prijstelling& p = v->prijstelling();
    uit_ << "Prijscontrole: gecontroleerde artikelen: " << p.gecontroleerd << Qt::endl;
    for (int i = 0; i < aantalPrijssignalen; ++i)
        uit_ << "Prijscontrole: " << v->signaaltekst(Prijssignaal(1u << i)) << ": " << p.perSignaal[size_t(i)] << Qt::endl;
    uit_ << "Niet meer in de lijst: " << v->aantalNietMeerInDeLijst() << Qt::endl;
}

// --bewaar-profiel: the inputs Start accepted, under that name; false when they could not be stored.
bool Batchimport::bewaarProfiel() {
    if (opdracht_.bewaarProfiel.isEmpty() || !aanvaard_) return true;
    Leveranciersprofiel p = *aanvaard_;
    p.naam = opdracht_.bewaarProfiel;
    try {
        ::bewaarProfiel(inst_.inProgrammamap(QStringLiteral("profielen.ini")), p);
    } catch (const Fout& f) {
        omgeving_.toonBericht(foutbericht(f.beschrijving()), tk::Icoon::Informatie);
        return false;
    }
    uit_ << "Profiel bewaard: " << p.naam << Qt::endl;
    return true;
}

} // namespace

int voerBatchUit(const Installatie& installatie, const Batchopdracht& opdracht) {
    Batchimport run(installatie, opdracht);
    return run.voerUit();
}
