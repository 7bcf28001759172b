#include "import/Bronverkenning.h"
#include "common/Fout.h"

#include <QFile>
#include <QFileInfo>
#include "common/Codetabeldecoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define BRON_SSE2 1
#endif

namespace {

constexpr qsizetype blokgrootte = 1 << 17;
constexpr qint64 nulgrens = 1 << 16; // NUL bytes are looked for in the first 64 KiB

// UTF-8 checked byte by byte. Every byte that is not part of a well-formed sequence counts
// once: the decoder writes one U+FFFD for each of them.
class Utf8Proef {
public:
    void byte(unsigned char c) {
        if (nodig_) {
            if (c >= lo_ && c <= hi_) {
                lo_ = 0x80, hi_ = 0xBF;
                if (--nodig_ == 0) gelezen_ = 0;
                else ++gelezen_;
                return;
            }
            ongeldig_ += gelezen_; // the unfinished sequence; c starts anew
            nodig_ = gelezen_ = 0;
        }
        if (c < 0x80) return;
        if (c >= 0xC2 && c <= 0xDF) begin(1, 0x80, 0xBF);
        else if (c == 0xE0) begin(2, 0xA0, 0xBF);
        else if (c == 0xED) begin(2, 0x80, 0x9F); // no surrogates
        else if (c >= 0xE1 && c <= 0xEF) begin(2, 0x80, 0xBF);
        else if (c == 0xF0) begin(3, 0x90, 0xBF);
        else if (c >= 0xF1 && c <= 0xF3) begin(3, 0x80, 0xBF);
        else if (c == 0xF4) begin(3, 0x80, 0x8F); // nothing above U+10FFFF
        else ++ongeldig_;
    }
    void einde() {
        ongeldig_ += gelezen_;
        nodig_ = gelezen_ = 0;
    }
    bool bezig() const { return nodig_ != 0; }
    qint64 ongeldig() const { return ongeldig_; }

private:
    void begin(int nodig, unsigned char lo, unsigned char hi) {
        nodig_ = nodig;
        gelezen_ = 1;
        lo_ = lo;
        hi_ = hi;
    }
    int nodig_ = 0, gelezen_ = 0;
    unsigned char lo_ = 0x80, hi_ = 0xBF;
    qint64 ongeldig_ = 0;
};

// The characters the code page cannot decode. A single-byte page that keeps ASCII as it is
// (the usual case) is counted from a table of its 128 upper bytes; any other page by
// decoding the blocks.
class Codetabelproef {
public:
    explicit Codetabelproef(const Codetabel& codetabel) : naam_(codetabel.naam()) {
        QByteArray alle(256, '\0');
        for (int i = 0; i < 256; ++i) alle[i] = char(i);
        const QString s = codetabel.decodeer(alle);
        snel_ = s.size() == 256;
        for (int i = 0; snel_ && i < 256; ++i) {
            tabel_[i] = s[i] == QChar::ReplacementCharacter;
            if (i < 128 && (tabel_[i] || s[i] != QChar(i))) snel_ = false;
        }
        if (!snel_) decoder_.emplace(naam_, Codetabeldecoder::Staat::Met);
    }
    // True when the upper bytes alone tell: feed them to hoog(); otherwise blok().
    bool snel() const { return snel_; }
    bool vervangtIets() const { return std::find(tabel_.cbegin(), tabel_.cend(), true) != tabel_.cend(); }
    void hoog(unsigned char c) { vervangen_ += tabel_[c]; }
    void blok(const char* p, qsizetype n) {
        const QString s = (*decoder_)(QByteArrayView(p, n));
        vervangen_ += std::count(s.cbegin(), s.cend(), QChar::ReplacementCharacter);
    }
    qint64 vervangen() { return vervangen_; }

private:
    QString naam_;
    bool snel_ = false;
    std::array<bool, 256> tabel_{};
    std::optional<Codetabeldecoder> decoder_;
    qint64 vervangen_ = 0;
};

// The line count and the first line end from the counted CRs and LFs and the last units.
struct Einden {
    qint64 cr = 0, lf = 0, crlf = 0;
    qint64 lengte = 0;          // units after the byte-order mark
    char16_t laatste = 0, voorlaatste = 0;
    Regeleinde eersteCr = Regeleinde::Geen; // CrLf or Cr, by what follows the first CR
    bool wachtOpNaCr = false;   // the first CR was the last unit seen so far

