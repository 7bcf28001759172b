// The preview's "Resultaat" page: what the run would compute for the first lines, without
// the database, failing cells marked with their reason.
#include "Venster.h"
#include "import/Resultaatvoorbeeld.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The demo's price list with the mapping of scripts/demo.sh.
struct Demofixture : Venster {
    Landinstelling nl{"nl_NL"};
    QStringList sql;
    Demofixture() {
        QFile::copy(bronmap() + "/demo/prijslijst.txt", map.filePath("prijslijst.txt"));
        kiesPad(map.filePath("prijslijst.txt"));
        const std::pair<Veld, int> kolommen[] = {
            {Veld::Artikelnummer, 1}, {Veld::Omschrijving, 2}, {Veld::EANnummer, 3},   {Veld::Verkoopprijs, 4},
            {Veld::Inkoopprijs, 5},   {Veld::Prijseenheid, 6}, {Veld::Verpakkingseenheid, 7}, {Veld::Artikelgroep, 8},
            {Veld::Statiegeld, 9},    {Veld::Min, 10},         {Veld::Max, 11},         {Veld::TecdocMerkcode, 12},
            {Veld::Popcode, 13},      {Veld::Besteleenheid, 14},
        };
        for (const auto& [v, k] : kolommen) form->vak(v).setText(QString::number(k));
        form->txtVanafregel.setText("2");
        form->txtVervangendeLeverancier.setText("17");
        form->txtVervangendeArtikelgroep.setText("10");
        form->pool().bijSql = [this](const QString& s) { sql << s; };
    }
    const tk::ListView& grid() const { return form->lvResultaat; }
    // The column of a member in the grid.
    int kolom(Veld v) const {
        const auto& volgorde = resultaatvolgorde;
        return int(std::find(volgorde.begin(), volgorde.end(), v) - volgorde.begin()) + 1;
    }
    QString cel(int rij, Veld v) const { return grid().rijen()[rij].subitems[kolom(v) - 1]; }
    QString fout(int rij, Veld v) const { return grid().rijen()[rij].fout(kolom(v)); }
    QSet<Veld> rood(int rij) const {
        QSet<Veld> uit;
        for (Veld v : resultaatvolgorde)
            if (!fout(rij, v).isEmpty()) uit << v;
        return uit;
    }
};

} // namespace

TEST(Resultaat, DeDrieSlechteRegelsVanDeDemolijst) {
    Demofixture f;
    EXPECT_TRUE(f.grid().rijen().isEmpty()); // filled when its page is shown
    f.form->tabVoorbeeld.kies(1);
    ASSERT_EQ(f.grid().rijen().size(), 25);
    EXPECT_EQ(f.grid().kolomkoppen().size(), 1 + aantalVelden);
    EXPECT_EQ(f.grid().kolomkoppen()[f.kolom(Veld::EANnummer)].tekst, "EAN nummer");
    EXPECT_EQ(f.grid().rijen()[0].tekst, " 2"); // from the start line on

    // What the run computes: filters, factors and the regional number reading.
    EXPECT_EQ(f.cel(0, Veld::Artikelnummer), "VD-10007");
    EXPECT_EQ(f.cel(0, Veld::Artikelgroep), "14");
    EXPECT_EQ(f.cel(0, Veld::Leverancier), "17");
    EXPECT_EQ(f.cel(0, Veld::Verkoopprijs), "18,99");
    EXPECT_EQ(f.cel(0, Veld::Inkoopprijs), "10,59");
    EXPECT_EQ(f.cel(0, Veld::Verkoopeenheid), "1");
    EXPECT_EQ(f.cel(1, Veld::Statiegeld), "7,5");
    EXPECT_EQ(f.cel(1, Veld::Omschrijving), QString::fromUtf8("Accu Citroën achteras"));

    using V = Veld;
    const QSet<Veld> buitenDeRegel{V::EANnummer,  V::Verkoopprijs, V::Inkoopprijs,    V::Prijseenheid,
                                   V::Verpakkingseenheid, V::Artikelgroep, V::Statiegeld, V::Min,
                                   V::Max,        V::TecdocMerkcode, V::Popcode,       V::Besteleenheid};
    QSet<Veld> leeg = buitenDeRegel;
    leeg << V::Artikelnummer << V::Omschrijving;
    for (int rij = 0; rij < 25; ++rij) {
        const int regel = rij + 2;
        SCOPED_TRACE(regel);
        const QSet<Veld> verwacht = regel == 8 ? buitenDeRegel : regel == 15 ? leeg : regel == 22 ? QSet<Veld>{V::Artikelnummer} : QSet<Veld>{};
        EXPECT_EQ(f.rood(rij), verwacht);
    }
    // The reasons, as the tooltips show them.
    EXPECT_EQ(f.fout(6, V::Verkoopprijs), "kolom 4 ligt buiten de regel (2 velden)");
    // The group's test and assignment fail; without a group the run skips the line.
    EXPECT_EQ(f.fout(6, V::Artikelgroep),
              "kolom 8 ligt buiten de regel (2 velden)\nkolom 8 ligt buiten de regel (2 velden)\n"
              "geen artikelgroep: de regel wordt overgeslagen");
    EXPECT_TRUE(f.fout(13, V::Artikelnummer).endsWith("geen artikelnummer: de regel wordt overgeslagen"));
    EXPECT_EQ(f.fout(20, V::Artikelnummer), "geen artikelnummer: de regel wordt overgeslagen");
    // The line itself: only line 8 has another number of fields than the list (an empty line fails on its own).
    for (int rij = 0; rij < 25; ++rij)
        EXPECT_EQ(f.grid().rijen()[rij].fout(0), rij == 6 ? "regel heeft 2 velden, de lijst 14" : "") << rij + 2;
    EXPECT_TRUE(f.sql.isEmpty()) << f.sql.join("\n").toStdString();
}

