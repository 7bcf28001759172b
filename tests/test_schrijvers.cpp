// The writers of the article master, branch stock and purchase records, called with a
// literal import line and checked in the database, on every client.
#include "Testinvoer.h"
#include "Hostdatabase.h"
#include "db/Catalogus.h"
#include "records/Artikelinkoop.h"
#include "records/Artikelstam.h"
#include "records/Filiaalvoorraad.h"

#include <QDateTime>
#include "Systeem.h"
#include <gtest/gtest.h>
#include <tuple>

namespace {

// Runs the three writers against a host database once per client, without a form or an import
// file. A test builds a line with regel(), sets mappings and options in set, calls stam, voorraad
// or inkoop, and then compares the stored rows and the returned Schrijfuitkomst. The writers share
// one ctx, so a mapping or option changed between two calls has to show in the next call.
// Googletest builds a new fixture object for each test, so mappings, options and recorded
// statements do not carry over from one test to another.
class Schrijvers : public ::testing::TestWithParam<Client> {
protected:
    // Members are built in the order they are declared, and that order matters: b comes from set,
    // cat needs db, and ctx takes db, cat, b and stappen. Moving ctx above one of these would hand
    // it a member that does not exist yet.
    Hostdatabase db{GetParam()};
    Bedieningset set{testinvoer()};
    // Taken once, before SetUp maps a single field. The tests go on changing set afterwards and
    // expect the writers to follow, so b has to lead to the live controls and must not be a
    // snapshot of their values.
    Importbedieningen b = set.bedieningen();
    Catalogus cat{db.pool(), db.connectionstring()};
    Stappen stappen;
    Schrijfcontext ctx{db.pool(), db.connectionstring(), cat, b.kolommen, b.opties, stappen};
    Toeslagartikelen toeslag;
    const QStringList filialen{"1", "2", "3"};
    // Statement texts in the order the pool reports them through bijSql. Tests look in it for the
    // exact text of a select.
    QStringList verzonden;

    void SetUp() override {
        if (QString(GetParam().naam).startsWith("odbc")) ALLEEN_BUITEN_WINDOWS(odbcStandInOntbreekt);
        for (const QString& f : filialen) db.sql("INSERT INTO Bdrnaam (bdr_Filiaalnr) VALUES (?)", {f.toInt()});
        // These three rows are in artikelstam before a test starts, so a count on that table has
        // to filter on the article number; an unfiltered count would be 3 too high. Their internal
        // numbers are what the link columns are compared with later.
        toeslag = {artikel("LOODTOESLAG"), artikel("VERWBIJDRAGE"), artikel("STATIEGELD")};
        // Number and sales price are mapped for all tests. A line that leaves Verkoopprijs at 0
        // therefore writes 0 over a stored price on update.
        set.map(Veld::Artikelnummer, 1);
        set.map(Veld::Verkoopprijs, 2);
        db.pool().bijSql = [this](const QString& s) { verzonden << s; };
    }

    // A line whose unmapped fields have their values for an unmapped field.
    static ImportRegel regel(const QString& nr = "A1") {
        // Supplier 17 and group 10 return in the expected rows. Group 10 is also the default of
        // artikel(), which is why regel("A1") finds the row made by artikel("A1") and leads to an
        // update instead of a second article.
        ImportRegel r;
        r.Artikelnummer = r.TecdocArtikelcode = r.ArtikelnrLev = nr;
        r.Leverancier = 17;
        r.Artikelgroep = 10;
        r.Prijseenheid = 1;
        r.Verpakkingseenheid = "st";
        r.Verkoopeenheid = r.Besteleenheid = 1;
        return r;
    }
    // Returns the internal number the database gave the new row. MAX finds it because the numbers
    // rise and nothing else inserts between the two statements.
    int artikel(const QString& nr, int groep = 10) {
        db.sql("INSERT INTO artikelstam (art_artikelnr, art_artikelgroep) VALUES (?, ?)", {nr, groep});
        return db.waarde("SELECT MAX(art_internartikelnr) FROM artikelstam").toInt();
    }
    int aantal(const QString& van) { return db.waarde("SELECT COUNT(*) FROM " + van).toInt(); }
    // Joins the subjects of the failures in the order they occurred and keeps duplicates, so a
    // failure in three branches gives the same name three times. An empty result means the writer
    // reported no failure.
    QString onderwerpen(const Schrijfuitkomst& u) {
        QStringList o;
        for (const Stapfout& f : u.fouten) o << f.onderwerp;
        return o.join(',');
    }

    Schrijfuitkomst stam(const ImportRegel& r) { return VerwerkArtikelstam(r, toeslag, ctx); }
    // Looks up the article from the line itself and returns its internal number in the result, 0
    // when there is no single match. inkoop does no such lookup: its caller has to pass the
    // number.
    Schrijfuitkomst voorraad(const ImportRegel& r) { return VerwerkFiliaalvoorraad(r, filialen, ctx); }
    Schrijfuitkomst inkoop(const ImportRegel& r, int intern) { return VerwerkArtikelinkoop(r, intern, ctx); }
};

INSTANTIATE_TEST_SUITE_P(Clients, Schrijvers, ::testing::ValuesIn(clients()), clientnaam);

} // namespace

// Each number is new in group 10, so each call creates a row. "Straße-1" keeps S, T, R, A, E and
// 1: ß has no capital of one character and the hyphen is dropped, which gives STRAE1. "é-3" gives
// 3, so a letter that does have a single capital is still dropped when that capital is outside A
// to Z.
TEST_P(Schrijvers, VerkortArtikelnummerPerTeken) {
    // Upper case character by character: a letter without a single capital is filtered out.
    const struct {
        const char* nummer;
        const char* verkort;
    } gevallen[] = {{"ab-12/x", "AB12X"}, {"Straße-1", "STRAE1"}, {"\xEF\xAC\x81x-2", "X2"}, {"é-3", "3"}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.nummer);
        const QString nummer = QString::fromUtf8(g.nummer);
        stam(regel(nummer));
        db.verwachtRij("artikelstam WHERE art_artikelnr = ?", {{"art_verkort_artikelnr", g.verkort}}, {nummer});
    }
}

