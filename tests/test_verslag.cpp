// The run's report on its own: totals, the memory bound, the marks a lost transaction goes
// back to, the price check, the CSV, and the progress text.
#include "CsvLezer.h"
#include "Hulp.h"
#include "Systeem.h"
#include "Importfixture.h"
#include "common/Fout.h"
#include "import/Verslag.h"
#include "import/Voortgangsmeter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

// Readable totals in failure messages.
inline void PrintTo(const Verslag::Totaal& t, std::ostream* os) { *os << t.reden.toStdString() << ": " << t.aantal; }

namespace {

Verslagregel melding(int64_t regel, const QString& reden, int64_t aantal = 1, const QString& gevonden = {}) {
    return {regel, "Kolom Verkoopprijs", gevonden, reden, aantal, Schrijfuitkomst::Niets, 0, "A1"};
}

Prijsregel prijzen(std::optional<double> verkoopOud, std::optional<double> verkoopNieuw,
                   std::optional<double> inkoopOud = {}, std::optional<double> inkoopNieuw = {}) {
    Prijsregel p;
    p.regel = 1;
    p.artikelnummer = "A1";
    p.geschreven = Schrijfuitkomst::Bijgewerkt;
    p.verkoopprijs = {verkoopOud, verkoopNieuw};
    p.inkoopprijs = {inkoopOud, inkoopNieuw};
    return p;
}

QByteArray inhoud(const QString& pad) {
    QFile f(pad);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

TEST(Verslag, TotalenPerRedenEnHetGeheugenBlijftBegrensd) {
    Verslag v;
    const int64_t n = Verslag::maxInGeheugen + 500;
    for (int64_t i = 1; i <= n; ++i) v.voegToe(melding(i, i % 3 ? "geen getal" : "geen artikelnummer"));
    v.voegToe(melding(0, "Invoer voorbij het einde van het bestand", 7, QString(100, u'x')));
    EXPECT_EQ(v.regels().size(), Verslag::maxInGeheugen); // the first ones, in order
    EXPECT_EQ(v.regels().back().regel, int64_t(Verslag::maxInGeheugen));
    EXPECT_EQ(v.aantalRegels(), n + 1);
    EXPECT_EQ(v.totaal(), n + 7);
    const int64_t derde = n / 3;
    EXPECT_EQ(v.totalen(), (std::vector<Verslag::Totaal>{{"geen getal", n - derde},
                                                         {"geen artikelnummer", derde},
                                                         {"Invoer voorbij het einde van het bestand", 7}}));
    EXPECT_FALSE(v.leeg());

    // Reasons that differ only in their numbers add up; those that carry a driver's
    // varying text cannot grow the totals without bound.
    Verslag soorten;
    soorten.voegToe(melding(1, "kolom 9 ligt buiten de regel (7 velden)"));
    soorten.voegToe(melding(2, "kolom 12 ligt buiten de regel (0 velden)", 2));
    EXPECT_EQ(soorten.totalen(), (std::vector<Verslag::Totaal>{{"kolom n ligt buiten de regel (n velden)", 3}}));
    EXPECT_EQ(soorten.regels()[1].reden, "kolom 12 ligt buiten de regel (0 velden)"); // the entry keeps its own
    Verslag veel;
    auto tekst = [](int i) {
        QString t;
        for (; i; i /= 26) t += QChar(u'a' + i % 26);
        return t;
    };
    for (int i = 1; i <= Verslag::maxRedenen + 10; ++i) veel.voegToe(melding(i, "opslaan geweigerd: " + tekst(i)));
    EXPECT_EQ(veel.totalen().size(), size_t(Verslag::maxRedenen) + 1);
    EXPECT_EQ(veel.totalen().front(), (Verslag::Totaal{"overige redenen", 10}));
    EXPECT_EQ(veel.totaal(), Verslag::maxRedenen + 10);
}

TEST(Verslag, HerstelGaatTerugNaarDeLaatsteMarkeringOokInHetBestand) {
    QTemporaryDir map;
    const QString pad = map.filePath("verslag.csv");
    const QString zonder = map.filePath("zonder.csv");
    Verslag v, referentie;
    v.schrijfNaar(pad);
    referentie.schrijfNaar(zonder);
    for (Verslag* x : {&v, &referentie}) {
        x->voegToe(melding(1, "geen getal"));
        x->voegToe(prijzen(10, 1000));
        x->markeer();
    }
    // A block the database loses: its entries leave the report and the file, also once they
    // were written ahead of the commit.
    v.voegToe(melding(2, "geen getal"));
    v.schrijfVooruit();
    v.voegToe(melding(3, "opslaan geweigerd: vol"));
    v.voegToe(prijzen(10, 0));
    v.schrijfVooruit();
    v.herstel();
    for (Verslag* x : {&v, &referentie}) {
        x->voegToe(melding(2, "geen artikelnummer"));
        ASSERT_TRUE(x->sluit());
    }
    EXPECT_EQ(v.aantalRegels(), 2);
    EXPECT_EQ(v.totalen(), referentie.totalen());
    EXPECT_EQ(v.prijstelling().perSignaal, referentie.prijstelling().perSignaal);
    EXPECT_EQ(v.opvallendePrijzen().size(), 1u);
    EXPECT_EQ(inhoud(pad), inhoud(zonder));
}


TEST(Verslag, EenVolleSchijfBeeindigtDeRunMetHetBlokTeruggedraaid) {
    ALLEEN_BUITEN_WINDOWS("no /dev/full to put in the place of the open file");
    // The disk fills while the run streams its report: the run ends at that block, with the
    // system's reason, and the block is rolled back, so that file and tables tell the same.
    // Without transactions every line is stored at once: the run ends at the next line.
    const struct {
        int regelsPerTransactie;
        int bewaard; // lines stored, and their entries in the file
    } gevallen[] = {{100, 100}, {0, 101}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.regelsPerTransactie);
        Importfixture f;
        f.regelsPerTransactie = g.regelsPerTransactie;
        f.map(Veld::Artikelnummer, 1);
        f.map(Veld::Verkoopprijs, 2);
        f.kies(genummerdeRegels(250, "A%1;x")); // every line: one entry ("geen getal")
        const QString csv = f.Venster::map.filePath("verslag.csv");
        f.verslag.schrijfNaar(csv);
        f.omgeving.bijGebeurtenissen = [&] {
            if (f.form->tellers().voortgang == 100) vulSchijf(csv);
        };
        try {
            f.run();
            ADD_FAILURE() << "the run went on without its report";
        } catch (const Omgevingsfout& e) {
            EXPECT_EQ(e.beschrijving(), "Het verslag kan niet worden geschreven naar " + csv + ": de schijf is vol");
        }
        EXPECT_EQ(waarde(f.db(), "SELECT COUNT(*) FROM artikelstam WHERE art_artikelnr LIKE 'A%'").toInt(), g.bewaard);
        EXPECT_FALSE(f.verslag.sluit());
        EXPECT_EQ(leesCsv(inhoud(csv)).size(), 1 + 100); // the header and the entries before the disk filled
    }
}

TEST(Verslag, Prijscontrole) {
    Landinstelling nl("nl_NL");
    const struct {
        const char* naam;
        Prijsregel p;
        unsigned signalen;
        const char* tekst; // as the window and the CSV show it
    } gevallen[] = {
        {"binnen de drempel", prijzen(10, 14.9, 5, 7.4), 0, ""},
        {"verkoop x100: centen in plaats van euro's", prijzen(12.5, 1250), VerkoopGestegen, "verkoopprijs +9900 %"},
        {"verkoop meer dan gehalveerd", prijzen(10, 4.9), VerkoopGedaald, "verkoopprijs -51 %"},
        {"precies de drempel", prijzen(10, 15, 10, 5), 0, ""},
        // Factor 1,5 on 0,05 computes +50.000000000000014 %: in tenths of a percent it is the threshold.
        {"precies de drempel na een factor", prijzen(0.05, 0.05 * 1.5), 0, ""},
        {"een tiende boven de drempel", prijzen(10, 15.01), VerkoopGestegen, "verkoopprijs +50,1 %"},
        {"nieuw artikel boven het prijsmaximum", prijzen({}, 8.7e12), OnwaarschijnlijkHoog, "onwaarschijnlijk hoge prijs"},
        {"inkoop boven het prijsmaximum bij een update", prijzen(10, 10, 5, 100000.01),
         InkoopGestegen | InkoopBovenVerkoop | OnwaarschijnlijkHoog,
         "inkoopprijs +1999900,2 %; inkoopprijs boven verkoopprijs; onwaarschijnlijk hoge prijs"},
        {"precies het prijsmaximum", prijzen({}, 100000), 0, ""},
        {"inkoop gestegen en boven de verkoopprijs", prijzen(10, 10, 2, 12), InkoopGestegen | InkoopBovenVerkoop,
         "inkoopprijs +500 %; inkoopprijs boven verkoopprijs"},
        {"inkoop gedaald", prijzen(10, 10, 8, 3), InkoopGedaald, "inkoopprijs -62,5 %"},
        {"nieuwe prijzen 0, geen daling", prijzen(10, 0, 5, 0), VerkoopNul | InkoopNul, "verkoopprijs 0; inkoopprijs 0"},
        {"een 0 die blijft is niet nieuw", prijzen(0, 0, 0, 0), 0, ""},
        {"nieuw artikel", prijzen({}, 3, {}, 4), InkoopBovenVerkoop, "inkoopprijs boven verkoopprijs"},
        {"oude prijs 0: geen percentage", prijzen(0, 99), 0, ""},
        {"verkoop niet geschreven: de oude telt tegen de inkoop", prijzen(5, {}, 1, 6),
         InkoopGestegen | InkoopBovenVerkoop, "inkoopprijs +500 %; inkoopprijs boven verkoopprijs"},
    };
    Verslag v;
    int opvallend = 0;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        v.voegToe(g.p);
        opvallend += g.signalen != 0;
        if (!g.signalen) continue;
        EXPECT_EQ(v.opvallendePrijzen().back().signalen, g.signalen);
        EXPECT_EQ(v.signalen(v.opvallendePrijzen().back()), g.tekst);
    }
    EXPECT_EQ(v.prijstelling().gecontroleerd, int64_t(std::size(gevallen)));
    EXPECT_EQ(v.prijstelling().opvallend, opvallend);
    EXPECT_EQ(v.opvallendePrijzen().size(), size_t(opvallend)); // only what needs a look is kept
    EXPECT_EQ(v.prijstelling().perSignaal[3], 1); // InkoopGedaald

