// Start-up: where the connection settings come from, the connection string, the title.
#include "Hulp.h"
#include "Systeem.h"
#include "app/Inisleutels.h"
#include "app/Installatie.h"
#include "app/Opstart.h"
#include "app/Opstartcontrole.h"
#include "app/Programmamap.h"
#include "db/Connectionstring.h"

#include <QFile>
#include <cstdlib>
#include <optional>
#include <gtest/gtest.h>
#if defined(__linux__)
#include <sys/fsuid.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <sys/resource.h>
#endif

namespace {

// A null member means that source file is not written at all, which is not the same as an empty
// file. The cases fill the members by position, so `{nullptr, xmlVolledig}` gives the XML file
// alone and `{nullptr, nullptr, xmlVolledig}` the .config file alone.
struct Bronnen {
    const char* iodb = nullptr;   // iodb.sys
    const char* xml = nullptr;    // the host's XML settings file
    const char* config = nullptr; // the host's .config file
};

// One row of the table in BronnenEnHunVolgorde: the files to lay down and the settings start-up
// must return for them. The texts are compared as UTF-8.
struct Geval {
    const char* naam;
    Bronnen bronnen;
    const char* server;
    const char* database;
    const char* wachtwoord;
    // Where server, database and password came from: i iodb.sys, x the XML file,
    // c the .config file, - the default.
    const char* herkomst;
};

// Each test gets its own temporary folder as program folder. A test that runs several cases in it
// must clear or overwrite the files of the case before, since they stay until the test ends.
class OpstartTest : public ::testing::Test {
protected:
    QTemporaryDir map;

    // Writes the given sources and reads the result back as an Installatie. The ini is written
    // every time and points at both host files, whether they exist or not. It sets the default
    // password to "standaard" but leaves server and database alone, so a full fall-back shows as
    // "(local)", "KORVA", "standaard".
    Installatie installatie(const Bronnen& b) {
        const QString xml = map.filePath("host/MqSettings.xml");
        const QString config = map.filePath("host/app.exe.config");
        if (b.iodb) schrijfBestand(map.filePath("iodb.sys"), b.iodb);
        if (b.xml) schrijfBestand(xml, b.xml);
        if (b.config) schrijfBestand(config, b.config);
        schrijfBestand(map.filePath("artikelimport.ini"),
                       QStringLiteral("PadPakketInstellingen=%1\nPadPakketConfig=%2\nStandaardWachtwoord=standaard\n"
                                      "Werkstationnaam=WS01\n")
                           .arg(xml, config)
                           .toUtf8());
        return Installatie::lees(map.path());
    }
};

// A complete host file as the reader wants it: the key on one line, its value on the next. The
// .config cases use the same text. SRV\\SQL is a C++ escape; the file holds one backslash.
const char* xmlVolledig =
    "<settings>\r\n  <setting name=\"DBServername\">\r\n    <value>SRV\\SQL</value>\r\n  </setting>\r\n"
    "  <setting name=\"DBDatabasename\">\r\n    <value>HOSTDB</value>\r\n  </setting>\r\n"
    "  <setting name=\"DBPassword\">\r\n    <value>xmlpw</value>\r\n  </setting>\r\n</settings>\r\n";

} // namespace