TEST_P(Schrijvers, NieuwArtikel) {
    ImportRegel r = regel("ab-12/x");
    r.Verkoopprijs = 12.5;
    r.Prijseenheid = 0;
    r.Verkoopeenheid = -2;
    r.TecdocMerkcode = 161;
    r.TecdocArtikelcode = "   ";
    r.Verpakkingseenheid = "  ";
    // One second of slack, so that the comparison with TmsCreate also holds for a client that
    // stores the time in whole seconds.
    const QDateTime voor = QDateTime::currentDateTime().addSecs(-1);
    const Schrijfuitkomst u = stam(r);
    EXPECT_EQ(u.soort, Schrijfuitkomst::Aangemaakt);
    EXPECT_EQ(onderwerpen(u), "");
    db.verwachtRij("artikelstam WHERE art_artikelnr = 'ab-12/x'",
                   {{"art_verkort_artikelnr", "AB12X"},
                    {"art_Herkomst_Artikel", "XLSTXT"},
                    {"art_BTWCode", 2},
                    {"art_Kode_voorraad", 1},
                    {"art_Actief", true},
                    {"art_Verkoopblokkade", false},
                    {"art_Prijseenheid", 1},      // price unit 0 gives 1
                    {"art_Verkoopeenheid", 1.0},  // sales unit -2 gives 1
                    {"art_Verpakkingseenheid", "st"}, // only blanks gives "st"
                    {"art_TDkode", "ab-12/x"},    // a tecdoc code of blanks: the article number
                    {"art_TDMerkLevkode", 161},
                    {"art_HoofdLevnr", 17},
                    {"art_artikelgroep", 10},
                    {"art_verkoopprijs", 12.5},
                    {"art_Omschrijving", ""},
                    {"art_StatiegeldinternArtikelnr", 0}}); // no deposit: not written
    EXPECT_GE(db.waarde("SELECT TmsCreate FROM artikelstam WHERE art_artikelnr = 'ab-12/x'").toDateTime(), voor);

    // The same number in another group is another article; without a brand it has no
    // TecDoc code.
    r.Artikelgroep = 99;
    // With brand 0 the article number no longer serves as a substitute TecDoc code, although
    // TecdocArtikelcode still holds only blanks.
    r.TecdocMerkcode = 0;
    EXPECT_EQ(stam(r).soort, Schrijfuitkomst::Aangemaakt);
    EXPECT_EQ(aantal("artikelstam WHERE art_artikelnr = 'ab-12/x'"), 2);
    // COALESCE lets the check accept both NULL and an empty text, since either one means that
    // there is no code.
    db.verwachtRij("artikelstam WHERE art_artikelnr = 'ab-12/x' AND art_artikelgroep = 99",
                   {{"COALESCE(art_TDkode, '')", ""}, {"art_TDMerkLevkode", 0}});
}

TEST_P(Schrijvers, BijwerkenOnderVoorwaarden) {
    // Popcode is mapped while the line leaves it empty, so the stored 'POP' has to be cleared. An
    // unmapped Popcode would not show that difference.
    set.map(Veld::Popcode, 3);
    // The stored values differ from what the line would write, so a column that was kept can be
    // told from one that was overwritten. TmsUpdate lies in 2000 to make a new time stamp visible.
    db.sql("INSERT INTO artikelstam (art_artikelnr, art_artikelgroep, art_Omschrijving, art_verkoopprijs, "
           "art_Kourantheidskode, art_Barcode, art_StatiegeldinternArtikelnr, art_StatieGeld, art_TDkode, "
           "art_TDMerkLevkode, art_Verpakkingseenheid, art_Prijseenheid, TmsUpdate) VALUES "
           "('A1', 10, 'oud', 9, 'POP', '123', 77, 2.5, 'TD', 5, 'doos', 6, '2000-01-01T00:00:00')");
    set.optie(Optie::EanOverschrijven).setValue(1);
    // This option chooses the article that the disposal contribution is linked to: on gives the
    // number of LOODTOESLAG, off gives that of VERWBIJDRAGE. The amount 1.5 is written to
    // art_Verwbijdr.
    set.optie(Optie::IsLoodtoeslag).setValue(1);
    ImportRegel r = regel();
    r.Omschrijving = "nieuw"; // the description option is off
    r.Verwijderingsbijdrage = 1.5;
    const Schrijfuitkomst u = stam(r);
    EXPECT_EQ(u.soort, Schrijfuitkomst::Bijgewerkt);
    EXPECT_EQ(onderwerpen(u), "");
    db.verwachtRij("artikelstam WHERE art_artikelnr = 'A1'",
                   {{"art_Omschrijving", "oud"},
                    {"art_verkoopprijs", 0.0},      // mapped and 0: written
                    {"art_Kourantheidskode", ""},   // mapped and empty: written
                    {"art_Barcode", "123"},         // an empty EAN is kept
                    {"art_StatiegeldinternArtikelnr", 77}, // deposit 0: the link stays
                    {"art_StatieGeld", 2.5},
                    {"art_VerwbijdrinternArtikelnr", toeslag.loodtoeslag},
                    {"art_Verwbijdr", 1.5},
                    {"art_TDkode", "TD"}, // brand 0: kept
                    {"art_TDMerkLevkode", 5},
                    {"art_Verpakkingseenheid", "st"}, // the unmapped member "st" is written
                    {"art_Prijseenheid", 1}});
    // Any date between the stored 2000 and the present would do as a boundary; the exact time of
    // the update is not compared.
    EXPECT_GT(db.waarde("SELECT TmsUpdate FROM artikelstam WHERE art_artikelnr = 'A1'").toDateTime(),
              QDateTime(QDate(2020, 1, 1), QTime()));

    set.optie(Optie::IsLoodtoeslag).setValue(0);
    set.optie(Optie::OmschrijvingOverschrijven).setValue(1);
    r.EANnummer = "871";
    // A new EAN without its option: the stored one stays.
    set.optie(Optie::EanOverschrijven).setValue(0);
    // In this call the description option is on and the EAN option off, so one update has to
    // replace 'oud' by 'nieuw' and still leave barcode 123 alone. The next call differs only in
    // the EAN option and stores 871.
    stam(r);
    db.verwachtRij("artikelstam WHERE art_artikelnr = 'A1'", {{"art_Barcode", "123"}, {"art_Omschrijving", "nieuw"}});
    set.optie(Optie::EanOverschrijven).setValue(1);
    stam(r);
    db.verwachtRij("artikelstam WHERE art_artikelnr = 'A1'", {{"art_VerwbijdrinternArtikelnr", toeslag.verwbijdrage},
                                                              {"art_Omschrijving", "nieuw"},
                                                              {"art_Barcode", "871"}});
}

