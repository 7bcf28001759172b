// The executable: batch mode and --toon-instellingen, run as a user would run them.
#include "CsvLezer.h"
#include "Hulp.h"
#include "records/Opties.h"
#include "ui/Batch.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include "Systeem.h"
#include <gtest/gtest.h>

namespace {

struct Uitvoer {
    int code = -1;
    QString uit, fout;
};

struct Batchfixture {
    QTemporaryDir map;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    bool metProgrammamap = true; // --programmamap <map> before the arguments
    Batchfixture() {
        omgeving.remove("ARTIKELIMPORT_MAP");
        zetRegio(omgeving, "nl_NL.UTF-8");
        schrijfBestand(map.filePath("artikelimport.ini"), "Databaseclient=sqlite\n");
        schrijfBestand(map.filePath("iodb.sys"), "(local)\r\nHOST\r\n\r\n\r\ngeheim\r\n");
        maakHostDatabase(map.path(), "HOST");
        voerUit(db(), "INSERT INTO Relaties (rel_InternRelatienr, rel_Naam) VALUES (1, 'Lev')");
        voerUit(db(), "INSERT INTO RelLeveranciers (lev_Leveranciernr, lev_Relatienr) VALUES (17, 1)");
        voerUit(db(), "INSERT INTO Artikelgroepstam (artg_Artikelgroep, artg_Omschrijving) VALUES (10, 'Groep')");
        voerUit(db(), "INSERT INTO Bdrnaam (bdr_Filiaalnr) VALUES (1)");
    }
    QString db() const { return map.filePath("HOST.sqlite"); }
    QString bron(const QByteArray& inhoud) {
        const QString pad = map.filePath("lijst.txt");
        schrijfBestand(pad, inhoud);
        return pad;
    }
    QProcess* start(QStringList args) {
        auto* p = new QProcess;
        if (metProgrammamap) args = QStringList{"--programmamap", map.path()} + args;
        p->setProcessEnvironment(omgeving);
        p->start(QStringLiteral(ARTIKELIMPORT_EXE), args);
        p->waitForStarted();
        return p;
    }
    Uitvoer draai(const QStringList& args) {
        std::unique_ptr<QProcess> p(start(args));
        p->waitForFinished(60000);
        return {p->exitCode(), alsTekst(p->readAllStandardOutput()), alsTekst(p->readAllStandardError())};
    }
    int artikelen() { return waarde(db(), "SELECT COUNT(*) FROM artikelstam").toInt(); }
};

const QStringList goedeInvoer{"--vervangende-leverancier", "17", "--vervangende-artikelgroep", "10", "--kolom", "Artikelnummer=1",
                              "--kolom", "Verkoopprijs=2"};

} // namespace

TEST(Batch, VolledigeRun) {
    Batchfixture f;
    const QString pad = f.bron("Nr;Prijs;Statiegeld\r\nA1;12,50;0,10\r\nA2;3\r\n");
    const Uitvoer u = f.draai(QStringList{"--batch", pad, "--vanaf-regel", "2", "--kolom", "Statiegeld=3",
                                          "--optie", "AltijdGIPOvernemen"} + goedeInvoer);
    EXPECT_EQ(u.code, 0) << u.fout.toStdString();
    EXPECT_EQ(u.uit.split('\n'),
              (QStringList{"Marqolin Artikelimport programma voor Textbestanden. Versie: 2:0:1 [(local)\\HOST]",
                           "Codering: windows-1252", "Regeleinde: CR LF", "Decimaalteken: ','",
                           "Vervangende leverancier: 17 = Lev", "Vervangende artikelgroep: 10 = Groep",
                           "Bericht: Gereed!", "Aantal regels:  3", "Voortgang: 3", "Overgeslagen: 1", "Aangemaakt: 2",
                           "Geupdate: 0", "Reden: kolom n ligt buiten de regel (n velden): 1",
                           "Reden: regel heeft n velden, de lijst n: 1",
                           "Prijscontrole: gecontroleerde artikelen: 2",
                           "Prijscontrole: verkoopprijs meer dan 50 % gestegen: 0",
                           "Prijscontrole: verkoopprijs meer dan 50 % gedaald: 0",
                           "Prijscontrole: inkoopprijs meer dan 50 % gestegen: 0",
                           "Prijscontrole: inkoopprijs meer dan 50 % gedaald: 0",
                           "Prijscontrole: nieuwe verkoopprijs 0: 0", "Prijscontrole: nieuwe inkoopprijs 0: 0",
                           "Prijscontrole: inkoopprijs boven verkoopprijs: 0",
                           "Prijscontrole: onwaarschijnlijk hoge prijs: 0", "Niet meer in de lijst: 0", ""}));
    EXPECT_EQ(f.artikelen(), 2);
    EXPECT_DOUBLE_EQ(waarde(f.db(), "SELECT art_StatieGeld FROM artikelstam WHERE art_artikelnr = 'A1'").toDouble(), 0.1);
}

TEST(Batch, IngavenGeweigerd) {
    Batchfixture f;
    Uitvoer u = f.draai({"--batch", f.bron("A1;1\r\n"), "--vervangende-leverancier", "17"});
    EXPECT_EQ(u.code, 1);
    EXPECT_TRUE(u.uit.contains("Bericht: Controleer de ingaven.\n\nKolom leverancier\n")) << u.uit.toStdString();
    EXPECT_TRUE(u.uit.contains("en vervangende Artikelgroep zijn verplicht.\nAantal regels:  1\n"));
    // A factor with a point under Dutch settings would fail on every line: refused.
    u = f.draai(QStringList{"--batch", f.bron("A1;1\r\n"), "--factor-verkoop", "1.1"} + goedeInvoer);
    EXPECT_EQ(u.code, 1);
    EXPECT_TRUE(u.uit.contains("Bericht: Controleer de ingaven.\n\nFactor Verkoopprijs: geen getal (decimaalteken ',')\n"
                               "Aantal regels:  1\nVoortgang: 0\n"))
        << u.uit.toStdString();
    EXPECT_EQ(f.artikelen(), 0);
}

