// The source file: how it is examined (encoding, line end, count, replaced characters), how
// it is read line by line, which files are refused, and its fingerprint.
#include "Hulp.h"
#include "common/Fout.h"
#include "import/BronBestand.h"
#include "import/Vingerafdruk.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "Systeem.h"

namespace {

// Starts with the byte order mark, FF FE or FE FF, then writes each UTF-16 code unit as two bytes.
// Because it goes by code unit and not by character, a pair comes out as its two halves and a lone
// surrogate goes in unchanged, which the replacement cases need. For a file without a mark the
// callers drop the first two bytes with mid(2).
QByteArray utf16(const QString& tekst, bool bigEndian) {
    QByteArray b(bigEndian ? "\xFE\xFF" : "\xFF\xFE", 2);
    for (const QChar c : tekst) {
        const char hoog = char(c.unicode() >> 8), laag = char(c.unicode() & 0xFF);
        b += bigEndian ? hoog : laag;
        b += bigEndian ? laag : hoog;
    }
    return b;
}

// Counts U+FFFD in the lines after decoding, so it can be laid beside the number the examination
// reports without knowing which bytes caused it.
int vervangingen(const QStringList& regels) {
    int n = 0;
    for (const QString& r : regels) n += int(r.count(QChar::ReplacementCharacter));
    return n;
}

// Every line as the run reads it.
QStringList alleRegels(const QString& pad, const Codetabel& cp) {
    // Opens the file without an examination from the caller, so what comes back does not lean on
    // the result it is compared with. The loop has to ask eof() before each read: leesRegel throws
    // at the end of the file, and a file without lines must give an empty list.
    BronBestand bron(cp);
    bron.open(pad);
    QStringList regels;
    while (!bron.eof()) regels << bron.leesRegel();
    return regels;
}

} // namespace

