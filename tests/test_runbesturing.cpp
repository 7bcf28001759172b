// Start and Stop on the headless window: the input checks, locking, and how a run ends.
#include "Importfixture.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Compared as a whole, line breaks included. Start gives this one text whichever mandatory input
// is missing, so a change of wording in the window has to be made here too.
const QString ingavenBericht = "Controleer de ingaven.\r\n\r\nKolom leverancier\r\nKolom Artikelgroep\r\nKolom Artikelnummer\r\n"
                               "Kolom Verkoopprijs\r\nVervangend leveranciernummer\r\nen vervangende Artikelgroep zijn verplicht.\r\n";

// A window with two mandatory columns mapped and a record of the SQL the pool reports. No file is
// chosen here: tests that only look at the checks or lookups press Start without one, the others
// call kies themselves. The replacement supplier and group keep the base fixture's values, which
// the lookups find.
struct Startfixture : Importfixture {
    QStringList sql;
    Startfixture() {
        form->pool().bijSql = [this](const QString& s) { sql << s; };
        map(Veld::Artikelnummer, 1);
        map(Veld::Verkoopprijs, 2);
    }
    // Counts by a piece of the statement's text, so rewording the supplier or group query in the
    // program makes this return 0 without a lookup having gone. GeenOpzoekingenAlsAllesGemaptIs
    // would then pass for the wrong reason.
    int opzoekingen() const {
        return static_cast<int>(sql.filter("RelLeveranciers.lev_Leveranciernr").size() +
                                sql.filter("FROM Artikelgroepstam").size());
    }
    // Gives an empty text when no message was shown, because last() on an empty list is not
    // allowed. A missing message then fails the comparison instead of ending the test program.
    QString laatsteBericht() const { return omgeving.berichten.isEmpty() ? QString() : omgeving.berichten.last().tekst; }
};

} // namespace

// The rule behind the rows: Start goes ahead when the replacement group is found, or when a group
// column is mapped and the supplier is known by column or by number. A group column alone is not
// enough: the row false, false, true, false is refused, while the same row with a found group
// starts.
TEST(Start, WaarheidstabelVanDeNaamcontroles) {
    // Ten of the sixteen combinations. The six left out have a supplier column together with a
    // found supplier, or a group column together with a found group and a supplier that is known
    // either way.
    const struct {
        bool levKolom, levGevonden, groepKolom, groepGevonden, start;
    } rijen[] = {
        {true, false, true, false, true},   {true, false, false, true, true},  {true, false, false, false, false},
        {false, true, true, false, true},   {false, true, false, true, true},  {false, true, false, false, false},
        {false, false, true, true, true},   {false, false, false, true, true}, {false, false, true, false, false},
        {false, false, false, false, false},
    };
    for (const auto& r : rijen) {
        SCOPED_TRACE(::testing::Message() << r.levKolom << r.levGevonden << r.groepKolom << r.groepGevonden);
        Startfixture f;
        // The line has two fields, while the rows below map columns 3 and 4. That does not matter
        // here: Start judges the mapping, and a line that fails in the run still lets it end as
        // Gereed.
        f.kies("A1;1\r\n");
        if (r.levKolom) f.map(Veld::Leverancier, 3);
        if (r.groepKolom) f.map(Veld::Artikelgroep, 4);
        // Supplier 17 and group 10 exist in the test database, 99 and 98 do not.
        f.form->txtVervangendeLeverancier.setText(r.levGevonden ? "17" : "99");
        f.form->txtVervangendeArtikelgroep.setText(r.groepGevonden ? "10" : "98");
        f.form->cmd.klik();
        // An error would also count as not started here; the message check below tells a refusal
        // from an error.
        EXPECT_EQ(f.form->laatsteUitkomst() == frmMain::Uitkomst::Gereed, r.start);
        if (!r.start) {
            EXPECT_EQ(f.laatsteBericht(), ingavenBericht);
        }
        const QString levNaam = r.levGevonden ? "= Van Dijk Autoparts B.V." : "NIET GEVONDEN!";
        EXPECT_EQ(f.form->lblLevNaam.caption(), r.levKolom ? "<>" : levNaam);
        // A mapped group column does not always spare the group lookup: it is still made when the
        // supplier is neither mapped nor found. Row false, false, true, true gives !(false) and so
        // "= Diversen"; row true, false, true, false gives false on both sides and so "<>".
        const bool groepGezocht = !(r.levKolom || r.levGevonden) || !r.groepKolom;
        const QString groepNaam = r.groepGevonden ? "= Diversen" : "NIET GEVONDEN!";
        EXPECT_EQ(f.form->lblGroepNaam.caption(), groepGezocht ? groepNaam : "<>");
    }
}