    // The threshold is the installation's.
    Verslag streng(10);
    streng.voegToe(prijzen(10, 11.5));
    EXPECT_EQ(streng.opvallendePrijzen().at(0).signalen, unsigned(VerkoopGestegen));
    EXPECT_EQ(streng.signaaltekst(VerkoopGestegen), "verkoopprijs meer dan 10 % gestegen");
    EXPECT_EQ(streng.signalen(streng.opvallendePrijzen().at(0)), "verkoopprijs +15 %");
    // So is the maximum.
    Verslag laag(50, false, 500);
    laag.voegToe(prijzen({}, 500.5));
    EXPECT_EQ(laag.opvallendePrijzen().at(0).signalen, unsigned(OnwaarschijnlijkHoog));
}

TEST(Verslag, CsvVoorEenSpreadsheetMetNederlandseInstellingen) {
    Landinstelling nl("nl_NL");
    QTemporaryDir map;
    Verslag v;
    v.schrijfNaar(map.filePath("v.csv"));
    // Texts from the supplier's file: a delimiter, quotes, a line end, a formula.
    v.voegToe(Verslagregel{5, "Kolom Omschrijving", "Remblok; \"extra\"\nset", "tekst te lang voor art_Omschrijving (60)",
                           1, Schrijfuitkomst::Aangemaakt, 42, "=HYPERLINK(\"x\")"});
    v.voegToe(prijzen(12.5, 1250, 171, 171.14999999999998)); // binary noise of a computed price
    v.voegToe(prijzen(-0.5, 1e300));
    ASSERT_TRUE(v.sluit());
    const QByteArray bytes = inhoud(map.filePath("v.csv"));
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFRegel;Soort;Veld;"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    const QList<QStringList> rijen = leesCsv(bytes);
    ASSERT_EQ(rijen.size(), 4);
    EXPECT_EQ(rijen[3][9], "-0,5");
    EXPECT_EQ(rijen[3][10], "1" + QString(300, u'0'));
    EXPECT_EQ(rijen[0].size(), 14);
    EXPECT_EQ(rijen[1], (QStringList{"5", "melding", "Kolom Omschrijving", "Remblok; \"extra\"\nset",
                                     "tekst te lang voor art_Omschrijving (60)", "1", "aangemaakt", "42",
                                     "'=HYPERLINK(\"x\")", "", "", "", "", ""}));
    EXPECT_EQ(rijen[2], (QStringList{"1", "prijs", "", "", "", "", "bijgewerkt", "0", "A1", "12,5", "1250", "171",
                                     "171,15", "verkoopprijs +9900 %"}));

    // The window saves what it holds, in line order, with the same columns.
    const QString opgeslagen = map.filePath("opgeslagen.csv");
    v.bewaarAlsCsv(opgeslagen);
    // (both prices are remarkable: an unremarkable one is kept in the streamed file only)
    EXPECT_EQ(rijen[3][13], "onwaarschijnlijk hoge prijs");
    EXPECT_EQ(leesCsv(inhoud(opgeslagen)), (QList<QStringList>{rijen[0], rijen[2], rijen[3], rijen[1]}));
    EXPECT_THROW(v.bewaarAlsCsv(map.filePath("bestaat/niet/v.csv")), Fout);
    Verslag w;
    EXPECT_THROW(w.schrijfNaar(map.filePath("bestaat/niet/v.csv")), Fout);
}

