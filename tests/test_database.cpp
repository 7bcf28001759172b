// The record-set layer and the catalogue lookups, run once per configured database client.
#include "Hostdatabase.h"
#include "app/Installatie.h"
#include "app/Opstart.h"
#include "common/Fout.h"
#include "db/Catalogus.h"
#include "ui/Installatiedatabase.h"
#include "db/Databasefout.h"
#include "db/Recordset.h"
#include "db/Odbcstuurprogramma.h"
#include "db/Connectionstring.h"

#include <QDateTime>
#include <QSettings>
#include <QElapsedTimer>
#include <QTcpServer>
#include "Systeem.h"
#include <gtest/gtest.h>
#include <thread>

// GoogleTest builds a fresh instance of this fixture for each test and each client, so a test
// starts with its own database and an empty list of sent statements. A test fills tables through
// db, calls cat or a Recordset on db's pool, and then checks the answer, the rows left behind or
// the SQL texts that were sent.
class DatabaseTest : public ::testing::TestWithParam<Client> {
protected:
    Hostdatabase db{GetParam()};
    // Members are built in the order they are declared and cat takes its pool and connection
    // string from db, so db has to stay above it.
    Catalogus cat{db.pool(), db.connectionstring()};
    // SQL texts in the order the pool reports them. Tests compare by position and by count, so one
    // extra query in a lookup breaks them.
    QStringList verzonden;
    void SetUp() override {
        // The prefix catches each ODBC client by name, odbc_sqlite as well as odbc_site.
        if (QString(GetParam().naam).startsWith("odbc")) ALLEEN_BUITEN_WINDOWS(odbcStandInOntbreekt);
        // The lambda holds this, which works because the pool it is given to belongs to db, a
        // member of the same fixture.
        db.pool().bijSql = [this](const QString& s) { verzonden << s; };
    }

    // Writes the supplier and, unless naam is null, its relation. The test is isNull and not
    // isEmpty: QString() leaves the relation out, while "" would still store one with an empty
    // name.
    void leverancier(int nr, int relatie, const QString& naam) {
        db.sql("INSERT INTO RelLeveranciers (lev_Leveranciernr, lev_Relatienr) VALUES (?, ?)", {nr, relatie});
        if (!naam.isNull()) db.sql("INSERT INTO Relaties (rel_InternRelatienr, rel_Naam) VALUES (?, ?)", {relatie, naam});
    }
    // Stores an article with just its number and group, the other columns taking their defaults,
    // and returns the number the database gave it. That number is read back as the highest one
    // present, so this relies on numbers going up and on nobody else inserting in between.
    int artikel(const QString& nr, int groep) {
        db.sql("INSERT INTO artikelstam (art_artikelnr, art_artikelgroep) VALUES (?, ?)", {nr, groep});
        return db.waarde("SELECT MAX(art_internartikelnr) FROM artikelstam").toInt();
    }
};

INSTANTIATE_TEST_SUITE_P(Clients, DatabaseTest, ::testing::ValuesIn(clients()), clientnaam);

// The texts are compared whole, with their blanks and line ends, so a change in layout counts as a
// change. The tables are empty and the answers are ignored. The article number goes in with blanks
// around it and comes out trimmed, while 17 keeps a blank in front where -4 has its minus sign.
TEST_P(DatabaseTest, SqlTekstenVanDeOpzoekingen) {
    cat.HaalopLeveranciernaam(17);
    cat.HaalopArtikelgroepnaam(-4);
    cat.HaalopFiliaalnummers();
    cat.HaalopToeslagArtikel(" STATIEGELD ");
    cat.CrossRaiArtgroepLev(17, "12");
    // An assertion, not an expectation: with fewer than five texts the indexing below would run
    // out of range, so the test has to end here.
    ASSERT_EQ(verzonden.size(), 5);
    EXPECT_EQ(verzonden[0],
              "SELECT RelLeveranciers.lev_Leveranciernr, RelLeveranciers.lev_Relatienr, Relaties.rel_Naam \r\n"
              "FROM RelLeveranciers INNER JOIN Relaties ON RelLeveranciers.lev_Relatienr = Relaties.rel_InternRelatienr \r\n"
              "WHERE lev_Leveranciernr =  17\r\n");
    EXPECT_EQ(verzonden[1], "SELECT artg_Artikelgroep, artg_Omschrijving FROM Artikelgroepstam WHERE artg_Artikelgroep= -4\r\n");
    EXPECT_EQ(verzonden[2], "Select bdr_Filiaalnr from Bdrnaam \r\n");
    EXPECT_EQ(verzonden[3], "Select top(1) art_internartikelnr from artikelstam where art_artikelnr = 'STATIEGELD' "
                            "ORDER BY art_internartikelnr\r\n");
    EXPECT_EQ(verzonden[4], "SELECT agl_Leverancier, agl_ArtgroepLev, agl_Artgroep FROM RaiArtGroepLev WHERE "
                            "(agl_Leverancier= 17) AND (agl_ArtgroepLev= 12)\r\n");
}

// A name that is found comes back with "= " in front, and no match gives an empty text, not an
// error. The first call runs before anything is stored, to show the empty case on an empty table.
TEST_P(DatabaseTest, Leveranciersnaam) {
    EXPECT_EQ(cat.HaalopLeveranciernaam(17), "");
    leverancier(17, 100, "Leverancier A");
    EXPECT_EQ(cat.HaalopLeveranciernaam(17), "= Leverancier A");
    // A supplier whose relation is missing has no row in the join.
    leverancier(18, 101, QString());
    EXPECT_EQ(cat.HaalopLeveranciernaam(18), "");
}

