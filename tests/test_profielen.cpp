// Supplier profiles: the profile file, applying a profile in the window, the check of a
// list against the profile's fingerprint, and the header-line question at Start.
#include "Importfixture.h"
#include "Systeem.h"
#include "app/Profielbestand.h"
#include "common/Fout.h"
#include "import/Indelingscontrole.h"
#include "import/Leveranciersprofiel.h"

#include "import/Kopvolging.h"
#include "ui/Runbedieningen.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A supplier's list: a header and lines, one column inserted after `na` when asked.
QByteArray lijst(const QStringList& kop, int regels, int eerste = 1, int invoegenNa = -1) {
    QByteArray b;
    auto schrijf = [&](QStringList velden, const QString& ingevoegd) {
        if (invoegenNa >= 0) velden.insert(invoegenNa, ingevoegd);
        b += velden.join(u';').toLatin1() + "\r\n";
    };
    schrijf(kop, "Merk");
    for (int i = eerste; i < eerste + regels; ++i)
        schrijf({QStringLiteral("A%1").arg(i), QStringLiteral("87%1").arg(i, 11, 10, QLatin1Char('0')),
                 QStringLiteral("%1,50").arg(i), QStringLiteral("%1,10").arg(i), QStringLiteral("Artikel %1").arg(i)},
                "Bosch");
    return b;
}
const QStringList kop{"Artikelnr", "EAN", "Prijs", "Inkoop", "Omschrijving"};

// Everything an operator can type or tick, with the enabled state of the options.
QStringList invoer(const frmMain& f) {
    QStringList uit;
    for (tk::Bediening* b : f.bedieningen()) {
        if (auto* t = dynamic_cast<tk::TextBox*>(b)) uit << b->naam() + "=" + t->text();
        if (auto* c = dynamic_cast<tk::CheckBox*>(b))
            uit << b->naam() + "=" + QString::number(c->value()) + (c->enabled() ? "" : " (grijs)");
    }
    return uit;
}

// Inputs of every kind, including texts a profile file must keep exactly.
void typInvoer(frmMain& f) {
    f.vak(Veld::Artikelnummer).setText("1");
    f.vak(Veld::EANnummer).setText(" 2");
    f.vak(Veld::Verkoopprijs).setText("3");
    f.vak(Veld::Inkoopprijs).setText("4 ");
    f.vak(Veld::Omschrijving).setText("5");
    f.vak(Veld::Zoekcode1).setText("x;y=#z");
    f.txtVervangendeLeverancier.setText("17");
    f.txtVervangendeArtikelgroep.setText("10");
    f.txtVervangendeMerkcode.setText("\"161\"");
    f.txtVanafregel.setText("2");
    f.txtFactorVerkoop.setText("1,25");
    f.txtFactorInkoop.setText("\t0,9");
    f.optie(Optie::EanOverschrijven).klik();
    f.optie(Optie::ArtikelLeverancier).klik(); // forces "Alleen prijsupdate"
}

void slaOp(frmMain& f, tk::HeadlessOmgeving& o, const QString& naam) {
    o.tekstantwoorden.push_back(naam);
    f.cmdProfielOpslaan.klik();
}

} // namespace

TEST(Profielbestand, ElkeTekstKomtOngewijzigdTerug) {
    QTemporaryDir map;
    const QString pad = map.filePath("profielen.ini");
    const QStringList teksten{
        "", " ", "  a  ", "a;b", "x=y=z", "#geen commentaar", ";ook niet", "\"begint met een aanhalingsteken",
        "eindigt op\"", "\"\"", "tab\tin", "\tvoor", "regel\r\neinde", "lf\nalleen", "back\\slash\\", "\\\"",
        "[sectie]", QString::fromUtf8("Citroën €"), QString(QChar(0x2028)), QString(QChar(0x01)), QString(QChar(0xD800)),
        QString::fromUtf8("😀"), QString::fromUtf8("nbsp\u00A0"), "a = b", "\\u0041",
    };
    QVector<Profielsectie> secties;
    for (const QString& t : teksten) secties.push_back({t, {{"Waarde", t}, {"Ander", "1"}}});
    schrijfProfielbestand(pad, secties);
    const QVector<Profielsectie> terug = leesProfielbestand(pad);
    ASSERT_EQ(terug.size(), secties.size());
    for (qsizetype i = 0; i < secties.size(); ++i) {
        EXPECT_EQ(terug[i].naam, secties[i].naam) << i;
        EXPECT_EQ(terug[i].waarden, secties[i].waarden) << i;
    }
    // Readable: what needs no quotes has none, the rest is quoted and escaped.
    const QString tekst = QString::fromUtf8(lees(pad));
    for (const char* regel : {"\r\n[a;b]\r\nWaarde=a;b\r\n", "Waarde=x=y=z\r\n", "Waarde=#geen commentaar\r\n",
                              "Waarde=\" \"\r\n", "Waarde=\"tab\\tin\"\r\n", "Waarde=\"\\\"\\\"\"\r\n", "[\"  a  \"]\r\n"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(regel))) << regel;
}

