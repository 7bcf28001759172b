// From the fields of a line to its ImportRegel, and the article identification.
#include "Testinvoer.h"
#include "Hostdatabase.h"
#include "common/Fout.h"
#include "db/Catalogus.h"
#include "import/Identificatie.h"
#include "import/LeesImportRegel.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Plain controls and one host database for the lookups of the identification.
struct Regellezer {
    Hostdatabase db{Client{"sqlite"}};
    Catalogus cat{db.pool(), db.connectionstring()};
    Bedieningset set{testinvoer()};
    std::vector<Stapfout> fouten;

    Regellezer() { set.map(Veld::Artikelnummer, 1); }
    // Reads one line's fields into an ImportRegel; `fouten` holds its failed steps.
    ImportRegel lees(const QStringList& velden, Bedieningset& met) {
        const Importbedieningen b = met.bedieningen();
        Stappen s;
        s.zetRegel(7);
        Regelcontext ctx{b, cat, s};
        ImportRegel r = LeesImportRegel(velden, ctx);
        BepaalArtikelnummer(r, ctx);
        fouten = s.neem();
        return r;
    }
    ImportRegel lees(const QStringList& velden) { return lees(velden, set); }
    ImportRegel lees(const QStringList& velden, int& aantalFouten) {
        ImportRegel r = lees(velden);
        aantalFouten = static_cast<int>(fouten.size());
        return r;
    }
    int artikel(const QString& nr, int groep) {
        db.sql("INSERT INTO artikelstam (art_artikelnr, art_artikelgroep) VALUES (?, ?)", {nr, groep});
        return db.waarde("SELECT MAX(art_internartikelnr) FROM artikelstam").toInt();
    }
};

struct Veldgeval {
    const char* naam;
    Veld veld;            // mapped to column 1
    QString tekst;        // field 1 of the line
    std::function<void(const ImportRegel&)> controle;
    int fouten = 0;
    const char* locale = "nl_NL";
    const char* factorVerkoop = "1";
    const char* factorInkoop = "1";
};

#define LID(lid, verwacht) [](const ImportRegel& r) { EXPECT_EQ(r.lid, verwacht); }
#define GETAL(lid, verwacht) [](const ImportRegel& r) { EXPECT_DOUBLE_EQ(r.lid, verwacht); }

} // namespace

