#include "db/Journaal.h"
#include "common/Fout.h"
#include "db/Databasefout.h"
#include "db/Journaalwaarden.h"
#include "db/Verbinding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

const char* const schema[] = {
    // The run's record: one row. Its column databank holds Runinvoer::database; the name stays,
    // so that the journals already written read as before.
    "CREATE TABLE IF NOT EXISTS %1run (id INTEGER PRIMARY KEY CHECK (id = 1), begonnen TEXT NOT NULL, "
    "bestand TEXT, grootte INTEGER, controlegetal TEXT, invoer TEXT, databank TEXT, einde TEXT NOT NULL, "
    "voortgang INTEGER, overgeslagen INTEGER, aangemaakt INTEGER, geupdate INTEGER, teruggedraaid TEXT, "
    "teruggezet INTEGER, verwijderd INTEGER, terug_overgeslagen INTEGER)",
    // A block of the host's writes; compleet once the host committed it.
    "CREATE TABLE IF NOT EXISTS %1blok (nr INTEGER PRIMARY KEY, compleet INTEGER NOT NULL)",
    // The columns one kind of write names, kept once.
    "CREATE TABLE IF NOT EXISTS %1vorm (nr INTEGER PRIMARY KEY, tabel TEXT NOT NULL, sleutelkolom TEXT NOT NULL, "
    "kolommen TEXT NOT NULL)",
    // A row written: its key, whether the run created it, the values before and after.
    "CREATE TABLE IF NOT EXISTS %1wijziging (nr INTEGER PRIMARY KEY, blok INTEGER NOT NULL, vorm INTEGER NOT NULL, "
    "sleutel INTEGER NOT NULL, aangemaakt INTEGER NOT NULL, oud BLOB, nieuw BLOB NOT NULL, "
    "teruggedraaid INTEGER NOT NULL DEFAULT 0)",
};

std::optional<QDateTime> alsMoment(const QVariant& w) {
    if (w.typeId() == QMetaType::QDateTime) return w.toDateTime();
    if (w.typeId() != QMetaType::QString) return std::nullopt;
    QString t = w.toString().trimmed();
    if (t.size() >= 19 && t[10] == u' ') t[10] = u'T';
    const QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (d.isValid()) return d;
    return std::nullopt;
}

bool isGetal(const QVariant& w) {
    const int id = w.typeId();
    return id == QMetaType::Double || id == QMetaType::Float || id == QMetaType::Int || id == QMetaType::LongLong ||
           id == QMetaType::UInt || id == QMetaType::Short || id == QMetaType::Bool;
}

std::atomic<int> verbindingen{0};

std::unique_ptr<Verbinding> openBestand(const QString& pad, const QString& qtNaam) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), qtNaam);
        db.setDatabaseName(pad);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (!db.open()) {
            const QString tekst = db.lastError().text();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(qtNaam);
            throw Omgevingsfout(QStringLiteral("Het journaal %1 kan niet worden geopend: %2")
                                    .arg(QDir::toNativeSeparators(pad), tekst));
        }
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        // The notes must be on the disk before the host's block is: the host's commits are
        // durable, so a power cut must not find rows there whose notes were still in memory.
        q.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    }
    return std::make_unique<Verbinding>(qtNaam, Dialect::Sqlite);
}

QString runNaam(const QString& pad) { return QFileInfo(pad).completeBaseName(); }

bool inWal(Verbinding& host) {
    Opdracht& o = *host.voorbereidGedeeld(QStringLiteral("PRAGMA main.journal_mode"));
    host.voerUit(o, {}, false);
    const bool wal = o.volgende() && o.waarde(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    o.klaar();
    return wal;
}

} // namespace

bool zelfdeWaarde(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    const int ia = a.typeId(), ib = b.typeId();
    if (ia == QMetaType::QDateTime || ib == QMetaType::QDateTime) {
        const auto x = alsMoment(a), y = alsMoment(b);
        if (x && y) return std::llabs(x->toMSecsSinceEpoch() - y->toMSecsSinceEpoch()) <= 3;
        return a.toString() == b.toString();
    }
    if (isGetal(a) && isGetal(b)) {
        if ((ia == QMetaType::Double || ib == QMetaType::Double || ia == QMetaType::Float || ib == QMetaType::Float)) {
            const double x = a.toDouble(), y = b.toDouble();
            return x == y || std::fabs(x - y) <= 1e-12 * std::max(std::fabs(x), std::fabs(y));
        }
        return a.toLongLong() == b.toLongLong();
    }
    if (ia == QMetaType::QString && ib == QMetaType::QString) {
        if (a.toString() == b.toString()) return true;
        // Moments written as text come back in the database's own form.
        const auto x = alsMoment(a), y = alsMoment(b);
        return x && y && std::llabs(x->toMSecsSinceEpoch() - y->toMSecsSinceEpoch()) <= 3;
    }
    // A number the driver hands over as text, or the other way round.
    if (isGetal(a) || isGetal(b)) {
        bool okA = false, okB = false;
        const double x = a.toString().toDouble(&okA), y = b.toString().toDouble(&okB);
        return okA && okB && (x == y || std::fabs(x - y) <= 1e-12 * std::max(std::fabs(x), std::fabs(y)));
    }
    return a.toString() == b.toString();
}

