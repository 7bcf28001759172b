#include "import/Verslagcsv.h"
#include "common/Fout.h"
#include "common/Getal.h"
#include "import/Verslag.h"

#include <QFile>
#include <QLocale>
#include <charconv>

namespace {

// A spreadsheet takes a cell that begins with one of these for a formula: text from a
// supplier's file must stay text.
bool lijktFormule(const QString& t) {
    if (t.isEmpty()) return false;
    const QChar c = t.front();
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

// The cells of a CSV row, written straight into the text that goes to the file: a row for
// every article written, so no cell makes a text of its own.
class Csvrij {
public:
    Csvrij(QByteArray& uit, char decimaalteken) : uit_(uit), decimaalteken_(decimaalteken) {}
    ~Csvrij() { uit_ += "\r\n"; }

    Csvrij& tekst(const QString& t) {
        scheid();
        bool quoten = false;
        for (const QChar c : t)
            if (c == u';' || c == u'"' || c == u'\n' || c == u'\r') {
                quoten = true;
                break;
            }
        if (!quoten && !lijktFormule(t)) {
            uit_ += t.toUtf8();
            return *this;
        }
        QString q = lijktFormule(t) ? u'\'' + t : t;
        if (quoten) q = u'"' + q.replace(u'"', QStringLiteral("\"\"")) + u'"';
        uit_ += q.toUtf8();
        return *this;
    }
    Csvrij& letterlijk(const char* t) {
        scheid();
        uit_ += t;
        return *this;
    }
    Csvrij& leeg(int aantal = 1) {
        for (int i = 0; i < aantal; ++i) scheid();
        return *this;
    }
    Csvrij& geheel(int64_t n) {
        scheid();
        char buf[24];
        const auto [eind, fout] = std::to_chars(buf, buf + sizeof buf, n);
        uit_.append(buf, eind - buf);
        return *this;
    }
    // The price as people write it (at most 4 decimals), with the regional decimal symbol,
    // as a spreadsheet with the same settings reads it.
    Csvrij& prijs(const std::optional<double>& p) {
        scheid();
        if (!p) return *this;
        char buf[getal::toonvormMax];
        char* eind = getal::toonvorm(*p, buf);
        if (!eind) { // beyond the buffer: no price, but written all the same
            uit_ += getal::systeemformaat(*p).toUtf8();
            return *this;
        }
        for (char* c = buf; c != eind; ++c)
            if (*c == '.') *c = decimaalteken_;
        uit_.append(buf, eind - buf);
        return *this;
    }

private:
    void scheid() {
        if (eerste_) eerste_ = false;
        else uit_ += ';';
    }
    QByteArray& uit_;
    char decimaalteken_;
    bool eerste_ = true;
};

} // namespace

QByteArray verslagkop(const QString& nummerkop) {
    // A BOM: spreadsheets then read the file as UTF-8.
    return QByteArrayLiteral("\xEF\xBB\xBF") + nummerkop.toUtf8() +
           QByteArrayLiteral(";Soort;Veld;Gevonden;Reden;Aantal;Geschreven;Intern artikelnummer;"
                             "Artikelnummer;Verkoopprijs oud;Verkoopprijs nieuw;Inkoopprijs oud;Inkoopprijs nieuw;"
                             "Prijscontrole\r\n");
}

char regionaalDecimaalteken() {
    const QString d = QLocale().decimalPoint();
    return d.size() == 1 && d[0].unicode() < 0x80 ? char(d[0].unicode()) : '.';
}

const char* geschrevenLetterlijk(Schrijfuitkomst::Soort s) {
    switch (s) {
    case Schrijfuitkomst::Aangemaakt: return "aangemaakt";
    case Schrijfuitkomst::Bijgewerkt: return "bijgewerkt";
    case Schrijfuitkomst::Niets: break;
    }
    return "niets";
}

void Verslag::csv(QByteArray& uit, const Verslagregel& r) const {
    Csvrij(uit, decimaalteken_)
        .geheel(r.regel)
        .letterlijk(r.opmerking ? "opmerking" : "melding")
        .tekst(r.veld)
        .tekst(r.gevonden)
        .tekst(r.reden)
        .geheel(r.aantal)
        .letterlijk(geschrevenLetterlijk(r.geschreven))
        .geheel(r.intern)
        .tekst(r.artikelnummer)
        .leeg(5);
}

void Verslag::csv(QByteArray& uit, const Prijsregel& p) const {
    Csvrij rij(uit, decimaalteken_);
    rij.geheel(p.regel)
        .letterlijk("prijs")
        .leeg(4)
        .letterlijk(geschrevenLetterlijk(p.geschreven))
        .geheel(p.intern)
        .tekst(p.artikelnummer)
        .prijs(p.verkoopprijs.oud)
        .prijs(p.verkoopprijs.nieuw)
        .prijs(p.inkoopprijs.oud)
        .prijs(p.inkoopprijs.nieuw);
    if (p.signalen) rij.tekst(signalen(p));
    else rij.leeg();
}

void Verslag::csv(QByteArray& uit, const Vervallenregel& v) const {
    Csvrij(uit, decimaalteken_)
        .leeg()
        .letterlijk("niet meer in de lijst")
        .tekst(QStringLiteral("Artikelgroep"))
        .tekst(v.artikelgroep)
        .tekst(QStringLiteral("niet meer in de lijst van leverancier %1").arg(v.leverancier))
        .geheel(1)
        .letterlijk("niets")
        .geheel(v.intern)
        .tekst(v.artikelnummer)
        .leeg(5);
}

void Verslag::bewaarAlsCsv(const QString& pad) const {
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Fout(QStringLiteral("Het verslag kan niet worden opgeslagen in %1: %2").arg(pad, f.errorString()));
    QByteArray inhoud = verslagkop(nummerkop());
    // Both lists are in line order; a line's failures come before its prices.
    auto r = regels_.cbegin();
    auto p = prijzen_.cbegin();
    while (r != regels_.cend() || p != prijzen_.cend()) {
        if (p == prijzen_.cend() || (r != regels_.cend() && r->regel <= p->regel)) csv(inhoud, *r++);
        else csv(inhoud, *p++);
    }
    for (const Vervallenregel& v : vervallen_) csv(inhoud, v);
    if (f.write(inhoud) != inhoud.size() || !f.flush())
        throw Fout(QStringLiteral("Het verslag kan niet worden opgeslagen in %1: %2").arg(pad, f.errorString()));
}