// Each case goes through the file twice, once with verkenBron and once with the reader, and holds
// both to the same expectation. A change to only one of the two shows up as a different line count
// or number of replacements.
TEST(Bronverkenning, CoderingRegeleindeEnTelling) {
    const QByteArray langeAscii(200000, 'a'); // beyond the first blocks of the pass and the reader
    // U+1F600 lies outside the basic plane: four bytes in UTF-8, and in UTF-16 a surrogate pair
    // that has to stay together while decoding.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const struct {
        const char* naam;
        // The long runs put a character or line end across a 64 KB boundary. After 65535 times 'a'
        // the byte C3 is at offset 65535 and AB at 65536. With the LF that makes 65538 bytes, so
        // 131071 - 65538 times 'b' puts the next C3 at offset 131071, the last byte before 128 KB,
        // and its AB just after.
        QByteArray inhoud;
        // Without a mark, valid UTF-8 counts as such only when it holds something beyond ASCII and
        // stays valid to the end. One E9 after 200000 good bytes turns the whole file to the code
        // page, and the C3 AB at its start then reads as two characters.
        Codering codering;
        Regeleinde regeleinde;
        // A line end closes a line and opens no new one: "x\r\n" is one line, a single "\n" is one
        // empty line, and an empty file or one with just the mark has none.
        QStringList regels; // as read; their number is the count
        // Counted per U+FFFD in the text. In the marked UTF-8 case FF gives one and the cut-off E2
        // 82 at the end gives two, together 3.
        int vervangen;
        // Last and with a default, so a row names a code page only when it needs another one.
        const char* codetabel = "windows-1252";
    } gevallen[] = {
        {"windows-1252", "Caf\xE9;\x80\r\nx\r\n", Codering::Codetabel, Regeleinde::CrLf, {QString::fromUtf8("Café;€"), "x"}, 0},
        {"alleen ASCII: de codetabel", "a;b\r\n", Codering::Codetabel, Regeleinde::CrLf, {"a;b"}, 0},
        {"geldige UTF-8 zonder merk", "Citro\xC3\xABn;1\r\n", Codering::Utf8, Regeleinde::CrLf, {QString::fromUtf8("Citroën;1")}, 0},
        {"UTF-8-merk hoort niet bij de eerste regel", "\xEF\xBB\xBF" "a;b\rc", Codering::Utf8, Regeleinde::Cr, {"a;b", "c"}, 0},
        {"UTF-8-merk met ongeldige bytes: geteld", "\xEF\xBB\xBFx\xFFy\r\n\xE2\x82", Codering::Utf8, Regeleinde::CrLf,
         {QString::fromUtf8("x\xEF\xBF\xBDy"), QString::fromUtf8("\xEF\xBF\xBD\xEF\xBF\xBD")}, 3},
        {"UTF-8 tot ver in het bestand, dan een ongeldige byte: de codetabel",
         "\xC3\xAB\r\n" + langeAscii + "\xE9\r\n", Codering::Codetabel, Regeleinde::CrLf,
         {QString::fromUtf8("Ã«"), QString::fromLatin1(langeAscii) + QString::fromUtf8("é")}, 0},
        {"UTF-8-teken over de blokgrens", QByteArray(65535, 'a') + "\xC3\xAB\n" + QByteArray(131071 - 65538, 'b') + "\xC3\xAB",
         Codering::Utf8, Regeleinde::Lf,
         {QString(65535, u'a') + QString::fromUtf8("ë"), QString(131071 - 65538, u'b') + QString::fromUtf8("ë")}, 0},
        {"windows-1253 kent 0xD2 niet", "\xE1\xD2\r\n", Codering::Codetabel, Regeleinde::CrLf,
         {QString::fromUtf8("α\xEF\xBF\xBD")}, 1, "windows-1253"},
        {"UTF-16LE, TAB-gescheiden", utf16(QString::fromUtf8("a\tç\r\n") + emoji + "\r\n", false), Codering::Utf16LE,
         Regeleinde::CrLf, {QString::fromUtf8("a\tç"), emoji}, 0},
        {"UTF-16BE met alleen LF en een los surrogaat", utf16(QString("a\n") + QChar(0xD800) + "b\n", true),
         Codering::Utf16BE, Regeleinde::Lf, {"a", QString::fromUtf8("\xEF\xBF\xBD") + "b"}, 1},
        {"UTF-16: een paar over de blokgrens en een losse laatste byte",
         utf16(QString(32767, u'a') + emoji, false) + "x", Codering::Utf16LE, Regeleinde::Geen,
         {QString(32767, u'a') + emoji + QChar::ReplacementCharacter}, 1},
        // Without a mark: a NUL at every second byte, before or after each character.
        {"UTF-16LE zonder merk", utf16(QString::fromUtf8("A1;Café\r\nA2;2\r\n"), false).mid(2), Codering::Utf16LE,
         Regeleinde::CrLf, {QString::fromUtf8("A1;Café"), "A2;2"}, 0},
        {"UTF-16BE zonder merk", utf16(QString("A1;1\nA2;2\n"), true).mid(2), Codering::Utf16BE, Regeleinde::Lf,
         {"A1;1", "A2;2"}, 0},
        {"alleen LF: LF beëindigt de regel", "a;b\nc;d\n", Codering::Codetabel, Regeleinde::Lf, {"a;b", "c;d"}, 0},
        {"alleen LF, laatste regel zonder einde", "a\n\nb", Codering::Codetabel, Regeleinde::Lf, {"a", "", "b"}, 0},
        {"meer CR dan losse LF: een losse LF blijft in de tekst", "a\nb\r\nc\r\n", Codering::Codetabel, Regeleinde::CrLf,
         {"a\nb", "c"}, 0},
        {"losse CR", "a\rb\r", Codering::Codetabel, Regeleinde::Cr, {"a", "b"}, 0},
        {"CR LF over de blokgrens", QByteArray(65535, 'a') + "\r\nb", Codering::Codetabel, Regeleinde::CrLf,
         {QString(65535, u'a'), "b"}, 0},
        {"alleen een LF: een lege regel", "\n", Codering::Codetabel, Regeleinde::Lf, {""}, 0},
        {"geen regeleinde", "abc", Codering::Codetabel, Regeleinde::Geen, {"abc"}, 0},
        {"leeg", "", Codering::Codetabel, Regeleinde::Geen, {}, 0},
        {"alleen het merk", "\xEF\xBB\xBF", Codering::Utf8, Regeleinde::Geen, {}, 0},
    };
    QTemporaryDir map;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QString pad = map.filePath("bron.txt");
        schrijfBestand(pad, g.inhoud);
        // The same code page must go to the examination and to the reader; with two different ones
        // the replacement counts would not be comparable.
        const Codetabel cp(QString::fromLatin1(g.codetabel));
        const Bronverkenning v = verkenBron(pad, cp);
        EXPECT_EQ(v.indeling.codering, g.codering);
        EXPECT_EQ(v.indeling.regeleinde, g.regeleinde);
        EXPECT_EQ(v.vervangen, g.vervangen);
        const QStringList gelezen = alleRegels(pad, cp);
        EXPECT_EQ(gelezen, g.regels);
        // The count and the warning say what the reader really gives.
        EXPECT_EQ(v.regels, gelezen.size());
        EXPECT_EQ(vervangingen(gelezen), g.vervangen);
    }
}