Journaal::~Journaal() {
    try {
        ontkoppel();
    } catch (...) {
    }
    eigen_.reset();
}

QString Journaal::naam() const { return runNaam(pad_); }

void Journaal::schrijf(const char* sql, const QVariantList& waarden) {
    Opdracht& o = *verbinding_->voorbereidGedeeld(QString::fromLatin1(sql).arg(schema_));
    verbinding_->voerUit(o, waarden, true);
    o.klaar();
}

void Journaal::maakSchema() {
    for (const char* s : schema) schrijf(s);
}

std::unique_ptr<Journaal> Journaal::nieuw(const QString& map, const Runinvoer& invoer) {
    if (!QDir().mkpath(map))
        throw Omgevingsfout(QStringLiteral("De journaalmap %1 kan niet worden gemaakt").arg(QDir::toNativeSeparators(map)));
    const QDateTime nu = QDateTime::currentDateTime();
    const QString stam = nu.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    std::unique_ptr<Journaal> j(new Journaal);
    // The first free number; a file that appears meanwhile (another copy of the tool) is
    // not taken over: QFile::NewOnly fails on it.
    for (int n = 1;; ++n) {
        const QString pad = QDir(map).filePath(QStringLiteral("%1-%2.sqlite").arg(stam).arg(n));
        QFile f(pad);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            j->pad_ = pad;
            break;
        }
        if (!f.exists() || n > 1000)
            throw Omgevingsfout(QStringLiteral("Het journaal %1 kan niet worden gemaakt: %2")
                                    .arg(QDir::toNativeSeparators(pad), f.errorString()));
    }
    j->qtNaam_ = QStringLiteral("artikelimport-journaal-%1").arg(++verbindingen);
    j->eigen_ = openBestand(j->pad_, j->qtNaam_);
    j->verbinding_ = j->eigen_.get();
    try {
        j->maakSchema();
        j->schrijf("INSERT INTO %1run (id, begonnen, bestand, grootte, controlegetal, invoer, databank, einde) "
                   "VALUES (1, ?, ?, ?, ?, ?, ?, 'bezig')",
                   {nu.toString(Qt::ISODateWithMs), invoer.bestand, qlonglong(invoer.grootte), invoer.controlegetal,
                    invoer.invoer, invoer.database});
    } catch (const Fout& f) {
        throw Omgevingsfout(QStringLiteral("Het journaal %1 kan niet worden geschreven: %2")
                                .arg(QDir::toNativeSeparators(j->pad_), f.beschrijving()));
    }
    return j;
}

std::unique_ptr<Journaal> Journaal::open(const QString& pad) {
    if (!QFileInfo(pad).isFile())
        throw Omgevingsfout(QStringLiteral("Het journaal %1 bestaat niet").arg(QDir::toNativeSeparators(pad)));
    std::unique_ptr<Journaal> j(new Journaal);
    j->pad_ = QFileInfo(pad).absoluteFilePath();
    j->qtNaam_ = QStringLiteral("artikelimport-journaal-%1").arg(++verbindingen);
    j->eigen_ = openBestand(j->pad_, j->qtNaam_);
    j->verbinding_ = j->eigen_.get();
    try {
        Opdracht& o = *j->eigen_->voorbereidGedeeld(QStringLiteral("SELECT COUNT(*) FROM run"));
        j->eigen_->voerUit(o, {}, false);
        const bool een = o.volgende() && o.waarde(0).toInt() == 1;
        o.klaar();
        if (!een) throw Fout(QStringLiteral("geen run"));
    } catch (const Fout& f) {
        throw Omgevingsfout(QStringLiteral("%1 is geen leesbaar journaal: %2").arg(QDir::toNativeSeparators(pad), f.beschrijving()));
    }
    return j;
}

