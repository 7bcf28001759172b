#include "import/ImporteerBestand.h"
#include "common/Fout.h"
#include "common/Getal.h"
#include "db/Blokschrijver.h"
#include "db/Databasefout.h"
#include "db/Schrijfmodus.h"
#include "import/BronBestand.h"
#include "import/Identificatie.h"
#include "import/Indelingscontrole.h"
#include "import/Koppelingsbewaking.h"
#include "import/NietMeerInDeLijst.h"
#include "import/LeesImportRegel.h"
#include "import/Overslaanregel.h"
#include "import/Runjournaal.h"
#include "import/Transactieblok.h"
#include "import/Vingerafdruk.h"
#include "import/Voortgangsmeter.h"
#include "records/Artikelinkoop.h"
#include "records/Artikelstam.h"
#include "records/Blokselecties.h"
#include "records/Filiaalvoorraad.h"
#include "records/Schrijfkolommen.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <set>

namespace {

// One run's work on its lines: reading a line into its ImportRegel, the writers, and the
// counting of what they report. The failures of a line reach the report with what the line
// wrote, once the line is done.
class Regelverwerking {
public:
    Regelverwerking(Importbedieningen& b, Importtellers& t, Verbindingspool& pool, const QString& cs,
                    const QString& scheidingsteken, Verslag* verslag)
        : b_(b), t_(t), catalogus_(pool, cs), scheidingsteken_(scheidingsteken),
          regelctx_{b, catalogus_, stappen_}, schrijfctx_{pool, cs, catalogus_, b.kolommen, b.opties, stappen_, &moment_},
          verslag_(verslag) {
        // Set-up: an error here ends the run uncounted. A table or column the writers name
        // that the database lacks would fail on every line: said now, before any line.
        const QString ontbreekt = ontbrekendeSchrijfkolommen(*pool.verbinding(cs));
        if (!ontbreekt.isEmpty()) throw Omgevingsfout(ontbreekt);
        const QString filiaaltekst = catalogus_.HaalopFiliaalnummers();
        filialen_ = filiaaltekst.isEmpty() ? QStringList() : filiaaltekst.split(u';');
        toeslag_.loodtoeslag = catalogus_.HaalopToeslagArtikel(QStringLiteral("LOODTOESLAG"));
        toeslag_.verwbijdrage = catalogus_.HaalopToeslagArtikel(QStringLiteral("VERWBIJDRAGE"));
        toeslag_.statiegeld = catalogus_.HaalopToeslagArtikel(QStringLiteral("STATIEGELD"));
    }

    Stappen& stappen() { return stappen_; }

    // Counts the failures the steps recorded since the last count.
    void tel() { telFouten(stappen_.neem()); }
    void telFouten(std::vector<Stapfout> fouten) {
        if (fouten.empty()) return;
        for (const Stapfout& f : fouten) verhoog(t_.overgeslagen, f.aantal);
        toonOvergeslagen();
        bewaar(fouten);
    }
    void toonOvergeslagen() { b_.lblAfgekeurd->setCaption(getal::plat(t_.overgeslagen)); }

    // Hands the failures counted since the last hand-over to the report, with what their
    // line wrote; `velden` gives the text found where the failure does not say it.
    // A writer's step that fails alike for every branch of the line is one entry with its count.
    void meld(const QStringList& velden = {}, Schrijfuitkomst::Soort geschreven = Schrijfuitkomst::Niets,
              int32_t intern = 0, const QString& artikelnummer = {}) {
        for (std::size_t i = 0; i < teMelden_.size(); ++i) {
            Stapfout& f = teMelden_[i];
            if (f.aantal == 0) continue; // taken into an earlier one
            Veld v;
            if (!zoekVeld(f.onderwerp, v))
                for (std::size_t j = i + 1; j < teMelden_.size(); ++j) {
                    Stapfout& g = teMelden_[j];
                    if (g.aantal == 0 || g.regel != f.regel || g.onderwerp != f.onderwerp || g.reden != f.reden ||
                        g.gevonden != f.gevonden)
                        continue;
                    f.aantal += g.aantal;
                    g.aantal = 0;
                }
            QString gevonden = f.gevonden.isEmpty() ? veldtekst(f.onderwerp, velden) : std::move(f.gevonden);
            verslag_->voegToe(Verslagregel{f.regel, verslagveld(f.onderwerp), std::move(gevonden), std::move(f.reden),
                                           f.aantal, geschreven, intern, artikelnummer});
        }
        teMelden_.clear();
    }
    // A line the database lost is written again: its failures come again too.
    void vergeet() { teMelden_.clear(); }