// Two outcomes are kept apart here: a group that does not exist gives an empty text, while a group
// that exists with NULL for its name throws.
TEST_P(DatabaseTest, ArtikelgroepnaamEnNullIsEenFout) {
    db.sql("INSERT INTO Artikelgroepstam (artg_Artikelgroep, artg_Omschrijving) VALUES (7, 'Remmen')");
    EXPECT_EQ(cat.HaalopArtikelgroepnaam(7), "= Remmen");
    EXPECT_EQ(cat.HaalopArtikelgroepnaam(8), "");
    if (db.isSqlite()) {
        // SQLite lets the fixture store a NULL despite the schema's NOT NULL.
        db.sql("PRAGMA ignore_check_constraints = 1");
        // In SQLite, CREATE TABLE AS copies columns and rows but not the constraints. Once the
        // copy has taken over the name, the UPDATE below can store its NULL and the lookup still
        // finds its table.
        db.sql("CREATE TABLE Artikelgroepstam2 AS SELECT * FROM Artikelgroepstam");
        db.sql("DROP TABLE Artikelgroepstam");
        db.sql("ALTER TABLE Artikelgroepstam2 RENAME TO Artikelgroepstam");
        db.sql("UPDATE Artikelgroepstam SET artg_Omschrijving = NULL");
        EXPECT_THROW(cat.HaalopArtikelgroepnaam(7), Fout);
    }
}

// No branches give an empty text and one branch gives its number without a separator; several are
// joined with semicolons.
TEST_P(DatabaseTest, Filiaalnummers) {
    EXPECT_EQ(cat.HaalopFiliaalnummers(), "");
    db.sql("INSERT INTO Bdrnaam (bdr_Filiaalnr) VALUES (3)");
    EXPECT_EQ(cat.HaalopFiliaalnummers(), "3");
    db.sql("INSERT INTO Bdrnaam (bdr_Filiaalnr) VALUES (1)");
    db.sql("INSERT INTO Bdrnaam (bdr_Filiaalnr) VALUES (5)");
    const QStringList delen = cat.HaalopFiliaalnummers().split(';');
    // Compared as a set because the query has no ORDER BY, so the database may return 3, 1 and 5
    // in whatever order it likes. The list has its own variable so that begin and end come from
    // the same object.
    EXPECT_EQ(QSet<QString>(delen.begin(), delen.end()), (QSet<QString>{"1", "3", "5"}));
}

// An unknown number gives 0. With two articles of the same number in different groups the query's
// ORDER BY and top(1) must pick the lowest internal number. The LOODTOESLAG row is there to show
// that other articles stay out of it.
TEST_P(DatabaseTest, ToeslagartikelGeeftHetLaagsteNummer) {
    EXPECT_EQ(cat.HaalopToeslagArtikel("STATIEGELD"), 0);
    const int eerste = artikel("STATIEGELD", 1);
    const int tweede = artikel("STATIEGELD", 2);
    artikel("LOODTOESLAG", 1);
    // Taking the minimum keeps the expectation right whichever of the two inserts received the
    // lower number.
    EXPECT_EQ(cat.HaalopToeslagArtikel("STATIEGELD"), std::min(eerste, tweede));
}

// The number and group together must point to exactly one article. The same number in group 6 does
// not disturb the search in group 5, and blanks around the group text are ignored.
TEST_P(DatabaseTest, InternArtikelnummer) {
    const int a = artikel("AB-12", 5);
    artikel("AB-12", 6);
    EXPECT_EQ(cat.HaalopInternArtikelnummer("AB-12", "5"), a);
    EXPECT_EQ(cat.HaalopInternArtikelnummer("AB-12", " 5 "), a);
    EXPECT_EQ(cat.HaalopInternArtikelnummer("AB-12", "7"), 0);
    // A second article with number AB-12 in group 5 makes the answer ambiguous, and that gives 0,
    // just as no match does, instead of an arbitrary one of the two.
    artikel("AB-12", 5);
    EXPECT_EQ(cat.HaalopInternArtikelnummer("AB-12", "5"), 0);
}

TEST_P(DatabaseTest, EenAanhalingstekenVindtAlleenZichzelf) {
    const int quote = artikel("O'BRIEN", 1);
    // This row is bait. Were the quote in O' OR '1'='1 to end the literal, the condition would
    // match stored articles; treated as plain text it matches none and the lookup gives 0.
    artikel("O", 1);
    db.sql("INSERT INTO artikelinkoop (arti_internartikelnr, arti_Levnr, arti_ArtikelnrLev) VALUES (?, 3, ?)",
           {quote, "X' OR '1'='1"});
    EXPECT_EQ(cat.HaalopInternArtikelnummer("O'BRIEN", "1"), quote);
    EXPECT_EQ(cat.HaalopInternArtikelnummer("O' OR '1'='1", "1"), 0);
    EXPECT_EQ(cat.HaalopArtikelnrViaLeverancier("X' OR '1'='1", 3), "O'BRIEN");
    // The stored supplier number merely begins with X, so searching for X alone must find nothing.
    EXPECT_EQ(cat.HaalopArtikelnrViaLeverancier("X", 3), "");
}

