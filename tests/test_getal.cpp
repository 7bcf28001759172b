// Number readings and forms, and the text filters.
#include "Hulp.h"
#include "common/Filters.h"
#include "common/Fout.h"
#include "common/Getal.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace getal;

// Reading skips white space, even between digits, and stops at the first character that does not
// fit: "1 2" is 12, "12,50" is 12 and "A12" is 0. &H1F is 16 + 15 = 31 and &O17 is 8 + 7 = 15. D
// works as an exponent letter like e, so 2D2 is 200, and an exponent without digits is dropped.
TEST(Val, LeestZoalsBasic) {
    const struct {
        const char16_t* tekst;
        double verwacht;
    } gevallen[] = {
        {u"1 2", 12},       {u"12,50", 12},    {u"&H1F", 31},    {u"&h1f", 31},   {u"&O17", 15},
        {u"A12", 0},        {u"", 0},          {u"   ", 0},      {u"12A", 12},    {u"-3", -3},
        {u"+4.5", 4.5},     {u" \t\n7", 7},    {u"1.234,50", 1.234}, {u"1e3", 1000}, {u"2D2", 200},
        {u"1e", 1},         {u"1e+", 1},       {u".5", 0.5},     {u"-", 0},       {u"0012", 12},
        {u"7.6", 7.6},      {u"1.2.3", 1.2},   {u"- 5", -5},     {u"&", 0},       {u"&H", 0},
    };
    for (const auto& g : gevallen)
        EXPECT_DOUBLE_EQ(val(QString::fromUtf16(g.tekst)), g.verwacht) << QString::fromUtf16(g.tekst).toStdString();
}

TEST(Val, OverloopIsEenFout) {
    // Each hexadecimal digit is 4 bits and each octal digit 3, so 300 F's and 400 sevens are both
    // 1200 bits long. A double ends just below 2 to the power 1024, so both overflow, as do the
    // decimal cases.
    for (const QString& t : {QString("1e999"), QString("-1D999"), "&H" + QString(300, u'F'), "&O" + QString(400, u'7')})
        EXPECT_THROW(val(t), Fout) << t.toStdString();
    EXPECT_EQ(val(u"1e-999"), 0); // underflow is 0
}

// Unlike val, this reading takes the whole text or throws. In Dutch the point separates thousands,
// so 1.234,50 is accepted and 1.5 refused, and in English the comma is treated the same way.
// Blanks around the number are allowed, an empty text is not.
TEST(LocaleGetal, VolgtDeLandinstelling) {
    const struct {
        const char* locale;
        const char* tekst;
        bool ok;
        double verwacht;
    } gevallen[] = {
        {"nl_NL", "1.234,50", true, 1234.5}, {"nl_NL", "0,10", true, 0.1},   {"nl_NL", " 0,10 ", true, 0.1},
        {"nl_NL", "1.5", false, 0},          {"nl_NL", "", false, 0},         {"nl_NL", "abc", false, 0},
        {"en_US", "1,234.50", true, 1234.5}, {"en_US", "0.10", true, 0.1},    {"en_US", "1.234,50", false, 0},
        {"en_US", "0,10", false, 0},         {"en_US", "", false, 0},         {"nl_NL", "3", true, 3},
        // Never NaN or infinity: QLocale itself takes "nan" and "inf" in any case.
        {"nl_NL", "nan", false, 0},          {"en_US", "NaN", false, 0},      {"nl_NL", " inf ", false, 0},
        {"en_US", "-INF", false, 0},         {"nl_NL", "+Inf", false, 0},     {"en_US", "Infinity", false, 0},
        {"nl_NL", "1e999", false, 0},        {"en_US", "-1e999", false, 0},   {"nl_NL", "1,7e308", true, 1.7e308},
    };
    for (const auto& g : gevallen) {
        // The locale has to be in place before leesLocale runs, and it is set anew for each case.
        Landinstelling l(QString::fromLatin1(g.locale));
        const QString t = QString::fromLatin1(g.tekst);
        if (g.ok) EXPECT_DOUBLE_EQ(leesLocale(t), g.verwacht) << g.locale << " " << g.tekst;
        else EXPECT_THROW(leesLocale(t), Fout) << g.locale << " " << g.tekst;
    }
}

