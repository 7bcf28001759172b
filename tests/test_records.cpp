// The writers of the article master, branch stock and purchase records: the rows in the
// database after a run of a small file.
#include "Importfixture.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

// Runs small semicolon-separated files through the import form and compares the counters and the
// stored rows with what each line should leave behind. A test maps fields to columns, sets options
// and often seeds rows, then calls importeer, and reads the result through art, sql or rijen. Form
// and database live as long as the fixture, so a later run in the same test starts from the
// mapping, options and rows the earlier one left. Seeding, mapping and running therefore have to
// stay in the order written.
struct Schrijffixture : Importfixture {
    // The test lines use a decimal comma. Some fields are read by the locale: "0,10" as a deposit
    // is 0.1 under Dutch settings but fails under English ones.
    Landinstelling nl{"nl_NL"};
    // Columns: 1 article number, 2 sales price, 3 purchase price, 4 price unit,
    // 5 description, 6 deposit, 7 disposal fee, 8 min, 9 max, 10 order unit, 11 tecdoc brand.
    Schrijffixture() {
        // Only these two columns are mapped for every test. A test may map a field again, as the
        // price list at the end does when it moves the sales price to column 3.
        map(Veld::Artikelnummer, 1);
        map(Veld::Verkoopprijs, 2);
    }
    // Zeroes the counters before the run, so the returned copy counts this file alone even when a
    // test imports several in a row. Mapping, options and database rows are not reset.
    Importtellers importeer(const QByteArray& inhoud) {
        form->tellers() = Importtellers{};
        kies(inhoud);
        run();
        return form->tellers();
    }
    // The column name is pasted into the statement because SQL cannot bind an identifier; the
    // article number is bound. The search is by number alone, without the group, so it suits tests
    // with one article of that number.
    QVariant art(const QString& kolom, const QString& nr = "A1") {
        return waarde(db(), QStringLiteral("SELECT %1 FROM artikelstam WHERE art_artikelnr = ?").arg(kolom), {nr});
    }
    QVariant sql(const QString& s, const QVariantList& p = {}) { return waarde(db(), s, p); }
};

} // namespace

TEST(Artikelstam, NieuwArtikel) {
    Schrijffixture f;
    f.map(Veld::Prijseenheid, 4);
    f.map(Veld::Verkoopeenheid, 5);
    f.map(Veld::TecdocMerkcode, 6);
    f.map(Veld::TecdocArtikelcode, 7);
    f.map(Veld::Verpakkingseenheid, 8);
    f.form->optie(Optie::OmschrijvingOverschrijven).setValue(1);
    // One second of slack, so that a creation time stored without milliseconds does not fall
    // before the moment noted here.
    const QDateTime voor = QDateTime::currentDateTime().addSecs(-1);
    // Each field aims at a fallback: 0,4 rounds to price unit 0, -2 is no usable sales unit, and
    // the fields for the tecdoc code and packaging unit hold only blanks. Column 3 is empty and
    // not mapped.
    const Importtellers t = f.importeer("ab-12/x;12,50;;0,4;-2;161;   ;  \r\n");
    EXPECT_EQ(t.aangemaakt, 1);
    EXPECT_EQ(t.overgeslagen, 3); // price unit 0: no average purchase price in the three branches
    // The short number is in capitals and drops the hyphen and the slash, while art_artikelnr
    // keeps the text as it was in the file.
    EXPECT_EQ(f.art("art_verkort_artikelnr", "ab-12/x").toString(), "AB12X");
    // The checks below address the columns by position, so a column added or moved in this list
    // shifts the indexes of those after it.
    const auto r = rijen(f.db(), "SELECT art_Herkomst_Artikel, art_BTWCode, art_Kode_voorraad, art_Actief, art_Verkoopblokkade, "
                                 "art_Prijseenheid, art_Verkoopeenheid, art_Verpakkingseenheid, art_TDkode, art_TDMerkLevkode, "
                                 "art_HoofdLevnr, art_artikelgroep, art_verkoopprijs, art_StatiegeldinternArtikelnr, TmsCreate "
                                 "FROM artikelstam WHERE art_artikelnr = 'ab-12/x'");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][0].toString(), "XLSTXT");
    EXPECT_EQ(r[0][1].toInt(), 2);
    EXPECT_EQ(r[0][2].toInt(), 1);
    EXPECT_EQ(r[0][3].toInt(), -1);
    EXPECT_EQ(r[0][4].toInt(), 0);
    EXPECT_EQ(r[0][5].toInt(), 1);      // price unit 0 gives 1
    EXPECT_EQ(r[0][6].toDouble(), 1);   // sales unit -2 gives 1
    EXPECT_EQ(r[0][7].toString(), "st"); // only blanks gives "st"
    EXPECT_EQ(r[0][8].toString(), "ab-12/x"); // tecdoc code of blanks: the article number
    EXPECT_EQ(r[0][9].toInt(), 161);
    EXPECT_EQ(r[0][10].toInt(), 17);
    EXPECT_EQ(r[0][11].toInt(), 10);
    EXPECT_DOUBLE_EQ(r[0][12].toDouble(), 12.5);
    EXPECT_EQ(r[0][13].toInt(), 0);     // no deposit: not written
    EXPECT_GE(r[0][14].toDateTime(), voor);
}