// Supplier and group columns are mapped in each case, so no name lookup can be the reason for a
// refusal. The last case shows that a replacement supplier of 0 is refused even when the list has
// its own supplier column.
TEST(Start, VerplichteKolommenEnVervangingen) {
    const struct {
        const char* naam;
        const char* artikelnummer;
        const char* verkoopprijs;
        const char* leverancier;
        const char* groep;
        bool start;
    } gevallen[] = {
        {"alles goed", "1", "2", "17", "10", true},
        {"geen artikelnummerkolom", "", "2", "17", "10", false},
        {"verkoopprijskolom 0", "1", "0", "17", "10", false},
        {"vervangende leverancier 0", "1", "2", "0", "10", false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Startfixture f;
        f.kies("A1;1\r\n");
        // Set as text and not through map, because a case must be able to leave the column empty.
        // Empty and "0" both count as no column.
        f.form->vak(Veld::Artikelnummer).setText(g.artikelnummer);
        f.form->vak(Veld::Verkoopprijs).setText(g.verkoopprijs);
        f.map(Veld::Leverancier, 3);
        f.map(Veld::Artikelgroep, 4);
        f.form->txtVervangendeLeverancier.setText(g.leverancier);
        f.form->txtVervangendeArtikelgroep.setText(g.groep);
        f.form->cmd.klik();
        EXPECT_EQ(f.form->laatsteUitkomst(), g.start ? frmMain::Uitkomst::Gereed : frmMain::Uitkomst::Geweigerd);
        if (!g.start) {
            EXPECT_EQ(f.laatsteBericht(), ingavenBericht);
            EXPECT_EQ(f.omgeving.berichten.last().icoon, tk::Icoon::Informatie);
            EXPECT_TRUE(f.form->cmd.enabled());
            EXPECT_FALSE(f.omgeving.beeindigd());
        }
    }
}

// Two kinds of refusal are kept apart. Text that does not read as a whole column number or a
// regional number is "geen getal"; a number too large is "buiten het bereik". 1e12 fits a double
// but not 32 bits (at most 2147483647), and 1e999 does not even fit a double, yet both get the
// range message.
TEST(Start, WeigertIngavenDieOpElkeRegelFalen) {
    // Boxes that would make a step fail on every line: Start names each, with the regional
    // decimal sign, and nothing is written.
    const struct {
        const char* naam;
        const char* locale;
        // Spoils one or two boxes of a window that would otherwise start; regels holds the lines
        // the message must then show, in order.
        std::function<void(Startfixture&)> zet;
        QStringList regels;
    } gevallen[] = {
        {"factor met een punt", "nl_NL", [](Startfixture& f) { f.form->txtFactorVerkoop.setText("1.1"); },
         {"Factor Verkoopprijs: geen getal (decimaalteken ',')"}},
        {"lege factor", "nl_NL", [](Startfixture& f) { f.form->txtFactorInkoop.setText(""); },
         {"Factor Inkoopprijs: geen getal (decimaalteken ',')"}},
        {"factor geen getal (Engels)", "en_US", [](Startfixture& f) { f.form->txtFactorVerkoop.setText("abc"); },
         {"Factor Verkoopprijs: geen getal (decimaalteken '.')"}},
        {"startregel geen getal", "nl_NL", [](Startfixture& f) { f.form->txtVanafregel.setText("abc"); },
         {"Begin inlezen vanaf regel: geen getal (decimaalteken ',')"}},
        {"kolom met een punt", "nl_NL", [](Startfixture& f) { f.form->vak(Veld::Omschrijving).setText("2.5"); },
         {"Kolom Omschrijving: geen getal (decimaalteken ',')"}},
        {"kolom buiten 32 bits", "nl_NL", [](Startfixture& f) { f.form->vak(Veld::Min).setText("1e12"); },
         {"Kolom Min vrd: buiten het bereik van 32 bits"}},
        {"kolom met overloop", "nl_NL", [](Startfixture& f) { f.form->vak(Veld::Popcode).setText("1e999"); },
         {"Kolom POPcode: buiten het bereik van 32 bits"}},
        {"vervangende leverancier buiten 32 bits", "nl_NL",
         [](Startfixture& f) {
             // With the column mapped the supplier's name is not looked up, which leaves the range
             // as the only reason to refuse.
             f.map(Veld::Leverancier, 3);
             f.form->txtVervangendeLeverancier.setText("99999999999");
         },
         {"Leveranciersnummer indien niet opgegeven: buiten het bereik van 32 bits"}},
        {"vervangende groep met overloop", "nl_NL",
         [](Startfixture& f) {
             // Both columns are needed to rule out the group lookup: with only the group mapped,
             // it would still be made if the supplier were not found.
             f.map(Veld::Artikelgroep, 4);
             f.map(Veld::Leverancier, 3);
             f.form->txtVervangendeArtikelgroep.setText("-1e999");
         },
         {"Artikelgroep indien niet opgegeven: buiten het bereik van 32 bits"}},
        {"vervangende merkcode met overloop", "nl_NL", [](Startfixture& f) { f.form->txtVervangendeMerkcode.setText("1e999"); },
         {"Tecdoc Merkcode indien niet opgegeven: buiten het bereik van 32 bits"}},
        {"twee tegelijk, in de volgorde van het venster", "nl_NL",
         [](Startfixture& f) {
             // Filled in the opposite order of the expected lines, so the test fails if the
             // message follows the order of typing instead of that of the window.
             f.form->txtFactorVerkoop.setText("");
             f.form->vak(Veld::Max).setText("0.5");
         },
         {"Kolom Max vrd: geen getal (decimaalteken ',')", "Factor Verkoopprijs: geen getal (decimaalteken ',')"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Declared before the fixture, so the window is built, used and destroyed within the
        // lifetime of this locale. The decimal sign in the expected messages depends on it.
        Landinstelling l(QString::fromLatin1(g.locale));
        Startfixture f;
        f.kies("A1;1;17;10\r\n");
        g.zet(f);
        f.form->cmd.klik();
        EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::Geweigerd);
        // The same heading as ingavenBericht, but followed only by the lines that apply. Comparing
        // the whole text also catches an extra line about a box that is in order.
        QString bericht = "Controleer de ingaven.\r\n\r\n";
        for (const QString& r : g.regels) bericht += r + "\r\n";
        EXPECT_EQ(f.laatsteBericht(), bericht);
        // 0 means that the article does not exist.
        EXPECT_EQ(f.intern("A1"), 0);
        EXPECT_TRUE(f.form->cmd.enabled());
    }
}

TEST(Start, ElkeRunBegintBijNul) {
    // After a run that failed, the counters are back at 0 as after "Onderbroken!", and the
    // next run counts only its own.
    const struct {
        const char* naam;
        // breek makes the first run fail and herstel takes the cause away, so the second run in
        // the same window can complete. Both get the path because one case removes and rewrites
        // the file.
        std::function<void(Startfixture&, const QString&)> breek;
        std::function<void(Startfixture&, const QString&)> herstel;
    } gevallen[] = {
        {"bestand kan niet open", [](Startfixture&, const QString& pad) { QFile::remove(pad); },
         [](Startfixture&, const QString& pad) { schrijfBestand(pad, genummerdeRegels(150)); }},
        {"fout midden in de run",
         [](Startfixture& f, const QString&) {
             // The description column is not mapped, so the run clears this box itself, and that
             // calls the handler. The box must be ticked beforehand, or there is nothing to clear.
             f.form->optie(Optie::OmschrijvingOverschrijven).bijKlik = [] { throw std::logic_error("kapot"); };
         },
         [](Startfixture& f, const QString&) { f.form->optie(Optie::OmschrijvingOverschrijven).bijKlik = nullptr; }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Startfixture f;
        const QString pad = f.kies(genummerdeRegels(150));
        f.map(Veld::Zoekcode1, 9); // one failing step on every line
        f.form->optie(Optie::OmschrijvingOverschrijven).setValue(1);
        g.breek(f, pad);
        f.form->cmd.klik();
        ASSERT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::Fout);
        // A reference to the window's own counters, not a copy: the checks after the second run
        // read the new figures through it.
        const Importtellers& t = f.form->tellers();
        // Counters do not go below 0, so a sum of 0 means that none of them kept a value.
        EXPECT_EQ(t.voortgang + t.overgeslagen + t.aangemaakt + t.geupdate + t.verversteller, 0);
        EXPECT_EQ(f.form->lblProgress.caption(), "0");
        EXPECT_EQ(f.form->lblAangemaakt.caption(), "0");
        g.herstel(f, pad);
        // The failed run may already have cleared the box. Tick it again only after herstel, since
        // a handler that still throws could otherwise go off here, outside the run.
        f.form->optie(Optie::OmschrijvingOverschrijven).setValue(1);
        f.form->cmd.klik();
        EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::Gereed);
        // One failing step on each of the 150 lines. A higher figure would mean that something of
        // the first run was counted along.
        EXPECT_EQ(t.overgeslagen, 150);
        EXPECT_EQ(t.voortgang, 150);
    }
}

// Halves round to the even number in the lookup: 2.5 searches for 2 and 3.5 for 4. The refusal
// looks at the value before rounding: 0.4 searches for supplier 0 and still passes, while "0"
// itself is refused. A negative number passes too.
TEST(Start, AfrondingVanDeVervangingen) {
    const struct {
        const char* tekst;
        const char* gezocht;
        // The double space in gezocht is part of the SQL: a number that is not negative has a
        // space in the place of the sign, so 2 gives "=  2" and -3 gives "= -3".
        bool doorStap6;
    } gevallen[] = {{"0.4", "=  0", true}, {"2.5", "=  2", true}, {"3.5", "=  4", true}, {"-3", "= -3", true},
                    {"0", "=  0", false}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        Startfixture f;
        f.form->txtVervangendeLeverancier.setText(g.tekst);
        f.form->cmd.klik();
        // Stops the test here when nothing was sent, because first() needs a non-empty list. The
        // next check also fixes that the supplier lookup is the first statement of a Start.
        ASSERT_FALSE(f.sql.isEmpty());
        EXPECT_TRUE(f.sql.first().endsWith(QStringLiteral("WHERE lev_Leveranciernr %1\r\n").arg(g.gezocht)));
        // Supplier not found, but the group is: the run starts unless step 6 refuses.
        EXPECT_EQ(f.form->laatsteUitkomst() != frmMain::Uitkomst::Geweigerd, g.doorStap6);
    }
}

// The count covers the whole run and not only the checks before it, so the line with supplier 17
// and group 10 must not cause these queries either.
TEST(Start, GeenOpzoekingenAlsAllesGemaptIs) {
    Startfixture f;
    f.kies("A1;1;17;10\r\n");
    f.map(Veld::Leverancier, 3);
    f.map(Veld::Artikelgroep, 4);
    f.form->cmd.klik();
    EXPECT_EQ(f.opzoekingen(), 0);
    EXPECT_EQ(f.form->lblLevNaam.caption(), "<>");
    EXPECT_EQ(f.form->lblGroepNaam.caption(), "<>");
    EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::Gereed);
}