TEST(Batch, FoutieveOptiesEnBestanden) {
    Batchfixture f;
    const QString pad = f.bron("A1;1\r\n");
    const struct {
        QStringList args;
        const char* melding;
    } gevallen[] = {
        {{"--batch", pad, "--onzin"}, "Onbekende optie \"--onzin\""},
        {{"--batch", pad, "--kolom", "Prijs=2"}, "Onbekend veld \"Prijs\""},
        {{"--batch", pad, "--optie", "Snel"}, "Onbekende optie \"Snel\""},
        {{"--batch"}, "--batch verwacht een bestand"},
        {{"--batch", pad, "--vervangende-leverancier"}, "--vervangende-leverancier verwacht een waarde"},
    };
    for (const auto& g : gevallen) {
        const Uitvoer u = f.draai(g.args + goedeInvoer);
        EXPECT_EQ(u.code, 2) << g.melding;
        EXPECT_TRUE(u.fout.contains(QString::fromUtf8(g.melding))) << u.fout.toStdString();
        EXPECT_TRUE(u.uit.isEmpty()) << u.uit.toStdString();
    }
    EXPECT_EQ(f.artikelen(), 0);

    Uitvoer u = f.draai(QStringList{"--batch", f.map.filePath("bestaat-niet.txt")} + goedeInvoer);
    EXPECT_EQ(u.code, 2);
    EXPECT_TRUE(u.uit.contains("Bericht: Er is een fout opgetreden!Bestand niet gevonden: " + natief(f.map.filePath("bestaat-niet.txt")) + "\n"))
        << u.uit.toStdString();

    QFile::remove(f.db());
    u = f.draai(QStringList{"--batch", pad} + goedeInvoer);
    EXPECT_EQ(u.code, 2);
    EXPECT_TRUE(u.uit.contains("Bericht: Er is een fout opgetreden!Database niet gevonden"));
    EXPECT_FALSE(u.uit.contains("geheim"));
}

TEST(Batch, HulpEnInstellingen) {
    Batchfixture f;
    Uitvoer u = f.draai({"--help"});
    EXPECT_EQ(u.code, 0);
    EXPECT_TRUE(u.uit.contains("--kolom VELD=TEKST"));
    EXPECT_TRUE(u.uit.contains("Verwijderingsbijdrage"));
    // Every option of the window can be named in batch, by its name from the options table.
    for (const Optieinfo& o : optietabel) {
        const QString naam = QString::fromUtf8(o.batchnaam.data(), o.batchnaam.size());
        EXPECT_TRUE(u.uit.contains(naam)) << o.batchnaam;
        Opdrachtregel opdracht;
        EXPECT_EQ(leesOpdrachtregel({"--batch", "lijst.txt", "--optie", naam}, opdracht), "") << o.batchnaam;
        EXPECT_EQ(opdracht.batch.opties, QStringList{naam});
    }
    u = f.draai({"--toon-instellingen"});
    EXPECT_EQ(u.code, 0);
    EXPECT_TRUE(u.uit.startsWith("Marqolin Artikelimport programma voor Textbestanden. Versie: 2:0:1 [(local)\\HOST]\n"));
    EXPECT_TRUE(u.uit.contains("Database: HOST\n"));
    EXPECT_TRUE(u.uit.contains("Wachtwoord: ingesteld\n"));
    EXPECT_FALSE(u.uit.contains("geheim"));
    // Where the settings came from, and how numbers are read.
    const QString iodb = natief(f.map.filePath("iodb.sys"));
    EXPECT_TRUE(u.uit.endsWith("Databaseclient: sqlite\nDecimaalteken: ','\nServer uit: " + iodb +
                               "\nDatabase uit: " + iodb + "\nWachtwoord uit: " + iodb +
                               "\nDatabasebestand: " + natief(f.db()) + "\nWachttijd bij een vergrendelde database: 30 s\n"))
        << u.uit.toStdString();
    QFile::remove(iodb);
    u = f.draai({"--toon-instellingen"});
    EXPECT_TRUE(u.uit.contains("Server uit: standaardwaarde\nDatabase uit: standaardwaarde\n"));
    EXPECT_TRUE(u.uit.contains("Databasebestand: " + natief(f.map.filePath("KORVA.sqlite")) + " (bestaat niet)\n"));
    // For SQL Server: where the driver will look, as the name of iodb.sys is read, and which driver.
    // The client is chosen here under the key's old name, and shown under its new one.
    schrijfBestand(f.map.filePath("artikelimport.ini"), "Databasestuurprogramma=odbc\nWachttijd=5\n");
    schrijfBestand(f.map.filePath("iodb.sys"), "srv\\INST\r\nHOST\r\n\r\n\r\ngeheim\r\n");
    u = f.draai({"--toon-instellingen"});
    EXPECT_TRUE(u.uit.contains("\nDatabaseclient: odbc\n")) << u.uit.toStdString();
    EXPECT_EQ(u.fout, "");
#ifdef Q_OS_WIN
    const QString stuurprogramma = "((ODBC Driver 1[78] for )?SQL Server)";
#else
    const QString stuurprogramma = "FreeTDS";
#endif
    EXPECT_TRUE(QRegularExpression("\nSQL Server: srv, instantie INST \\(poort via de SQL Server Browser, UDP 1434\\)\r?\n"
                                   "ODBC-stuurprogramma: " + stuurprogramma + "\r?\n"
                                   "Wachttijd bij een vergrendelde database: 5 s\r?\n")
                    .match(u.uit).hasMatch())
        << u.uit.toStdString();
}

