// The surroundings failing under a run: a database that is read-only, full, locked beyond the
// wait or deleted, a table or column the writers need missing, and Stop while the database
// keeps the run waiting. Each ends the run with its reason, never "Gereed!", and leaves whole
// blocks of lines only.
#include "Importfixture.h"
#include "common/Fout.h"
#include "db/Foutsoort.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <functional>
#include <iostream>
#include <gtest/gtest.h>
#include "Systeem.h"

namespace {

struct Omgevingfixture : Importfixture {
    Landinstelling nl{"nl_NL"};
    explicit Omgevingfixture(const QByteArray& ini = "Databaseclient=sqlite\n") : Importfixture(ini) {
        map(Veld::Artikelnummer, 1);
        map(Veld::Verkoopprijs, 2);
        kies(genummerdeRegels(450, "A%1;%1,50"));
    }
    // What breaks the surroundings, undone once the run is over (the checks read the file).
    std::unique_ptr<Schrijfslot> slot;
    std::unique_ptr<AlleenLezen> alleenLezen;
    void herstel() {
        slot.reset();
        alleenLezen.reset();
    }
    QString laatsteBericht() const { return omgeving.berichten.isEmpty() ? QString() : omgeving.berichten.last().tekst; }
    bool gereedGemeld() const {
        for (const auto& b : omgeving.berichten)
            if (b.tekst == "Gereed!") return true;
        return false;
    }
    int artikelen() { return waarde(db(), "SELECT COUNT(*) FROM artikelstam WHERE art_artikelnr LIKE 'A%'").toInt(); }
    // Articles stored without their three stock records or their purchase record.
    int onvolledig() {
        return waarde(db(), "SELECT COUNT(*) FROM artikelstam a WHERE a.art_artikelnr LIKE 'A%' AND ((SELECT COUNT(*) "
                            "FROM artikelvrrdgeg WHERE avr_InternArtikelnr = a.art_internartikelnr) <> 3 OR NOT EXISTS "
                            "(SELECT 1 FROM artikelinkoop WHERE arti_internartikelnr = a.art_internartikelnr))")
            .toInt();
    }
};

} // namespace

TEST(Omgevingsfouten, EenDatabaseDieNietBeschrevenKanWordenBeeindigtDeRun) {
    const struct {
        const char* naam;
        const char* ini;
        // Breaks the surroundings: before Start, or at the first refresh (after 100 lines).
        std::function<void(Omgevingfixture&)> voorStart;
        std::function<void(Omgevingfixture&)> bijEersteVerversing;
        const char* reden;
        int artikelen; // whole blocks only: what was committed before the fault
        int wacht = 0; // ms the run waits before it gives up
    } gevallen[] = {
        {"alleen-lezen", "",
         [](Omgevingfixture& f) { f.alleenLezen = std::make_unique<AlleenLezen>(f.db(), f.Venster::map.path()); },
         {}, "De database is alleen-lezen: er kan niets worden geschreven (attempt to write a readonly database)", 0},
        {"vol", "",
         [](Omgevingfixture& f) {
             // SQLite's own limit on the file's size gives a full database without a full disk.
             const auto v = f.form->pool().verbinding(f.form->verbindingsinstellingen().Connectionstring);
             QSqlQuery q(v->db());
             q.exec("PRAGMA page_count");
             q.next();
             QSqlQuery(v->db()).exec(QString("PRAGMA max_page_count = %1").arg(q.value(0).toInt() + 2));
         },
         {}, "De database of de schijf is vol (database or disk is full)", 0},
        {"bezet", "Wachttijd=1\n", {},
         [](Omgevingfixture& f) { f.slot = std::make_unique<Schrijfslot>(f.db()); },
         "De database is bezet: een ander programma hield haar langer dan 1 s vergrendeld (database is locked)", 100, 1000},
        {"verwijderd", "", {},
         [](Omgevingfixture& f) {
             for (const char* achter : {"", "-wal", "-shm"}) QFile::remove(f.db() + achter);
         },
         "Het databasebestand is tijdens de run verwijderd of verplaatst", -1},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Omgevingfixture f(QByteArray("Databaseclient=sqlite\n") + g.ini);
        if (g.voorStart) g.voorStart(f);
#ifdef Q_OS_WIN
        if (std::string(g.naam) == "verwijderd") {
            std::cout << "overgeslagen: Windows verwijdert geen bestand dat een programma open heeft\n";
            continue;
        }
#endif
        if (f.alleenLezen && !f.alleenLezen->werkt()) {
            std::cout << "overgeslagen: een open verbinding schrijft door een alleen-lezen kenmerk heen\n";
            continue;
        }
        bool eerste = true;
        f.omgeving.bijGebeurtenissen = [&] {
            if (eerste && g.bijEersteVerversing) g.bijEersteVerversing(f);
            eerste = false;
        };
        QElapsedTimer klok;
        klok.start();
        f.form->cmd.klik();
        const qint64 duur = klok.elapsed();
        f.herstel();

        EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::Fout);
        EXPECT_EQ(f.laatsteBericht(), QString("Er is een fout opgetreden!") + g.reden);
        EXPECT_FALSE(f.gereedGemeld());
        EXPECT_GE(duur, g.wacht);
        EXPECT_LT(duur, g.wacht + 4000); // never the default wait of 30 s
        // The window is idle again, not half locked.
        EXPECT_TRUE(f.form->cmd.enabled());
        EXPECT_FALSE(f.form->cmdStop.enabled());
        EXPECT_FALSE(f.omgeving.beeindigd());
        if (g.artikelen < 0) {
            EXPECT_FALSE(QFile::exists(f.db())); // nothing made a new, empty database
            continue;
        }
        // The open block was rolled back; the counters say what is stored.
        EXPECT_EQ(f.artikelen(), g.artikelen);
        EXPECT_EQ(f.onvolledig(), 0);
        EXPECT_EQ(f.form->eindstand().aangemaakt, g.artikelen);
        EXPECT_EQ(f.form->eindstand().overgeslagen, 0);
    }
}