TEST(Artikelstam, ZelfdeNummerAndereGroepIsEenAnderArtikel) {
    Schrijffixture f;
    // The import uses group 10 when no group column is mapped, so this row with group 99 shares
    // the number but not the group. The lookup needs both to match, hence a second A1 instead of
    // an update.
    voerUit(f.db(), "INSERT INTO artikelstam (art_artikelnr, art_artikelgroep) VALUES ('A1', 99)");
    const Importtellers t = f.importeer("A1;1\r\n");
    EXPECT_EQ(t.aangemaakt, 1);
    EXPECT_EQ(f.sql("SELECT COUNT(*) FROM artikelstam WHERE art_artikelnr = 'A1'").toInt(), 2);
}

TEST(Artikelstam, BijwerkenOnderVoorwaarden) {
    Schrijffixture f;
    f.map(Veld::Popcode, 3);
    f.map(Veld::EANnummer, 4);
    f.map(Veld::Statiegeld, 5);
    f.map(Veld::Verwijderingsbijdrage, 6);
    // The seeded values differ from what the import would write by default, such as 'doos' against
    // "st" and price unit 6 against 1. That way a kept value and an overwritten one can be told
    // apart. Group 10 makes the row match.
    voerUit(f.db(), "INSERT INTO artikelstam (art_artikelnr, art_artikelgroep, art_Omschrijving, art_verkoopprijs, "
                    "art_Kourantheidskode, art_Barcode, art_StatiegeldinternArtikelnr, art_StatieGeld, art_TDkode, "
                    "art_TDMerkLevkode, art_Verpakkingseenheid, art_Prijseenheid, TmsUpdate) VALUES "
                    "('A1', 10, 'oud', 9, 'POP', '123', 77, 2.5, 'TD', 5, 'doos', 6, '2000-01-01T00:00:00')");
    // Even with overwriting on, an empty EAN on the line must not wipe the stored barcode '123'.
    f.form->optie(Optie::EanOverschrijven).setValue(1);
    // This option decides which internal article the disposal fee is linked to: LOODTOESLAG when
    // on, VERWBIJDRAGE when off. The second run below checks the other choice on the same row.
    f.form->optie(Optie::IsLoodtoeslag).setValue(1);
    // Sales price 0, empty popcode, empty EAN, deposit 0, disposal fee 1,5; no description column.
    const Importtellers t = f.importeer("A1;0;;;0;1,5\r\n");
    EXPECT_EQ(t.geupdate, 1);
    EXPECT_EQ(t.aangemaakt, 0);
    EXPECT_EQ(t.overgeslagen, 0);
    EXPECT_EQ(f.art("art_Omschrijving").toString(), "oud");      // the description box was cleared
    EXPECT_EQ(f.art("art_verkoopprijs").toDouble(), 0);          // mapped and 0: written
    EXPECT_EQ(f.art("art_Kourantheidskode").toString(), "");     // mapped and empty: written
    EXPECT_EQ(f.art("art_Barcode").toString(), "123");           // empty EAN: kept
    EXPECT_EQ(f.art("art_StatiegeldinternArtikelnr").toInt(), 77); // deposit 0: link kept
    EXPECT_EQ(f.art("art_VerwbijdrinternArtikelnr").toInt(), f.intern("LOODTOESLAG"));
    EXPECT_EQ(f.art("art_Verwbijdr").toDouble(), 1.5);
    EXPECT_EQ(f.art("art_TDkode").toString(), "TD");             // brand 0: kept
    EXPECT_EQ(f.art("art_TDMerkLevkode").toInt(), 5);
    EXPECT_EQ(f.art("art_Verpakkingseenheid").toString(), "st"); // unmapped member "st" is written
    EXPECT_EQ(f.art("art_Prijseenheid").toInt(), 1);
    EXPECT_GT(f.art("TmsUpdate").toDateTime(), QDateTime(QDate(2020, 1, 1), QTime()));
    // Reading a line without a description column switches the option off on the form itself, so
    // it is still off for the next file.
    EXPECT_EQ(f.form->optie(Optie::OmschrijvingOverschrijven).value(), 0);

    f.form->optie(Optie::IsLoodtoeslag).setValue(0);
    f.importeer("A1;3;;;0;1,5\r\n");
    EXPECT_EQ(f.art("art_VerwbijdrinternArtikelnr").toInt(), f.intern("VERWBIJDRAGE"));
}