TEST(Batch, InstellingenDieNietKloppenStoppenDeStart) {
    // A setting out of its range, or a server or database name with a control character,
    // stops start-up with exit code 2, nothing looked up; a key given twice or not known is a
    // "Let op:" line, and the run goes on.
    const struct {
        const char* naam;
        QByteArray ini, iodb;
        int code;
        const char* fout; // on stderr, after the path of the file named
    } gevallen[] = {
        {"poort 70000", "Databaseclient=sqlite\nPoort=70000\n", {}, 2,
         "artikelimport.ini, regel 2: Poort=70000 (toegestaan: een geheel getal van 1 tot en met 65535)\n"},
        {"NUL in de databasenaam", {}, QByteArray("(local)\r\nHOST\0x\r\n\r\n\r\ngeheim\r\n", 27), 2,
         "iodb.sys bevat een stuurteken: NUL (U+0000) op plaats 5; er wordt niets opgezocht\n"},
        {"tweemaal en onbekend", "Databaseclient=sqlite\nPrijsdrempel=40\nPrijsdrempel=60\nPort=1\n", {}, 0,
         "artikelimport.ini, regel 4: onbekende sleutel Port wordt niet gebruikt\n"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Batchfixture f;
        if (!g.ini.isEmpty()) schrijfBestand(f.map.filePath("artikelimport.ini"), g.ini);
        if (!g.iodb.isEmpty()) schrijfBestand(f.map.filePath("iodb.sys"), g.iodb);
        const Uitvoer u = f.draai(QStringList{"--batch", f.bron("A1;1\r\n")} + goedeInvoer);
        EXPECT_EQ(u.code, g.code) << u.fout.toStdString();
        EXPECT_TRUE(u.fout.contains(QString::fromUtf8(g.fout))) << u.fout.toStdString();
        EXPECT_EQ(f.artikelen(), g.code == 0 ? 1 : 0);
        if (g.code == 0) {
            EXPECT_TRUE(u.fout.contains("Let op: " + natief(f.map.filePath("artikelimport.ini")) +
                                        ", regel 2: Prijsdrempel staat later nog eens in het bestand; de laatste waarde geldt\n"))
                << u.fout.toStdString();
            continue;
        }
        EXPECT_TRUE(u.uit.isEmpty()) << u.uit.toStdString();
        const Uitvoer t = f.draai({"--toon-instellingen"});
        EXPECT_EQ(t.code, 2);
        EXPECT_TRUE(t.fout.contains(QString::fromUtf8(g.fout))) << t.fout.toStdString();
    }
}

TEST(Batch, CoderingEnRegeleindeVanDeLijst) {
    Batchfixture f;
    const QString pad = f.bron("\xEF\xBB\xBFNr;Prijs\nA1;12,50\nA\xFF;3\n");
    const Uitvoer u = f.draai(QStringList{"--batch", pad, "--vanaf-regel", "2"} + goedeInvoer);
    EXPECT_EQ(u.code, 0) << u.fout.toStdString();
    EXPECT_TRUE(u.uit.contains("]\nCodering: UTF-8\nRegeleinde: LF\nDecimaalteken: ','\n"
                               "Let op: 1 teken is ongeldig in UTF-8 en vervangen\nVervangende leverancier: 17 = Lev\n"))
        << u.uit.toStdString();
    EXPECT_TRUE(u.uit.contains("Aantal regels:  3\n"));
    EXPECT_EQ(f.artikelen(), 2);
}

TEST(Batch, VersieEnGeenBeeldscherm) {
    Batchfixture f;
    Uitvoer u = f.draai({"--version"});
    EXPECT_EQ(u.code, 0);
    EXPECT_EQ(u.uit, "artikelimport 2.0.0.1\n");
    ALLEEN_BUITEN_WINDOWS("Windows always has a desktop, so the window opens");

    // The window without a display: the Dutch hint on stderr, not Qt's abort. The last
    // case names a display that does not answer, so Qt itself gives up.
    const std::vector<std::pair<const char*, const char*>> omgevingen[] = {
        {}, {{"QT_QPA_PLATFORM", "xcb"}}, {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":1"}}, {{"DISPLAY", ":9999"}}};
    for (const auto& extra : omgevingen) {
        for (const char* naam : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) f.omgeving.remove(naam);
        for (const auto& [naam, waarde] : extra) f.omgeving.insert(naam, waarde);
        u = f.draai({});
        EXPECT_EQ(u.code, 2) << u.fout.toStdString();
        EXPECT_TRUE(u.fout.startsWith("Geen beeldscherm: het venster van artikelimport kan hier niet openen")) << u.fout.toStdString();
        EXPECT_TRUE(u.fout.contains("artikelimport --batch BESTAND [opties]\n(zie artikelimport --help)\n"));
        EXPECT_FALSE(u.fout.contains("Reinstalling"));
        EXPECT_TRUE(u.uit.isEmpty());
    }
}

TEST(Batch, WelkeProgrammamap) {
    Batchfixture f;
    f.metProgrammamap = false;
    QTemporaryDir config;
    f.omgeving.insert("XDG_CONFIG_HOME", config.path());
    f.omgeving.insert("APPDATA", QDir::toNativeSeparators(config.path())); // the same on Windows
    // The test build's folder holds no settings: the user's own folder, made empty.
    Uitvoer u = f.draai({"--toon-instellingen"});
    EXPECT_EQ(u.code, 0) << u.fout.toStdString();
    const QString eigen = natief(config.filePath("artikelimport"));
    EXPECT_TRUE(u.uit.contains("\nProgrammamap: " + eigen + " (de eigen map van de gebruiker:")) << u.uit.toStdString();
    EXPECT_TRUE(u.uit.contains("[(local)\\KORVA]"));
    EXPECT_TRUE(QDir(eigen).exists() && QDir(eigen).isEmpty());

    f.omgeving.insert("ARTIKELIMPORT_MAP", f.map.path());
    u = f.draai({"--toon-instellingen"});
    EXPECT_TRUE(u.uit.contains("\nProgrammamap: " + natief(f.map.path()) + " (gekozen met ARTIKELIMPORT_MAP)\nServer: (local)\nDatabase: HOST\n"))
        << u.uit.toStdString();

    // Started by its bare name through PATH from another folder, a copy of the executable
    // beside settings finds them there.
    f.omgeving.remove("ARTIKELIMPORT_MAP");
    const QString naam = QFileInfo(QStringLiteral(ARTIKELIMPORT_EXE)).fileName();
    ASSERT_TRUE(QFile::copy(QStringLiteral(ARTIKELIMPORT_EXE), f.map.filePath(naam)));
    const QByteArray pad = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(QDir::toNativeSeparators(f.map.path())) + QDir::listSeparator().toLatin1() + pad);
    QProcess kopie;
    kopie.setProcessEnvironment(f.omgeving);
    kopie.setWorkingDirectory(config.path());
    kopie.start(QFileInfo(naam).completeBaseName(), {"--toon-instellingen"});
    qputenv("PATH", pad);
    ASSERT_TRUE(kopie.waitForFinished(60000));
    EXPECT_TRUE(alsTekst(kopie.readAllStandardOutput())
                    .contains("\nProgrammamap: " + natief(f.map.path()) + " (de map van het programma: daar staat"))
        << kopie.readAllStandardError().toStdString();

    // A named folder that is not there stops the tool, in every mode.
    for (const QStringList& args : {QStringList{"--toon-instellingen"}, QStringList{"--batch", f.bron("A1;1\r\n")}, QStringList{}}) {
        u = f.draai(QStringList{"--programmamap", f.map.filePath("weg")} + args);
        EXPECT_EQ(u.code, 2);
        EXPECT_TRUE(u.fout.startsWith("De programmamap \"" + natief(f.map.filePath("weg")) + "\" (--programmamap) bestaat niet"))
            << u.fout.toStdString();
        EXPECT_TRUE(u.uit.isEmpty());
    }
}

