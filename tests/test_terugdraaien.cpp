// Undoing runs: the journal every run keeps, and --terugdraaien, run as a user would run it.
#include "Hulp.h"
#include "Systeem.h"
#include "app/Journaalmap.h"
#include "db/Journaal.h"
#include "db/Verbinding.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QThread>
#include <gtest/gtest.h>

namespace {

struct Uitvoer {
    int code = -1;
    QString uit, fout;
};

// A program folder with the demo's catalogue and price list, on one of the clients.
struct Demomap {
    QTemporaryDir map;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    bool odbc;
    explicit Demomap(bool odbc_ = false, const QByteArray& extra = {}) : odbc(odbc_) {
        omgeving.remove("ARTIKELIMPORT_MAP");
        zetRegio(omgeving, "nl_NL.UTF-8");
        schrijfBestand(map.filePath("artikelimport.ini"),
                       (odbc ? QByteArray("Databaseclient=odbc\nOdbcStuurprogramma=SQLite3\n")
                             : QByteArray("Databaseclient=sqlite\n")) + extra);
        schrijfBestand(map.filePath("iodb.sys"), "(local)\r\nHOST\r\n\r\n\r\n\r\n");
        maakHostDatabase(map.path(), "HOST");
        voerScriptUit(db(), bronmap() + "/demo/catalogus.sql");
        QFile::copy(bronmap() + "/demo/prijslijst.txt", lijst());
    }
    QString db() const { return map.filePath("HOST.sqlite"); }
    QString lijst() const { return map.filePath("prijslijst.txt"); }
    QProcess* start(const QStringList& args) {
        auto* p = new QProcess;
        p->setProcessEnvironment(omgeving);
        p->start(QStringLiteral(ARTIKELIMPORT_EXE), QStringList{"--programmamap", map.path()} + args);
        p->waitForStarted();
        return p;
    }
    Uitvoer draai(const QStringList& args) {
        std::unique_ptr<QProcess> p(start(args));
        p->waitForFinished(120000);
        return {p->exitCode(), alsTekst(p->readAllStandardOutput()), alsTekst(p->readAllStandardError())};
    }
    // The demo's import (scripts/demo.sh), with more arguments after it.
    Uitvoer importeer(const QStringList& meer = {}) {
        return draai(QStringList{"--batch", lijst(), "--vanaf-regel", "2", "--vervangende-leverancier", "17", "--vervangende-artikelgroep", "10",
                                 "--kolom", "Artikelnummer=1", "--kolom", "Omschrijving=2", "--kolom", "EANnummer=3",
                                 "--kolom", "Verkoopprijs=4", "--kolom", "Inkoopprijs=5", "--kolom", "Prijseenheid=6",
                                 "--kolom", "Verpakkingseenheid=7", "--kolom", "Artikelgroep=8", "--kolom", "Statiegeld=9",
                                 "--kolom", "Min=10", "--kolom", "Max=11", "--kolom", "TecdocMerkcode=12", "--kolom",
                                 "Popcode=13", "--kolom", "Besteleenheid=14", "--optie", "OmschrijvingOverschrijven"} +
                     meer);
    }
    // Every column of every row of the three written tables, as the tool's own client reads
    // them (over ODBC a moment is a date-time, whatever text the stand-in keeps).
    QList<QVariantList> tabellen() const {
        const QString naam = QStringLiteral("test-tabellen");
        QList<QVariantList> uit;
        {
            QSqlDatabase c = QSqlDatabase::addDatabase(odbc ? "QODBC" : "QSQLITE", naam);
            c.setDatabaseName(odbc ? "Driver=SQLite3;Database=" + db() : db());
            if (!c.open()) throw std::runtime_error(c.lastError().text().toStdString());
            for (const char* sql : {"SELECT * FROM artikelstam ORDER BY 1", "SELECT * FROM artikelvrrdgeg ORDER BY 1",
                                    "SELECT * FROM artikelinkoop ORDER BY 1"}) {
                uit << QVariantList{QString::fromLatin1(sql)};
                uit += rijen(c, QString::fromLatin1(sql));
            }
        }
        QSqlDatabase::removeDatabase(naam);
        return uit;
    }
    int artikelen() const { return waarde(db(), "SELECT COUNT(*) FROM artikelstam").toInt(); }
    QStringList journalen() const {
        return QDir(map.filePath("journaal")).entryList({"*.sqlite"}, QDir::Files, QDir::Name);
    }
    QString journaal(int i) const { return map.filePath("journaal/" + journalen().value(i)); }
};

// The lines of an undo's output from the counters on: the dry run must print the same.
QStringList vanafTellers(const QString& uit) {
    QStringList r = uit.split('\n');
    while (!r.isEmpty() && !r.first().startsWith("Teruggezet: ")) r.removeFirst();
    return r;
}

class OpElkeClient : public ::testing::TestWithParam<bool> {};

} // namespace