// The order the table pins down: iodb.sys wins outright once it has five lines. Otherwise the XML
// file is read and needs three hits; the .config file takes its place when there is no XML file,
// not when the XML is incomplete. If that fails too, all three settings become the defaults, even
// those that were found.
TEST_F(OpstartTest, BronnenEnHunVolgorde) {
    // Two cases worth tracing. With a key given twice, A, then A2, then C make three hits, so the
    // read succeeds; the database was not among them and keeps IODBDB from the two-line iodb.sys,
    // hence "xix". In the last case the line after DBPassword is DBServername: it becomes the
    // password and is then itself tested as a key, so S is still found as the server.
    const Geval gevallen[] = {
        {"geen bron: de standaardwaarden", {}, "(local)", "KORVA", "standaard", "---"},
        {"iodb.sys met 5 regels wint, ook van de hostbestanden",
         {"  SRV1  \r\nDB1\r\nx\r\ny\r\npw1\r\nzes\r\n", xmlVolledig, xmlVolledig}, "SRV1", "DB1", "pw1", "iii"},
        {"iodb.sys met een lege regel 5 geeft een leeg wachtwoord", {"S\r\nD\r\n\r\n\r\n\r\n", xmlVolledig}, "S", "D", "", "iii"},
        {"iodb.sys met 2 regels en geen hostbestanden: standaardwaarden", {"S\r\nD\r\n"}, "(local)", "KORVA", "standaard", "---"},
        {"een TAB aan het begin blijft", {"\tS\r\nD\r\n\r\n\r\nP\r\n"}, "\tS", "D", "P", "iii"},
        {"LF en CR als regeleinde", {"S\nD\rx\ny\r\nP"}, "S", "D", "P", "iii"},
        {"het XML-bestand", {nullptr, xmlVolledig}, "SRV\\SQL", "HOSTDB", "xmlpw", "xxx"},
        {"het .config-bestand wanneer er geen XML is", {nullptr, nullptr, xmlVolledig}, "SRV\\SQL", "HOSTDB", "xmlpw", "ccc"},
        {"iodb.sys met 4 regels: het hostbestand", {"S\r\nD\r\nx\r\ny\r\n", xmlVolledig}, "SRV\\SQL", "HOSTDB", "xmlpw", "xxx"},
        {"een byte-order mark in iodb.sys: UTF-8, zonder het teken", {"\xEF\xBB\xBFSRV\xC3\xA9\r\nD\r\n\r\n\r\nP\r\n"},
         "SRV\xC3\xA9", "D", "P", "iii"},
        {"XML zonder DBPassword: .config niet gelezen, standaardwaarden",
         {nullptr, "DBServername\r\n<value>A</value>\r\nDBDatabasename\r\n<value>B</value>\r\n", xmlVolledig},
         "(local)", "KORVA", "standaard", "---"},
        {"sleutel en waarde op een regel: de volgende regel is de waarde",
         {nullptr, "<DBServername><value>X</value>\r\nvolgende\r\nDBDatabasename\r\n<value>B</value>\r\nDBPassword\r\n<value>C</value>\r\n"},
         "volgende", "B", "C", "xxx"},
        {"een leeg element: de hele regel",
         {nullptr, "DBServername\r\n  <value />  \r\nDBDatabasename\r\n<value>B</value>\r\nDBPassword\r\n<value>C</value>\r\n"},
         "<value />", "B", "C", "xxx"},
        {"TABs in de waarderegel blijven",
         {nullptr, "DBServername\r\n\t<value>A</value>\t\r\nDBDatabasename\r\n<value>B</value>\r\nDBPassword\r\n<value>C</value>\r\n"},
         "\tA\t", "B", "C", "xxx"},
        {"entiteiten worden niet omgezet",
         {nullptr, "DBServername\r\n<value>A&amp;B</value>\r\nDBDatabasename\r\n<value>B</value>\r\nDBPassword\r\n<value>C</value>\r\n"},
         "A&amp;B", "B", "C", "xxx"},
        {"een sleutel twee keer: 3 treffers, het ontbrekende lid houdt iodb.sys",
         {"IODBSRV\r\nIODBDB\r\n",
          "DBServername\r\n<value>A</value>\r\nDBServername\r\n<value>A2</value>\r\nDBPassword\r\n<value>C</value>\r\n"},
         "A2", "IODBDB", "C", "xix"},
        {"sleutels in andere letters worden niet gevonden",
         {nullptr, "dbservername\r\n<value>A</value>\r\nDBDatabasename\r\n<value>B</value>\r\nDBPassword\r\n<value>C</value>\r\n"},
         "(local)", "KORVA", "standaard", "---"},
        {"een sleutel op de laatste regel telt niet",
         {nullptr, "DBServername\r\n<value>A</value>\r\nDBDatabasename\r\n<value>B</value>\r\nDBPassword"},
         "(local)", "KORVA", "standaard", "---"},
        {"de waarderegel is de huidige regel voor de volgende tests",
         {nullptr, "DBPassword\r\nDBServername\r\n<value>S</value>\r\nDBDatabasename\r\n<value>B</value>\r\n"},
         "S", "B", "DBServername", "xxx"},
    };
    // The cases share one folder and differ in which files are absent, so the order of the steps
    // in this loop matters: clear, recreate, write, read.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Without this an iodb.sys or host file of an earlier case would still be there and win
        // over the sources of this one. remove() takes the folder itself away too, so it has to be
        // made again under the same path.
        map.remove();
        ASSERT_TRUE(QDir().mkpath(map.path()));
        const Installatie inst = installatie(g.bronnen);
        Herkomst h;
        // The origin is an optional output: other tests call voerUit() without it.
        const Verbindingsinstellingen v = Opstart(inst).voerUit(&h);
        EXPECT_EQ(v.Servernaam, QString::fromUtf8(g.server));
        EXPECT_EQ(v.Databasenaam, QString::fromUtf8(g.database));
        EXPECT_EQ(v.Wachtwoord, QString::fromUtf8(g.wachtwoord));
        // Turns the path a setting came from into the letter used in the table. An empty path
        // means the default. A path that is none of the three sources gives '?', which no case
        // expects, so it fails visibly.
        auto code = [&](const QString& pad) {
            return pad.isEmpty() ? '-' : pad == inst.inProgrammamap("iodb.sys") ? 'i'
                                 : pad == inst.padPakketInstellingen           ? 'x'
                                 : pad == inst.padPakketConfig                 ? 'c'
                                                                               : '?';
        };
        // The empty QString must come first: it makes each + append a character. Without it the
        // three chars would be added up as integers.
        EXPECT_EQ(QString() + code(h.server) + code(h.database) + code(h.wachtwoord), g.herkomst);
    }
}

// Calls the reading step on its own, because voerUit() would hide the partial result behind the
// defaults. The same leftovers explain how a member can keep its value from iodb.sys when the host
// file does supply three hits.
TEST_F(OpstartTest, GedeeltelijkeTreffersBlijvenStaan) {
    // Two hits: the read fails, but what it found stays in the settings until start-up
    // replaces all three by the defaults.
    Verbindingsinstellingen v;
    // Server and password are there, the database key is not: two hits of the three needed, and no
    // .config file to turn to.
    const Installatie inst = installatie({nullptr, "DBServername\r\n<value>A</value>\r\nDBPassword\r\n<value>C</value>\r\n"});
    EXPECT_FALSE(Opstart(inst).LeesPakketInstellingen(v));
    EXPECT_EQ(v.Servernaam, "A");
    EXPECT_EQ(v.Wachtwoord, "C");
}