    void naEersteCr(char16_t volgende) {
        eersteCr = volgende == u'\n' ? Regeleinde::CrLf : Regeleinde::Cr;
        wachtOpNaCr = false;
    }
    void vulIn(Bronverkenning& v) {
        if (wachtOpNaCr) eersteCr = Regeleinde::Cr;
        // The majority decides: one stray CR in a description must not make a file of LF
        // lines one single line.
        const bool lfMeerderheid = lf - crlf > cr;
        v.indeling.regeleinde = lfMeerderheid ? Regeleinde::Lf : cr > 0 ? eersteCr : Regeleinde::Geen;
        if (lfMeerderheid) {
            v.losseCr = cr - crlf;
            v.crLf = crlf;
        }
        if (lengte == 0) return;
        // A last line without a line end of its own still counts.
        if (v.indeling.lfEindigtRegel()) {
            v.regels = cr + lf - crlf + (laatste != u'\n' && laatste != u'\r' ? 1 : 0);
        } else {
            const bool open = laatste != u'\r' && !(laatste == u'\n' && voorlaatste == u'\r');
            v.regels = cr + (open ? 1 : 0);
        }
    }
};

// The pass over a file of 8-bit units (a code page or UTF-8).
class Bytepas {
public:
    Bytepas(const Codetabel& codetabel, bool utf8Bom) : codetabel_(codetabel), utf8Bom_(utf8Bom) {}

    void blok(const unsigned char* p, qsizetype n) {
        if (n == 0) return;
        if (einden_.wachtOpNaCr) einden_.naEersteCr(p[0]);
        const qint64 crVoor = einden_.cr;
        bool vorigCr = einden_.lengte > 0 && einden_.laatste == u'\r'; // the unit before p[i]
        qsizetype i = 0;
#ifdef BRON_SSE2
        // 64 bytes a round; the byte counters take 63 rounds (at most 4 a round) before
        // they are summed into the totals.
        const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
        const qsizetype heel = n & ~qsizetype(63);
        while (i < heel) {
            __m128i crTal = _mm_setzero_si128(), lfTal = _mm_setzero_si128();
            const qsizetype tot = std::min<qsizetype>(heel, i + 63 * 64);
            for (; i < tot; i += 64) {
                const auto* q = reinterpret_cast<const __m128i*>(p + i);
                const __m128i a = _mm_loadu_si128(q), b = _mm_loadu_si128(q + 1), c = _mm_loadu_si128(q + 2),
                              d = _mm_loadu_si128(q + 3);
                const __m128i ca = _mm_cmpeq_epi8(a, cr), cb = _mm_cmpeq_epi8(b, cr), cc = _mm_cmpeq_epi8(c, cr),
                              cd = _mm_cmpeq_epi8(d, cr);
                const __m128i la = _mm_cmpeq_epi8(a, lf), lb = _mm_cmpeq_epi8(b, lf), lc = _mm_cmpeq_epi8(c, lf),
                              ld = _mm_cmpeq_epi8(d, lf);
                crTal = _mm_sub_epi8(crTal, _mm_add_epi8(_mm_add_epi8(ca, cb), _mm_add_epi8(cc, cd)));
                lfTal = _mm_sub_epi8(lfTal, _mm_add_epi8(_mm_add_epi8(la, lb), _mm_add_epi8(lc, ld)));
                // CR LF pairs, only where the piece holds a CR (and across its start).
                if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(ca, cb), _mm_or_si128(cc, cd))) != 0) {
                    const uint64_t mcr = masker(ca, cb, cc, cd), mlf = masker(la, lb, lc, ld);
                    einden_.crlf += std::popcount((mcr << 1) & mlf) + (vorigCr && (mlf & 1));
                    vorigCr = mcr >> 63;
                } else {
                    einden_.crlf += vorigCr && p[i] == '\n';
                    vorigCr = false;
                }
                if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d))) != 0 || volgtUtf8Reeks()) {
                    bekijk(p + i, 64, masker(a, b, c, d));
                }
            }
            einden_.cr += som(crTal);
            einden_.lf += som(lfTal);
        }
#endif
        for (; i < n; ++i) {
            einden_.cr += p[i] == '\r';
            einden_.lf += p[i] == '\n';
            einden_.crlf += vorigCr && p[i] == '\n';
            vorigCr = p[i] == '\r';
            if (p[i] >= 0x80 || volgtUtf8Reeks()) bekijk(p + i, 1, p[i] >= 0x80);
        }
        if (!codetabelproef_.snel() && !utf8Bom_) codetabelproef_.blok(reinterpret_cast<const char*>(p), n);
        if (crVoor == 0 && einden_.cr > 0) {
            const auto* eerste = static_cast<const unsigned char*>(std::memchr(p, '\r', n));
            if (eerste + 1 < p + n) einden_.naEersteCr(eerste[1]);
            else einden_.wachtOpNaCr = true;
        }
        einden_.voorlaatste = n >= 2 ? p[n - 2] : einden_.laatste;
        einden_.laatste = p[n - 1];
        einden_.lengte += n;
    }

    void vulIn(Bronverkenning& v) {
        utf8_.einde();
        einden_.vulIn(v);
        if (utf8Bom_) {
            v.indeling.codering = Codering::Utf8;
            v.vervangen = utf8_.ongeldig();
        } else if (hoogGezien_ && utf8_.ongeldig() == 0) {
            v.indeling.codering = Codering::Utf8;
        } else {
            v.indeling.codering = Codering::Codetabel;
            v.vervangen = codetabelproef_.vervangen();
        }
    }