TEST_P(DatabaseTest, ArtikelnummerViaLeverancier) {
    const int a = artikel("812", 4);
    db.sql("INSERT INTO artikelinkoop (arti_internartikelnr, arti_Levnr, arti_ArtikelnrLev) VALUES (?, 17, 'X-100')", {a});
    EXPECT_EQ(cat.HaalopArtikelnrViaLeverancier("X-100", 17), "812");
    EXPECT_EQ(cat.HaalopArtikelnrViaLeverancier("X-100", 18), "");
    // Both purchase rows now point to the same article, yet the answer becomes empty: the number
    // of rows found decides, not the number of different articles.
    db.sql("INSERT INTO artikelinkoop (arti_internartikelnr, arti_Levnr, arti_ArtikelnrLev) VALUES (?, 17, 'X-100')", {a});
    EXPECT_EQ(cat.HaalopArtikelnrViaLeverancier("X-100", 17), "");
    // Three lookups at two queries each make 6. The inserts done through db.sql are not in the
    // count, so they do not pass the pool's hook.
    EXPECT_EQ(verzonden.size(), 6); // two queries each, the second also with 0
}

// Zero stands both for no match and for more than one: the pair 17 and 12 gives 412 while it is
// stored once, and 0 again after a second row gives it 413 as well. A group text that is not a
// number, such as A12, throws instead of counting as unknown.
TEST_P(DatabaseTest, RaiArtikelgroep) {
    EXPECT_EQ(cat.CrossRaiArtgroepLev(17, "12"), 0);
    db.sql("INSERT INTO RaiArtGroepLev (agl_Leverancier, agl_ArtgroepLev, agl_Artgroep) VALUES (17, 12, 412)");
    EXPECT_EQ(cat.CrossRaiArtgroepLev(17, "12"), 412);
    EXPECT_EQ(cat.CrossRaiArtgroepLev(18, "12"), 0);
    EXPECT_THROW(cat.CrossRaiArtgroepLev(17, "A12"), Fout);
    db.sql("INSERT INTO RaiArtGroepLev (agl_Leverancier, agl_ArtgroepLev, agl_Artgroep) VALUES (17, 12, 413)");
    EXPECT_EQ(cat.CrossRaiArtgroepLev(17, "12"), 0);
}

TEST_P(DatabaseTest, NieuwRecordMetElkeSoortWaarde) {
    Recordset rs(db.pool());
    rs.open("select * from artikelstam where art_artikelnr = ? and art_artikelgroep = ?", db.connectionstring(), {"N1", 3});
    // The selection is meant to match nothing. It still tells the record set which table and
    // columns it has, which is what nieuweRij needs to start a row.
    ASSERT_EQ(rs.aantalRijen(), 0);
    rs.nieuweRij();
    // One second of slack keeps the comparison further down true when the column stores the moment
    // with less precision than the clock gives.
    const QDateTime voor = QDateTime::currentDateTime().addSecs(-1);
    rs.zetVeld("ART_ARTIKELNR", "N1");                  // column names match without case
    rs.zetVeld("art_artikelgroep", 3);
    rs.zetVeld("art_verkoopprijs", 12.5);
    rs.zetVeld("art_Actief", true);
    rs.zetVeld("art_BestelBlokkade", false);
    rs.zetVeld("TmsCreate", QDateTime::currentDateTime());
    rs.zetVeld("art_Prijseenheid", "10");               // a number text into a number column
    rs.zetVeld("art_AanvOmschrijving1", QString());     // an empty text is not NULL
    EXPECT_THROW(rs.zetVeld("art_internartikelnr", 5), Fout); // assigned by the database
    EXPECT_THROW(rs.zetVeld("bestaat_niet", 1), Fout);
    // This refused text leaves the column unset, so the stored row shows the column's default of 1
    // instead.
    EXPECT_THROW(rs.zetVeld("art_Verkoopeenheid", "een"), Fout);
    // Too long: the assignment fails, the row is still stored without it.
    EXPECT_THROW(rs.zetVeld("art_artikelnr", QString(26, u'x')), Fout);
    // Saves what was accepted. N1, assigned first, survives the refused 26-character text, and the
    // refused fields do not block the insert.
    rs.bewaar();
    rs.sluit();

    const auto r = db.rijen("SELECT art_artikelnr, art_artikelgroep, art_verkoopprijs, art_Actief, art_BestelBlokkade, "
                            "TmsCreate, art_Prijseenheid, art_Verkoopeenheid, art_internartikelnr FROM artikelstam");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][0].toString(), "N1");
    EXPECT_EQ(r[0][1].toInt(), 3);
    EXPECT_DOUBLE_EQ(r[0][2].toDouble(), 12.5);
    EXPECT_EQ(r[0][3].toInt(), db.isSqlite() ? -1 : 1); // true: -1, which a BIT column keeps as 1
    EXPECT_EQ(r[0][4].toInt(), 0);
    EXPECT_GE(r[0][5].toDateTime(), voor);
    EXPECT_EQ(r[0][6].toInt(), 10);
    EXPECT_DOUBLE_EQ(r[0][7].toDouble(), 1); // the column's default
    EXPECT_GT(r[0][8].toInt(), 0);
    // In SQL a comparison of NULL with '' is never true, so a count of 1 proves that the null
    // QString was stored as an empty text.
    EXPECT_EQ(db.waarde("SELECT COUNT(*) FROM artikelstam WHERE art_AanvOmschrijving1 = ''").toInt(), 1);

    // Read back through the layer, and changed.
    rs.open("select * from artikelstam where art_artikelnr = ? and art_artikelgroep = ?", db.connectionstring(), {"n1", 3});
    // The row was stored as N1 and asked for as n1, so the text comparison in the database ignores
    // case.
    ASSERT_EQ(rs.aantalRijen(), 1);
    EXPECT_EQ(rs.veld("ART_VERKOOPPRIJS").toDouble(), 12.5);
    rs.zetVeld("art_verkoopprijs", 13.0);
    // The euro sign lies outside Latin-1, so it shows whether the text gets through the driver and
    // back without loss.
    rs.zetVeld("art_Omschrijving", QString::fromUtf8("Remblok voor €"));
    rs.bewaar();
    rs.sluit();
    EXPECT_DOUBLE_EQ(db.waarde("SELECT art_verkoopprijs FROM artikelstam").toDouble(), 13.0);
    EXPECT_EQ(db.waarde("SELECT art_Omschrijving FROM artikelstam").toString(), QString::fromUtf8("Remblok voor €"));
}