TEST_P(Schrijvers, AlleenPrijsupdateEnTweeTreffers) {
    // With this option on, an unknown article is not created and that is not a failure: the
    // outcome is Niets with an empty list. The option stays on for the rest of the test, where an
    // existing article does get its price.
    set.optie(Optie::AlleenPrijsupdate).setValue(1);
    Schrijfuitkomst u = stam(regel());
    EXPECT_EQ(u.soort, Schrijfuitkomst::Niets);
    EXPECT_TRUE(u.fouten.empty());
    EXPECT_EQ(aantal("artikelstam WHERE art_artikelnr = 'A1'"), 0);
    // Because no article was made, the stock writer finds none either and reports internal number
    // 0.
    EXPECT_EQ(voorraad(regel()).internArtikelnr, 0);

    // Two matches: only the first returned is updated, and the internal number is ambiguous,
    // so the line gets no stock records.
    db.sql("INSERT INTO artikelstam (art_artikelnr, art_artikelgroep, art_verkoopprijs) VALUES ('A1', 10, 1)");
    db.sql("INSERT INTO artikelstam (art_artikelnr, art_artikelgroep, art_verkoopprijs) VALUES ('A1', 10, 1)");
    ImportRegel r = regel();
    r.Verkoopprijs = 5;
    EXPECT_EQ(stam(r).soort, Schrijfuitkomst::Bijgewerkt);
    // The row with the lowest internal number goes from 1 to 5 and its duplicate stays at 1. The
    // sort order in this query only makes the comparison repeatable.
    EXPECT_EQ(db.rijen("SELECT art_verkoopprijs FROM artikelstam WHERE art_artikelnr = 'A1' ORDER BY art_internartikelnr"),
              (QList<QVariantList>{{5.0}, {1.0}}));
    u = voorraad(r);
    EXPECT_EQ(u.internArtikelnr, 0);
    EXPECT_EQ(u.soort, Schrijfuitkomst::Niets);
    EXPECT_EQ(aantal("artikelvrrdgeg"), 0);
}

TEST_P(Schrijvers, EenGeweigerdeOpslagIsGeenAanmaakOfUpdate) {
    if (!db.isSqlite()) GTEST_SKIP() << "the refusing triggers are written for SQLite";
    // RAISE(ABORT) makes SQLite undo the statement and return the given text as the error. One
    // trigger guards inserts of FOUT and the other updates of BESTAAT, so the two numbers reach
    // the two different save paths.
    db.sql("CREATE TRIGGER weiger_nieuw BEFORE INSERT ON artikelstam WHEN NEW.art_artikelnr = 'FOUT' "
           "BEGIN SELECT RAISE(ABORT, 'geweigerd'); END");
    db.sql("CREATE TRIGGER weiger_wijziging BEFORE UPDATE ON artikelstam WHEN OLD.art_artikelnr = 'BESTAAT' "
           "BEGIN SELECT RAISE(ABORT, 'geweigerd'); END");
    // Has to exist before the loop, otherwise BESTAAT would be inserted and the update trigger
    // would never fire. The insert itself passes, because the insert trigger looks only at FOUT.
    artikel("BESTAAT");
    for (const char* nr : {"FOUT", "BESTAAT"}) {
        SCOPED_TRACE(nr);
        const Schrijfuitkomst u = stam(regel(nr));
        EXPECT_EQ(u.soort, Schrijfuitkomst::Niets);
        // A fatal check, because the next lines read element 0. The single failure names the table
        // and not a column: the record as a whole was refused, and the outcome is Niets so that it
        // is not counted as created or updated.
        ASSERT_EQ(u.fouten.size(), 1u);
        EXPECT_EQ(u.fouten[0].onderwerp, "artikelstam");
        EXPECT_TRUE(u.fouten[0].reden.contains("geweigerd")) << u.fouten[0].reden.toStdString();
    }
}

TEST_P(Schrijvers, EenTeLangeWaardeFaaltMaarHetRecordWordtOpgeslagen) {
    ImportRegel r = regel();
    r.TecdocMerkcode = 161;
    // Seventy characters do not fit art_TDkode. The failure is reported under the name of the
    // column, that column stays empty, and the other columns, such as the brand code 161, are
    // stored all the same.
    r.TecdocArtikelcode = QString(70, u'T');
    const Schrijfuitkomst u = stam(r);
    EXPECT_EQ(u.soort, Schrijfuitkomst::Aangemaakt);
    EXPECT_EQ(onderwerpen(u), "art_TDkode");
    db.verwachtRij("artikelstam WHERE art_artikelnr = 'A1'", {{"art_TDkode", ""}, {"art_TDMerkLevkode", 161}});
}