// Where the lone LFs outnumber the CRs, every kind of line end ends a line and the minority
// is counted; otherwise the classic rule holds exactly.
TEST(Bronverkenning, RegeleindenBijMeerderheid) {
    // Lone LFs are weighed against all CRs, those of a CR LF included. "a\nb\r\nc\n" has two lone
    // LFs against one CR, so LF wins and the CR LF is the exception. "a\nb\r" has one of each,
    // which is no majority: CR ends the line and the LF stays in the text.
    const struct {
        const char* naam;
        QByteArray inhoud;
        Regeleinde regeleinde;
        QStringList regels;
        // Filled only where LF won. The tie "a\nb\r" does hold a lone CR but reports 0, because
        // there CR is the normal line end. In the boundary rows the CR is the last byte before the
        // boundary, so whether it is a lone CR or half of a CR LF depends on the first byte after
        // it.
        qint64 losseCr, crLf;
    } gevallen[] = {
        {"een CR in een omschrijving", "a;x\ry\nb\nc\n", Regeleinde::Lf, {"a;x", "y", "b", "c"}, 1, 0},
        {"een CR LF tussen LF", "a\nb\r\nc\n", Regeleinde::Lf, {"a", "b", "c"}, 0, 1},
        {"CR aan het eind", "a\nb\nc\r", Regeleinde::Lf, {"a", "b", "c"}, 1, 0},
        {"gelijk: de CR-regel", "a\nb\r", Regeleinde::Cr, {"a\nb"}, 0, 0},
        {"CR LF over de grens van 64 bytes", QByteArray(65535, 'a') + "\r\nb\nc\nd\n", Regeleinde::Lf,
         {QString(65535, u'a'), "b", "c", "d"}, 0, 1},
        {"CR LF over de grens van een blok", QByteArray(131071, 'a') + "\r\nb\nc\nd\n", Regeleinde::Lf,
         {QString(131071, u'a'), "b", "c", "d"}, 0, 1},
        {"losse CR over de grens van een blok", QByteArray(131071, 'a') + "\rb\nc\nd\n", Regeleinde::Lf,
         {QString(131071, u'a'), "b", "c", "d"}, 1, 0},
        {"UTF-16 met een CR", utf16(QString("a\rb\nc\nd\n"), false), Regeleinde::Lf, {"a", "b", "c", "d"}, 1, 0},
    };
    QTemporaryDir map;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QString pad = map.filePath("bron.txt");
        schrijfBestand(pad, g.inhoud);
        const Codetabel cp(QStringLiteral("windows-1252"));
        const Bronverkenning v = verkenBron(pad, cp);
        EXPECT_EQ(v.indeling.regeleinde, g.regeleinde);
        EXPECT_EQ(v.losseCr, g.losseCr);
        EXPECT_EQ(v.crLf, g.crLf);
        const QStringList gelezen = alleRegels(pad, cp);
        EXPECT_EQ(gelezen, g.regels);
        EXPECT_EQ(v.regels, gelezen.size());
    }
}

