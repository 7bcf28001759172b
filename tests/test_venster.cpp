// The window's logic on the headless toolkit: start values, choosing a file, the preview,
// the column mapping and the option interlock.
#include "Venster.h"
#include "records/Velden.h"
#include "common/Bestandsfout.h"

#include <QFile>
#include <QRect>
#include "Systeem.h"
#include <gtest/gtest.h>

namespace {
// Looks the control up by name and tries the types that carry text one after the other. A
// dynamic_cast of a null pointer gives null, so a name the form does not know falls through to
// "<geen>", as does a control of another type. That text is in none of the expected values, so a
// renamed control shows up as a failed comparison and not as a crash.
QString tekstVan(const frmMain& f, const QString& naam) {
    tk::Bediening* b = f.zoek(naam);
    if (auto* l = dynamic_cast<tk::Label*>(b)) return l->caption();
    if (auto* t = dynamic_cast<tk::TextBox*>(b)) return t->text();
    if (auto* c = dynamic_cast<tk::CheckBox*>(b)) return c->caption();
    if (auto* k = dynamic_cast<tk::CommandButton*>(b)) return k->caption();
    return "<geen>";
}
} // namespace

TEST(Venster, Beginwaarden) {
    Venster v;
    const frmMain& f = *v.form;
    // The texts are compared to the letter, including the double space in "Via  Artikelnummer",
    // the single space in txtKolomLeverancier and the access key mark "|". The right-hand side
    // goes through fromUtf8 because some captions hold characters outside ASCII, such as the
    // ellipsis in "Opslaan…".
    const std::pair<const char*, const char*> verwacht[] = {
        {"cmdZoekBestand", "|Zoek bestand"},
        {"lblBestand", "Zoek bestand eerst op"},
        {"Label16", "Geselecteerde kolom"},
        {"lblGeselecteerdeKolom", ""},
        {"txtKolomLeverancier", " "},
        {"txtKolomArtikelgroep", ""},
        {"lblKolBarcode", "Kolom EAN nummer"},
        {"txtKolomEANnummer", ""},
        {"lblKolMax", "Kolom Max vrd"},
        {"lblLevNaam", "<>"},
        {"lblGroepNaam", "<>"},
        {"txtVanafregel", "1"},
        {"txtFactorVerkoop", "1"},
        {"txtFactorInkoop", "1"},
        {"CheckArtikelLeverancier", "Via  Artikelnummer Leverancier"},
        {"lblAangepast", "Geüpdatet"},
        {"label4", "Aangemaakt"},
        {"lblTotalcount", "0"},
        {"lblProgress", "0"},
        {"lblAfgekeurd", "0"},
        {"lblAangemaakt", "0"},
        {"lblGeupdate", "0"},
        {"cmd", "Start"},
        {"cmdStop", "Stop"},
        {"lblProfiel", "Profiel"},
        {"cmdProfielOpslaan", "Opslaan…"},
        {"cmdProfielVerwijderen", "Verwijderen"},
        {"lblIndeling", ""},
        {"CheckProefimport", "Proefimport (niets opslaan)"},
        {"lblProefVergrendeling", ""}, // said only on SQL Server
        {"cmdVerslag", "Verslag…"},
    };
    // The name is streamed into the failure message, since the line number is the same for the
    // whole table.
    for (const auto& [naam, tekst] : verwacht) EXPECT_EQ(tekstVan(f, naam), QString::fromUtf8(tekst)) << naam;
    EXPECT_FALSE(f.cmdStop.enabled());
    // Stop, and Verwijderen while no profile is chosen.
    for (tk::Bediening* b : f.bedieningen()) {
        // Stop until a run goes on, Verslag… until a run has a report.
        EXPECT_EQ(b->enabled(), b != &f.cmdStop && b != &f.cmdProfielVerwijderen && b != &f.cmdVerslag)
            << b->naam().toStdString();
    }
    // Minus one means that no profile is chosen, which is why cmdProfielVerwijderen belongs to the
    // disabled controls above.
    EXPECT_EQ(f.cboProfiel.index(), -1);
    EXPECT_EQ(f.tabVoorbeeld.index(), 0);
    // The static_cast checks nothing: a name in this list must belong to an existing CheckBox, or
    // the call goes through a wrong or null pointer.
    for (const char* c : {"CheckArtikelLeverancier", "CheckViaRaiArtgroepLev", "CheckOmschrijvingOverschrijven",
                          "CheckEanOverschrijven", "CheckAlleenPrijsupdate", "CheckAltijdGIPOvernemen", "CheckIsLoodtoeslag"})
        EXPECT_EQ(static_cast<tk::CheckBox*>(f.zoek(c))->value(), 0) << c;
    EXPECT_TRUE(f.ListView1.kolomkoppen().isEmpty());
    EXPECT_EQ(f.caption(), "Marqolin Artikelimport programma voor Textbestanden. Versie: 2:0:1 [(local)\\HOST]");
    // The window's own controls, the file's kind, the profile bar (five), the preview's second
    // page with its tabs, the dry run with its note, the progress bar and the report's button,
    // and the undo's button.
    EXPECT_EQ(f.bedieningen().size(), 6 + 2 * aantalVelden + 33 + 5 + 2 + 4u + 1u);
    EXPECT_EQ(f.lblOpstart.caption(), "");
    EXPECT_EQ(f.lblBronindeling.caption(), "");
    EXPECT_EQ(f.CheckProefimport.value(), 0);
}