TEST_P(Schrijvers, VoorraadNieuwEnBestaand) {
    set.map(Veld::Inkoopprijs, 3);
    const int intern = artikel("A1");
    ImportRegel r = regel();
    r.Inkoopprijs = 12.5;
    // The average purchase price is stored per single piece: 12.5 divided by price unit 10 gives
    // 1.25 in each of the three branches.
    r.Prijseenheid = 10;
    Schrijfuitkomst u = voorraad(r);
    EXPECT_EQ(u.internArtikelnr, intern);
    EXPECT_EQ(u.soort, Schrijfuitkomst::Aangemaakt);
    // Compares the full statement text, including letter case, spaces and the \r\n line ends.
    // Changing only the layout of the query in the writer makes this check fail.
    EXPECT_TRUE(verzonden.contains("select * from artikelvrrdgeg where avr_internartikelnr=?\r\n and avr_filiaalnr = ?\r\n"));
    EXPECT_EQ(db.waarde("SELECT COUNT(*) FROM artikelvrrdgeg WHERE avr_InternArtikelnr = ?", {intern}).toInt(), 3);
    EXPECT_EQ(db.rijen("SELECT avr_Filiaalnr, avr_GemiddeldeInkoopPrijs, avr_Minimaal, avr_Maximaal FROM artikelvrrdgeg "
                       "ORDER BY avr_Filiaalnr"),
              (QList<QVariantList>{{1, 1.25, 0.0, 0.0}, {2, 1.25, 0.0, 0.0}, {3, 1.25, 0.0, 0.0}}));

    // Existing records, option off, Min and Max unmapped: stored unchanged.
    db.sql("UPDATE artikelvrrdgeg SET TmsUpdate = '2000-01-01T00:00:00', avr_Minimaal = 4");
    // Taken over, this line would give an average of 20 / 1 = 20. With the option off 1.25 stays,
    // and so does the old TmsUpdate, yet the outcome is still Bijgewerkt.
    r.Inkoopprijs = 20;
    r.Prijseenheid = 1;
    u = voorraad(r);
    EXPECT_EQ(u.soort, Schrijfuitkomst::Bijgewerkt);
    EXPECT_EQ(aantal("artikelvrrdgeg WHERE avr_GemiddeldeInkoopPrijs = 1.25 AND TmsUpdate = '2000-01-01T00:00:00' "
                     "AND avr_Minimaal = 4"), 3);

    // Option on, purchase price 0: the average becomes 0 and TmsUpdate moves; Min mapped and
    // 0 on the line is written.
    set.map(Veld::Min, 5);
    // With this option on, the purchase price of the line replaces the stored average even when it
    // is 0. Without it the average of an existing stock record is left alone.
    set.optie(Optie::AltijdGIPOvernemen).setValue(1);
    r.Inkoopprijs = 0;
    voorraad(r);
    EXPECT_EQ(aantal("artikelvrrdgeg WHERE avr_GemiddeldeInkoopPrijs = 0 AND TmsUpdate > '2001' AND avr_Minimaal = 0"), 3);
    // Still one record per branch: the second and third call updated and did not insert.
    EXPECT_EQ(aantal("artikelvrrdgeg"), 3);
}

TEST_P(Schrijvers, VoorraadMetPrijseenheidNulEnDubbeleRecords) {
    set.map(Veld::Max, 5);
    const int intern = artikel("A1");
    ImportRegel r = regel();
    r.Inkoopprijs = 10;
    r.Prijseenheid = 0;
    r.Max = 8;
    // No average purchase price without a price unit: one failure per branch, the rest is written.
    const Schrijfuitkomst u = voorraad(r);
    // The price cannot be divided by unit 0, so that one column fails in each of the three
    // branches. The failure does not stop the record: Max 8 is stored and the average stays 0.
    EXPECT_EQ(onderwerpen(u), "avr_GemiddeldeInkoopPrijs,avr_GemiddeldeInkoopPrijs,avr_GemiddeldeInkoopPrijs");
    EXPECT_EQ(aantal("artikelvrrdgeg WHERE avr_Maximaal = 8 AND avr_GemiddeldeInkoopPrijs = 0"), 3);

    // Two stock records for one branch: only the first returned is updated.
    db.sql("INSERT INTO artikelvrrdgeg (avr_Filiaalnr, avr_InternArtikelnr, avr_Maximaal) VALUES (1, ?, 8)", {intern});
    r.Prijseenheid = 1;
    r.Max = 9;
    EXPECT_TRUE(voorraad(r).fouten.empty());
    // Branch 1 now has two records. The one with the lower avr_Id was made by the writer and goes
    // to 9; the one inserted by hand keeps 8.
    EXPECT_EQ(db.rijen("SELECT avr_Maximaal FROM artikelvrrdgeg WHERE avr_Filiaalnr = 1 ORDER BY avr_Id"),
              (QList<QVariantList>{{9.0}, {8.0}}));
}