// The same characters on every system: Linux decodes through ICU, Windows by the page's
// number; a byte the page leaves undefined is U+FFFD on both, a C1 control stays itself.
TEST(Codetabel, DecodeertElkeBytePerPagina) {
    const struct {
        const char* pagina;
        QByteArray bytes;
        // Undefined and control bytes are told apart: in windows-1253 D2 and FF have no character
        // and become U+FFFD, while 81 comes back as U+0081. The UTF-8 row shows that a table may
        // also take several bytes per character: C3 AB is one, the loose FF a replacement.
        QString tekst;
    } gevallen[] = {
        {"windows-1252", "\x80\x81\x8D\x8F\x90\x9D\x9F\xE9\xFF",
         QString::fromUtf8("€\u0081\u008D\u008F\u0090\u009DŸéÿ")},
        {"windows-1253", "\xE1\xD2\xFF\x81\xA2", QString::fromUtf8("α\uFFFD\uFFFD\u0081Ά")},
        {"windows-1257", "\xA1\xA5\xE8", QString::fromUtf8("\uFFFD\uFFFDč")},
        {"windows-1255", "\xD9\xE0\xFF", QString::fromUtf8("\uFFFDא\uFFFD")},
        {"windows-1250", "\x8A\x81\xF8", QString::fromUtf8("Š\u0081ř")},
        {"windows-1251", "\xC0\x98", QString::fromUtf8("А\u0098")},
        {"cp1252", "\x80", QString::fromUtf8("€")},
        {"Windows-1252", "\x80", QString::fromUtf8("€")},
        {"IBM850", "\x82\x9C", QString::fromUtf8("é£")},
        {"ISO-8859-15", "\xA4\x80", QString::fromUtf8("€\u0080")},
        {"ISO-8859-1", "\xA4\x80", QString::fromUtf8("¤\u0080")},
        {"UTF-8", "\xC3\xAB\xFF", QString::fromUtf8("ë\uFFFD")},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.pagina);
        const Codetabel cp(QString::fromLatin1(g.pagina));
        // ASSERT leaves the whole test at the first page that is not available, so the pages after
        // it are not tried either.
        ASSERT_TRUE(cp.geldig());
        EXPECT_EQ(cp.decodeer(g.bytes), g.tekst);
    }
    // An unknown page does not throw on construction; the caller has to ask geldig() before
    // decoding.
    for (const char* onbekend : {"windows-99999", "geen-pagina", ""}) {
        SCOPED_TRACE(onbekend);
        EXPECT_FALSE(Codetabel(QString::fromLatin1(onbekend)).geldig());
    }
}

TEST(Bronbestand, RegelsLezenOverslaanEnAfkappen) {
    QTemporaryDir map;
    const QString pad = map.filePath("groot.txt");
    // A line longer than the reader takes, between two ordinary ones.
    const qsizetype lang = BronBestand::maxRegellengte + 1;
    schrijfBestand(pad, "a;b\r\n" + QByteArray(lang, 'x') + "\r\nc;d");
    Codetabel cp;
    BronBestand bron(cp);
    bron.open(pad);
    EXPECT_EQ(bron.leesRegel(), "a;b");
    // The error costs one line and not the file: the reader must already stand behind the long
    // line when it throws, or the next read would return the remainder of the x's instead of
    // "c;d".
    EXPECT_THROW(bron.leesRegel(), Fout); // passed over: the next line follows
    EXPECT_EQ(bron.leesRegel(), "c;d");
    // The last line has no line end and still counts as a line; only after it is the end reached,
    // and one more read throws instead of giving an empty line.
    EXPECT_TRUE(bron.eof());
    EXPECT_THROW(bron.leesRegel(), Fout);

    // The beginning of a line for display: cut on a whole character.
    schrijfBestand(pad, "\xC3\xAB\xC3\xAB\xC3\xAB\nz\n");
    // The same object opened again starts at the first line of the new contents, with nothing left
    // of the end it had reached.
    bron.open(pad);
    // The limit is in bytes: three times ë is six, five would cut the third one in half, so two
    // characters remain. The rest of the line is passed over, and the next call gives "z".
    EXPECT_EQ(bron.leesRegelbegin(5), QString::fromUtf8("ëë"));
    EXPECT_EQ(bron.leesRegelbegin(5), "z");

    // Empty fields are kept, also after the last separator: "a;;b;" has four. Column numbers would
    // shift otherwise.
    EXPECT_EQ(splitsRegel("a;;b;", ";"), (QStringList{"a", "", "b", ""}));
    EXPECT_EQ(splitsRegel("", ";"), QStringList());
    EXPECT_EQ(splitsRegel("a;b", ""), QStringList{"a;b"});
}