    // What a line came to, for the mapping guard: skipped, or a price the check flags.
    struct Regeluitkomst {
        bool verdacht = false;
        QStringList redenen;
    };

    // A line read into its ImportRegel, its records not written yet.
    struct Gelezen {
        int64_t nummer = 0;
        QString regel;
        QStringList velden;
        ImportRegel r;
        std::vector<Stapfout> fouten; // of reading the line
        QString leesfout;             // why the reader could not take the line
        QString overslaan;            // why the line has no article number; empty: it has one
        // The block path: the article writer's outcome and the stock writer's article.
        Schrijfuitkomst stam;
        int32_t intern = 0;
        std::vector<Stapfout> internFouten;
        bool teSchrijven() const { return leesfout.isEmpty() && overslaan.isEmpty(); }
    };

    // One line of the file, from its text to its records. A line the reader could not take
    // is its `leesfout`: one failing step, and nothing more.
    Regeluitkomst verwerk(int64_t nummer, const QString& regel, const QString& leesfout) {
        Gelezen g = lees(nummer, regel, leesfout);
        return schrijf(g, false);
    }

    Gelezen lees(int64_t nummer, const QString& regel, const QString& leesfout) {
        Gelezen g;
        g.nummer = nummer;
        g.regel = regel;
        stappen_.zetRegel(nummer);
        if (!leesfout.isEmpty()) {
            stappen_.fout(u"bestand", leesfout);
            g.fouten = stappen_.neem();
            g.leesfout = leesfout;
            return g;
        }
        stappen_.stap(u"bestand", [&] { g.velden = splitsRegel(regel, scheidingsteken_); });
        g.r = LeesImportRegel(g.velden, regelctx_);
        const bool gelezen = !g.r.Artikelnummer.isEmpty();
        BepaalArtikelnummer(g.r, regelctx_);
        const std::optional<Veld> ontbreekt = ontbrekendLid(g.r);
        if (ontbreekt == Veld::Artikelnummer && gelezen)
            g.overslaan = QStringLiteral("artikel niet gevonden via artikelnummer leverancier");
        else if (ontbreekt)
            g.overslaan = QStringLiteral("geen %1").arg(veldinfo(*ontbreekt).naam.toLower());
        if (ontbreekt) stappen_.fout(veldinfo(*ontbreekt).naam, g.overslaan);
        g.fouten = stappen_.neem();
        return g;
    }

