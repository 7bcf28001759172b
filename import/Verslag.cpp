/*
 * Collects a run's report in memory and, once schrijfNaar has opened a file, as CSV too. The
 * voegToe overloads update the counts and queue entries in open_; schrijfWachtrij turns that queue
 * into bytes and writes them. markeer writes the queue and snapshots the counts and the file
 * position, and herstel goes back to that snapshot. The first write failure stays in schrijffout_
 * and stops further writing.
 */
#include "import/Verslag.h"
#include "import/Verslagcsv.h"
#include "common/Fout.h"
#include "common/Schrijfreden.h"
#include "records/Opties.h"
#include "records/Velden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

constexpr int maxGevonden = 60;
const QString overigeRedenen = QStringLiteral("overige redenen");

} // namespace

// Tries the record fields first, then the options, then two fixed names; an unknown subject comes
// back unchanged.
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
    // completeBaseName drops only the last suffix: "lijst.mei.csv" gives "lijst.mei-verslag-...".
    // Without a valid start time the current time is used.
    const QString naam = lijst.completeBaseName() + QStringLiteral("-verslag-") +
                         (begin_.isValid() ? begin_ : QDateTime::currentDateTime()).toString(QStringLiteral("yyyy-MM-dd-HHmm")) +
                         QStringLiteral(".csv");
    return QDir::toNativeSeparators(lijst.absoluteDir().filePath(naam));
}

Verslag::Verslag(double drempelProcent, bool proef, double prijsmaximum)
    : drempel_(drempelProcent), prijsmaximum_(prijsmaximum), proef_(proef), decimaalteken_(regionaalDecimaalteken()) {}
Verslag::~Verslag() { sluit(); }

QString Verslag::nummerkop() const { return terugdraaien_ ? QStringLiteral("Wijziging") : QStringLiteral("Regel"); }

// The members change only after the open succeeds, so a failed open leaves the report as it was.
// The header is marked at once, so herstel cannot cut it off. It takes its first column from
// nummerkop, so zetTerugdraaien has to come before this call.
void Verslag::schrijfNaar(const QString& pad) {
    // Unbuffered: a write that fails says so at once, with the system's reason.
    auto f = std::make_unique<QFile>(pad);
    if (!f->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw Fout(QStringLiteral("Het verslag kan niet worden geschreven naar %1: %2").arg(pad, f->errorString()));
    bestand_ = std::move(f);
    pad_ = pad;
    wachtrij_ = verslagkop(nummerkop());
    markeer();
}

// Once maxRedenen distinct reasons exist, a new one is added to the shared rest entry, while known
// reasons keep their own count. The table thus stays at 1001 keys at most.
void Verslag::telReden(const QString& soort, int64_t aantal) {
    auto it = perReden_.find(soort);
    if (it != perReden_.end()) *it += aantal;
    else if (perReden_.size() < maxRedenen) perReden_.insert(soort, aantal);
    else perReden_[overigeRedenen] += aantal;
}

void Verslag::telGrondletters() { telReden(grondletterreden, 1); }

bool Verslag::schrijfWachtrij() {
    // Without a file, or after a failed write, the queue is dropped so that it cannot grow; having
    // no file counts as success.
    if (!bestand_ || !schrijffout_.isEmpty()) {
        open_.clear();
        return schrijffout_.isEmpty();
    }
    for (const auto& e : open_) std::visit([this](const auto& r) { csv(wachtrij_, r); }, e);
    open_.clear();
    // A short write is a failure too, not only an error result.
    if (!wachtrij_.isEmpty() && bestand_->write(wachtrij_) != wachtrij_.size())
        schrijffout_ = QStringLiteral("Het verslag kan niet worden geschreven naar %1: %2").arg(pad_, schrijfreden(*bestand_));
    wachtrij_.clear();
    return schrijffout_.isEmpty();
}

void Verslag::schrijfVooruit() {
    if (!schrijfWachtrij()) throw Omgevingsfout(schrijffout_);
}

// A remark counts as an entry and under its reason, but not in totaal_. The queue gets a copy
// first, because the last step may move the entry away.
void Verslag::voegToe(Verslagregel r) {
    if (r.gevonden.size() > maxGevonden) r.gevonden.truncate(maxGevonden);
    ++aantalRegels_;
    if (!r.opmerking) totaal_ += r.aantal;
    telReden(redensoort(r.reden), r.aantal);
    if (bestand_) open_.emplace_back(r);
    if (regels_.size() < maxInGeheugen) regels_.push_back(std::move(r));
}

// Signals are bits: a value of 3 raises perSignaal[0] and perSignaal[1], but opvallend only once.
// The file gets each price, memory only those with a signal.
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
    // The snapshot is taken even when the write failed, before the throw; gemarkeerdTot_ then
    // keeps its old value.
    markering_ = {regels_.size(), prijzen_.size(), aantalRegels_, totaal_, perReden_, tellingPrijs_};
    if (!geschreven) throw Omgevingsfout(schrijffout_);
}

// The min keeps resize from ever growing a list. In the file, with the mark at 1200 bytes and the
// position at 1500, the last 300 bytes are cut and writing resumes at 1200.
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

// Entries before the mark keep their outcome; later ones are changed both in memory and in the
// queue, since the queue holds separate copies.
void Verslag::nietsOpgeslagen() {
    for (auto i = markering_.regels; i < regels_.size(); ++i) regels_[i].geschreven = Schrijfuitkomst::Niets;
    for (auto i = markering_.prijzen; i < prijzen_.size(); ++i) prijzen_[i].geschreven = Schrijfuitkomst::Niets;
    for (auto& e : open_)
        std::visit(
            [](auto& r) {
                // One lambda serves each queued type; a type without this member is skipped at
                // compile time.
                if constexpr (requires { r.geschreven; }) r.geschreven = Schrijfuitkomst::Niets;
            },
            e);
}

bool Verslag::sluit() {
    if (!bestand_) return schrijffout_.isEmpty();
    // The destructor calls this as well, so the exception stops here and the failure is told by
    // the return value and schrijffout_.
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
    // Equal counts are ordered by reason, because a QHash has no fixed order of its own.
    std::sort(uit.begin(), uit.end(), [](const Totaal& a, const Totaal& b) {
        return a.aantal != b.aantal ? a.aantal > b.aantal : a.reden < b.reden;
    });
    return uit;
}

// Each run of digits becomes a single n, so "12,50" turns into "n,n".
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

unsigned Verslag::bepaalSignalen(const Prijsregel& p) const { return prijssignalen(p, drempel_, prijsmaximum_); }
QString Verslag::signaaltekst(Prijssignaal s) const { return prijssignaaltekst(s, drempel_); }
QString Verslag::signalen(const Prijsregel& p) const { return prijssignalenKort(p, drempel_); }

QString Verslag::geschrevenTekst(Schrijfuitkomst::Soort s) { return QString::fromLatin1(geschrevenLetterlijk(s)); }