// Two runs of the demo list (the second with other prices) undone newest first give back the
// tables exactly as they were, every column and timestamp; the older run undone first leaves
// what the newer one wrote over its rows, and can be undone again once the newer one is.
TEST_P(OpElkeClient, TweeRunsTerugGedraaidGevenDeTabellenVanVoorDeImport) {
    if (GetParam() && !odbcStandInBruikbaar()) GTEST_SKIP() << odbcStandInOntbreekt;
    Demomap d(GetParam());
    const auto voor = d.tabellen();
    ASSERT_EQ(d.importeer().code, 0);
    const auto naEerste = d.tabellen();
    // A run that ended has marked every block complete, the last one too.
    ASSERT_EQ(d.journalen().size(), 1);
    EXPECT_GT(waarde(d.journaal(0), "SELECT COUNT(*) FROM blok").toInt(), 1);
    EXPECT_EQ(waarde(d.journaal(0), "SELECT COUNT(*) FROM blok WHERE compleet = 0").toInt(), 0);
    // The run's record holds the list's size and its SHA-256 (sha256sum demo/prijslijst.txt).
    EXPECT_EQ(waarde(d.journaal(0), "SELECT grootte FROM run").toLongLong(), 26875);
    EXPECT_EQ(waarde(d.journaal(0), "SELECT controlegetal FROM run").toString(),
              "2d41baa7405a3b45e9fe37913512a721c1abf361107f84b96c162b5e98777296");
    // A second run apart in time, so that its journal has a name of its own moment.
    QThread::msleep(1100);
    const Uitvoer tweede = d.importeer({"--factor-verkoop", "1,1"});
    ASSERT_EQ(tweede.code, 0) << tweede.uit.toStdString();
    ASSERT_TRUE(tweede.uit.contains("\nGeupdate: 297\n")) << tweede.uit.toStdString();
    const auto naTweede = d.tabellen();
    ASSERT_NE(naEerste, naTweede);
    ASSERT_EQ(d.journalen().size(), 2);
    const QString eerste = QFileInfo(d.journaal(0)).completeBaseName();
    const QString lijstVoor = d.draai({"--toon-runs"}).uit;
    EXPECT_TRUE(lijstVoor.startsWith(QFileInfo(d.journaal(1)).completeBaseName())) << "newest first";
    EXPECT_EQ(lijstVoor.count("niet teruggedraaid"), 2) << lijstVoor.toStdString();

    // The older run first: the newer one wrote over its rows, so those stay, and are listed.
    const Uitvoer oudste = d.draai({"--terugdraaien", eerste});
    EXPECT_EQ(oudste.code, 1) << oudste.uit.toStdString();
    EXPECT_TRUE(oudste.uit.contains("nieuwere run(s) " + QFileInfo(d.journaal(1)).completeBaseName()));
    EXPECT_TRUE(oudste.uit.contains("Reden: gewijzigd na de import: ")) << oudste.uit.toStdString();
    EXPECT_TRUE(oudste.fout.contains("(VD-10014): gewijzigd na de import: ook geschreven door de nieuwere run ")) << oudste.fout.toStdString();
    EXPECT_EQ(d.tabellen(), naTweede) << "every row the older run wrote, the newer one wrote again";

    // The dry run of the newest run's undo predicts it and writes nothing.
    const Uitvoer proef = d.draai({"--proef", "--terugdraaien"});
    EXPECT_EQ(proef.code, 0) << proef.uit.toStdString();
    EXPECT_TRUE(proef.uit.contains("Proef terugdraaien gereed: niets opgeslagen."));
    EXPECT_EQ(d.tabellen(), naTweede);
    EXPECT_EQ(d.draai({"--toon-runs"}).uit.count("niet teruggedraaid"), 1);

    const Uitvoer nieuwste = d.draai({"--terugdraaien"});
    EXPECT_EQ(nieuwste.code, 0) << nieuwste.uit.toStdString() << nieuwste.fout.toStdString();
    EXPECT_TRUE(nieuwste.uit.contains("\nTeruggezet: 1485\nVerwijderd: 0\nOvergeslagen: 0\n")) << nieuwste.uit.toStdString();
    EXPECT_TRUE(nieuwste.uit.contains("Bericht: Terugdraaien gereed!\n")) << nieuwste.uit.toStdString();
    EXPECT_EQ(nieuwste.uit.count("Teruggezet: "), 1) << "the counters once, not in the message as well";
    EXPECT_EQ(vanafTellers(proef.uit), vanafTellers(nieuwste.uit));
    EXPECT_EQ(d.tabellen(), naEerste);

    // Now the older run comes back whole: its left rows hold what it wrote again.
    const Uitvoer weer = d.draai({"--terugdraaien", eerste});
    EXPECT_EQ(weer.code, 0) << weer.uit.toStdString() << weer.fout.toStdString();
    EXPECT_TRUE(weer.uit.contains("\nOvergeslagen: 0\n"));
    EXPECT_EQ(d.tabellen(), voor);

    const QString lijstNa = d.draai({"--toon-runs"}).uit;
    EXPECT_EQ(lijstNa.count("teruggedraaid 20"), 2) << lijstNa.toStdString();
    const Uitvoer niets = d.draai({"--terugdraaien"});
    EXPECT_EQ(niets.code, 2);
    EXPECT_TRUE(niets.fout.contains("Er is geen run om terug te draaien")) << niets.fout.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Clients, OpElkeClient, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "odbc_sqlite" : "sqlite"; });