void Journaal::koppel(const std::shared_ptr<Verbinding>& host) {
    ontkoppel();
    host_ = host;
    if (host->ingebed() && !inWal(*host)) {
        // The embedded client with a rollback journal: the file joins the host's transactions,
        // which commit both files at once. In WAL mode SQLite commits each file on its own,
        // host first, so a kill in between would leave a stored block without its notes; there
        // the notes go through the own connection and are safe before the host's commit.
        // The own connection lets go of the file first, so that only one connection writes it.
        eigen_.reset();
        try {
            Opdracht& o = *host->voorbereidGedeeld(QStringLiteral("ATTACH DATABASE ? AS journaal"));
            host->voerUit(o, {pad_}, false);
            o.klaar();
            // A WAL file would take itself out of the common commit as well.
            for (const char* p : {"PRAGMA journaal.journal_mode=DELETE", "PRAGMA journaal.synchronous=FULL"}) {
                Opdracht& q = *host->voorbereidGedeeld(QString::fromLatin1(p));
                host->voerUit(q, {}, false);
                while (q.volgende()) {
                }
                q.klaar();
            }
        } catch (const Fout& f) {
            host_.reset();
            eigen_ = openBestand(pad_, qtNaam_);
            verbinding_ = eigen_.get();
            throw Omgevingsfout(QStringLiteral("Het journaal kan niet aan de database worden gekoppeld: ") + f.beschrijving());
        }
        verbinding_ = host.get();
        schema_ = QStringLiteral("journaal.");
    }
    // The next block number follows the blocks the file already has (an undo resumed).
    Opdracht& o = *verbinding_->voorbereidGedeeld(QStringLiteral("SELECT COALESCE(MAX(nr), 0) FROM %1blok").arg(schema_));
    verbinding_->voerUit(o, {}, false);
    blok_ = o.volgende() ? o.waarde(0).toLongLong() : 0;
    o.klaar();
    vormen_.clear();
    vormnamen_.clear();
    laatsteVorm_ = {};
    wachtrij_.clear();
    teksten_.clear(); // they name the file as the connection knows it
    host->zetJournaal(this);
}

void Journaal::ontkoppel() {
    if (!host_) return;
    host_->zetJournaal(nullptr);
    try {
        schrijfMarkering();
    } catch (const Fout&) {
        // Left not complete: the undo tells such a block apart.
    }
    teMarkerenBlok_ = 0;
    if (aangehecht()) {
        // The statements naming the file go before it is detached.
        host_->vergeetOpdrachten();
        try {
            Opdracht& o = *host_->voorbereidGedeeld(QStringLiteral("DETACH DATABASE journaal"));
            host_->voerUit(o, {}, false);
            o.klaar();
        } catch (const Fout&) {
        }
        host_->vergeetOpdrachten();
        schema_.clear();
        eigen_ = openBestand(pad_, qtNaam_);
    }
    wachtrij_.clear();
    teksten_.clear();
    verbinding_ = eigen_.get();
    host_.reset();
}

void Journaal::bijBegin() {
    ++blok_;
    // A block of 100 lines notes some 500 rows: room made once, kept over blocks.
    wachtrij_.reserve(6 * 512);
}

void Journaal::schrijfWachtrij() {
    if (wachtrij_.isEmpty()) return;
    // Attached, the block commits with the host's; else it is complete once the host's is.
    schrijf("INSERT INTO %1blok (nr, compleet) VALUES (?, ?)", {qlonglong(blok_), aangehecht() ? 1 : 0});
    // Many notes a statement: one statement per row would cost more than the row's own write.
    constexpr qsizetype perNotitie = 6, perOpdracht = 64;
    for (qsizetype begin = 0; begin < wachtrij_.size(); begin += perNotitie * perOpdracht) {
        const qsizetype n = std::min(perOpdracht, (wachtrij_.size() - begin) / perNotitie);
        QString& tekst = teksten_[n];
        if (tekst.isEmpty()) {
            tekst = QStringLiteral("INSERT INTO %1wijziging (blok, vorm, sleutel, aangemaakt, oud, nieuw) VALUES ").arg(schema_);
            for (qsizetype i = 0; i < n; ++i) tekst += i ? QStringLiteral(",(?,?,?,?,?,?)") : QStringLiteral("(?,?,?,?,?,?)");
        }
        Opdracht& o = *verbinding_->voorbereidGedeeld(tekst);
        verbinding_->voerUit(o, wachtrij_.mid(begin, n * perNotitie), true);
        o.klaar();
    }
    wachtrij_.clear();
}

