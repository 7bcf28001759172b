// The import loop and the three writers, checked in the database.
#include "Importfixture.h"
#include "common/Fout.h"
#include "import/BronBestand.h"
#include <QFile>

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include "Systeem.h"

namespace {

QByteArray regels(int n) { return genummerdeRegels(n, "A%1;%1,50"); }

// Common start of the tests below: column 1 holds the article number, column 2 the selling price,
// and descriptions of existing articles are left alone. The Dutch locale is a member, so it is in
// force before the constructor body fills the boxes and stays until the fixture goes.
struct Loopfixture : Importfixture {
    Landinstelling nl{"nl_NL"};
    Loopfixture() {
        map(Veld::Artikelnummer, 1);
        map(Veld::Verkoopprijs, 2);
        form->optie(Optie::OmschrijvingOverschrijven).setValue(0);
    }
    // Counts imported articles by the "A" of their number and by group 10, the group a line gets
    // here when no group is mapped. The article STATIEGELD stays out of the count because its
    // number starts differently.
    int artikelen() { return waarde(db(), "SELECT COUNT(*) FROM artikelstam WHERE art_artikelgroep = 10 AND art_artikelnr LIKE 'A%'").toInt(); }
};

} // namespace

TEST(Importloop, VerversingElke100Regels) {
    Loopfixture f;
    f.kies(regels(250));
    QStringList bijVerversing;
    QList<int> balk;
    // This hook runs inside the yield, so it sees the window as the user would at that moment,
    // before the labels of that yield are written.
    f.omgeving.bijGebeurtenissen = [&] {
        bijVerversing << f.form->lblProgress.caption();
        balk << f.form->pbVoortgang.value();
    };
    QStringList balktekst;
    f.omgeving.bijHertekenen = [&] { balktekst << f.form->pbVoortgang.text(); };
    // Baseline taken after the file is chosen, so that the difference below counts the repaints of
    // the run alone.
    const int voor = f.omgeving.hertekeningen;
    EXPECT_EQ(f.run().einde, Runuitkomst::Voltooid);
    // The labels of a yield are set after it: the yield after line 100 still shows 0. The
    // progress bar moves with them, so a repaint shows one moment.
    EXPECT_EQ(bijVerversing, (QStringList{"0", "100"}));
    EXPECT_EQ(balk, (QList<int>{0, 100}));
    EXPECT_EQ(f.form->pbVoortgang.maximum(), 250);
    ASSERT_EQ(balktekst.size(), 3);
    // The first two repaints fall in mid-run and show a remaining time. The third belongs to the
    // end of the run, where nothing remains, so its text stops after the speed.
    for (int i : {0, 1})
        EXPECT_TRUE(balktekst[i].contains(QRegularExpression("^\\d+ regels/s, nog \\d+:\\d\\d$"))) << balktekst[i].toStdString();
    EXPECT_EQ(f.form->pbVoortgang.value(), 250);
    EXPECT_TRUE(f.form->pbVoortgang.text().endsWith(" regels/s")) << f.form->pbVoortgang.text().toStdString();
    EXPECT_EQ(f.omgeving.hertekeningen - voor, 3);
    EXPECT_EQ(f.form->lblProgress.caption(), "250");
    EXPECT_EQ(f.form->lblAfgekeurd.caption(), "0");
    EXPECT_EQ(f.form->lblAangemaakt.caption(), "250");
    EXPECT_EQ(f.artikelen(), 250);
    // The counter towards the next yield is back at 0 after the run, although the last 50 lines
    // did not fill a block of 100.
    EXPECT_EQ(f.form->tellers().verversteller, 0);
}