TEST(Batch, SchermafdrukBlijftNietHangenOpEenMelding) {
    Batchfixture f;
    f.omgeving.insert("QT_QPA_PLATFORM", "offscreen");
    const QString png = f.map.filePath("venster.png");
    QElapsedTimer t;
    t.start();
    const Uitvoer u = f.draai({"--bestand", f.map.filePath("bestaat-niet.txt"), "--schermafdruk", png});
    EXPECT_LT(t.elapsed(), 30000);
    EXPECT_EQ(u.code, 2);
    EXPECT_TRUE(u.fout.contains("een melding hield het venster op en is na 2 s gesloten: \"Er is een fout opgetreden!"))
        << u.fout.toStdString();
    EXPECT_TRUE(QFileInfo(png).size() > 0); // the picture is still made, to see what happened

    // A profile that fits the file is not offered in a picture: nothing holds it up.
    const QString lijst = f.bron("A1;1,50\r\n");
    ASSERT_EQ(f.draai(QStringList{"--batch", lijst, "--bewaar-profiel", "p"} + goedeInvoer).code, 0);
    const Uitvoer metProfiel = f.draai({"--bestand", lijst, "--schermafdruk", png});
    EXPECT_EQ(metProfiel.code, 0) << metProfiel.fout.toStdString();
}

TEST(Batch, SigintWerktAlsStop) {
    ALLEEN_BUITEN_WINDOWS("Ctrl+C reaches only a process of the same console (none under the test runner)");
    Batchfixture f;
    std::unique_ptr<QProcess> p(f.start(QStringList{"--batch", f.bron(genummerdeRegels(200000))} + goedeInvoer));
    // Wait until the run is writing, then interrupt it.
    QElapsedTimer t;
    t.start();
    while (f.artikelen() == 0 && t.elapsed() < 30000) QThread::msleep(20);
    ASSERT_GT(f.artikelen(), 0);
    onderbreek(*p);
    ASSERT_TRUE(p->waitForFinished(60000));
    const QString uit = QString::fromUtf8(p->readAllStandardOutput());
    EXPECT_EQ(p->exitCode(), 3) << uit.toStdString();
    EXPECT_TRUE(uit.contains("Bericht: Onderbroken!"));
    // The stop came at a yield: a whole number of hundreds was imported, and the counters
    // printed are the run's, not the window's after its reset.
    EXPECT_EQ(f.artikelen() % 100, 0);
    EXPECT_LT(f.artikelen(), 200000);
    EXPECT_TRUE(uit.contains(QStringLiteral("\nVoortgang: %1\nOvergeslagen: 0\nAangemaakt: %1\nGeupdate: 0\n").arg(f.artikelen())))
        << uit.toStdString();
    // And what stays stored, in the report's words.
    EXPECT_TRUE(uit.contains(QStringLiteral("\nGeupdate: 0\nOpgeslagen tot en met regel %1: %1 artikelen\n")
                                 .arg(QLocale().toString(qlonglong(f.artikelen())))))
        << uit.toStdString();
}