// What changed after the import is never undone: a price another user set, a new article
// that meanwhile got a purchase record of another supplier, and a new article whose new
// stock record got a stock movement (a column the run left to its default). Everything
// else is.
TEST(Terugdraaien, LaatWatNaDeImportGewijzigdIs) {
    Demomap d;
    const auto voor = d.tabellen();
    ASSERT_EQ(d.importeer().code, 0);
    // VD-10014 existed and was updated; VD-10105 and the article last numbered were created by the run.
    voerUit(d.db(), "UPDATE artikelstam SET art_verkoopprijs = 1.23 WHERE art_artikelnr = 'VD-10014'");
    const QVariant nieuw = waarde(d.db(), "SELECT art_internartikelnr FROM artikelstam WHERE art_artikelnr = 'VD-10105'");
    ASSERT_FALSE(nieuw.isNull());
    voerUit(d.db(), "INSERT INTO artikelinkoop (arti_internartikelnr, arti_Levnr, arti_ArtikelnrLev) VALUES (?, 23, 'R-1')",
            {nieuw});
    const QVariant laatste = waarde(d.db(), "SELECT MAX(art_internartikelnr) FROM artikelstam");
    const QString laatsteNr =
        waarde(d.db(), "SELECT art_artikelnr FROM artikelstam WHERE art_internartikelnr = ?", {laatste}).toString();
    ASSERT_NE(laatste, nieuw);
    const QVariant voorraad = waarde(d.db(), "SELECT MIN(avr_Id) FROM artikelvrrdgeg WHERE avr_InternArtikelnr = ?", {laatste});
    ASSERT_FALSE(voorraad.isNull());
    voerUit(d.db(), "UPDATE artikelvrrdgeg SET avr_Voorraad = 5 WHERE avr_Id = ?", {voorraad});
    const auto naWijziging = d.tabellen();

    const Uitvoer proef = d.draai({"--proef", "--terugdraaien"});
    EXPECT_EQ(proef.code, 1);
    EXPECT_EQ(d.tabellen(), naWijziging);
    const Uitvoer u = d.draai({"--terugdraaien"});
    EXPECT_EQ(u.code, 1) << u.uit.toStdString();
    EXPECT_EQ(vanafTellers(proef.uit), vanafTellers(u.uit));
    EXPECT_EQ(proef.fout, u.fout) << "the same rows left, with the same reasons";
    EXPECT_TRUE(u.uit.contains("\nOvergeslagen: 4\nReden: gewijzigd na de import: 4\n")) << u.uit.toStdString();
    EXPECT_TRUE(u.fout.contains("(VD-10014): gewijzigd na de import: art_verkoopprijs 1.23 (import: ")) << u.fout.toStdString();
    EXPECT_TRUE(u.fout.contains("(VD-10105): gewijzigd na de import: heeft nu 1 inkooprecord(s)")) << u.fout.toStdString();
    EXPECT_TRUE(u.fout.contains(": gewijzigd na de import: avr_Voorraad 5 (bij het aanmaken: 0)")) << u.fout.toStdString();
    EXPECT_TRUE(u.fout.contains("(" + laatsteNr + "): gewijzigd na de import: heeft nu 1 voorraadrecord(s)"))
        << u.fout.toStdString();

    // The rest is as before the import: compared with the left rows taken out (the changed
    // article, the new one and the other supplier's record).
    auto zonder = [&](const QList<QVariantList>& t) {
        QList<QVariantList> uit;
        QString tabel;
        for (const QVariantList& r : t) {
            if (r.size() == 1) tabel = r[0].toString();
            const bool stam = tabel.contains("artikelstam") && r.size() > 1 &&
                              (r[1].toString() == "VD-10014" || r[1].toString() == "VD-10105" || r[0] == laatste);
            const bool inkoop = tabel.contains("artikelinkoop") && r.size() > 3 && r[3].toString() == "R-1";
            const bool vrd = tabel.contains("artikelvrrdgeg") && r[0] == voorraad;
            if (!stam && !inkoop && !vrd) uit << r;
        }
        return uit;
    };
    EXPECT_EQ(zonder(d.tabellen()), zonder(voor));
    EXPECT_DOUBLE_EQ(waarde(d.db(), "SELECT art_verkoopprijs FROM artikelstam WHERE art_artikelnr = 'VD-10014'").toDouble(),
                     1.23);

    // Once the other supplier's record is gone and the stock back at 0, a second undo takes
    // both articles (and the stock record) too.
    voerUit(d.db(), "DELETE FROM artikelinkoop WHERE arti_ArtikelnrLev = 'R-1'");
    voerUit(d.db(), "UPDATE artikelvrrdgeg SET avr_Voorraad = 0 WHERE avr_Id = ?", {voorraad});
    const Uitvoer weer = d.draai({"--terugdraaien", QFileInfo(d.journaal(0)).completeBaseName()});
    EXPECT_EQ(weer.code, 1) << "the changed price stays";
    EXPECT_TRUE(weer.uit.contains("\nVerwijderd: 3\nOvergeslagen: 1\n")) << weer.uit.toStdString();
}