// A tie goes to the even neighbour, so 2.5 becomes 2 while 3.5 becomes 4. The 32-bit form accepts
// both ends of its range and throws one step beyond them.
TEST(Afronden, HalfNaarEven) {
    EXPECT_EQ(rondAf(2.5), 2);
    EXPECT_EQ(rondAf(3.5), 4);
    EXPECT_EQ(rondAf(-2.5), -2);
    EXPECT_EQ(rondAf(7.6), 8);
    EXPECT_EQ(rondAfInt32(2147483647.0), 2147483647);
    EXPECT_EQ(rondAfInt32(-2147483648.0), INT32_MIN);
    EXPECT_THROW(rondAfInt32(2147483648.0), Fout);
    EXPECT_THROW(rondAfInt32(-2147483649.0), Fout);
    // NaN compares false with everything, so a range check that asks whether the value is too
    // small or too large would let it through. It needs to be refused explicitly.
    EXPECT_THROW(rondAfInt32(NAN), Fout);
}

// weergave keeps the sign position, with a blank for zero and up and a minus below zero. plat
// leaves the blank out and writes 1234567.0 without an exponent or decimals.
TEST(Weergave, BlankVoorNietNegatief) {
    EXPECT_EQ(weergave(int64_t(17)), " 17");
    EXPECT_EQ(weergave(int64_t(0)), " 0");
    EXPECT_EQ(weergave(int64_t(-3)), "-3");
    EXPECT_EQ(weergave(12.5), " 12.5");
    EXPECT_EQ(weergave(-0.5), "-0.5");
    EXPECT_EQ(plat(int64_t(1234)), "1234");
    EXPECT_EQ(plat(-7), "-7");
    EXPECT_EQ(plat(1234567.0), "1234567");
}

TEST(Weergave, Systeemformaat) {
    {
        Landinstelling l(QStringLiteral("nl_NL"));
        EXPECT_EQ(systeemformaat(2.5), "2,5");
        // No thousands separators are added, although the locale has them.
        EXPECT_EQ(systeemformaat(1234567), "1234567");
        EXPECT_EQ(systeemformaat(-0.5), "-0,5");
        // What is written in a locale must read back in that same locale as the same number.
        EXPECT_DOUBLE_EQ(leesLocale(systeemformaat(0.1)), 0.1);
    }
    Landinstelling l(QStringLiteral("en_US"));
    EXPECT_EQ(systeemformaat(2.5), "2.5");
    EXPECT_EQ(systeemformaat(12), "12");
    // A minus sign with a direction mark in it reads back too.
    for (const char* land : {"ar_EG", "he_IL", "fa_IR"}) {
        Landinstelling r{QString::fromLatin1(land)};
        // Compared exactly and not approximately: the written form has to carry enough digits to
        // return the same double.
        EXPECT_EQ(leesLocale(systeemformaat(-1234.5)), -1234.5) << land;
    }
}

TEST(Weergave, ToonvormZoalsMensenSchrijven) {
    // At most 4 decimals, trailing zeros dropped, the regional decimal symbol; never the
    // binary noise of a computed price, never "-0".
    const struct {
        double waarde;
        const char* nl;
        const char* en;
    } gevallen[] = {
        {23.737499999999997, "23,7375", "23.7375"}, // 18,99 x 1,25
        {171.14999999999998, "171,15", "171.15"},
        {0.1 + 0.2, "0,3", "0.3"},
        {12, "12", "12"},
        {-2.5, "-2,5", "-2.5"},
        {0.12346, "0,1235", "0.1235"},
        {-0.00001, "0", "0"},
        {1234567.891, "1234567,891", "1234567.891"},
        {1e20, "100000000000000000000", "100000000000000000000"},
    };
    // Rounding to 4 decimals removes the noise: 23.737499999999997 becomes 23,7375 and 0.12346
    // becomes 0,1235. -0.00001 rounds to zero and must lose its minus as well. Large values are
    // written out in full, without an exponent or thousands separators.
    for (const auto& g : gevallen) {
        {
            Landinstelling nl(QStringLiteral("nl_NL"));
            EXPECT_EQ(toonvorm(g.waarde), g.nl) << g.waarde;
        }
        Landinstelling en(QStringLiteral("en_US"));
        EXPECT_EQ(toonvorm(g.waarde), g.en) << g.waarde;
    }
    // Beyond the buffer it is still the number, whole.
    EXPECT_EQ(toonvorm(1e300), systeemformaat(1e300));
}