private:
#ifdef BRON_SSE2
    // Bit k: byte k of the 64 has its top bit set (a byte compared equal, or one above 127).
    static uint64_t masker(__m128i a, __m128i b, __m128i c, __m128i d) {
        return uint64_t(uint16_t(_mm_movemask_epi8(a))) | uint64_t(uint16_t(_mm_movemask_epi8(b))) << 16 |
               uint64_t(uint16_t(_mm_movemask_epi8(c))) << 32 | uint64_t(uint16_t(_mm_movemask_epi8(d))) << 48;
    }
    static qint64 som(__m128i tal) {
        const __m128i s = _mm_sad_epu8(tal, _mm_setzero_si128());
        return _mm_cvtsi128_si64(s) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(s, s));
    }
#endif
    // Once invalid, a file without a mark is no UTF-8 and its UTF-8 no longer matters.
    bool volgtUtf8() const { return utf8Bom_ || utf8_.ongeldig() == 0; }
    // An unfinished sequence: the next bytes are looked at even when they are ASCII.
    bool volgtUtf8Reeks() const { return utf8_.bezig() && volgtUtf8(); }
    // The bytes of a piece in which bit k of `hoog` marks byte k as above 127.
    void bekijk(const unsigned char* p, int n, uint64_t hoog) {
        hoogGezien_ |= hoog != 0;
        if (telCodetabel_)
            for (uint64_t m = hoog; m; m &= m - 1) codetabelproef_.hoog(p[std::countr_zero(m)]);
        if (!volgtUtf8()) return;
        // ASCII outside a sequence is valid as it stands: only from a byte above 127 on,
        // and only until its sequence is done.
        int k = utf8_.bezig() ? 0 : std::countr_zero(hoog);
        while (k < n) {
            utf8_.byte(p[k++]);
            if (utf8_.bezig()) continue;
            const uint64_t rest = k < 64 ? hoog >> k : 0;
            if (rest == 0) break;
            k += std::countr_zero(rest);
        }
    }

    const Codetabel& codetabel_;
    bool utf8Bom_;
    Utf8Proef utf8_;
    Codetabelproef codetabelproef_{codetabel_};
    // Upper bytes are counted only where the page replaces some of them (windows-1252
    // replaces none).
    bool telCodetabel_ = !utf8Bom_ && codetabelproef_.snel() && codetabelproef_.vervangtIets();
    Einden einden_;
    bool hoogGezien_ = false;
};

// The pass over UTF-16 units; an unpaired surrogate or an odd last byte is one U+FFFD.
class Utf16pas {
public:
    explicit Utf16pas(bool bigEndian) : be_(bigEndian) {}

    void blok(const unsigned char* p, qsizetype n) {
        for (qsizetype i = 0; i < n; ++i) {
            if (!heeftHelft_) {
                helft_ = p[i];
                heeftHelft_ = true;
                continue;
            }
            heeftHelft_ = false;
            eenheid(be_ ? char16_t(helft_ << 8 | p[i]) : char16_t(p[i] << 8 | helft_));
        }
    }
    void vulIn(Bronverkenning& v) {
        if (hoogWacht_) ++vervangen_;
        if (heeftHelft_) {
            ++vervangen_;
            eenheid(QChar::ReplacementCharacter, false);
        }
        einden_.vulIn(v);
        v.vervangen = vervangen_;
    }

private:
    void eenheid(char16_t u, bool telSurrogaat = true) {
        if (telSurrogaat) {
            const bool hoog = QChar::isHighSurrogate(u), laag = QChar::isLowSurrogate(u);
            if (hoogWacht_ && !laag) ++vervangen_;
            if (laag && !hoogWacht_) ++vervangen_;
            hoogWacht_ = hoog;
        }
        if (einden_.wachtOpNaCr) einden_.naEersteCr(u);
        if (u == u'\r' && einden_.cr++ == 0) einden_.wachtOpNaCr = true;
        einden_.lf += u == u'\n';
        einden_.crlf += u == u'\n' && einden_.lengte > 0 && einden_.laatste == u'\r';
        einden_.voorlaatste = einden_.laatste;
        einden_.laatste = u;
        ++einden_.lengte;
    }
    bool be_;
    unsigned char helft_ = 0;
    bool heeftHelft_ = false;
    bool hoogWacht_ = false;
    qint64 vervangen_ = 0;
    Einden einden_;
};