TEST(Profielbestand, MetDeHandBewerkt) {
    QTemporaryDir map;
    const QString pad = map.filePath("profielen.ini");
    // Byte-order mark, LF line ends, comments, blanks around "=", a key before any section,
    // a line without "=", a key that looks like the start of a section, and an é from an
    // editor that saves Windows-1252.
    schrijfBestand(pad, "\xEF\xBB\xBF" "Los=1\n; commentaar\n[Lev 17]\n  KolomArtikelnummer = 3 \n# nog een\nzomaar tekst\n"
                        "Eigen=blijft\n[x=\"y]\"\n[Tweede]\nKolomOmschrijving=caf\xE9\n");
    QVector<Leveranciersprofiel> p = leesProfielen(pad);
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].naam, "Lev 17");
    EXPECT_EQ(p[0].kolom(Veld::Artikelnummer), "3");
    EXPECT_EQ(p[0].kolom(Veld::Leverancier), " "); // missing keys keep the window's start values
    EXPECT_EQ(p[0].vanafregel, "1");
    EXPECT_EQ(p[1].kolom(Veld::Omschrijving), QString::fromUtf8("café"));
    EXPECT_EQ(zoekProfiel(p, "LEV 17"), 0);
    EXPECT_EQ(zoekProfiel(p, "Lev"), -1);

    // Storing one profile keeps the other as it was, and its own key the tool does not know.
    p[0].kolom(Veld::Artikelnummer) = "4";
    bewaarProfiel(pad, p[0]);
    const QVector<Profielsectie> s = leesProfielbestand(pad);
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(*s[0].waarde("KolomArtikelnummer"), "4");
    EXPECT_EQ(*s[0].waarde("Eigen"), "blijft");
    ASSERT_TRUE(s[0].waarde("[x")); // its line must not turn into a section when written
    EXPECT_EQ(*s[0].waarde("[x"), "y]");
    EXPECT_EQ(s[1].waarden, (QVector<std::pair<QString, QString>>{{"KolomOmschrijving", QString::fromUtf8("café")}}));
    EXPECT_TRUE(verwijderProfiel(pad, "tweede"));
    EXPECT_FALSE(verwijderProfiel(pad, "tweede"));
    EXPECT_EQ(leesProfielen(pad).size(), 1);
}

TEST(Profiel, OpDeLijstVanVolgendeMaandGeeftHetDezelfdeInvoer) {
    Venster januari;
    januari.kies(lijst(kop, 30), "januari.txt");
    typInvoer(*januari.form);
    slaOp(*januari.form, januari.omgeving, "Van Dijk");
    EXPECT_EQ(januari.omgeving.tekstvragen.size(), 1);
    EXPECT_EQ(januari.form->cboProfiel.items(), QStringList{"Van Dijk"});
    EXPECT_EQ(januari.form->cboProfiel.text(), "Van Dijk");
    // The fingerprint comes back whole, how the list was read included.
    const Leveranciersprofiel bewaard = leesProfielen(januari.form->profielbestand()).value(0);
    EXPECT_EQ(bewaard.lijst, januari.form->lijst());
    EXPECT_EQ(bewaard.lijst.regeleinde, Regeleinde::CrLf);
    EXPECT_EQ(bewaard.codering, "windows-1252");

    // Next month, a new session on the same program folder: other lines, the same layout.
    // The profile is offered, not applied unasked.
    const QString februari = januari.map.filePath("februari.txt");
    schrijfBestand(februari, lijst(kop, 41, 100));
    for (bool toepassen : {false, true}) {
        SCOPED_TRACE(toepassen);
        tk::HeadlessOmgeving o;
        frmMain f(Installatie::lees(januari.map.path()), o);
        f.Load();
        const QStringList leeg = invoer(f);
        o.jaNeeAntwoorden.push_back(toepassen);
        o.dialoogantwoorden.push_back({tk::Dialooguitkomst::Gekozen, februari, {}});
        f.cmdZoekBestand.klik();
        EXPECT_EQ(o.vragen, QStringList{"Het profiel \"Van Dijk\" past bij deze lijst. Toepassen?"});
        if (!toepassen) {
            EXPECT_EQ(invoer(f), leeg);
            f.cboProfiel.kies(0); // chosen by hand instead
        }
        EXPECT_EQ(invoer(f), invoer(*januari.form));
        EXPECT_EQ(f.lblIndeling.caption(), "");
        EXPECT_TRUE(f.indelingswaarschuwingen().isEmpty());
        EXPECT_TRUE(f.cmdProfielVerwijderen.enabled());
    }
}