void Journaal::voorCommit() {
    if (wachtrij_.isEmpty()) return;
    if (aangehecht()) {
        schrijfWachtrij();
        return;
    }
    // The notes are safe before the host's block is: a crash in between leaves notes of a
    // block that is not complete, never writes without notes. The mark of the block the
    // host committed last goes with them: a commit of its own would wait for the disk once
    // more per block.
    eigen_->begin();
    try {
        schrijfWachtrij();
        schrijfMarkering();
        eigen_->commit();
    } catch (...) {
        eigen_->rollback();
        throw;
    }
    teMarkerenBlok_ = 0;
    blokOpgeslagen_ = true;
}

void Journaal::schrijfMarkering() {
    if (teMarkerenBlok_) schrijf("UPDATE %1blok SET compleet = 1 WHERE nr = ?", {qlonglong(teMarkerenBlok_)});
}

void Journaal::naCommit() {
    if (aangehecht()) return;
    // Marked complete with the next block's notes, or when the run ends; a crash before
    // leaves it not complete, which the undo tells apart as it does a block the host lost.
    if (blokOpgeslagen_) teMarkerenBlok_ = blok_;
    blokOpgeslagen_ = false;
    if (!teMarkeren_.empty()) {
        eigen_->begin();
        for (int64_t nr : teMarkeren_) schrijf("UPDATE %1wijziging SET teruggedraaid = 1 WHERE nr = ?", {qlonglong(nr)});
        eigen_->commit();
        teMarkeren_.clear();
    }
}

void Journaal::naRollback() {
    teMarkeren_.clear();
    wachtrij_.clear();
    blokOpgeslagen_ = false;
    // Attached, the kinds of write noted in the block went back with it.
    if (aangehecht()) {
        vormen_.clear();
        vormnamen_.clear();
        laatsteVorm_ = {};
    }
}

int64_t Journaal::vormVan(const Tabelinfo& tabel, const QVector<int>& kolommen) {
    if (laatsteVorm_.kolommen == kolommen && laatsteVorm_.tabel == tabel.naam && !laatsteVorm_.tabel.isEmpty())
        return laatsteVorm_.nr;
    // The record sets' writes name columns by their place: looked up by it, without names.
    QByteArray sleutel = tabel.naam.toUtf8();
    sleutel.append('\0');
    for (int k : kolommen) sleutel.append(char(k & 0xff)).append(char(k >> 8));
    int64_t nr = 0;
    if (auto it = vormen_.constFind(sleutel); it != vormen_.cend()) {
        nr = *it;
    } else {
        QStringList namen;
        for (int k : kolommen) namen << tabel.kolommen[k].naam;
        nr = vormVan(tabel.naam, tabel.sleutel.value(0), namen);
        vormen_.insert(sleutel, nr);
    }
    laatsteVorm_ = {tabel.naam, kolommen, nr};
    return nr;
}

int64_t Journaal::vormVan(const QString& tabel, const QString& sleutelkolom, const QStringList& kolommen) {
    // A run writes a handful of kinds of row: compared in place, without a key to build.
    for (const Vormnaam& v : vormnamen_)
        if (v.kolommen == kolommen && v.tabel == tabel && v.sleutelkolom == sleutelkolom) return v.nr;
    schrijf("INSERT INTO %1vorm (tabel, sleutelkolom, kolommen) VALUES (?, ?, ?)", {tabel, sleutelkolom, kolommen.join(u',')});
    const int64_t nr = verbinding_->laatsteRowid().value_or(0);
    vormnamen_.push_back({tabel, sleutelkolom, kolommen, nr});
    return nr;
}

void Journaal::noteer(const Tabelinfo& tabel, const QVariant& sleutel, bool aangemaakt, const QVector<int>& kolommen,
                      const QVector<QVariant>& oud, const QVector<QVariant>& nieuw) {
    noteerMetVorm(vormVan(tabel, kolommen), sleutel, aangemaakt, oud, nieuw);
}

void Journaal::noteer(const QString& tabel, const QString& sleutelkolom, const QVariant& sleutel, bool aangemaakt,
                      const QStringList& kolommen, const QVariantList& oud, const QVariantList& nieuw) {
    noteerMetVorm(vormVan(tabel, sleutelkolom, kolommen), sleutel, aangemaakt, oud, nieuw);
}