// A kill in the middle of an import leaves a journal of every block the database stored;
// undoing it gives back the tables of before.
TEST(Terugdraaien, NaSigkillVanDeImportHoudtHetJournaalDeOpgeslagenBlokken) {
    Demomap d;
    const auto voor = d.tabellen();
    schrijfBestand(d.lijst(), genummerdeRegels(30000, "N%1;Art %1;;%1,5;2,25"));
    std::unique_ptr<QProcess> p(d.start({"--batch", d.lijst(), "--vervangende-leverancier", "17", "--vervangende-artikelgroep", "10", "--kolom",
                                         "Artikelnummer=1", "--kolom", "Omschrijving=2", "--kolom", "Verkoopprijs=4",
                                         "--kolom", "Inkoopprijs=5"}));
    QElapsedTimer t;
    t.start();
    const int demo = d.artikelen();
    while (d.artikelen() < demo + 2000 && t.elapsed() < 60000) QThread::msleep(10);
    p->kill(); // SIGKILL; TerminateProcess on Windows
    ASSERT_TRUE(p->waitForFinished(30000));
    const int nieuw = d.artikelen() - demo;
    ASSERT_GT(nieuw, 0);
    ASSERT_LT(nieuw, 30000) << "the run ended before the kill";

    // Every new row of the three tables has its note. The notes are stored before the
    // host's block, so the kill may leave those of one block the host never committed,
    // marked as not complete; never a stored row without its note.
    ASSERT_EQ(d.journalen().size(), 1);
    const QString j = d.journaal(0);
    const int filialen = 3;
    const int open = waarde(j, "SELECT COUNT(*) FROM blok WHERE compleet = 0").toInt();
    EXPECT_LE(open, 1);
    const int notities = waarde(j, "SELECT COUNT(*) FROM wijziging w JOIN vorm v ON v.nr = w.vorm "
                                   "WHERE v.tabel = 'artikelstam' AND w.aangemaakt = 1").toInt();
    EXPECT_EQ(waarde(j, "SELECT COUNT(*) FROM wijziging").toInt(), notities * (2 + filialen));
    // Exactly the host's blocks: those marked complete, and the open one only when the host
    // stored it before the kill took the mark.
    const int compleet = waarde(j, "SELECT COUNT(*) FROM wijziging w JOIN vorm v ON v.nr = w.vorm JOIN blok b "
                                   "ON b.nr = w.blok WHERE v.tabel = 'artikelstam' AND w.aangemaakt = 1 AND b.compleet = 1")
                             .toInt();
    EXPECT_TRUE(nieuw == compleet || (open == 1 && nieuw == notities))
        << nieuw << " new articles, " << compleet << " noted in complete blocks, " << notities << " in all";
    EXPECT_EQ(waarde(j, "SELECT einde FROM run").toString(), "bezig");
    // The checksum, worked out beside the run, was stored as soon as it was known: long
    // before 2000 lines were.
    QFile lijst(d.lijst());
    ASSERT_TRUE(lijst.open(QIODevice::ReadOnly));
    EXPECT_EQ(waarde(j, "SELECT controlegetal FROM run").toString(),
              QString::fromLatin1(QCryptographicHash::hash(lijst.readAll(), QCryptographicHash::Sha256).toHex()));

    const Uitvoer u = d.draai({"--terugdraaien"});
    EXPECT_EQ(u.code, 0) << u.uit.toStdString() << u.fout.toStdString();
    EXPECT_TRUE(u.uit.contains(QString("\nTeruggezet: 0\nVerwijderd: %1\nOvergeslagen: 0\n").arg(nieuw * 5)))
        << u.uit.toStdString();
    EXPECT_EQ(d.tabellen(), voor);
}