TEST(Profiel, DeVergrendelingLaatStaanWatHetProfielZegt) {
    Venster v;
    frmMain& f = *v.form;
    Leveranciersprofiel p;
    p.naam = "p";
    // Applied over a window with "Via  Artikelnummer Leverancier" on: unticking it first would
    // untick "Alleen prijsupdate" after the profile had set it.
    f.optie(Optie::ArtikelLeverancier).klik();
    p.optie(Optie::AlleenPrijsupdate) = true;
    f.pasProfielToe(p);
    EXPECT_EQ(f.optie(Optie::ArtikelLeverancier).value(), 0);
    EXPECT_EQ(f.optie(Optie::AlleenPrijsupdate).value(), 1);
    EXPECT_TRUE(f.optie(Optie::AlleenPrijsupdate).enabled());

    p.optie(Optie::ArtikelLeverancier) = true;
    p.optie(Optie::AlleenPrijsupdate) = false; // cannot be: the interlock wins, as for a click
    f.pasProfielToe(p);
    EXPECT_EQ(f.optie(Optie::AlleenPrijsupdate).value(), 1);
    EXPECT_FALSE(f.optie(Optie::AlleenPrijsupdate).enabled());
}

TEST(Profiel, IngevoegdeKolomWordtGevolgdEenVerdwenenKopIsEenWaarschuwing) {
    Importfixture f;
    f.kies(lijst(kop, 5), "januari.txt");
    f.map(Veld::Artikelnummer, 1);
    f.map(Veld::Verkoopprijs, 3);
    f.form->txtVanafregel.setText("2");
    slaOp(*f.form, f.omgeving, "Lev 17");

    // Next month, a new session. The supplier put a brand column after the article number:
    // the old mapping would read EAN numbers as prices. The substitute supplier typed first
    // matches: the profile is offered, applied, and its price box follows its header.
    auto nieuweSessie = [&] {
        f.form = std::make_unique<frmMain>(Installatie::lees(f.Venster::map.path()), f.omgeving);
        f.form->Load();
        f.form->txtVervangendeLeverancier.setText("17");
        f.omgeving.vragen.clear();
        f.omgeving.jaNeeAntwoorden.push_back(true);
    };
    nieuweSessie();
    f.kies(lijst(kop, 5, 1, 1), "februari.txt");
    ASSERT_EQ(f.omgeving.vragen, QStringList{"Het profiel \"Lev 17\" past bij deze lijst. Toepassen?"});
    EXPECT_EQ(f.form->txtVervangendeArtikelgroep.text(), "10");
    EXPECT_EQ(f.form->vak(Veld::Verkoopprijs).text(), "4");
    EXPECT_EQ(f.form->vak(Veld::Artikelnummer).text(), "1");
    EXPECT_EQ(f.form->lblIndeling.caption(), "gevolgd: Kolom Verkoopprijs van kolom 3 naar 4 ('Prijs')");
    f.form->cmd.klik(); // no question: the layout was followed
    EXPECT_EQ(f.omgeving.vragen.size(), 1);
    EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::Gereed);
    EXPECT_DOUBLE_EQ(waarde(f.db(), "SELECT art_verkoopprijs FROM artikelstam WHERE art_artikelnr = 'A3'").toDouble(), 3.5);

    // The month after, the price column's header is gone ("Bruto"): drift as before.
    QStringList anders = kop;
    anders[2] = "Bruto";
    nieuweSessie();
    f.kies(lijst(anders, 5, 6, 1), "maart.txt");
    EXPECT_EQ(f.form->vak(Veld::Verkoopprijs).text(), "3");
    const QString verschil =
        "De lijst heeft nu 6 kolommen, het profiel is gemaakt op 5; kopregel anders: kolom 2 'Merk' was 'EAN'";
    EXPECT_EQ(f.form->lblIndeling.caption(), verschil);
    const int voor = waarde(f.db(), "SELECT COUNT(*) FROM artikelstam").toInt();
    f.omgeving.jaNeeAntwoorden.push_back(false);
    f.form->cmd.klik();
    EXPECT_EQ(f.omgeving.vragen.last(), verschil + "\r\n\r\nToch starten?");
    EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::Geweigerd);
    EXPECT_TRUE(f.form->cmd.enabled());
    EXPECT_EQ(waarde(f.db(), "SELECT COUNT(*) FROM artikelstam").toInt(), voor);

    // The operator moves the price box along: the layout still differs, and Start asks again.
    f.map(Veld::Verkoopprijs, 4);
    f.omgeving.jaNeeAntwoorden.push_back(true);
    f.form->cmd.klik();
    EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::Gereed);
    EXPECT_DOUBLE_EQ(waarde(f.db(), "SELECT art_verkoopprijs FROM artikelstam WHERE art_artikelnr = 'A8'").toDouble(), 8.5);
}