// Saving must notice that the stored row is no longer the one that was read. In the first half
// another statement changes the price to 99 after the read, so writing 5.0 has to fail and 99 has
// to stay.
TEST_P(DatabaseTest, WijzigingDoorEenAnderFaalt) {
    artikel("W1", 1);
    Recordset rs(db.pool());
    rs.open("select * from artikelstam where art_artikelnr = ? and art_artikelgroep = ?", db.connectionstring(), {"W1", 1});
    ASSERT_EQ(rs.aantalRijen(), 1);
    db.sql("UPDATE artikelstam SET art_verkoopprijs = 99");
    rs.zetVeld("art_verkoopprijs", 5.0);
    EXPECT_THROW(rs.bewaar(), Fout);
    EXPECT_DOUBLE_EQ(db.waarde("SELECT art_verkoopprijs FROM artikelstam").toDouble(), 99);

    // Removed underneath: fails as well.
    rs.open("select * from artikelstam where art_artikelnr = ? and art_artikelgroep = ?", db.connectionstring(), {"W1", 1});
    // Deleted after the record set has read it. A save that touches no row must be reported as a
    // failure, and it must not bring the row back as an insert.
    db.sql("DELETE FROM artikelstam");
    rs.zetVeld("art_Omschrijving", "x");
    EXPECT_THROW(rs.bewaar(), Fout);
    EXPECT_EQ(db.waarde("SELECT COUNT(*) FROM artikelstam").toInt(), 0);
}

TEST_P(DatabaseTest, GeslotenRecordsetFaaltBijElkeBewerking) {
    Recordset rs(db.pool());
    // A failed open leaves the record set closed, and the calls below all depend on that state.
    // Even sluit throws then: closing something that is not open is an error here, not a harmless
    // repeat.
    EXPECT_THROW(rs.open("select * from bestaat_niet", db.connectionstring()), Fout);
    EXPECT_THROW(rs.aantalRijen(), Fout);
    EXPECT_THROW(rs.nieuweRij(), Fout);
    EXPECT_THROW(rs.zetVeld("x", 1), Fout);
    EXPECT_THROW(rs.bewaar(), Fout);
    EXPECT_THROW(rs.sluit(), Fout);
    // Only a selection of one table can be written.
    rs.open("select count(*) as n from artikelstam", db.connectionstring());
    // An expression column can be read by its alias, again without regard to case, although the
    // selection cannot take new rows.
    EXPECT_EQ(rs.veld("N").toInt(), 0);
    EXPECT_THROW(rs.nieuweRij(), Fout);
}

// The type of the exception carries the distinction. A row refused by a constraint must not
// surface as Omgevingsfout, since that would end the run over a single line; a table that does not
// exist must.
TEST_P(DatabaseTest, EenWeigeringVanDeRijIsVanDeRegelEenOntbrekendeTabelVanDeOmgeving) {
    Recordset rs(db.pool());
    rs.open("select * from artikelstam where art_artikelnr = ?", db.connectionstring(), {"N1"});
    rs.nieuweRij();
    rs.zetVeld("art_artikelnr", "N1");
    // An empty QVariant means NULL, unlike the null QString, which the layer stores as an empty
    // text. The assignment itself is accepted, and the refusal comes from the database when the
    // row is saved.
    rs.zetVeld("art_Omschrijving", QVariant()); // NOT NULL
    try {
        rs.bewaar();
        // Reached when bewaar does not throw. FAIL also returns from the test, so the check below
        // it is skipped then.
        FAIL() << "a NULL was stored in a NOT NULL column";
    } catch (const Omgevingsfout& e) {
        FAIL() << "a line's refused row ends the run: " << e.beschrijving().toStdString();
    } catch (const Databasefout& e) {
        // QtSql keeps ODBC's SQLSTATE to itself: it is read from the statement's handle.
        if (QString(GetParam().naam).startsWith("odbc")) {
            EXPECT_FALSE(e.sqlstate().isEmpty());
        }
    }
    EXPECT_THROW(rs.open("select * from bestaat_niet", db.connectionstring()), Omgevingsfout);
}

