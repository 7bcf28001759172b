/*
 * Turns the text of a column box into a field of a split line. Boxes count from 1, the list from
 * 0.
 */
#include "records/Kolomtoewijzing.h"
#include "common/Fout.h"
#include "common/Getal.h"

bool Kolomtoewijzing::gemapt(Veld v) const { return getal::val(tekst(v)) > 0; }

double Kolomtoewijzing::positie(Veld v) const {
    Lezing& l = lezingen_[static_cast<int>(v)];
    const QString& t = tekst(v);
    if (!l.gelezen || l.tekst != t) {
        // Replacing the whole entry clears an earlier failure; a new one is kept and thrown again
        // without another parse.
        l = Lezing{t, 0, QString(), true};
        try {
            // "3" gives 2, the third field; "0" gives -1, which kolomwaarde refuses.
            l.positie = getal::rondAf(getal::leesLocale(t) - 1);
        } catch (const Fout& f) {
            l.fout = f.beschrijving();
        }
    }
    if (!l.fout.isEmpty()) throw Fout(l.fout);
    return l.positie;
}

QString Kolomtoewijzing::kolomwaarde(Veld v, const QStringList& velden) const {
    const double positie = this->positie(v);
    // Written so that a NaN fails the test too: casting one is undefined.
    if (!(positie >= 0 && positie < velden.size()))
        throw Fout(QStringLiteral("kolom %1 ligt buiten de regel (%2 velden)")
                       .arg(getal::plat(positie + 1))
                       .arg(velden.size()));
    return velden[static_cast<qsizetype>(positie)];
}