TEST(Bronbestand, GeweigerdeBestanden) {
    QTemporaryDir map;
    // Opening a pipe for reading normally waits for a writer, and there is none here. If the
    // reader did wait, this test would hang instead of fail.
    const QString fifo = maakPijp(map.path());
    // The literal is split after \x7F because the E of ELF is a hex digit too and would be taken
    // into the escape.
    QByteArray binair("\x7F" "ELF\x02\x01\x01", 7);
    binair += QByteArray(100, '\0') + "A1;1\r\n";
    schrijfBestand(map.filePath("ls"), binair);
    // The NUL is at offset 70000, past the first 65536 bytes, so the file is accepted.
    schrijfBestand(map.filePath("laat-nul"), QByteArray(70000, 'a') + QByteArray(1, '\0') + "\r\n");
    // The euro sign is U+20AC, written as AC 20, where the other characters have 00 as their
    // second byte. That breaks the pattern by which UTF-16 without a mark is known, and the NULs
    // that remain make the file count as no text.
    schrijfBestand(map.filePath("euro"), utf16(QString::fromUtf8("A1;5 €\r\n"), false).mid(2));
    const struct {
        const char* naam;
        QString pad;
        QString reden; // empty: accepted
    } gevallen[] = {
        {"een pijp opent niet wachtend en wordt geweigerd", fifo, pijpGeweigerd()},
        {"een map", map.path(), "is een map, geen gewoon bestand"},
        {"een apparaat", eindeloosApparaat(), " is een apparaat, geen gewoon bestand"},
        {"een programma", map.filePath("ls"), "ls is geen tekstbestand: het bevat NUL-tekens"},
        {"een NUL na de eerste 64 KB telt niet", map.filePath("laat-nul"), ""},
        // A character beyond Latin-1 puts something else than a NUL beside it.
        {"UTF-16 zonder merk met een euroteken", map.filePath("euro"), "euro is geen tekstbestand: het bevat NUL-tekens"},
        {"bestaat niet", map.filePath("weg.txt"), "Bestand niet gevonden: "},
    };
    Codetabel cp;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        BronBestand bron(cp);
        if (g.reden.isEmpty()) {
            EXPECT_NO_THROW(bron.open(g.pad));
            continue;
        }
        // Caught by hand and not with EXPECT_THROW, because the reason in the message matters: a
        // wrong refusal would otherwise pass. Only a part is compared, since the message may carry
        // the path of the temporary directory.
        try {
            bron.open(g.pad);
            ADD_FAILURE() << "geopend";
        } catch (const Fout& f) {
            EXPECT_TRUE(f.beschrijving().contains(g.reden)) << f.beschrijving().toStdString();
        }
    }
}