TEST(Start, LangeNaamToontDeEerste25Tekens) {
    Startfixture f;
    // Without a WHERE, so it does not matter which relation the supplier belongs to.
    voerUit(f.db(), "UPDATE Relaties SET rel_Naam = ?", {QString(30, u'N')});
    // Group 98 does not exist and no group column is mapped, so Start is refused; the supplier's
    // name is on screen by then. The limit of 25 includes the "= " in front: 2 + 23 letters of the
    // 30.
    f.form->txtVervangendeArtikelgroep.setText("98");
    f.form->cmd.klik();
    EXPECT_EQ(f.form->lblLevNaam.caption(), "= " + QString(23, u'N'));
}

TEST(Start, VergrendelingTijdensDeRunEnGereed) {
    Startfixture f;
    f.kies(genummerdeRegels(150));
    // The checks sit in a callback. Without this flag the test would pass unnoticed if the run
    // never handled events, for instance with a list shorter than the 100 lines between two
    // refreshes.
    bool gecontroleerd = false;
    f.omgeving.bijGebeurtenissen = [&] {
        gecontroleerd = true;
        const frmMain& m = *f.form;
        for (const Veldinfo& v : alleVelden()) EXPECT_FALSE(f.form->veldlabel(v.veld).enabled());
        // Six options are locked; the RAI group option stays usable.
        for (const Optieinfo& o : optietabel)
            EXPECT_EQ(m.optie(o.optie).enabled(), o.optie == Optie::ViaRaiArtgroepLev) << o.besturing;
        EXPECT_FALSE(m.cmdZoekBestand.enabled());
        EXPECT_FALSE(m.cmd.enabled());
        EXPECT_TRUE(m.cmdStop.enabled());
        EXPECT_TRUE(m.txtFactorVerkoop.enabled());
        EXPECT_TRUE(f.form->bezig());
    };
    f.form->cmd.klik();
    EXPECT_TRUE(gecontroleerd);
    EXPECT_EQ(f.laatsteBericht(), "Gereed!");
    EXPECT_TRUE(f.omgeving.beeindigd());
    EXPECT_EQ(f.form->lblProgress.caption(), "150"); // not reset after a complete run
    EXPECT_FALSE(f.form->cmd.enabled());             // nor unlocked: the program ends
}