TEST(Verslag, VeldenHetenZoalsInHetVenster) {
    const std::pair<const char*, const char*> gevallen[] = {
        {"Verkoopprijs", "Kolom Verkoopprijs"},
        {"EANnummer", "Kolom EAN nummer"},
        {"CheckViaRaiArtgroepLev", "Via Rai Artikelgroep Leveranciers"},
        {"txtVanafregel", "Begin inlezen vanaf regel"},
        {"bestand", "Bestand"},
        {"art_Omschrijving", "art_Omschrijving"},
        {"artikelstam", "artikelstam"},
    };
    for (const auto& [onderwerp, label] : gevallen) EXPECT_EQ(verslagveld(onderwerp), label) << onderwerp;
}

TEST(Voortgang, SnelheidEnResterendeTijd) {
    const struct {
        int64_t voortgang, totaal;
        double seconden;
        bool klaar;
        const char* tekst;
    } gevallen[] = {
        {0, 100, 1, false, ""},
        {100, 0, 0, false, ""},
        {100, 60000, 0.08, false, "1250 regels/s, nog 0:48"},
        {1000, 3601000, 1, false, "1000 regels/s, nog 1:00:00"},
        {1, 2000000000, 1e6, false, "0 regels/s, nog 99:59:59"},
        {500, 400, 1, false, "500 regels/s, nog 0:00"}, // a start line beyond the end
        {250, 250, 0.2, true, "1250 regels/s"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(voortgangstekst(g.voortgang, g.totaal, g.seconden, g.klaar), g.tekst) << g.tekst;

    tk::Voortgangsbalk balk("pb", 0, 0, 10, 10);
    balk.zet(5000000000LL, 0, "x");
    EXPECT_EQ(balk.maximum(), 1);
    EXPECT_EQ(balk.value(), 1);
    balk.zet(-3, 10, "");
    EXPECT_EQ(balk.value(), 0);
}

// ---- The report of real runs ----

namespace {

// Every row of every table the tool writes, with every column, the moments of writing
// included: a dry run must leave all of it as it was.
QList<QVariantList> alles(const QString& db) {
    QList<QVariantList> uit;
    for (const char* t : {"artikelstam", "artikelvrrdgeg", "artikelinkoop"})
        uit += rijen(db, QString("SELECT * FROM %1 ORDER BY 1, 2").arg(t));
    return uit;
}

struct Demofixture : Venster {
    Landinstelling nl{"nl_NL"};
    std::vector<const Verslag*> getoond;
    Demofixture() {
        voerScriptUit(db(), bronmap() + "/demo/catalogus.sql");
        QFile lijst(bronmap() + "/demo/prijslijst.txt");
        lijst.open(QIODevice::ReadOnly);
        kies(lijst.readAll(), "prijslijst.txt");
        // The demo's own mapping (scripts/demo.sh).
        const std::pair<Veld, int> kolommen[] = {
            {Veld::Artikelnummer, 1}, {Veld::Omschrijving, 2}, {Veld::EANnummer, 3}, {Veld::Verkoopprijs, 4},
            {Veld::Inkoopprijs, 5}, {Veld::Prijseenheid, 6}, {Veld::Verpakkingseenheid, 7}, {Veld::Artikelgroep, 8},
            {Veld::Statiegeld, 9}, {Veld::Min, 10}, {Veld::Max, 11}, {Veld::TecdocMerkcode, 12}, {Veld::Popcode, 13},
            {Veld::Besteleenheid, 14}};
        for (auto [veld, kolom] : kolommen) form->vak(veld).setText(QString::number(kolom));
        form->txtVanafregel.setText("2");
        form->txtVervangendeLeverancier.setText("17");
        form->txtVervangendeArtikelgroep.setText("10");
        form->optie(Optie::OmschrijvingOverschrijven).setValue(1);
        form->toonVerslag = [this](const Verslag& v) { getoond.push_back(&v); };
    }
    QStringList tellers() const {
        return {form->lblProgress.caption(), form->lblAfgekeurd.caption(), form->lblAangemaakt.caption(),
                form->lblGeupdate.caption()};
    }
};

} // namespace

TEST(Proefimport, DeDemolijstEerstProefDanEcht) {
    Demofixture f;
    const QList<QVariantList> voor = alles(f.db());
    f.form->CheckProefimport.setValue(1);
    f.form->cmd.klik();
    ASSERT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::ProefGereed);
    EXPECT_EQ(f.omgeving.berichten.last().tekst, "Proefimport gereed: niets opgeslagen.");
    EXPECT_EQ(alles(f.db()), voor);
    // The program goes on: the operator adjusts and starts again.
    EXPECT_FALSE(f.omgeving.beeindigd());
    EXPECT_TRUE(f.form->cmd.enabled() && f.form->cmdVerslag.enabled() && f.form->CheckProefimport.enabled());
    ASSERT_EQ(f.getoond.size(), 1u); // the report opens after the box
    const QStringList tellersProef = f.tellers();
    EXPECT_EQ(tellersProef, (QStringList{"301", "33", "293", "4"}));

    // The three bad lines, with their reasons; the totals add up to Overgeslagen.
    const Verslag& proef = *f.form->verslag();
    std::map<int64_t, int64_t> perRegel;
    for (const Verslagregel& r : proef.regels())
        if (!r.opmerking) perRegel[r.regel] += r.aantal;
    EXPECT_EQ(perRegel, (std::map<int64_t, int64_t>{{8, 15}, {15, 17}, {22, 1}}));
    EXPECT_EQ(proef.totaal(), 33);
    const Verslagregel& onvolledig = proef.regels().front();
    EXPECT_EQ(onvolledig.regel, 8);
    EXPECT_EQ(onvolledig.veld, "Kolom Tecdoc Merkcode");
    EXPECT_EQ(onvolledig.reden, "kolom 12 ligt buiten de regel (2 velden)");
    EXPECT_EQ(onvolledig.artikelnummer, "VD-ONVOLLEDIG");
    EXPECT_EQ(onvolledig.geschreven, Schrijfuitkomst::Niets); // without a group it writes nothing
    EXPECT_EQ(onvolledig.intern, 0);
    EXPECT_EQ(proef.regels()[15].reden, "regel heeft 2 velden, de lijst 14"); // line 8, imported as it stands
    EXPECT_EQ(proef.regels().back().veld, "Kolom Artikelnummer");
    EXPECT_EQ(proef.regels().back().reden, "geen artikelnummer");
    EXPECT_EQ(proef.regels().back().geschreven, Schrijfuitkomst::Niets);
    // Besides: the lines whose "Š" and "Ø" became "S" and "O", and the short line 8.
    EXPECT_EQ(proef.totalen(), (std::vector<Verslag::Totaal>{{"tekens vervangen door hun grondletter", 36},
                                                             {"kolom n ligt buiten de regel (n velden)", 30},
                                                             {"geen artikelnummer", 2},
                                                             {"geen artikelgroep", 1},
                                                             {"regel heeft n velden, de lijst n", 1}}));
    // The demo's four existing articles all change price by far more than 50 %.
    const Prijstelling& p = proef.prijstelling();
    EXPECT_EQ(p.gecontroleerd, 293 + 4);
    EXPECT_EQ(p.perSignaal, (std::array<int64_t, aantalPrijssignalen>{3, 1, 4, 0, 0, 0, 0}));

    // The real run writes what the dry run said.
    const std::vector<Verslagregel> meldingen = proef.regels();
    const std::vector<Prijsregel> prijzen = proef.opvallendePrijzen();
    const std::vector<Verslag::Totaal> totalen = proef.totalen();
    f.form->CheckProefimport.setValue(0);
    f.form->cmd.klik();
    EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::Gereed);
    EXPECT_EQ(f.tellers(), tellersProef);
    EXPECT_EQ(f.form->verslag()->regels(), meldingen);
    EXPECT_EQ(f.form->verslag()->opvallendePrijzen(), prijzen);
    EXPECT_EQ(f.form->verslag()->totalen(), totalen);
    EXPECT_EQ(waarde(f.db(), "SELECT COUNT(*) FROM artikelstam").toInt(), 7 + 293);
    EXPECT_EQ(f.getoond.size(), 2u); // after "Gereed!", before the end
    EXPECT_TRUE(f.omgeving.beeindigd());
}