TEST(LeesImportRegel, VeldenEnHunLezing) {
    const Veldgeval gevallen[] = {
        {"artikelnummer gefilterd en getrimd", Veld::Artikelnummer, " \"AB-12'*\" ", LID(Artikelnummer, "AB-12")},
        {"artikelnummer 30 tekens: de eerste 25", Veld::Artikelnummer, QString(30, u'A') + "", LID(Artikelnummer, QString(25, u'A'))},
        {"verkoopprijs 12,50", Veld::Verkoopprijs, "12,50", GETAL(Verkoopprijs, 12.5)},
        // More than one "," or ".": the last is the decimal point, the others group thousands.
        {"verkoopprijs € 1.234,50", Veld::Verkoopprijs, QString::fromUtf8("€ 1.234,50"), GETAL(Verkoopprijs, 1234.5)},
        {"verkoopprijs 53.128,39", Veld::Verkoopprijs, "53.128,39", GETAL(Verkoopprijs, 53128.39)},
        {"verkoopprijs 1,234.50", Veld::Verkoopprijs, "1,234.50", GETAL(Verkoopprijs, 1234.5)},
        {"verkoopprijs 2,850,07", Veld::Verkoopprijs, "2,850,07", GETAL(Verkoopprijs, 2850.07)},
        {"prijseenheid 1.000,00", Veld::Prijseenheid, "1.000,00", LID(Prijseenheid, 1000)},
        {"besteleenheid 1,000.5", Veld::Besteleenheid, "1,000.5", GETAL(Besteleenheid, 1000.5)},
        // A single one is the decimal point, as it always was.
        {"verkoopprijs 1.234 leest 1.234", Veld::Verkoopprijs, "1.234", GETAL(Verkoopprijs, 1.234)},
        {"statiegeld 1.234,50 volgt de landinstelling", Veld::Statiegeld, "1.234,50", GETAL(Statiegeld, 1234.5)},
        {"verkoopprijs 1e3 leest 13", Veld::Verkoopprijs, "1e3", GETAL(Verkoopprijs, 13)},
        {"inkoopprijs 8.10", Veld::Inkoopprijs, "8.10", GETAL(Inkoopprijs, 8.1)},
        // Each price takes its own factor.
        {"verkoopprijs 12,50 maal factor 2", Veld::Verkoopprijs, "12,50", GETAL(Verkoopprijs, 25), 0, "nl_NL", "2", "3"},
        {"inkoopprijs 8,10 maal factor 3", Veld::Inkoopprijs, "8,10", GETAL(Inkoopprijs, 24.3), 0, "nl_NL", "2", "3"},
        {"prijseenheid 100", Veld::Prijseenheid, "100", LID(Prijseenheid, 100)},
        {"prijseenheid 0 geeft 1", Veld::Prijseenheid, "0", LID(Prijseenheid, 1)},
        {"prijseenheid leeg geeft 1", Veld::Prijseenheid, "", LID(Prijseenheid, 1)},
        {"prijseenheid 2.5 geeft 2", Veld::Prijseenheid, "2.5", LID(Prijseenheid, 2)},
        {"prijseenheid 0,4 geeft 0", Veld::Prijseenheid, "0,4", LID(Prijseenheid, 0)},
        {"verkoopeenheid leeg geeft 0", Veld::Verkoopeenheid, "", GETAL(Verkoopeenheid, 0)},
        {"besteleenheid 2,5", Veld::Besteleenheid, "2,5", GETAL(Besteleenheid, 2.5)},
        {"statiegeld 0,10 (Nederlands)", Veld::Statiegeld, "0,10", GETAL(Statiegeld, 0.1)},
        {"statiegeld 0.10 (Engels)", Veld::Statiegeld, "0.10", GETAL(Statiegeld, 0.1), 0, "en_US"},
        {"statiegeld 0,10 (Engels) faalt", Veld::Statiegeld, "0,10", GETAL(Statiegeld, 0), 1, "en_US"},
        {"statiegeld leeg faalt", Veld::Statiegeld, "", GETAL(Statiegeld, 0), 1},
        {"statiegeld 123456789: eerst 8 tekens", Veld::Statiegeld, "123456789", GETAL(Statiegeld, 12345678)},
        {"min 3", Veld::Min, "3", GETAL(Min, 3)},
        {"max abc faalt", Veld::Max, "abc", GETAL(Max, 0), 1},
        {"verwijderingsbijdrage 1,25", Veld::Verwijderingsbijdrage, "1,25", GETAL(Verwijderingsbijdrage, 1.25)},
        {"popcode ABC-123-XYZ", Veld::Popcode, "ABC-123-XYZ", LID(Popcode, "ABC-123-")},
        {"omschrijving zonder TAB, ñ als n, met é", Veld::Omschrijving, QString::fromUtf8("Rem\tblok ñé"), LID(Omschrijving, QString::fromUtf8("Remblok né"))},
        {"omschrijving: eerst 60 tekens", Veld::Omschrijving, QString(70, u'x'), LID(Omschrijving, QString(60, u'x'))},
        {"verpakkingseenheid leeg blijft leeg", Veld::Verpakkingseenheid, "", LID(Verpakkingseenheid, "")},
        {"verpakkingseenheid: eerst 10 tekens", Veld::Verpakkingseenheid, "doos van twaalf", LID(Verpakkingseenheid, "doos van t")},
        {"tecdoc artikelcode ongewijzigd", Veld::TecdocArtikelcode, " 123 ", LID(TecdocArtikelcode, " 123 ")},
        {"tecdoc merkcode 0: de vervanging 12", Veld::TecdocMerkcode, "0", LID(TecdocMerkcode, 12)},
        {"tecdoc merkcode 161", Veld::TecdocMerkcode, "161", LID(TecdocMerkcode, 161)},
        {"EAN zonder speciale tekens", Veld::EANnummer, "87'1234*", LID(EANnummer, "871234")},
        {"artikelnr lev: eerst 60 tekens, niet getrimd", Veld::ArtikelnrLev, " X" + QString(70, u'y'), LID(ArtikelnrLev, " X" + QString(58, u'y'))},
        {"zoekcode 1", Veld::Zoekcode1, "  zoek ", LID(Zoekcode1, "  zoek ")},
    };
    Regellezer lezer;
    for (const Veldgeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Landinstelling l(QString::fromLatin1(g.locale));
        Bedieningset set{testinvoer()};
        set.merkcode.setText("12");
        set.factorVerkoop.setText(g.factorVerkoop);
        set.factorInkoop.setText(g.factorInkoop);
        set.map(g.veld, 1);
        if (g.veld != Veld::Artikelnummer) set.map(Veld::Artikelnummer, 2);
        const ImportRegel r = lezer.lees({g.tekst, "NR-1"}, set);
        g.controle(r);
        EXPECT_EQ(int(lezer.fouten.size()), g.fouten);
    }
}