TEST_P(Schrijvers, InkoopNieuwEnBijwerken) {
    // Mapping the order unit decides what a 0 on the line does: a new record gets 1, an existing
    // record keeps its own value. Inkoopprijs is left unmapped here, and its value 3 is still
    // stored on creation.
    set.map(Veld::Besteleenheid, 4);
    const int intern = artikel("A1");
    ImportRegel r = regel();
    r.Prijseenheid = 100;
    r.Besteleenheid = 0;
    r.Inkoopprijs = 3;
    EXPECT_EQ(inkoop(r, intern).soort, Schrijfuitkomst::Aangemaakt);
    EXPECT_TRUE(verzonden.contains("select * from artikelinkoop where arti_internartikelnr=?\r\nand arti_levnr=?\r\n"));
    // Selects by article only, which gives one row as long as supplier 17 is the only one. After
    // supplier 23 is added, the test uses other queries.
    const QString rij = QStringLiteral("artikelinkoop WHERE arti_internartikelnr = %1").arg(intern);
    db.verwachtRij(rij, {{"arti_Levnr", 17},
                         {"arti_ArtikelnrLev", "A1"},
                         {"arti_Inkoopprijs", 3.0},
                         {"arti_Besteleenheid", 1.0}, // order unit 0 gives 1
                         {"arti_Prijseenheid", 1},    // whatever the line's price unit
                         {"arti_valuta", "EUR"},
                         {"arti_Verpakkingseenheid", "st"},
                         {"Arti_Verpakkingsfactor", 1.0}});

    // An update resets discount and deposit, keeps the unmapped price, keeps the order unit
    // when the line's is 0.
    db.sql("UPDATE artikelinkoop SET arti_Inkoopprijs = 7, arti_Inkoophandelskorting = 10, arti_statiegeld = 2, "
           "arti_valuta = 'USD', arti_Besteleenheid = 6");
    // The same line as for the creation. Price 7 and order unit 6 survive, while discount, deposit
    // and currency are set back to 0, 0 and EUR.
    EXPECT_EQ(inkoop(r, intern).soort, Schrijfuitkomst::Bijgewerkt);
    db.verwachtRij(rij, {{"arti_Inkoopprijs", 7.0},
                         {"arti_Inkoophandelskorting", 0.0},
                         {"arti_statiegeld", 0.0},
                         {"arti_valuta", "EUR"},
                         {"arti_Besteleenheid", 6.0}});

    // Unmapped, the order unit is 1 and written on every update; a mapped price of 0 is written.
    set.vak(Veld::Besteleenheid).setText("");
    // Price 0 was kept away from the stored 7 while the field was unmapped. Once it is mapped, the
    // 0 counts as a value from the file and is written.
    set.map(Veld::Inkoopprijs, 3);
    r.Besteleenheid = 1;
    r.Inkoopprijs = 0;
    inkoop(r, intern);
    db.verwachtRij(rij, {{"arti_Inkoopprijs", 0.0}, {"arti_Besteleenheid", 1.0}});

    // Another supplier gets a record of its own; two records of one supplier stay untouched.
    r.Leverancier = 23;
    inkoop(r, intern);
    EXPECT_EQ(db.rijen("SELECT arti_Levnr FROM artikelinkoop ORDER BY arti_Levnr"), (QList<QVariantList>{{17}, {23}}));
    db.sql("INSERT INTO artikelinkoop (arti_internartikelnr, arti_Levnr, arti_valuta) VALUES (?, 23, 'USD')", {intern});
    // Supplier 23 now has two records for this article. The writer changes neither and reports no
    // failure, so the outcome is Niets.
    const Schrijfuitkomst u = inkoop(r, intern);
    EXPECT_EQ(u.soort, Schrijfuitkomst::Niets);
    EXPECT_TRUE(u.fouten.empty());
    // A purchase update writes EUR, as shown above, so a remaining USD row proves that this record
    // was not touched.
    EXPECT_EQ(aantal("artikelinkoop WHERE arti_valuta = 'USD'"), 1);
}