void Journaal::noteerRij(const Tabelinfo& tabel, const QVariant& sleutel, const QVector<int>& kolommen,
                         const QVector<QVariant>* oud, const QVector<QVariant>& rij) {
    const int64_t vorm = vormVan(tabel, kolommen);
    QByteArray o;
    if (oud) {
        for (int p : kolommen) codering_.waarde((*oud)[p]);
        o = codering_.neem();
    }
    for (int p : kolommen) codering_.nieuweWaarde(rij[p], oud ? &(*oud)[p] : nullptr);
    zetInWachtrij(vorm, sleutel, !oud, std::move(o), codering_.neem());
}

template <class Waarden>
void Journaal::noteerMetVorm(int64_t vorm, const QVariant& sleutel, bool aangemaakt, const Waarden& oud,
                             const Waarden& nieuw) {
    QByteArray o;
    if (!aangemaakt) {
        for (const QVariant& w : oud) codering_.waarde(w);
        o = codering_.neem();
    }
    for (qsizetype i = 0; i < nieuw.size(); ++i)
        codering_.nieuweWaarde(nieuw[i], !aangemaakt && i < oud.size() ? &oud[i] : nullptr);
    zetInWachtrij(vorm, sleutel, aangemaakt, std::move(o), codering_.neem());
}

void Journaal::zetInWachtrij(int64_t vorm, const QVariant& sleutel, bool aangemaakt, QByteArray&& o, QByteArray&& n) {
    wachtrij_ << qlonglong(blok_) << qlonglong(vorm) << sleutel << (aangemaakt ? 1 : 0)
              << (aangemaakt ? QVariant() : QVariant(std::move(o))) << QVariant(std::move(n));
    // A write outside a transaction is a block of its own, noted at once.
    if (!host_->inTransactie()) {
        // The notes so far were made under the number of this block.
        const int64_t volgend = blok_ + 1;
        for (qsizetype i = 0; i < wachtrij_.size(); i += 6) wachtrij_[i] = qlonglong(volgend);
        blok_ = volgend;
        voorCommit();
        naCommit();
    }
}

void Journaal::sluitRun(const QString& einde, const Runtellers& t) {
    schrijfMarkering();
    teMarkerenBlok_ = 0;
    schrijf("UPDATE %1run SET einde = ?, voortgang = ?, overgeslagen = ?, aangemaakt = ?, geupdate = ?",
            {einde, qlonglong(t.voortgang), qlonglong(t.overgeslagen), qlonglong(t.aangemaakt), qlonglong(t.geupdate)});
}

void Journaal::zetControlegetal(const QString& controlegetal) {
    schrijf("UPDATE %1run SET controlegetal = ?", {controlegetal});
}

QSet<QString> Journaal::openRijen() {
    QSet<QString> uit;
    Opdracht& o = *verbinding_->voorbereidGedeeld(
        QStringLiteral("SELECT lower(v.tabel) || ':' || w.sleutel FROM %1wijziging w JOIN %1vorm v ON v.nr = w.vorm "
                       "WHERE w.teruggedraaid = 0").arg(schema_));
    verbinding_->voerUit(o, {}, false);
    while (o.volgende()) uit.insert(o.waarde(0).toString());
    o.klaar();
    return uit;
}

std::vector<Journaal::Wijziging> Journaal::openWijzigingen() {
    // The host committed the last block: the file says so before it is read.
    schrijfMarkering();
    teMarkerenBlok_ = 0;
    std::vector<Wijziging> uit;
    Opdracht& o = *verbinding_->voorbereidGedeeld(
        QStringLiteral("SELECT w.nr, v.tabel, v.sleutelkolom, w.sleutel, w.aangemaakt, v.kolommen, w.oud, w.nieuw, "
                       "b.compleet FROM %1wijziging w JOIN %1vorm v ON v.nr = w.vorm LEFT JOIN %1blok b ON b.nr = w.blok "
                       "WHERE w.teruggedraaid = 0 ORDER BY w.nr DESC")
            .arg(schema_));
    verbinding_->voerUit(o, {}, false);
    try {
        while (o.volgende()) {
            Wijziging w;
            w.nr = o.waarde(0).toLongLong();
            w.tabel = o.waarde(1).toString();
            w.sleutelkolom = o.waarde(2).toString();
            w.sleutel = o.waarde(3);
            w.aangemaakt = o.waarde(4).toInt() != 0;
            w.kolommen = o.waarde(5).toString().split(u',');
            if (!w.aangemaakt) w.oud = decodeerWaarden(o.waarde(6).toByteArray(), nullptr);
            w.nieuw = decodeerWaarden(o.waarde(7).toByteArray(), &w.oud);
            w.compleet = o.waarde(8).toInt() != 0;
            if (w.nieuw.size() != w.kolommen.size() || (!w.aangemaakt && w.oud.size() != w.kolommen.size()))
                throw Fout(QStringLiteral("Het journaal is beschadigd"));
            uit.push_back(std::move(w));
        }
    } catch (...) {
        o.klaar();
        throw;
    }
    o.klaar();
    return uit;
}