TEST(Venster, Geometrie) {
    Venster v;
    const frmMain& f = *v.form;
    EXPECT_EQ(frmMain::clientBreedte, 936);
    EXPECT_EQ(frmMain::clientHoogte, 770);
    const struct {
        const char* naam;
        // Left, top, width and height, in the order that QRect's constructor takes them; the last
        // two are sizes, not the right and bottom edge.
        int l, t, w, h;
    } plaatsen[] = {
        {"cmdZoekBestand", 16, 16, 113, 25},   {"ListView1", 8, 56, 921, 153},
        {"lblKolLeverancier", 16, 256, 129, 17}, {"txtKolomMax", 160, 736, 33, 19},
        {"lblKolInkoopprijs", 16, 448, 137, 17}, {"lblGroepNaam", 552, 288, 185, 17},
        {"cmd", 752, 392, 138, 26},             {"lblGeupdate", 848, 352, 73, 17},
        {"CheckIsLoodtoeslag", 256, 688, 209, 17},
    };
    for (const auto& p : plaatsen) {
        const tk::Bediening* b = f.zoek(p.naam);
        // ASSERT and not EXPECT, because the next line dereferences the pointer; an unknown name
        // ends the test here.
        ASSERT_TRUE(b) << p.naam;
        EXPECT_EQ(QRect(b->links(), b->boven(), b->breedte(), b->hoogte()), QRect(p.l, p.t, p.w, p.h)) << p.naam;
    }
    // No control covers another, except the preview's pages under their tabs: the profile
    // bar and the warning stand in the free band above the mapping.
    for (const tk::Bediening* a : f.bedieningen())
        for (const tk::Bediening* b : f.bedieningen()) {
            // Only a pair with both names in this list may overlap. A preview page that slides
            // over a control outside the list still fails.
            const QStringList samen{"ListView1", "lvResultaat", "tabVoorbeeld"};
            if (a == b || (samen.contains(a->naam()) && samen.contains(b->naam()))) continue;
            // Controls may touch: QRect counts whole pixels, so lblKolLeverancier at 16 with width
            // 129 ends at 144, and a neighbour starting at 145 does not intersect it. The loops
            // meet a pair in both orders, so one overlap is reported twice.
            EXPECT_FALSE(QRect(a->links(), a->boven(), a->breedte(), a->hoogte())
                             .intersects(QRect(b->links(), b->boven(), b->breedte(), b->hoogte())))
                << a->naam().toStdString() << " " << b->naam().toStdString();
        }
    EXPECT_EQ(f.lblGeselecteerdeKolom.uitlijning, tk::Uitlijning::Midden);
    EXPECT_EQ(f.txtKolom[0]->uitlijning, tk::Uitlijning::Midden);
}

