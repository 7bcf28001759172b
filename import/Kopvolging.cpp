/*
 * Finds columns by header text and works out where a profile's mapped columns stand in the list
 * chosen now. volgKoppen compares both headers once and records the moves; gevolgdeKolom then
 * applies them to one box at a time, leaving the profile itself unchanged.
 */
#include "import/Kopvolging.h"
#include "common/Fout.h"
#include "common/Getal.h"
#include "import/BronBestand.h"
#include "import/Indelingscontrole.h"

// `aantal` receives the number of matches, by which a caller can tell a missing header from an
// ambiguous one; both return nothing.
std::optional<int> kolomMetKop(const QStringList& kopvelden, const QString& naam, int* aantal) {
    const QString gezocht = naam.trimmed();
    std::optional<int> gevonden;
    int keer = 0;
    for (qsizetype i = 0; i < kopvelden.size(); ++i)
        if (kopvelden[i].trimmed().compare(gezocht, Qt::CaseInsensitive) == 0) {
            ++keer;
            gevonden = int(i) + 1;
        }
    if (aantal) *aantal = keer;
    return keer == 1 ? gevonden : std::nullopt;
}

// A name has to fail both readers: getal::val gives 0 and getal::leesLocale throws.
bool isKolomnaam(const QString& tekst) {
    if (tekst.trimmed().isEmpty()) return false;
    try {
        if (getal::val(tekst) != 0) return false;
    } catch (const Fout&) {
        return false; // a number too large: Start names it
    }
    try {
        getal::leesLocale(tekst);
        return false; // "0" and its like: a number, read as unmapped
    } catch (const Fout&) {
        return true;
    }
}

// One column that cannot be followed clears `alles` but does not stop the loop, so `verplaatst`
// can hold moves while `alles` is false.
Kopvolging volgKoppen(const Leveranciersprofiel& p, const Vingerafdruk& nu) {
    Kopvolging uit;
    if (!p.heeftLijst() || p.lijst.kopregel.isEmpty() || nu.kopregel.isEmpty() ||
        !isKopregel(p.lijst.kopregel, p.lijst.scheidingsteken) || !isKopregel(nu.kopregel, nu.scheidingsteken))
        return uit;
    const QStringList oud = splitsRegel(p.lijst.kopregel, p.lijst.scheidingsteken);
    const QStringList nieuw = splitsRegel(nu.kopregel, nu.scheidingsteken);
    uit.alles = true;
    for (const Veldinfo& v : alleVelden()) {
        double n = 0;
        try {
            n = getal::val(p.kolom(v.veld));
        } catch (const Fout&) {
            continue;
        }
        if (!(n > 0)) continue;
        const double kolom = getal::rondAf(n);
        // The old header has no text for this column, so there is nothing to search for.
        if (kolom > oud.size()) {
            uit.alles = false;
            continue;
        }
        const QString kop = oud[qsizetype(kolom) - 1];
        // Looked up in the old header too: a text that stood there twice does not say which column
        // was meant, even if the new header has it once.
        const std::optional<int> was = kolomMetKop(oud, kop);
        const std::optional<int> is = kolomMetKop(nieuw, kop);
        if (!was || !is) {
            uit.alles = false; // gone, or not unique: drift as before
            continue;
        }
        if (*is == int(kolom)) continue;
        // Both lists grow together; gevolgdeKolom relies on a move and its line sharing one index.
        uit.verplaatst.emplace_back(v.veld, *is);
        uit.gevolgd << QStringLiteral("gevolgd: %1 van kolom %2 naar %3 ('%4')").arg(v.caption).arg(int(kolom)).arg(*is).arg(kop.trimmed());
    }
    return uit;
}

QString gevolgdeKolom(const Leveranciersprofiel& profiel, const Kopvolging& k, Veld v, QStringList& gevolgd) {
    QString tekst = profiel.kolom(v);
    for (std::size_t j = 0; j < k.verplaatst.size(); ++j)
        if (k.verplaatst[j].first == v) {
            tekst = QString::number(k.verplaatst[j].second);
            gevolgd << k.gevolgd[qsizetype(j)];
        }
    return tekst;
}