TEST(Artikelstam, TweeTreffersEnAlleenPrijsupdate) {
    Schrijffixture f;
    f.form->optie(Optie::AlleenPrijsupdate).setValue(1);
    // Missing: nothing written, no counter, no stock or purchase record.
    Importtellers t = f.importeer("A1;5\r\n");
    EXPECT_EQ(t.aangemaakt + t.geupdate + t.overgeslagen, 0);
    EXPECT_EQ(f.sql("SELECT COUNT(*) FROM artikelstam WHERE art_artikelnr = 'A1'").toInt(), 0);
    EXPECT_EQ(f.sql("SELECT COUNT(*) FROM artikelvrrdgeg").toInt(), 0);
    EXPECT_EQ(f.sql("SELECT COUNT(*) FROM artikelinkoop").toInt(), 0);

    // Two matches: only the first is updated; the internal number is ambiguous, so the
    // line gets no stock or purchase records.
    voerUit(f.db(), "INSERT INTO artikelstam (art_artikelnr, art_artikelgroep, art_verkoopprijs) VALUES ('A1', 10, 1)");
    // The same number and group twice, which gives the lookup two matches with different internal
    // numbers.
    voerUit(f.db(), "INSERT INTO artikelstam (art_artikelnr, art_artikelgroep, art_verkoopprijs) VALUES ('A1', 10, 1)");
    t = f.importeer("A1;5\r\n");
    EXPECT_EQ(t.geupdate, 1);
    // The inner query sorts by internal number, so the first value belongs to the row inserted
    // first: 1 became 5 there, and the second row still has 1.
    EXPECT_EQ(f.sql("SELECT group_concat(art_verkoopprijs) FROM (SELECT art_verkoopprijs FROM artikelstam "
                    "WHERE art_artikelnr = 'A1' ORDER BY art_internartikelnr)").toString(), "5.0,1.0");
    EXPECT_EQ(f.sql("SELECT COUNT(*) FROM artikelvrrdgeg").toInt(), 0);
    EXPECT_EQ(f.sql("SELECT COUNT(*) FROM artikelinkoop").toInt(), 0);
}