// On a client the journal cannot be attached to, a crash between the journal's commit and
// the host's leaves blocks not marked complete: their rows hold what the run wrote (the host
// committed) or what they held before (it did not). The undo tells the two apart and ends
// with the tables of before either way, leaving nothing.
TEST(Terugdraaien, BlokkenZonderVoltooiingOpOdbcWordenHerkend) {
    if (!odbcStandInBruikbaar()) GTEST_SKIP() << odbcStandInOntbreekt;
    const struct {
        const char* naam;
        bool hostBewaard;
    } gevallen[] = {{"the host committed every block", true}, {"the host lost every block", false}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Demomap d(true);
        const auto voor = d.tabellen();
        ASSERT_FALSE(QFile::exists(d.db() + "-wal"));
        ASSERT_TRUE(QFile::copy(d.db(), d.map.filePath("voor.sqlite")));
        ASSERT_EQ(d.importeer().code, 0);
        ASSERT_EQ(d.journalen().size(), 1);
        ASSERT_GT(waarde(d.journaal(0), "SELECT COUNT(*) FROM blok").toInt(), 1);
        voerUit(d.journaal(0), "UPDATE blok SET compleet = 0");
        if (!g.hostBewaard) {
            for (const char* staart : {"", "-wal", "-shm"}) QFile::remove(d.db() + staart);
            ASSERT_TRUE(QFile::copy(d.map.filePath("voor.sqlite"), d.db()));
        }
        const Uitvoer u = d.draai({"--terugdraaien"});
        EXPECT_EQ(u.code, 0) << u.uit.toStdString() << u.fout.toStdString();
        EXPECT_TRUE(u.uit.contains("\nOvergeslagen: 0\n")) << u.uit.toStdString();
        if (!g.hostBewaard) EXPECT_TRUE(u.uit.contains("\nVerwijderd: 0\n")) << u.uit.toStdString();
        EXPECT_EQ(d.tabellen(), voor);
    }
}

