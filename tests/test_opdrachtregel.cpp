// The command line: its spellings, its errors with the nearest valid name, the help text.
#include "Hulp.h"
#include "ui/Batchhulp.h"
#include "ui/Opdrachtregel.h"

#include <gtest/gtest.h>

namespace {

Opdrachtregel lees(const QStringList& args) {
    Opdrachtregel o;
    const QString fout = leesOpdrachtregel(args, o);
    EXPECT_TRUE(fout.isEmpty()) << args.join(' ').toStdString() << ": " << fout.toStdString();
    return o;
}

} // namespace

TEST(Opdrachtregel, SchrijfwijzenGevenDezelfdeOpdracht) {
    const QStringList schrijfwijzen[] = {
        {"--batch", "lijst.txt", "--vervangende-leverancier", "17", "--kolom", "Artikelnummer=1", "--optie", "AlleenPrijsupdate",
         "--factor-verkoop", "-1,5"},
        {"--batch=lijst.txt", "--vervangende-leverancier=17", "--kolom=artikelnummer=1", "--optie=alleenprijsupdate",
         "--factor-verkoop=-1,5"},
        {"-batch", "lijst.txt", "-vervangende-leverancier=17", "--kolom", "ARTIKELNUMMER=1", "--optie", "ALLEENPRIJSUPDATE",
         "--factor-verkoop", "-1,5"},
        // The substitutes' options under their old names, as scripts written before say them.
        {"--batch", "lijst.txt", "--leverancier", "17", "--kolom", "Artikelnummer=1", "--optie", "AlleenPrijsupdate",
         "-factor-verkoop=-1,5"},
    };
    for (const QStringList& args : schrijfwijzen) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Opdrachtregel o = lees(args);
        EXPECT_EQ(o.stand, Opdrachtregel::Stand::Batch);
        EXPECT_EQ(o.batch.bestand, "lijst.txt");
        using Paren = std::vector<std::pair<QString, QString>>;
        EXPECT_EQ(o.batch.kolommen, (Paren{{"Artikelnummer", "1"}}));
        EXPECT_EQ(o.batch.teksten, (Paren{{"txtVervangendeLeverancier", "17"}, {"txtFactorVerkoop", "-1,5"}}));
        EXPECT_EQ(o.batch.opties, QStringList{"AlleenPrijsupdate"});
    }
    // Repeated options keep their order; an empty text empties a box.
    const Opdrachtregel o =
        lees({"--batch", "f", "--optie", "EanOverschrijven", "--optie", "ArtikelLeverancier", "--vervangende-merkcode", ""});
    EXPECT_EQ(o.batch.opties, (QStringList{"EanOverschrijven", "ArtikelLeverancier"}));
    EXPECT_EQ(o.batch.teksten.at(0), std::make_pair(QString("txtVervangendeMerkcode"), QString()));
    using Paren = std::vector<std::pair<QString, QString>>;
    EXPECT_EQ(lees({"--batch", "f", "--artikelgroep=10", "-merkcode", "X1"}).batch.teksten,
              (Paren{{"txtVervangendeArtikelgroep", "10"}, {"txtVervangendeMerkcode", "X1"}}));
}

TEST(Opdrachtregel, Standen) {
    const struct {
        QStringList args;
        Opdrachtregel::Stand stand;
    } gevallen[] = {
        {{}, Opdrachtregel::Stand::Venster},
        {{"--bestand", "x.txt", "--schermafdruk", "x.png"}, Opdrachtregel::Stand::Venster},
        {{"-h"}, Opdrachtregel::Stand::Hulp},
        {{"--batch", "f", "--help"}, Opdrachtregel::Stand::Hulp},
        {{"--version"}, Opdrachtregel::Stand::Versie},
        {{"--batch", "f", "--toon-instellingen"}, Opdrachtregel::Stand::Instellingen},
        {{"--batch", "f"}, Opdrachtregel::Stand::Batch},
    };
    for (const auto& g : gevallen) EXPECT_EQ(lees(g.args).stand, g.stand) << g.args.join(' ').toStdString();
    EXPECT_EQ(lees({"--programmamap", "a", "--programmamap=b"}).programmamap, "b");
    // A file manager opens a list with the tool: the file alone, as --bestand.
    for (const QStringList& args : {QStringList{"/lijsten/prijslijst 2025.txt"}, {"--bestand", "/lijsten/prijslijst 2025.txt"}}) {
        const Opdrachtregel o = lees(args);
        EXPECT_EQ(o.stand, Opdrachtregel::Stand::Venster);
        EXPECT_EQ(o.bestand, "/lijsten/prijslijst 2025.txt");
    }
}