QString bestandsnaam(const QString& pad) { return QFileInfo(pad).fileName(); }

// UTF-16 saved without a byte-order mark: in the first block a NUL at every second byte and
// none in between, as Western text in UTF-16 is. Where the NULs stand says the byte order:
// after each character little-endian, before it big-endian.
std::optional<Codering> utf16ZonderBom(const unsigned char* p, qsizetype n) {
    const qsizetype eenheden = n / 2;
    if (eenheden < 2) return std::nullopt;
    for (const int nul : {1, 0}) {
        bool past = true;
        for (qsizetype i = 0; past && i < eenheden; ++i) past = p[2 * i + nul] == 0 && p[2 * i + 1 - nul] != 0;
        if (past) return nul == 1 ? Codering::Utf16LE : Codering::Utf16BE;
    }
    return std::nullopt;
}

} // namespace

QString coderingsnaam(Codering codering, const Codetabel& codetabel) {
    switch (codering) {
    case Codering::Utf8: return QStringLiteral("UTF-8");
    case Codering::Utf16LE: return QStringLiteral("UTF-16LE");
    case Codering::Utf16BE: return QStringLiteral("UTF-16BE");
    case Codering::Codetabel: break;
    }
    return codetabel.naam();
}

QString regeleindenaam(Regeleinde regeleinde) {
    switch (regeleinde) {
    case Regeleinde::CrLf: return QStringLiteral("CR LF");
    case Regeleinde::Cr: return QStringLiteral("CR");
    case Regeleinde::Lf: return QStringLiteral("LF");
    case Regeleinde::Geen: break;
    }
    return QStringLiteral("geen");
}

QString bestandGewijzigdMelding(const QString& pad) {
    return bestandsnaam(pad) + QStringLiteral(": het bestand is tijdens het inlezen gewijzigd");
}

QString leesfoutMelding(const QString& pad, const QString& reden) {
    return bestandsnaam(pad) + QStringLiteral(": leesfout: ") + reden;
}

Bronverkenning verkenBron(const QString& pad, const Codetabel& codetabel) {
    QFile bestand;
    openGewoonBestand(bestand, pad);
    Bronverkenning v;
    v.stand = bestandsstand(bestand);

    QByteArray buffer(blokgrootte, Qt::Uninitialized);
    const auto* p = reinterpret_cast<const unsigned char*>(buffer.constData());
    qint64 gelezen = 0;
    auto lees = [&]() -> qsizetype {
        const qint64 n = bestand.read(buffer.data(), blokgrootte);
        if (n < 0) throw Omgevingsfout(leesfoutMelding(pad, bestand.errorString()));
        return n;
    };
    // A binary file is refused, unless UTF-16 (whose ASCII has a NUL in every unit).
    auto nulproef = [&](qsizetype n) {
        const bool utf16 = v.indeling.codering == Codering::Utf16LE || v.indeling.codering == Codering::Utf16BE;
        if (!utf16 && gelezen < nulgrens && std::memchr(p, '\0', std::min<qint64>(n, nulgrens - gelezen)))
            throw Fout(bestandsnaam(pad) + QStringLiteral(" is geen tekstbestand: het bevat NUL-tekens"));
        gelezen += n;
        return n;
    };

    // The byte-order mark, from the first read (which a regular file fills unless it is
    // shorter).
    qsizetype n = lees();
    if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) v.indeling = {Codering::Utf8, {}, 3};
    else if (n >= 2 && p[0] == 0xFF && p[1] == 0xFE) v.indeling = {Codering::Utf16LE, {}, 2};
    else if (n >= 2 && p[0] == 0xFE && p[1] == 0xFF) v.indeling = {Codering::Utf16BE, {}, 2};
    else if (const std::optional<Codering> c = utf16ZonderBom(p, n)) v.indeling = {*c, {}, 0};
    nulproef(n);

    const int bom = v.indeling.bom;
    if (v.indeling.codering == Codering::Utf16LE || v.indeling.codering == Codering::Utf16BE) {
        Utf16pas pas(v.indeling.codering == Codering::Utf16BE);
        for (qsizetype begin = bom; n > 0; n = nulproef(lees()), begin = 0) pas.blok(p + begin, n - begin);
        pas.vulIn(v);
    } else {
        Bytepas pas(codetabel, bom > 0);
        for (qsizetype begin = bom; n > 0; n = nulproef(lees()), begin = 0) pas.blok(p + begin, n - begin);
        pas.vulIn(v);
    }
    if (!(bestandsstand(bestand) == v.stand)) throw Omgevingsfout(bestandGewijzigdMelding(pad));
    return v;
}