TEST(Proefimport, PrijsInCentenWordtGevonden) {
    Importfixture f;
    Landinstelling nl("nl_NL");
    voerUit(f.db(), "INSERT INTO artikelstam (art_artikelnr, art_artikelgroep, art_verkoopprijs) VALUES ('P1', 10, 12.5)");
    voerUit(f.db(), "INSERT INTO artikelinkoop (arti_internartikelnr, arti_Levnr, arti_ArtikelnrLev, arti_Inkoopprijs) "
                    "VALUES (?, 17, 'P1', 8)", {f.intern("P1")});
    f.map(Veld::Artikelnummer, 1);
    f.map(Veld::Verkoopprijs, 2);
    f.map(Veld::Inkoopprijs, 3);
    f.kies("P1;1250,00;8,00\r\nP2;3,10;1,20\r\n"); // P1 sent in cents
    f.form->CheckProefimport.setValue(1);
    f.form->cmd.klik();
    ASSERT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::ProefGereed);
    const Verslag& v = *f.form->verslag();
    ASSERT_EQ(v.opvallendePrijzen().size(), 1u);
    const Prijsregel& p = v.opvallendePrijzen()[0];
    EXPECT_EQ(p.artikelnummer, "P1");
    EXPECT_EQ(p.intern, f.intern("P1"));
    EXPECT_EQ(p.verkoopprijs, (Schrijfuitkomst::Prijs{12.5, 1250}));
    EXPECT_EQ(p.inkoopprijs, (Schrijfuitkomst::Prijs{8, 8}));
    EXPECT_EQ(p.signalen, unsigned(VerkoopGestegen));
    EXPECT_EQ(v.prijstelling().gecontroleerd, 2);
    EXPECT_DOUBLE_EQ(waarde(f.db(), "SELECT art_verkoopprijs FROM artikelstam WHERE art_artikelnr = 'P1'").toDouble(), 12.5);
    EXPECT_EQ(f.intern("P2"), 0);
}