TEST(Omgevingsfouten, EenOntbrekendeKolomOfTabelBijDeOpzet) {
    const struct {
        QStringList opzet;
        const char* melding;
    } gevallen[] = {
        {{"ALTER TABLE artikelstam DROP COLUMN art_TDkode"}, "kolom art_TDkode ontbreekt in artikelstam"},
        {{"ALTER TABLE artikelvrrdgeg DROP COLUMN avr_Minimaal", "DROP TABLE artikelinkoop"},
         "kolom avr_Minimaal ontbreekt in artikelvrrdgeg; tabel artikelinkoop ontbreekt"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.melding);
        Omgevingfixture f;
        for (const QString& sql : g.opzet) voerUit(f.db(), sql);
        f.form->cmd.klik();
        EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::Fout);
        EXPECT_EQ(f.laatsteBericht(), QString("Er is een fout opgetreden!") + g.melding);
        EXPECT_EQ(f.form->eindstand().voortgang, 0); // nothing read
        EXPECT_EQ(f.artikelen(), 0);
    }
}

TEST(Omgevingsfouten, StopTijdensHetWachtenOpEenSlot) {
    // The default wait of 30 s: Stop must not wait for it.
    Omgevingfixture f;
    QElapsedTimer sindsStop;
    int rondes = 0;
    f.omgeving.bijGebeurtenissen = [&] {
        ++rondes;
        if (!f.slot) f.slot = std::make_unique<Schrijfslot>(f.db());
        // The waiting run lets the window's events in: the operator clicks Stop.
        else if (rondes == 15) {
            sindsStop.start();
            f.form->cmdStop.klik();
        }
    };
    f.form->cmd.klik();
    f.herstel();
    EXPECT_TRUE(sindsStop.isValid());
    EXPECT_LT(sindsStop.elapsed(), 1000);
    EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::Onderbroken);
    EXPECT_EQ(f.laatsteBericht(), "Onderbroken!");
    EXPECT_EQ(f.artikelen(), 100);
    EXPECT_EQ(f.onvolledig(), 0);
    EXPECT_TRUE(f.form->cmd.enabled());
}

TEST(Omgevingsfouten, EenSlotDatBinnenDeWachttijdVrijkomtWordtAfgewacht) {
    Omgevingfixture f;
    int rondes = 0;
    f.omgeving.bijGebeurtenissen = [&] {
        // Taken at the first refresh; the waiting run lets the window in some 20 times a
        // second, and the other program lets go after a few of them.
        if (++rondes == 1) f.slot = std::make_unique<Schrijfslot>(f.db());
        else if (rondes == 10) f.slot.reset();
    };
    f.form->cmd.klik();
    EXPECT_GE(rondes, 10);
    EXPECT_EQ(f.laatsteBericht(), "Gereed!");
    EXPECT_EQ(f.artikelen(), 450);
    EXPECT_EQ(f.form->tellers().overgeslagen, 0);
}