    // The line's records, counted and reported. `uitBlok`: its article was written in the
    // block's first pass (`stam`, `intern`).
    Regeluitkomst schrijf(Gelezen& g, bool uitBlok) {
        stappen_.zetRegel(g.nummer);
        telFouten(std::move(g.fouten));
        if (!g.leesfout.isEmpty()) {
            if (verslag_) meld();
            return {true, {Verslag::redensoort(g.leesfout)}};
        }
        const ImportRegel& r = g.r;
        // Remarks on the line as it stands: it is imported all the same.
        auto merkOp = [&](Schrijfuitkomst::Soort geschreven, int32_t intern) {
            if (!verslag_) return;
            if (r.grondletters) verslag_->telGrondletters();
            const QString afwijking = veldaantalAfwijking(int(g.velden.size()), lijstvelden_);
            if (!afwijking.isEmpty())
                verslag_->voegToe(Verslagregel{g.nummer, verslagveld(QStringLiteral("bestand")), g.regel, afwijking, 1,
                                               geschreven, intern, r.Artikelnummer, true});
        };
        if (!g.overslaan.isEmpty()) {
            if (verslag_) meld(g.velden, Schrijfuitkomst::Niets, 0, r.Artikelnummer);
            merkOp(Schrijfuitkomst::Niets, 0);
            return {true, {g.overslaan}};
        }
        const Schrijfuitkomst stam = uitBlok ? std::move(g.stam) : VerwerkArtikelstam(r, toeslag_, schrijfctx_);
        telSchrijver(stam, true);
        Schrijfuitkomst voorraad =
            VerwerkFiliaalvoorraad(r, filialen_, schrijfctx_, uitBlok ? std::optional<int32_t>(g.intern) : stam.internBekend);
        if (uitBlok && !g.internFouten.empty())
            voorraad.fouten.insert(voorraad.fouten.begin(), g.internFouten.begin(), g.internFouten.end());
        telSchrijver(voorraad, false);
        Schrijfuitkomst inkoop;
        if (voorraad.internArtikelnr > 0) {
            inkoop = VerwerkArtikelinkoop(r, voorraad.internArtikelnr, schrijfctx_);
            telSchrijver(inkoop, false);
            leveranciers_.insert(r.Leverancier);
            aangeraakt_.insert({r.Leverancier, voorraad.internArtikelnr});
        }
        if (!verslag_) return {};
        const int32_t intern = voorraad.internArtikelnr > 0 ? voorraad.internArtikelnr : stam.internBekend.value_or(0);
        meld(g.velden, stam.soort, intern, r.Artikelnummer);
        merkOp(stam.soort, intern);
        if (stam.soort == Schrijfuitkomst::Niets && inkoop.soort == Schrijfuitkomst::Niets) return {};
        Schrijfuitkomst::Prijs inkoopprijs = inkoop.inkoopprijs;
        // Without a purchase price column a new purchase record's 0 is not the supplier's.
        if (!inkoopprijs.oud && !b_.kolommen.gemapt(Veld::Inkoopprijs)) inkoopprijs = {};
        Prijsregel p{g.nummer, r.Artikelnummer, intern, stam.soort, stam.verkoopprijs, inkoopprijs};
        Regeluitkomst uit;
        if (const unsigned signalen = verslag_->bepaalSignalen(p)) {
            uit.verdacht = true;
            for (int i = 0; i < aantalPrijssignalen; ++i)
                if (signalen & (1u << i)) uit.redenen << verslag_->signaaltekst(Prijssignaal(1u << i));
        }
        verslag_->voegToe(std::move(p));
        return uit;
    }

    // Whether the block's lines can be written as one: the lookup through the supplier's
    // article number reads what earlier lines of the block write.
    // A transaction block opens: its rows get this moment (a replay of the block keeps it).
    void nieuwMoment() { moment_ = QDateTime::currentDateTime(); }

    bool blokMogelijk() const { return !b_.opties.aan(Optie::ArtikelLeverancier); }

    // A block's lines in a few statements per table: the articles the block needs fetched at
    // once, every line's article written in memory in line order, the articles written out;
    // then the same for the stock and purchase records, which need the articles' internal
    // numbers. Counted and reported as line by line. False (or Blokafwijking, or a
    // Databasefout) when the block must be written line by line; the caller rolls back.
    bool schrijfBlok(std::vector<Gelezen>& regels, Blokschrijver& blok, std::vector<Regeluitkomst>& uitkomsten) {
        const QString stamtabel = QStringLiteral("artikelstam");
        QVariantList nummers;
        for (const Gelezen& g : regels)
            if (g.teSchrijven()) nummers << g.r.Artikelnummer;
        blok.haalOp(stamtabel, nummers);
        blok.begin();
        for (Gelezen& g : regels) {
            if (!g.teSchrijven()) continue;
            stappen_.zetRegel(g.nummer);
            g.stam = VerwerkArtikelstam(g.r, toeslag_, schrijfctx_);
            if (g.stam.internBekend) {
                g.intern = *g.stam.internBekend;
            } else {
                g.intern = ZoekInternVoorVoorraad(g.r, schrijfctx_);
                g.internFouten = stappen_.neem();
            }
        }
        if (!blok.schrijfWeg({stamtabel})) return false;
        // The stand-in numbers of the block's new articles become their real ones.
        QVariantList bestaand, nieuw;
        auto echt = [&](int32_t intern, bool* isNieuw) {
            const std::optional<int64_t> e = blok.echteSleutel(stamtabel, intern);
            if (!e || !getal::pastInInt32(double(*e))) throw Blokafwijking();
            if (isNieuw) *isNieuw = *e != intern;
            return int32_t(*e);
        };
        for (Gelezen& g : regels) {
            if (!g.teSchrijven()) continue;
            if (g.stam.internBekend) g.stam.internBekend = echt(*g.stam.internBekend, nullptr);
            bool isNieuw = false;
            g.intern = echt(g.intern, &isNieuw);
            if (g.intern > 0) (isNieuw ? nieuw : bestaand) << g.intern;
        }
        for (const QString& tabel : {QStringLiteral("artikelvrrdgeg"), QStringLiteral("artikelinkoop")}) {
            blok.dek(tabel, nieuw);
            blok.haalOp(tabel, bestaand);
        }
        for (Gelezen& g : regels) uitkomsten.push_back(schrijf(g, true));
        return blok.schrijfWeg({QStringLiteral("artikelvrrdgeg"), QStringLiteral("artikelinkoop")});
    }