TEST(Artikelstam, MislukteOpslagTeltNietAlsAangemaaktOfGeupdate) {
    Schrijffixture f;
    // RAISE(ABORT) makes the database refuse the statement itself. The WHEN clause limits it to
    // one number, so seeding 'BESTAAT' below still succeeds and only its later update is refused.
    voerUit(f.db(), "CREATE TRIGGER weiger_nieuw BEFORE INSERT ON artikelstam WHEN NEW.art_artikelnr = 'FOUT' "
                    "BEGIN SELECT RAISE(ABORT, 'geweigerd'); END");
    voerUit(f.db(), "CREATE TRIGGER weiger_wijziging BEFORE UPDATE ON artikelstam WHEN OLD.art_artikelnr = 'BESTAAT' "
                    "BEGIN SELECT RAISE(ABORT, 'geweigerd'); END");
    voerUit(f.db(), "INSERT INTO artikelstam (art_artikelnr, art_artikelgroep) VALUES ('BESTAAT', 10)");
    Importtellers t = f.importeer("FOUT;1\r\n");
    EXPECT_EQ(t.aangemaakt, 0);
    // A refused save adds one to the skipped count and nothing more; the stock and purchase steps
    // add no failures of their own.
    EXPECT_EQ(t.overgeslagen, 1);
    t = f.importeer("BESTAAT;1\r\n");
    EXPECT_EQ(t.geupdate, 0);
    EXPECT_EQ(t.overgeslagen, 1);
}

TEST(Artikelstam, TeLangeWaardeFaaltMaarHetRecordWordtOpgeslagen) {
    Schrijffixture f;
    f.map(Veld::TecdocArtikelcode, 3);
    // The substitute brand code is used because no brand column is mapped. It should still be
    // stored when the article code beside it is refused.
    f.form->txtVervangendeMerkcode.setText("161");
    const Importtellers t = f.importeer("A1;2;" + QByteArray(70, 'T') + "\r\n");
    EXPECT_EQ(t.aangemaakt, 1);
    // The same line counts as created and as skipped: this counter goes up per failed step, so the
    // totals need not add up to the number of lines.
    EXPECT_EQ(t.overgeslagen, 1);
    EXPECT_EQ(f.art("art_TDkode").toString(), "");
    EXPECT_EQ(f.art("art_TDMerkLevkode").toInt(), 161);
}

