// The source reader against a plain model of its rules, with the input placed so that a
// block boundary of the reader falls anywhere inside it. Line ends: CR LF or a lone CR end a
// line and a lone LF stays in the text, unless the file's lone LFs outnumber its CRs: then
// CR LF, CR and LF each end a line. A last line without a line end counts, an empty file has no lines.
// Encoding: valid UTF-8 with a byte above 127 is read as UTF-8, anything else in the code
// page. A NUL in the first 64 KiB refuses the file, a NUL later its line. Lines passed over and lines read
// interleave; the count of the examination agrees.
#include "Fuzzhulp.h"
#include "common/Codetabel.h"
#include "common/Fout.h"
#include "import/BronBestand.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <algorithm>

namespace {

// The reader's block size: a filler line before the input moves the boundary into it.
constexpr qsizetype blok = 1 << 16;

QList<QByteArray> regelsVolgensRegel(const QByteArray& b, bool lfEindigt) {
    QList<QByteArray> regels;
    QByteArray huidig;
    bool open = false; // bytes since the last line end
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (b[i] == '\r' || (lfEindigt && b[i] == '\n')) {
            regels << huidig;
            huidig.clear();
            open = false;
            if (b[i] == '\r' && i + 1 < b.size() && b[i + 1] == '\n') ++i;
        } else {
            huidig += b[i];
            open = true;
        }
    }
    if (open) regels << huidig;
    return regels;
}

bool geldigeUtf8(const QByteArray& b) {
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString s = d(b);
    return !d.hasError();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir map;
    static const QString pad = map.filePath(QStringLiteral("bron.txt"));
    static const Codetabel codetabel; // windows-1252: every byte decodes
    if (size < 3) return 0;

    // Bytes 0 and 1: where in the input the boundary falls, and (top bit of byte 1) whether
    // the filler line ends in LF instead of CR LF; byte 2: which of its lines are only
    // passed over (bit i for line i, repeating).
    const QByteArray invoer(reinterpret_cast<const char*>(data + 3), static_cast<qsizetype>(size - 3));
    const qsizetype grens = (data[0] | (data[1] & 0x7F) << 8) % (std::min<qsizetype>(invoer.size(), blok - 2) + 1);
    const bool fillerMetLf = data[1] & 0x80;
    const uint8_t overslaan = data[2];
    QByteArray inhoud(blok - grens - 2, 'v');
    inhoud += fillerMetLf ? "v\n" : "\r\n";
    inhoud += invoer;
    {
        QFile f(pad);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhoud) != inhoud.size()) std::abort();
    }

    BronBestand bron(codetabel);
    const bool nulVooraan = invoer.left(grens).contains('\0'); // within the file's first 64 KiB
    try {
        bron.open(pad);
    } catch (const Fout& f) {
        CONTROLEER(nulVooraan && f.beschrijving().contains(QStringLiteral("geen tekstbestand")),
                   QStringLiteral("geweigerd: %1").arg(f.beschrijving()));
        return 0;
    }
    CONTROLEER(!nulVooraan, QStringLiteral("een NUL in de eerste 64 KiB, toch geopend"));

    // The model reads the whole file; its first line (the filler, or the filler and the
    // input's first line when an LF does not end it) is only passed over.
    const bool lfEindigt = inhoud.count('\n') - inhoud.count("\r\n") > inhoud.count('\r');
    const bool utf8 = geldigeUtf8(inhoud) && std::any_of(inhoud.cbegin(), inhoud.cend(), [](char c) { return c & 0x80; });
    const QList<QByteArray> verwacht = regelsVolgensRegel(inhoud, lfEindigt);
    const Bronverkenning& v = bron.verkenning();
    CONTROLEER(v.indeling.lfEindigtRegel() == lfEindigt, QStringLiteral("regeleinde"));
    CONTROLEER((v.indeling.codering == Codering::Utf8) == utf8, QStringLiteral("codering"));
    CONTROLEER(v.vervangen == 0, QStringLiteral("%1 tekens vervangen").arg(v.vervangen));
    CONTROLEER(v.regels == verwacht.size(), QStringLiteral("%1 regels geteld, verwacht %2").arg(v.regels).arg(verwacht.size()));
    bron.slaRegelOver();
    qsizetype n = 1;
    while (!bron.eof()) {
        CONTROLEER(n < verwacht.size(), QStringLiteral("meer regels dan %1").arg(verwacht.size()));
        if (overslaan >> (n % 8) & 1) {
            bron.slaRegelOver();
        } else {
            // A line with a NUL (beyond the first 64 KiB) is refused on its own.
            QString regel, fout;
            try {
                regel = bron.leesRegel();
            } catch (const Fout& f) {
                fout = f.beschrijving();
            }
            if (verwacht[n].contains('\0')) {
                CONTROLEER(fout == QStringLiteral("regel bevat NUL-tekens"), QStringLiteral("regel %1 met NUL: %2").arg(n + 1).arg(fout));
            } else {
                const QString model = utf8 ? QString::fromUtf8(verwacht[n]) : codetabel.decodeer(verwacht[n]);
                CONTROLEER(fout.isEmpty() && regel == model, QStringLiteral("regel %1: %2 %3").arg(n + 1).arg(zichtbaar(regel), fout));
            }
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
    return 0;
}