TEST(Importloop, Startregels) {
    const struct {
        const char* vanaf;
        int regelsInBestand;
        int voortgang;
        // A start beyond the end of the file counts each missing line as skipped. Start 10 on four
        // lines passes nine lines, of which 9 - 4 = 5 do not exist. For "1e9" the same sum gives
        // 999999997, so this row also requires that passing missing lines is quick.
        int overgeslagen;
        int artikelen;
    } gevallen[] = {
        {"3", 5, 5, 0, 3},   {"1", 5, 5, 0, 5},   {"0", 5, 5, 0, 5},  {"-2", 5, 5, 0, 5},
        {"10", 4, 9, 5, 0},  {"2,5", 5, 5, 0, 4}, {"abc", 5, 5, 1, 5}, {"", 3, 3, 1, 3},
        {"1e9", 2, 999999999, 999999999 - 2, 0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.vanaf);
        // A new fixture for each row, so that articles and counters of one start line do not leak
        // into the next.
        Loopfixture f;
        f.kies(regels(g.regelsInBestand));
        f.form->txtVanafregel.setText(g.vanaf);
        EXPECT_EQ(f.run().einde, Runuitkomst::Voltooid);
        EXPECT_EQ(f.form->tellers().voortgang, g.voortgang);
        EXPECT_EQ(f.form->tellers().overgeslagen, g.overgeslagen);
        EXPECT_EQ(f.artikelen(), g.artikelen);
    }
    // Start line 3: the first line imported is line 3.
    Loopfixture f;
    f.kies(regels(5));
    f.form->txtVanafregel.setText("3");
    f.run();
    // The count of three above could also come from the wrong lines, so the numbers are checked:
    // intern gives 0 for an article that is not in the table, and A2 must be absent while A3 is
    // present.
    EXPECT_EQ(f.intern("A2"), 0);
    EXPECT_GT(f.intern("A3"), 0);
}

TEST(Importloop, StopNaEenVerversing) {
    Loopfixture f;
    f.kies(regels(250));
    f.omgeving.bijGebeurtenissen = [&] {
        if (f.form->tellers().voortgang == 200) f.stop = true;
    };
    EXPECT_EQ(f.run().einde, Runuitkomst::Gestopt);
    EXPECT_EQ(f.form->tellers().voortgang, 200);
    // The lines before the stop stay in the database; a stop does not undo the run.
    EXPECT_EQ(f.artikelen(), 200);
    EXPECT_EQ(f.form->lblProgress.caption(), "200"); // no end-of-run refresh after a stop
}

TEST(Importloop, Precies100Regels) {
    Loopfixture f;
    f.kies(regels(100));
    const int voor = f.omgeving.hertekeningen;
    f.run();
    EXPECT_EQ(f.omgeving.gebeurtenisrondes, 1);
    EXPECT_EQ(f.omgeving.hertekeningen - voor, 2);
}

TEST(Importloop, WijzigingTijdensVerversingGeldtVanafDeVolgendeRegel) {
    Loopfixture f;
    f.kies(genummerdeRegels(150, "A%1;1;een;twee"));
    f.map(Veld::Omschrijving, 3);
    f.omgeving.bijGebeurtenissen = [&] { f.map(Veld::Omschrijving, 4); };
    f.run();
    EXPECT_EQ(waarde(f.db(), "SELECT art_Omschrijving FROM artikelstam WHERE art_artikelnr = 'A100'").toString(), "een");
    EXPECT_EQ(waarde(f.db(), "SELECT art_Omschrijving FROM artikelstam WHERE art_artikelnr = 'A101'").toString(), "twee");
}

TEST(Importloop, RegelZonderArtikelnummerWordtOvergeslagen) {
    Loopfixture f;
    f.kies(";1\r\n\r\nA1;2\r\n");
    f.run();
    // ";1": skipped once; the empty line: both columns fail and it is skipped.
    EXPECT_EQ(f.form->tellers().overgeslagen, 1 + 3);
    // Skipped lines, the empty one included, still count as progress; otherwise the line numbers
    // shown would drift from those in the file.
    EXPECT_EQ(f.form->tellers().voortgang, 3);
    EXPECT_EQ(f.artikelen(), 1);
}

// No file is chosen here, so the path the run takes from the window is still the prompt text. The
// failure comes back as an outcome with a message, not as an exception, and counts as one skipped
// step with no line read.
TEST(Importloop, BestandKanNietOpenen) {
    Loopfixture f;
    const Runuitkomst u = f.run(); // "Zoek bestand eerst op" is no file
    EXPECT_EQ(u.einde, Runuitkomst::BestandNietGeopend);
    EXPECT_FALSE(u.foutmelding.isEmpty());
    EXPECT_EQ(f.form->tellers().overgeslagen, 1);
    EXPECT_EQ(f.form->tellers().voortgang, 0);
}

