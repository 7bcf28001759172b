#include "db/Journaalwaarden.h"
#include "common/Fout.h"
#include "common/Isomoment.h"

#include <QDateTime>
#include <QStringView>
#include <algorithm>
#include <cstring>

namespace {

// The values of a row, compact: one tag byte each, then the value. A written value that
// equals the old one is a single byte: a monthly list rewrites most columns unchanged.
// A moment is its clock reading or its milliseconds since the epoch, with how it is zoned:
// a third of a text's bytes, and nothing to format. Moment, as text, is for a zone by name
// and for journals written before.
enum Tag : char { Null = 0, Geheel = 1, Getal = 2, Tekst = 3, Moment = 4, Bytes = 5, Zelfde = 6, Tijdstip = 7 };
enum Zone : char { Plaatselijk = 0, Utc = 1, Verschoven = 2 };

// A varint at `p`; returns the end.
char* varint(char* p, uint64_t n) {
    while (n >= 0x80) {
        *p++ = char(n | 0x80);
        n >>= 7;
    }
    *p++ = char(n);
    return p;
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

// The value a variant holds, of the type its id names.
template <class T>
const T& als(const QVariant::Private& d) {
    return *static_cast<const T*>(d.storage());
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

char* Waardecodering::groei(qsizetype n) {
    const qsizetype nieuw = std::max<qsizetype>({256, 2 * ruimte_, n_ + n});
    auto b = std::make_unique<char[]>(size_t(nieuw));
    if (n_) std::memcpy(b.get(), buffer_.get(), size_t(n_));
    buffer_ = std::move(b);
    ruimte_ = nieuw;
    return buffer_.get() + n_;
}

inline void Waardecodering::kop(char tag, uint64_t n) {
    char* p = plek(11);
    *p = tag;
    n_ = varint(p + 1, n) - buffer_.get();
}

inline void Waardecodering::geheel(int64_t n) { kop(Geheel, zigzag(n)); }

inline void Waardecodering::getal(double d) {
    char* p = plek(9);
    p[0] = Getal;
    std::memcpy(p + 1, &d, 8);
    n_ += 9;
}

inline void Waardecodering::bytes(char tag, const QByteArray& b) {
    kop(tag, uint64_t(b.size()));
    std::memcpy(plek(b.size()), b.constData(), size_t(b.size()));
    n_ += b.size();
}

// Text as UTF-8; ASCII, nearly all of a price list, as it is.
inline void Waardecodering::tekst(const QString& t) {
    if (!QtPrivate::isAscii(QStringView(t))) {
        bytes(Tekst, t.toUtf8());
        return;
    }
    const qsizetype n = t.size();
    kop(Tekst, uint64_t(n));
    const char16_t* p = reinterpret_cast<const char16_t*>(t.constData());
    char* q = plek(n);
    for (qsizetype i = 0; i < n; ++i) q[i] = char(p[i]);
    n_ += n;
}

void Waardecodering::moment(const QDateTime& d) {
    const Qt::TimeSpec zone = d.timeSpec();
    if (!d.isValid() || zone == Qt::TimeZone) {
        bytes(Moment, isoMoment(d));
        return;
    }
    char* p = plek(22);
    *p++ = Tijdstip;
    if (zone == Qt::LocalTime) {
        // The clock's reading, as a text would keep it: no time zone to consult.
        *p++ = Plaatselijk;
        p = varint(p, zigzag(d.date().toJulianDay() * msPerDag + d.time().msecsSinceStartOfDay()));
    } else if (zone == Qt::UTC) {
        *p++ = Utc;
        p = varint(p, zigzag(d.toMSecsSinceEpoch()));
    } else {
        *p++ = Verschoven;
        p = varint(p, zigzag(d.offsetFromUtc()));
        p = varint(p, zigzag(d.toMSecsSinceEpoch()));
    }
    n_ = p - buffer_.get();
}

// The value is read from the variant's own storage, by its type, and written straight into
// the buffer: no conversion through QMetaType, no temporary text, one allocation per note.
void Waardecodering::waarde(const QVariant& w) {
    const QVariant::Private& d = w.data_ptr();
    // A NULL of any type (QtSql hands typed ones over); a type not listed below asks
    // QVariant, which also counts a null pointer as NULL.
    if (d.is_null) {
        *plek(1) = Null;
        ++n_;
        return;
    }
    switch (d.typeId()) {
    case QMetaType::Int: geheel(als<int>(d)); return;
    case QMetaType::LongLong: geheel(als<qlonglong>(d)); return;
    case QMetaType::UInt: geheel(als<uint>(d)); return;
    case QMetaType::Short: geheel(als<short>(d)); return;
    case QMetaType::Bool: geheel(als<bool>(d) ? 1 : 0); return;
    case QMetaType::Double: getal(als<double>(d)); return;
    case QMetaType::Float: getal(double(als<float>(d))); return;
    case QMetaType::QString: tekst(als<QString>(d)); return;
    case QMetaType::QByteArray: bytes(Bytes, als<QByteArray>(d)); return;
    case QMetaType::QDateTime: moment(als<QDateTime>(d)); return;
    case QMetaType::UnknownType: *plek(1) = Null; ++n_; return;
    default:
        if (w.isNull()) {
            *plek(1) = Null;
            ++n_;
        } else {
            tekst(w.toString());
        }
    }
}

void Waardecodering::nieuweWaarde(const QVariant& w, const QVariant* oud) {
    if (oud && gelijk(*oud, w)) {
        *plek(1) = Zelfde;
        ++n_;
    } else {
        waarde(w);
    }
}

// By type and value, as QVariant compares them; the kinds a host row holds without the
// detour through QMetaType.
bool Waardecodering::gelijk(const QVariant& a, const QVariant& b) {
    const QVariant::Private &x = a.data_ptr(), &y = b.data_ptr();
    if (x.typeId() != y.typeId()) return false;
    if (!x.is_null && !y.is_null) {
        switch (x.typeId()) {
        case QMetaType::LongLong: return als<qlonglong>(x) == als<qlonglong>(y);
        case QMetaType::Int: return als<int>(x) == als<int>(y);
        case QMetaType::Double: return als<double>(x) == als<double>(y);
        case QMetaType::QString: return als<QString>(x) == als<QString>(y);
        default: break;
        }
    }
    return a == b;
}

QByteArray Waardecodering::neem() {
    // Empty, never null: a note's new values are NOT NULL.
    QByteArray uit(n_ ? buffer_.get() : "", n_);
    n_ = 0;
    return uit;
}
