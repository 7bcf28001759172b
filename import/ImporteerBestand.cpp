#include "import/ImporteerBestand.h"
#include "common/Fout.h"
#include "common/Getal.h"
#include "db/Blokschrijver.h"
#include "db/Databasefout.h"
#include "db/Schrijfmodus.h"
#include "import/BronBestand.h"
#include "import/Controlegetal.h"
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
    Regelverwerking(Importbedieningen& b, Importtellers& t, Verbindingspool& pool, const QString& connectionstring,
                    const QString& scheidingsteken, Verslag* verslag)
        : b_(b), t_(t), catalogus_(pool, connectionstring), scheidingsteken_(scheidingsteken),
          regelctx_{b, catalogus_, stappen_}, schrijfctx_{pool, connectionstring, catalogus_, b.kolommen, b.opties, stappen_, &moment_},
          verslag_(verslag) {
        // Set-up: an error here ends the run uncounted. A table or column the writers name
        // that the database lacks would fail on every line: said now, before any line.
        const QString ontbreekt = ontbrekendeSchrijfkolommen(*pool.verbinding(connectionstring));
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
    void meldNietMeerInDeLijst(Verbindingspool& pool, const QString& connectionstring) {
        if (!verslag_ || leveranciers_.empty()) return;
        try {
            for (Vervallenregel& v : nietMeerInDeLijst(pool, connectionstring, leveranciers_, aangeraakt_)) verslag_->voegToe(std::move(v));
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

// One run of the file: the block, the journal, the mapping guard and the source around the
// work on the lines, from the first line to how the run ended. Its members are made in the
// order the run needs them and go in the reverse order: the open block is rolled back before
// the database's own modes come back.
class Bestandsrun {
public:
    Bestandsrun(Importbedieningen& b, Runstaat staat, Verbindingspool& pool, const QString& connectionstring,
              const Codetabel& codetabel, tk::Omgeving& omgeving)
        : b_(b), staat_(std::move(staat)), t_(staat_.tellers), verslag_(staat_.verslag), pool_(pool), connectionstring_(connectionstring),
          codetabel_(codetabel), omgeving_(omgeving), werk_(b, t_, pool, connectionstring, staat_.scheidingsteken, verslag_),
          // Durable blocks for the whole run; the database's own modes back when it ends.
          schrijfmodus_(pool.verbinding(connectionstring), staat_.duurzaam), stappen_(werk_.stappen()), bewaking_(staat_.foutgrens),
          // The guard's first block: the lines of the first commit (which comes after 100 lines
          // at the latest). A run without transactions holds its first block in one, to undo it.
          eersteBlok_(staat_.regelsPerTransactie > 0 ? std::min(staat_.regelsPerTransactie, 100) : 100),
          controlegetal_(staat_.proef || staat_.journaalmap.isEmpty() ? nullptr
                                                                      : std::make_unique<Controlegetal>(b_.lblBestand->caption())),
          journaal_(openJournaal()),
          blok_(pool.verbinding(connectionstring), bewaking_.bezig() ? eersteBlok_ : staat_.regelsPerTransactie, staat_.proef),
          verbinding_(pool.verbinding(connectionstring)), blokschrijver_(*verbinding_), bron_(codetabel) {
        if (journaal_) koppelJournaalAanBlokken();
        blokpad_ = kiesBlokpad();
        if (blokpad_) verbinding_->zetBlok(&blokschrijver_);
    }
    ~Bestandsrun() { verbinding_->zetBlok(nullptr); }
    Bestandsrun(const Bestandsrun&) = delete;
    Bestandsrun& operator=(const Bestandsrun&) = delete;

    Runuitkomst voer() {
        // However an exception leaves the run from here (the database cannot be used, the
        // file changed, Stop during a wait for the database), the open block is rolled back
        // and the counters are put back to its start and shown: they say what stayed stored.
        // The report goes back with them.
        const BijAfbreken bijAfbreken{*this};
        if (!openBron()) return uitkomst_;
        leesLijstvelden();
        slaBeginOver();
        try {
            while (!stappen_.test(bestand_, [&] { return bron_.eof(); })) {
                if (staat_.stopverzoek) return stop();
                neemRegel();
                if (++t_.verversteller == 100) ververs();
            }
            sluitBlok();
            werk_.meldNietMeerInDeLijst(pool_, connectionstring_);
        } catch (const BovenFoutgrens&) {
            return weigerBovenFoutgrens();
        }
        if (blok_.proef()) blok_.rollback();
        werk_.tel();
        meld();
        sluitJournaal("gereed");
        eindeVanRun();
        return uitkomst_;
    }

private:
    struct BijAfbreken {
        Bestandsrun& run;
        int lopend = std::uncaught_exceptions();
        ~BijAfbreken() {
            if (std::uncaught_exceptions() > lopend) run.breekAf();
        }
    };
    // The mapping guard's refusal of the first block, from where it is found to the run's end.
    struct BovenFoutgrens {};

    // Set-up of the run

    std::unique_ptr<Journaal> openJournaal() {
        if (staat_.proef || staat_.journaalmap.isEmpty()) return nullptr;
        return openRunjournaal(staat_.journaalmap, staat_.database, b_, pool_.verbinding(connectionstring_));
    }
    // Every row a block writes goes into the journal inside the block's transaction, as the
    // record sets' writes do; a note that cannot be written ends the run, the block with it.
    void koppelJournaalAanBlokken() {
        blokschrijver_.bijWijziging = [this](const Blokwijziging& w) {
            try {
                journaal_->noteerRij(w.tabel, w.sleutel, w.kolommen, w.oud, w.rij);
            } catch (const Omgevingsfout&) {
                throw;
            } catch (const Fout& f) {
                throw Omgevingsfout(QStringLiteral("Het journaal kan niet worden geschreven: ") + f.beschrijving());
            }
        };
    }
    // The block path: a block's lines written in a few statements per table, with the
    // outcome of writing them line by line. Not for a dry run, nor for a block of one line.
    bool kiesBlokpad() {
        if (staat_.regelsPerTransactie <= 1 || staat_.proef) return false;
        try {
            return kenBlokselecties(blokschrijver_);
        } catch (const Omgevingsfout&) {
            throw;
        } catch (const Fout&) {
        }
        return false;
    }

    // Before the first line

    // A file that cannot be opened is one failing step, and nothing is read; the reason
    // goes back to Start for the operator. False: the run has ended.
    bool openBron() {
        try {
            bron_.open(b_.lblBestand->caption());
            return true;
        } catch (const Omgevingsfout&) {
            throw;
        } catch (const Fout& f) {
            stappen_.fout(bestand_, f.beschrijving());
            werk_.tel();
            meld();
            uitkomst_.einde = Runuitkomst::BestandNietGeopend;
            uitkomst_.foutmelding = f.beschrijving();
            sluitJournaal("fout");
            eindeVanRun();
            return false;
        }
    }
    // The list's own number of fields, from its first lines: a line that differs is said.
    void leesLijstvelden() {
        try {
            werk_.zetLijstvelden(
                kolomaantal(maakVingerafdruk(b_.lblBestand->caption(), codetabel_, 25, &bron_.verkenning())));
        } catch (const Fout&) {
            // Read as the run reads it a moment later; a file that fails now fails there.
        }
    }
    // Lines before the start line are read and passed over; a start line that is not a
    // number passes over nothing.
    void slaBeginOver() {
        double startregel = 1;
        stappen_.stap(u"txtVanafregel", [&] { startregel = getal::rondAf(getal::leesLocale(b_.txtVanafregel->text())); });
        for (double i = 1; i < startregel; ++i) {
            verhoog(t_.voortgang);
            stappen_.zetRegel(t_.voortgang);
            if (!stappen_.stap(bestand_, [&] { bron_.slaRegelOver(); }) && bron_.eof()) {
                // Every further read lies beyond the end as well: count them at once rather
                // than failing them one by one.
                const int64_t rest = static_cast<int64_t>(std::min(startregel - 1 - i, 4e18));
                verhoog(t_.voortgang, rest);
                if (rest > 0) stappen_.fout(bestand_, QStringLiteral("Invoer voorbij het einde van het bestand"), rest);
                break;
            }
        }
        werk_.tel();
        meld();
    }

    // The lines

    // The next line of the file into the open block: written at once, or kept for the
    // block's write.
    void neemRegel() {
        if (blok_.open(t_) || !blok_.actief()) {
            markeer();
            werk_.nieuwMoment();
        }
        verhoog(t_.voortgang);
        stappen_.zetRegel(t_.voortgang);
        QString leesfout;
        const QString regel = leesRegel(leesfout);
        blok_.bewaar(t_.voortgang, regel, leesfout);
        if (blokpad_ && blok_.actief() && werk_.blokMogelijk()) wachtend_.push_back({t_.voortgang, regel, leesfout});
        else schrijfRegel(regel, leesfout);
        if (bewaking_.bezig() && bewaking_.regels() >= eersteBlok_) toetsFoutgrens();
        if (blok_.vol()) sluitBlok();
    }
    // A line the reader cannot take (longer than it holds) is passed over; its reason is
    // the line's one failing step, counted by the work on the line and kept with the
    // block, so that writing the block again counts it again. The file's own failures
    // (changed, unreadable) end the run.
    QString leesRegel(QString& leesfout) {
        try {
            return bron_.leesRegel();
        } catch (const Omgevingsfout&) {
            throw;
        } catch (const Fout& f) {
            leesfout = f.beschrijving();
        }
        return {};
    }
    // One line on its own; when the database loses the block's transaction, the block's
    // lines are written again.
    void schrijfRegel(const QString& regel, const QString& leesfout) {
        try {
            const auto u = werk_.verwerk(t_.voortgang, regel, leesfout);
            bewaking_.telRegel(u.verdacht, u.redenen);
        } catch (const Transactieverlies& e) {
            stappen_.neem(); // the lines are counted again as they are written again
            werk_.vergeet();
            // A dry run never falls back on writing: without its transaction it ends.
            if (blok_.proef())
                throw Omgevingsfout(QStringLiteral("De proefimport is afgebroken; er is niets opgeslagen: ") +
                                    e.beschrijving());
            blok_.geefOp();
            herhaal();
        }
    }
    // The block's lines once more, each on its own, after the database lost its transaction.
    // `bewaakt`: the mapping guard has not seen these lines yet.
    void herhaal(bool bewaakt = false) {
        const int32_t verversteller = t_.verversteller;
        t_ = blok_.standBijBegin();
        t_.verversteller = verversteller;
        if (verslag_) verslag_->herstel();
        werk_.toonOvergeslagen();
        for (const Transactieblok::Regel& r : blok_.teHerhalen()) {
            verhoog(t_.voortgang);
            const auto u = werk_.verwerk(r.nummer, r.tekst, r.leesfout);
            if (bewaakt) bewaking_.telRegel(u.verdacht, u.redenen);
            markeer();
        }
        blok_.herhaald();
    }
    // The block's lines as one; when that cannot give the outcome of writing them line by
    // line, the block is rolled back and its lines written again one by one.
    void schrijfWachtende() {
        if (wachtend_.empty()) return;
        std::vector<Transactieblok::Regel> regels = std::move(wachtend_);
        wachtend_.clear();
        std::vector<Regelverwerking::Gelezen> gelezen;
        gelezen.reserve(regels.size());
        for (const Transactieblok::Regel& r : regels) gelezen.push_back(werk_.lees(r.nummer, r.tekst, r.leesfout));
        std::vector<Regelverwerking::Regeluitkomst> uitkomsten;
        std::optional<Verslagregel> opmerking; // reported once the block is written again
        bool gelukt = false;
        try {
            gelukt = werk_.schrijfBlok(gelezen, blokschrijver_, uitkomsten);
        } catch (const Blokafwijking&) {
        } catch (const Omgevingsfout&) {
            blokschrijver_.leeg();
            throw;
        } catch (const Databasefout& e) {
            if (geweigerdeOpdracht(e, verbinding_->dialect())) opmerking = geefBlokpadOp(e, regels.front().nummer);
        }
        blokschrijver_.leeg();
        if (gelukt) {
            for (const auto& u : uitkomsten) bewaking_.telRegel(u.verdacht, u.redenen);
            return;
        }
        stappen_.neem();
        werk_.vergeet();
        blok_.geefOp();
        herhaal(true);
        if (opmerking && verslag_) verslag_->voegToe(std::move(*opmerking));
    }
    // A statement the database refuses to run at all ends the block path for the run, with
    // a remark for the operator and one for the report (`regel`: the block's first line).
    Verslagregel geefBlokpadOp(const Databasefout& e, int64_t regel) {
        blokpad_ = false;
        verbinding_->zetBlok(nullptr);
        const QString melding =
            QStringLiteral("de database weigert het schrijven per blok (%1); de run schrijft verder regel voor regel")
                .arg(e.beschrijving());
        uitkomst_.opmerkingen << melding;
        return Verslagregel{regel, QStringLiteral("database"), {}, QStringLiteral("Let op: ") + melding, 0};
    }
    // The mapping guard, before the first block is committed: above the limit the run goes
    // on only when the answer says so; a dry run never asks and says it in its result.
    void toetsFoutgrens() {
        if (!bewaking_.bezig()) return;
        if (!bewaking_.boven()) return;
        uitkomst_.foutgrensmelding = bewaking_.melding();
        if (verslag_) verslag_->zetFoutgrensmelding(uitkomst_.foutgrensmelding);
        if (blok_.proef()) return;
        if (staat_.doorgaanBovenFoutgrens && staat_.doorgaanBovenFoutgrens(uitkomst_.foutgrensmelding)) return;
        throw BovenFoutgrens{};
    }
    // Before a block is committed, the file must still be the one that was opened: a changed
    // file ends the run (Omgevingsfout) and the open block is rolled back.
    void sluitBlok() {
        schrijfWachtende();
        bron_.controleerOngewijzigd();
        toetsFoutgrens();
        // The block's report goes to the file first: one that cannot be written ends the run
        // with the block rolled back, so that the file and the tables tell the same.
        if (verslag_) verslag_->schrijfVooruit();
        if (blok_.sluit()) markeer();
        else herhaal();
        blok_.zetRegelsPerTransactie(staat_.regelsPerTransactie); // the guard's first block is done
    }
    // Every 100 lines: the block closed, the window's events handled and its counters shown.
    void ververs() {
        sluitBlok();
        noteerControlegetal();
        omgeving_.verwerkGebeurtenissen();
        b_.tellers.toon(t_);
        toonVoortgang(false);
        omgeving_.herteken();
        t_.verversteller = 0;
    }

    // How the run ends

    // Stop: the lines so far stay stored (a dry run's are rolled back).
    Runuitkomst stop() {
        sluitBlok();
        if (blok_.proef()) blok_.rollback();
        sluitJournaal("onderbroken");
        uitkomst_.einde = Runuitkomst::Gestopt;
        return uitkomst_;
    }
    // Nothing is stored; the report keeps the lines that were looked at, none of them as
    // written.
    Runuitkomst weigerBovenFoutgrens() {
        blok_.breekAf(t_);
        werk_.toonOvergeslagen();
        if (verslag_) verslag_->nietsOpgeslagen();
        markeer();
        uitkomst_.einde = Runuitkomst::BovenFoutgrens;
        sluitJournaal("geweigerd");
        eindeVanRun();
        return uitkomst_;
    }
    void breekAf() {
        blok_.breekAf(t_);
        if (verslag_ && blok_.actief()) verslag_->herstel();
        sluitJournaal("fout");
        werk_.toonOvergeslagen();
        eindeVanRun();
    }
    // The file's checksum goes into the run's record as soon as its thread has it, between
    // blocks (no rollback takes it back): a run killed later keeps it too.
    void noteerControlegetal() {
        if (!journaal_ || !controlegetal_ || controlegetalGenoteerd_ || !controlegetal_->klaar() ||
            verbinding_->inTransactie())
            return;
        try {
            journaal_->zetControlegetal(controlegetal_->uitkomst());
            controlegetalGenoteerd_ = true;
        } catch (const Fout&) {
            // Tried again at the end.
        }
    }
    void sluitJournaal(const char* einde) {
        if (!journaal_) return;
        // However the run ends, its record gets the checksum: the thread is waited for.
        try {
            if (controlegetal_ && !controlegetalGenoteerd_) journaal_->zetControlegetal(controlegetal_->uitkomst());
        } catch (const Fout&) {
        }
        try {
            journaal_->sluitRun(QLatin1String(einde), alsRuntellers(t_));
        } catch (const Fout&) {
        }
        journaal_.reset();
    }
    void eindeVanRun() {
        toonVoortgang(true);
        b_.tellers.toon(t_);
        omgeving_.herteken();
        t_.verversteller = 0;
    }

    void toonVoortgang(bool klaar) {
        if (b_.voortgang) meter_.toon(*b_.voortgang, t_.voortgang, t_.aantalRegels, klaar);
    }
    // All the report holds so far is final: the database cannot take it back any more.
    void markeer() {
        if (verslag_) verslag_->markeer();
    }
    void meld() {
        if (verslag_) werk_.meld();
    }

    Importbedieningen& b_;
    Runstaat staat_;
    Importtellers& t_;
    Verslag* const verslag_;
    Verbindingspool& pool_;
    const QString& connectionstring_;
    const Codetabel& codetabel_;
    tk::Omgeving& omgeving_;
    Regelverwerking werk_;
    const Schrijfmodus schrijfmodus_;
    Stappen& stappen_;
    Koppelingsbewaking bewaking_;
    const int eersteBlok_;
    // The source file's SHA-256 for the journal, worked out beside the run.
    std::unique_ptr<Controlegetal> controlegetal_;
    bool controlegetalGenoteerd_ = false;
    // The journal outlives the block: the block's last rollback still tells it.
    std::unique_ptr<Journaal> journaal_;
    Transactieblok blok_;
    const std::shared_ptr<Verbinding> verbinding_;
    Blokschrijver blokschrijver_;
    bool blokpad_ = false;
    std::vector<Transactieblok::Regel> wachtend_; // the open block's lines, read and not yet written
    const Voortgangsmeter meter_;
    Runuitkomst uitkomst_;
    BronBestand bron_;
    const QString bestand_ = QStringLiteral("bestand");
};

} // namespace

Runuitkomst ImporteerBestand(Importbedieningen& b, Runstaat staat, Verbindingspool& pool, const QString& connectionstring,
                             const Codetabel& codetabel, tk::Omgeving& omgeving) {
    Bestandsrun run(b, std::move(staat), pool, connectionstring, codetabel, omgeving);
    return run.voer();
}