TEST(Proefimport, EenVerlorenTransactieEindigtDeProefZonderIetsTeSchrijven) {
    Importfixture f;
    f.map(Veld::Artikelnummer, 1);
    f.map(Veld::Verkoopprijs, 2);
    voerUit(f.db(), "CREATE TRIGGER weg BEFORE INSERT ON artikelvrrdgeg WHEN (SELECT art_artikelnr FROM artikelstam "
                    "WHERE art_internartikelnr = NEW.avr_InternArtikelnr) = 'A5' BEGIN SELECT RAISE(ROLLBACK, 'teruggedraaid'); END");
    f.kies(genummerdeRegels(150, "A%1;%1"));
    const QList<QVariantList> voor = alles(f.db());
    f.form->CheckProefimport.setValue(1);
    f.form->cmd.klik();
    EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::Fout);
    EXPECT_EQ(f.omgeving.berichten.last().tekst,
              "Er is een fout opgetreden!De proefimport is afgebroken; er is niets opgeslagen: teruggedraaid");
    EXPECT_EQ(f.omgeving.gebeurtenisrondes, 0); // it ended at the line that lost it, before line 100
    EXPECT_EQ(alles(f.db()), voor);
    EXPECT_TRUE(f.form->cmd.enabled());
}

TEST(Verslag, RedenenVeldenEnGevondenTeksten) {
    {
        Importfixture f;
        Landinstelling nl("nl_NL");
        voerUit(f.db(), "CREATE TRIGGER weiger BEFORE INSERT ON artikelstam WHEN NEW.art_artikelnr = 'W1' "
                        "BEGIN SELECT RAISE(ABORT, 'vergrendeld'); END");
        f.map(Veld::Artikelnummer, 1);
        f.map(Veld::Verkoopprijs, 2);
        f.map(Veld::Min, 3);
        f.map(Veld::Statiegeld, 9);
        f.map(Veld::TecdocMerkcode, 4);
        f.map(Veld::TecdocArtikelcode, 5);
        const QString lang(70, u'T');
        f.kies("A1;1;abc;;;;\r\n"           // Min not a number; Statiegeld beyond the 7 fields
               ";2;1;;;;;;0\r\n"            // no article number
               "A3;3;1;161;" + lang.toLatin1() + ";;;;0\r\n"
               "W1;4;1;;;;;;0\r\n");        // refused by the database
        f.run();
        const auto& r = f.verslag.regels();
        ASSERT_EQ(r.size(), 6u);
        const struct {
            int64_t regel;
            QString veld, gevonden, reden;
            Schrijfuitkomst::Soort geschreven;
        } verwacht[] = {
            {1, "Kolom Statiegeld", "", "kolom 9 ligt buiten de regel (7 velden)", Schrijfuitkomst::Aangemaakt},
            {1, "Kolom Min vrd", "abc", "geen getal", Schrijfuitkomst::Aangemaakt},
            // A remark, not a failure: the line has fewer fields than the other three.
            {1, "Bestand", "A1;1;abc;;;;", "regel heeft 7 velden, de lijst 9", Schrijfuitkomst::Aangemaakt},
            {2, "Kolom Artikelnummer", "", "geen artikelnummer", Schrijfuitkomst::Niets},
            {3, "art_TDkode", QString(60, u'T'), "tekst te lang voor art_TDkode (60)",
             Schrijfuitkomst::Aangemaakt},
            {4, "artikelstam", "", "opslaan geweigerd: vergrendeld", Schrijfuitkomst::Niets},
        };
        for (size_t i = 0; i < r.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(r[i].regel, verwacht[i].regel);
            EXPECT_EQ(r[i].veld, verwacht[i].veld);
            EXPECT_EQ(r[i].gevonden, verwacht[i].gevonden);
            EXPECT_EQ(r[i].reden, verwacht[i].reden);
            EXPECT_EQ(r[i].geschreven, verwacht[i].geschreven);
            EXPECT_EQ(r[i].intern > 0, verwacht[i].geschreven == Schrijfuitkomst::Aangemaakt);
            EXPECT_EQ(r[i].opmerking, i == 2);
        }
        EXPECT_EQ(r[0].intern, f.intern("A1"));
        EXPECT_EQ(f.verslag.totaal(), f.form->tellers().overgeslagen);
    }

    // Through the supplier's article number: a number the supplier's records do not know.
    // (One window at a time: each pool names its connection the same way.)
    Importfixture g;
    g.map(Veld::Artikelnummer, 1);
    g.map(Veld::Verkoopprijs, 2);
    g.form->optie(Optie::ArtikelLeverancier).setValue(1);
    g.kies("ONBEKEND;1\r\n");
    g.run();
    ASSERT_EQ(g.verslag.regels().size(), 1u);
    EXPECT_EQ(g.verslag.regels()[0].reden, "artikel niet gevonden via artikelnummer leverancier");
    EXPECT_EQ(g.verslag.regels()[0].gevonden, "ONBEKEND");
}