// Each file here has enough content to be accepted, so a refusal can only come from its name or
// its kind.
TEST_F(OpstartTest, VerborgenOfOnleesbaarTeltAlsAfwezig) {
    Installatie inst = installatie({});
    schrijfBestand(map.filePath(".iodb.sys"), "S\r\nD\r\n\r\n\r\nP\r\n");
    Verbindingsinstellingen leeg;
    // The count is 0, not 5: the lines under the dotted name are not read as iodb.sys.
    EXPECT_EQ(Opstart(inst).LeesIodbBestand(leeg), 0);
    // Here the setting itself names the dotted file, so it is looked for under exactly that path
    // and still counts as absent. No .config file was written, so the read has nothing to fall
    // back on and returns false.
    inst.padPakketInstellingen = map.filePath(".MqSettings.xml");
    schrijfBestand(inst.padPakketInstellingen, xmlVolledig);
    Verbindingsinstellingen v;
    EXPECT_FALSE(Opstart(inst).LeesPakketInstellingen(v));

    // A folder by the name of the file is no file.
    QDir().mkpath(map.filePath("iodb.sys"));
    // The path exists, so a test for existence alone would let it through. The result must be 0
    // lines, the same as for no file.
    EXPECT_EQ(Opstart(inst).LeesIodbBestand(v), 0);
}

// Counterpart of the case with an incomplete XML file: one that opens but lacks a key blocks the
// .config file, one that cannot be opened makes way for it.
TEST_F(OpstartTest, OnleesbaarXmlValtTerugOpConfig) {
    Installatie inst = installatie({nullptr, nullptr, xmlVolledig});
    // Replaces the path after the ini was read, so the .config path from the ini stays in force.
    inst.padPakketInstellingen = onleesbaarBestand(map.path());
    Verbindingsinstellingen v;
    EXPECT_TRUE(Opstart(inst).LeesPakketInstellingen(v));
    // HOSTDB stands only in the .config file here, so it proves which file was read.
    EXPECT_EQ(v.Databasenaam, "HOSTDB");
}