// The same two articles in five encodings must give identical rows. The cases also vary the line
// ending, the separator and a last line without a line end, so both detection and splitting are
// covered.
TEST(Importloop, CoderingenEnRegeleinden) {
    // Builds UTF-16LE by hand: the byte order mark FF FE, then the low byte and the high byte of
    // each code unit. The case without a mark cuts those first two bytes off again with mid(2).
    auto utf16le = [](const QString& t) {
        QByteArray b("\xFF\xFE", 2);
        for (const QChar c : t) b += char(c.unicode() & 0xFF), b += char(c.unicode() >> 8);
        return b;
    };
    const struct {
        const char* naam;
        QByteArray inhoud;
    } gevallen[] = {
        {"UTF-8 met alleen LF", "A1;1,50;Citro\xC3\xABn\nA2;2,50;Caf\xC3\xA9\n"},
        {"windows-1252 met CR LF", "A1;1,50;Citro\xEBn\r\nA2;2,50;Caf\xE9\r\n"},
        {"windows-1252 met alleen LF", "A1;1,50;Citro\xEBn\nA2;2,50;Caf\xE9"},
        {"UTF-16LE met TAB", utf16le(QString::fromUtf8("A1\t1,50\tCitroën\r\nA2\t2,50\tCafé\r\n"))},
        {"UTF-16LE zonder merk", utf16le(QString::fromUtf8("A1;1,50;Citroën\r\nA2;2,50;Café\r\n")).mid(2)},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Loopfixture f;
        f.map(Veld::Omschrijving, 3);
        f.kies(g.inhoud);
        EXPECT_EQ(f.run().einde, Runuitkomst::Voltooid);
        // Exactly two lines: a closing line end does not add an empty third line, and a last line
        // without one is still read.
        EXPECT_EQ(f.form->tellers().voortgang, 2);
        EXPECT_EQ(f.form->tellers().overgeslagen, 0);
        // The accented letters prove the decoding, and 1.5 and 2.5 prove that "1,50" and "2,50"
        // were split off and read with a decimal comma.
        EXPECT_EQ(rijen(f.db(), "SELECT art_artikelnr, art_Omschrijving, art_Verkoopprijs FROM artikelstam "
                                "WHERE art_artikelnr LIKE 'A%' ORDER BY art_artikelnr"),
                  (QList<QVariantList>{{"A1", QString::fromUtf8("Citroën"), 1.5}, {"A2", QString::fromUtf8("Café"), 2.5}}));
    }
}