TEST(Resultaat, ZonderDatabaseEnZonderDeBedieningenTeWijzigen) {
    Demofixture f;
    // Lookups decide the group and the article number: not made, said so.
    f.form->optie(Optie::ViaRaiArtgroepLev).klik();
    f.form->optie(Optie::ArtikelLeverancier).klik();
    // The run unticks this when there is no description column; the preview must not.
    f.form->vak(Veld::Omschrijving).setText("");
    f.form->optie(Optie::OmschrijvingOverschrijven).klik();
    f.form->tabVoorbeeld.kies(1);
    EXPECT_EQ(f.cel(0, Veld::Artikelgroep), "14 (via database)");
    EXPECT_EQ(f.cel(0, Veld::Artikelnummer), "VD-10007 (via database)");
    EXPECT_EQ(f.cel(0, Veld::ArtikelnrLev), "VD-10007");
    EXPECT_EQ(f.form->optie(Optie::OmschrijvingOverschrijven).value(), 1);
    EXPECT_TRUE(f.sql.isEmpty()) << f.sql.join("\n").toStdString();
}

TEST(Resultaat, VolgtDeInvoerZolangHetTabbladOpenStaat) {
    Demofixture f;
    f.form->tabVoorbeeld.kies(1);
    f.form->txtFactorVerkoop.setText("2");
    EXPECT_EQ(f.cel(0, Veld::Verkoopprijs), "37,98");
    // 18,99 x 1,25 computes to 23,737499999999997: shown as people write it.
    f.form->txtFactorVerkoop.setText("1,25");
    EXPECT_EQ(f.cel(0, Veld::Verkoopprijs), "23,7375");
    f.form->txtFactorVerkoop.setText("twee");
    EXPECT_FALSE(f.fout(0, Veld::Verkoopprijs).isEmpty());
    f.form->ListView1.klikKolomkop(5);
    f.form->veldlabel(Veld::Verkoopprijs).klik();
    f.form->txtFactorVerkoop.setText("1");
    EXPECT_EQ(f.cel(0, Veld::Verkoopprijs), "10,59");
    f.form->txtVanafregel.setText("300");
    ASSERT_EQ(f.grid().rijen().size(), 2);
    EXPECT_EQ(f.grid().rijen()[1].tekst, " 301");

    // A file that is gone: one row with the reason instead of the grid.
    QFile::remove(f.form->lblBestand.caption());
    f.form->txtVanafregel.setText("2");
    ASSERT_EQ(f.grid().rijen().size(), 1);
    EXPECT_FALSE(f.grid().rijen()[0].fout(0).isEmpty());
}