TEST_F(OpstartTest, InibestandZoalsGeschreven) {
    // Every value as it stands after the "=": no list at a comma, no comment at a ";", no
    // escape at a backslash.
    const struct {
        const char* naam;
        const char* ini;
        // The default server name expected after reading. "(local)" is the built-in value and
        // means the line was not taken, as for a comment or a key in another section.
        const char* server;
    } gevallen[] = {
        {"host,poort", "StandaardServernaam=srv,1433\n", "srv,1433"},
        {"puntkomma in de waarde", "StandaardServernaam=a;b\n", "a;b"},
        {"backslashes", "StandaardServernaam=SRV\\SQL\\x\n", "SRV\\SQL\\x"},
        {"blanks rond sleutel en waarde", "  StandaardServernaam =\t srv 1 \r\n", "srv 1"},
        {"isgelijkteken in de waarde", "StandaardServernaam=a=b\n", "a=b"},
        {"hekje in de waarde", "StandaardServernaam=#1\n", "#1"},
        {"commentaar aan het begin van een regel", "; StandaardServernaam=x\n# StandaardServernaam=y\n", "(local)"},
        {"[General]", "[General]\nStandaardServernaam=g\n", "g"},
        {"een andere sectie is niet van ons", "[Ander]\nStandaardServernaam=x\n", "(local)"},
        {"byte-order mark", "\xEF\xBB\xBFStandaardServernaam=bom\n", "bom"},
        {"sleutel in andere letters", "standaardservernaam=klein\n", "klein"},
        {"tweemaal: de laatste", "StandaardServernaam=een\nStandaardServernaam=twee\n", "twee"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Each case overwrites the same ini, so no key of the previous case remains and the folder
        // need not be cleared.
        schrijfBestand(map.filePath("artikelimport.ini"), g.ini);
        EXPECT_EQ(Installatie::lees(map.path()).standaardServernaam, QString::fromUtf8(g.server));
    }
    // Several keys in one file, to see that the odd characters in one value do not disturb the
    // lines after it.
    schrijfBestand(map.filePath("artikelimport.ini"),
                   "PadPakketInstellingen=C:\\Program Files (x86)\\Marqolin35\\MqSettings.xml\nStandaardWachtwoord=a;b\n"
                   "SqliteMap=data\nAanmeldtime-out= 7 \n");
    const Installatie i = Installatie::lees(map.path());
    EXPECT_EQ(i.padPakketInstellingen, "C:\\Program Files (x86)\\Marqolin35\\MqSettings.xml");
    EXPECT_EQ(i.standaardWachtwoord, "a;b");
    // A relative folder is resolved against the program folder, not against the directory the
    // program was started from.
    EXPECT_EQ(i.sqliteMap, QDir(map.path()).absoluteFilePath("data"));
    EXPECT_EQ(i.aanmeldTimeout, 7);
}

// The return value is the number of lines, by which the caller decides whether iodb.sys is
// complete. The line end after "c" does not open a fourth line. Server and database are filled in
// even though three lines are too few for the file to win.
TEST_F(OpstartTest, IodbRegeltellerTeltAlleRegels) {
    const Installatie inst = installatie({"a\r\nb\r\nc\r\n"});
    Verbindingsinstellingen v;
    EXPECT_EQ(Opstart(inst).LeesIodbBestand(v), 3);
    EXPECT_EQ(v.Servernaam, "a");
    EXPECT_EQ(v.Databasenaam, "b");
}

// Without a byte-order mark the bytes are read as Windows-1252. 0x80 is the telling one: it is the
// euro sign there, but a control character in Latin-1 and invalid as UTF-8. 0xE9 alone would not
// tell Windows-1252 from Latin-1.
TEST_F(OpstartTest, Windows1252) {
    const Installatie inst = installatie({"Caf\xE9\x80\r\nD\r\n\r\n\r\nP\r\n"});
    const Verbindingsinstellingen v = Opstart(inst).voerUit();
    EXPECT_EQ(v.Servernaam, QString::fromUtf8("Café€"));
}

TEST_F(OpstartTest, TitelEnVersie) {
    // Only two lines, so iodb.sys does not win and the title shows the defaults, not SRV and DB.
    const Installatie inst = installatie({"  SRV  \r\n DB \r\n"});
    const Opstart o(inst);
    const Verbindingsinstellingen v = o.voerUit();
    EXPECT_EQ(o.titel(v), "Marqolin Artikelimport programma voor Textbestanden. Versie: 2:0:1 [(local)\\KORVA]");
    // The parts are joined as plain numbers, without padding: 5 stays "5".
    EXPECT_EQ(versietekst(2, 0, 93), "2:0:93");
    EXPECT_EQ(versietekst(2, 0, 5), "2:0:5");
    // Settings built by hand, past the trimming of the readers, show that titel() itself strips
    // the blanks round server and database.
    Verbindingsinstellingen spaties{"  S  ", " D ", "", ""};
    EXPECT_TRUE(o.titel(spaties).endsWith(" [S\\D]"));
}

// No ini is written: a missing file is no obstacle and leaves each key at its default.
TEST_F(OpstartTest, GeenIniBetekentStandaardwaarden) {
    const Installatie i = Installatie::lees(map.path());
    EXPECT_EQ(i.standaardServernaam, "(local)");
    EXPECT_EQ(i.standaardDatabasenaam, "KORVA");
    EXPECT_TRUE(i.standaardWachtwoord.isEmpty());
    // The workstation name depends on the machine the test runs on, so only its presence can be
    // checked.
    EXPECT_FALSE(i.werkstationnaam.isEmpty());
    EXPECT_EQ(i.databaseclient, "sqlite");
    EXPECT_EQ(i.sqliteMap, QDir(map.path()).absolutePath());
}

TEST(Installatie, ElkeSleutelHeeftZijnBereik) {
    // A value that fits is taken; one that does not keeps the default and is one message
    // naming the file, the line, the key, the value and what is allowed.
    using G = std::function<bool(const Installatie&)>;
    // The limits are tested from both sides: 0 lines per transaction is taken and -1 refused, a
    // threshold of 1000 taken and 1000,5 refused. Positions of control characters count from 1: in
    // "srv", U+0001, "x" it stands at place 4. When adding such a case, do not let a hex digit
    // follow a \x escape, since the compiler would read it as part of the escape.
    const struct {
        const char* ini;
        const char* fout; // the message after "<file>, regel 1: "; empty: taken
        // Checks the resulting value in both kinds of case: the new value if it was taken, the
        // default if it was refused. Poort=70000 must leave 1433.
        G genomen;
    } gevallen[] = {
        {"Poort=1434", "", [](const Installatie& i) { return i.poort == 1434; }},
        {"Poort=70000", "Poort=70000 (toegestaan: een geheel getal van 1 tot en met 65535)", [](const Installatie& i) { return i.poort == 1433; }},
        {"Poort=0", "Poort=0 (toegestaan: een geheel getal van 1 tot en met 65535)", [](const Installatie& i) { return i.poort == 1433; }},
        {"Poort=14x", "Poort=14x (toegestaan: een geheel getal van 1 tot en met 65535)", [](const Installatie& i) { return i.poort == 1433; }},
        {"Poort=", "Poort= (toegestaan: een geheel getal van 1 tot en met 65535)", [](const Installatie& i) { return i.poort == 1433; }},
        {"Wachttijd=-5", "Wachttijd=-5 (toegestaan: een geheel getal van 1 tot en met 86400)", [](const Installatie& i) { return i.wachttijd == 30; }},
        {"Wachttijd=1", "", [](const Installatie& i) { return i.wachttijd == 1; }},
        {"Aanmeldtime-out=0", "Aanmeldtime-out=0 (toegestaan: een geheel getal van 1 tot en met 86400)", [](const Installatie& i) { return i.aanmeldTimeout == 15; }},
        {"Aanmeldtime-out= 7 ", "", [](const Installatie& i) { return i.aanmeldTimeout == 7; }},
        {"RegelsPerTransactie=0", "", [](const Installatie& i) { return i.regelsPerTransactie == 0; }},
        {"RegelsPerTransactie=-1", "RegelsPerTransactie=-1 (toegestaan: een geheel getal van 0 tot en met 1000000)", [](const Installatie& i) { return i.regelsPerTransactie == 100; }},
        {"Prijsdrempel=25", "", [](const Installatie& i) { return i.prijsdrempel == 25; }},
        {"Prijsdrempel=12,5", "", [](const Installatie& i) { return i.prijsdrempel == 12.5; }},
        {"Prijsdrempel = 12.5 %", "", [](const Installatie& i) { return i.prijsdrempel == 12.5; }},
        {"Prijsdrempel=0", "", [](const Installatie& i) { return i.prijsdrempel == 0; }},
        {"Prijsdrempel=1000", "", [](const Installatie& i) { return i.prijsdrempel == 1000; }},
        {"Prijsdrempel=1000,5", "Prijsdrempel=1000,5 (toegestaan: een getal van 0 tot en met 1000)", [](const Installatie& i) { return i.prijsdrempel == 50; }},
        {"Prijsdrempel=-10", "Prijsdrempel=-10 (toegestaan: een getal van 0 tot en met 1000)", [](const Installatie& i) { return i.prijsdrempel == 50; }},
        {"Prijsdrempel=nan", "Prijsdrempel=nan (toegestaan: een getal van 0 tot en met 1000)", [](const Installatie& i) { return i.prijsdrempel == 50; }},
        {"Codetabel=UTF-8", "", [](const Installatie& i) { return i.codetabel == "UTF-8"; }},
        {"Codetabel=klingon", "Codetabel=klingon (toegestaan: een codetabel die dit systeem kent, zoals windows-1252 of UTF-8)", [](const Installatie& i) { return i.codetabel == "windows-1252"; }},
        {"Databaseclient= ODBC ", "", [](const Installatie& i) { return i.databaseclient == "odbc"; }},
        {"Databaseclient=mysql", "Databaseclient=mysql (toegestaan: sqlite of odbc)", [](const Installatie& i) { return i.databaseclient == "sqlite"; }},
        // The key's old name is still read, and a message names the key as the file writes it.
        {"Databasestuurprogramma=odbc", "", [](const Installatie& i) { return i.databaseclient == "odbc"; }},
        {"databasestuurprogramma=mysql", "Databasestuurprogramma=mysql (toegestaan: sqlite of odbc)", [](const Installatie& i) { return i.databaseclient == "sqlite"; }},
        // Names and paths with a control character are refused, naming the character.
        {"StandaardServernaam=srv\x01x", "StandaardServernaam bevat een stuurteken: U+0001 op plaats 4", [](const Installatie& i) { return i.standaardServernaam == "(local)"; }},
        {"StandaardDatabasenaam=DE\x1bMO", "StandaardDatabasenaam bevat een stuurteken: ESC (U+001B) op plaats 3", [](const Installatie& i) { return i.standaardDatabasenaam == "KORVA"; }},
        {"PadPakketInstellingen=C:\\x\x7f.xml", "PadPakketInstellingen bevat een stuurteken: DEL (U+007F) op plaats 5", [](const Installatie& i) { return i.padPakketInstellingen.endsWith("MqSettings.xml"); }},
        {"SqliteMap=da\tta", "SqliteMap bevat een stuurteken: TAB (U+0009) op plaats 3", [](const Installatie& i) { return i.sqliteMap == i.programmamap; }},
        {"SqliteMap=data", "", [](const Installatie& i) { return i.sqliteMap == i.programmamap + "/data"; }},
        // A password may hold anything, and is never repeated.
        {"StandaardWachtwoord=a\tb;c", "", [](const Installatie& i) { return i.standaardWachtwoord == "a\tb;c"; }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.ini);
        QTemporaryDir map;
        const QString pad = map.filePath("artikelimport.ini");
        schrijfBestand(pad, QByteArray(g.ini) + "\n");
        // Messages show the path with the separators of the platform, so the expected text has to
        // be built the same way.
        const QString getoond = natief(pad);
        const Installatie i = Installatie::lees(map.path());
        // Comparing the whole list proves that there is one message and no second one about the
        // same line.
        if (*g.fout) EXPECT_EQ(i.fouten, QStringList{"Ongeldige instelling in " + getoond + ", regel 1: " + QString::fromUtf8(g.fout)});
        else EXPECT_EQ(i.fouten, QStringList{});
        EXPECT_TRUE(g.genomen(i));
        // A refused value is an error and not also a warning. An old key name used on its own
        // gives no warning either.
        EXPECT_EQ(i.waarschuwingen, QStringList{});
    }
}

TEST(Installatie, TweemaalOfOnbekendIsEenLetOp) {
    QTemporaryDir map;
    const QString pad = map.filePath("artikelimport.ini");
    schrijfBestand(pad, "Poort=1434\n; commentaar\nProt=1\npoort = 1435\n[General]\nPoort=1436\n[Ander]\nIets=1\n");
    const Installatie i = Installatie::lees(map.path());
    EXPECT_EQ(i.poort, 1436); // the last line counts
    EXPECT_EQ(i.fouten, QStringList{});
    const QString getoond = natief(pad);
    EXPECT_EQ(i.waarschuwingen, (QStringList{"Let op: " + getoond + ", regel 1: Poort staat later nog eens in het bestand; de laatste waarde geldt",
                                             "Let op: " + getoond + ", regel 3: onbekende sleutel Prot wordt niet gebruikt",
                                             "Let op: " + getoond + ", regel 4: poort staat later nog eens in het bestand; de laatste waarde geldt"}));
    // Every key of the table is known, in any letter case, under its old name too.
    QByteArray alle, oude;
    // Walks the program's own key table, so a key added there is covered without changing this
    // test. The names are passed with their length, so they need not end in a null character.
    for (const Inisleutel& s : inisleutels()) {
        alle += QByteArray(s.naam.data(), qsizetype(s.naam.size())).toUpper() + "=\n";
        // Old names go into a file of their own: next to the new name they would give the warning
        // that the old one is overruled.
        if (!s.oudeNaam.empty()) oude += QByteArray(s.oudeNaam.data(), qsizetype(s.oudeNaam.size())).toLower() + "=\n";
    }
    for (const QByteArray& inhoud : {alle, oude}) {
        schrijfBestand(pad, inhoud);
        // Only the warnings are compared. The keys have no value here, which for a key such as
        // Poort is an error of its own.
        EXPECT_EQ(Installatie::lees(map.path()).waarschuwingen, QStringList{}) << inhoud.toStdString();
    }
}

// The old name stands last, so the rule that the last line counts would give odbc. Preference for
// the new name goes before order in the file, and the overruled line is a warning, not an error.
TEST(Installatie, DeNieuweNaamGaatVoorDeOude) {
    QTemporaryDir map;
    const QString pad = map.filePath("artikelimport.ini");
    schrijfBestand(pad, "Databaseclient=sqlite\nDatabasestuurprogramma=odbc\n");
    const Installatie i = Installatie::lees(map.path());
    EXPECT_EQ(i.databaseclient, "sqlite");
    EXPECT_EQ(i.fouten, QStringList{});
    EXPECT_EQ(i.waarschuwingen, QStringList{"Let op: " + natief(pad) + ", regel 2: Databasestuurprogramma is de oude naam van "
                                            "Databaseclient, dat ook in het bestand staat; Databaseclient geldt"});
}

TEST(Installatie, EenOnleesbaarBestandIsEenFout) {
    QTemporaryDir map;
    const QString pad = map.filePath("artikelimport.ini");
    schrijfBestand(pad, "Databaseclient=odbc\n");
    // Keeps the file inaccessible for as long as the object lives. The optional makes it possible
    // to end that at a chosen moment instead of at the end of the test.
    std::optional<Ontoegankelijk> dicht(std::in_place, pad, map.path());
    const Installatie i = Installatie::lees(map.path());
    // Access is restored directly after the read, before the first check that could leave the
    // test.
    dicht.reset();
    // ASSERT and not EXPECT, because the next line takes the first element of the list.
    ASSERT_EQ(i.fouten.size(), 1);
    EXPECT_TRUE(i.fouten[0].contains(natief(pad))) << i.fouten[0].toStdString();
}

// Writes with bouwConnectionstring and reads back with leesConnectionstring, so the two must agree
// on the quoting rules. A change to one of them has to be matched in the other.
TEST(Connectionstring, ZoalsOpgebouwdEnVeiligGequote) {
    Verbindingsinstellingen v{"(local)", "KORVA", "geheim", ""};
    // The complete text is compared, so the order of the attributes and the fixed ones among them
    // are part of what is checked.
    EXPECT_EQ(bouwConnectionstring(v, "WS01"),
              "Provider=SQLOLEDB.1;Persist Security Info=False;User ID=SA;Password=geheim;Initial Catalog=KORVA;"
              "Data Source=(local);Use Procedure for Prepare=1;Auto Translate=True;Packet Size=4096;"
              "Workstation ID=WS01;Use Encryption for Data=False;Tag with column collation when possible=False");

    // A value that would break the string or change on reading is quoted: it cannot smuggle
    // in attributes, and every value, in every place, reads back exactly.
    const struct {
        const char* waarde;
        // The password attribute as it must appear. Quotes are needed for a semicolon, an equals
        // sign, a quote at the start, or white space at either end, Unicode spaces included. A
        // quote inside the quoted text is doubled, so "q becomes """q". A double quote or white
        // space in the middle needs nothing and stays bare.
        const char* inDeTekst;
    } gevallen[] = {
        {"a;Data Source=evil", "Password=\"a;Data Source=evil\";"},
        {"x=y", "Password=\"x=y\";"},
        {"\"q", "Password=\"\"\"q\";"},
        {"'q'", "Password=\"'q'\";"},
        {" spatie", "Password=\" spatie\";"},
        {"\tTAB", "Password=\"\tTAB\";"},
        {"nbsp\u00a0", "Password=\"nbsp\u00a0\";"},
        {"regeleinde\r\n", "Password=\"regeleinde\r\n\";"},
        {"\u3000ideografisch", "Password=\"\u3000ideografisch\";"},
        {"gewoon\"binnen", "Password=gewoon\"binnen;"},
        {"binnen \t wit", "Password=binnen \t wit;"},
        {"", "Password=;"},
    };
    for (const auto& g : gevallen) {
        const QString w = QString::fromUtf8(g.waarde);
        // Puts the same value in server, database, password and workstation at once, so one case
        // tests all four places.
        const QString connectionstring = bouwConnectionstring({w, w, w, ""}, w);
        EXPECT_TRUE(connectionstring.contains(QString::fromUtf8(g.inDeTekst))) << connectionstring.toStdString();
        const auto terug = leesConnectionstring(connectionstring);
        // Twelve is the number of attributes in the full string above. A value that broke out of
        // its quotes could add one or swallow the next.
        EXPECT_EQ(terug.size(), 12) << connectionstring.toStdString();
        // The reader gives its keys in lower case. A value that overwrote another attribute, as
        // ;Data Source=evil would if left bare, shows up here even when the count is still right.
        for (const char* sleutel : {"password", "initial catalog", "data source", "workstation id"})
            EXPECT_EQ(terug.value(sleutel), w) << sleutel;
        // The user name is fixed in the string and must not be changed by any of the values.
        EXPECT_EQ(terug.value("user id"), "SA");
    }
}

// A folder named by the user wins without having to hold any settings file. The folder of the
// program itself counts only if it holds artikelimport.ini or iodb.sys; otherwise the folder of
// the user is chosen.
TEST(Programmamap, VolgordeVanDeBronnen) {
    QTemporaryDir t;
    // The last path is deliberately not created here, so that the test can see it being made by
    // the choice itself.
    const QString leeg = t.filePath("leeg"), metIni = t.filePath("ini"), metIodb = t.filePath("iodb"),
                  gebruiker = t.filePath("config/artikelimport");
    QDir().mkpath(leeg);
    schrijfBestand(metIni + "/artikelimport.ini", "");
    schrijfBestand(metIodb + "/iodb.sys", "S\r\n");
    using H = Programmamap::Herkomst;
    const struct {
        const char* naam;
        // By position: command line, environment variable, folder of the program, folder of the
        // user. The later ones are filled in as well, so that a case shows its source winning over
        // usable alternatives.
        Programmamapbronnen bronnen;
        QString pad;
        H herkomst;
    } gevallen[] = {
        {"de opdrachtregel wint", {leeg, metIni, metIni, gebruiker}, leeg, H::Opdrachtregel},
        {"dan de omgeving", {{}, leeg, metIni, gebruiker}, leeg, H::Omgeving},
        {"dan het programma met artikelimport.ini", {{}, {}, metIni, gebruiker}, metIni, H::Programma},
        {"of met iodb.sys", {{}, {}, metIodb, gebruiker}, metIodb, H::Programma},
        {"een programma zonder instellingen: de map van de gebruiker", {{}, {}, leeg, gebruiker}, gebruiker, H::Gebruiker},
    };
    for (const auto& g : gevallen) {
        // Choosing is not without effect: the last case makes the user's folder on disk, and the
        // checks after the loop depend on that.
        const Programmamap m = kiesProgrammamap(g.bronnen);
        EXPECT_EQ(m.pad, g.pad) << g.naam;
        EXPECT_EQ(m.herkomst, g.herkomst) << g.naam;
        EXPECT_TRUE(m.fout.isEmpty()) << g.naam << ": " << m.fout.toStdString();
    }
    // The user's folder is made for the user alone, and left empty.
    EXPECT_TRUE(QDir(gebruiker).isEmpty());
#ifndef Q_OS_WIN // Windows: the profile folder's own access list
    // Keeps just the bits for reading by the group and for reading and writing by others. Zero
    // means that none of these is set.
    EXPECT_EQ(QFileInfo(gebruiker).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
#endif
}

// Unlike the user's own folder, a folder that was named explicitly is not created, and there is no
// falling back to the next source. A typing error would otherwise quietly run the program with
// other settings. A path to an ordinary file is refused with the same words.
TEST(Programmamap, EenGenoemdeMapMoetBestaan) {
    QTemporaryDir t;
    schrijfBestand(t.filePath("bestand"), "");
    const struct {
        Programmamapbronnen bronnen;
        // The option or variable the message must mention, so the user knows where the wrong path
        // was given.
        const char* bron;
    } gevallen[] = {
        {{t.filePath("bestaat-niet"), {}, t.path(), t.path()}, "--programmamap"},
        {{t.filePath("bestand"), {}, t.path(), t.path()}, "--programmamap"},
        {{{}, t.filePath("bestaat-niet"), t.path(), t.path()}, "ARTIKELIMPORT_MAP"},
    };
    for (const auto& g : gevallen) {
        const Programmamap m = kiesProgrammamap(g.bronnen);
        // The refused path is still returned next to the error, and the message shows it in the
        // platform's notation.
        EXPECT_TRUE(m.fout.contains(QDir::toNativeSeparators(m.pad)) && m.fout.contains(g.bron) && m.fout.contains("bestaat niet"))
            << m.fout.toStdString();
    }
    // The failed choice must not have made the folder after all.
    EXPECT_FALSE(QFileInfo::exists(t.filePath("bestaat-niet")));
}

#if defined(__linux__)
// The check runs in a child process: turning dumps off cannot be undone.
TEST_F(OpstartTest, GeenGeheugendumpMetWachtwoord) {
    // In this style the child starts the test program afresh and runs this test again up to the
    // check, with its own temporary folder and files. It does not continue from a copy of a
    // process that may already have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* naam;
        const char* iodb;
        const char* ini;
        // What prctl must report after start-up: 0 when a password was loaded, 1 when the process
        // may still be dumped.
        int dumpbaar;
    } gevallen[] = {
        {"wachtwoord uit iodb.sys", "S\r\nD\r\n\r\n\r\ngeheim\r\n", "", 0},
        {"standaardwachtwoord uit artikelimport.ini", "", "StandaardWachtwoord=geheim\n", 0},
        {"geen wachtwoord", "S\r\nD\r\n\r\n\r\n\r\n", "", 1},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Both files are rewritten in each case, so a password from the case before cannot
        // influence the next one.
        schrijfBestand(map.filePath("iodb.sys"), g.iodb);
        schrijfBestand(map.filePath("artikelimport.ini"), g.ini);
        const Installatie inst = Installatie::lees(map.path());
        // The child loads the settings and judges itself: exit code 0 if the dump flag is as
        // expected and, with a password, both the soft and the hard core limit are zero. A hard
        // limit of zero keeps an ordinary process from raising the soft one again. _Exit ends the
        // child at once, so no exit handler can replace that code.
        EXPECT_EXIT(
            {
                Opstart(inst).voerUit();
                const int dumpbaar = prctl(PR_GET_DUMPABLE, 0, 0, 0, 0);
                rlimit kern{};
                getrlimit(RLIMIT_CORE, &kern);
                const bool geenKern = kern.rlim_cur == 0 && kern.rlim_max == 0;
                // Without a password the limit is left as it was (a sanitizer may have set it).
                std::_Exit(dumpbaar == g.dumpbaar && (g.dumpbaar == 1 || geenKern) ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}
#endif

// At most one line comes out, even when settings and database are both missing. How it ends
// depends on the settings: without them it says which files to put where, with them it points to
// --toon-instellingen. With SQL Server there is no local file to look for, so the absence of one
// gives no line.
TEST(Opstartcontrole, ZegtWatEenVerseInstallatieMist) {
    // Files only, before any Start: which settings file or database is missing, and where it goes.
    const struct {
        const char* naam;
        const char* ini;  // artikelimport.ini; nullptr: none
        const char* iodb; // iodb.sys; nullptr: none
        const char* database; // the SQLite file made in the folder; nullptr: none
        const char* begin;    // how the one line begins; nullptr: no line
        // How the line ends; not looked at when begin is null. In both texts %1 stands for the
        // program folder of the case.
        const char* einde;
    } gevallen[] = {
        {"lege map", nullptr, nullptr, nullptr, "Geen database gevonden: %1/KORVA.sqlite. ", "Zet artikelimport.ini en iodb.sys in %1."},
        {"alleen de database", nullptr, nullptr, "KORVA", "Geen instellingen gevonden in %1: de standaardwaarden gelden (server (local), database KORVA). ", "Zet artikelimport.ini en iodb.sys in %1."},
        {"database ontbreekt", "Databaseclient=sqlite\n", "(local)\r\nHOST\r\n\r\n\r\n\r\n", nullptr, "Geen database gevonden: %1/HOST.sqlite. ", "(artikelimport --toon-instellingen)."},
        {"alles aanwezig", "Databaseclient=sqlite\n", "(local)\r\nHOST\r\n\r\n\r\n\r\n", "HOST", nullptr, nullptr},
        {"SQL Server", "Databaseclient=odbc\n", "srv\r\nHOST\r\n\r\n\r\n\r\n", nullptr, nullptr, nullptr},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QTemporaryDir map;
        if (g.ini) schrijfBestand(map.filePath("artikelimport.ini"), g.ini);
        if (g.iodb) schrijfBestand(map.filePath("iodb.sys"), g.iodb);
        if (g.database) maakHostDatabase(map.path(), g.database);
        const Installatie inst = Installatie::lees(map.path());
        Herkomst herkomst;
        // The origins are passed on to the check, which can thereby tell a default from a setting
        // that happens to have the same value.
        const Verbindingsinstellingen v = Opstart(inst).voerUit(&herkomst);
        const QStringList regels = opstartcontrole(inst, v, herkomst);
        if (!g.begin) {
            EXPECT_TRUE(regels.isEmpty()) << regels.join('\n').toStdString();
            continue;
        }
        // Stops here if the count is wrong, since the checks below index the first line.
        ASSERT_EQ(regels.size(), 1);
        // The folder is filled in before the separators are converted, so path and file name both
        // get the notation of the platform.
        EXPECT_TRUE(regels[0].startsWith(natief(QString::fromUtf8(g.begin).arg(map.path())))) << regels[0].toStdString();
        EXPECT_TRUE(regels[0].endsWith(natief(QString::fromUtf8(g.einde).arg(map.path())))) << regels[0].toStdString();
    }
}