TEST(Filters, HoudenHunTekens) {
    using namespace filters;
    // Digits and points are kept and the rest is dropped without being interpreted. The comma
    // disappears, so the result is 1.23450 and not the amount the text meant; likewise 1e3 loses
    // its letter and becomes 13.
    EXPECT_EQ(FilterGetal(QString::fromUtf8("€ 1.234,50")), "1.23450");
    EXPECT_EQ(FilterGetal("1e3"), "13");
    // Just the special characters go. The blanks at both ends stay, so trimming is left to the
    // caller.
    EXPECT_EQ(VerwijderSpecialeTekens(QString::fromUtf8(" \"AB-12'*\" ")), " AB-12 ");
    EXPECT_EQ(VerwijderSpecialeTekens("a&b"), "ab");
    // The tab and the currency sign are removed without a blank in their place. The blanks on
    // either side of the sign both stay, which is why two stand together in the result.
    EXPECT_EQ(FilterTekst(QString::fromUtf8("Re\tmblok ¤ é")), QString::fromUtf8("Remblok  é"));
    EXPECT_EQ(FilterCijfersHoofdletters("AB-12/x"), "AB12");
    EXPECT_EQ(tekstWhitelist().size(), 118);
    // Of the printable ASCII characters the whitelist lacks exactly " & ' *.
    QString ontbreekt;
    // Codes 32 to 126 are 95 characters, so 91 of them must be on the list.
    for (char16_t c = 32; c < 127; ++c)
        if (!tekstWhitelist().contains(QChar(c))) ontbreekt += QChar(c);
    EXPECT_EQ(ontbreekt, "\"&'*");
}

// A letter that is not on the list is replaced by its base letter or letters, and the flag reports
// whether that happened. In Łódź the ó is on the list and stays, while Ł and ź are replaced.
// Characters that are simply dropped, such as Ω, do not set the flag.
TEST(Filters, LettersBuitenDeLijstWordenHunGrondletter) {
    using namespace filters;
    const struct {
        const char* in;
        const char* uit;
        bool vervangen;
    } gevallen[] = {
        {"naïef", "naief", true},          {"boîte", "boite", true},      {"KEČAP", "KECAP", true},
        {"señor", "senor", true},          {"smørrebrød", "smorrebrod", true}, {"Straße", "Strasse", true},
        {"Łódź", "Lódz", true},            {"œuvre", "oeuvre", true},     {"ﬁlter", "filter", true},
        // On the list: kept exactly as they are.
        {"ëéçüÆ", "ëéçüÆ", false},
        // No letter, or no base letter on the list: dropped as before.
        {"Ω€½	→", "", false},             {"日本", "", false},
        // A mark on its own (decomposed input) is no letter: dropped, the letter stays.
        {"e\u0301", "e", false},
    };
    for (const auto& g : gevallen) {
        // Starts as the opposite of what is expected, so the check fails if FilterTekst leaves the
        // flag untouched, also in the cases where nothing is replaced.
        bool vervangen = !g.vervangen;
        EXPECT_EQ(FilterTekst(QString::fromUtf8(g.in), &vervangen), QString::fromUtf8(g.uit)) << g.in;
        EXPECT_EQ(vervangen, g.vervangen) << g.in;
    }
    // The shortened article number keeps its rule: only digits and A to Z.
    EXPECT_EQ(FilterCijfersHoofdletters(QString::fromUtf8("KEČAP-1")), "KEAP1");
}

// 32767 characters are still accepted and one more throws, so a text that is too long is refused
// and not cut off.
TEST(Filters, LangerDan32767TekensIsEenFout) {
    const QString lang(32768, u'1');
    EXPECT_THROW(filters::FilterGetal(lang), Fout);
    EXPECT_THROW(filters::FilterTekst(lang), Fout);
    EXPECT_EQ(filters::FilterGetal(QString(32767, u'1')).size(), 32767);
}