TEST(Filiaalvoorraad, NieuweEnBestaandeVoorraad) {
    Schrijffixture f;
    QStringList sql;
    // Collects the text of the statements the pool reports, so the test can check the wording of a
    // query as well as its result.
    f.form->pool().bijSql = [&](const QString& s) { sql << s; };
    f.map(Veld::Inkoopprijs, 3);
    f.map(Veld::Prijseenheid, 4);
    // The average purchase price is the price divided by the price unit: 12,5 / 10 = 1.25, the
    // same for branches 1, 2 and 3.
    f.importeer("A1;2;12,5;10\r\n");
    const int intern = f.intern("A1");
    // On a string list, contains compares whole entries, so each blank and line break of the
    // statement counts.
    EXPECT_TRUE(sql.contains(QStringLiteral("select * from artikelvrrdgeg where avr_internartikelnr=%1\r\n"
                                            " and avr_filiaalnr = 3\r\n").arg(intern)));
    EXPECT_EQ(rijen(f.db(), "SELECT avr_Filiaalnr, avr_GemiddeldeInkoopPrijs, avr_Minimaal, avr_Maximaal FROM artikelvrrdgeg "
                            "ORDER BY avr_Filiaalnr"),
              (QList<QVariantList>{{1, 1.25, 0.0, 0.0}, {2, 1.25, 0.0, 0.0}, {3, 1.25, 0.0, 0.0}}));

    // Existing records, option off, Min and Max unmapped: stored unchanged.
    voerUit(f.db(), "UPDATE artikelvrrdgeg SET TmsUpdate = '2000-01-01T00:00:00', avr_Minimaal = 4");
    // Taking over the price would give 20 / 1 = 20, so an average still at 1.25 shows that it was
    // left alone.
    f.importeer("A1;2;20;1\r\n");
    EXPECT_EQ(f.sql("SELECT COUNT(*) FROM artikelvrrdgeg WHERE avr_GemiddeldeInkoopPrijs = 1.25 "
                    "AND TmsUpdate = '2000-01-01T00:00:00' AND avr_Minimaal = 4").toInt(), 3);

    // Option on, purchase price unmapped (0): the average becomes 0, TmsUpdate moves; Min
    // mapped and 0 on the line is written.
    f.form->vak(Veld::Inkoopprijs).setText("");
    f.map(Veld::Min, 5);
    f.form->optie(Optie::AltijdGIPOvernemen).setValue(1);
    // The 20 is still in column 3, but no field reads that column now. The purchase price is
    // therefore 0 and the average 0 / 1 = 0.
    f.importeer("A1;2;20;1;0\r\n");
    EXPECT_EQ(f.sql("SELECT COUNT(*) FROM artikelvrrdgeg WHERE avr_GemiddeldeInkoopPrijs = 0 "
                    "AND TmsUpdate > '2001' AND avr_Minimaal = 0").toInt(), 3);
    // Still one record per branch after three runs: the later ones found and updated the existing
    // records.
    EXPECT_EQ(f.sql("SELECT COUNT(*) FROM artikelvrrdgeg").toInt(), 3);
}

TEST(Filiaalvoorraad, PrijseenheidNulEnDubbeleRecords) {
    Schrijffixture f;
    f.map(Veld::Inkoopprijs, 3);
    f.map(Veld::Prijseenheid, 4);
    f.map(Veld::Max, 5);
    // Price unit 0,4 rounds to 0: the division fails once per branch, the rest is written.
    Importtellers t = f.importeer("A1;2;10;0,4;8\r\n");
    EXPECT_EQ(t.overgeslagen, 3);
    EXPECT_EQ(f.sql("SELECT COUNT(*) FROM artikelvrrdgeg WHERE avr_Maximaal = 8 AND avr_GemiddeldeInkoopPrijs = 0").toInt(), 3);

    // Two stock records for one branch: only the first returned is updated.
    voerUit(f.db(), "INSERT INTO artikelvrrdgeg (avr_Filiaalnr, avr_InternArtikelnr, avr_Maximaal) VALUES (1, ?, 8)",
            {f.intern("A1")});
    t = f.importeer("A1;2;10;1;9\r\n");
    // A double stock record is not a failed step, so nothing is counted as skipped.
    EXPECT_EQ(t.overgeslagen, 0);
    EXPECT_EQ(f.sql("SELECT group_concat(avr_Maximaal) FROM (SELECT avr_Maximaal FROM artikelvrrdgeg "
                    "WHERE avr_Filiaalnr = 1 ORDER BY avr_Id)").toString(), "9.0,8.0");
}