TEST(Stop, OnderbrokenOntgrendeltEnZetTellersTerug) {
    Startfixture f;
    f.kies(genummerdeRegels(250));
    f.form->optie(Optie::ArtikelLeverancier).setValue(0);
    // Presses Stop at the first refresh, after 100 lines; the figures below follow from that.
    f.omgeving.bijGebeurtenissen = [&] { f.form->cmdStop.klik(); };
    f.form->optie(Optie::ArtikelLeverancier).klik(); // checks and greys "Alleen prijsupdate"
    f.form->cmd.klik();
    EXPECT_EQ(f.laatsteBericht(), "Onderbroken!");
    EXPECT_FALSE(f.omgeving.beeindigd());
    // The request must be gone once the run has ended, or it could stop the next one.
    EXPECT_FALSE(f.form->stopverzoek());
    EXPECT_TRUE(f.form->cmd.enabled());
    EXPECT_TRUE(f.form->cmdZoekBestand.enabled());
    EXPECT_FALSE(f.form->cmdStop.enabled());
    EXPECT_TRUE(f.form->veldlabel(Veld::Max).enabled());
    EXPECT_TRUE(f.form->optie(Optie::AlleenPrijsupdate).enabled()); // the interlock is not re-applied
    EXPECT_EQ(f.form->lblProgress.caption(), "0");
    EXPECT_EQ(f.form->lblAangemaakt.caption(), "0");
    EXPECT_EQ(f.form->lblGeupdate.caption(), "0");
    // Via the supplier's number no line is known here, so every line was skipped; the
    // count of skipped lines stays on screen.
    EXPECT_EQ(f.form->lblAfgekeurd.caption(), "100");
    EXPECT_EQ(f.form->lblTotalcount.caption(), " 250");
    // The counter is back at 0 while its label above still shows 100. The two differ on purpose
    // here, so read the counter and not the label to know where a new run begins.
    EXPECT_EQ(f.form->tellers().overgeslagen, 0);

    // Start again: the counters restart from 0.
    f.omgeving.bijGebeurtenissen = nullptr;
    // Starts in the same window with the same option, so the 250 lines are skipped again. 350
    // would mean that the 100 of the stopped run were added.
    f.form->cmd.klik();
    EXPECT_EQ(f.laatsteBericht(), "Gereed!");
    EXPECT_EQ(f.form->lblProgress.caption(), "250");
    EXPECT_EQ(f.form->lblAfgekeurd.caption(), "250");
}

