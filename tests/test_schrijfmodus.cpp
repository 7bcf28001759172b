// How a run writes an SQLite host database: every block on the disk when it is committed
// (synchronous FULL) while the run writes, the database's own journal mode and setting back
// when it ends, and nothing left at the path of a database file that was deleted or replaced
// during the run that a backup restored there would take for its own.
#include "Importfixture.h"
#include "Systeem.h"

#include <QFile>
#include <QProcess>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Schrijfmodusfixture : Importfixture {
    Landinstelling nl{"nl_NL"};
    Schrijfmodusfixture() : Importfixture("Databaseclient=sqlite\n") {
        map(Veld::Artikelnummer, 1);
        map(Veld::Verkoopprijs, 2);
        kies(genummerdeRegels(250, "A%1;%1,50"));
    }
    std::shared_ptr<Verbinding> verbinding() {
        return form->pool().verbinding(form->verbindingsinstellingen().Connectionstring);
    }
    QString laatsteBericht() const { return omgeving.berichten.isEmpty() ? QString() : omgeving.berichten.last().tekst; }
    int artikelen(const QString& bestand) {
        return waarde(bestand, "SELECT COUNT(*) FROM artikelstam WHERE art_artikelnr LIKE 'A%'").toInt();
    }
};

} // namespace

TEST(Schrijfmodus, DeRunSchrijftDuurzaamEnGeeftDeDatabaseHaarJournaalTerug) {
    const struct {
        const char* journaal;  // the mode the file has before the run
        const char* synchroon; // and the tool's connection
    } gevallen[] = {{"delete", "1"}, {"wal", "0"}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.journaal);
        Schrijfmodusfixture f;
        voerUit(f.db(), QString("PRAGMA journal_mode=%1").arg(g.journaal));
        f.verbinding()->pragma(QString("PRAGMA synchronous=%1").arg(g.synchroon));
        QString journaalTijdens, synchroonTijdens;
        f.omgeving.bijGebeurtenissen = [&] {
            if (!journaalTijdens.isEmpty()) return;
            journaalTijdens = f.verbinding()->pragma("PRAGMA main.journal_mode");
            synchroonTijdens = f.verbinding()->pragma("PRAGMA main.synchronous");
        };
        f.form->cmd.klik();

        EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::Gereed);
        EXPECT_EQ(f.artikelen(f.db()), 250);
        // While the run writes: WAL (the host application's readers go on) and FULL.
        EXPECT_EQ(journaalTijdens, "wal");
        EXPECT_EQ(synchroonTijdens, "2");
        // Afterwards the file's mode as another program finds it, and the connection's.
        EXPECT_EQ(waarde(f.db(), "PRAGMA journal_mode").toString(), g.journaal);
        EXPECT_EQ(QFile::exists(f.db() + "-wal"), QString(g.journaal) == "wal");
        EXPECT_EQ(f.verbinding()->pragma("PRAGMA synchronous"), g.synchroon);
    }
}

TEST(Schrijfmodus, EenVerdwenenDatabaseLaatGeenWalOfIndexAchter) {
    ALLEEN_BUITEN_WINDOWS("Windows neither deletes nor replaces a file the tool holds open, and has no sqlite3 shell");
    const QString melding = "Er is een fout opgetreden!Het databasebestand is tijdens de run verwijderd of verplaatst";
    const struct {
        const char* naam;
        // At the first refresh, with the backup made before Start.
        std::function<void(Schrijfmodusfixture&, const QString& kopie)> doe;
        bool anderProgramma; // another program opens the file at the path meanwhile
    } gevallen[] = {
        {"verwijderd", [](Schrijfmodusfixture& f, const QString&) { QFile::remove(f.db()); }, false},
        {"vervangen", [](Schrijfmodusfixture& f, const QString& kopie) {
             std::rename(QFile::encodeName(kopie).constData(), QFile::encodeName(f.db()).constData());
         }, false},
        {"vervangen en geopend", [](Schrijfmodusfixture& f, const QString& kopie) {
             std::rename(QFile::encodeName(kopie).constData(), QFile::encodeName(f.db()).constData());
         }, true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Schrijfmodusfixture f;
        const QString kopie = f.Venster::map.filePath("kopie.sqlite");
        ASSERT_TRUE(QFile::copy(f.db(), kopie));
        // A backup of a database in WAL mode: who opens it reads the WAL at its path.
        if (g.anderProgramma) voerUit(kopie, "PRAGMA journal_mode=WAL");
        // The other program: SQLite's shell in a process of its own (a lock of this process
        // would not show to itself), holding the file open after a read.
        QProcess ander;
        bool eerste = true;
        f.omgeving.bijGebeurtenissen = [&] {
            if (!eerste) return;
            eerste = false;
            g.doe(f, kopie);
            if (!g.anderProgramma) return;
            ander.start("sqlite3", {f.db()});
            ASSERT_TRUE(ander.waitForStarted());
            ander.write("SELECT COUNT(*) FROM artikelstam;\n");
            ASSERT_TRUE(ander.waitForReadyRead(10000));
        };
        f.form->cmd.klik();

        EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::Fout);
        if (g.anderProgramma) {
            // What the other program may have written is in that WAL: the operator is told.
            EXPECT_EQ(f.laatsteBericht(), melding + QString("; verwijder %1-wal en %1-shm voordat u er een reservekopie terugzet").arg(f.db()));
            EXPECT_TRUE(QFile::exists(f.db() + "-wal"));
            ander.closeWriteChannel();
            ander.waitForFinished();
            continue;
        }
        EXPECT_EQ(f.laatsteBericht(), melding);
        EXPECT_FALSE(QFile::exists(f.db() + "-wal"));
        EXPECT_FALSE(QFile::exists(f.db() + "-shm"));
        // The backup put at the path reads whole, with what it held.
        if (!QFile::exists(f.db())) {
            ASSERT_TRUE(QFile::copy(kopie, f.db()));
        }
        EXPECT_EQ(waarde(f.db(), "PRAGMA integrity_check").toString(), "ok");
        EXPECT_EQ(f.artikelen(f.db()), 0);
        // And the window's next Start works on it.
        f.omgeving.bijGebeurtenissen = nullptr;
        f.form->cmd.klik();
        EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::Gereed);
        EXPECT_EQ(f.artikelen(f.db()), 250);
    }
}