TEST(Batch, NaSigkillStaanAlleenHeleRegelsEnEenTweedeRunMaaktHetAf) {
    Batchfixture afgebroken, ongestoord;
    for (Batchfixture* f : {&afgebroken, &ongestoord})
        for (int filiaal : {2, 3}) voerUit(f->db(), "INSERT INTO Bdrnaam (bdr_Filiaalnr) VALUES (?)", {filiaal});
    const QByteArray lijst = genummerdeRegels(30000, "A%1;%1,5");
    const QStringList args = QStringList{"--batch", afgebroken.bron(lijst)} + goedeInvoer;
    std::unique_ptr<QProcess> p(afgebroken.start(args));
    QElapsedTimer t;
    t.start();
    while (afgebroken.artikelen() < 2000 && t.elapsed() < 60000) QThread::msleep(10);
    p->kill(); // SIGKILL; TerminateProcess on Windows
    ASSERT_TRUE(p->waitForFinished(30000));
    const int geschreven = afgebroken.artikelen();
    ASSERT_GT(geschreven, 0);
    ASSERT_LT(geschreven, 30000) << "the run ended before the kill";

    EXPECT_EQ(waarde(afgebroken.db(), "PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(geschreven % 100, 0); // whole blocks of lines
    EXPECT_EQ(waarde(afgebroken.db(), "SELECT COUNT(*) FROM artikelstam a WHERE (SELECT COUNT(*) FROM artikelvrrdgeg "
                                      "WHERE avr_InternArtikelnr = a.art_internartikelnr) <> 3 OR NOT EXISTS (SELECT 1 "
                                      "FROM artikelinkoop WHERE arti_internartikelnr = a.art_internartikelnr)").toInt(), 0);

    // The same list again finishes the work; the tables are those of one uninterrupted run.
    EXPECT_EQ(afgebroken.draai(args).code, 0);
    EXPECT_EQ(ongestoord.draai(QStringList{"--batch", ongestoord.bron(lijst)} + goedeInvoer).code, 0);
    EXPECT_EQ(ongestoord.artikelen(), 30000);
    EXPECT_TRUE(artikeltabellen(afgebroken.db()) == artikeltabellen(ongestoord.db()));
}

TEST(Batch, EenOmgevingsfoutEindigtMetCode2) {
    const struct {
        const char* naam;
        const char* sql;  // breaks the schema
        bool slot;        // another program holds the write lock beyond the wait
        const char* bericht;
    } gevallen[] = {
        {"kolom", "ALTER TABLE artikelstam DROP COLUMN art_TDkode", false, "kolom art_TDkode ontbreekt in artikelstam"},
        {"slot", nullptr, true, "De database is bezet: een ander programma hield haar langer dan 1 s vergrendeld"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Batchfixture f;
        schrijfBestand(f.map.filePath("artikelimport.ini"), "Databaseclient=sqlite\nWachttijd=1\n");
        if (g.sql) voerUit(f.db(), g.sql);
        std::unique_ptr<Schrijfslot> slot;
        if (g.slot) slot = std::make_unique<Schrijfslot>(f.db());
        const Uitvoer u = f.draai(QStringList{"--batch", f.bron(genummerdeRegels(250))} + goedeInvoer);
        slot.reset();
        EXPECT_EQ(u.code, 2) << u.uit.toStdString();
        EXPECT_TRUE(u.uit.contains(QString("Bericht: Er is een fout opgetreden!") + g.bericht)) << u.uit.toStdString();
        EXPECT_FALSE(u.uit.contains("Gereed!"));
        EXPECT_TRUE(u.uit.contains("\nAangemaakt: 0\n"));
        EXPECT_EQ(f.artikelen(), 0);
    }
}

// Once the run has printed its title and waits a moment, SIGTERM: the run must stop within
// a second as after "Onderbroken!", exit code 3.
static void stopMetSigtermTerwijlHijWacht(QProcess& p) {
    QElapsedTimer t;
    t.start();
    while (!p.canReadLine() && t.elapsed() < 30000) p.waitForReadyRead(100);
    QThread::msleep(1000);
    ASSERT_EQ(p.state(), QProcess::Running);
    t.restart();
    vraagTeStoppen(p);
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_LT(t.elapsed(), 1000);
    const QString uit = QString::fromUtf8(p.readAll());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 3) << uit.toStdString();
    EXPECT_TRUE(uit.contains("Bericht: Onderbroken!")) << uit.toStdString();
}

TEST(Batch, SigtermTijdensHetWachtenOpEenSlot) {
    ALLEEN_BUITEN_WINDOWS("no SIGTERM; a console close is Windows' request to stop");
    // The default wait of 30 s; the signal must not wait for it.
    Batchfixture f;
    Schrijfslot slot(f.db());
    std::unique_ptr<QProcess> p(f.start(QStringList{"--batch", f.bron(genummerdeRegels(250))} + goedeInvoer));
    // The title comes first; the run is waiting for the lock a moment later.
    stopMetSigtermTerwijlHijWacht(*p);
    EXPECT_EQ(f.artikelen(), 0);
}

TEST(Batch, SigtermTijdensHetWachtenOpDeAanmeldingVanEenServer) {
    ALLEEN_BUITEN_WINDOWS("no SIGTERM; a console close is Windows' request to stop");
    // A SQL Server that takes the connection and never answers, with a login time-out of
    // 15 s: the signal must not wait for it, also not at Start's checks.
    QTcpServer stil;
    ASSERT_TRUE(stil.listen(QHostAddress::LocalHost));
    Batchfixture f;
    schrijfBestand(f.map.filePath("artikelimport.ini"), "Databaseclient=odbc\nAanmeldtime-out=15\n");
    schrijfBestand(f.map.filePath("iodb.sys"), "127.0.0.1," + QByteArray::number(stil.serverPort()) + "\r\nKORVA\r\n\r\n\r\ngeheim\r\n");
    std::unique_ptr<QProcess> p(f.start(QStringList{"--batch", f.bron("A1;1\r\n")} + goedeInvoer));
    stopMetSigtermTerwijlHijWacht(*p);
}

TEST(Batch, ProfielBewarenEnToepassen) {
    Batchfixture f;
    const QString profielen = f.map.filePath("profielen.ini");
    // A run Start refuses stores nothing.
    Uitvoer u = f.draai({"--batch", f.bron("Nr;Prijs\r\nA1;1,50\r\n"), "--kolom", "Artikelnummer=1", "--bewaar-profiel", "Lev 17"});
    EXPECT_EQ(u.code, 1);
    EXPECT_FALSE(QFile::exists(profielen));

    u = f.draai(QStringList{"--batch", f.bron("Nr;Prijs;Actie\r\nA1;1,50;9\r\n"), "--vanaf-regel", "2", "--bewaar-profiel", "Lev 17"} +
                goedeInvoer);
    EXPECT_EQ(u.code, 0) << u.fout.toStdString();
    EXPECT_TRUE(u.uit.endsWith("Prijscontrole: onwaarschijnlijk hoge prijs: 0\nNiet meer in de lijst: 0\nProfiel bewaard: Lev 17\n"))
        << u.uit.toStdString();

    // Next month: the profile gives every input; what the command line adds goes over it.
    u = f.draai({"--batch", f.bron("Nr;Prijs;Actie\r\nA2;2,50;7\r\n"), "--profiel", "lev 17", "--kolom", "Verkoopprijs=3"});
    EXPECT_EQ(u.code, 0) << u.fout.toStdString();
    EXPECT_TRUE(u.fout.isEmpty()) << u.fout.toStdString();
    EXPECT_DOUBLE_EQ(waarde(f.db(), "SELECT art_verkoopprijs FROM artikelstam WHERE art_artikelnr = 'A2'").toDouble(), 7);
    EXPECT_EQ(f.artikelen(), 2);

    u = f.draai({"--batch", f.bron("A1;1\r\n"), "--profiel", "Lev 71"});
    EXPECT_EQ(u.code, 2);
    EXPECT_TRUE(u.fout.contains("Onbekend profiel \"Lev 71\" in " + natief(profielen) + "; bedoelt u \"Lev 17\"?")) << u.fout.toStdString();
}

TEST(Batch, EenLijstMetEenAndereIndelingWordtGeweigerd) {
    Batchfixture f;
    Uitvoer u = f.draai(QStringList{"--batch", f.bron("Nr;Prijs\r\nA1;1,50\r\n"), "--vanaf-regel", "2", "--bewaar-profiel", "p"} +
                        goedeInvoer);
    ASSERT_EQ(u.code, 0) << u.fout.toStdString();
    // A column inserted before the price, whose header is renamed too: refused, naming it,
    // and nothing written.
    const QString ingevoegd = f.bron("Nr;EAN;Bruto\r\nA2;8712345678901;2,50\r\n");
    u = f.draai({"--batch", ingevoegd, "--profiel", "p"});
    EXPECT_EQ(u.code, 1);
    EXPECT_TRUE(u.fout.contains("De lijst heeft nu 3 kolommen, het profiel is gemaakt op 2; kopregel anders: kolom 2 'EAN' was 'Prijs'\n"))
        << u.fout.toStdString();
    EXPECT_TRUE(u.fout.contains("--negeer-indeling"));
    EXPECT_EQ(f.artikelen(), 1);
    // Asked for, it runs, and still says what it saw.
    u = f.draai({"--batch", ingevoegd, "--profiel", "p", "--kolom", "Verkoopprijs=3", "--negeer-indeling"});
    EXPECT_EQ(u.code, 0) << u.fout.toStdString();
    EXPECT_TRUE(u.fout.contains("Let op: De lijst heeft nu 3 kolommen")) << u.fout.toStdString();
    EXPECT_EQ(f.artikelen(), 2);
}

TEST(Batch, KolommenBijHunKop) {
    Batchfixture f;
    Uitvoer u = f.draai(QStringList{"--batch", f.bron("Nr;Prijs\r\nA1;1,50\r\n"), "--vanaf-regel", "2", "--bewaar-profiel", "p"} +
                        goedeInvoer);
    ASSERT_EQ(u.code, 0) << u.fout.toStdString();
    // The profile follows its price column to its new place, and says so.
    const QString ingevoegd = f.bron("Nr;EAN;Prijs;Prijs oud\r\nA2;8712345678901;2,50;2,00\r\n");
    u = f.draai({"--batch", ingevoegd, "--profiel", "p"});
    EXPECT_EQ(u.code, 0) << u.fout.toStdString();
    EXPECT_EQ(u.fout, "gevolgd: Kolom Verkoopprijs van kolom 2 naar 3 ('Prijs')\n");
    EXPECT_DOUBLE_EQ(waarde(f.db(), "SELECT art_verkoopprijs FROM artikelstam WHERE art_artikelnr = 'A2'").toDouble(), 2.5);

    // --kolom by the header's text, letter case and blanks at the ends aside.
    const QStringList zonderPrijs{"--vervangende-leverancier", "17", "--vervangende-artikelgroep", "10", "--kolom", "Artikelnummer=nr", "--vanaf-regel", "2"};
    const QString lijst = f.bron("Nr;EAN;Price;Price\r\nA3;87;3,50;4\r\n");
    const struct {
        const char* kolom;
        int code;
        const char* fout;
    } gevallen[] = {
        {"Verkoopprijs= ean ", 0, ""},
        {"Verkoopprijs=Prijs", 1, "Kolom Verkoopprijs: geen kolom 'Prijs' in de kopregel\n"},
        {"Verkoopprijs=price", 1, "Kolom Verkoopprijs: 2 kolommen 'price' in de kopregel\n"},
    };
    for (const auto& g : gevallen) {
        u = f.draai(QStringList{"--batch", lijst, "--kolom", g.kolom} + zonderPrijs);
        EXPECT_EQ(u.code, g.code) << g.kolom;
        EXPECT_EQ(u.fout, g.fout) << g.kolom;
    }
    EXPECT_DOUBLE_EQ(waarde(f.db(), "SELECT art_verkoopprijs FROM artikelstam WHERE art_artikelnr = 'A3'").toDouble(), 87);
}

TEST(Batch, KopregelBijRegel1IsEenWaarschuwing) {
    Batchfixture f;
    // The run is as asked: the header becomes an article. Standard error says so first.
    const Uitvoer u = f.draai(QStringList{"--batch", f.bron("Artikelnr;Prijs\r\nA1;1,50\r\n")} + goedeInvoer);
    EXPECT_EQ(u.code, 0);
    EXPECT_EQ(u.fout, "Let op: De eerste regel lijkt een kopregel: beginnen bij regel 2? (geef dan --vanaf-regel 2)\n");
    EXPECT_EQ(f.artikelen(), 2);
}

// What real lists did to the data without a word, as an operator meets it in batch mode:
// prices with thousands stored 1,000 times too low, one stray CR making a file of 1,000 LF
// lines two, last month's mapping on a list with an inserted column writing EANs as prices.
TEST(Batch, WatEchteLijstenDoen) {
    Batchfixture f;
    const QStringList invoer{"--vervangende-leverancier", "17", "--vervangende-artikelgroep", "10", "--vanaf-regel", "2",
                             "--kolom", "Artikelnummer=1", "--kolom", "Omschrijving=2"};
    auto prijs = [&](const char* nr) {
        return waarde(f.db(), "SELECT art_verkoopprijs FROM artikelstam WHERE art_artikelnr = ?", {nr}).toDouble();
    };
    // January: 1,000 LF lines, one with a CR in its description, two prices with thousands.
    QByteArray januari = "Nr;Omschrijving;Prijs\n";
    for (int i = 1; i <= 1000; ++i)
        januari += "A" + QByteArray::number(i) + (i == 500 ? ";Rem\rblok;" : ";Remblok;") +
                   (i == 1 ? "53.128,39" : i == 2 ? "2,850,07" : "12,50") + "\n";
    Uitvoer u = f.draai(QStringList{"--batch", f.bron(januari), "--kolom", "Verkoopprijs=3"} + invoer);
    ASSERT_EQ(u.code, 0) << u.fout.toStdString();
    EXPECT_TRUE(u.uit.contains("Regeleinde: LF\nDecimaalteken: ','\nLet op: 1 regeleinde CR in een bestand met LF\n"))
        << u.uit.toStdString();
    EXPECT_TRUE(u.uit.contains("Aantal regels:  1002\n")) << u.uit.toStdString(); // the CR ends a line too
    EXPECT_DOUBLE_EQ(prijs("A1"), 53128.39);
    EXPECT_DOUBLE_EQ(prijs("A2"), 2850.07);
    EXPECT_DOUBLE_EQ(prijs("A1000"), 12.5);
    EXPECT_EQ(waarde(f.db(), "SELECT art_omschrijving FROM artikelstam WHERE art_artikelnr = 'A999'").toString(), "Remblok");
    const int artikelen = f.artikelen();

    // February: an EAN column inserted before the price, A1000 gone. January's mapping
    // reads the EANs as prices: exit 1, the finding on stderr, nothing stored.
    QByteArray februari = "Nr;Omschrijving;EAN;Prijs\n";
    for (int i = 1; i < 1000; ++i) februari += "A" + QByteArray::number(i) + ";Remblok;8712345678901;13,00\n";
    const QString lijst = f.bron(februari);
    u = f.draai(QStringList{"--batch", lijst, "--kolom", "Verkoopprijs=3"} + invoer);
    EXPECT_EQ(u.code, 1) << u.uit.toStdString();
    EXPECT_TRUE(u.fout.contains("100 van de eerste 100 regels zijn overgeslagen of hebben een onwaarschijnlijke prijs "
                                "(onwaarschijnlijk hoge prijs: 100"))
        << u.fout.toStdString();
    EXPECT_TRUE(u.fout.contains("Er is niets opgeslagen; met --negeer-foutgrens")) << u.fout.toStdString();
    EXPECT_EQ(f.artikelen(), artikelen);
    EXPECT_DOUBLE_EQ(waarde(f.db(), "SELECT MAX(art_verkoopprijs) FROM artikelstam").toDouble(), 53128.39);
    EXPECT_DOUBLE_EQ(prijs("A3"), 12.5);

    // Mapped by its header the price is found; what the list no longer has is counted:
    // A1000, and the half line "blok" the CR made in January.
    u = f.draai(QStringList{"--batch", lijst, "--kolom", "Verkoopprijs=Prijs"} + invoer);
    EXPECT_EQ(u.code, 0) << u.fout.toStdString();
    EXPECT_TRUE(u.uit.contains("\nNiet meer in de lijst: 2\n")) << u.uit.toStdString();
    EXPECT_DOUBLE_EQ(prijs("A3"), 13);
    EXPECT_DOUBLE_EQ(prijs("A1000"), 12.5);

    // A substitute that does not exist is said before the run, as Start shows it.
    u = f.draai({"--batch", lijst, "--proef", "--vervangende-leverancier", "99", "--vervangende-artikelgroep", "98", "--vervangende-merkcode", "X1",
                 "--kolom", "Artikelnummer=1", "--kolom", "Verkoopprijs=4", "--vanaf-regel", "2"});
    EXPECT_TRUE(u.uit.contains("\nVervangende leverancier: 99 NIET GEVONDEN!\nVervangende artikelgroep: 98 NIET GEVONDEN!\n"
                               "Vervangende merkcode: X1\n"))
        << u.uit.toStdString();
}

// The mapping guard in batch mode: what a wrong mapping made of a list (EANs as prices, a
// binary file, barcodes as groups) ends with exit 1 and nothing stored, unless asked for.
TEST(Batch, DeKoppelingsbewakingHoudtEenVerkeerdeKoppelingTegen) {
    auto regels = [](const char* kop, const char* patroon) {
        QByteArray b = QByteArray(kop) + "\n";
        for (int i = 1; i <= 150; ++i) b += QString::fromLatin1(patroon).arg(i).toLatin1() + "\n";
        return b;
    };
    const QByteArray ingevoegd = regels("Nr;Omschrijving;EAN;Prijs", "E%1;Remblok;8712345678901;13,00");
    QByteArray binair; // no NUL byte, so it reads as text
    for (uint32_t x = 7, i = 0; i < 20000; ++i) binair += char((x = x * 1103515245 + 12345) % 255 + 1);
    const QStringList oud{"--vervangende-leverancier", "17", "--vervangende-artikelgroep", "10", "--vanaf-regel", "2", "--kolom",
                          "Artikelnummer=1", "--kolom", "Verkoopprijs=3"};
    const struct {
        const char* naam;
        QByteArray ini;            // added to artikelimport.ini
        QStringList profielRun;    // a run before, on "Nr;Groep;Prijs", to keep profile "p"
        QByteArray lijst;
        QStringList opties;
        int code;
        int aangemaakt;
        const char* fout;          // on stderr
    } gevallen[] = {
        {"ingevoegde kolom, oude koppeling", "", {}, ingevoegd, oud, 1, 0,
         "100 van de eerste 100 regels zijn overgeslagen of hebben een onwaarschijnlijke prijs (onwaarschijnlijk hoge "
         "prijs: 100).\nKlopt de koppeling van de kolommen? Er is niets opgeslagen"},
        {"--negeer-foutgrens gaat door", "", {}, ingevoegd, oud + QStringList{"--negeer-foutgrens"}, 0, 150,
         "Let op: 100 van de eerste 100 regels"},
        {"Foutgrens=0 zet de bewaking uit", "Foutgrens=0\n", {}, ingevoegd, oud, 0, 150, ""},
        {"juiste koppeling", "", {}, ingevoegd, QStringList(oud.mid(0, 8)) + QStringList{"--kolom", "Verkoopprijs=4"}, 0, 150, ""},
        {"binair bestand zonder NUL", "", {}, binair, {"--vervangende-leverancier", "17", "--vervangende-artikelgroep", "10", "--kolom",
         "Artikelnummer=1", "--kolom", "Verkoopprijs=4", "--kolom", "Artikelgroep=2"}, 1, 0, "Er is niets opgeslagen"},
        {"--negeer-indeling zonder nieuwe koppeling: streepjescodes als groep",
         "",
         {"--vervangende-leverancier", "17", "--vervangende-artikelgroep", "10", "--vanaf-regel", "2", "--kolom", "Artikelnummer=1", "--kolom",
          "Artikelgroep=2", "--kolom", "Verkoopprijs=3", "--bewaar-profiel", "p"},
         regels("Nr;Barcode;Grp;Bruto", "E%1;8712345678901;10;13,00"), {"--profiel", "p", "--negeer-indeling"}, 1, 0,
         "Er is niets opgeslagen"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Batchfixture f;
        schrijfBestand(f.map.filePath("artikelimport.ini"), "Databaseclient=sqlite\n" + g.ini);
        if (!g.profielRun.isEmpty()) {
            ASSERT_EQ(f.draai(QStringList{"--batch", f.bron("Nr;Groep;Prijs\nP1;10;1,00\n")} + g.profielRun).code, 0);
        }
        const int voor = f.artikelen();
        const QString csv = f.map.filePath("verslag.csv");
        const Uitvoer u = f.draai(QStringList{"--batch", f.bron(g.lijst), "--verslag", csv} + g.opties);
        EXPECT_EQ(u.code, g.code) << u.uit.toStdString() << u.fout.toStdString();
        EXPECT_EQ(f.artikelen() - voor, g.aangemaakt);
        EXPECT_TRUE(u.fout.contains(g.fout)) << u.fout.toStdString();
        if (!*g.fout) {
            EXPECT_FALSE(u.fout.contains("van de eerste")) << u.fout.toStdString();
        }
        // Refused, the report still holds the lines of the first block that made it so.
        if (g.code == 1) {
            QFile bestand(csv);
            ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
            const auto rijen = leesCsv(bestand.readAll());
            EXPECT_GT(rijen.size(), 1);
            // Column 7 (Geschreven): nothing of the refused block stayed.
            for (qsizetype i = 1; i < rijen.size(); ++i) {
                ASSERT_GT(rijen[i].size(), 6);
                EXPECT_EQ(rijen[i][6], "niets") << rijen[i].join(';').toStdString();
            }
        }
    }
    // A dry run never asks: it says what a real run would not store without being told to.
    Batchfixture f;
    const Uitvoer u = f.draai(QStringList{"--batch", f.bron(ingevoegd), "--proef"} + oud);
    EXPECT_EQ(u.code, 0) << u.fout.toStdString();
    EXPECT_EQ(f.artikelen(), 0);
    EXPECT_TRUE(u.uit.contains("\nLet op: 100 van de eerste 100 regels zijn overgeslagen of hebben een onwaarschijnlijke "
                               "prijs (onwaarschijnlijk hoge prijs: 100). Klopt de koppeling van de kolommen? Een echte "
                               "run slaat hier niets op zonder bevestiging.\n"))
        << u.uit.toStdString();
}

TEST(Batch, OptiesGaanOverHetProfielHeen) {
    Batchfixture f;
    auto omschrijving = [&] { return waarde(f.db(), "SELECT art_Omschrijving FROM artikelstam WHERE art_artikelnr = 'A1'").toString(); };
    Uitvoer u = f.draai(QStringList{"--batch", f.bron("A1;1;Oud\r\n"), "--kolom", "Omschrijving=3", "--optie",
                                    "OmschrijvingOverschrijven", "--bewaar-profiel", "p"} +
                        goedeInvoer);
    ASSERT_EQ(u.code, 0) << u.fout.toStdString();
    // --optie ticks: an option the profile ticked stays ticked, it is not clicked off.
    u = f.draai({"--batch", f.bron("A1;1;Nieuw\r\n"), "--profiel", "p", "--optie", "OmschrijvingOverschrijven"});
    ASSERT_EQ(u.code, 0) << u.fout.toStdString();
    EXPECT_EQ(omschrijving(), "Nieuw");
    u = f.draai({"--batch", f.bron("A1;1;Derde\r\n"), "--profiel", "p", "--zonder-optie", "omschrijvingoverschrijven"});
    ASSERT_EQ(u.code, 0) << u.fout.toStdString();
    EXPECT_EQ(omschrijving(), "Nieuw");
}

TEST(Batch, VerslagAlsCsvEnProefimport) {
    Batchfixture f;
    const QString pad = f.bron("Nr;Prijs;Statiegeld\r\nA1;12,50;0,10\r\n;3;0\r\nA2;4;x\r\n");
    const QStringList invoer = QStringList{"--batch", pad, "--vanaf-regel", "2", "--kolom", "Statiegeld=3"} + goedeInvoer;
    const QStringList bestanden = QDir(f.map.path()).entryList(QDir::Files);

    // A dry run: the report's totals, nothing in the tables, and no file unasked.
    Uitvoer u = f.draai(invoer + QStringList{"--proef"});
    EXPECT_EQ(u.code, 0) << u.fout.toStdString();
    EXPECT_TRUE(u.uit.contains("Bericht: Proefimport gereed: niets opgeslagen.\nAantal regels:  4\nVoortgang: 4\n"
                               "Overgeslagen: 2\nAangemaakt: 2\nGeupdate: 0\nReden: geen artikelnummer: 1\n"
                               "Reden: geen getal: 1\nPrijscontrole: gecontroleerde artikelen: 2\n"))
        << u.uit.toStdString();
    EXPECT_EQ(f.artikelen(), 0);
    EXPECT_EQ(QDir(f.map.path()).entryList(QDir::Files), bestanden);
    EXPECT_TRUE(u.fout.isEmpty()) << u.fout.toStdString(); // SQLite locks no one else's rows

    // The real run with --verslag: the same report, as CSV.
    const QString csv = f.map.filePath("verslag.csv");
    u = f.draai(invoer + QStringList{"--verslag", csv});
    EXPECT_EQ(u.code, 0) << u.fout.toStdString();
    EXPECT_EQ(f.artikelen(), 2);
    QFile bestand(csv);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const QList<QStringList> rijen = leesCsv(bestand.readAll());
    ASSERT_EQ(rijen.size(), 5);
    EXPECT_EQ(rijen[0].first(), "Regel");
    const QString a1 = QString::number(waarde(f.db(), "SELECT art_internartikelnr FROM artikelstam WHERE art_artikelnr = 'A1'").toInt());
    const QString a2 = QString::number(waarde(f.db(), "SELECT art_internartikelnr FROM artikelstam WHERE art_artikelnr = 'A2'").toInt());
    // No purchase price column: the file says nothing of the purchase price.
    EXPECT_EQ(rijen[1], (QStringList{"2", "prijs", "", "", "", "", "aangemaakt", a1, "A1", "", "12,5", "", "", ""}));
    EXPECT_EQ(rijen[2], (QStringList{"3", "melding", "Kolom Artikelnummer", "", "geen artikelnummer", "1", "niets", "0",
                                     "", "", "", "", "", ""}));
    EXPECT_EQ(rijen[3], (QStringList{"4", "melding", "Kolom Statiegeld", "x", "geen getal", "1", "aangemaakt", a2, "A2",
                                     "", "", "", "", ""}));
    EXPECT_EQ(rijen[4].mid(0, 2), (QStringList{"4", "prijs"}));

    // A report that cannot be written stops the run before it writes anything.
    u = f.draai(invoer + QStringList{"--verslag", f.map.filePath("geen/map/verslag.csv")});
    EXPECT_EQ(u.code, 2);
    EXPECT_TRUE(u.uit.contains("Bericht: Er is een fout opgetreden!Het verslag kan niet worden geschreven naar "))
        << u.uit.toStdString();
    EXPECT_EQ(waarde(f.db(), "SELECT COUNT(*) FROM artikelinkoop").toInt(), 2);
    // So does a full disk, with the system's reason in Dutch.
    u = f.draai(invoer + QStringList{"--verslag", "/dev/full"});
    EXPECT_EQ(u.code, 2);
    EXPECT_TRUE(u.uit.contains("Bericht: Er is een fout opgetreden!Het verslag kan niet worden geschreven naar /dev/full: "
                               "de schijf is vol\n"))
        << u.uit.toStdString();
}

TEST(Batch, ProefimportOverOdbcZegtWatHijVergrendelt) {
    ALLEEN_BUITEN_WINDOWS(odbcStandInOntbreekt);
    Batchfixture f;
    schrijfBestand(f.map.filePath("artikelimport.ini"), "Databaseclient=odbc\nOdbcStuurprogramma=SQLite3\n");
    const Uitvoer u = f.draai(QStringList{"--batch", f.bron("A1;1\r\nA2;2\r\n"), "--proef"} + goedeInvoer);
    EXPECT_EQ(u.code, 0) << u.uit.toStdString() << u.fout.toStdString();
    EXPECT_TRUE(u.fout.startsWith("Let op: Op SQL Server blijven de artikelen die de proefimport raakt voor andere "
                                  "gebruikers vergrendeld"))
        << u.fout.toStdString();
    EXPECT_TRUE(u.uit.contains("Aangemaakt: 2\n"));
    EXPECT_EQ(f.artikelen(), 0); // one transaction, rolled back, on this client too
}

TEST(Batch, VoortgangsregelOpEenTerminal) {
    if (QStandardPaths::findExecutable("script").isEmpty()) GTEST_SKIP() << "script (util-linux) gives the terminal";
    Batchfixture f;
    const QString pad = f.bron(genummerdeRegels(250, "A%1;1"));
    QStringList args{"--programmamap", f.map.path(), "--batch", pad};
    args += goedeInvoer;
    QStringList woorden{QStringLiteral(ARTIKELIMPORT_EXE)};
    for (const QString& a : args) woorden << "'" + a + "'";
    QProcess p;
    p.setProcessEnvironment(f.omgeving);
    // stderr is the terminal that script makes; stdout is the pipe.
    p.start("script", {"-qec", woorden.join(' ') + " >/dev/null", "/dev/null"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString uit = QString::fromLocal8Bit(p.readAllStandardOutput());
    EXPECT_TRUE(uit.contains(QRegularExpression("\r100 van 250 regels, \\d+ regels/s, nog \\d+:\\d\\d"))) << uit.toStdString();
    EXPECT_TRUE(uit.contains(QRegularExpression("\r200 van 250 regels, \\d+ regels/s, nog \\d+:\\d\\d"))) << uit.toStdString();
    EXPECT_TRUE(uit.contains(QRegularExpression("\r250 van 250 regels, \\d+ regels/s *\r?\n"))) << uit.toStdString();
}