// An undo killed halfway is simply run again: the tables end as before the import.
TEST(Terugdraaien, NaSigkillVanHetTerugdraaienMaaktEenTweedeKeerHetAf) {
    Demomap d;
    const auto voor = d.tabellen();
    const int demo = d.artikelen();
    schrijfBestand(d.lijst(), genummerdeRegels(20000, "N%1;Art %1;;%1,5;2,25"));
    const QStringList import{"--batch", d.lijst(), "--vervangende-leverancier", "17", "--vervangende-artikelgroep", "10", "--kolom", "Artikelnummer=1",
                             "--kolom", "Omschrijving=2", "--kolom", "Verkoopprijs=4", "--kolom", "Inkoopprijs=5"};
    ASSERT_EQ(d.draai(import).code, 0);
    // A second run updates every article the first created, so both kinds of undo are cut.
    QThread::msleep(1100);
    ASSERT_EQ(d.draai(import + QStringList{"--factor-inkoop", "1,2"}).code, 0);
    const auto naEerste = [&] {
        return waarde(d.db(), "SELECT COUNT(*) FROM artikelinkoop WHERE arti_Inkoopprijs = 2.25").toInt();
    };
    ASSERT_EQ(naEerste(), 0);

    std::unique_ptr<QProcess> p(d.start({"--terugdraaien"}));
    QElapsedTimer t;
    t.start();
    while (naEerste() < 2000 && t.elapsed() < 60000) QThread::msleep(10);
    p->kill(); // SIGKILL; TerminateProcess on Windows
    ASSERT_TRUE(p->waitForFinished(30000));
    const int teruggezet = naEerste();
    ASSERT_GT(teruggezet, 0);
    ASSERT_LT(teruggezet, 20000) << "the undo ended before the kill";
    EXPECT_EQ(teruggezet % 50, 0) << "whole blocks of 100 rows, every other one a purchase record";

    const Uitvoer verder = d.draai({"--terugdraaien"});
    EXPECT_EQ(verder.code, 0) << verder.uit.toStdString() << verder.fout.toStdString();
    EXPECT_TRUE(verder.uit.contains("\nOvergeslagen: 0\n")) << verder.uit.toStdString();
    EXPECT_EQ(naEerste(), 20000);
    EXPECT_EQ(d.draai({"--terugdraaien"}).code, 0);
    EXPECT_EQ(d.artikelen(), demo);
    EXPECT_EQ(d.tabellen(), voor);
}

// What the journal notes comes back as it was, every kind of value and moment (a local
// time in the hour that comes twice, UTC, an offset, a zone by name), on a host in WAL (the
// journal on a connection of its own) and on one with a rollback journal (attached).
TEST(Journaal, NotitiesKomenTerugZoalsZeWaren) {
    const QDateTime tweeMaal(QDate(2026, 10, 25), QTime(2, 30, 0, 5));
    const QVariantList oud{QVariant(),
                           42,
                           qlonglong(-7),
                           2.5,
                           QString("tekst"),
                           QString::fromUtf8("één"),
                           QByteArray("\0\1", 2),
                           tweeMaal,
                           QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 999)),
                           QDateTime(QDate(2026, 12, 30), QTime(12, 0), Qt::UTC),
                           QDateTime(QDate(2026, 12, 30), QTime(12, 0), Qt::OffsetFromUTC, 5400),
                           QDateTime(QDate(2026, 7, 1), QTime(9, 15), QTimeZone("Europe/Amsterdam"))};
    QVariantList nieuw = oud;
    nieuw[1] = 43;
    nieuw[7] = tweeMaal.addMSecs(1);
    QStringList kolommen;
    for (qsizetype i = 0; i < oud.size(); ++i) kolommen << QString("k%1").arg(i);
    for (const char* modus : {"wal", "delete"}) {
        SCOPED_TRACE(modus);
        QTemporaryDir map;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "journaal-host");
            db.setDatabaseName(map.filePath("host.sqlite"));
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            q.exec(QString("PRAGMA journal_mode=%1").arg(modus));
            q.exec("CREATE TABLE t (id INTEGER PRIMARY KEY)");
        }
        std::vector<Journaal::Wijziging> terug;
        {
            auto host = std::make_shared<Verbinding>("journaal-host", Dialect::Sqlite);
            auto j = Journaal::nieuw(map.filePath("journaal"), {});
            j->koppel(host);
            host->begin();
            j->noteer("t", "id", 1, false, kolommen, oud, nieuw);
            j->noteer("t", "id", 2, true, kolommen, {}, nieuw);
            host->commit();
            terug = j->openWijzigingen();
        }
        ASSERT_EQ(terug.size(), 2u);
        EXPECT_TRUE(terug[0].aangemaakt && terug[0].oud.isEmpty() && terug[0].compleet);
        EXPECT_FALSE(terug[1].aangemaakt);
        EXPECT_EQ(terug[1].kolommen, kolommen);
        for (const auto& [gelezen, geschreven] : {std::pair{terug[1].oud, oud}, {terug[1].nieuw, nieuw}, {terug[0].nieuw, nieuw}})
            for (qsizetype i = 0; i < geschreven.size(); ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(gelezen[i], geschreven[i]);
                EXPECT_EQ(gelezen[i].isNull(), geschreven[i].isNull());
                if (geschreven[i].typeId() == QMetaType::QDateTime) {
                    // A zone by name comes back as its offset at that moment.
                    const Qt::TimeSpec zone = geschreven[i].toDateTime().timeSpec();
                    EXPECT_EQ(gelezen[i].toDateTime().timeSpec(), zone == Qt::TimeZone ? Qt::OffsetFromUTC : zone);
                    EXPECT_EQ(gelezen[i].toDateTime().toString(Qt::ISODateWithMs),
                              geschreven[i].toDateTime().toString(Qt::ISODateWithMs));
                }
            }
    }
}