TEST_P(DatabaseTest, EenMisluktCommitLaatGeenTransactieOpenStaan) {
    // A check deferred to the commit fails it. The connection must not stay inside the
    // failed transaction: what it writes afterwards stands alone, seen by everyone.
    if (!db.isSqlite() || QString(GetParam().naam) == "odbc_site") GTEST_SKIP() << "a deferred check of SQLite";
    db.sql("CREATE TABLE ouder (id INTEGER PRIMARY KEY)");
    db.sql("CREATE TABLE kind (ouder INTEGER REFERENCES ouder (id) DEFERRABLE INITIALLY DEFERRED)");
    db.sql("PRAGMA foreign_keys = ON");
    // The connection the pool keeps for this connection string. The inserts below have to run on
    // it, or they would fall outside the transaction begun here.
    const auto v = db.pool().verbinding(db.connectionstring());
    v->begin();
    // There is no parent row 99. As the check is deferred the insert itself succeeds, and the
    // error does not appear until the commit.
    db.sql("INSERT INTO kind VALUES (99)");
    artikel("IN-DE-MISLUKTE", 1);
    EXPECT_THROW(v->commit(), Fout);
    // After a commit that fails on a deferred key SQLite leaves the transaction open, so the layer
    // has to end it itself before it can report that none is active.
    EXPECT_FALSE(v->inTransactie());
    // Written after the failure and outside a transaction, so it must be in the file at once.
    artikel("ERNA", 1);
    const QString bestand = db.map() + "/HOST.sqlite";
    // Read from the database file by its path, so rows still waiting in an open transaction would
    // not show. ERNA on its own proves both halves: the article from the failed transaction is
    // gone and the later one is stored.
    EXPECT_EQ(waarde(bestand, "SELECT group_concat(art_artikelnr) FROM artikelstam").toString(), "ERNA");
}

// Asking for the same connection string again must give the very same object, also after a lookup
// has used it in between. Holding the first one while fetching the second makes the comparison of
// addresses meaningful.
TEST_P(DatabaseTest, EenVerbindingPerConnectionstring) {
    cat.HaalopFiliaalnummers();
    auto eerste = db.pool().verbinding(db.connectionstring());
    cat.HaalopToeslagArtikel("X");
    EXPECT_EQ(db.pool().verbinding(db.connectionstring()).get(), eerste.get());
}

namespace {
// Kept at namespace level because qInstallMessageHandler takes a plain function pointer, which
// cannot carry captured variables.
QStringList sluitmeldingen;
// The message type is ignored, so a debug line counts as much as a warning: closing has to be
// entirely silent.
void vangMelding(QtMsgType, const QMessageLogContext&, const QString& melding) { sluitmeldingen << melding; }
} // namespace

TEST_P(DatabaseTest, EenVerbindingSluitZonderOpenstaandeOpdrachten) {
    // A pool of its own on the same database: its statements, read and written, are all
    // gone before its connection closes, or the driver refuses to close it.
    Databasekeuze k;
    k.sqliteMap = db.map();
    // The new pool must reach the file the fixture made, through the same kind of client as the
    // one being tested. Here that is the SQLite driver behind ODBC.
    if (QString(GetParam().naam) == "odbc_sqlite") {
        k.client = "odbc";
        k.odbcStuurprogramma = "SQLite3";
        k.odbcDialect = Dialect::Sqlite;
    } else if (QString(GetParam().naam) != "sqlite") {
        GTEST_SKIP() << "a site's own database";
    }
    {
        // The record set is declared after the pool and so is destroyed before it, which keeps the
        // pool alive for as long as rs can refer to it.
        Verbindingspool pool(k);
        Recordset rs(pool);
        rs.open("select * from artikelstam where art_artikelnr = ? and art_artikelgroep = ?", db.connectionstring(), {"S1", 1});
        rs.nieuweRij();
        rs.zetVeld("art_artikelnr", "S1");
        // Runs the insert as well as the selection, so that both kinds of statement have existed
        // by the time the connection is closed.
        rs.bewaar();
        rs.sluit();
        // Cleared right before the closing, so that messages from earlier work cannot be blamed on
        // it.
        sluitmeldingen.clear();
        const QtMessageHandler oud = qInstallMessageHandler(vangMelding);
        // The connection is dropped while rs still exists. Having called sluit must therefore be
        // enough to release its statements, without waiting for its destructor.
        pool.laatVallen(db.connectionstring());
        // The previous handler goes back straight away, so that just the messages from laatVallen
        // are collected.
        qInstallMessageHandler(oud);
    }
    EXPECT_TRUE(sluitmeldingen.isEmpty()) << sluitmeldingen.join('\n').toStdString();
}

TEST(Sqlite, OntbrekendBestandFaaltBijOpenen) {
    QTemporaryDir map;
    Databasekeuze k;
    k.sqliteMap = map.path();
    Verbindingspool pool(k);
    const QString connectionstring = bouwConnectionstring({"(local)", "GEEN", "geheim", {}}, "WS");
    Recordset rs(pool);
    try {
        rs.open("select 1", connectionstring);
        FAIL() << "opened a missing database";
    } catch (const Fout& f) {
        // The message has to name the missing file, so that a user can act on it, but must not
        // repeat the password from the connection string.
        EXPECT_TRUE(f.beschrijving().contains("GEEN.sqlite"));
        EXPECT_FALSE(f.beschrijving().contains("geheim"));
    }
    // SQLite by default creates a database file that does not exist, so a mistyped name would
    // quietly give an empty database. The layer has to prevent that.
    EXPECT_FALSE(QFileInfo::exists(map.filePath("GEEN.sqlite")));
    // A database name cannot lead out of the folder.
    EXPECT_THROW(rs.open("select 1", bouwConnectionstring({"(local)", "../x", "", {}}, "WS")), Fout);
}

