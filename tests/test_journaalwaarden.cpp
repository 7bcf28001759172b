// The journal's value coding: every kind of value a host table holds or the import writes,
// coded to the bytes the journal files keep (pinned: files written by earlier builds must read
// back the same) and decoded to the same value.
#include "db/Journaalwaarden.h"
#include "common/Fout.h"

#include <QDateTime>
#include <QTimeZone>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace {

// One value and the exact bytes it must become, written as hexadecimal text. Changing an expected
// text here means that journals already on disk read differently.
struct Geval {
    const char* naam;
    QVariant waarde;
    QByteArray hex;
};

const std::vector<Geval>& gevallen() {
    // The first byte tells the kind. Whole numbers (01) are folded so that the sign is the lowest
    // bit, then cut into groups of 7 bits, lowest first: 300 becomes 600, which is d8 04. Doubles
    // (02) are 8 bytes, lowest first. Texts (03) carry their length in UTF-8 bytes, so 100 times
    // "é" has length 200, or c8 01. The QVariant around a null QString is not null itself, hence
    // 0300 and not 00.
    static const std::vector<Geval> g = {
        {"null", QVariant(), "00"},
        {"null geheel", QVariant(QMetaType::fromType<qlonglong>()), "00"},
        {"null tekst", QVariant(QMetaType::fromType<QString>()), "00"},
        {"null moment", QVariant(QMetaType::fromType<QDateTime>()), "00"},
        {"null getal", QVariant(QMetaType::fromType<double>()), "00"},
        {"0", QVariant(0), "0100"},
        {"1", QVariant(1), "0102"},
        {"-1", QVariant(-1), "0101"},
        {"63", QVariant(63), "017e"},
        {"-64", QVariant(-64), "017f"},
        {"64", QVariant(64), "018001"},
        {"300", QVariant(300), "01d804"},
        {"int max", QVariant(std::numeric_limits<int>::max()), "01feffffff0f"},
        {"int min", QVariant(std::numeric_limits<int>::min()), "01ffffffff0f"},
        {"longlong max", QVariant(std::numeric_limits<qlonglong>::max()), "01feffffffffffffffff01"},
        {"longlong min", QVariant(std::numeric_limits<qlonglong>::min()), "01ffffffffffffffffff01"},
        {"longlong", QVariant(qlonglong(123456789012)), "01a8e8c8e99707"},
        {"uint", QVariant(4000000000u), "0180a0d9e61d"},
        {"short", QVariant::fromValue(short(-5)), "0109"},
        {"waar", QVariant(true), "0102"},
        {"onwaar", QVariant(false), "0100"},
        {"0.0", QVariant(0.0), "020000000000000000"},
        {"-0.0", QVariant(-0.0), "020000000000000080"},
        {"12,5", QVariant(12.5), "020000000000002940"},
        {"-12,3456", QVariant(-12.3456), "02c5feb27bf2b028c0"},
        {"0,1", QVariant(0.1), "029a9999999999b93f"},
        {"1e300", QVariant(1e300), "029c7500883ce4377e"},
        {"-1e-300", QVariant(-1e-300), "0259f3f8c21f6ea581"},
        {"oneindig", QVariant(std::numeric_limits<double>::infinity()), "02000000000000f07f"},
        {"float", QVariant(2.5f), "020000000000000440"},
        {"lege tekst", QVariant(QString("")), "0300"},
        {"null-QString", QVariant(QString()), "0300"},
        {"ascii", QVariant(QString("ABC-123 Schroef M6x40")), "03154142432d31323320536368726f6566204d36783430"},
        {"euro", QVariant(QString::fromUtf8("Prijs \xe2\x82\xac 12,50")), "030f5072696a7320e282ac2031322c3530"},
        {"latijn", QVariant(QString::fromUtf8("na\xc3\xafve cr\xc3\xa8me")), "030d6e61c3af7665206372c3a86d65"},
        {"japans", QVariant(QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac")), "0306e697a5e69cac"},
        {"emoji", QVariant(QString::fromUtf8("\xf0\x9f\x94\xa9 bout")), "0309f09f94a920626f7574"},
        {"lang", QVariant(QString(200, u'x')), "03c801" + QByteArray(200, 'x').toHex()},
        {"lang niet-ascii", QVariant(QString(100, u'\u00e9')), "03c801" + QByteArray(100 * 2, 0).replace(QByteArray(2, 0), "\xc3\xa9").toHex()},
        {"plaatselijk", QVariant(QDateTime(QDate(2026, 12, 30), QTime(14, 5, 7, 9))), "07008299d982e1da60"},
        {"plaatselijk voor 1970", QVariant(QDateTime(QDate(1969, 7, 20), QTime(20, 17, 40))), "0700c0cabeb89ef15f"},
        {"plaatselijk jaar 1", QVariant(QDateTime(QDate(1, 1, 1), QTime(0, 0))), "070080e0cbeba5d143"},
        {"utc", QVariant(QDateTime(QDate(2026, 12, 30), QTime(14, 5, 7, 9), Qt::UTC)), "070182d9a6f4d868"},
        {"verschoven", QVariant(QDateTime(QDate(2026, 12, 30), QTime(14, 5, 7, 9), Qt::OffsetFromUTC, -9000)), "0702cf8c0182aaf1fcd868"},
        {"zone", QVariant(QDateTime(QDate(2026, 7, 1), QTime(8, 0), QTimeZone("Europe/Amsterdam"))), "041d323032362d30372d30315430383a30303a30302e3030302b30323a3030"},
        {"ongeldig moment", QVariant(QDateTime()), "0400"},
        {"bytes", QVariant(QByteArray("\x00\x01\xff", 3)), "05030001ff"},
        {"lege bytes", QVariant(QByteArray("")), "0500"},
        {"datum", QVariant(QDate(2026, 12, 30)), "030a323032362d31322d3330"},
        {"ulonglong", QVariant(qulonglong(18446744073709551615ull)), "03143138343436373434303733373039353531363135"},
    };
    // Built once and handed out by reference, so the tests can walk it repeatedly and look up a
    // name by position.
    return g;
}

// What a value reads back as: whole numbers as qlonglong, floats as double, a moment in a
// named zone as the same instant at its offset, anything else Qt has no tag for as its text.
QVariant terug(const QVariant& w) {
    // The type of a null is not kept: a null number and a null text both come back as a plain
    // null.
    if (w.isNull()) return QVariant();
    switch (w.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::Bool:
    case QMetaType::LongLong: return QVariant(w.toLongLong());
    case QMetaType::Float: return QVariant(w.toDouble());
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QByteArray: return w;
    case QMetaType::QDateTime: {
        const QDateTime d = w.toDateTime();
        // The zone name is lost, as the journal keeps the ISO text with the offset. 08:00 in
        // Amsterdam on 1 July returns as 08:00 at +02:00, the same instant.
        if (d.isValid() && d.timeSpec() == Qt::TimeZone)
            return QVariant(QDateTime::fromMSecsSinceEpoch(d.toMSecsSinceEpoch(), Qt::OffsetFromUTC, d.offsetFromUtc()));
        return w;
    }
    // Reached here by the date and by the unsigned 64-bit value, whose maximum would not fit in a
    // qlonglong; both return as text.
    default: return QVariant(w.toString());
    }
}

void verwachtGelijk(const QVariant& kreeg, const QVariant& wilde) {
    ASSERT_EQ(kreeg.isNull(), wilde.isNull());
    // Stops before the types are compared, because for a null the type carries no meaning.
    if (wilde.isNull()) return;
    // Checked before the values, since comparing two QVariants can convert between number types
    // and would then let an int pass for a qlonglong.
    ASSERT_EQ(kreeg.typeId(), wilde.typeId()) << kreeg.typeName() << " / " << wilde.typeName();
    if (wilde.typeId() == QMetaType::Double) {
        const double a = kreeg.toDouble(), b = wilde.toDouble();
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << a << " / " << b; // -0.0 and 0.0 differ here
    } else if (wilde.typeId() == QMetaType::QDateTime) {
        const QDateTime a = kreeg.toDateTime(), b = wilde.toDateTime();
        EXPECT_EQ(a, b);
        // Two moments are equal when they are the same instant, whatever their zone, so the kind
        // of time and the offset need checks of their own.
        EXPECT_EQ(a.timeSpec(), b.timeSpec());
        if (b.isValid()) EXPECT_EQ(a.offsetFromUtc(), b.offsetFromUtc());
    } else {
        EXPECT_EQ(kreeg, wilde);
    }
}

} // namespace

TEST(Journaalwaarden, ElkeSoortWaardeGeeftDezelfdeBytesEnLeestTerug) {
    Waardecodering c;
    QByteArray alles;
    QVariantList verwacht;
    for (const Geval& g : gevallen()) {
        SCOPED_TRACE(g.naam);
        c.waarde(g.waarde);
        // Taking the bytes also empties the coder, so the next value starts a new note; the
        // comparison with a single value's bytes would fail otherwise.
        const QByteArray bytes = c.neem();
        EXPECT_EQ(bytes.toHex(), g.hex);
        // No old values are given, which is enough as long as no value is coded as "unchanged".
        const QVariantList een = decodeerWaarden(bytes, nullptr);
        ASSERT_EQ(een.size(), 1);
        verwachtGelijk(een[0], terug(g.waarde));
        alles += bytes;
        verwacht << terug(g.waarde);
    }
    // One note of all of them: each value ends where the next begins.
    for (const Geval& g : gevallen()) c.waarde(g.waarde);
    EXPECT_EQ(c.neem(), alles);
    // The note holds no count and no separators. The decoder finds the next value only by
    // consuming the exact length of the one before, so an error of one byte in any kind spoils
    // everything after it.
    const QVariantList rij = decodeerWaarden(alles, nullptr);
    ASSERT_EQ(rij.size(), verwacht.size());
    for (qsizetype i = 0; i < rij.size(); ++i) {
        SCOPED_TRACE(gevallen()[size_t(i)].naam);
        verwachtGelijk(rij[i], verwacht[i]);
    }
}

// A written value is one byte when it equals the old one by type and value; it then reads
// back as the old value.
TEST(Journaalwaarden, EenOngewijzigdeWaardeIsEenByte) {
    struct Paar {
        const char* naam;
        QVariant waarde;
        // Absent means that there is no old value at all, which differs from an old value that is
        // null: a null beside an old null is coded as 06.
        std::optional<QVariant> oud;
        QByteArray hex;
    };
    // Equality follows type and value, so an int 5 beside a qlonglong 5 is written in full. -0.0
    // equals 0.0 and is coded as unchanged, while NaN does not equal itself and is written out.
    // 13:05 UTC and 14:05 at one hour offset are the same instant, hence 06.
    const Paar paren[] = {
        {"gelijk geheel", QVariant(qlonglong(5)), QVariant(qlonglong(5)), "06"},
        {"ander geheel", QVariant(qlonglong(6)), QVariant(qlonglong(5)), "010c"},
        {"int naast longlong", QVariant(5), QVariant(qlonglong(5)), "010a"},
        {"gelijk getal", QVariant(12.5), QVariant(12.5), "06"},
        {"-0 naast 0", QVariant(-0.0), QVariant(0.0), "06"},
        {"nan", QVariant(std::numeric_limits<double>::quiet_NaN()), QVariant(std::numeric_limits<double>::quiet_NaN()), "02000000000000f87f"},
        {"getal naast geheel", QVariant(5.0), QVariant(qlonglong(5)), "020000000000001440"},
        {"gelijke tekst", QVariant(QString("abc")), QVariant(QString("abc")), "06"},
        {"andere tekst", QVariant(QString("abd")), QVariant(QString("abc")), "0303616264"},
        {"leeg naast null-QString", QVariant(QString("")), QVariant(QString()), "06"},
        {"null naast null", QVariant(), QVariant(), "06"},
        {"getypte null naast null", QVariant(QMetaType::fromType<qlonglong>()), QVariant(), "00"},
        {"getypte nullen", QVariant(QMetaType::fromType<qlonglong>()), QVariant(QMetaType::fromType<qlonglong>()), "06"},
        {"null naast geheel", QVariant(), QVariant(qlonglong(0)), "00"},
        {"gelijk moment", QVariant(QDateTime(QDate(2026, 12, 30), QTime(14, 5))), QVariant(QDateTime(QDate(2026, 12, 30), QTime(14, 5))), "06"},
        {"moment, andere zone", QVariant(QDateTime(QDate(2026, 12, 30), QTime(13, 5), Qt::UTC)), QVariant(QDateTime(QDate(2026, 12, 30), QTime(14, 5), Qt::OffsetFromUTC, 3600)), "06"},
        {"gelijke bytes", QVariant(QByteArray("ab")), QVariant(QByteArray("ab")), "06"},
        {"geen oud", QVariant(qlonglong(5)), std::nullopt, "010a"},

    };
    Waardecodering c;
    for (const Paar& p : paren) {
        SCOPED_TRACE(p.naam);
        c.nieuweWaarde(p.waarde, p.oud ? &*p.oud : nullptr);
        const QByteArray bytes = c.neem();
        EXPECT_EQ(bytes.toHex(), p.hex);
        const QVariantList oud = p.oud ? QVariantList{*p.oud} : QVariantList{};
        // The byte 06 holds no value, so the decoder needs the old row as well and takes the value
        // at the same position from it.
        const QVariantList nieuw = decodeerWaarden(bytes, p.oud ? &oud : nullptr);
        ASSERT_EQ(nieuw.size(), 1);
        // After 06 the old value returns, not the one that was written: -0.0 beside 0.0 reads back
        // as 0.0, and the byte comparison of doubles would notice the difference.
        verwachtGelijk(nieuw[0], bytes == "\x06" ? terug(*p.oud) : terug(p.waarde));
    }
}

TEST(Journaalwaarden, BeschadigdeBytesWordenGeweigerd) {
    // A single old value, so that in "0606" the first reference can be resolved and the second
    // points past the end of the row.
    const QVariantList oud{QVariant(qlonglong(1))};
    // In turn: an unknown kind, a number without bytes, a number whose last byte announces
    // another, a double cut short, a text of length 5 with 3 bytes, a moment of unknown kind, a
    // moment without its kind, and one reference too many. Each must raise an error instead of
    // yielding a partial or invented value.
    for (const char* hex : {"08", "01", "0180", "0200", "0305616263", "0703", "07", "0606"}) {
        SCOPED_TRACE(hex);
        EXPECT_THROW(decodeerWaarden(QByteArray::fromHex(hex), &oud), Fout);
    }
}