TEST(Bronbestand, WijzigingTijdensHetLezen) {
    QTemporaryDir map;
    const QString pad = map.filePath("bron.txt");
    // With a file that fits in one block, everything would be in memory before the cut, and the
    // reader would have nothing left to miss.
    const QByteArray inhoud = genummerdeRegels(20000, "A%1;1,50"); // larger than a block
    Codetabel cp;
    const QString melding = "bron.txt: het bestand is tijdens het inlezen gewijzigd";
    // Takes only an Omgevingsfout with exactly this message; another type of exception leaves the
    // lambda and fails the test.
    auto verwachtWijziging = [&](auto&& doe) {
        try {
            doe();
            ADD_FAILURE() << "geen wijziging gezien";
        } catch (const Omgevingsfout& f) {
            EXPECT_EQ(f.beschrijving(), melding);
        }
    };

    // Cut off while it is read: the end of the file is no end of the list.
    schrijfBestand(pad, inhoud);
    BronBestand bron(cp);
    bron.open(pad);
    // One line first, so that the cut falls during the reading and not before it.
    bron.leesRegel();
    QFile::resize(pad, inhoud.size() / 2 + 3);
    // Both eof() and leesRegel() are inside the lambda, as either may be the one to notice.
    // Without the check the loop would simply stop halfway, and half a price list would pass for a
    // whole one.
    verwachtWijziging([&] {
        while (!bron.eof()) bron.leesRegel();
    });

    // The same size, written again: the time tells.
    schrijfBestand(pad, inhoud);
    bron.open(pad);
    // Opening again takes the file as it is now for the starting point, so this first check must
    // pass; only then does the error below prove something about the changed time.
    bron.controleerOngewijzigd();
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Set explicitly, because a rewrite right after the opening could fall within the precision of
    // the file time and leave it equal. Five seconds back also shows that any other time counts,
    // not just a later one.
    ASSERT_TRUE(f.setFileTime(f.fileTime(QFileDevice::FileModificationTime).addSecs(-5), QFileDevice::FileModificationTime));
    f.close();
    verwachtWijziging([&] { bron.controleerOngewijzigd(); });

    // Opened with an examination of what the file was before.
    const Bronverkenning oud = verkenBron(pad, cp);
    // One byte more is enough: the encoding, line end and count in the old examination belong to
    // other contents, and reading on with them is refused at the opening.
    schrijfBestand(pad, inhoud + "x");
    EXPECT_THROW(bron.open(pad, oud), Fout);
}

TEST(Vingerafdruk, KopregelVeldenEnIndeling) {
    QTemporaryDir map;
    const QString pad = map.filePath("lijst.txt");
    // genummerdeRegels ends its lines with CR LF; they are replaced so that the whole file, header
    // included, has LF.
    schrijfBestand(pad, "Artikelnr;Omschrijving;Prijs\n" + genummerdeRegels(30, "VD-%1;Citro\xC3\xABn;12,50").replace("\r\n", "\n"));
    Codetabel cp;
    Vingerafdruk v = maakVingerafdruk(pad, cp);
    EXPECT_EQ(v.scheidingsteken, ";");
    // The file has 31 lines but the fingerprint holds 25 counts, the default number of lines,
    // which the call with the examination below writes out.
    EXPECT_EQ(v.veldaantallen, QVector<int>(25, 3));
    EXPECT_EQ(v.kopregel, "Artikelnr;Omschrijving;Prijs");
    EXPECT_EQ(v.codering, Codering::Utf8);
    EXPECT_EQ(v.regeleinde, Regeleinde::Lf);
    // The same file gives the same fingerprint, also from an examination done before.
    const Bronverkenning verkenning = verkenBron(pad, cp);
    // The number of lines has to be given here to reach the examination parameter; it must equal
    // the default for the two fingerprints to be the same.
    EXPECT_EQ(maakVingerafdruk(pad, cp, 25, &verkenning), v);

    // A first line with a field of digits only is data, not a header.
    schrijfBestand(pad, "VD-1\tRemblok\t 871234 \r\nVD-2\tx\r\n");
    v = maakVingerafdruk(pad, cp);
    EXPECT_EQ(v.scheidingsteken, "\t");
    // Counted per line, so lines may differ, and a file shorter than 25 lines gives as many counts
    // as it has lines. The spaces around 871234 do not stop it from being a field of digits, which
    // leaves kopregel empty.
    EXPECT_EQ(v.veldaantallen, (QVector<int>{3, 2}));
    EXPECT_TRUE(v.kopregel.isEmpty());
    EXPECT_EQ(v.codering, Codering::Codetabel);
    EXPECT_EQ(v.regeleinde, Regeleinde::CrLf);
}