TEST(LeesImportRegel, NietGemapteVelden) {
    Regellezer f;
    f.set.merkcode.setText("");
    f.set.optie(Optie::OmschrijvingOverschrijven).setValue(1);
    int fouten = 0;
    const ImportRegel r = f.lees({" X-100 "}, fouten);
    EXPECT_EQ(fouten, 0);
    EXPECT_EQ(r.Artikelnummer, "X-100");
    EXPECT_EQ(r.TecdocArtikelcode, "X-100");
    EXPECT_EQ(r.ArtikelnrLev, "X-100");
    EXPECT_EQ(r.TecdocMerkcode, 0);
    EXPECT_EQ(r.Leverancier, 17);
    EXPECT_EQ(r.Artikelgroep, 10);
    EXPECT_EQ(r.Verpakkingseenheid, "st");
    EXPECT_EQ(r.Prijseenheid, 1);
    EXPECT_EQ(r.Verkoopeenheid, 1);
    EXPECT_EQ(r.Besteleenheid, 1);
    EXPECT_EQ(r.Verkoopprijs, 0);
    EXPECT_TRUE(r.Omschrijving.isEmpty() && r.Zoekcode1.isEmpty() && r.EANnummer.isEmpty() && r.Popcode.isEmpty());
    // Without a description column existing descriptions are kept.
    EXPECT_EQ(f.set.optie(Optie::OmschrijvingOverschrijven).value(), 0);
}

TEST(LeesImportRegel, EenMislukteStapWeetRegelVeldEnReden) {
    Landinstelling nl("nl_NL");
    Regellezer f;
    f.set.map(Veld::Zoekcode2, 7);
    f.set.map(Veld::Statiegeld, 2);
    f.lees({"A1", "abc"});
    ASSERT_EQ(f.fouten.size(), 2u);
    EXPECT_EQ(f.fouten[0].regel, 7);
    EXPECT_EQ(f.fouten[0].onderwerp, "Zoekcode2");
    EXPECT_EQ(f.fouten[0].reden, "kolom 7 ligt buiten de regel (2 velden)");
    EXPECT_TRUE(f.fouten[0].gevonden.isEmpty());
    EXPECT_EQ(f.fouten[1].onderwerp, "Statiegeld");
    // The reason stays the same for every such value; the value goes beside it.
    EXPECT_EQ(f.fouten[1].reden, "geen getal");
    EXPECT_EQ(f.fouten[1].gevonden, "abc");
}

TEST(Stappen, AlleenDeEigenFoutWordtGeteld) {
    Stappen s;
    s.zetRegel(3);
    EXPECT_FALSE(s.stap("Min", [] { throw Fout("geen getal"); }));
    EXPECT_TRUE(s.test("Max", []() -> bool { throw Fout("kapot"); })); // a failing test takes the yes-branch
    EXPECT_TRUE(s.stap("Max", [] {}));
    const auto fouten = s.neem();
    ASSERT_EQ(fouten.size(), 2u);
    EXPECT_EQ(fouten[0].onderwerp, "Min");
    EXPECT_EQ(fouten[1].reden, "kapot");
    EXPECT_EQ(fouten[1].regel, 3);
    EXPECT_TRUE(s.neem().empty());
    // A failure of the surroundings and a programming error are not a line's fault.
    EXPECT_THROW(s.stap("x", [] { throw Omgevingsfout("schijf vol"); }), Omgevingsfout);
    EXPECT_THROW(s.test("x", []() -> bool { throw std::logic_error("fout in het programma"); }), std::logic_error);
    EXPECT_TRUE(s.neem().empty());
}