TEST(Foutsoort, WatEenRegelBrengtTeltDeRestBeeindigtDeRun) {
    // SQLite's result codes (its C API, its ODBC driver's native numbers); SQL Server's
    // numbers and SQLSTATEs as FreeTDS gives them.
    const struct {
        Dialect dialect;
        Drivermelding melding;
        bool omgeving;
    } gevallen[] = {
        {Dialect::Sqlite, {2067, "", false}, false},      // UNIQUE constraint
        {Dialect::Sqlite, {20, "", false}, false},        // datatype mismatch
        {Dialect::Sqlite, {19, "S1000", false}, false},   // a constraint through the ODBC driver
        {Dialect::Sqlite, {5, "", false}, true},          // busy beyond the wait
        {Dialect::Sqlite, {8, "", false}, true},          // read-only
        {Dialect::Sqlite, {13, "", false}, true},         // full
        {Dialect::Sqlite, {1, "", false}, true},          // no such table
        {Dialect::Sqlite, {266, "", false}, true},        // I/O error
        {Dialect::SqlServer, {8152, "22001", false}, false}, // truncation
        {Dialect::SqlServer, {2627, "23000", false}, false}, // duplicate key
        {Dialect::SqlServer, {1205, "40001", false}, false}, // deadlock victim: the block is written again
        {Dialect::SqlServer, {3906, "HY000", false}, true},  // database is read-only
        {Dialect::SqlServer, {9002, "HY000", false}, true},  // log full
        {Dialect::SqlServer, {1105, "HY000", false}, true},  // filegroup full
        {Dialect::SqlServer, {1222, "HY000", false}, true},  // lock time-out
        {Dialect::SqlServer, {20004, "08S01", false}, true}, // connection lost
        {Dialect::SqlServer, {0, "HYT00", false}, true},     // time-out
        {Dialect::SqlServer, {0, "", true}, true},           // the driver says the connection is gone
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.melding.code << " " << g.melding.sqlstate.toStdString());
        const Foutsoort s = deelIn(g.dialect, g.melding, 30);
        EXPECT_EQ(s.omgeving, g.omgeving);
        EXPECT_EQ(s.reden.isEmpty(), !g.omgeving);
    }
}

TEST(Foutsoort, GewoneSqlstatesKrijgenEenNederlandseReden) {
    // The Dutch reason first, the driver's words after it; those of the surroundings end the
    // run with it, a deadlock victim and a refused statement are a line's and reach its report.
    const struct {
        const char* sqlstate;
        const char* reden;
        bool omgeving;
    } gevallen[] = {
        {"08001", "de server is niet bereikbaar", true},
        {"08S01", "de verbinding met de server is verbroken", true},
        {"28000", "aanmelding geweigerd", true},
        {"42S02", "een tabel ontbreekt in de database", true},
        {"42S22", "een kolom ontbreekt in de database", true},
        {"HYT00", "de server antwoordde niet binnen de wachttijd", true},
        {"S1T00", "de server antwoordde niet binnen de wachttijd", true}, // ODBC 2's form
        {"42000", "de server weigert de opdracht (schrijfwijze of rechten)", false},
        {"40001", "afgebroken om een conflict met een ander programma (deadlock)", false},
        {"22001", "", false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.sqlstate);
        const QString reden = QString::fromUtf8(g.reden);
        EXPECT_EQ(sqlstatereden(g.sqlstate), reden);
        EXPECT_EQ(metSqlstatereden(g.sqlstate, "Adaptive Server is unavailable"),
                  reden.isEmpty() ? QString("Adaptive Server is unavailable") : reden + " (Adaptive Server is unavailable)");
        const Foutsoort s = deelIn(Dialect::SqlServer, {0, g.sqlstate, false}, 30);
        EXPECT_EQ(s.omgeving, g.omgeving);
        if (g.omgeving) EXPECT_EQ(s.reden.toLower(), reden);
    }
}
