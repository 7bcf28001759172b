#include "import/ImporteerBestand.h"
#include "common/Fout.h"
#include "common/Getal.h"
#include "import/BronBestand.h"
#include "import/Identificatie.h"
#include "import/LeesImportRegel.h"
#include "records/Artikelinkoop.h"
#include "records/Artikelstam.h"
#include "records/Filiaalvoorraad.h"

#include <algorithm>

Runuitkomst ImporteerBestand(Importbedieningen& b, Runstaat staat, Verbindingspool& pool, const QString& cs,
                             const Codetabel& codetabel, tk::Omgeving& omgeving) {
    Importtellers& t = staat.tellers;
    const Catalogus catalogus(pool, cs);

    // Set-up: an error here ends the run uncounted.
    const QString filiaaltekst = catalogus.HaalopFiliaalnummers();
    const QStringList filialen = filiaaltekst.isEmpty() ? QStringList() : filiaaltekst.split(u';');
    Toeslagartikelen toeslag;
    toeslag.loodtoeslag = catalogus.HaalopToeslagArtikel(QStringLiteral("LOODTOESLAG"));
    toeslag.verwbijdrage = catalogus.HaalopToeslagArtikel(QStringLiteral("VERWBIJDRAGE"));
    toeslag.statiegeld = catalogus.HaalopToeslagArtikel(QStringLiteral("STATIEGELD"));

    // From here on the error rule holds: the steps record their failures, the run counts them.
    Stappen stappen;
    auto tel = [&](const std::vector<Stapfout>& fouten) {
        if (fouten.empty()) return;
        for (const Stapfout& f : fouten) verhoog(t.overgeslagen, f.aantal);
        b.lblAfgekeurd->setCaption(getal::plat(t.overgeslagen));
    };
    auto telSchrijver = [&](const Schrijfuitkomst& u, bool artikelstam) {
        tel(u.fouten);
        if (!artikelstam) return;
        if (u.soort == Schrijfuitkomst::Aangemaakt) verhoog(t.aangemaakt);
        else if (u.soort == Schrijfuitkomst::Bijgewerkt) verhoog(t.geupdate);
    };
    Regelcontext regelctx{b, catalogus, stappen};
    Schrijfcontext schrijfctx{pool, cs, catalogus, b.kolommen, b.opties, stappen};

    Runuitkomst uitkomst;
    BronBestand bron(codetabel);
    auto eindeVanRun = [&] {
        b.tellers.toon(t);
        omgeving.herteken();
        t.verversteller = 0;
    };
    const QString bestand = QStringLiteral("bestand");
    // A file that cannot be opened is one failing step, and nothing is read; the reason
    // goes back to Start for the operator.
    try {
        bron.open(b.lblBestand->caption());
    } catch (const Omgevingsfout&) {
        throw;
    } catch (const Fout& f) {
        stappen.fout(bestand, f.beschrijving());
        tel(stappen.neem());
        uitkomst.einde = Runuitkomst::BestandNietGeopend;
        uitkomst.foutmelding = f.beschrijving();
        eindeVanRun();
        return uitkomst;
    }

    // Lines before the start line are read and passed over; a start line that is not a
    // number passes over nothing.
    double startregel = 1;
    stappen.stap(QStringLiteral("txtVanafregel"), [&] { startregel = getal::rondAf(getal::leesLocale(b.txtVanafregel->text())); });
    for (double i = 1; i < startregel; ++i) {
        verhoog(t.voortgang);
        stappen.zetRegel(t.voortgang);
        if (!stappen.stap(bestand, [&] { bron.slaRegelOver(); }) && bron.eof()) {
            // Every further read lies beyond the end as well: count them at once rather
            // than failing them one by one.
            const int64_t rest = static_cast<int64_t>(std::min(startregel - 1 - i, 4e18));
            verhoog(t.voortgang, rest);
            if (rest > 0)
                stappen.fout(bestand, QStringLiteral("Invoer voorbij het einde van het bestand"), rest);
            break;
        }
    }
    tel(stappen.neem());

    while (true) {
        if (stappen.test(bestand, [&] { return bron.eof(); })) break;
        if (staat.stopverzoek) {
            uitkomst.einde = Runuitkomst::Gestopt;
            return uitkomst;
        }
        verhoog(t.voortgang);
        stappen.zetRegel(t.voortgang);
        QString regel;
        stappen.stap(bestand, [&] { regel = bron.leesRegel(); });
        QStringList velden;
        stappen.stap(bestand, [&] { velden = splitsRegel(regel, staat.scheidingsteken); });

        ImportRegel r = LeesImportRegel(velden, regelctx);
        BepaalArtikelnummer(r, regelctx);
        // The skip rule: no article number, no records.
        if (r.Artikelnummer.isEmpty()) stappen.fout(veldinfo(Veld::Artikelnummer).naam, QStringLiteral("geen artikelnummer"));
        tel(stappen.neem());
        if (!r.Artikelnummer.isEmpty()) {
            telSchrijver(VerwerkArtikelstam(r, toeslag, schrijfctx), true);
            const Schrijfuitkomst voorraad = VerwerkFiliaalvoorraad(r, filialen, schrijfctx);
            telSchrijver(voorraad, false);
            if (voorraad.internArtikelnr > 0) telSchrijver(VerwerkArtikelinkoop(r, voorraad.internArtikelnr, schrijfctx), false);
        }

        if (++t.verversteller == 100) {
            omgeving.verwerkGebeurtenissen();
            b.tellers.toon(t);
            omgeving.herteken();
            t.verversteller = 0;
        }
    }
    tel(stappen.neem());
    eindeVanRun();
    return uitkomst;
}