    // The number of fields most of the list's first lines have; 0: not known.
    void zetLijstvelden(int n) { lijstvelden_ = n; }

    // After a complete run: the purchase records of the suppliers it wrote for that no line
    // touched, into the report. A query that fails is said there; the run stays complete.
    void meldNietMeerInDeLijst(Verbindingspool& pool, const QString& cs) {
        if (!verslag_ || leveranciers_.empty()) return;
        try {
            for (Vervallenregel& v : nietMeerInDeLijst(pool, cs, leveranciers_, aangeraakt_)) verslag_->voegToe(std::move(v));
        } catch (const Omgevingsfout&) {
            throw;
        } catch (const Fout& f) {
            verslag_->voegToe(Verslagregel{0, QStringLiteral("artikelinkoop"), {},
                                           QStringLiteral("niet meer in de lijst niet te bepalen: ") + f.beschrijving(), 1,
                                           Schrijfuitkomst::Niets, 0, {}, true});
        }
        verslag_->markeer();
    }

private:
    void telSchrijver(const Schrijfuitkomst& u, bool artikelstam) {
        for (const Stapfout& f : u.fouten) verhoog(t_.overgeslagen, f.aantal);
        if (!u.fouten.empty()) {
            toonOvergeslagen();
            bewaar(u.fouten);
        }
        if (!artikelstam) return;
        if (u.soort == Schrijfuitkomst::Aangemaakt) verhoog(t_.aangemaakt);
        else if (u.soort == Schrijfuitkomst::Bijgewerkt) verhoog(t_.geupdate);
    }
    void bewaar(const std::vector<Stapfout>& fouten) {
        if (verslag_) teMelden_.insert(teMelden_.end(), fouten.begin(), fouten.end());
    }
    // The field's text on the line, for a failure of an ImportRegel member.
    QString veldtekst(const QString& onderwerp, const QStringList& velden) const {
        Veld v;
        if (velden.isEmpty() || !zoekVeld(onderwerp, v)) return {};
        try {
            return b_.kolommen.kolomwaarde(v, velden);
        } catch (const Fout&) {
            return {};
        }
    }

    Importbedieningen& b_;
    Importtellers& t_;
    const Catalogus catalogus_;
    const QString& scheidingsteken_;
    Stappen stappen_;
    Regelcontext regelctx_;
    QDateTime moment_; // the open transaction block's moment of writing
    Schrijfcontext schrijfctx_;
    QStringList filialen_;
    Toeslagartikelen toeslag_;
    Verslag* verslag_;
    std::vector<Stapfout> teMelden_;
    int lijstvelden_ = 0;
    std::set<int32_t> leveranciers_;                  // the suppliers the run wrote purchase records for
    std::set<std::pair<int32_t, int32_t>> aangeraakt_; // (supplier, internal article number) of those records
};

} // namespace