// A step that fails alike for each of the three branches is one entry counted three times,
// and the division by zero names the value that was 0 and what was read.
TEST(Verslag, EenFoutPerFiliaalIsEenMeldingMetZijnAantal) {
    Importfixture f;
    Landinstelling nl("nl_NL");
    f.map(Veld::Artikelnummer, 1);
    f.map(Veld::Verkoopprijs, 2);
    f.map(Veld::Inkoopprijs, 3);
    f.map(Veld::Prijseenheid, 4);
    f.kies("P1;10;5;0.30\r\nP2;10;5;1\r\n");
    f.run();
    EXPECT_EQ(f.form->tellers().overgeslagen, 3); // counted per branch, as before
    ASSERT_EQ(f.verslag.regels().size(), 1u);
    const Verslagregel& r = f.verslag.regels()[0];
    EXPECT_EQ(r.regel, 1);
    EXPECT_EQ(r.veld, "avr_GemiddeldeInkoopPrijs");
    EXPECT_EQ(r.reden, "prijseenheid 0 (gelezen '0.30'): geen inkoopprijs per eenheid");
    EXPECT_EQ(r.gevonden, "0.30");
    EXPECT_EQ(r.aantal, 3);
    EXPECT_EQ(f.verslag.totaal(), 3);
}