TEST(Start, DatabaseOnbereikbaarLaatHetVensterBruikbaar) {
    Startfixture f;
    // Supplier and group are not mapped yet, so the first Start already fails at the name lookup.
    QFile::remove(f.db());
    f.form->cmd.klik();
    EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::Fout);
    EXPECT_TRUE(f.laatsteBericht().startsWith("Er is een fout opgetreden!Database niet gevonden"));
    EXPECT_FALSE(f.laatsteBericht().contains("geheim"));
    EXPECT_TRUE(f.form->cmd.enabled());
    EXPECT_FALSE(f.form->cmdStop.enabled());

    // The lookups pass, but the run's set-up fails: unlocked again.
    f.map(Veld::Leverancier, 3);
    f.map(Veld::Artikelgroep, 4);
    f.form->cmd.klik();
    EXPECT_TRUE(f.laatsteBericht().startsWith("Er is een fout opgetreden!"));
    EXPECT_TRUE(f.form->cmd.enabled());
    EXPECT_TRUE(f.form->veldlabel(Veld::Min).enabled());
    EXPECT_FALSE(f.form->cmdStop.enabled());
    EXPECT_FALSE(f.omgeving.beeindigd());
}

TEST(Start, EenProgrammeerfoutBeeindigtDeRunMetZijnTekst) {
    Startfixture f;
    f.kies(genummerdeRegels(3));
    // The description column is unmapped, so the run clears this box; its handler fails.
    tk::CheckBox& omschrijving = f.form->optie(Optie::OmschrijvingOverschrijven);
    omschrijving.setValue(1);
    // Set after ticking, so that only the run's own clearing of the box can call it. The exception
    // must pass the handling that turns a failing step into a skipped one, and its text comes
    // straight after the fixed opening.
    omschrijving.bijKlik = [] { throw std::logic_error("index buiten bereik"); };
    f.form->cmd.klik();
    EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::Fout);
    EXPECT_EQ(f.laatsteBericht(), "Er is een fout opgetreden!index buiten bereik");
    EXPECT_EQ(f.form->tellers().overgeslagen, 0); // not counted as a skipped step
    EXPECT_TRUE(f.form->cmd.enabled());
    EXPECT_FALSE(f.omgeving.beeindigd());
}

TEST(Start, BronbestandKanNietOpenen) {
    Startfixture f;
    const QString pad = f.kies("A1;1\r\n");
    // Removed after it was chosen, so the choice succeeds and only the opening at Start fails.
    QFile::remove(pad);
    f.form->cmd.klik();
    EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::Fout);
    EXPECT_TRUE(f.laatsteBericht().startsWith("Er is een fout opgetreden!"));
    EXPECT_NE(f.laatsteBericht(), "Gereed!");
    EXPECT_TRUE(f.form->cmd.enabled());
    EXPECT_FALSE(f.omgeving.beeindigd());
}

TEST(Stop, OpgeslagenMetDuizendtallenVanDeLandinstelling) {
    Landinstelling nl("nl_NL");
    Importtellers t;
    t.voortgang = 37600;
    t.aangemaakt = 37000;
    t.geupdate = 500;
    // The number of articles is created plus updated, 37000 + 500; the line number is how far the
    // run came and may be higher. Exactly 1 gives the singular, and counters at 0 give a sentence
    // of their own.
    EXPECT_EQ(opgeslagenTekst(t), "Opgeslagen tot en met regel 37.600: 37.500 artikelen");
    t.aangemaakt = 1;
    t.geupdate = 0;
    EXPECT_EQ(opgeslagenTekst(t), "Opgeslagen tot en met regel 37.600: 1 artikel");
    EXPECT_EQ(opgeslagenTekst(Importtellers{}), "Niets opgeslagen.");
}