struct Voorbeeldgeval {
    const char* naam;
    // Raw bytes, since the line ends and the encoding are part of what is tested.
    QByteArray inhoud;
    QString scheiding;
    // Includes the leading "Regel" column, so a line of three fields gives four headers; an empty
    // file has no headers at all.
    QStringList koppen;
    // Rows in the preview, which stops at 25; the count below goes on to the end of the file.
    int rijen;
    // The caption as shown, with its leading space.
    QString aantal;
};

TEST(Bestandskeuze, ScheidingstekenVoorbeeldEnTelling) {
    // Two fields a line and far more lines than the preview shows, so that the row count and the
    // line count come apart: 25 against 1000.
    const QByteArray duizend = genummerdeRegels(1000, "r%1;x");
    const QStringList k3{"Regel", "Kolom- 1", "Kolom- 2", "Kolom- 3"};
    // The first line alone decides the delimiter: a semicolon wins over a tab, and without either
    // it is a tab. So in "\r\na;b\r\n" the empty first line gives a tab, and "a;b" then stays one
    // field in one column. Line ends are judged over the file: with a CR present an LF is plain
    // text, so "a;b\nc;d\r\n" is one line with the fields a, "b\nc" and d.
    const Voorbeeldgeval gevallen[] = {
        {"puntkomma", "a;b;c\r\n", ";", k3, 1, " 1"},
        {"tab", "a\tb\r\n", "\t", {"Regel", "Kolom- 1", "Kolom- 2"}, 1, " 1"},
        {"beide: puntkomma", "a\tb;c\r\n", ";", {"Regel", "Kolom- 1", "Kolom- 2"}, 1, " 1"},
        {"geen van beide: tab, een kolom", "abc\r\n", "\t", {"Regel", "Kolom- 1"}, 1, " 1"},
        {"lege eerste regel: geen kolommen", "\r\n", "\t", {"Regel"}, 1, " 1"},
        {"lege eerste regel, dan velden: kolommen voor die velden", "\r\na;b\r\n", "\t", {"Regel", "Kolom- 1"}, 2, " 2"},
        {"scheiding aan het eind: lege laatste kolom", "a;b;\r\n", ";", k3, 1, " 1"},
        {"drie regels", "a;b;c\r\n1;2\r\n\r\n", ";", k3, 3, " 3"},
        {"1000 regels: 25 in het voorbeeld", duizend, ";", {"Regel", "Kolom- 1", "Kolom- 2"}, 25, " 1000"},
        {"laatste regel zonder einde telt", "a;b\r\nc;d", ";", {"Regel", "Kolom- 1", "Kolom- 2"}, 2, " 2"},
        {"alleen LF: LF beëindigt de regel", "a;b\nc;d\n", ";", {"Regel", "Kolom- 1", "Kolom- 2"}, 2, " 2"},
        {"met een CR blijft een losse LF in de tekst", "a;b\nc;d\r\n", ";", {"Regel", "Kolom- 1", "Kolom- 2", "Kolom- 3"}, 1, " 1"},
        {"een losse CR beëindigt een regel", "a;b\rc;d\r", ";", {"Regel", "Kolom- 1", "Kolom- 2"}, 2, " 2"},
        {"leeg bestand", "", "\t", {}, 0, " 0"},
        {"een latere regel met meer velden krijgt extra kolommen", "a;b\r\n1;2;3;4\r\n", ";",
         {"Regel", "Kolom- 1", "Kolom- 2", "Kolom- 3", "Kolom- 4"}, 2, " 2"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A new window for each case, because the delimiter outlives a failed or cancelled choice
        // and could otherwise come from the case before.
        Venster v;
        v.kies(g.inhoud);
        EXPECT_EQ(v.form->scheidingsteken(), g.scheiding);
        EXPECT_EQ(v.koppen(), g.koppen);
        EXPECT_EQ(v.form->ListView1.rijen().size(), g.rijen);
        EXPECT_EQ(v.form->lblTotalcount.caption(), g.aantal);
        // The number kept for the run must agree with the caption; trimmed() takes off the leading
        // space before the conversion.
        EXPECT_EQ(v.form->tellers().aantalRegels, g.aantal.trimmed().toInt());
        for (const auto& kop : v.form->ListView1.kolomkoppen()) EXPECT_EQ(kop.breedteTwips, kop.tekst == "Regel" ? 700 : 1500);
    }
}

TEST(Bestandskeuze, RijenEnVelden) {
    Venster v;
    // The semicolon inside the quotes splits as well, so the first line has three fields. The
    // third line is not valid UTF-8, as 0xE9 is followed by a space, and is therefore read as
    // Windows-1252.
    v.kies("\"x;y\";z\r\n1\r\n" + QByteArray("Caf\xE9 \x80 5") + "\r\n");
    const auto& rijen = v.form->ListView1.rijen();
    // Stops the test here if rows are missing, as the lines below index up to 2.
    ASSERT_EQ(rijen.size(), 3);
    EXPECT_EQ(rijen[0].tekst, " 1");
    EXPECT_EQ(rijen[0].subitems, (QStringList{"\"x", "y\"", "z"})); // no quoting
    EXPECT_EQ(rijen[1].subitems, QStringList{"1"});                  // remaining cells empty
    EXPECT_EQ(rijen[2].tekst, " 3");
    EXPECT_EQ(rijen[2].subitems, QStringList{QString::fromUtf8("Café € 5")}); // Windows-1252
    EXPECT_TRUE(v.form->ListView1.rapportweergave());
    const tk::Bestandsdialoog& d = v.omgeving.getoondeDialogen.first();
    EXPECT_EQ(d.vlaggen, 4);
    EXPECT_TRUE(d.filter.isEmpty());
    // C:\ where it exists (Windows), else the home folder.
    EXPECT_EQ(d.startmap, QFileInfo(QStringLiteral("C:\\")).isDir() ? QStringLiteral("C:\\") : QDir::homePath());
}

TEST(Bestandskeuze, AnnulerenEnFouten) {
    Venster v;
    v.kies("a;b\r\n");
    // Cancel after a good choice: empty path, preview and count; the delimiter stays.
    v.form->cmdZoekBestand.klik();
    EXPECT_EQ(v.form->lblBestand.caption(), "");
    EXPECT_TRUE(v.form->ListView1.rijen().isEmpty());
    EXPECT_TRUE(v.form->ListView1.kolomkoppen().isEmpty());
    EXPECT_EQ(v.form->lblTotalcount.caption(), " 0");
    EXPECT_EQ(v.form->scheidingsteken(), ";");
    // Exactly one message also proves that the successful choice before it said nothing.
    ASSERT_EQ(v.omgeving.berichten.size(), 1);
    EXPECT_EQ(v.omgeving.berichten[0].tekst, "Let op, er is geen bestand geselecteerd!");
    EXPECT_EQ(v.omgeving.berichten[0].icoon, tk::Icoon::Geen);

    // The dialog fails: its description follows the message directly.
    v.omgeving.dialoogantwoorden.push_back({tk::Dialooguitkomst::Fout, {}, "Buffer te klein"});
    v.form->cmdZoekBestand.klik();
    EXPECT_EQ(v.omgeving.berichten.last().tekst, "Er is een fout opgetreden!Buffer te klein");
    EXPECT_EQ(v.omgeving.berichten.last().icoon, tk::Icoon::Informatie);
    EXPECT_EQ(v.form->lblBestand.caption(), "");

    // A typed name that does not exist, and a file without read permission.
    v.kies("x\ty\r\n");
    v.kiesPad(v.map.filePath("bestaat-niet.txt"));
    EXPECT_TRUE(v.omgeving.berichten.last().tekst.startsWith("Er is een fout opgetreden!"));
    // Longer than the prefix, so a description of the error does follow it.
    EXPECT_GT(v.omgeving.berichten.last().tekst.size(), QString("Er is een fout opgetreden!").size());
    EXPECT_EQ(v.form->lblBestand.caption(), "");
    EXPECT_TRUE(v.form->ListView1.kolomkoppen().isEmpty());
    EXPECT_EQ(v.form->lblTotalcount.caption(), " 0");
    EXPECT_EQ(v.form->scheidingsteken(), "\t");
    // Taking away the read permission does not stop a superuser, so this part runs only where the
    // permission has effect.
    if (leesrechtenGelden()) {
        const QString pad = v.kies("a;b\r\n", "geheim.txt");
        // setPermissions replaces the whole set, so naming only the write permission removes the
        // read permission.
        QFile::setPermissions(pad, QFileDevice::WriteOwner);
        v.kiesPad(pad);
        EXPECT_EQ(v.form->lblBestand.caption(), "");
    }
}

// The encoding and the line end are found in the file, the decimal sign comes from the locale: the
// same kind of file gives ',' under nl_NL and '.' under en_US. In the last case the mark EF BB BF
// settles on UTF-8 and stays out of the first field, while FF and FE are each replaced by U+FFFD,
// which makes the 2 in the note.
TEST(Bestandskeuze, CoderingRegeleindeEnDecimaalteken) {
    const struct {
        const char* naam;
        const char* land;
        QByteArray inhoud;
        const char* indeling;
        QString eersteVeld;
    } gevallen[] = {
        {"UTF-8 met alleen LF", "nl_NL", "Citro\xC3\xABn;1\nb;2\n",
         "Codering: UTF-8   Regeleinde: LF   Decimaalteken: ','", QString::fromUtf8("Citroën")},
        {"windows-1252 met CR LF", "en_US", "Citro\xEBn;1\r\n",
         "Codering: windows-1252   Regeleinde: CR LF   Decimaalteken: '.'", QString::fromUtf8("Citroën")},
        {"UTF-8-merk met twee ongeldige bytes", "nl_NL", "\xEF\xBB\xBF" "a\xFF;\xFE\r\n",
         "Codering: UTF-8   Regeleinde: CR LF   Decimaalteken: ','\nLet op: 2 tekens zijn ongeldig in UTF-8 en vervangen",
         QString::fromUtf8("a\xEF\xBF\xBD")},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Declared before the window, so the locale is in place when the window is built and, as
        // locals are destroyed in reverse order, lasts until the window is gone.
        Landinstelling land(g.land);
        Venster v;
        v.kies(g.inhoud);
        EXPECT_EQ(v.form->lblBronindeling.caption(), QString::fromUtf8(g.indeling));
        ASSERT_FALSE(v.form->ListView1.rijen().isEmpty());
        EXPECT_EQ(v.form->ListView1.rijen()[0].subitems.value(0), g.eersteVeld);
        // A cancel takes it away with the path.
        v.form->cmdZoekBestand.klik();
        EXPECT_EQ(v.form->lblBronindeling.caption(), "");
    }
}

TEST(Bestandskeuze, VoorbeeldVanEenBestandZonderMaat) {
    Venster v;
    // One line of 300 fields and a line of 100 000 characters in one field: the preview
    // shows 256 columns and 64 KB of a line, the count stays exact.
    QByteArray breed;
    // Each number is followed by a semicolon, so the line holds more fields than the 256 columns
    // shown and the last one visible is 256.
    for (int i = 1; i <= 300; ++i) breed += QByteArray::number(i) + ';';
    v.kies(breed + "\r\n" + QByteArray(100000, 'x') + "\r\nz\r\n");
    EXPECT_EQ(v.koppen().size(), 1 + 256);
    EXPECT_EQ(v.koppen().last(), "Kolom- 256");
    const auto& rijen = v.form->ListView1.rijen();
    // Three rows, so the part of the long line beyond 64 KB is skipped and does not turn up as a
    // row of its own; "z" is still read as the third line.
    ASSERT_EQ(rijen.size(), 3);
    EXPECT_EQ(rijen[0].subitems.size(), 256);
    EXPECT_EQ(rijen[0].subitems.last(), "256");
    // 65536 of the 100000 characters are left.
    EXPECT_EQ(rijen[1].subitems, QStringList{QString(65536, u'x')});
    EXPECT_EQ(rijen[2].subitems, QStringList{"z"});
    EXPECT_EQ(v.form->lblTotalcount.caption(), " 3");
}

TEST(Bestandskeuze, GeenGewoonOfGeenTekstbestand) {
    Venster v;
    const QString fifo = maakPijp(v.map.path());
    const QString binair = v.map.filePath("programma");
    // The length is given because the constructor would otherwise stop at the first NUL. The
    // literal is split after \x7F since the E of ELF is a hexadecimal digit and would be taken
    // into the escape.
    schrijfBestand(binair, QByteArray("\x7F" "ELF\0\0\0A1;1\r\n", 12));
    // A read from a pipe without a writer, or from a device without an end, would not return, so
    // these must be refused before their content is read; otherwise this test hangs instead of
    // failing.
    const struct {
        QString pad;
        QString bericht;
    } gevallen[] = {
        {fifo, "Er is een fout opgetreden!" + pijpGeweigerd()},
        {eindeloosApparaat(), QString::fromUtf8(" is een apparaat, geen gewoon bestand")},
        {v.map.path(), QString::fromUtf8("is een map, geen gewoon bestand")},
        {binair, QString::fromUtf8("Er is een fout opgetreden!programma is geen tekstbestand: het bevat NUL-tekens")},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.pad.toStdString());
        // A good file before each refusal, so that there is a path, a preview and a count to clear
        // and a semicolon to keep.
        v.kies("a;b\r\n", "goed.txt");
        v.kiesPad(g.pad);
        // Compared at the end only, since some of the expected texts leave out the prefix and the
        // path in front.
        EXPECT_TRUE(v.omgeving.berichten.last().tekst.endsWith(g.bericht))
            << v.omgeving.berichten.last().tekst.toStdString();
        // As after a cancel: no path, no preview, no count; the earlier delimiter stays.
        EXPECT_EQ(v.form->lblBestand.caption(), "");
        EXPECT_TRUE(v.form->ListView1.kolomkoppen().isEmpty());
        EXPECT_EQ(v.form->lblTotalcount.caption(), " 0");
        EXPECT_EQ(v.form->lblBronindeling.caption(), "");
        EXPECT_EQ(v.form->scheidingsteken(), ";");
    }
}

