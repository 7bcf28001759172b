#include "import/BronBestand.h"
#include "common/Fout.h"

#include <cstring>

namespace {

constexpr qint64 blokgrootte = 1 << 16;

// Appends a code point as UTF-8.
void voegUtf8Toe(QByteArray& uit, char32_t c) {
    if (c < 0x80) {
        uit += char(c);
    } else if (c < 0x800) {
        uit += char(0xC0 | c >> 6);
        uit += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        uit += char(0xE0 | c >> 12);
        uit += char(0x80 | (c >> 6 & 0x3F));
        uit += char(0x80 | (c & 0x3F));
    } else {
        uit += char(0xF0 | c >> 18);
        uit += char(0x80 | (c >> 12 & 0x3F));
        uit += char(0x80 | (c >> 6 & 0x3F));
        uit += char(0x80 | (c & 0x3F));
    }
}

// How much of a UTF-8 text that was cut off is whole characters.
qsizetype heleTekens(const QByteArray& b) {
    qsizetype i = b.size();
    int terug = 0;
    while (i > 0 && terug < 3 && (uchar(b[i - 1]) & 0xC0) == 0x80) --i, ++terug;
    if (i == 0) return b.size();
    const uchar lead = uchar(b[i - 1]);
    const int lengte = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return lengte == 1 || lengte == terug + 1 ? b.size() : i - 1;
}

} // namespace

void BronBestand::open(const QString& pad) {
    bestand_.close();
    open(pad, verkenBron(pad, codetabel_));
}

void BronBestand::open(const QString& pad, const Bronverkenning& verkenning) {
    buffer_.clear();
    positie_ = 0;
    einde_ = false;
    halveEenheid_ = -1;
    hoogSurrogaat_ = 0;
    pad_ = pad;
    verkenning_ = verkenning;
    eindteken_ = verkenning.indeling.lfEindigtRegel() ? '\n' : '\r';
    ookCr_ = verkenning.indeling.lfEindigtRegel() && verkenning.losseCr + verkenning.crLf > 0;
    openGewoonBestand(bestand_, pad);
    if (!(bestandsstand(bestand_) == verkenning.stand)) {
        bestand_.close();
        throw Fout(bestandGewijzigdMelding(pad));
    }
    if (verkenning.indeling.bom > 0 && !bestand_.seek(verkenning.indeling.bom))
        throw Omgevingsfout(leesfoutMelding(pad, bestand_.errorString()));
}

void BronBestand::controleerOngewijzigd() {
    if (!bestand_.isOpen()) return;
    if (!(bestandsstand(bestand_) == verkenning_.stand)) throw Omgevingsfout(bestandGewijzigdMelding(pad_));
}

bool BronBestand::vul() {
    if (positie_ < buffer_.size()) return true;
    if (einde_) return false;
    if (!bestand_.isOpen()) throw Fout(QStringLiteral("Het bestand is niet geopend"));
    const Codering c = verkenning_.indeling.codering;
    const bool utf16 = c == Codering::Utf16LE || c == Codering::Utf16BE;
    positie_ = 0;
    while (true) {
        QByteArray ruw = bestand_.read(blokgrootte);
        if (bestand_.error() != QFileDevice::NoError) throw Omgevingsfout(leesfoutMelding(pad_, bestand_.errorString()));
        const bool leeg = ruw.isEmpty();
        if (utf16) vulUtf16(ruw); // may give nothing yet: half a unit, a high surrogate
        else buffer_ = std::move(ruw);
        if (!buffer_.isEmpty()) return true;
        if (leeg) break;
    }
    // The end: a file cut or grown since it was examined must not end the run as if whole.
    controleerOngewijzigd();
    einde_ = true;
    return false;
}

