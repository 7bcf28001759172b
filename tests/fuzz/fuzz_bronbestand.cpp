// The source reader against a plain model of its line rule, with the input placed so that
// a block boundary of the reader falls anywhere inside it: a line ends at CR LF or a lone
// CR, a lone LF stays in the text, a last line without a line end counts, an empty file has
// no lines. Lines passed over and lines read interleave; the line count agrees.
#include "Fuzzhulp.h"
#include "common/Codetabel.h"
#include "common/Fout.h"
#include "import/BronBestand.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

namespace {

// The reader's block size: a filler line before the input moves the boundary into it.
constexpr qsizetype blok = 1 << 16;

QList<QByteArray> regelsVolgensRegel(const QByteArray& b) {
    QList<QByteArray> regels;
    QByteArray huidig;
    bool open = false; // bytes since the last line end
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (b[i] == '\r') {
            regels << huidig;
            huidig.clear();
            open = false;
            if (i + 1 < b.size() && b[i + 1] == '\n') ++i;
        } else {
            huidig += b[i];
            open = true;
        }
    }
    if (open) regels << huidig;
    return regels;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir map;
    static const QString pad = map.filePath(QStringLiteral("bron.txt"));
    static const Codetabel codetabel; // windows-1252: every byte decodes
    if (size < 3) return 0;

    // Byte 0 and 1: where in the input the boundary falls; byte 2: which of its lines are
    // only passed over (bit i for line i, repeating).
    const QByteArray invoer(reinterpret_cast<const char*>(data + 3), static_cast<qsizetype>(size - 3));
    const qsizetype grens = (data[0] | data[1] << 8) % (std::min<qsizetype>(invoer.size(), blok - 2) + 1);
    const uint8_t overslaan = data[2];
    QByteArray inhoud(blok - grens - 2, 'v');
    inhoud += "\r\n";
    inhoud += invoer;
    {
        QFile f(pad);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhoud) != inhoud.size()) std::abort();
    }

    // The filler is a line of its own, passed over; the input's lines follow it.
    const QList<QByteArray> verwacht = QList<QByteArray>{{}} + regelsVolgensRegel(invoer);
    BronBestand bron(codetabel);
    bron.open(pad);
    bron.slaRegelOver();
    qsizetype n = 1;
    while (!bron.eof()) {
        CONTROLEER(n < verwacht.size(), QStringLiteral("meer regels dan %1").arg(verwacht.size()));
        if (overslaan >> (n % 8) & 1) {
            bron.slaRegelOver();
        } else {
            const QString regel = bron.leesRegel();
            CONTROLEER(regel == codetabel.decodeer(verwacht[n]),
                       QStringLiteral("regel %1: %2").arg(n + 1).arg(zichtbaar(regel)));
        }
        ++n;
    }
    CONTROLEER(n == verwacht.size(), QStringLiteral("%1 regels, verwacht %2").arg(n).arg(verwacht.size()));
    bool voorbij = false;
    try {
        bron.leesRegel();
    } catch (const Fout&) {
        voorbij = true;
    }
    CONTROLEER(voorbij, QStringLiteral("een regel na het einde"));
    bron.close();
    CONTROLEER(telRegels(pad) == verwacht.size(), QStringLiteral("telRegels"));
    return 0;
}