TEST(Clients, OnbekendeClientFaaltMetZijnNaam) {
    Databasekeuze k;
    k.client = "oracle";
    Verbindingspool pool(k);
    Recordset rs(pool);
    try {
        // The pool was built without complaint: an unknown client does not come out until a
        // connection is needed.
        rs.open("select 1", bouwConnectionstring({"(local)", "D", "geheim", {}}, "WS"));
        FAIL() << "opened through an unknown client";
    } catch (const Fout& f) {
        // The whole text is compared, which also shows that nothing from the connection string,
        // such as its password, ends up in it.
        EXPECT_EQ(f.beschrijving(), "Onbekende databaseclient \"oracle\"");
    }
}

TEST(Clients, DeInstallatieKiestClientEnDialect) {
    struct Geval {
        const char* ini;
        const char* client;
        Dialect odbcDialect;
    };
    // An empty ini file gives sqlite, with the SQL Server dialect as the standing value for ODBC.
    // The client name is read without regard to case, so ODBC becomes odbc, and naming SQLite3 as
    // the driver is enough to switch the dialect.
    for (const Geval& g : std::initializer_list<Geval>{
             {"", "sqlite", Dialect::SqlServer},
             {"Databaseclient=odbc\n", "odbc", Dialect::SqlServer},
             {"Databaseclient=ODBC\nOdbcStuurprogramma=SQLite3\n", "odbc", Dialect::Sqlite},
         }) {
        SCOPED_TRACE(g.ini);
        QTemporaryDir map;
        schrijfBestand(map.filePath("artikelimport.ini"), g.ini);
        const Databasekeuze k = databasekeuze(Installatie::lees(map.path()));
        EXPECT_EQ(k.client, g.client);
        EXPECT_EQ(k.odbcDialect, g.odbcDialect);
        if (g.odbcDialect == Dialect::Sqlite) {
            ALLEEN_BUITEN_WINDOWS(odbcStandInOntbreekt);
            // The SQLite ODBC driver reaches the file in the program folder, not a server.
            maakHostDatabase(map.path(), "HOST");
            Verbindingspool pool(k);
            // A lookup that answers from an empty database proves that the settings lead to a
            // working connection and not merely to the right field values.
            Catalogus cat(pool, bouwConnectionstring({"(local)", "HOST", "pw", {}}, "WS"));
            EXPECT_EQ(cat.HaalopFiliaalnummers(), "");
        }
    }
}

TEST(Odbc, ConnectionstringVoorFreeTds) {
    Databasekeuze k;
    k.client = "odbc";
    // (local) becomes localhost with port 1433. The password p;w} needs braces because its
    // semicolon would otherwise end the value, and a closing brace inside braces is doubled, which
    // gives {p;w}}}.
    EXPECT_EQ(odbcConnectionstring(k, bouwConnectionstring({"(local)", "KORVA", "p;w}", {}}, "WS01")),
              "Driver={FreeTDS};Server=localhost;Port=1433;Database=KORVA;UID=SA;PWD={p;w}}};WSID=WS01;TDS_Version=7.4;"
              "ClientCharset=UTF-8");
    // A named instance is passed on as it is written, with nothing between its name and the next
    // semicolon.
    EXPECT_TRUE(odbcConnectionstring(k, bouwConnectionstring({"HOST\\SQL2019", "D", "", {}}, "W"))
                    .contains("Server=HOST\\SQL2019;"));
    // White space of any kind at an end of a value reaches the driver inside braces.
    EXPECT_TRUE(odbcConnectionstring(k, bouwConnectionstring({"S", "D", "\tpw\u00a0", {}}, "W"))
                    .contains("PWD={\tpw\u00a0};"));
}

TEST(Odbc, ConnectionstringVoorDeStuurprogrammasVanMicrosoft) {
    // Microsoft's drivers read the server as SQL Server's clients write it, and know none of
    // FreeTDS's keys.
    struct Geval {
        const char* server;
        bool vertrouwen;
        const char* verwacht;
    };
    // The server is rewritten in four ways: (local) gets a host name and port 1433, a bare
    // instance keeps its name and gets no port, a tcp: prefix is dropped, and an instance with a
    // port loses its name because the port already decides where to connect. The certificate key
    // appears just when trust was asked for.
    for (const Geval& g : std::initializer_list<Geval>{
             {"(local)", false, "Server=localhost,1433;Database=D;UID=SA;PWD=p;WSID=W"},
             {"HOST\\SQL2019", false, "Server=HOST\\SQL2019;Database=D;UID=SA;PWD=p;WSID=W"},
             {"tcp:10.0.0.5,14330", false, "Server=10.0.0.5,14330;Database=D;UID=SA;PWD=p;WSID=W"},
             {"HOST\\SQL2019,14330", true, "Server=HOST,14330;Database=D;UID=SA;PWD=p;WSID=W;TrustServerCertificate=yes"},
         }) {
        SCOPED_TRACE(g.server);
        Databasekeuze k;
        k.client = "odbc";
        k.odbcStuurprogramma = "ODBC Driver 18 for SQL Server";
        k.servercertificaatVertrouwen = g.vertrouwen;
        EXPECT_EQ(odbcConnectionstring(k, bouwConnectionstring({g.server, "D", "p", {}}, "W")),
                  QString("Driver={ODBC Driver 18 for SQL Server};") + g.verwacht);
    }
}

