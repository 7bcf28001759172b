#include "import/Verslag.h"
#include "common/Fout.h"
#include "common/Getal.h"
#include "common/Schrijfreden.h"
#include "records/Opties.h"
#include "records/Velden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr int maxGevonden = 60;
const QString overigeRedenen = QStringLiteral("overige redenen");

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

QByteArray kop() {
    // A BOM: spreadsheets then read the file as UTF-8.
    return QByteArrayLiteral("\xEF\xBB\xBFRegel;Soort;Veld;Gevonden;Reden;Aantal;Geschreven;Intern artikelnummer;"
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

// The change from old to new in percent, rounded to 0.1 %: a rise of exactly the threshold
// is not more than it for want of a bit. Empty without an old price above 0.
std::optional<double> wijziging(const Schrijfuitkomst::Prijs& p) {
    if (!p.oud || !p.nieuw || !(*p.oud > 0)) return std::nullopt;
    return std::round((*p.nieuw - *p.oud) / *p.oud * 1000) / 10;
}

QString procent(double d) { return getal::toonvorm(std::round(d * 10) / 10); }

} // namespace

QString verslagveld(const QString& onderwerp) {
    Veld v;
    if (zoekVeld(onderwerp, v)) return veldinfo(v).caption;
    for (const Optieinfo& o : optietabel)
        if (besturingsnaam(o.optie) == onderwerp) return optiecaption(o.optie);
    if (onderwerp == QLatin1String("bestand")) return QStringLiteral("Bestand");
    if (onderwerp == QLatin1String("txtVanafregel")) return QStringLiteral("Begin inlezen vanaf regel");
    return onderwerp;
}

const QString Verslag::grondletterreden = QStringLiteral("tekens vervangen door hun grondletter");

QString Verslag::csvvoorstel(const QString& thuismap) const {
    if (bron_.isEmpty()) return QDir(thuismap).filePath(QStringLiteral("verslag.csv"));
    const QFileInfo lijst(bron_);
    const QString naam = lijst.completeBaseName() + QStringLiteral("-verslag-") +
                         (begin_.isValid() ? begin_ : QDateTime::currentDateTime()).toString(QStringLiteral("yyyy-MM-dd-HHmm")) +
                         QStringLiteral(".csv");
    return QDir::toNativeSeparators(lijst.absoluteDir().filePath(naam));
}

Verslag::Verslag(double drempelProcent, bool proef, double prijsmaximum)
    : drempel_(drempelProcent), prijsmaximum_(prijsmaximum), proef_(proef), decimaalteken_(regionaalDecimaalteken()) {}
Verslag::~Verslag() { sluit(); }

void Verslag::schrijfNaar(const QString& pad) {
    // Unbuffered: a write that fails says so at once, with the system's reason.
    auto f = std::make_unique<QFile>(pad);
    if (!f->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw Fout(QStringLiteral("Het verslag kan niet worden geschreven naar %1: %2").arg(pad, f->errorString()));
    bestand_ = std::move(f);
    pad_ = pad;
    wachtrij_ = kop();
    markeer();
}

void Verslag::telReden(const QString& soort, int64_t aantal) {
    auto it = perReden_.find(soort);
    if (it != perReden_.end()) *it += aantal;
    else if (perReden_.size() < maxRedenen) perReden_.insert(soort, aantal);
    else perReden_[overigeRedenen] += aantal;
}

void Verslag::telGrondletters() { telReden(grondletterreden, 1); }

bool Verslag::schrijfWachtrij() {
    if (!bestand_ || !schrijffout_.isEmpty()) {
        open_.clear();
        return schrijffout_.isEmpty();
    }
    for (const auto& e : open_) std::visit([this](const auto& r) { csv(wachtrij_, r); }, e);
    open_.clear();
    if (!wachtrij_.isEmpty() && bestand_->write(wachtrij_) != wachtrij_.size())
        schrijffout_ = QStringLiteral("Het verslag kan niet worden geschreven naar %1: %2").arg(pad_, schrijfreden(*bestand_));
    wachtrij_.clear();
    return schrijffout_.isEmpty();
}

void Verslag::schrijfVooruit() {
    if (!schrijfWachtrij()) throw Omgevingsfout(schrijffout_);
}

void Verslag::voegToe(Verslagregel r) {
    if (r.gevonden.size() > maxGevonden) r.gevonden.truncate(maxGevonden);
    ++aantalRegels_;
    if (!r.opmerking) totaal_ += r.aantal;
    telReden(redensoort(r.reden), r.aantal);
    if (bestand_) open_.emplace_back(r);
    if (regels_.size() < maxInGeheugen) regels_.push_back(std::move(r));
}

unsigned Verslag::bepaalSignalen(const Prijsregel& p) const {
    unsigned s = 0;
    const double d = drempel_;
    // A new price of 0 is its own signal, not also a fall; a 0 that stays is not new.
    auto verloop = [&](const Schrijfuitkomst::Prijs& prijs, unsigned gestegen, unsigned gedaald, unsigned nul) {
        if (prijs.nieuw && *prijs.nieuw == 0) {
            if (!prijs.oud || *prijs.oud != 0) s |= nul;
            return;
        }
        if (const auto w = wijziging(prijs)) {
            if (*w > d) s |= gestegen;
            else if (*w < -d) s |= gedaald;
        }
    };
    verloop(p.verkoopprijs, VerkoopGestegen, VerkoopGedaald, VerkoopNul);
    verloop(p.inkoopprijs, InkoopGestegen, InkoopGedaald, InkoopNul);
    // A price no article has: most often a column that holds something else (an EAN).
    for (const Schrijfuitkomst::Prijs* prijs : {&p.verkoopprijs, &p.inkoopprijs})
        if (prijs->nieuw && *prijs->nieuw > prijsmaximum_) s |= OnwaarschijnlijkHoog;
    // The sales price the article ends with: the new one, else the one it kept.
    const std::optional<double> verkoop = p.verkoopprijs.nieuw ? p.verkoopprijs.nieuw : p.verkoopprijs.oud;
    if (verkoop && p.inkoopprijs.nieuw && *p.inkoopprijs.nieuw > *verkoop) s |= InkoopBovenVerkoop;
    return s;
}

void Verslag::voegToe(Prijsregel p) {
    p.signalen = bepaalSignalen(p);
    ++tellingPrijs_.gecontroleerd;
    if (p.signalen) {
        ++tellingPrijs_.opvallend;
        for (int i = 0; i < aantalPrijssignalen; ++i)
            if (p.signalen & (1u << i)) ++tellingPrijs_.perSignaal[i];
    }
    if (bestand_) open_.emplace_back(p);
    if (p.signalen && prijzen_.size() < maxInGeheugen) prijzen_.push_back(std::move(p));
}

void Verslag::voegToe(Vervallenregel v) {
    ++aantalVervallen_;
    if (bestand_) open_.emplace_back(v);
    if (vervallen_.size() < maxInGeheugen) vervallen_.push_back(std::move(v));
}

void Verslag::markeer() {
    const bool geschreven = schrijfWachtrij();
    if (bestand_ && geschreven) gemarkeerdTot_ = bestand_->pos();
    markering_ = {regels_.size(), prijzen_.size(), aantalRegels_, totaal_, perReden_, tellingPrijs_};
    if (!geschreven) throw Omgevingsfout(schrijffout_);
}

void Verslag::herstel() {
    regels_.resize(std::min(regels_.size(), markering_.regels));
    prijzen_.resize(std::min(prijzen_.size(), markering_.prijzen));
    aantalRegels_ = markering_.aantalRegels;
    totaal_ = markering_.totaal;
    perReden_ = markering_.perReden;
    tellingPrijs_ = markering_.tellingPrijs;
    wachtrij_.clear();
    open_.clear();
    // What was written ahead for lines the database did not keep goes again.
    if (bestand_ && bestand_->pos() > gemarkeerdTot_ && bestand_->resize(gemarkeerdTot_)) bestand_->seek(gemarkeerdTot_);
}

void Verslag::nietsOpgeslagen() {
    for (auto i = markering_.regels; i < regels_.size(); ++i) regels_[i].geschreven = Schrijfuitkomst::Niets;
    for (auto i = markering_.prijzen; i < prijzen_.size(); ++i) prijzen_[i].geschreven = Schrijfuitkomst::Niets;
    for (auto& e : open_)
        std::visit(
            [](auto& r) {
                if constexpr (requires { r.geschreven; }) r.geschreven = Schrijfuitkomst::Niets;
            },
            e);
}

bool Verslag::sluit() {
    if (!bestand_) return schrijffout_.isEmpty();
    try {
        markeer();
    } catch (const Fout&) {
    }
    bestand_->close();
    bestand_.reset();
    return schrijffout_.isEmpty();
}

std::vector<Verslag::Totaal> Verslag::totalen() const {
    std::vector<Totaal> uit;
    uit.reserve(perReden_.size());
    for (auto it = perReden_.cbegin(); it != perReden_.cend(); ++it) uit.push_back({it.key(), it.value()});
    std::sort(uit.begin(), uit.end(), [](const Totaal& a, const Totaal& b) {
        return a.aantal != b.aantal ? a.aantal > b.aantal : a.reden < b.reden;
    });
    return uit;
}

QString Verslag::signaaltekst(Prijssignaal s) const {
    const QString d = procent(drempel_);
    switch (s) {
    case VerkoopGestegen: return QStringLiteral("verkoopprijs meer dan %1 % gestegen").arg(d);
    case VerkoopGedaald: return QStringLiteral("verkoopprijs meer dan %1 % gedaald").arg(d);
    case InkoopGestegen: return QStringLiteral("inkoopprijs meer dan %1 % gestegen").arg(d);
    case InkoopGedaald: return QStringLiteral("inkoopprijs meer dan %1 % gedaald").arg(d);
    case VerkoopNul: return QStringLiteral("nieuwe verkoopprijs 0");
    case InkoopNul: return QStringLiteral("nieuwe inkoopprijs 0");
    case InkoopBovenVerkoop: return QStringLiteral("inkoopprijs boven verkoopprijs");
    case OnwaarschijnlijkHoog: return QStringLiteral("onwaarschijnlijk hoge prijs");
    }
    return {};
}

QString Verslag::signalen(const Prijsregel& p) const {
    QStringList uit;
    auto verloop = [&](const char* naam, const Schrijfuitkomst::Prijs& prijs, unsigned gestegen, unsigned gedaald,
                       unsigned nul) {
        if (p.signalen & nul) uit << QStringLiteral("%1 0").arg(QLatin1String(naam));
        else if (p.signalen & (gestegen | gedaald))
            if (const auto w = wijziging(prijs))
                uit << QStringLiteral("%1 %2%3 %").arg(QLatin1String(naam), *w > 0 ? QStringLiteral("+") : QString(), procent(*w));
    };
    verloop("verkoopprijs", p.verkoopprijs, VerkoopGestegen, VerkoopGedaald, VerkoopNul);
    verloop("inkoopprijs", p.inkoopprijs, InkoopGestegen, InkoopGedaald, InkoopNul);
    if (p.signalen & InkoopBovenVerkoop) uit << signaaltekst(InkoopBovenVerkoop);
    if (p.signalen & OnwaarschijnlijkHoog) uit << signaaltekst(OnwaarschijnlijkHoog);
    return uit.join(QStringLiteral("; "));
}

QString Verslag::redensoort(const QString& reden) {
    QString uit;
    uit.reserve(reden.size());
    for (qsizetype i = 0; i < reden.size(); ++i) {
        if (!reden[i].isDigit()) {
            uit += reden[i];
            continue;
        }
        uit += u'n';
        while (i + 1 < reden.size() && reden[i + 1].isDigit()) ++i;
    }
    return uit;
}

QString Verslag::geschrevenTekst(Schrijfuitkomst::Soort s) { return QString::fromLatin1(geschrevenLetterlijk(s)); }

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
    QByteArray inhoud = kop();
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
