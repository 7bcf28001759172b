// Build tool: writes the window's icon as PNG files for the desktop's icon theme,
// MAP/<n>x<n>/apps/artikelimport.png. Needs no display: the icon is drawn on an image.
#include "ui/qt/QtVenster.h"

#include <QDir>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "gebruik: maak_icoon MAP\n");
        return 2;
    }
    const QString map = QString::fromLocal8Bit(argv[1]);
    for (int maat : {16, 24, 32, 48, 64, 128, 256}) {
        const QString doel = QStringLiteral("%1/%2x%2/apps").arg(map).arg(maat);
        if (!QDir().mkpath(doel) || !artikelimportIcoonbeeld(maat).save(doel + QStringLiteral("/artikelimport.png"))) {
            std::fprintf(stderr, "maak_icoon: kan %s niet schrijven\n", qPrintable(doel));
            return 1;
        }
    }
    return 0;
}