TEST(LeesImportRegel, FoutenWordenGeteld) {
    Regellezer f;
    int fouten = 0;
    // A plain member mapped beyond the line counts once, TecdocMerkcode twice.
    f.set.map(Veld::Zoekcode2, 7);
    ImportRegel r = f.lees({"a", "b", "c", "d", "e"}, fouten);
    EXPECT_EQ(fouten, 1);
    EXPECT_TRUE(r.Zoekcode2.isEmpty());
    EXPECT_EQ(r.Artikelnummer, "a");
    f.set.vak(Veld::Zoekcode2).setText("");
    f.set.map(Veld::TecdocMerkcode, 7);
    r = f.lees({"a", "b", "c", "d", "e"}, fouten);
    EXPECT_EQ(fouten, 2);
    EXPECT_EQ(r.TecdocMerkcode, 0);
    f.set.vak(Veld::TecdocMerkcode).setText("");

    // A factor that is not a number fails the price on every line.
    f.set.map(Veld::Verkoopprijs, 2);
    f.set.factorVerkoop.setText("");
    r = f.lees({"a", "5"}, fouten);
    EXPECT_EQ(fouten, 1);
    EXPECT_EQ(r.Verkoopprijs, 0);
    f.set.factorVerkoop.setText("2");
    r = f.lees({"a", "12,50"}, fouten);
    EXPECT_DOUBLE_EQ(r.Verkoopprijs, 25);

    // An empty line: the article number fails and so does every mapped member.
    r = f.lees({}, fouten);
    EXPECT_TRUE(r.Artikelnummer.isEmpty());
    EXPECT_EQ(fouten, 2);
}

TEST(Identificatie, Leverancier) {
    const struct {
        const char* veld;
        int verwacht;
        int fouten;
    } gevallen[] = {{"0012", 12, 0}, {"", 17, 0}, {"0", 17, 0}, {"-3", 17, 0}, {"abc", 17, 0}};
    Regellezer f;
    f.set.map(Veld::Leverancier, 2);
    for (const auto& g : gevallen) {
        int fouten = 0;
        const ImportRegel r = f.lees({"A", g.veld}, fouten);
        EXPECT_EQ(r.Leverancier, g.verwacht) << g.veld;
        EXPECT_EQ(fouten, g.fouten) << g.veld;
    }
    // Beyond the line: the test and its assignment both fail.
    int fouten = 0;
    EXPECT_EQ(f.lees({"A"}, fouten).Leverancier, 0);
    EXPECT_EQ(fouten, 2);
    // The box's start text (one blank) is not mapped; substitutes round half to even.
    f.set.vak(Veld::Leverancier).setText(" ");
    for (const auto& [vervanging, verwacht] : {std::pair{"2.5", 2}, {"3.5", 4}}) {
        f.set.leverancier.setText(vervanging);
        EXPECT_EQ(f.lees({"A"}, fouten).Leverancier, verwacht);
    }
}

TEST(Identificatie, ArtikelgroepUitKolomOfRai) {
    Regellezer f;
    f.set.map(Veld::Artikelgroep, 2);
    int fouten = 0;
    EXPECT_EQ(f.lees({"A", "7.6"}, fouten).Artikelgroep, 8);

    f.db.sql("INSERT INTO RaiArtGroepLev (agl_Leverancier, agl_ArtgroepLev, agl_Artgroep) VALUES (17, 12, 412)");
    f.set.optie(Optie::ViaRaiArtgroepLev).setValue(1);
    EXPECT_EQ(f.lees({"A", "12"}, fouten).Artikelgroep, 412);
    EXPECT_EQ(f.lees({"A", "12A"}, fouten).Artikelgroep, 412); // the reading stops at the letter
    EXPECT_EQ(f.lees({"A", "A12"}, fouten).Artikelgroep, 10);  // group 0: not found, the substitute
    EXPECT_EQ(fouten, 0);
    // An empty Artikelgroep box: the lookup step fails, the substitute follows.
    f.set.vak(Veld::Artikelgroep).setText("");
    EXPECT_EQ(f.lees({"A", "12"}, fouten).Artikelgroep, 10);
    EXPECT_EQ(fouten, 1);
    // Nor is a box "nan" or "inf" a column (a NaN position once became an index).
    for (const char* vak : {"nan", "NaN", "inf", "-Inf", "1e999"}) {
        f.set.vak(Veld::Artikelgroep).setText(vak);
        EXPECT_EQ(f.lees({"A", "12"}, fouten).Artikelgroep, 10) << vak;
        EXPECT_EQ(fouten, 1) << vak;
    }
    {
        // Under Dutch settings the code goes to the lookup in the system format and is read back.
        Landinstelling nl("nl_NL");
        f.set.map(Veld::Artikelgroep, 2);
        EXPECT_EQ(f.lees({"A", "12.0"}, fouten).Artikelgroep, 412);
    }
}