// The window refuses to close during the run whatever the answer: with Ja the program ends later,
// after the stop.
TEST(Stop, SluitenTijdensDeRunVraagtEerst) {
    // Ja acts as Stop and ends the program once the line is done; Nee lets the run go on.
    for (const bool ja : {true, false}) {
        SCOPED_TRACE(ja ? "Ja" : "Nee");
        Startfixture f;
        f.kies(genummerdeRegels(250));
        bool magSluiten = true;
        int gesloten = 0;
        f.omgeving.jaNeeAntwoorden = {ja};
        f.omgeving.bijGebeurtenissen = [&] {
            // Asks at the first refresh only. With Nee the run goes on to a second one, which
            // would otherwise ask again and spoil the count of questions.
            if (gesloten++ == 0) magSluiten = f.form->SluitVerzoek();
        };
        f.form->cmd.klik();
        EXPECT_FALSE(magSluiten);
        EXPECT_EQ(f.omgeving.vragen, QStringList{frmMain::sluitvraag});
        EXPECT_EQ(f.omgeving.standaardantwoorden, QVector<tk::Antwoord>{tk::Antwoord::Nee});
        EXPECT_TRUE(f.omgeving.beeindigd()); // after the stop, or after "Gereed!"
        // eindstand keeps the figures of the run, where the counters return to 0 after a stop. Ja
        // stops at the first refresh, so 100 lines; Nee completes the 250.
        EXPECT_EQ(f.form->eindstand().voortgang, ja ? 100 : 250);
        // The LIKE leaves out the articles that were in the database before the run.
        EXPECT_EQ(waarde(f.db(), "SELECT COUNT(*) FROM artikelstam WHERE art_artikelnr LIKE 'A%'").toInt(), ja ? 100 : 250);
        EXPECT_EQ(f.laatsteBericht() == "Gereed!", !ja);
        EXPECT_NE(f.laatsteBericht(), "Onderbroken!");
        EXPECT_TRUE(f.form->SluitVerzoek()); // idle: closes at once, unasked
        EXPECT_EQ(f.omgeving.vragen.size(), 1);
    }
}

TEST(Start, BronGewijzigdTijdensDeRun) {
    // Lines of 1000 bytes: the file is read in several blocks.
    QByteArray inhoud;
    // 998 characters plus the line end make 1000 bytes, so line n starts at byte (n - 1) x 1000.
    // The cut at 140007 therefore leaves 140 whole lines and the 7 bytes "A0141;1".
    for (int i = 1; i <= 300; ++i)
        inhoud += QString("A%1;1,50;").arg(i, 4, 10, QChar('0')).toLatin1().leftJustified(998, 'x') + "\r\n";
    const struct {
        const char* naam;
        std::function<void(const QString&)> wijzig;
        const char* laatste; // the last article written, and the first not
        const char* nietMeer;
    } gevallen[] = {
        // Cut after "A0141;1" (its price would read 1), beyond the block in hand: the early
        // end of the file is found before that line is used, and the open block (from line
        // 101) is rolled back.
        {"afgekapt", [](const QString& pad) { QFile::resize(pad, 140007); }, "A0100", "A0101"},
        // Written again with the same size: the check before the next commit finds it.
        {"zelfde grootte, andere tijd",
         [](const QString& pad) {
             // Opened without truncating, so the contents and size stay equal; setFileTime only
             // works on an open file. The shift of 5 seconds makes the change visible without
             // waiting for the clock.
             QFile f(pad);
             f.open(QIODevice::ReadWrite);
             f.setFileTime(f.fileTime(QFileDevice::FileModificationTime).addSecs(-5), QFileDevice::FileModificationTime);
         },
         "A0100", "A0101"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Startfixture f;
        const QString pad = f.kies(inhoud);
        f.omgeving.bijGebeurtenissen = [&] {
            // Only at 100, so the file is changed once and the first block is already committed.
            if (f.form->tellers().voortgang == 100) g.wijzig(pad);
        };
        f.form->cmd.klik();
        EXPECT_EQ(f.laatsteBericht(), "Er is een fout opgetreden!bron.txt: het bestand is tijdens het inlezen gewijzigd");
        EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::Fout);
        for (const auto& b : f.omgeving.berichten) EXPECT_NE(b.tekst, "Gereed!");
        // The counters go back to 0; the report says what stays stored: the committed block.
        EXPECT_EQ(f.form->verslag()->opgeslagen(), "Opgeslagen tot en met regel 100: 100 artikelen");
        EXPECT_EQ(f.form->lblAangemaakt.caption(), "0");
        EXPECT_FALSE(f.omgeving.beeindigd());
        EXPECT_TRUE(f.form->cmd.enabled()); // idle again
        EXPECT_GT(f.intern(g.laatste), 0);
        EXPECT_EQ(f.intern(g.nietMeer), 0);
    }
}