TEST(Odbc, HetStuurprogrammaDatNietIsIngesteld) {
    const QStringList beide{"SQL Server", "ODBC Driver 17 for SQL Server", "ODBC Driver 18 for SQL Server"};
    // With no driver configured, the highest version in the list is taken, even though "SQL
    // Server" stands first. The last argument picks the Windows rules; with false the list is not
    // considered and the answer is FreeTDS.
    EXPECT_EQ(kiesOdbcStuurprogramma("", beide, true), "ODBC Driver 18 for SQL Server");
    EXPECT_EQ(kiesOdbcStuurprogramma("", {"SQL Server", "ODBC Driver 17 for SQL Server"}, true),
              "ODBC Driver 17 for SQL Server");
    // "SQL Server" comes with every Windows, also when the list could not be read.
    EXPECT_EQ(kiesOdbcStuurprogramma("", {}, true), "SQL Server");
    EXPECT_EQ(kiesOdbcStuurprogramma("", beide, false), "FreeTDS");
    // A configured name is trimmed and then wins over newer drivers in the list.
    EXPECT_EQ(kiesOdbcStuurprogramma(" SQL Server ", beide, true), "SQL Server");
    // The installation's name counts, and from the ini file it reaches the connection.
    QTemporaryDir map;
    schrijfBestand(map.filePath("artikelimport.ini"), "Databaseclient=odbc\nServercertificaatVertrouwen=Ja\n");
    const Databasekeuze k = databasekeuze(Installatie::lees(map.path()));
    EXPECT_TRUE(k.servercertificaatVertrouwen);
#ifndef Q_OS_WIN
    EXPECT_EQ(k.odbcStuurprogramma, "FreeTDS");
    // The drivers the test registers are the ones the system lists.
    EXPECT_TRUE(geinstalleerdeOdbcStuurprogrammas().contains("SQLite3"));
#else
    // A driver registered as its installer does it is found and, the newest, taken. Only a
    // registration this test made is removed again.
    QSettings lijst("HKEY_LOCAL_MACHINE\\SOFTWARE\\ODBC\\ODBCINST.INI\\ODBC Drivers", QSettings::Registry64Format);
    const QString nieuwste = "ODBC Driver 18 for SQL Server";
    // Remembers whether the machine already had this driver, so that the test neither overwrites
    // nor removes a real registration.
    const bool alGeregistreerd = lijst.contains(nieuwste);
    if (!alGeregistreerd) {
        lijst.setValue(nieuwste, "Installed");
        // The value has to be written out before status can tell whether the registry accepted it.
        // Without the right to write there, the test is skipped.
        lijst.sync();
        if (lijst.status() != QSettings::NoError) GTEST_SKIP() << "no right to register an ODBC driver";
    }
    EXPECT_TRUE(geinstalleerdeOdbcStuurprogrammas().contains(nieuwste));
    EXPECT_EQ(databasekeuze(Installatie::lees(map.path())).odbcStuurprogramma, nieuwste);
    if (!alGeregistreerd) {
        lijst.remove(nieuwste);
        lijst.sync();
    }
    // Both sides must agree: a registration made by this test is gone, so the driver is no longer
    // chosen, while one that was there before still is.
    EXPECT_EQ(databasekeuze(Installatie::lees(map.path())).odbcStuurprogramma == nieuwste, alGeregistreerd);
#endif
}

TEST(Odbc, EenZwijgendeServerFaaltBinnenDeAanmeldtijd) {
    // A listener that accepts the connection and never answers.
    QTcpServer stil;
    ASSERT_TRUE(stil.listen(QHostAddress::LocalHost));
    Databasekeuze k;
    k.client = "odbc";
    // Seconds the login may take, kept far below the limit checked at the end.
    k.aanmeldTimeout = 2;
    k.odbcConnectionstring = QStringLiteral("Driver={FreeTDS};Server=127.0.0.1;Port=%1;Database=D;UID=SA;PWD=geheim;"
                                            "TDS_Version=7.4")
                                 .arg(stil.serverPort());
    Verbindingspool pool(k);
    Recordset rs(pool);
    QElapsedTimer t;
    t.start();
    try {
        // The same password is in this string and in the ODBC one above, so a message that quoted
        // either of them would be noticed.
        rs.open("select 1", "Password=geheim;Initial Catalog=D");
        FAIL() << "a silent server gave a connection";
    } catch (const Fout& f) {
        EXPECT_FALSE(f.beschrijving().contains("geheim"));
    }
    // The limit is generous compared with the 2 seconds set above. It tells a timeout that works
    // from one that is ignored, without failing on a slow machine.
    EXPECT_LT(t.elapsed(), 30000) << "the login timeout was not applied";
}