// Following needs the header text once in each list.
TEST(Profiel, KoppenVolgen) {
    auto profiel = [](const char* kopregel, int prijs) {
        Leveranciersprofiel p;
        p.lijst = Vingerafdruk{";", {4, 4}, kopregel};
        p.kolom(Veld::Artikelnummer) = "1";
        p.kolom(Veld::Verkoopprijs) = QString::number(prijs);
        return p;
    };
    const struct {
        const char* naam;
        Leveranciersprofiel p;
        const char* nu;
        QStringList gevolgd;
        bool alles;
    } gevallen[] = {
        {"verschoven", profiel("Nr;Prijs;EAN", 2), "Nr;EAN;Merk;prijs ", {"gevolgd: Kolom Verkoopprijs van kolom 2 naar 4 ('Prijs')"}, true},
        {"op zijn plaats", profiel("Nr;Prijs;EAN", 2), "Nr;Prijs;EAN;Merk", {}, true},
        {"verdwenen", profiel("Nr;Prijs;EAN", 2), "Nr;EAN;Bruto", {}, false},
        {"twee keer in de nieuwe lijst", profiel("Nr;Prijs;EAN", 2), "Nr;Prijs;EAN;Prijs", {}, false},
        {"twee keer in het profiel", profiel("Nr;Prijs;Prijs", 2), "Nr;EAN;Prijs;Prijs", {}, false},
        {"geen kopregel meer", profiel("Nr;Prijs;EAN", 2), "", {}, false},
    };
    for (const auto& g : gevallen) {
        const Kopvolging k = volgKoppen(g.p, Vingerafdruk{";", {4, 4}, g.nu});
        EXPECT_EQ(k.gevolgd, g.gevolgd) << g.naam;
        EXPECT_EQ(k.alles, g.alles) << g.naam;
    }
    EXPECT_TRUE(isKolomnaam("Price"));
    EXPECT_FALSE(isKolomnaam("4"));
    EXPECT_FALSE(isKolomnaam(" "));
    EXPECT_FALSE(isKolomnaam("0"));
}

TEST(Profiel, KolomBuitenDeLijstIsAltijdEenWaarschuwing) {
    Venster v;
    frmMain& f = *v.form;
    v.kies(lijst(kop, 3));
    f.vak(Veld::Artikelnummer).setText("1");
    f.vak(Veld::Max).setText("9");
    slaOp(f, v.omgeving, "p");
    // Same layout, but a box beyond its five columns.
    EXPECT_EQ(f.lblIndeling.caption(), "Kolom Max vrd wijst naar kolom 9, de lijst heeft 5 kolommen");
    f.vak(Veld::Max).setText("5");
    EXPECT_EQ(f.lblIndeling.caption(), "");
    // Without a profile the window warns of nothing: a box may point past a new file.
    Venster zonder;
    zonder.kies(lijst(kop, 3));
    zonder.form->vak(Veld::Max).setText("9");
    EXPECT_EQ(zonder.form->lblIndeling.caption(), "");
}