TEST(Importloop, EenRegelDieDeLezerNietNeemtIsEenStap) {
    // One failing step, nothing written for the line, the next line read as usual. A NUL
    // beyond the file's first 64 KB (there it refuses the whole file) is no text either.
    const struct {
        const char* naam;
        // The explicit length 15 is needed because the text holds a NUL: 8 bytes of "A2;2,50;", 3
        // of "met", the NUL and 3 of "nul". Without it the array would end before the NUL and the
        // case would test an ordinary line.
        QByteArray regel2;
        const char* reden;
    } gevallen[] = {
        {"te lang", "A2;2,50;" + QByteArray(BronBestand::maxRegellengte, 'x'), "Regel van 16 MB is langer dan 16 MB"},
        {"NUL-tekens", QByteArray("A2;2,50;met\0nul", 15), "regel bevat NUL-tekens"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Loopfixture f;
        f.map(Veld::Omschrijving, 3);
        f.kies("A1;1,50;" + QByteArray(70000, 'x') + "\r\n" + g.regel2 + "\r\nA3;3,50;z\r\n");
        EXPECT_EQ(f.run().einde, Runuitkomst::Voltooid);
        EXPECT_EQ(f.form->tellers().voortgang, 3);
        // One step for the whole line. Its three mapped columns are not tried, or they would count
        // as failures of their own.
        EXPECT_EQ(f.form->tellers().overgeslagen, 1);
        EXPECT_EQ(f.artikelen(), 2);
        EXPECT_EQ(f.intern("A2"), 0);
        ASSERT_EQ(f.verslag.regels().size(), 1u);
        // The report must name the line in the file, and A3 after it proves that the reader found
        // the start of the next line again.
        EXPECT_EQ(f.verslag.regels()[0].regel, 2);
        EXPECT_TRUE(f.verslag.regels()[0].reden.startsWith(g.reden)) << f.verslag.regels()[0].reden.toStdString();
    }
}

TEST(Importloop, GeenGewoonBestandBijDeStart) {
    // The file changed into something else between the choice and Start.
    Loopfixture f;
    // The qualifier is needed: on this fixture the plain name map is the method that maps a
    // column, which hides the temporary directory of Venster.
    const QString fifo = maakPijp(f.Venster::map.path());
    const QString binair = f.Venster::map.filePath("programma");
    // The literal is split after \x7F because E is a hexadecimal digit and would otherwise be
    // taken into the escape. The length is given because of the NUL bytes, which mark the content
    // as binary even though a readable line follows.
    schrijfBestand(binair, QByteArray("\x7F" "ELF\0\0\0A1;1\r\n", 12));
    // A pipe without a writer can block when opened and an endless device has no last line, so
    // these must be refused before any reading starts. The last path is a directory.
    for (const QString& pad : {fifo, eindeloosApparaat(), binair, f.Venster::map.path()}) {
        SCOPED_TRACE(pad.toStdString());
        // The path goes straight into the label the run reads, past the file choice.
        f.form->lblBestand.setCaption(pad);
        const Runuitkomst u = f.run();
        EXPECT_EQ(u.einde, Runuitkomst::BestandNietGeopend);
        EXPECT_TRUE(u.foutmelding.contains("geen gewoon bestand") || u.foutmelding.contains("geen tekstbestand"))
            << u.foutmelding.toStdString();
        EXPECT_EQ(f.form->tellers().voortgang, 0);
    }
    EXPECT_EQ(f.artikelen(), 0);
}

// Tables the writers depend on may be empty. Without branches in Bdrnaam there are no stock
// records, yet the purchase record is still written. Without the article STATIEGELD the deposit
// amount is kept and its link becomes 0. Neither counts as a failure.
TEST(Importloop, GeenFilialenEnGeenToeslagartikel) {
    Loopfixture f;
    voerUit(f.db(), "DELETE FROM Bdrnaam");
    voerUit(f.db(), "DELETE FROM artikelstam WHERE art_artikelnr = 'STATIEGELD'");
    f.map(Veld::Statiegeld, 3);
    f.kies("A1;2;0,10\r\n");
    f.run();
    EXPECT_EQ(waarde(f.db(), "SELECT COUNT(*) FROM artikelvrrdgeg").toInt(), 0);
    EXPECT_EQ(waarde(f.db(), "SELECT COUNT(*) FROM artikelinkoop").toInt(), 1);
    // Both columns are joined in SQL, where a NULL on either side would make the whole result
    // NULL. The text "0/0.1" therefore also proves that the link is a real 0.
    EXPECT_EQ(waarde(f.db(), "SELECT art_StatiegeldinternArtikelnr || '/' || art_StatieGeld FROM artikelstam "
                             "WHERE art_artikelnr = 'A1'").toString(), "0/0.1");
    EXPECT_EQ(f.form->tellers().overgeslagen, 0);
}

// Losing the database while the run is being set up is not a skipped line: the exception leaves
// run, and the counters stay untouched.
TEST(Importloop, DatabaseWegBijDeOpzetIsEenFout) {
    Loopfixture f;
    f.kies(regels(2));
    QFile::remove(f.db());
    EXPECT_THROW(f.run(), Fout);
    EXPECT_EQ(f.form->tellers().overgeslagen, 0);
}

// One price list with every mapped kind of column at once: a new article, an existing one to
// update, a line without a number and a line that is too short. Tables, counters and labels must
// agree with each other.
TEST(EindeTotEinde, KleinePrijslijst) {
    Loopfixture f;
    voerUit(f.db(), "INSERT INTO artikelstam (art_artikelnr, art_artikelgroep, art_Omschrijving) VALUES ('VD-2', 12, 'oud')");
    // VD-2 already has a purchase record with supplier 17 at price 1. The import must update this
    // record, not add a second one beside it.
    voerUit(f.db(), "INSERT INTO artikelinkoop (arti_internartikelnr, arti_Levnr, arti_ArtikelnrLev, arti_Inkoopprijs) "
                    "VALUES (?, 17, 'VD-2', 1)", {f.intern("VD-2")});
    for (auto [veld, kolom] : {std::pair{Veld::Omschrijving, 2}, {Veld::Verkoopprijs, 3}, {Veld::Inkoopprijs, 4},
                               {Veld::Artikelgroep, 5}, {Veld::Statiegeld, 6}, {Veld::Min, 7}, {Veld::Max, 8}})
        f.map(veld, kolom);
    // The first line holds the column names. Skipping it by the start line still counts it as
    // progress, hence 5 below for four data lines.
    f.form->txtVanafregel.setText("2");
    f.form->optie(Optie::OmschrijvingOverschrijven).setValue(1);
    const QByteArray lijst = "Nr;Omschrijving;Prijs;Inkoop;Groep;Statiegeld;Min;Max\r\n"
                             "VD-1;Accu 12V \x80 actie;89,95;61,20;16;7,50;1;4\r\n"
                             "VD-2;Remblokset Citro\xEBn;45,00;30,00;12;0;0;2\r\n"
                             ";zonder nummer;1;1;12;0;0;0\r\n"
                             "VD-3;Lamp;2,50;1,00;18\r\n";
    f.kies(lijst);
    f.run();
    const Importtellers& t = f.form->tellers();
    EXPECT_EQ(t.voortgang, 5);
    EXPECT_EQ(t.aangemaakt, 2);
    EXPECT_EQ(t.geupdate, 1);
    EXPECT_EQ(t.overgeslagen, 1 + 3); // the line without number; three columns beyond VD-3's fields
    EXPECT_EQ(f.form->lblProgress.caption(), "5");
    EXPECT_EQ(f.form->lblAfgekeurd.caption(), "4");
    EXPECT_EQ(f.form->lblAangemaakt.caption(), "2");
    EXPECT_EQ(f.form->lblGeupdate.caption(), "1");
    // The comparison with the subquery yields 1 or 0: whether the deposit link points at the
    // article STATIEGELD. VD-1 has a deposit of 7,50 and gets the link; VD-2 has 0 and VD-3 has no
    // such field, so both go without.
    EXPECT_EQ(rijen(f.db(), "SELECT art_artikelnr, art_Omschrijving, art_artikelgroep, art_verkoopprijs, art_StatieGeld, "
                            "art_StatiegeldinternArtikelnr = (SELECT art_internartikelnr FROM artikelstam WHERE art_artikelnr = 'STATIEGELD') "
                            "FROM artikelstam WHERE art_artikelnr LIKE 'VD-%' ORDER BY art_artikelnr"),
              (QList<QVariantList>{{"VD-1", "Accu 12V  actie", 16, 89.95, 7.5, 1},
                                   {"VD-2", QString::fromUtf8("Remblokset Citroën"), 12, 45.0, 0.0, 0},
                                   {"VD-3", "Lamp", 18, 2.5, 0.0, 0}}));
    // Three articles times three branches. VD-3 gets its stock records too, although its minimum
    // and maximum are missing from the line.
    EXPECT_EQ(waarde(f.db(), "SELECT COUNT(*) FROM artikelvrrdgeg").toInt(), 9);
    EXPECT_EQ(waarde(f.db(), "SELECT avr_Maximaal FROM artikelvrrdgeg WHERE avr_InternArtikelnr = ? AND avr_Filiaalnr = 2",
                    {f.intern("VD-1")}).toDouble(), 4);
    EXPECT_EQ(rijen(f.db(), "SELECT arti_ArtikelnrLev, arti_Inkoopprijs FROM artikelinkoop ORDER BY arti_ArtikelnrLev"),
              (QList<QVariantList>{{"VD-1", 61.2}, {"VD-2", 30.0}, {"VD-3", 1.0}}));
}

TEST(Transacties, RegelsPerTransactie) {
    // Per line 5 writes: the article, three stock records, the purchase record.
    const struct {
        int regelsPerTransactie;
        // 250 lines in blocks of 100 commit three times, as 100, 100 and 50. Blocks of one commit
        // 250 times. With 0 there is no block, so each of the 250 * 5 writes commits by itself.
        int commits;
    } gevallen[] = {{100, 3}, {1, 250}, {0, 250 * 5}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.regelsPerTransactie);
        Loopfixture f;
        f.regelsPerTransactie = g.regelsPerTransactie;
        f.kies(genummerdeRegels(250, "A%1;%1"));
        // The pool hands out the connection the run also uses for this connection string, so its
        // commit counter and transaction state can be watched from here.
        const auto v = f.form->pool().verbinding(f.form->verbindingsinstellingen().Connectionstring);
        const int64_t voor = v->telling().commits;
        // Starts as true so that the test also fails when the hook is not called at all.
        bool openBijVerversing = true;
        f.omgeving.bijGebeurtenissen = [&] { openBijVerversing = v->inTransactie(); };
        f.run();
        EXPECT_EQ(v->telling().commits - voor, g.commits);
        EXPECT_FALSE(openBijVerversing); // the block is committed before the window gets its turn
        EXPECT_EQ(f.artikelen(), 250);
        EXPECT_EQ(waarde(f.db(), "SELECT COUNT(*) FROM artikelvrrdgeg").toInt(), 750);
    }
}