TEST(Start, ProefimportVerslagknopEnVoortgang) {
    Startfixture f;
    f.kies(genummerdeRegels(250, "A%1;1"));
    // Keeps pointers, not reports. They are followed only right after the click, before another
    // Start; after that only their number is used.
    std::vector<const Verslag*> getoond;
    f.form->toonVerslag = [&](const Verslag& v) { getoond.push_back(&v); };
    QList<bool> tijdensRun;
    f.omgeving.bijGebeurtenissen = [&] {
        // Two values at each refresh. 250 lines refresh at 100 and at 200, hence the four values
        // expected below.
        tijdensRun << f.form->CheckProefimport.enabled() << f.form->cmdVerslag.enabled();
    };
    f.form->CheckProefimport.setValue(1);
    f.form->cmd.klik();
    EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::ProefGereed);
    EXPECT_EQ(tijdensRun, (QList<bool>{false, false, false, false})); // locked while it runs
    // A clean list has nothing to show: the report stays closed until asked for.
    EXPECT_TRUE(getoond.empty());
    EXPECT_TRUE(f.form->cmdVerslag.enabled());
    f.form->cmdVerslag.klik();
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_EQ(getoond[0], f.form->verslag());
    EXPECT_TRUE(getoond[0]->proef());
    EXPECT_EQ(f.form->lblAangemaakt.caption(), "250"); // the dry run's figures stay in sight
    // The 3 articles the test database starts with.
    EXPECT_EQ(waarde(f.db(), "SELECT COUNT(*) FROM artikelstam").toInt(), 3);

    // A dry run stopped after its first refresh stores nothing either.
    f.omgeving.bijGebeurtenissen = [&] { f.form->cmdStop.klik(); };
    // The dry run box is still ticked. Unlike the complete dry run above, a stopped one does put
    // the labels back to 0.
    f.form->cmd.klik();
    EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::Onderbroken);
    EXPECT_EQ(f.form->verslag()->opgeslagen(), ""); // the report says "Proefimport, niets opgeslagen."
    EXPECT_EQ(f.form->lblAangemaakt.caption(), "0");
    EXPECT_EQ(waarde(f.db(), "SELECT COUNT(*) FROM artikelstam").toInt(), 3);

    // A real run stopped after its first refresh: the report of what it did, the bar back to 0.
    f.form->CheckProefimport.setValue(0);
    // The callback of the stopped dry run is still in place and stops this run at 100 lines too,
    // now with a committed block.
    f.form->cmd.klik();
    EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::Onderbroken);
    EXPECT_EQ(f.form->verslag()->opgeslagen(), "Opgeslagen tot en met regel 100: 100 artikelen");
    EXPECT_FALSE(f.form->verslag()->proef());
    EXPECT_EQ(f.form->verslag()->prijstelling().gecontroleerd, 100);
    EXPECT_TRUE(f.form->cmdVerslag.enabled());
    EXPECT_EQ(f.form->pbVoortgang.value(), 0);
    EXPECT_TRUE(f.form->pbVoortgang.text().isEmpty());

    // A complete run without anything to report ends the program without the report.
    f.omgeving.bijGebeurtenissen = nullptr;
    // The first 100 articles exist by now and the other 150 are new. A complete run leaves the
    // text about what was stored empty, as that is only needed when a run ended early.
    f.form->cmd.klik();
    EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::Gereed);
    EXPECT_EQ(f.form->verslag()->opgeslagen(), "");
    EXPECT_EQ(getoond.size(), 1u);
    EXPECT_TRUE(f.omgeving.beeindigd());
}