void Journaal::markeerTeruggedraaid(int64_t nr) {
    if (aangehecht() || !host_ || !host_->inTransactie())
        schrijf("UPDATE %1wijziging SET teruggedraaid = 1 WHERE nr = ?", {qlonglong(nr)});
    else teMarkeren_.push_back(nr);
}

void Journaal::sluitTerugdraaien(const Terugdraaitellers& t, bool volledig) {
    schrijf("UPDATE %1run SET teruggedraaid = ?, teruggezet = COALESCE(teruggezet, 0) + ?, "
            "verwijderd = COALESCE(verwijderd, 0) + ?, terug_overgeslagen = ?",
            {volledig ? QVariant(QDateTime::currentDateTime().toString(Qt::ISODateWithMs)) : QVariant(),
             qlonglong(t.teruggezet), qlonglong(t.verwijderd), qlonglong(t.overgeslagen)});
}

Runoverzicht Journaal::overzicht() {
    Runoverzicht r;
    r.naam = naam();
    r.pad = pad_;
    Opdracht& o = *verbinding_->voorbereidGedeeld(
        QStringLiteral("SELECT begonnen, bestand, grootte, controlegetal, invoer, databank, einde, voortgang, "
                       "overgeslagen, aangemaakt, geupdate, teruggedraaid, teruggezet, verwijderd, terug_overgeslagen, "
                       "(SELECT COUNT(*) FROM %1wijziging), (SELECT COUNT(*) FROM %1wijziging WHERE teruggedraaid = 0) "
                       "FROM %1run")
            .arg(schema_));
    verbinding_->voerUit(o, {}, false);
    if (o.volgende()) {
        r.begonnen = QDateTime::fromString(o.waarde(0).toString(), Qt::ISODateWithMs);
        r.invoer = {o.waarde(1).toString(), o.waarde(2).toLongLong(), o.waarde(3).toString(), o.waarde(4).toString(),
                    o.waarde(5).toString()};
        r.einde = o.waarde(6).toString();
        r.tellers = {o.waarde(7).toLongLong(), o.waarde(8).toLongLong(), o.waarde(9).toLongLong(), o.waarde(10).toLongLong()};
        if (!o.waarde(11).isNull()) r.teruggedraaid = QDateTime::fromString(o.waarde(11).toString(), Qt::ISODateWithMs);
        r.terug = {o.waarde(12).toLongLong(), o.waarde(13).toLongLong(), o.waarde(14).toLongLong()};
        r.wijzigingen = o.waarde(15).toLongLong();
        r.openWijzigingen = o.waarde(16).toLongLong();
    }
    o.klaar();
    return r;
}

QVector<Runoverzicht> Journaal::lijst(const QString& map) {
    QVector<Runoverzicht> uit;
    const QFileInfoList bestanden =
        QDir(map).entryInfoList({QStringLiteral("*.sqlite")}, QDir::Files, QDir::Name | QDir::Reversed);
    for (const QFileInfo& f : bestanden) {
        try {
            uit << open(f.absoluteFilePath())->overzicht();
        } catch (const Fout& e) {
            Runoverzicht r;
            r.naam = runNaam(f.fileName());
            r.pad = f.absoluteFilePath();
            r.fout = e.beschrijving();
            uit << r;
        }
    }
    // By name, newest first; the number after the moment counts as a number (…-10 after …-9).
    auto sleutel = [](const QString& naam) {
        const qsizetype streep = naam.lastIndexOf(u'-');
        return std::pair(naam.left(streep), naam.mid(streep + 1).toLongLong());
    };
    std::stable_sort(uit.begin(), uit.end(), [&](const Runoverzicht& a, const Runoverzicht& b) {
        return sleutel(a.naam) > sleutel(b.naam);
    });
    return uit;
}

int64_t Journaal::bytes() const {
    const QFileInfo f(pad_), wal(pad_ + QStringLiteral("-wal"));
    return f.size() + (wal.exists() ? wal.size() : 0);
}