TEST_P(Schrijvers, EenMisluktLidLaatZijnKolommenStaan) {
    // A member that could not be read holds its value for an unmapped field. Without the mark
    // the update writes that value over the stored one; with it the stored value stays.
    for (Veld v : {Veld::Verkoopprijs, Veld::Inkoopprijs, Veld::Popcode, Veld::Min, Veld::Max}) set.map(v, 3);
    for (Optie o : {Optie::OmschrijvingOverschrijven, Optie::AltijdGIPOvernemen}) set.optie(o).setValue(1);
    const int intern = artikel("A1");
    // Puts the stored state back before each run. Stock and purchase rows are deleted and inserted
    // again so that the writers take the update path, with values that differ from what an
    // unmarked member would write.
    auto bewaard = [&] {
        db.sql("UPDATE artikelstam SET art_Omschrijving = 'oud', art_verkoopprijs = 9, art_Verpakkingseenheid = 'doos', "
               "art_Verkoopeenheid = 6, art_Prijseenheid = 6, art_Kourantheidskode = 'POP', art_TDkode = 'TD', "
               "art_TDMerkLevkode = 5 WHERE art_internartikelnr = ?", {intern});
        db.sql("DELETE FROM artikelvrrdgeg");
        db.sql("DELETE FROM artikelinkoop");
        for (const QString& f : filialen)
            db.sql("INSERT INTO artikelvrrdgeg (avr_Filiaalnr, avr_InternArtikelnr, avr_GemiddeldeInkoopPrijs, avr_Minimaal, "
                   "avr_Maximaal) VALUES (?, ?, 3, 4, 8)", {f.toInt(), intern});
        db.sql("INSERT INTO artikelinkoop (arti_internartikelnr, arti_Levnr, arti_ArtikelnrLev, arti_Inkoopprijs, "
               "arti_Besteleenheid) VALUES (?, 17, 'LEV', 7, 6)", {intern});
    };
    const struct {
        Veld veld;
        const char* tabel;
        const char* kolom;
        QVariant opgeslagen;
        QVariant zonderMarkering; // what the update writes when the member is not marked
        // Changes the line where the default would not reach the column. With brand 0 the TecDoc
        // columns are kept anyway, so those rows set a brand; otherwise the marked and unmarked
        // runs would look the same. A marked brand protects both the brand column and the code
        // column.
        std::function<void(ImportRegel&)> regel = {};
    } gevallen[] = {
        {Veld::Omschrijving, "artikelstam", "art_Omschrijving", "oud", ""},
        {Veld::Verkoopprijs, "artikelstam", "art_verkoopprijs", 9.0, 0.0},
        {Veld::Verpakkingseenheid, "artikelstam", "art_Verpakkingseenheid", "doos", "st"},
        {Veld::Verkoopeenheid, "artikelstam", "art_Verkoopeenheid", 6.0, 1.0},
        {Veld::Prijseenheid, "artikelstam", "art_Prijseenheid", 6, 1},
        {Veld::Popcode, "artikelstam", "art_Kourantheidskode", "POP", ""},
        {Veld::TecdocMerkcode, "artikelstam", "art_TDMerkLevkode", 5, 12, [](ImportRegel& r) { r.TecdocMerkcode = 12; }},
        {Veld::TecdocMerkcode, "artikelstam", "art_TDkode", "TD", "A1", [](ImportRegel& r) { r.TecdocMerkcode = 12; }},
        {Veld::TecdocArtikelcode, "artikelstam", "art_TDkode", "TD", "A1", [](ImportRegel& r) { r.TecdocMerkcode = 161; }},
        {Veld::Inkoopprijs, "artikelvrrdgeg", "avr_GemiddeldeInkoopPrijs", 3.0, 0.0},
        {Veld::Prijseenheid, "artikelvrrdgeg", "avr_GemiddeldeInkoopPrijs", 3.0, 10.0, [](ImportRegel& r) { r.Inkoopprijs = 10; }},
        {Veld::Min, "artikelvrrdgeg", "avr_Minimaal", 4.0, 0.0},
        {Veld::Max, "artikelvrrdgeg", "avr_Maximaal", 8.0, 0.0},
        {Veld::ArtikelnrLev, "artikelinkoop", "arti_ArtikelnrLev", "LEV", "A1"},
        {Veld::Inkoopprijs, "artikelinkoop", "arti_Inkoopprijs", 7.0, 0.0},
        {Veld::Besteleenheid, "artikelinkoop", "arti_Besteleenheid", 6.0, 1.0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(::testing::Message() << veldinfo(g.veld).naam.toStdString() << " " << g.kolom);
        // Builds the table and condition for the row to check. Stock has three rows per article,
        // so branch 2 is picked; the other two tables have one row for this article.
        const QString rij = QStringLiteral("%1 WHERE %2 = %3")
                                .arg(g.tabel, g.tabel == QLatin1String("artikelstam") ? "art_internartikelnr"
                                              : g.tabel == QLatin1String("artikelvrrdgeg") ? "avr_InternArtikelnr"
                                                                                           : "arti_internartikelnr")
                                .arg(intern) + (g.tabel == QLatin1String("artikelvrrdgeg") ? " AND avr_Filiaalnr = 2" : "");
        // The unmarked run is the control: it shows that the column really is overwritten, so the
        // kept value in the marked run is due to the mark.
        for (const bool gemarkeerd : {true, false}) {
            bewaard();
            ImportRegel r = regel();
            if (g.regel) g.regel(r);
            if (gemarkeerd) r.markeerMislukt(g.veld);
            EXPECT_EQ(stam(r).soort, Schrijfuitkomst::Bijgewerkt);
            EXPECT_EQ(voorraad(r).internArtikelnr, intern);
            EXPECT_EQ(inkoop(r, intern).soort, Schrijfuitkomst::Bijgewerkt);
            // Leaving out the columns of a marked member must not itself be recorded as a step in
            // the shared context.
            EXPECT_TRUE(stappen.neem().empty());
            db.verwachtRij(rij, {{g.kolom, gemarkeerd ? g.opgeslagen : g.zonderMarkering}});
        }
    }
}

TEST_P(Schrijvers, DeGemaptTestIsEenStap) {
    // A box whose Val-style reading overflows fails the writer's "is the field mapped" test:
    // counted, the test's yes-branch follows, and the record is still stored.
    const int intern = artikel("A1");
    // Stock and purchase records exist beforehand, because the mapping matters on an update: that
    // is where the test decides whether a stored value may be replaced.
    for (const QString& f : filialen)
        db.sql("INSERT INTO artikelvrrdgeg (avr_Filiaalnr, avr_InternArtikelnr) VALUES (?, ?)", {f.toInt(), intern});
    db.sql("INSERT INTO artikelinkoop (arti_internartikelnr, arti_Levnr) VALUES (?, 17)", {intern});
    const struct {
        Veld veld;
        std::function<Schrijfuitkomst()> schrijf;
        const char* rij;
        const char* kolom;
        QVariant waarde;
        // Min and Max are tested again for each stock record, so the three branches give three
        // failures. The article and purchase writers handle one record and give one.
        int keer; // once per record
    } gevallen[] = {
        {Veld::Verkoopprijs, [&] { return stam(regel()); }, "artikelstam WHERE art_artikelnr = 'A1'", "art_verkoopprijs", 0.0, 1},
        {Veld::Popcode, [&] { return stam(regel()); }, "artikelstam WHERE art_artikelnr = 'A1'", "art_Kourantheidskode", "", 1},
        {Veld::Min, [&] { return voorraad(regel()); }, "artikelvrrdgeg WHERE avr_Filiaalnr = 2", "avr_Minimaal", 0.0, 3},
        {Veld::Max, [&] { return voorraad(regel()); }, "artikelvrrdgeg WHERE avr_Filiaalnr = 2", "avr_Maximaal", 0.0, 3},
        {Veld::Inkoopprijs, [&] { return inkoop(regel(), intern); }, "artikelinkoop", "arti_Inkoopprijs", 0.0, 1},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(veldinfo(g.veld).naam.toStdString());
        db.sql("UPDATE artikelstam SET art_verkoopprijs = 9, art_Kourantheidskode = 'POP' WHERE art_artikelnr = 'A1'");
        db.sql("UPDATE artikelvrrdgeg SET avr_Minimaal = 4, avr_Maximaal = 8");
        db.sql("UPDATE artikelinkoop SET arti_Inkoopprijs = 7");
        // A double ends near 1.8e308, so 1e999 cannot be represented and reading the box fails.
        set.vak(g.veld).setText("1e999");
        Schrijfuitkomst u;
        // The overflow has to come back as a failure in the outcome. An exception that left the
        // writer would cost the whole record.
        ASSERT_NO_THROW(u = g.schrijf());
        EXPECT_EQ(u.soort, Schrijfuitkomst::Bijgewerkt);
        // The subject is the name of the field, not of the column as with a value that is too
        // long. For Min the expected text is that name three times, joined by commas.
        QStringList verwacht;
        for (int i = 0; i < g.keer; ++i) verwacht << veldinfo(g.veld).naam;
        EXPECT_EQ(onderwerpen(u), verwacht.join(','));
        // The stored 9, 'POP', 4, 8 or 7 has been replaced by the line's 0 or empty text, which
        // shows that the field was treated as mapped.
        db.verwachtRij(g.rij, {{g.kolom, g.waarde}});
        // Verkoopprijs gets back the mapping from SetUp and the other boxes are emptied. A box
        // left at 1e999 would add its own failures to the next case: Max would then also report
        // Min.
        set.vak(g.veld).setText(g.veld == Veld::Verkoopprijs ? "2" : "");
    }
}

TEST_P(Schrijvers, ElkVeldBereiktZijnKolom) {
    // Every field of the table walked through a create and an update: the column it feeds
    // holds the line's value, or, where the row says so, only a new record gets it. A field
    // without a row here fails, so a new field cannot reach the database unchecked.
    for (const Veldinfo& v : alleVelden()) set.map(v.veld, 1 + static_cast<int>(v.veld));
    for (Optie o : {Optie::OmschrijvingOverschrijven, Optie::EanOverschrijven, Optie::AltijdGIPOvernemen})
        set.optie(o).setValue(1);
    const struct {
        Veld veld;
        const char* tabel;
        const char* kolom;
        // Sets the member under test and, where the column depends on it, a second one. A price
        // unit of 4 needs a purchase price: 8.0 / 4 gives an average of 2.0. A TecDoc code is
        // stored only with a brand, so that row sets 161 as well.
        std::function<void(ImportRegel&)> zet;
        // Left invalid for the article number, whose expected value depends on the sequence number
        // and is taken from the line itself.
        QVariant waarde;
        // Doubles as a switch: a null pointer means that an update has to write the column, and a
        // text means that the stored value must stay. The text also appears in the trace of a
        // failing check.
        const char* alleenNieuw = nullptr; // why an update leaves the column as it is
    } gevallen[] = {
        {Veld::Leverancier, "artikelstam", "art_HoofdLevnr", [](ImportRegel& r) { r.Leverancier = 23; }, 23,
         "the main supplier is the first one's; another supplier gets a purchase record of its own"},
        {Veld::Leverancier, "artikelinkoop", "arti_Levnr", [](ImportRegel& r) { r.Leverancier = 23; }, 23,
         "the purchase record is found by its supplier"},
        {Veld::Artikelgroep, "artikelstam", "art_artikelgroep", [](ImportRegel& r) { r.Artikelgroep = 44; }, 44,
         "the article is found by number and group"},
        {Veld::Artikelnummer, "artikelstam", "art_artikelnr", [](ImportRegel& r) { r.Artikelnummer += "X"; }, {},
         "the article is found by number and group"},
        {Veld::Zoekcode1, "artikelstam", "art_Zoekindex1", [](ImportRegel& r) { r.Zoekcode1 = "Z1"; }, "Z1"},
        {Veld::Zoekcode2, "artikelstam", "art_Zoekindex2", [](ImportRegel& r) { r.Zoekcode2 = "Z2"; }, "Z2"},
        {Veld::EANnummer, "artikelstam", "art_Barcode", [](ImportRegel& r) { r.EANnummer = "8712345678906"; },
         "8712345678906"},
        {Veld::Omschrijving, "artikelstam", "art_Omschrijving", [](ImportRegel& r) { r.Omschrijving = "Nieuw"; }, "Nieuw"},
        {Veld::Verkoopprijs, "artikelstam", "art_verkoopprijs", [](ImportRegel& r) { r.Verkoopprijs = 12.5; }, 12.5},
        {Veld::Inkoopprijs, "artikelinkoop", "arti_Inkoopprijs", [](ImportRegel& r) { r.Inkoopprijs = 8.0; }, 8.0},
        {Veld::Inkoopprijs, "artikelvrrdgeg", "avr_GemiddeldeInkoopPrijs", [](ImportRegel& r) { r.Inkoopprijs = 8.0; },
         8.0},
        {Veld::Prijseenheid, "artikelstam", "art_Prijseenheid", [](ImportRegel& r) { r.Prijseenheid = 4; }, 4},
        {Veld::Prijseenheid, "artikelvrrdgeg", "avr_GemiddeldeInkoopPrijs",
         [](ImportRegel& r) { r.Inkoopprijs = 8.0, r.Prijseenheid = 4; }, 2.0},
        {Veld::Verpakkingseenheid, "artikelstam", "art_Verpakkingseenheid",
         [](ImportRegel& r) { r.Verpakkingseenheid = "doos"; }, "doos"},
        {Veld::Verkoopeenheid, "artikelstam", "art_Verkoopeenheid", [](ImportRegel& r) { r.Verkoopeenheid = 6; }, 6.0},
        {Veld::Besteleenheid, "artikelinkoop", "arti_Besteleenheid", [](ImportRegel& r) { r.Besteleenheid = 12; }, 12.0},
        {Veld::Popcode, "artikelstam", "art_Kourantheidskode", [](ImportRegel& r) { r.Popcode = "POP"; }, "POP"},
        {Veld::ArtikelnrLev, "artikelinkoop", "arti_ArtikelnrLev", [](ImportRegel& r) { r.ArtikelnrLev = "LEV-9"; },
         "LEV-9"},
        {Veld::TecdocMerkcode, "artikelstam", "art_TDMerkLevkode", [](ImportRegel& r) { r.TecdocMerkcode = 161; }, 161},
        {Veld::TecdocArtikelcode, "artikelstam", "art_TDkode",
         [](ImportRegel& r) { r.TecdocMerkcode = 161, r.TecdocArtikelcode = "TD-1"; }, "TD-1"},
        {Veld::Statiegeld, "artikelstam", "art_StatieGeld", [](ImportRegel& r) { r.Statiegeld = 0.25; }, 0.25},
        {Veld::Verwijderingsbijdrage, "artikelstam", "art_Verwbijdr", [](ImportRegel& r) { r.Verwijderingsbijdrage = 1.5; },
         1.5},
        {Veld::Min, "artikelvrrdgeg", "avr_Minimaal", [](ImportRegel& r) { r.Min = 3; }, 3.0},
        {Veld::Max, "artikelvrrdgeg", "avr_Maximaal", [](ImportRegel& r) { r.Max = 9; }, 9.0},
    };
    for (const Veldinfo& v : alleVelden()) {
        bool gevonden = false;
        // One field may have several rows, such as Inkoopprijs for purchase and stock, so it is
        // enough that at least one row matches.
        for (const auto& g : gevallen) gevonden |= g.veld == v.veld;
        EXPECT_TRUE(gevonden) << v.naam.toStdString() << " has no column here: say where it is written";
    }

    int volgnummer = 0;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(::testing::Message() << veldinfo(g.veld).naam.toStdString() << " " << g.kolom);
        // The three writers as a run calls them; the branch stock's record names the article.
        auto schrijf = [&](const ImportRegel& r) {
            // The order is needed: voorraad has to find the article that stam has just created,
            // and inkoop needs the internal number that voorraad returns.
            const Schrijfuitkomst a = stam(r);
            const Schrijfuitkomst vrd = voorraad(r);
            const Schrijfuitkomst ink = inkoop(r, vrd.internArtikelnr);
            EXPECT_EQ(onderwerpen(a) + onderwerpen(vrd) + onderwerpen(ink), "");
            return std::tuple{a.soort, vrd.internArtikelnr};
        };
        // The record of this article; a purchase record is also the supplier's.
        auto rij = [&](int intern, const ImportRegel& r) {
            // The first arg call fills %1 and %2 together; the next two fill the lowest marker
            // left, so %3 gets the internal number and %4 the extra condition. Changing the order
            // of the calls would put the values in the wrong places.
            return QStringLiteral("%1 WHERE %2 = %3%4")
                .arg(g.tabel,
                     g.tabel == QLatin1String("artikelstam")      ? "art_internartikelnr"
                     : g.tabel == QLatin1String("artikelvrrdgeg") ? "avr_InternArtikelnr"
                                                                  : "arti_internartikelnr")
                .arg(intern)
                .arg(g.tabel == QLatin1String("artikelvrrdgeg") ? QStringLiteral(" AND avr_Filiaalnr = 1")
                     : g.tabel == QLatin1String("artikelinkoop") ? QStringLiteral(" AND arti_Levnr = %1").arg(r.Leverancier)
                                                                 : QString());
        };

        // A new record: the column has the line's value.
        ImportRegel nieuw = regel(QStringLiteral("V%1").arg(++volgnummer));
        // Each case uses two fresh numbers, so it never meets an article of an earlier case. The
        // fourth case, for the article number, starts from V7 and stores V7X; its existing article
        // is V8.
        g.zet(nieuw);
        const auto [soortNieuw, nieuwIntern] = schrijf(nieuw);
        EXPECT_EQ(soortNieuw, Schrijfuitkomst::Aangemaakt);
        const QVariant verwacht = g.waarde.isValid() ? g.waarde : QVariant(nieuw.Artikelnummer);
        db.verwachtRij(rij(nieuwIntern, nieuw), {{g.kolom, verwacht}});

        // A stored record the line comes back for.
        const ImportRegel oud = regel(QStringLiteral("V%1").arg(++volgnummer));
        // Stores the line without the change first. That gives the internal number by which the
        // same row is found again after the second run.
        const int intern = std::get<1>(schrijf(oud));
        const QVariant voor = db.waarde("SELECT " + QString(g.kolom) + " FROM " + rij(intern, oud));
        // If the stored value already equalled the expected one, an update that skipped the column
        // would pass unnoticed. This stops the test when a row is added with a default as its
        // value.
        ASSERT_NE(voor.toString(), verwacht.toString()) << "the stored value must differ for the update to show";
        ImportRegel r = oud;
        g.zet(r);
        const auto [soort, bijgewerkt] = schrijf(r);
        if (g.alleenNieuw) {
            // A key: the line finds another record or none, and the stored one keeps its value.
            SCOPED_TRACE(g.alleenNieuw);
            // Searches with the old line, because the changed one may carry another supplier. For
            // arti_Levnr the record of supplier 17 must still be there, next to the new one for
            // 23.
            db.verwachtRij(rij(intern, oud), {{g.kolom, voor}});
        } else {
            EXPECT_EQ(soort, Schrijfuitkomst::Bijgewerkt);
            // The same internal number shows that the line came back to the stored article and did
            // not make a second one.
            EXPECT_EQ(bijgewerkt, intern);
            db.verwachtRij(rij(intern, r), {{g.kolom, verwacht}});
        }
    }
}