TEST(Artikelinkoop, NieuwEnBijwerken) {
    Schrijffixture f;
    QStringList sql;
    f.form->pool().bijSql = [&](const QString& s) { sql << s; };
    f.map(Veld::Prijseenheid, 3);
    f.map(Veld::Besteleenheid, 4);
    // Column 3 is the price unit 100 and column 4 the order unit 0; the purchase price is not
    // mapped.
    f.importeer("A1;2;100;0\r\n");
    const int intern = f.intern("A1");
    EXPECT_TRUE(sql.contains(QStringLiteral("select * from artikelinkoop where arti_internartikelnr=%1\r\nand arti_levnr=17\r\n")
                                 .arg(intern)));
    // A new record gets order unit 1 in place of the 0 on the line. The price unit 100 is not
    // copied either: arti_Prijseenheid is 1.
    EXPECT_EQ(rijen(f.db(), "SELECT arti_Levnr, arti_ArtikelnrLev, arti_Inkoopprijs, arti_Besteleenheid, arti_Prijseenheid, "
                            "arti_valuta, arti_Verpakkingseenheid, Arti_Verpakkingsfactor FROM artikelinkoop"),
              (QList<QVariantList>{{17, "A1", 0.0, 1.0, 1, "EUR", "st", 1.0}}));

    // An update resets discount and deposit, keeps the unmapped price, keeps the order unit 0.
    voerUit(f.db(), "UPDATE artikelinkoop SET arti_Inkoopprijs = 7, arti_Inkoophandelskorting = 10, arti_statiegeld = 2, "
                    "arti_valuta = 'USD', arti_Besteleenheid = 6");
    f.importeer("A1;2;100;0\r\n");
    EXPECT_EQ(rijen(f.db(), "SELECT arti_Inkoopprijs, arti_Inkoophandelskorting, arti_statiegeld, arti_valuta, "
                            "arti_Besteleenheid FROM artikelinkoop"),
              (QList<QVariantList>{{7.0, 0.0, 0.0, "EUR", 6.0}}));

    // Besteleenheid unmapped is 1 and written on every update; the price mapped and 0 is written.
    f.form->vak(Veld::Besteleenheid).setText("");
    // Column 4 held the order unit until now. The same line text therefore gives a purchase price
    // of 0 from here on.
    f.map(Veld::Inkoopprijs, 4);
    f.importeer("A1;2;100;0\r\n");
    EXPECT_EQ(rijen(f.db(), "SELECT arti_Inkoopprijs, arti_Besteleenheid FROM artikelinkoop"),
              (QList<QVariantList>{{0.0, 1.0}}));

    // Another supplier gets a record of its own.
    f.form->txtVervangendeLeverancier.setText("23");
    // The supplier number is part of the lookup, so the record of supplier 17 is not found for 23
    // and stays beside the new one.
    f.importeer("A1;2;100;0\r\n");
    EXPECT_EQ(f.sql("SELECT group_concat(arti_Levnr) FROM artikelinkoop").toString(), "17,23");
}

// With two purchase records for one article and supplier neither is updated, unlike double
// articles or stock records, where the first one is.
TEST(Artikelinkoop, TweeRecordsBlijvenOngemoeid) {
    Schrijffixture f;
    f.importeer("A1;2\r\n");
    voerUit(f.db(), "INSERT INTO artikelinkoop (arti_internartikelnr, arti_Levnr, arti_valuta) VALUES (?, 17, 'USD')",
            {f.intern("A1")});
    const Importtellers t = f.importeer("A1;2\r\n");
    EXPECT_EQ(t.overgeslagen, 0);
    // An update would have set the currency to EUR, so the remaining USD shows that the added
    // record was not touched.
    EXPECT_EQ(f.sql("SELECT COUNT(*) FROM artikelinkoop WHERE arti_valuta = 'USD'").toInt(), 1);
}