TEST(Odbc, EenGeweigerdeAanmeldingZegtWaaromInHetNederlands) {
    // A port nobody listens on, tried with the login on its own thread (Stop can end it) and
    // straight through QtSql: the Dutch reason first, FreeTDS's English after it.
    quint16 poort = 0;
    {
        QTcpServer weg;
        ASSERT_TRUE(weg.listen(QHostAddress::LocalHost));
        // The system picks a free port, and its number is kept while the listener disappears at
        // the end of this block. A connection to it is then refused at once instead of being left
        // waiting.
        poort = weg.serverPort();
    }
    for (const bool stopbaar : {true, false}) {
        SCOPED_TRACE(stopbaar);
        Databasekeuze k;
        k.client = "odbc";
        k.aanmeldTimeout = 5;
        k.odbcConnectionstring = QStringLiteral("Driver={FreeTDS};Server=127.0.0.1;Port=%1;Database=D;UID=SA;PWD=geheim;"
                                                "TDS_Version=7.4").arg(poort);
        Verbindingspool pool(k);
        // Giving the pool this callback selects the login on its own thread. It answers false each
        // time, so the login is never broken off and both routes end in the same refusal.
        if (stopbaar) pool.stopWachten = [] { return false; };
        Recordset rs(pool);
        try {
            rs.open("select 1", "Password=geheim;Initial Catalog=D");
            FAIL() << "a closed port gave a connection";
        } catch (const Fout& f) {
            // Just the beginning is fixed, because what follows the bracket comes from the driver.
            EXPECT_TRUE(f.beschrijving().startsWith("Geen verbinding met de database: de server is niet bereikbaar ("))
                << f.beschrijving().toStdString();
        }
    }
}

TEST_P(DatabaseTest, EenLegeTekstIsGeenNull) {
    // Qt binds a null QString as NULL, which equals nothing; the layer binds it as "".
    db.sql("INSERT INTO artikelinkoop (arti_internartikelnr, arti_Levnr, arti_ArtikelnrLev) VALUES (1, 17, '')");
    Recordset rs(db.pool());
    rs.open("select * from artikelinkoop where arti_artikelnrlev = ? and arti_levnr = ?", db.connectionstring(), {QString(), 17});
    // Bound as NULL, the condition would match nothing and the count would be 0. The one row found
    // is the one stored with an empty text.
    EXPECT_EQ(rs.aantalRijen(), 1);
    rs.sluit();
}

TEST_P(DatabaseTest, BijwerkenZonderSleutel) {
    // A host table may lack a primary key: the row is found by what was read in its columns
    // that compare exactly (not the floating-point and date-time ones).
    db.sql("CREATE TABLE zonder_sleutel (naam VARCHAR(20), nummer INT, bedrag FLOAT, moment DATETIME)");
    // Ordered by name and then amount, so that the lists can be compared directly. The moment
    // column is left out of the comparison.
    auto rijen = [&] { return db.rijen("SELECT naam, nummer, bedrag FROM zonder_sleutel ORDER BY naam, bedrag"); };
    // Reads the rows with this name, changes the amount and the number and saves. The number is
    // itself one of the columns used to find the row, so the search must use the value that was
    // read, 1 for row a, and not the new 7.
    auto wijzig = [&](const QString& naam, double bedrag) {
        Recordset rs(db.pool());
        rs.open("select * from zonder_sleutel where naam = ?", db.connectionstring(), {naam});
        rs.zetVeld("bedrag", bedrag);
        rs.zetVeld("nummer", 7);
        rs.bewaar();
        rs.sluit();
    };
    // Rows a and b differ in name alone, so an update that relied on the other columns would hit
    // both. Row c has a NULL number and an amount, 0.1, that binary floating point cannot hold
    // exactly.
    db.sql("INSERT INTO zonder_sleutel VALUES ('a', 1, 1.5, '2020-01-01T10:00:00'), ('b', 1, 1.5, '2020-01-01T10:00:00'), "
           "('c', NULL, 0.1, NULL)");
    wijzig("a", 2.5);
    wijzig("c", 3.5); // NULLs compare as IS NULL
    EXPECT_EQ(rijen(), (QList<QVariantList>{{"a", 7, 2.5}, {"b", 1, 1.5}, {"c", 7, 3.5}}));

    // Two rows alike in every exact column: neither is written.
    db.sql("INSERT INTO zonder_sleutel VALUES ('d', 1, 1.5, NULL), ('d', 1, 9.5, NULL)");
    // The two rows share name d and number 1 and differ in the amount, which takes no part in the
    // search. As the update cannot tell them apart it must fail, and the check below shows that
    // both amounts are still the old ones.
    EXPECT_THROW(wijzig("d", 4.5), Fout);
    EXPECT_EQ(db.rijen("SELECT bedrag FROM zonder_sleutel WHERE naam = 'd' ORDER BY bedrag"),
              (QList<QVariantList>{{1.5}, {9.5}}));

    // Changed by someone else since it was read: a conflict, not overwritten.
    Recordset rs(db.pool());
    rs.open("select * from zonder_sleutel where naam = ?", db.connectionstring(), {"b"});
    // The record set has read number 1 for this row. After this change no row matches name b with
    // number 1 any more, so the save finds nothing and has to report it.
    db.sql("UPDATE zonder_sleutel SET nummer = 99 WHERE naam = 'b'");
    rs.zetVeld("bedrag", 5.5);
    EXPECT_THROW(rs.bewaar(), Fout);
    // The other writer's 99 stays, and the amount is still 1.5 instead of 5.5.
    EXPECT_EQ(db.rijen("SELECT nummer, bedrag FROM zonder_sleutel WHERE naam = 'b'"), (QList<QVariantList>{{99, 1.5}}));
}