Runuitkomst ImporteerBestand(Importbedieningen& b, Runstaat staat, Verbindingspool& pool, const QString& cs,
                             const Codetabel& codetabel, tk::Omgeving& omgeving) {
    Importtellers& t = staat.tellers;
    Verslag* const verslag = staat.verslag;
    Regelverwerking werk(b, t, pool, cs, staat.scheidingsteken, verslag);
    // Durable blocks for the whole run; the database's own modes back when it ends.
    const Schrijfmodus schrijfmodus(pool.verbinding(cs), staat.duurzaam);
    Stappen& stappen = werk.stappen();
    Koppelingsbewaking bewaking(staat.foutgrens);
    // The guard's first block: the lines of the first commit (which comes after 100 lines at
    // the latest). A run without transactions holds its first block in one, to undo it.
    const int eersteBlok = staat.regelsPerTransactie > 0 ? std::min(staat.regelsPerTransactie, 100) : 100;
    // The journal outlives the block: the block's last rollback still tells it.
    std::unique_ptr<Journaal> journaal;
    if (!staat.proef && !staat.journaalmap.isEmpty())
        journaal = openRunjournaal(staat.journaalmap, staat.databank, b, pool.verbinding(cs));
    auto sluitJournaal = [&](const char* einde) {
        if (!journaal) return;
        try {
            journaal->sluitRun(QLatin1String(einde), alsRuntellers(t));
        } catch (const Fout&) {
        }
        journaal.reset();
    };
    Transactieblok blok(pool.verbinding(cs), bewaking.bezig() ? eersteBlok : staat.regelsPerTransactie, staat.proef);
    // The block path: a block's lines written in a few statements per table, with the
    // outcome of writing them line by line. Not for a dry run, nor for a block of one line.
    const std::shared_ptr<Verbinding> verbinding = pool.verbinding(cs);
    Blokschrijver blokschrijver(*verbinding);
    // Every row a block writes goes into the journal inside the block's transaction, as the
    // record sets' writes do; a note that cannot be written ends the run, the block with it.
    if (journaal) {
        // A block's rows come table by table: the key column looked up once per table.
        blokschrijver.bijWijziging = [&, tabel = QString(), sleutelkolom = QString()](const Blokwijziging& w) mutable {
            try {
                if (w.tabel != tabel) {
                    sleutelkolom = verbinding->tabel(w.tabel)->sleutel.value(0);
                    tabel = w.tabel;
                }
                journaal->noteer(w.tabel, sleutelkolom, w.sleutel.value(0), w.nieuw, w.kolommen, w.oud, w.nieuweWaarden);
            } catch (const Omgevingsfout&) {
                throw;
            } catch (const Fout& f) {
                throw Omgevingsfout(QStringLiteral("Het journaal kan niet worden geschreven: ") + f.beschrijving());
            }
        };
    }
    bool blokpad = false;
    if (staat.regelsPerTransactie > 1 && !staat.proef) {
        try {
            blokpad = kenBlokselecties(blokschrijver);
        } catch (const Omgevingsfout&) {
            throw;
        } catch (const Fout&) {
        }
    }
    struct Ontkoppel {
        Verbinding& v;
        ~Ontkoppel() { v.zetBlok(nullptr); }
    } ontkoppel{*verbinding};
    if (blokpad) verbinding->zetBlok(&blokschrijver);
    std::vector<Transactieblok::Regel> wachtend; // the open block's lines, read and not yet written
    const Voortgangsmeter meter;
    auto toonVoortgang = [&](bool klaar) {
        if (b.voortgang) meter.toon(*b.voortgang, t.voortgang, t.aantalRegels, klaar);
    };
    // All the report holds so far is final: the database cannot take it back any more.
    auto markeer = [&] {
        if (verslag) verslag->markeer();
    };
    auto meld = [&] {
        if (verslag) werk.meld();
    };

    Runuitkomst uitkomst;
    BronBestand bron(codetabel);
    auto eindeVanRun = [&] {
        toonVoortgang(true);
        b.tellers.toon(t);
        omgeving.herteken();
        t.verversteller = 0;
    };
    // However an exception leaves the run from here (the database cannot be used, the file
    // changed, Stop during a wait for the database), the open block is rolled back and the
    // counters are put back to its start and shown: they say what stayed stored. The report
    // goes back with them.
    struct BijAfbreken {
        std::function<void()> doe;
        int lopend = std::uncaught_exceptions();
        ~BijAfbreken() {
            if (std::uncaught_exceptions() > lopend) doe();
        }
    } bijAfbreken{[&] {
        blok.breekAf(t);
        if (verslag && blok.actief()) verslag->herstel();
        sluitJournaal("fout");
        werk.toonOvergeslagen();
        eindeVanRun();
    }};
    const QString bestand = QStringLiteral("bestand");
    // A file that cannot be opened is one failing step, and nothing is read; the reason
    // goes back to Start for the operator.
    try {
        bron.open(b.lblBestand->caption());
    } catch (const Omgevingsfout&) {
        throw;
    } catch (const Fout& f) {
        stappen.fout(bestand, f.beschrijving());
        werk.tel();
        meld();
        uitkomst.einde = Runuitkomst::BestandNietGeopend;
        uitkomst.foutmelding = f.beschrijving();
        sluitJournaal("fout");
        eindeVanRun();
        return uitkomst;
    }

    // The list's own number of fields, from its first lines: a line that differs is said.
    try {
        werk.zetLijstvelden(kolomaantal(maakVingerafdruk(b.lblBestand->caption(), codetabel, 25, &bron.verkenning())));
    } catch (const Fout&) {
        // Read as the run reads it a moment later; a file that fails now fails there.
    }

    // Lines before the start line are read and passed over; a start line that is not a
    // number passes over nothing.
    double startregel = 1;
    stappen.stap(u"txtVanafregel", [&] { startregel = getal::rondAf(getal::leesLocale(b.txtVanafregel->text())); });
    for (double i = 1; i < startregel; ++i) {
        verhoog(t.voortgang);
        stappen.zetRegel(t.voortgang);
        if (!stappen.stap(bestand, [&] { bron.slaRegelOver(); }) && bron.eof()) {
            // Every further read lies beyond the end as well: count them at once rather
            // than failing them one by one.
            const int64_t rest = static_cast<int64_t>(std::min(startregel - 1 - i, 4e18));
            verhoog(t.voortgang, rest);
            if (rest > 0) stappen.fout(bestand, QStringLiteral("Invoer voorbij het einde van het bestand"), rest);
            break;
        }
    }
    werk.tel();
    meld();

    // The block's lines once more, each on its own, after the database lost its transaction.
    // `bewaakt`: the mapping guard has not seen these lines yet.
    auto herhaal = [&](bool bewaakt = false) {
        const int32_t verversteller = t.verversteller;
        t = blok.standBijBegin();
        t.verversteller = verversteller;
        if (verslag) verslag->herstel();
        werk.toonOvergeslagen();
        for (const Transactieblok::Regel& r : blok.teHerhalen()) {
            verhoog(t.voortgang);
            const auto u = werk.verwerk(r.nummer, r.tekst, r.leesfout);
            if (bewaakt) bewaking.telRegel(u.verdacht, u.redenen);
            markeer();
        }
        blok.herhaald();
    };
    // The block's lines as one; when that cannot give the outcome of writing them line by
    // line, the block is rolled back and its lines written again one by one. A statement
    // the database refuses to run at all ends the block path for the run, with a remark.
    auto schrijfWachtende = [&] {
        if (wachtend.empty()) return;
        std::vector<Transactieblok::Regel> regels = std::move(wachtend);
        wachtend.clear();
        std::vector<Regelverwerking::Gelezen> gelezen;
        gelezen.reserve(regels.size());
        for (const Transactieblok::Regel& r : regels) gelezen.push_back(werk.lees(r.nummer, r.tekst, r.leesfout));
        std::vector<Regelverwerking::Regeluitkomst> uitkomsten;
        std::optional<Verslagregel> opmerking; // reported once the block is written again
        bool gelukt = false;
        try {
            gelukt = werk.schrijfBlok(gelezen, blokschrijver, uitkomsten);
        } catch (const Blokafwijking&) {
        } catch (const Omgevingsfout&) {
            blokschrijver.leeg();
            throw;
        } catch (const Databasefout& e) {
            if (geweigerdeOpdracht(e, verbinding->dialect())) {
                blokpad = false;
                verbinding->zetBlok(nullptr);
                const QString melding =
                    QStringLiteral("de database weigert het schrijven per blok (%1); de run schrijft verder regel voor regel")
                        .arg(e.beschrijving());
                uitkomst.opmerkingen << melding;
                opmerking = Verslagregel{regels.front().nummer, QStringLiteral("database"), {}, QStringLiteral("Let op: ") + melding, 0};
            }
        }
        blokschrijver.leeg();
        if (gelukt) {
            for (const auto& u : uitkomsten) bewaking.telRegel(u.verdacht, u.redenen);
            return;
        }
        stappen.neem();
        werk.vergeet();
        blok.geefOp();
        herhaal(true);
        if (opmerking && verslag) verslag->voegToe(std::move(*opmerking));
    };
    // The mapping guard, before the first block is committed: above the limit the run goes
    // on only when the answer says so; a dry run never asks and says it in its result.
    struct BovenFoutgrens {};
    auto toetsFoutgrens = [&] {
        if (!bewaking.bezig()) return;
        if (!bewaking.boven()) return;
        uitkomst.foutgrensmelding = bewaking.melding();
        if (verslag) verslag->zetFoutgrensmelding(uitkomst.foutgrensmelding);
        if (blok.proef()) return;
        if (staat.doorgaanBovenFoutgrens && staat.doorgaanBovenFoutgrens(uitkomst.foutgrensmelding)) return;
        throw BovenFoutgrens{};
    };
    // Before a block is committed, the file must still be the one that was opened: a changed
    // file ends the run (Omgevingsfout) and the open block is rolled back.
    auto sluitBlok = [&] {
        schrijfWachtende();
        bron.controleerOngewijzigd();
        toetsFoutgrens();
        // The block's report goes to the file first: one that cannot be written ends the run
        // with the block rolled back, so that the file and the tables tell the same.
        if (verslag) verslag->schrijfVooruit();
        if (blok.sluit()) markeer();
        else herhaal();
        blok.zetRegelsPerTransactie(staat.regelsPerTransactie); // the guard's first block is done
    };

    try {
    while (true) {
        if (stappen.test(bestand, [&] { return bron.eof(); })) break;
        if (staat.stopverzoek) {
            sluitBlok();
            if (blok.proef()) blok.draaiTerug();
            sluitJournaal("onderbroken");
            uitkomst.einde = Runuitkomst::Gestopt;
            return uitkomst;
        }
        if (blok.open(t) || !blok.actief()) {
            markeer();
            werk.nieuwMoment();
        }
        verhoog(t.voortgang);
        stappen.zetRegel(t.voortgang);
        QString regel;
        // A line the reader cannot take (longer than it holds) is passed over; its reason is
        // the line's one failing step, counted by the work on the line and kept with the
        // block, so that writing the block again counts it again. The file's own failures
        // (changed, unreadable) end the run.
        QString leesfout;
        try {
            regel = bron.leesRegel();
        } catch (const Omgevingsfout&) {
            throw;
        } catch (const Fout& f) {
            leesfout = f.beschrijving();
        }
        blok.bewaar(t.voortgang, regel, leesfout);
        if (blokpad && blok.actief() && werk.blokMogelijk()) {
            wachtend.push_back({t.voortgang, regel, leesfout});
        } else try {
            const auto u = werk.verwerk(t.voortgang, regel, leesfout);
            bewaking.telRegel(u.verdacht, u.redenen);
        } catch (const Transactieverlies& e) {
            stappen.neem(); // the lines are counted again as they are written again
            werk.vergeet();
            // A dry run never falls back on writing: without its transaction it ends.
            if (blok.proef())
                throw Omgevingsfout(QStringLiteral("De proefimport is afgebroken; er is niets opgeslagen: ") +
                                    e.beschrijving());
            blok.geefOp();
            herhaal();
        }
        if (bewaking.bezig() && bewaking.regels() >= eersteBlok) toetsFoutgrens();
        if (blok.vol()) sluitBlok();

        if (++t.verversteller == 100) {
            sluitBlok();
            omgeving.verwerkGebeurtenissen();
            b.tellers.toon(t);
            toonVoortgang(false);
            omgeving.herteken();
            t.verversteller = 0;
        }
    }
    sluitBlok();
    werk.meldNietMeerInDeLijst(pool, cs);
    } catch (const BovenFoutgrens&) {
        // Nothing is stored; the report keeps the lines that were looked at, none of them
        // as written.
        blok.breekAf(t);
        werk.toonOvergeslagen();
        if (verslag) verslag->nietsOpgeslagen();
        markeer();
        uitkomst.einde = Runuitkomst::BovenFoutgrens;
        sluitJournaal("geweigerd");
        eindeVanRun();
        return uitkomst;
    }
    if (blok.proef()) blok.draaiTerug();
    werk.tel();
    meld();
    sluitJournaal("gereed");
    eindeVanRun();
    return uitkomst;
}