// The mapping guard: a first block with more suspect lines than Foutgrens asks before it is
// committed; Nee stores nothing.
TEST(Foutgrens, DeEersteRegelsBeslissen) {
    // Puts the good lines first and the suspect ones after them. slecht and daarna yield the same
    // kind of line; the separate name only shows that those fall after the first block, as in
    // lijst(100, 0, 80).
    auto lijst = [](int goed, int slecht, int daarna = 0) {
        QByteArray b;
        for (int i = 1; i <= goed; ++i) b += QByteArray("G-") + QByteArray::number(i) + ";10,00\r\n";
        // Last month's mapping on a list with an inserted column: the EAN lands on the price.
        for (int i = 1; i <= slecht + daarna; ++i) b += QByteArray("S-") + QByteArray::number(i) + ";8712345678901\r\n";
        return b;
    };
    // The limit is a percentage that must be exceeded, and only the first block counts. 51 of 100
    // asks and 50 of 100 does not; with Foutgrens=10, 15 of 100 asks. A list shorter than a block
    // is judged at its end: 2 of 3 is 67 %. With blocks of 10, ten good lines in front let the 90
    // suspect ones through without a question.
    const struct {
        const char* naam;
        QByteArray ini;
        QByteArray lijst;
        bool proef;
        bool antwoord;
        bool gevraagd;
        frmMain::Uitkomst uitkomst;
        int artikelen; // created by the run
    } gevallen[] = {
        {"alles verdacht, Nee", "", lijst(0, 150), false, false, true, frmMain::Uitkomst::BovenFoutgrens, 0},
        {"alles verdacht, Ja", "", lijst(0, 150), false, true, true, frmMain::Uitkomst::Gereed, 150},
        {"51 van 100 is boven 50 %", "", lijst(49, 51), false, false, true, frmMain::Uitkomst::BovenFoutgrens, 0},
        {"50 van 100 is niet boven 50 %", "", lijst(50, 50), false, false, false, frmMain::Uitkomst::Gereed, 100},
        {"alleen na het eerste blok", "", lijst(100, 0, 80), false, false, false, frmMain::Uitkomst::Gereed, 180},
        {"minder regels dan een blok", "", lijst(1, 2), false, false, true, frmMain::Uitkomst::BovenFoutgrens, 0},
        {"Foutgrens 0 zet hem uit", "Foutgrens=0\n", lijst(0, 150), false, false, false, frmMain::Uitkomst::Gereed, 150},
        {"eigen grens", "Foutgrens=10\n", lijst(85, 15), false, false, true, frmMain::Uitkomst::BovenFoutgrens, 0},
        {"zonder transacties ook niets opgeslagen", "RegelsPerTransactie=0\n", lijst(0, 150), false, false, true,
         frmMain::Uitkomst::BovenFoutgrens, 0},
        {"blokken van 10: de eerste 10 beslissen", "RegelsPerTransactie=10\n", lijst(10, 90), false, false, false,
         frmMain::Uitkomst::Gereed, 100},
        {"proefimport vraagt niets", "", lijst(0, 150), true, false, false, frmMain::Uitkomst::ProefGereed, 0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Built directly on Importfixture because the settings must be there at construction, so
        // the two columns are mapped here again.
        Importfixture f("Databaseclient=sqlite\n" + g.ini);
        f.map(Veld::Artikelnummer, 1);
        f.map(Veld::Verkoopprijs, 2);
        f.kies(g.lijst);
        const int voor = waarde(f.db(), "SELECT COUNT(*) FROM artikelstam").toInt();
        f.form->CheckProefimport.setValue(g.proef ? 1 : 0);
        // Also queued when no question is expected; one that comes all the same is caught by the
        // check on gevraagd.
        f.omgeving.jaNeeAntwoorden.push_back(g.antwoord);
        f.form->cmd.klik();
        // Only the question about the mapping counts, not others the window may have asked.
        const QStringList vragen = f.omgeving.vragen.filter(frmMain::koppelingsvraag);
        EXPECT_EQ(!vragen.isEmpty(), g.gevraagd);
        EXPECT_EQ(f.form->laatsteUitkomst(), g.uitkomst);
        EXPECT_EQ(waarde(f.db(), "SELECT COUNT(*) FROM artikelstam").toInt() - voor, g.artikelen);
        if (g.gevraagd) {
            ASSERT_EQ(vragen.size(), 1);
            EXPECT_TRUE(vragen[0].contains(" van de eerste ")) << vragen[0].toStdString();
            EXPECT_TRUE(vragen[0].contains("onwaarschijnlijk hoge prijs")) << vragen[0].toStdString();
            EXPECT_EQ(f.form->verslag()->foutgrensmelding().isEmpty(), false);
        }
        if (g.uitkomst == frmMain::Uitkomst::BovenFoutgrens) {
            // The window stays usable, the counters say nothing was stored.
            EXPECT_TRUE(f.form->cmd.enabled());
            EXPECT_FALSE(f.omgeving.beeindigd());
            EXPECT_EQ(f.form->lblAangemaakt.caption(), "0");
            EXPECT_EQ(f.form->verslag()->opgeslagen(), "Niets opgeslagen."); // the report's header and batch say it
            // The lines stay in the report to show why, none of them as written.
            EXPECT_FALSE(f.form->verslag()->opvallendePrijzen().empty());
            // After Nee the suspect lines remain listed, but must not claim a write that was
            // undone.
            for (const Prijsregel& p : f.form->verslag()->opvallendePrijzen()) EXPECT_EQ(p.geschreven, Schrijfuitkomst::Niets);
            for (const Verslagregel& r : f.form->verslag()->regels()) EXPECT_EQ(r.geschreven, Schrijfuitkomst::Niets);
        }
        if (g.proef) {
            // A dry run has nothing to protect, so it reports the same finding in its closing
            // message instead of asking. It counts the first block of 100, not the 150 lines of
            // the list.
            EXPECT_TRUE(f.omgeving.berichten.last().tekst.contains("Let op: 100 van de eerste 100 regels"))
                << f.omgeving.berichten.last().tekst.toStdString();
        }
    }
}