TEST(Opdrachtregel, FoutenNoemenDeDichtstbijzijndeNaam) {
    const struct {
        QStringList args;
        const char* melding;
    } gevallen[] = {
        {{"--Batch", "f"}, "Onbekende optie \"--Batch\"; bedoelt u \"--batch\"?"},
        {{"--batch", "f", "--levrancier", "17"}, "Onbekende optie \"--levrancier\"; bedoelt u \"--leverancier\"?"},
        {{"--batch", "f", "--vervangende-levrancier", "17"},
         "Onbekende optie \"--vervangende-levrancier\"; bedoelt u \"--vervangende-leverancier\"?"},
        {{"--batch", "f", "--kolom", "Verkoopprijz=2"},
         "Onbekend veld \"Verkoopprijz\" bij --kolom; bedoelt u \"Verkoopprijs\"?"},
        {{"--batch", "f", "--optie", "EanOver"}, "Onbekende optie \"EanOver\" bij --optie; bedoelt u \"EanOverschrijven\"?"},
        {{"--batch", "f", "--onzin"}, "Onbekende optie \"--onzin\""},
        {{"--batch", "f", "--optie", "Snel"}, "Onbekende optie \"Snel\" bij --optie"},
        {{"--batch", "f", "--vervangende-leverancier"}, "--vervangende-leverancier verwacht een waarde"},
        {{"--batch", "f", "--vervangende-leverancier", "--vervangende-artikelgroep", "10"}, "--vervangende-leverancier verwacht een waarde"},
        // An old name's error says the option's name of now.
        {{"--batch", "f", "--artikelgroep"}, "--vervangende-artikelgroep verwacht een waarde"},
        {{"--batch="}, "--batch verwacht een bestand"},
        {{"--programmamap"}, "--programmamap verwacht een map"},
        {{"--batch", "f", "--kolom", "Min"}, "--kolom verwacht VELD=TEKST, niet \"Min\""},
        {{"--help=ja"}, "--help neemt geen waarde"},
        {{"--batch", "f", "g"}, "Onverwacht argument \"g\""},
        {{"a.txt", "b.txt"}, "Onverwacht argument \"b.txt\""},
        {{"--bestand", "a.txt", "b.txt"}, "Onverwacht argument \"b.txt\""},
        {{"--kolom", "Min=1"}, "--kolom geldt alleen bij --batch"},
    };
    for (const auto& g : gevallen) {
        Opdrachtregel o;
        EXPECT_EQ(leesOpdrachtregel(g.args, o), QString::fromUtf8(g.melding)) << g.args.join(' ').toStdString();
    }
}

TEST(Opdrachtregel, HulpIsGegroepeerdEnPastIn80Kolommen) {
    const QString hulp = batchHulp();
    for (const QString& regel : hulp.split('\n')) EXPECT_LE(regel.size(), 80) << regel.toStdString();
    const qsizetype invoer = hulp.indexOf("\nInvoer:\n"), opties = hulp.indexOf("\nOpties van --batch:\n"),
                    uitvoer = hulp.indexOf("\nUitvoer:\n");
    EXPECT_TRUE(invoer > 0 && invoer < opties && opties < uitvoer) << hulp.toStdString();
    // The names a user may give stand in the help, whole.
    const QString plat = hulp.simplified();
    for (const char* naam : {"Verwijderingsbijdrage,", "TecdocArtikelcode,", "IsLoodtoeslag", "OmschrijvingOverschrijven,",
                             "--programmamap MAP", "--version", "ARTIKELIMPORT_MAP",
#ifdef Q_OS_WIN
                             "%APPDATA%\\artikelimport"})
#else
                             "$XDG_CONFIG_HOME/artikelimport"})
#endif
        EXPECT_TRUE(plat.contains(naam)) << naam;
    EXPECT_TRUE(versieregel().startsWith("artikelimport 2.0.0."));
}