TEST(Indeling, WatVerschilt) {
    auto afdruk = [](const char* scheiding, QVector<int> aantallen, const char* kopregel) {
        return Vingerafdruk{scheiding, aantallen, kopregel};
    };
    const Vingerafdruk profiel = afdruk(";", {5, 5, 5, 5}, "Nr;EAN;Prijs;Inkoop;Tekst");
    const struct {
        const char* naam;
        Vingerafdruk nu;
        const char* verschil;
    } gevallen[] = {
        {"dezelfde indeling, andere regels", afdruk(";", {5, 5, 4, 5, 5}, "Nr;EAN;Prijs;Inkoop;Tekst"), ""},
        {"een kolom ingevoegd", afdruk(";", {6, 6, 6}, "Nr;Merk;EAN;Prijs;Inkoop;Tekst"),
         "De lijst heeft nu 6 kolommen, het profiel is gemaakt op 5; kopregel anders: kolom 2 'Merk' was 'EAN'"},
        {"een kolom erbij aan het eind", afdruk(";", {6, 6}, "Nr;EAN;Prijs;Inkoop;Tekst;Merk"),
         "De lijst heeft nu 6 kolommen, het profiel is gemaakt op 5; kopregel anders: kolom 6 'Merk' is nieuw"},
        {"de laatste kolom weg", afdruk(";", {4, 4}, "Nr;EAN;Prijs;Inkoop"),
         "De lijst heeft nu 4 kolommen, het profiel is gemaakt op 5; kopregel anders: kolom 5 'Tekst' ontbreekt"},
        {"een kop hernoemd", afdruk(";", {5, 5}, "Nr;EAN;Bruto;Inkoop;Tekst"), "Kopregel anders: kolom 3 'Bruto' was 'Prijs'"},
        {"geen kopregel meer", afdruk(";", {5, 5}, ""), "Kopregel anders: de eerste regel is geen kopregel meer"},
        {"tab in plaats van puntkomma", afdruk("\t", {5, 5}, "Nr\tEAN\tPrijs\tInkoop\tTekst"),
         "De lijst is nu gescheiden door TAB, het profiel is gemaakt op ';'"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(indelingsverschil(profiel, g.nu), QString::fromUtf8(g.verschil)) << g.naam;

    // A list without a header whose first line has no field of digits only: its first data
    // line is no header (a price reads as a number), so next month's first line is no drift.
    const Vingerafdruk zonderKop = afdruk(";", {3, 3}, "A-1;Bout;12,50");
    EXPECT_EQ(indelingsverschil(zonderKop, afdruk(";", {3, 3}, "B-7;Moer;0,95")), "");
    EXPECT_EQ(indelingsverschil(zonderKop, afdruk(";", {3, 3}, "Nr;Tekst;Prijs")),
              "Kopregel anders: de eerste regel is nu een kopregel");
    EXPECT_EQ(kolomaantal(afdruk(";", {14, 0, 2, 14, 13}, "")), 14);
    EXPECT_EQ(kolomaantal(afdruk(";", {}, "")), 0);
}

TEST(Profiel, OpslaanEnVerwijderen) {
    Venster v;
    frmMain& f = *v.form;
    const QString pad = f.profielbestand();
    EXPECT_EQ(pad, natief(v.map.filePath("profielen.ini")));
    EXPECT_FALSE(f.cmdProfielVerwijderen.enabled());

    f.cmdProfielOpslaan.klik(); // cancelled: nothing written
    EXPECT_FALSE(QFile::exists(pad));
    slaOp(f, v.omgeving, "   ");
    EXPECT_EQ(v.omgeving.berichten.last().tekst, "Een profiel heeft een naam nodig.");
    EXPECT_FALSE(QFile::exists(pad));

    f.vak(Veld::Artikelnummer).setText("1");
    slaOp(f, v.omgeving, "  Van Dijk ");
    ASSERT_EQ(f.profielen().size(), 1);
    EXPECT_EQ(f.profielen()[0].naam, "Van Dijk");
    const QByteArray eerst = lees(pad);

    // The same name in other letters: asked; Nee keeps the file, Ja replaces the profile.
    f.vak(Veld::Artikelnummer).setText("2");
    v.omgeving.jaNeeAntwoorden.push_back(false);
    slaOp(f, v.omgeving, "van dijk");
    EXPECT_EQ(v.omgeving.vragen.last(), "Het profiel \"Van Dijk\" bestaat al. Overschrijven?");
    EXPECT_EQ(lees(pad), eerst);
    v.omgeving.jaNeeAntwoorden.push_back(true);
    slaOp(f, v.omgeving, "van dijk");
    ASSERT_EQ(f.profielen().size(), 1);
    EXPECT_EQ(f.profielen()[0].naam, "van dijk");
    EXPECT_EQ(f.profielen()[0].kolom(Veld::Artikelnummer), "2");

    v.omgeving.jaNeeAntwoorden.push_back(false);
    f.cmdProfielVerwijderen.klik();
    EXPECT_EQ(v.omgeving.vragen.last(), "Het profiel \"van dijk\" verwijderen?");
    EXPECT_EQ(f.profielen().size(), 1);
    v.omgeving.jaNeeAntwoorden.push_back(true);
    f.cmdProfielVerwijderen.klik();
    EXPECT_TRUE(f.profielen().isEmpty());
    EXPECT_EQ(f.cboProfiel.index(), -1);
    EXPECT_FALSE(f.cmdProfielVerwijderen.enabled());
    EXPECT_FALSE(f.toegepastProfiel());
}

TEST(Profiel, EenOnleesbaarBestandWordtNietOverschreven) {
    Venster v;
    // A folder where the file should be: it can be neither read nor replaced.
    QDir(v.map.path()).mkdir("profielen.ini");
    EXPECT_THROW(leesProfielbestand(v.form->profielbestand()), Fout);
    // Said in the window when it starts, not only when a profile is saved.
    frmMain nieuw(Installatie::lees(v.map.path()), v.omgeving);
    nieuw.Load();
    EXPECT_TRUE(nieuw.lblIndeling.caption().startsWith("Kan \"" + nieuw.profielbestand() + "\" niet lezen: "))
        << nieuw.lblIndeling.caption().toStdString();
    slaOp(*v.form, v.omgeving, "p");
    ASSERT_FALSE(v.omgeving.berichten.isEmpty());
    EXPECT_TRUE(v.omgeving.berichten.last().tekst.startsWith("Er is een fout opgetreden!Kan \"")) << v.omgeving.berichten.last().tekst.toStdString();
    EXPECT_TRUE(QFileInfo(v.form->profielbestand()).isDir());
}

TEST(Kopregel, StartVraagtOfHijBijRegel2Begint) {
    const struct {
        const char* naam;
        QByteArray lijst;
        const char* vanafregel;
        bool gevraagd;
    } gevallen[] = {
        {"kopregel bij regel 1", "Nr;Prijs\r\nA1;1,50\r\n", "1", true},
        {"beginregel 0 begint ook bij regel 1", "Nr;Prijs\r\nA1;1,50\r\n", "0", true},
        {"al bij regel 2", "Nr;Prijs\r\nA1;1,50\r\n", "2", false},
        {"geen kopregel", "A1;1,50\r\nA2;2\r\n", "1", false},
        {"een prijs met euroteken is een getal", "A1;\x80 1.234,50\r\n", "1", false},
        {"een lege prijs zegt niets", "A1;\r\n", "1", false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Importfixture f;
        f.kies(g.lijst);
        f.map(Veld::Artikelnummer, 1);
        f.map(Veld::Verkoopprijs, 2);
        f.form->txtVanafregel.setText(g.vanafregel);
        f.form->cmd.klik();
        EXPECT_EQ(f.omgeving.vragen.contains(frmMain::kopregelvraag), g.gevraagd);
        EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::Gereed);
    }
    // Ja begins at line 2; Nee imports as asked, the header becoming an article.
    for (bool ja : {true, false}) {
        Importfixture f;
        f.kies("Artikelnr;Prijs\r\nA1;1,50\r\n");
        f.map(Veld::Artikelnummer, 1);
        f.map(Veld::Verkoopprijs, 2);
        f.omgeving.jaNeeAntwoorden.push_back(ja);
        f.form->cmd.klik();
        EXPECT_EQ(f.form->txtVanafregel.text(), ja ? "2" : "1");
        EXPECT_EQ(f.intern("Artikelnr") > 0, !ja);
        EXPECT_GT(f.intern("A1"), 0);
    }
}

TEST(Profielbestand, DeVersieStaatVoorDeEersteSectie) {
    // Written before the sections, where a reader without it passes over keys: the
    // profiles read the same with and without the line.
    const QVector<Profielsectie> secties{{"Lev 17", {{"KolomArtikelnummer", "3"}, {"Versie", "9"}}}};
    const QByteArray geschreven = schrijfProfieltekst(secties);
    EXPECT_TRUE(geschreven.contains("\r\nVersie=1\r\n\r\n[Lev 17]\r\n"));
    const QVector<Profielsectie> terug = leesProfieltekst(geschreven);
    ASSERT_EQ(terug.size(), 1);
    EXPECT_EQ(terug[0].waarden, secties[0].waarden); // a profile's own key of that name is its own
    const struct {
        const char* tekst;
        int versie;
    } gevallen[] = {
        {"[Lev 17]\r\nKolomArtikelnummer=3\r\n", 1}, // a file from before the line
        {"", 1},
        {"Versie=1\r\n[Lev 17]\r\n", 1},
        {"; commentaar\n Versie = 2 \n[Lev 17]\n", 2}, // a later format, by hand or by a newer program
        {"Versie=twee\r\n[Lev 17]\r\n", 1},
        {"Versie=0\r\n[Lev 17]\r\n", 1},
        {"[Lev 17]\r\nVersie=3\r\n", 1}, // inside a section: a profile's key
    };
    for (const auto& g : gevallen) EXPECT_EQ(leesProfielversie(g.tekst), g.versie) << g.tekst;
}

TEST(Profiel, ZonderVensterStaatDeInvoerZoalsInHetVenster) {
    // A batch run's controls are filled from the profile without a window: every box, option
    // and lock ends as the window's own after applying the same profile, also where the
    // interlock overrules the profile, and both read back as the same inputs.
    const QStringList namen = [] {
        QStringList n;
        for (const Optieinfo& o : optietabel) n << besturingsnaam(o.optie);
        return n;
    }();
    for (int combinatie = 0; combinatie < 4; ++combinatie) {
        Leveranciersprofiel p;
        p.naam = "p";
        p.optie(Optie::ArtikelLeverancier) = combinatie & 1;
        p.optie(Optie::AlleenPrijsupdate) = combinatie & 2;
        p.optie(Optie::EanOverschrijven) = true;
        p.kolom(Veld::Artikelnummer) = "1";
        p.kolom(Veld::Zoekcode1) = " x;y ";
        p.vervangendeLeverancier = "17";
        p.vanafregel = "2";
        p.factorInkoop = "1,5";
        Venster v("Databaseclient=sqlite\n", false);
        v.form->pasProfielToe(p);
        Bedieningset los(p);

        QStringList venster, zonder;
        for (const QString& naam : invoer(*v.form))
            if (!naam.startsWith("CheckProefimport")) venster << naam;
        for (const Veldinfo& veld : alleVelden()) zonder << los.vak(veld.veld).naam() + "=" + los.vak(veld.veld).text();
        for (tk::TextBox* t : {&los.leverancier, &los.artikelgroep, &los.vanafregel, &los.factorVerkoop,
                               &los.factorInkoop, &los.merkcode})
            zonder << t->naam() + "=" + t->text();
        for (const Optieinfo& o : optietabel)
            zonder << besturingsnaam(o.optie) + "=" + QString::number(los.optie(o.optie).value()) +
                          (los.optie(o.optie).enabled() ? "" : " (grijs)");
        venster.sort();
        zonder.sort();
        EXPECT_EQ(zonder, venster) << "combinatie " << combinatie;
        EXPECT_EQ(invoerAlsProfiel(los.bedieningen(), "q", {}, Codetabel()), v.form->invoerAlsProfiel("q"))
            << "combinatie " << combinatie;
    }
}