TEST(Bestandskeuze, BestandsfoutenNoemenHetBestand) {
    // A file that cannot be opened or read leaves the window as after a cancel, the message
    // says in Dutch what is wrong with which file, and the delimiter of the file before stays.
    Venster v;
    const struct {
        const char* naam;
        QString pad;
        QString bericht; // empty: only the prefix is fixed
    } gevallen[] = {
        {"bestaat niet", v.map.filePath("bestaat-niet.txt"), "Bestand niet gevonden: " + natief(v.map.filePath("bestaat-niet.txt"))},
        {"onleesbaar", onleesbaarBestand(v.map.path()), {}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        v.kies("a;b\r\n");
        v.kiesPad(g.pad);
        const QString bericht = v.omgeving.berichten.last().tekst;
        // The prefix is 26 characters long, so anything above that is a description.
        EXPECT_TRUE(bericht.startsWith("Er is een fout opgetreden!") && bericht.size() > 26) << bericht.toStdString();
        if (!g.bericht.isEmpty()) {
            EXPECT_EQ(bericht, "Er is een fout opgetreden!" + g.bericht);
        }
        EXPECT_EQ(v.form->lblBestand.caption(), "");
        EXPECT_EQ(v.form->scheidingsteken(), ";");
    }
    // What the file device reported, for an existing file.
    const QString bestaand = v.kies("a\r\n");
    // The file itself is readable: the text follows from the error code passed in, not from a new
    // look at the file. That lets both errors be tested without bringing them about.
    EXPECT_EQ(bestandsfout(bestaand, QFileDevice::PermissionsError).beschrijving(), "Geen toegang tot het bestand: " + natief(bestaand));
    EXPECT_EQ(bestandsfout(bestaand, QFileDevice::ReadError).beschrijving(),
              "Het bestand kan niet worden gelezen: " + natief(bestaand));
}

TEST(Bestandskeuze, TweedeBestandVervangtHetEerste) {
    Venster v;
    // Larger than the second file in rows and in columns, so that anything left behind would show
    // in the checks below.
    v.kies("a;b;c\r\n1;2;3\r\n4;5;6\r\n", "een.txt");
    const QString tweede = v.kies("x\ty\r\n", "twee.txt");
    EXPECT_EQ(v.form->lblBestand.caption(), tweede);
    EXPECT_EQ(v.koppen(), (QStringList{"Regel", "Kolom- 1", "Kolom- 2"}));
    EXPECT_EQ(v.form->ListView1.rijen().size(), 1);
    EXPECT_EQ(v.form->lblTotalcount.caption(), " 1");
    EXPECT_EQ(v.form->scheidingsteken(), "\t");
}

TEST(Kolomtoewijzing, KlikkenVultDeVakken) {
    Venster v;
    frmMain& f = *v.form;
    // A label click before any header click puts the empty text in.
    f.vak(Veld::Omschrijving).setText("9");
    f.veldlabel(Veld::Omschrijving).klik();
    EXPECT_EQ(f.vak(Veld::Omschrijving).text(), "");

    v.kies("a;b;c;d\r\n");
    // Header 0 is "Regel", so the header's index equals the number of the field: 4 is "Kolom- 4",
    // here the value d.
    f.ListView1.klikKolomkop(4);
    EXPECT_EQ(f.lblGeselecteerdeKolom.caption(), "4");
    f.veldlabel(Veld::Omschrijving).klik();
    // One column may feed several fields; the second click does not take the number away from the
    // first box.
    f.veldlabel(Veld::Zoekcode1).klik();
    EXPECT_EQ(f.vak(Veld::Omschrijving).text(), "4");
    EXPECT_EQ(f.vak(Veld::Zoekcode1).text(), "4");
    f.veldlabel(Veld::EANnummer).klik();
    // The boxes stand in txtKolom in the order of Veld, so the enum value is the index. Reordering
    // one without the other would tie labels to the wrong boxes.
    EXPECT_EQ(f.txtKolom[static_cast<int>(Veld::EANnummer)]->naam(), "txtKolomEANnummer");
    EXPECT_EQ(f.vak(Veld::EANnummer).text(), "4");

    f.ListView1.klikKolomkop(0); // "Regel": unmaps
    f.veldlabel(Veld::Min).klik();
    EXPECT_EQ(f.vak(Veld::Min).text(), "0");

    // A new file keeps the selected column and the boxes.
    v.kies("x\r\n", "ander.txt");
    EXPECT_EQ(f.lblGeselecteerdeKolom.caption(), "0");
    // The new file has a single column, yet the 4 stays: the mapping is not checked against the
    // file when it is chosen.
    EXPECT_EQ(f.vak(Veld::Omschrijving).text(), "4");

    // A disabled label does nothing.
    f.ListView1.klikKolomkop(2);
    // A column is selected just before this, so a click that got through would put "2" in the box.
    f.veldlabel(Veld::Max).setEnabled(false);
    f.veldlabel(Veld::Max).klik();
    EXPECT_EQ(f.vak(Veld::Max).text(), "");
}

TEST(Kolomtoewijzing, Vergrendeling) {
    Venster v;
    frmMain& f = *v.form;
    // Two clicks, on and off again: while ArtikelLeverancier is off this option can be switched
    // freely.
    f.optie(Optie::AlleenPrijsupdate).klik();
    f.optie(Optie::AlleenPrijsupdate).klik();
    EXPECT_EQ(f.optie(Optie::AlleenPrijsupdate).value(), 0);
    // Switching this on forces AlleenPrijsupdate on and locks it; switching it off again clears
    // and unlocks it.
    f.optie(Optie::ArtikelLeverancier).klik();
    EXPECT_EQ(f.optie(Optie::AlleenPrijsupdate).value(), 1);
    EXPECT_FALSE(f.optie(Optie::AlleenPrijsupdate).enabled());
    f.optie(Optie::AlleenPrijsupdate).klik(); // greyed: no effect
    EXPECT_EQ(f.optie(Optie::AlleenPrijsupdate).value(), 1);
    f.optie(Optie::ArtikelLeverancier).klik();
    EXPECT_EQ(f.optie(Optie::AlleenPrijsupdate).value(), 0);
    EXPECT_TRUE(f.optie(Optie::AlleenPrijsupdate).enabled());
    // Setting the value in code raises the click as well.
    f.optie(Optie::ArtikelLeverancier).setValue(1);
    EXPECT_EQ(f.optie(Optie::AlleenPrijsupdate).value(), 1);
}

TEST(Venster, InstellingenDieNietKloppenHoudenStartUit) {
    // The start-up band says what start-up found; with a setting that cannot be
    // used Start stays disabled, and a click all the same does not run.
    const struct {
        const char* ini;
        const char* band;
        // Whether Start may be used. A value out of range, -5 where 1 to 86400 is allowed, blocks
        // it; a key that occurs twice, also when only its capitals differ, is reported at its
        // earlier line but does not block.
        bool start;
    } gevallen[] = {
        {"Databaseclient=sqlite\nWachttijd=-5\n",
         "artikelimport.ini, regel 2: Wachttijd=-5 (toegestaan: een geheel getal van 1 tot en met 86400)", false},
        {"Databaseclient=sqlite\nStandaardServernaam=a\nstandaardservernaam=b\n",
         "artikelimport.ini, regel 2: StandaardServernaam staat later nog eens", true},
        {"Databaseclient=sqlite\n", "", true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.ini);
        Venster v(g.ini);
        frmMain& f = *v.form;
        EXPECT_TRUE(f.lblOpstart.caption().contains(QString::fromUtf8(g.band))) << f.lblOpstart.caption().toStdString();
        // *g.band is the terminating zero for an empty text, so the band must be empty exactly
        // when no message is expected.
        EXPECT_EQ(f.lblOpstart.caption().isEmpty(), !*g.band);
        EXPECT_EQ(f.cmd.enabled(), g.start);
        if (g.start) continue;
        // File, mapping, supplier and article group are all filled in, so that the setting is what
        // holds the run back and not missing input.
        v.kies("A1;1\r\n");
        f.vak(Veld::Artikelnummer).setText("1");
        f.vak(Veld::Verkoopprijs).setText("2");
        f.txtVervangendeLeverancier.setText("17");
        f.txtVervangendeArtikelgroep.setText("10");
        f.cmd.klik();
        // A click on the disabled button does not reach the handler, so there is no outcome yet.
        // Called directly below, the handler does refuse with Fout, which shows that it checks for
        // itself and does not lean on the button's state.
        EXPECT_EQ(f.laatsteUitkomst(), frmMain::Uitkomst::Geen);
        f.cmd.bijKlik(); // the handler itself, as a face that ignored the state would call it
        EXPECT_EQ(f.laatsteUitkomst(), frmMain::Uitkomst::Fout);
        EXPECT_FALSE(f.cmd.enabled());
        // The refusal comes before anything is written: the article table is still empty.
        EXPECT_EQ(waarde(v.db(), "SELECT COUNT(*) FROM artikelstam").toInt(), 0);
    }
}