TEST(Identificatie, ArtikelnummerViaLeverancier) {
    Regellezer f;
    const int intern = f.artikel("812", 10);
    f.db.sql("INSERT INTO artikelinkoop (arti_internartikelnr, arti_Levnr, arti_ArtikelnrLev) VALUES (?, 17, 'X-100')",
             {intern});
    f.set.optie(Optie::ArtikelLeverancier).klik();
    int fouten = 0;
    ImportRegel r = f.lees({"X-100"}, fouten);
    EXPECT_EQ(r.Artikelnummer, "812");
    EXPECT_EQ(r.ArtikelnrLev, "X-100");
    EXPECT_EQ(r.TecdocArtikelcode, "X-100");
    EXPECT_TRUE(f.lees({"X-200"}, fouten).Artikelnummer.isEmpty());
    EXPECT_EQ(fouten, 0);
    // A lookup that fails leaves no article number: the supplier's is never taken.
    f.db.sql("INSERT INTO artikelinkoop (arti_internartikelnr, arti_Levnr, arti_ArtikelnrLev) VALUES (5000000000, 17, 'X-300')");
    r = f.lees({"X-300"}, fouten);
    EXPECT_TRUE(r.Artikelnummer.isEmpty());
    EXPECT_EQ(fouten, 1);
    // A table that is gone is no fault of the line: the run cannot go on.
    f.db.sql("ALTER TABLE artikelinkoop RENAME TO weg");
    EXPECT_THROW(f.lees({"X-100"}, fouten), Omgevingsfout);
}

TEST(LeesImportRegel, EenMisluktLidIsGemarkeerdMetZijnWaardeAlsNietGemapt) {
    // Each member mapped beyond the line or fed a text it cannot read: it is marked, holds
    // its value for an unmapped field, and its failures count as before.
    Landinstelling nl("nl_NL");
    const struct {
        const char* naam;
        Veld veld;
        const char* factor;
        std::function<void(const ImportRegel&)> controle;
        int fouten;
    } gevallen[] = {
        {"verkoopprijs met factor 1.1", Veld::Verkoopprijs, "1.1", GETAL(Verkoopprijs, 0), 1},
        {"verkoopeenheid", Veld::Verkoopeenheid, "1", GETAL(Verkoopeenheid, 1), 1},
        {"besteleenheid", Veld::Besteleenheid, "1", GETAL(Besteleenheid, 1), 1},
        {"prijseenheid", Veld::Prijseenheid, "1", LID(Prijseenheid, 1), 1},
        {"verpakkingseenheid", Veld::Verpakkingseenheid, "1", LID(Verpakkingseenheid, "st"), 1},
        {"artikelnummer leverancier", Veld::ArtikelnrLev, "1", LID(ArtikelnrLev, "NR-1"), 1},
        {"tecdoc artikelcode", Veld::TecdocArtikelcode, "1", LID(TecdocArtikelcode, "NR-1"), 1},
        {"tecdoc merkcode: de vervanging", Veld::TecdocMerkcode, "1", LID(TecdocMerkcode, 12), 2},
        {"omschrijving", Veld::Omschrijving, "1", LID(Omschrijving, ""), 1},
        {"statiegeld", Veld::Statiegeld, "1", GETAL(Statiegeld, 0), 1},
    };
    Regellezer lezer;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Bedieningset set{testinvoer()};
        set.merkcode.setText("12");
        set.factorVerkoop.setText(g.factor);
        set.map(Veld::Artikelnummer, 1);
        set.map(Veld::Verkoopprijs, 2);
        if (g.veld != Veld::Verkoopprijs) set.map(g.veld, 9);
        set.optie(Optie::OmschrijvingOverschrijven).setValue(1);
        const ImportRegel r = lezer.lees({"NR-1", "5"}, set);
        g.controle(r);
        EXPECT_EQ(int(lezer.fouten.size()), g.fouten);
        EXPECT_TRUE(r.mislukt(g.veld));
        EXPECT_EQ(r.mislukteLeden.count(), 1u); // the others were read, or are not mapped
        // A failed description does not clear the option as an unmapped one does: the
        // writer keeps existing descriptions anyway.
        if (g.veld == Veld::Omschrijving) {
            EXPECT_EQ(set.optie(Optie::OmschrijvingOverschrijven).value(), 1);
        }
    }
}
