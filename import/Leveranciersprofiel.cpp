/*
 * Turns a supplier profile into a section of keys and values and back, and keeps those sections in
 * a profile file. One walk over the text members serves both directions; options, field counts and
 * line end are handled beside it. Saving and removing both read the whole file, find the section
 * by name, change that one and write all sections back. Nothing is held in memory between calls.
 */
#include "import/Leveranciersprofiel.h"

namespace {

const QString kolomsleutel = QStringLiteral("Kolom");

QString tekst(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The texts of a profile beside their keys, so writing and reading cannot drift apart.
template <class P, class F>
void elkeTekst(P& p, F&& f) {
    // The slot follows from the enum value and the key from the field's name, so the order of
    // alleVelden() does not decide which text goes where.
    for (const Veldinfo& v : alleVelden()) f(kolomsleutel + v.naam, p.kolommen[static_cast<int>(v.veld)]);
    f(QStringLiteral("VervangendeLeverancier"), p.vervangendeLeverancier);
    f(QStringLiteral("VervangendeArtikelgroep"), p.vervangendeArtikelgroep);
    f(QStringLiteral("VervangendeMerkcode"), p.vervangendeMerkcode);
    f(QStringLiteral("Vanafregel"), p.vanafregel);
    f(QStringLiteral("FactorVerkoop"), p.factorVerkoop);
    f(QStringLiteral("FactorInkoop"), p.factorInkoop);
    f(QStringLiteral("Scheidingsteken"), p.lijst.scheidingsteken);
    f(QStringLiteral("Kopregel"), p.lijst.kopregel);
    f(QStringLiteral("Codering"), p.codering);
}

const QString veldaantallenSleutel = QStringLiteral("Veldaantallen");
const QString regeleindeSleutel = QStringLiteral("Regeleinde");

// How the list was read, back from the names the window shows.
Codering coderingUit(const QString& naam) {
    // Only the three Unicode names are compared. Any other name, such as "windows-1252" or an
    // empty one, comes out as Codetabel.
    for (Codering c : {Codering::Utf8, Codering::Utf16LE, Codering::Utf16BE})
        if (coderingsnaam(c, Codetabel()).compare(naam, Qt::CaseInsensitive) == 0) return c;
    return Codering::Codetabel;
}
Regeleinde regeleindeUit(const QString& naam) {
    // Unlike the encoding, this name must match exactly, letter case included; an unknown one
    // gives Geen.
    for (Regeleinde r : {Regeleinde::CrLf, Regeleinde::Cr, Regeleinde::Lf})
        if (regeleindenaam(r) == naam) return r;
    return Regeleinde::Geen;
}

} // namespace

Leveranciersprofiel::Leveranciersprofiel() {
    // As the window starts: the supplier's box holds one blank.
    kolom(Veld::Leverancier) = QStringLiteral(" ");
}

Profielsectie alsSectie(const Leveranciersprofiel& p) {
    Profielsectie s{p.naam, {}};
    elkeTekst(p, [&](const QString& sleutel, const QString& waarde) { s.zet(sleutel, waarde); });
    // Options that are off are written too, as "0". Saving merges into an existing section, so a
    // key left out would keep its old "1".
    for (const Optieinfo& o : optietabel) s.zet(tekst(o.batchnaam), p.optie(o.optie) ? QStringLiteral("1") : QStringLiteral("0"));
    QStringList aantallen;
    for (int n : p.lijst.veldaantallen) aantallen << QString::number(n);
    // Counts 12, 12 and 14 become "12,12,14"; without a list the value is empty, which also
    // replaces counts stored earlier.
    s.zet(veldaantallenSleutel, aantallen.join(u','));
    if (p.heeftLijst()) s.zet(regeleindeSleutel, regeleindenaam(p.lijst.regeleinde));
    return s;
}

Leveranciersprofiel uitSectie(const Profielsectie& s) {
    Leveranciersprofiel p;
    p.naam = s.naam;
    elkeTekst(p, [&](const QString& sleutel, QString& doel) {
        if (const QString* w = s.waarde(sleutel)) doel = *w;
    });
    // Only "1", with or without blanks around it, switches an option on; any other value switches
    // it off.
    for (const Optieinfo& o : optietabel)
        if (const QString* w = s.waarde(tekst(o.batchnaam))) p.optie(o.optie) = w->trimmed() == u'1';
    if (const QString* w = s.waarde(veldaantallenSleutel))
        for (const QString& n : w->split(u',', Qt::SkipEmptyParts)) {
            bool ok = false;
            const int aantal = n.trimmed().toInt(&ok);
            // Parts that are no number or are negative are dropped and the rest kept: "12,x,-3,14"
            // gives 12 and 14.
            if (ok && aantal >= 0) p.lijst.veldaantallen << aantal;
        }
    // The enum has no key of its own. It is derived from the encoding's name, so this must come
    // after elkeTekst has filled p.codering.
    p.lijst.codering = coderingUit(p.codering);
    if (const QString* w = s.waarde(regeleindeSleutel)) p.lijst.regeleinde = regeleindeUit(*w);
    return p;
}

QVector<Leveranciersprofiel> leesProfielen(const QString& pad) {
    QVector<Leveranciersprofiel> uit;
    for (const Profielsectie& s : leesProfielbestand(pad)) uit << uitSectie(s);
    return uit;
}

namespace {
// Serves profiles and sections alike, since both have a naam. When names differ only in letter
// case, the first one wins.
template <class L>
qsizetype zoekNaam(const L& lijst, const QString& naam) {
    for (qsizetype i = 0; i < lijst.size(); ++i)
        if (lijst[i].naam.compare(naam, Qt::CaseInsensitive) == 0) return i;
    return -1;
}
} // namespace

qsizetype zoekProfiel(const QVector<Leveranciersprofiel>& profielen, const QString& naam) { return zoekNaam(profielen, naam); }

void bewaarProfiel(const QString& pad, const Leveranciersprofiel& p) {
    QVector<Profielsectie> secties = leesProfielbestand(pad);
    const Profielsectie nieuw = alsSectie(p);
    const qsizetype i = zoekNaam(secties, p.naam);
    if (i < 0) {
        secties << nieuw;
    } else {
        // The section keeps its place in the file but takes the new spelling: saving "Abc" over
        // "ABC" leaves "Abc".
        secties[i].naam = nieuw.naam;
        for (const auto& [sleutel, waarde] : nieuw.waarden) secties[i].zet(sleutel, waarde);
    }
    schrijfProfielbestand(pad, secties);
}

bool verwijderProfiel(const QString& pad, const QString& naam) {
    QVector<Profielsectie> secties = leesProfielbestand(pad);
    const qsizetype i = zoekNaam(secties, naam);
    if (i < 0) return false;
    secties.remove(i);
    schrijfProfielbestand(pad, secties);
    return true;
}
