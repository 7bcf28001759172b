#include "import/ImporteerBestand.h"
#include "common/Fout.h"
#include "common/Getal.h"
#include "db/Databasefout.h"
#include "import/BronBestand.h"
#include "import/Identificatie.h"
#include "import/LeesImportRegel.h"
#include "import/Overslaanregel.h"
#include "import/Transactieblok.h"
#include "records/Artikelinkoop.h"
#include "records/Artikelstam.h"
#include "records/Filiaalvoorraad.h"
#include "records/Schrijfkolommen.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>

namespace {

// One run's work on its lines: reading a line into its ImportRegel, the writers, and the
// counting of what they report.
class Regelverwerking {
public:
    Regelverwerking(Importbedieningen& b, Importtellers& t, Verbindingspool& pool, const QString& cs,
                    const QString& scheidingsteken)
        : b_(b), t_(t), catalogus_(pool, cs), scheidingsteken_(scheidingsteken),
          regelctx_{b, catalogus_, stappen_}, schrijfctx_{pool, cs, catalogus_, b.kolommen, b.opties, stappen_} {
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
    void tel() {
        const std::vector<Stapfout> fouten = stappen_.neem();
        if (fouten.empty()) return;
        for (const Stapfout& f : fouten) verhoog(t_.overgeslagen, f.aantal);
        toonOvergeslagen();
    }
    void toonOvergeslagen() { b_.lblAfgekeurd->setCaption(getal::plat(t_.overgeslagen)); }

    // One line of the file, from its text to its records. A line the reader could not take
    // is its `leesfout`: one failing step, and nothing more.
    void verwerk(int64_t nummer, const QString& regel, const QString& leesfout) {
        stappen_.zetRegel(nummer);
        if (!leesfout.isEmpty()) {
            stappen_.fout(u"bestand", leesfout);
            tel();
            return;
        }
        QStringList velden;
        stappen_.stap(u"bestand", [&] { velden = splitsRegel(regel, scheidingsteken_); });
        ImportRegel r = LeesImportRegel(velden, regelctx_);
        BepaalArtikelnummer(r, regelctx_);
        const std::optional<Veld> ontbreekt = ontbrekendLid(r);
        if (ontbreekt) stappen_.fout(veldinfo(*ontbreekt).naam, QStringLiteral("geen %1").arg(veldinfo(*ontbreekt).naam.toLower()));
        tel();
        if (ontbreekt) return;
        const Schrijfuitkomst stam = VerwerkArtikelstam(r, toeslag_, schrijfctx_);
        telSchrijver(stam, true);
        const Schrijfuitkomst voorraad = VerwerkFiliaalvoorraad(r, filialen_, schrijfctx_, stam.internBekend);
        telSchrijver(voorraad, false);
        if (voorraad.internArtikelnr > 0) telSchrijver(VerwerkArtikelinkoop(r, voorraad.internArtikelnr, schrijfctx_), false);
    }

private:
    void telSchrijver(const Schrijfuitkomst& u, bool artikelstam) {
        for (const Stapfout& f : u.fouten) verhoog(t_.overgeslagen, f.aantal);
        if (!u.fouten.empty()) toonOvergeslagen();
        if (!artikelstam) return;
        if (u.soort == Schrijfuitkomst::Aangemaakt) verhoog(t_.aangemaakt);
        else if (u.soort == Schrijfuitkomst::Bijgewerkt) verhoog(t_.geupdate);
    }

    Importbedieningen& b_;
    Importtellers& t_;
    const Catalogus catalogus_;
    const QString& scheidingsteken_;
    Stappen stappen_;
    Regelcontext regelctx_;
    Schrijfcontext schrijfctx_;
    QStringList filialen_;
    Toeslagartikelen toeslag_;
};

} // namespace

Runuitkomst ImporteerBestand(Importbedieningen& b, Runstaat staat, Verbindingspool& pool, const QString& cs,
                             const Codetabel& codetabel, tk::Omgeving& omgeving) {
    Importtellers& t = staat.tellers;
    Regelverwerking werk(b, t, pool, cs, staat.scheidingsteken);
    Stappen& stappen = werk.stappen();
    Transactieblok blok(pool.verbinding(cs), staat.regelsPerTransactie);

    Runuitkomst uitkomst;
    BronBestand bron(codetabel);
    auto eindeVanRun = [&] {
        b.tellers.toon(t);
        omgeving.herteken();
        t.verversteller = 0;
    };
    // However an exception leaves the run from here (the database cannot be used, the file
    // changed, Stop during a wait for the database), the open block is rolled back and the
    // counters are put back to its start and shown: they say what stayed stored.
    struct BijAfbreken {
        std::function<void()> doe;
        int lopend = std::uncaught_exceptions();
        ~BijAfbreken() {
            if (std::uncaught_exceptions() > lopend) doe();
        }
    } bijAfbreken{[&] {
        blok.breekAf(t);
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
        uitkomst.einde = Runuitkomst::BestandNietGeopend;
        uitkomst.foutmelding = f.beschrijving();
        eindeVanRun();
        return uitkomst;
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

    // The block's lines once more, each on its own, after the database lost its transaction.
    auto herhaal = [&] {
        const int32_t verversteller = t.verversteller;
        t = blok.standBijBegin();
        t.verversteller = verversteller;
        werk.toonOvergeslagen();
        for (const Transactieblok::Regel& r : blok.teHerhalen()) {
            verhoog(t.voortgang);
            werk.verwerk(r.nummer, r.tekst, r.leesfout);
        }
        blok.herhaald();
    };
    // Before a block is committed, the file must still be the one that was opened: a changed
    // file ends the run (Omgevingsfout) and the open block is rolled back.
    auto sluitBlok = [&] {
        bron.controleerOngewijzigd();
        if (!blok.sluit()) herhaal();
    };

    while (true) {
        if (stappen.test(bestand, [&] { return bron.eof(); })) break;
        if (staat.stopverzoek) {
            sluitBlok();
            uitkomst.einde = Runuitkomst::Gestopt;
            return uitkomst;
        }
        blok.open(t);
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
        try {
            werk.verwerk(t.voortgang, regel, leesfout);
        } catch (const Transactieverlies&) {
            stappen.neem(); // the lines are counted again as they are written again
            blok.geefOp();
            herhaal();
        }
        if (blok.vol()) sluitBlok();

        if (++t.verversteller == 100) {
            sluitBlok();
            omgeving.verwerkGebeurtenissen();
            b.tellers.toon(t);
            omgeving.herteken();
            t.verversteller = 0;
        }
    }
    sluitBlok();
    werk.tel();
    eindeVanRun();
    return uitkomst;
}
