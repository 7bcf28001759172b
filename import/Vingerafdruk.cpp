/*
 * Opens a supplier's list through BronBestand and records the shape of its first lines; the first
 * line decides the delimiter with which every line is split, itself included.
 */
#include "import/Vingerafdruk.h"
#include "import/BronBestand.h"

#include <algorithm>

namespace {

constexpr qsizetype regelbegin = 64 * 1024;

bool alleenCijfers(const QString& veld) {
    const QString t = veld.trimmed();
    // A blank field is not a number, so empty columns do not stop a first line from being a
    // header.
    if (t.isEmpty()) return false;
    for (const QChar c : t)
        if (c < u'0' || c > u'9') return false;
    return true;
}

} // namespace

Vingerafdruk maakVingerafdruk(const QString& pad, const Codetabel& codetabel, int regels,
                              const Bronverkenning* verkenning) {
    BronBestand bron(codetabel);
    if (verkenning) bron.open(pad, *verkenning);
    else bron.open(pad);
    Vingerafdruk v;
    v.codering = bron.verkenning().indeling.codering;
    v.regeleinde = bron.verkenning().indeling.regeleinde;
    // A list shorter than `regels` gives fewer counts, and so differs from a longer one.
    for (int j = 0; j < regels && !bron.eof(); ++j) {
        const QString regel = bron.leesRegelbegin(regelbegin);
        // The delimiter as the file choice decides it: from the first line alone.
        if (j == 0) v.scheidingsteken = kiesScheidingsteken(regel);
        const QStringList velden = splitsRegel(regel, v.scheidingsteken);
        v.veldaantallen << int(velden.size());
        // One field of digits only rules out a header; "12,50" does not, because of its comma.
        if (j == 0 && !velden.isEmpty() && std::none_of(velden.cbegin(), velden.cend(), alleenCijfers)) v.kopregel = regel;
    }
    return v;
}