TEST(EindeTotEinde, KleinePrijslijst) {
    Schrijffixture f;
    // Group 12 equals the group on the line for VD-2, so that line updates this article; with
    // another group it would create a new one.
    voerUit(f.db(), "INSERT INTO artikelstam (art_artikelnr, art_artikelgroep, art_Omschrijving) VALUES ('VD-2', 12, 'oud')");
    voerUit(f.db(), "INSERT INTO artikelinkoop (arti_internartikelnr, arti_Levnr, arti_ArtikelnrLev, arti_Inkoopprijs) "
                    "VALUES (?, 17, 'VD-2', 1)", {f.intern("VD-2")});
    for (auto [veld, kolom] : {std::pair{Veld::Omschrijving, 2}, {Veld::Verkoopprijs, 3}, {Veld::Inkoopprijs, 4},
                               {Veld::Artikelgroep, 5}, {Veld::Statiegeld, 6}, {Veld::Min, 7}, {Veld::Max, 8}})
        f.map(veld, kolom);
    f.form->txtVanafregel.setText("2");
    // Needed for VD-2: the new description replaces 'oud' only with this option on.
    f.form->optie(Optie::OmschrijvingOverschrijven).setValue(1);
    // The bytes \x80 and \xEB are the euro sign and ë in Windows-1252. The first disappears from
    // the description, leaving two blanks, and the second is kept. A hex escape takes in every hex
    // digit after it, so a letter a to f directly behind one would change the byte.
    const QByteArray lijst = "Nr;Omschrijving;Prijs;Inkoop;Groep;Statiegeld;Min;Max\r\n"
                             "VD-1;Accu 12V \x80 actie;89,95;61,20;16;7,50;1;4\r\n"
                             "VD-2;Remblokset Citro\xEBn;45,00;30,00;12;0;0;2\r\n"
                             ";zonder nummer;1;1;12;0;0;0\r\n"
                             "VD-3;Lamp;2,50;1,00;18\r\n";
    const Importtellers t = f.importeer(lijst);
    // The text has five lines; the heading and the line without a number count in the progress
    // too.
    EXPECT_EQ(t.voortgang, 5);
    EXPECT_EQ(t.aangemaakt, 2);
    EXPECT_EQ(t.geupdate, 1);
    EXPECT_EQ(t.overgeslagen, 1 + 3); // the line without number; three columns beyond VD-3's fields
    EXPECT_EQ(f.form->lblProgress.caption(), "5");
    EXPECT_EQ(f.form->lblAfgekeurd.caption(), "4");
    EXPECT_EQ(f.form->lblAangemaakt.caption(), "2");
    EXPECT_EQ(f.form->lblGeupdate.caption(), "1");
    // The comparison with the internal number of STATIEGELD gives 1 or 0. Only VD-1 has a deposit
    // and is linked; VD-2 has 0, and the line of VD-3 ends before that column. The LIKE filter
    // keeps internal articles such as STATIEGELD out of the result.
    EXPECT_EQ(rijen(f.db(), "SELECT art_artikelnr, art_Omschrijving, art_artikelgroep, art_verkoopprijs, art_StatieGeld, "
                            "art_StatiegeldinternArtikelnr = (SELECT art_internartikelnr FROM artikelstam WHERE art_artikelnr = 'STATIEGELD') "
                            "FROM artikelstam WHERE art_artikelnr LIKE 'VD-%' ORDER BY art_artikelnr"),
              (QList<QVariantList>{{"VD-1", "Accu 12V  actie", 16, 89.95, 7.5, 1},
                                   {"VD-2", QString::fromUtf8("Remblokset Citroën"), 12, 45.0, 0.0, 0},
                                   {"VD-3", "Lamp", 18, 2.5, 0.0, 0}}));
    // Three articles times three branches. VD-3 gets its stock records too, although its Min and
    // Max could not be read.
    EXPECT_EQ(f.sql("SELECT COUNT(*) FROM artikelvrrdgeg").toInt(), 9);
    EXPECT_EQ(f.sql("SELECT avr_Maximaal FROM artikelvrrdgeg WHERE avr_InternArtikelnr = ? AND avr_Filiaalnr = 2",
                    {f.intern("VD-1")}).toDouble(), 4);
    // The seeded record of VD-2 goes from 1 to 30 and is not doubled; the two new articles each
    // get a record.
    EXPECT_EQ(rijen(f.db(), "SELECT arti_ArtikelnrLev, arti_Inkoopprijs FROM artikelinkoop ORDER BY arti_ArtikelnrLev"),
              (QList<QVariantList>{{"VD-1", 61.2}, {"VD-2", 30.0}, {"VD-3", 1.0}}));
}
