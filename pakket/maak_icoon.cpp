// Build tool: writes the window's icon as PNG files for the desktop's icon theme,
// MAP/<n>x<n>/apps/artikelimport.png, or (--ico FILE) as one Windows icon file with every
// size. Needs no display: the icon is drawn on an image.
#include "ui/qt/QtVenster.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <cstdio>

namespace {

constexpr int maten[] = {16, 24, 32, 48, 64, 128, 256};

QByteArray png(int maat) {
    QByteArray uit;
    QBuffer b(&uit);
    b.open(QIODevice::WriteOnly);
    artikelimportIcoonbeeld(maat).save(&b, "PNG");
    return uit;
}

// An .ico whose images are PNG data (Windows Vista and later read them at every size).
bool schrijfIco(const QString& pad) {
    QList<QByteArray> beelden;
    for (int maat : maten) beelden << png(maat);
    QByteArray ico;
    auto woord = [&ico](quint16 w) { ico.append(char(w & 0xFF)).append(char(w >> 8)); };
    auto dubbel = [&](quint32 d) { woord(quint16(d & 0xFFFF)); woord(quint16(d >> 16)); };
    woord(0), woord(1), woord(quint16(beelden.size())); // reserved, type icon, count
    quint32 plaats = 6 + 16 * quint32(beelden.size());
    for (qsizetype i = 0; i < beelden.size(); ++i) {
        const int maat = maten[i];
        ico.append(char(maat == 256 ? 0 : maat)).append(char(maat == 256 ? 0 : maat)); // 0 means 256
        ico.append(char(0)).append(char(0)); // no palette, reserved
        woord(1), woord(32);                 // planes, bits per pixel
        dubbel(quint32(beelden[i].size()));
        dubbel(plaats);
        plaats += quint32(beelden[i].size());
    }
    for (const QByteArray& b : beelden) ico += b;
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(ico) == ico.size() && f.flush();
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QByteArray(argv[1]) == "--ico") {
        if (schrijfIco(QString::fromLocal8Bit(argv[2]))) return 0;
        std::fprintf(stderr, "maak_icoon: kan %s niet schrijven\n", argv[2]);
        return 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "gebruik: maak_icoon MAP | maak_icoon --ico BESTAND\n");
        return 2;
    }
    const QString map = QString::fromLocal8Bit(argv[1]);
    for (int maat : maten) {
        const QString doel = QStringLiteral("%1/%2x%2/apps").arg(map).arg(maat);
        if (!QDir().mkpath(doel) || !artikelimportIcoonbeeld(maat).save(doel + QStringLiteral("/artikelimport.png"))) {
            std::fprintf(stderr, "maak_icoon: kan %s niet schrijven\n", qPrintable(doel));
            return 1;
        }
    }
    return 0;
}
