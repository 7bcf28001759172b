#pragma once
#include "common/Codetabel.h"
#include "import/Bronverkenning.h"

#include <QString>
#include <QVector>

// What a supplier's list looks like, to tell whether next month's list has the same layout:
// the delimiter, the number of fields of the first lines, the first line when it is a header,
// and how the file is read.
struct Vingerafdruk {
    QString scheidingsteken;
    QVector<int> veldaantallen; // fields of each of the first lines
    QString kopregel;           // the first line when none of its fields is digits only; else empty
    Codering codering = Codering::Codetabel;
    Regeleinde regeleinde = Regeleinde::Geen;
    bool operator==(const Vingerafdruk&) const = default;
};

// The fingerprint of a file from its first `regels` lines (each read up to 64 KiB, as the
// preview does). With `verkenning` the file's examination is not done again.
// Throws Fout as opening the file does.
Vingerafdruk maakVingerafdruk(const QString& pad, const Codetabel& codetabel, int regels = 25,
                              const Bronverkenning* verkenning = nullptr);
