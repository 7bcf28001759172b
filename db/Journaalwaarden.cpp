#include "db/Journaalwaarden.h"
#include "common/Fout.h"
#include "common/Isomoment.h"

#include <QDateTime>
#include <cstring>

namespace {

// The values of a row, compact: one tag byte each, then the value. A written value that
// equals the old one is a single byte: a monthly list rewrites most columns unchanged.
// A moment is its clock reading or its milliseconds since the epoch, with how it is zoned:
// a third of a text's bytes, and nothing to format. Moment, as text, is for a zone by name
// and for journals written before.
enum Tag : char { Null = 0, Geheel = 1, Getal = 2, Tekst = 3, Moment = 4, Bytes = 5, Zelfde = 6, Tijdstip = 7 };
enum Zone : char { Plaatselijk = 0, Utc = 1, Verschoven = 2 };

// A tag and a varint in one append: appending byte by byte cost more than the value.
void kop(QByteArray& uit, char tag, uint64_t n) {
    char b[11];
    int i = 0;
    b[i++] = tag;
    while (n >= 0x80) {
        b[i++] = char(n | 0x80);
        n >>= 7;
    }
    b[i++] = char(n);
    uit.append(b, i);
}

void varint(QByteArray& uit, uint64_t n) {
    char b[10];
    int i = 0;
    while (n >= 0x80) {
        b[i++] = char(n | 0x80);
        n >>= 7;
    }
    b[i++] = char(n);
    uit.append(b, i);
}

uint64_t leesVarint(const QByteArray& in, qsizetype& i) {
    uint64_t n = 0;
    for (int schuif = 0; i < in.size() && schuif < 64; schuif += 7) {
        const auto b = uint8_t(in[i++]);
        n |= uint64_t(b & 0x7f) << schuif;
        if (!(b & 0x80)) return n;
    }
    throw Fout(QStringLiteral("Het journaal is beschadigd"));
}

// Signed numbers as varints: small ones of either sign stay short.
uint64_t zigzag(int64_t n) { return (uint64_t(n) << 1) ^ uint64_t(n >> 63); }
int64_t terugZigzag(uint64_t z) { return int64_t(z >> 1) ^ -int64_t(z & 1); }

constexpr int64_t msPerDag = 86400000;

void metLengte(QByteArray& uit, char tag, const QByteArray& inhoud) {
    kop(uit, tag, uint64_t(inhoud.size()));
    uit.append(inhoud);
}

// Text as UTF-8; ASCII, nearly all of a price list, straight in without a temporary.
void tekst(QByteArray& uit, const QString& t) {
    const QChar* p = t.constData();
    const qsizetype n = t.size();
    for (qsizetype i = 0; i < n; ++i)
        if (p[i].unicode() >= 0x80) {
            metLengte(uit, Tekst, t.toUtf8());
            return;
        }
    kop(uit, Tekst, uint64_t(n));
    const qsizetype begin = uit.size();
    uit.resize(begin + n);
    char* q = uit.data() + begin;
    for (qsizetype i = 0; i < n; ++i) q[i] = char(p[i].unicode());
}

void codeer(QByteArray& uit, const QVariant& w) {
    if (w.isNull()) {
        uit.append(Null);
        return;
    }
    switch (w.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::Bool: {
        kop(uit, Geheel, zigzag(w.toLongLong()));
        return;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = w.toDouble();
        char b[9];
        b[0] = Getal;
        std::memcpy(b + 1, &d, 8);
        uit.append(b, 9);
        return;
    }
    case QMetaType::QDateTime: {
        const QDateTime d = w.toDateTime();
        const Qt::TimeSpec zone = d.timeSpec();
        if (!d.isValid() || zone == Qt::TimeZone) {
            metLengte(uit, Moment, isoMoment(d));
        } else if (zone == Qt::LocalTime) {
            // The clock's reading, as a text would keep it: no time zone to consult.
            uit.append(Tijdstip);
            kop(uit, Plaatselijk, zigzag(d.date().toJulianDay() * msPerDag + d.time().msecsSinceStartOfDay()));
        } else if (zone == Qt::UTC) {
            uit.append(Tijdstip);
            kop(uit, Utc, zigzag(d.toMSecsSinceEpoch()));
        } else {
            uit.append(Tijdstip);
            kop(uit, Verschoven, zigzag(d.offsetFromUtc()));
            varint(uit, zigzag(d.toMSecsSinceEpoch()));
        }
        return;
    }
    case QMetaType::QByteArray: metLengte(uit, Bytes, w.toByteArray()); return;
    case QMetaType::QString: tekst(uit, *static_cast<const QString*>(w.constData())); return;
    default: tekst(uit, w.toString());
    }
}

} // namespace

QVariantList decodeerWaarden(const QByteArray& in, const QVariantList* oud) {
    QVariantList uit;
    qsizetype i = 0;
    while (i < in.size()) {
        const char tag = in[i++];
        switch (tag) {
        case Null: uit << QVariant(); break;
        case Geheel: uit << QVariant(qlonglong(terugZigzag(leesVarint(in, i)))); break;
        case Tijdstip: {
            if (i >= in.size()) throw Fout(QStringLiteral("Het journaal is beschadigd"));
            const char zone = in[i++];
            const int64_t eerste = terugZigzag(leesVarint(in, i));
            if (zone == Plaatselijk) {
                const int64_t dag = eerste >= 0 ? eerste / msPerDag : (eerste - msPerDag + 1) / msPerDag;
                uit << QVariant(QDateTime(QDate::fromJulianDay(dag), QTime::fromMSecsSinceStartOfDay(int(eerste - dag * msPerDag))));
            } else if (zone == Utc) {
                uit << QVariant(QDateTime::fromMSecsSinceEpoch(eerste, Qt::UTC));
            } else if (zone == Verschoven) {
                uit << QVariant(QDateTime::fromMSecsSinceEpoch(terugZigzag(leesVarint(in, i)), Qt::OffsetFromUTC, int(eerste)));
            } else {
                throw Fout(QStringLiteral("Het journaal is beschadigd"));
            }
            break;
        }
        case Getal: {
            if (i + 8 > in.size()) throw Fout(QStringLiteral("Het journaal is beschadigd"));
            double d;
            std::memcpy(&d, in.constData() + i, 8);
            i += 8;
            uit << QVariant(d);
            break;
        }
        case Tekst:
        case Moment:
        case Bytes: {
            const auto n = qsizetype(leesVarint(in, i));
            if (n < 0 || i + n > in.size()) throw Fout(QStringLiteral("Het journaal is beschadigd"));
            const QByteArray b = in.mid(i, n);
            i += n;
            if (tag == Bytes) uit << QVariant(b);
            else if (tag == Moment) uit << QVariant(QDateTime::fromString(QString::fromUtf8(b), Qt::ISODateWithMs));
            else uit << QVariant(QString::fromUtf8(b));
            break;
        }
        case Zelfde:
            if (!oud || uit.size() >= oud->size()) throw Fout(QStringLiteral("Het journaal is beschadigd"));
            uit << (*oud)[uit.size()];
            break;
        default: throw Fout(QStringLiteral("Het journaal is beschadigd"));
        }
    }
    return uit;
}

void Waardecodering::waarde(const QVariant& w) { codeer(uit_, w); }

void Waardecodering::nieuweWaarde(const QVariant& w, const QVariant* oud) {
    if (oud && oud->typeId() == w.typeId() && *oud == w) uit_.append(Zelfde);
    else codeer(uit_, w);
}

QByteArray Waardecodering::neem() { return std::exchange(uit_, QByteArray()); }
