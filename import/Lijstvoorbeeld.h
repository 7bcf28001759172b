#pragma once
// What choosing a list reads of it, with a window or without: how to read it, its delimiter,
// its first lines as the preview shows them, its fingerprint and its first line's fields.
#include "common/Codetabel.h"
#include "import/Bronverkenning.h"
#include "import/Vingerafdruk.h"

#include <QStringList>
#include <QVector>

struct Lijstvoorbeeld {
    Bronverkenning verkenning;
    QString scheidingsteken;
    QVector<QStringList> regels; // the preview's lines, each cut to the preview's columns
};

// One pass through the whole file tells how to read it and counts its lines; the delimiter
// (from the first line alone; TAB for an empty file) and the preview then read only the
// first lines, the same way. Throws Fout when the file cannot be read.
Lijstvoorbeeld leesLijstvoorbeeld(const QString& pad, const Codetabel& codetabel);

// The list's fingerprint and its first line's fields, read as the preview read it; both
// empty when the list cannot be read now.
struct Lijstkop {
    Vingerafdruk lijst;
    QStringList eersteRegel;
};
Lijstkop leesLijstkop(const QString& pad, const Codetabel& codetabel, const Bronverkenning& verkenning,
                     const QString& scheidingsteken);

// How the list is read, for the operator: the encoding, the line end, the decimal sign of
// the regional settings, and warnings for replaced characters and mixed line ends. Empty
// before a list is examined.
QStringList bronkenmerken(const Bronverkenning& v, const Codetabel& codetabel);