// After a complete run: the purchase records of the suppliers it wrote for that no line
// touched, listed and in the CSV; nothing written for them, another supplier's left out.
TEST(Verslag, NietMeerInDeLijst) {
    Landinstelling nl("nl_NL");
    Importfixture f;
    voerUit(f.db(), "INSERT INTO Relaties (rel_InternRelatienr, rel_Naam) VALUES (1002, 'Ander')");
    voerUit(f.db(), "INSERT INTO RelLeveranciers (lev_Leveranciernr, lev_Relatienr) VALUES (18, 1002)");
    f.map(Veld::Artikelnummer, 1);
    f.map(Veld::Verkoopprijs, 2);
    f.kies("N1;1\r\nN2;2\r\nN3;3\r\n", "januari.txt");
    f.run();
    f.form->txtVervangendeLeverancier.setText("18");
    f.kies("X1;1\r\n", "ander.txt");
    Verslag ander;
    f.run(&ander);
    EXPECT_EQ(ander.aantalNietMeerInDeLijst(), 0); // supplier 17's records are not 18's

    // Next month N2 is gone from supplier 17's list.
    f.form->txtVervangendeLeverancier.setText("17");
    f.kies("N1;1\r\nN3;3\r\nN4;4\r\n", "februari.txt");
    Verslag februari;
    QTemporaryDir map;
    februari.schrijfNaar(map.filePath("v.csv"));
    const QString rij = "SELECT arti_Inkoopprijs || '/' || TmsUpdate FROM artikelinkoop WHERE arti_internartikelnr = ?";
    const QVariant voor = waarde(f.db(), rij, {f.intern("N2")});
    ASSERT_EQ(f.run(&februari).einde, Runuitkomst::Voltooid);
    ASSERT_EQ(februari.nietMeerInDeLijst().size(), 1u);
    const Vervallenregel& v = februari.nietMeerInDeLijst()[0];
    EXPECT_EQ(v.leverancier, 17);
    EXPECT_EQ(v.artikelnummer, "N2");
    EXPECT_EQ(v.artikelgroep, "10");
    EXPECT_EQ(v.intern, f.intern("N2"));
    EXPECT_FALSE(februari.leeg()); // the report opens by itself
    ASSERT_TRUE(februari.sluit());
    QFile csv(map.filePath("v.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(leesCsv(csv.readAll()).back(),
              (QStringList{"", "niet meer in de lijst", "Artikelgroep", "10", "niet meer in de lijst van leverancier 17",
                           "1", "niets", QString::number(f.intern("N2")), "N2", "", "", "", "", ""}));
    EXPECT_EQ(waarde(f.db(), rij, {f.intern("N2")}), voor); // nothing written for it

    // A stopped run says nothing of it: it did not see the whole list.
    f.stop = true;
    Verslag gestopt;
    f.run(&gestopt);
    EXPECT_EQ(gestopt.aantalNietMeerInDeLijst(), 0);
}