// A run that wrote nothing (the mapping guard refused its list) has nothing to undo: the list
// of runs says so rather than "niet teruggedraaid", and --terugdraaien passes it over.
TEST(Terugdraaien, EenRunZonderWijzigingenHeeftNietsTerugTeDraaien) {
    Demomap d;
    {
        auto j = Journaal::nieuw(d.map.filePath("journaal"), {d.lijst(), 1000, "ab", "{}", "sqlite"});
        j->sluitRun("geweigerd", {100, 100, 0, 0});
    }
    const Uitvoer lijst = d.draai({"--toon-runs"});
    EXPECT_EQ(lijst.code, 0);
    EXPECT_TRUE(lijst.uit.contains("einde: geweigerd  voortgang 100, overgeslagen 100, aangemaakt 0, geupdate 0  "
                                   "niets terug te draaien\n"))
        << lijst.uit.toStdString();
    EXPECT_FALSE(lijst.uit.contains("niet teruggedraaid"));
    EXPECT_EQ(d.draai({"--terugdraaien"}).code, 2);
}

// Journals past their keeping time go at start-up; 0 keeps them all; nothing else is touched.
TEST(Terugdraaien, JournaalbewaartijdRuimtOudeJournalenOp) {
    QTemporaryDir map;
    const QDateTime nu = QDateTime::fromString("2026-12-30T12:00:00", Qt::ISODate);
    const QStringList namen{"20260930-115959-1.sqlite", "20261001-120001-1.sqlite", "20261230-110000-2.sqlite",
                            "notities.sqlite", "20200101-000000-1.txt"};
    const struct {
        int dagen;
        QStringList blijven;
    } gevallen[] = {
        {90, {"20200101-000000-1.txt", "20261001-120001-1.sqlite", "20261230-110000-2.sqlite", "notities.sqlite"}},
        {0, {"20200101-000000-1.txt", "20260930-115959-1.sqlite", "20261001-120001-1.sqlite", "20261230-110000-2.sqlite",
             "notities.sqlite"}},
        {1, {"20200101-000000-1.txt", "20261230-110000-2.sqlite", "notities.sqlite"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.dagen);
        for (const QString& n : namen) schrijfBestand(map.filePath(n), "x");
        schrijfBestand(map.filePath("20260930-115959-1.sqlite-wal"), "x");
        ruimJournalenOp(map.path(), g.dagen, nu);
        QStringList blijven = QDir(map.path()).entryList(QDir::Files, QDir::Name);
        blijven.removeAll("20260930-115959-1.sqlite-wal");
        EXPECT_EQ(blijven, g.blijven);
        EXPECT_EQ(QFileInfo::exists(map.filePath("20260930-115959-1.sqlite-wal")), g.dagen == 0);
        for (const QString& n : QDir(map.path()).entryList(QDir::Files)) QFile::remove(map.filePath(n));
    }
}