// UTF-16 becomes UTF-8, so that lines are found as in any 8-bit text; an unpaired surrogate
// or an odd last byte becomes U+FFFD, as the examination counted.
void BronBestand::vulUtf16(const QByteArray& ruw) {
    const bool be = verkenning_.indeling.codering == Codering::Utf16BE;
    buffer_.clear();
    buffer_.reserve(ruw.size() * 3 / 2 + 8);
    auto eenheid = [&](char16_t u) {
        if (hoogSurrogaat_) {
            if (QChar::isLowSurrogate(u)) {
                voegUtf8Toe(buffer_, QChar::surrogateToUcs4(hoogSurrogaat_, u));
                hoogSurrogaat_ = 0;
                return;
            }
            voegUtf8Toe(buffer_, QChar::ReplacementCharacter);
            hoogSurrogaat_ = 0;
        }
        if (QChar::isHighSurrogate(u)) hoogSurrogaat_ = u;
        else voegUtf8Toe(buffer_, QChar::isLowSurrogate(u) ? char16_t(QChar::ReplacementCharacter) : u);
    };
    for (const char b : ruw) {
        if (halveEenheid_ < 0) {
            halveEenheid_ = uchar(b);
            continue;
        }
        eenheid(be ? char16_t(halveEenheid_ << 8 | uchar(b)) : char16_t(uchar(b) << 8 | halveEenheid_));
        halveEenheid_ = -1;
    }
    if (ruw.isEmpty()) { // the end of the file: what is left over
        if (hoogSurrogaat_) voegUtf8Toe(buffer_, QChar::ReplacementCharacter);
        if (halveEenheid_ >= 0) voegUtf8Toe(buffer_, QChar::ReplacementCharacter);
        hoogSurrogaat_ = 0;
        halveEenheid_ = -1;
    }
}

bool BronBestand::eof() { return !vul(); }

// Reads up to the next line end. Keeps at most `grens` bytes; `lengte` is the whole line's.
QByteArray BronBestand::leesBytes(qsizetype grens, bool bewaar, qsizetype& lengte) {
    if (!vul()) throw Fout(QStringLiteral("Invoer voorbij het einde van het bestand"));
    QByteArray regel;
    lengte = 0;
    while (true) {
        qsizetype eind = buffer_.indexOf(eindteken_, positie_);
        if (ookCr_) {
            // A CR before the LF ends the line there; looked for up to the LF only.
            const qsizetype grens = eind >= 0 ? eind : buffer_.size();
            if (const void* c = std::memchr(buffer_.constData() + positie_, '\r', size_t(grens - positie_)))
                eind = static_cast<const char*>(c) - buffer_.constData();
        }
        const qsizetype stuk = (eind >= 0 ? eind : buffer_.size()) - positie_;
        if (bewaar && regel.size() < grens)
            regel.append(buffer_.constData() + positie_, std::min(stuk, grens - regel.size()));
        lengte += stuk;
        if (eind >= 0) {
            positie_ = eind + 1;
            if (buffer_[eind] == '\r' && vul() && buffer_[positie_] == '\n') ++positie_;
            return regel;
        }
        positie_ = buffer_.size();
        if (!vul()) return regel; // the last line has no line end
    }
}

QString BronBestand::decodeer(const QByteArray& bytes) const {
    if (verkenning_.indeling.codering == Codering::Codetabel) return codetabel_.decodeer(bytes);
    return QString::fromUtf8(bytes);
}

QString BronBestand::leesRegel() {
    qsizetype lengte = 0;
    const QByteArray regel = leesBytes(maxRegellengte, true, lengte);
    if (lengte > maxRegellengte)
        throw Fout(QStringLiteral("Regel van %1 MB is langer dan %2 MB: overgeslagen")
                       .arg(lengte >> 20)
                       .arg(maxRegellengte >> 20));
    // A NUL is no text: stored, it would cut a value short in one place and not another.
    if (regel.contains('\0')) throw Fout(QStringLiteral("regel bevat NUL-tekens"));
    return decodeer(regel);
}

QString BronBestand::leesRegelbegin(qsizetype maxBytes) {
    qsizetype lengte = 0;
    QByteArray regel = leesBytes(maxBytes, true, lengte);
    if (lengte > maxBytes && verkenning_.indeling.codering != Codering::Codetabel) regel.truncate(heleTekens(regel));
    return decodeer(regel);
}

void BronBestand::slaRegelOver() {
    qsizetype lengte = 0;
    leesBytes(0, false, lengte);
}

QString kiesScheidingsteken(const QString& eersteRegel) {
    return eersteRegel.contains(u';') ? QStringLiteral(";") : QStringLiteral("\t");
}

QStringList splitsRegel(const QString& regel, const QString& scheidingsteken) {
    if (regel.isEmpty()) return {};
    if (scheidingsteken.isEmpty()) return {regel}; // no delimiter chosen yet: one field
    return regel.split(scheidingsteken, Qt::KeepEmptyParts, Qt::CaseSensitive);
}