TEST(Transacties, EenVerlorenTransactieWordtRegelVoorRegelOverGedaan) {
    // A failure on the line of A5 that costs the whole transaction: a trigger that rolls it
    // back, or a deferred check that fails only at the commit. Either way the run ends with
    // the tables and counters of a run without transactions; a line too long to read, in
    // the same block, is counted once more when the block is written again.
    const struct {
        const char* naam;
        // Both sets of triggers fail after part of A5 has been written. The first rolls back from
        // inside a stock insert. The second inserts a child without a parent, which the deferred
        // key lets pass until the commit.
        QStringList opzet;
    } gevallen[] = {
        {"terugdraaiende trigger",
         {"CREATE TRIGGER weg BEFORE INSERT ON artikelvrrdgeg WHEN (SELECT art_artikelnr FROM artikelstam "
          "WHERE art_internartikelnr = NEW.avr_InternArtikelnr) = 'A5' AND NEW.avr_Filiaalnr = 2 "
          "BEGIN SELECT RAISE(ROLLBACK, 'teruggedraaid'); END"}},
        {"mislukte commit",
         {"CREATE TABLE ouder (id INTEGER PRIMARY KEY)",
          "CREATE TABLE kind (ouder INTEGER REFERENCES ouder (id) DEFERRABLE INITIALLY DEFERRED)",
          "CREATE TRIGGER wees AFTER INSERT ON artikelinkoop WHEN NEW.arti_ArtikelnrLev = 'A5' "
          "BEGIN INSERT INTO kind VALUES (99); END"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QList<QVariantList> tabellen[2];
        Importtellers tellers[2];
        std::vector<Verslagregel> meldingen[2];
        std::vector<Verslag::Totaal> totalen[2];
        int64_t prijzen[2];
        // Run 0 uses blocks of 100, so all nine lines share one transaction that is lost. Run 1
        // commits each write and is the yardstick.
        for (int i = 0; i < 2; ++i) {
            Loopfixture f;
            f.regelsPerTransactie = i == 0 ? 100 : 0;
            for (const QString& sql : g.opzet) voerUit(f.db(), sql);
            // Foreign keys are checked per connection: on the engine's own.
            QSqlQuery(f.form->pool().verbinding(f.form->verbindingsinstellingen().Connectionstring)->db())
                .exec("PRAGMA foreign_keys = ON");
            f.kies(genummerdeRegels(2, "A%1;%1") + QByteArray(BronBestand::maxRegellengte + 1, 'x') + "\r\n" +
                   genummerdeRegels(8, "A%1;%1").mid(12));
            f.run();
            tabellen[i] = artikeltabellen(f.db());
            tellers[i] = f.form->tellers();
            meldingen[i] = f.verslag.regels();
            totalen[i] = f.verslag.totalen();
            prijzen[i] = f.verslag.prijstelling().gecontroleerd;
        }
        EXPECT_EQ(tabellen[0], tabellen[1]);
        // The report too: what the lost block had reported left with it.
        ASSERT_EQ(meldingen[0].size(), 2u); // the overlong line and the failure on line 5
        EXPECT_EQ(meldingen[0], meldingen[1]);
        EXPECT_EQ(totalen[0], totalen[1]);
        // Each of the eight prices is counted as checked once, although the lost block passes
        // through the price check twice.
        EXPECT_EQ(prijzen[0], 8);
        EXPECT_EQ(prijzen[1], 8);
        for (const Importtellers& t : tellers) {
            EXPECT_EQ(t.voortgang, 9);
            // A5 counts as created: its article is kept and the failure concerns a later record of
            // that line.
            EXPECT_EQ(t.aangemaakt, 8);
            EXPECT_EQ(t.overgeslagen, 2);
        }
    }
}

TEST(Importloop, WatNietGelezenIsWordtNietGeschreven) {
    // The demo's faults through the whole run: a factor with a point under Dutch settings,
    // and a box whose Val-style reading overflows (both refused by Start; a direct run, or a
    // change during a yield, still meets them).
    const struct {
        const char* naam;
        std::function<void(Loopfixture&)> zet;
        int overgeslagen;
    } gevallen[] = {
        {"factor 1.1", [](Loopfixture& f) { f.form->txtFactorVerkoop.setText("1.1"); }, 2},
        {"popcode 1e999", [](Loopfixture& f) { f.form->vak(Veld::Popcode).setText("1e999"); }, 4},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Loopfixture f;
        // The existing article gets a price and a code that differ from what the file would bring,
        // so that an unwanted write shows up as a changed value.
        voerUit(f.db(), "INSERT INTO artikelstam (art_artikelnr, art_artikelgroep, art_verkoopprijs, art_Kourantheidskode) "
                        "VALUES ('VD-1', 10, 9.95, 'POP')");
        f.kies("VD-1;18,99\r\nNIEUW;5\r\n");
        // The box is spoilt after the file is chosen and right before the run, so the loop itself
        // meets the bad value.
        g.zet(f);
        Runuitkomst u;
        ASSERT_NO_THROW(u = f.run());
        EXPECT_EQ(u.einde, Runuitkomst::Voltooid);
        // The factor fails once on each of the two lines, the code box twice on each.
        EXPECT_EQ(f.form->tellers().overgeslagen, g.overgeslagen);
        // A factor that cannot be read must not pass for 0 or 1: VD-1 keeps 9.95 and NIEUW is
        // created without a price. With the bad code box the prices do go in, and VD-1 keeps POP.
        EXPECT_EQ(rijen(f.db(), "SELECT art_artikelnr, art_verkoopprijs, art_Kourantheidskode FROM artikelstam "
                                "WHERE art_artikelnr IN ('VD-1', 'NIEUW') ORDER BY art_artikelnr"),
                  (QList<QVariantList>{{"NIEUW", g.naam == QString("factor 1.1") ? 0.0 : 5.0, ""},
                                       {"VD-1", g.naam == QString("factor 1.1") ? 9.95 : 18.99, "POP"}}));
        // Both lines got their stock and purchase records.
        EXPECT_EQ(waarde(f.db(), "SELECT COUNT(*) FROM artikelvrrdgeg").toInt(), 6);
        EXPECT_EQ(waarde(f.db(), "SELECT COUNT(*) FROM artikelinkoop").toInt(), 2);
    }
}

// A supplier or group that is 0, or becomes 0 by rounding, must not end up as a key in the tables,
// and a purchase record must not be written without its article. Each row pairs a bad line for B1
// with a good line for GOED, which has to come through unharmed.
TEST(Importloop, GeenRecordOnderLeverancierOfGroepNulOfZonderArtikel) {
    const struct {
        const char* naam;
        const char* regel;
        const char* vervangendeLeverancier;
        int overgeslagen;
        bool alleenPrijsupdate = false;
    } gevallen[] = {
        // Leverancier in column 3, Artikelgroep in column 4.
        {"korte regel", "B1;5", "17", 2 + 2 + 1},
        {"leverancier 0.3 rondt af op 0", "B1;5;0.3;10", "17", 1},
        {"artikelgroep 0.4 rondt af op 0", "B1;5;17;0.4", "17", 1},
        {"vervangende leverancier 0.4", "B1;5;0;10", "0.4", 1},
        // An unknown article under "Alleen prijsupdate" has no internal number.
        {"alleen prijsupdate, onbekend artikel", "B1;5;17;10", "17", 0, true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Loopfixture f;
        f.map(Veld::Leverancier, 3);
        f.map(Veld::Artikelgroep, 4);
        f.form->txtVervangendeLeverancier.setText(g.vervangendeLeverancier);
        if (g.alleenPrijsupdate) {
            f.form->optie(Optie::AlleenPrijsupdate).setValue(1);
            // Under this option the import creates no articles, so GOED has to exist beforehand
            // for its line to have any effect.
            voerUit(f.db(), "INSERT INTO artikelstam (art_artikelnr, art_artikelgroep) VALUES ('GOED', 10)");
        }
        f.kies(QByteArray(g.regel) + "\r\nGOED;1;17;10\r\n");
        f.run();
        EXPECT_EQ(f.form->tellers().overgeslagen, g.overgeslagen);
        EXPECT_EQ(f.intern("B1"), 0);
        EXPECT_GT(f.intern("GOED"), 0);
        EXPECT_EQ(waarde(f.db(), "SELECT COUNT(*) FROM artikelinkoop WHERE arti_Levnr = 0").toInt(), 0);
        EXPECT_EQ(waarde(f.db(), "SELECT COUNT(*) FROM artikelstam WHERE art_artikelgroep = 0").toInt(), 0);
        // Looks for purchase records whose internal number belongs to no article, such as one
        // written under 0 for the unknown B1.
        EXPECT_EQ(waarde(f.db(), "SELECT COUNT(*) FROM artikelinkoop WHERE arti_internartikelnr NOT IN "
                                 "(SELECT art_internartikelnr FROM artikelstam)").toInt(), 0);
        EXPECT_EQ(waarde(f.db(), "SELECT COUNT(*) FROM artikelinkoop WHERE arti_internartikelnr = ?", {f.intern("GOED")}).toInt(), 1);
    }
}

TEST(Importloop, EenLeegLeveranciersnummerVindtGeenArtikel) {
    // A purchase record of the supplier with an empty supplier article number: an empty
    // field or an empty line must not find it and put its prices on that article.
    Loopfixture f;
    voerUit(f.db(), "INSERT INTO artikelstam (art_artikelnr, art_artikelgroep, art_verkoopprijs) VALUES ('ANDER', 10, 9)");
    voerUit(f.db(), "INSERT INTO artikelinkoop (arti_internartikelnr, arti_Levnr, arti_ArtikelnrLev) VALUES (?, 17, '')",
            {f.intern("ANDER")});
    // Articles are now looked up by supplier and supplier article number, which is the pair the
    // empty record above would match.
    f.form->optie(Optie::ArtikelLeverancier).klik();
    // The third line has a number of nothing but spaces, a quote and an asterisk. It has to count
    // as empty too, so the check must look at the cleaned number and not at the raw field.
    f.kies(";5\r\n\r\n \"* ;6\r\n");
    f.run();
    EXPECT_EQ(waarde(f.db(), "SELECT art_verkoopprijs FROM artikelstam WHERE art_artikelnr = 'ANDER'").toDouble(), 9);
    EXPECT_EQ(f.form->tellers().geupdate, 0);
    // Each line skipped once; the empty line also fails its two mapped columns.
    EXPECT_EQ(f.form->tellers().overgeslagen, 1 + 3 + 1);
}

TEST(Importloop, EenVakNanIsGeenGetal) {
    // Under the RAI option the group box is read without a mapped test: "nan" fails that
    // step on every line (the substitute group follows) instead of becoming a field index.
    Loopfixture f;
    f.form->vak(Veld::Artikelgroep).setText("nan");
    f.form->optie(Optie::ViaRaiArtgroepLev).setValue(1);
    f.kies("A1;1;12\r\nA2;2;12\r\n");
    EXPECT_EQ(f.run().einde, Runuitkomst::Voltooid);
    EXPECT_EQ(f.form->tellers().overgeslagen, 2);
    // This count is restricted to group 10, so it also proves that both articles received the
    // substitute group.
    EXPECT_EQ(f.artikelen(), 2);
}
