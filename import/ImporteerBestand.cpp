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
#include <limits>

namespace {

void toonTellers(Importbedieningen& b, const Importtellers& t) {
    b.lblProgress->setCaption(getal::plat(t.voortgang));
    b.lblAangemaakt->setCaption(getal::plat(t.aangemaakt));
    b.lblGeupdate->setCaption(getal::plat(t.geupdate));
}

int32_t verzadigd(int64_t n) {
    return static_cast<int32_t>(std::min<int64_t>(n, std::numeric_limits<int32_t>::max()));
}

} // namespace

Runuitkomst ImporteerBestand(Importbedieningen& b, Runstaat staat, const Catalogus& catalogus,
                             const Codetabel& codetabel, tk::Omgeving& omgeving) {
    Importtellers& t = staat.tellers;

    // Set-up: an error here ends the run uncounted.
    const QString filiaaltekst = catalogus.HaalopFiliaalnummers();
    const QStringList filialen = filiaaltekst.isEmpty() ? QStringList() : filiaaltekst.split(u';');
    Toeslagartikelen toeslag;
    toeslag.loodtoeslag = catalogus.HaalopToeslagArtikel(QStringLiteral("LOODTOESLAG"));
    toeslag.verwbijdrage = catalogus.HaalopToeslagArtikel(QStringLiteral("VERWBIJDRAGE"));
    toeslag.statiegeld = catalogus.HaalopToeslagArtikel(QStringLiteral("STATIEGELD"));

    // From here on the error rule holds.
    Stappen stappen([&] {
        t.overgeslagen = verzadigd(int64_t(t.overgeslagen) + 1);
        b.lblAfgekeurd->setCaption(getal::plat(t.overgeslagen));
    });
    Regelcontext regelctx{b, catalogus, stappen};
    Schrijfcontext schrijfctx{catalogus, b.kolommen, b.opties, t, stappen};

    Runuitkomst uitkomst;
    BronBestand bron(codetabel);
    auto eindeVanRun = [&] {
        toonTellers(b, t);
        omgeving.herteken();
        t.verversteller = 0;
    };
    // A file that cannot be opened is one failing step, and nothing is read; the reason
    // goes back to Start for the operator.
    try {
        bron.open(b.lblBestand->caption());
    } catch (const Fout& f) {
        stappen.fout();
        uitkomst.einde = Runuitkomst::BestandNietGeopend;
        uitkomst.foutmelding = f.beschrijving();
        eindeVanRun();
        return uitkomst;
    }

    // Lines before the start line are read and passed over; a start line that is not a
    // number passes over nothing.
    double startregel = 1;
    stappen.stap([&] { startregel = getal::rondAf(getal::leesLocale(b.txtVanafregel->text())); });
    for (double i = 1; i < startregel; ++i) {
        t.voortgang = verzadigd(int64_t(t.voortgang) + 1);
        if (!stappen.stap([&] { bron.slaRegelOver(); }) && bron.eof()) {
            // Every further read lies beyond the end as well: count them at once rather
            // than failing them one by one.
            const int64_t rest = static_cast<int64_t>(std::min(startregel - 1 - i, 4e18));
            t.voortgang = verzadigd(int64_t(t.voortgang) + rest);
            t.overgeslagen = verzadigd(int64_t(t.overgeslagen) + rest);
            b.lblAfgekeurd->setCaption(getal::plat(t.overgeslagen));
            break;
        }
    }

    while (true) {
        if (stappen.test([&] { return bron.eof(); })) break;
        if (staat.stopverzoek) {
            uitkomst.einde = Runuitkomst::Gestopt;
            return uitkomst;
        }
        t.voortgang = verzadigd(int64_t(t.voortgang) + 1);
        QString regel;
        stappen.stap([&] { regel = bron.leesRegel(); });
        QStringList velden;
        stappen.stap([&] { velden = splitsRegel(regel, staat.scheidingsteken); });

        ImportRegel r = LeesImportRegel(velden, regelctx);
        BepaalArtikelnummer(r, regelctx);
        if (r.Artikelnummer.isEmpty()) {
            stappen.fout(); // the skip rule: no article number, no records
        } else {
            VerwerkArtikelstam(r, toeslag, schrijfctx);
            const int32_t intern = VerwerkFiliaalvoorraad(r, filialen, schrijfctx);
            if (intern > 0) VerwerkArtikelinkoop(r, intern, schrijfctx);
        }

        if (++t.verversteller == 100) {
            omgeving.verwerkGebeurtenissen();
            toonTellers(b, t);
            omgeving.herteken();
            t.verversteller = 0;
        }
    }
    eindeVanRun();
    return uitkomst;
}
