#include "import/BronBestand.h"
#include "common/Fout.h"

namespace {
constexpr qint64 blokgrootte = 1 << 16;
}

void BronBestand::open(const QString& pad) {
    bestand_.close();
    buffer_.clear();
    positie_ = 0;
    bestand_.setFileName(pad);
    if (pad.isEmpty()) throw Fout(QStringLiteral("Bestandsnaam of -nummer is onjuist"));
    if (!bestand_.open(QIODevice::ReadOnly)) throw Fout(bestand_.errorString());
}

bool BronBestand::vul() {
    if (positie_ < buffer_.size()) return true;
    if (!bestand_.isOpen()) throw Fout(QStringLiteral("Het bestand is niet geopend"));
    buffer_ = bestand_.read(blokgrootte);
    positie_ = 0;
    if (bestand_.error() != QFileDevice::NoError) throw Fout(bestand_.errorString());
    return !buffer_.isEmpty();
}

bool BronBestand::eof() { return !vul(); }

QByteArray BronBestand::leesBytes(bool bewaar) {
    if (!vul()) throw Fout(QStringLiteral("Invoer voorbij het einde van het bestand"));
    QByteArray regel;
    while (true) {
        const qsizetype cr = buffer_.indexOf('\r', positie_);
        if (cr >= 0) {
            if (bewaar) regel.append(buffer_.constData() + positie_, cr - positie_);
            positie_ = cr + 1;
            if (vul() && buffer_[positie_] == '\n') ++positie_;
            return regel;
        }
        if (bewaar) regel.append(buffer_.constData() + positie_, buffer_.size() - positie_);
        positie_ = buffer_.size();
        if (!vul()) return regel; // the last line has no line end
    }
}

QString BronBestand::leesRegel() { return codetabel_.decodeer(leesBytes(true)); }

void BronBestand::slaRegelOver() { leesBytes(false); }

QStringList splitsRegel(const QString& regel, const QString& scheidingsteken) {
    if (regel.isEmpty()) return {};
    if (scheidingsteken.isEmpty()) return {regel}; // no delimiter chosen yet: one field
    return regel.split(scheidingsteken, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

qint64 telRegels(const QString& pad) {
    const Codetabel latin(QStringLiteral("ISO-8859-1"));
    BronBestand b(latin);
    b.open(pad);
    qint64 n = 0;
    while (!b.eof()) {
        b.slaRegelOver();
        ++n;
    }
    return n;
}
