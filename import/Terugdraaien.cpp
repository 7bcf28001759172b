#include "import/Terugdraaien.h"
#include "common/Fout.h"
#include "db/Databasefout.h"
#include "db/Recordset.h"
#include "db/Schrijfmodus.h"
#include "db/Verbinding.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

const QString gewijzigdNaImport = QStringLiteral("gewijzigd na de import");

namespace {

// A value as the report shows it.
QString alsTekst(const QVariant& w) {
    if (w.isNull()) return QStringLiteral("NULL");
    if (w.typeId() == QMetaType::QDateTime) return w.toDateTime().toString(Qt::ISODateWithMs);
    return w.toString();
}

class Terugdraaier {
public:
    Terugdraaier(Journaal& j, Verbindingspool& pool, const QString& connectionstring, Verslag* verslag)
        : journaal_(j), pool_(pool), connectionstring_(connectionstring), verslag_(verslag) {}

    // The rows newer runs wrote that are not undone, with the run that wrote them last.
    QHash<QString, QString> nieuwer;

    // One note of the journal.
    void verwerk(const Journaal::Wijziging& w, Terugdraaitellers& t) {
        Recordset rs(pool_);
        rs.open(QStringLiteral("select * from %1 where %2 = ?").arg(w.tabel, w.sleutelkolom), connectionstring_, {w.sleutel});
        // Runs are undone newest first: a row a newer run wrote as well is that run's now,
        // even where it happens to hold the same values.
        if (const auto it = nieuwer.constFind(w.tabel.toLower() + u':' + w.sleutel.toString()); it != nieuwer.cend()) {
            laat(w, rs, t, QStringLiteral("ook geschreven door de nieuwere run %1").arg(*it));
            rs.sluit();
            return;
        }
        if (rs.aantalRijen() == 0) {
            if (w.aangemaakt) {
                // Gone already (an earlier undo that was cut short, or a block never stored).
                journaal_.markeerTeruggedraaid(w.nr);
            } else {
                laat(w, rs, t, QStringLiteral("het record bestaat niet meer"));
            }
            rs.sluit();
            return;
        }
        bool alsVoorheen = false;
        const QStringList anders = afwijkingen(w, rs, alsVoorheen);
        if (!anders.isEmpty()) {
            if (alsVoorheen) journaal_.markeerTeruggedraaid(w.nr); // put back already
            else laat(w, rs, t, anders.join(QStringLiteral("; ")));
            rs.sluit();
            return;
        }
        if (w.aangemaakt) {
            if (w.tabel.compare(QLatin1String("artikelstam"), Qt::CaseInsensitive) == 0) {
                const QString andere = andereRecords(w.sleutel);
                if (!andere.isEmpty()) {
                    laat(w, rs, t, andere);
                    rs.sluit();
                    return;
                }
            }
            rs.verwijder();
            ++t.verwijderd;
        } else {
            rs.zetTerug(w.kolommen, w.oud);
            ++t.teruggezet;
        }
        journaal_.markeerTeruggedraaid(w.nr);
        rs.sluit();
    }

private:
    // What the row holds now that the run did not write: the columns that no longer hold
    // what the run wrote, and, for a row the run created, the columns it left to the
    // database's default. `alsVoorheen`: the row holds its values from before the run again.
    QStringList afwijkingen(const Journaal::Wijziging& w, Recordset& rs, bool& alsVoorheen) {
        QStringList anders;
        alsVoorheen = !w.aangemaakt;
        for (qsizetype i = 0; i < w.kolommen.size(); ++i) {
            const QVariant nu = rs.veld(w.kolommen[i]);
            if (!zelfdeWaarde(nu, w.nieuw[i]))
                anders << QStringLiteral("%1 %2 (import: %3)").arg(w.kolommen[i], alsTekst(nu), alsTekst(w.nieuw[i]));
            if (alsVoorheen && !zelfdeWaarde(nu, w.oud[i])) alsVoorheen = false;
        }
        // A row the run created was all its own: a column it left to the database's default
        // that holds something else now (a stock movement, say) is someone else's work.
        if (w.aangemaakt) {
            for (const Kolom& k : rs.tabelinfo().kolommen) {
                if (!k.standaard || k.identiteit || w.kolommen.contains(k.naam, Qt::CaseInsensitive)) continue;
                const QVariant nu = rs.veld(k.naam);
                if (!zelfdeWaarde(nu, *k.standaard))
                    anders << QStringLiteral("%1 %2 (bij het aanmaken: %3)").arg(k.naam, alsTekst(nu), alsTekst(*k.standaard));
            }
        }
        return anders;
    }

    // The records of other runs or of the host that hang on an article: its stock and
    // purchase records (the run's own were undone before it, newest first).
    QString andereRecords(const QVariant& intern) {
        QStringList uit;
        const std::pair<const char*, const char*> tabellen[] = {
            {"select count(*) as n from artikelvrrdgeg where avr_InternArtikelnr = ?", "voorraadrecord(s)"},
            {"select count(*) as n from artikelinkoop where arti_internartikelnr = ?", "inkooprecord(s)"},
        };
        for (const auto& [sql, wat] : tabellen) {
            Recordset rs(pool_);
            rs.open(QString::fromLatin1(sql), connectionstring_, {intern});
            const qlonglong n = rs.aantalRijen() ? rs.veld(QStringLiteral("n")).toLongLong() : 0;
            rs.sluit();
            if (n > 0) uit << QStringLiteral("%1 %2").arg(n).arg(QLatin1String(wat));
        }
        return uit.isEmpty() ? QString() : QStringLiteral("heeft nu ") + uit.join(QStringLiteral(" en "));
    }

    void laat(const Journaal::Wijziging& w, const Recordset& rs, Terugdraaitellers& t, const QString& nu) {
        ++t.overgeslagen;
        if (!verslag_) return;
        // The article the row belongs to, where the row tells it.
        int32_t intern = 0;
        QString artikelnummer;
        auto lees = [&](const char* kolom) -> QVariant {
            try {
                return rs.aantalRijen() ? rs.veld(QLatin1String(kolom)) : QVariant();
            } catch (const Fout&) {
                return {};
            }
        };
        if (w.tabel.compare(QLatin1String("artikelstam"), Qt::CaseInsensitive) == 0) {
            intern = int32_t(w.sleutel.toLongLong());
            artikelnummer = lees("art_artikelnr").toString();
        } else {
            QVariant i = lees("avr_InternArtikelnr");
            if (i.isNull()) i = lees("arti_internartikelnr");
            intern = int32_t(i.toLongLong());
        }
        Verslagregel r;
        r.regel = w.nr;
        r.veld = QStringLiteral("%1 %2").arg(w.tabel, alsTekst(w.sleutel));
        r.gevonden = nu.left(200);
        r.reden = gewijzigdNaImport;
        r.geschreven = w.aangemaakt ? Schrijfuitkomst::Aangemaakt : Schrijfuitkomst::Bijgewerkt;
        r.intern = intern;
        r.artikelnummer = artikelnummer;
        verslag_->voegToe(std::move(r));
    }

    Journaal& journaal_;
    Verbindingspool& pool_;
    const QString& connectionstring_;
    Verslag* verslag_;
};

// Newer runs that still stand: what they wrote over this run's rows is theirs. The newest
// is read last, so a row names the last run that wrote it.
struct NieuwereRuns {
    QStringList namen;
    QHash<QString, QString> rijen; // row -> the newest run that wrote it
};
NieuwereRuns nieuwereRuns(const QString& pad) {
    NieuwereRuns uit;
    const QString naam = QFileInfo(pad).completeBaseName();
    const QVector<Runoverzicht> runs = Journaal::lijst(QFileInfo(pad).absolutePath());
    for (const Runoverzicht& r : runs) {
        if (r.naam == naam) break;
        if (r.fout.isEmpty() && r.openWijzigingen > 0) uit.namen.prepend(r.naam);
    }
    for (const QString& n : uit.namen) {
        for (const QString& rij : Journaal::open(QFileInfo(pad).absoluteDir().filePath(n + QStringLiteral(".sqlite")))->openRijen())
            uit.rijen.insert(rij, n);
    }
    return uit;
}

// One undo of a run: its journal, the host in durable blocks, and the notes newest first.
// Its members are made in the order the undo needs them and go in the reverse order.
class Terugdraairun {
public:
    Terugdraairun(const QString& pad, Terugdraaistaat staat, Verbindingspool& pool, const QString& connectionstring,
                  tk::Omgeving& omgeving)
        : staat_(std::move(staat)), omgeving_(omgeving), nieuwer_(nieuwereRuns(pad)), j_(Journaal::open(pad)),
          host_(pool.verbinding(connectionstring)),
          // Durable blocks, as in the run it undoes.
          schrijfmodus_(host_), werk_(*j_, pool, connectionstring, staat_.verslag) {
        uit_.nieuwereRuns = std::move(nieuwer_.namen);
        j_->koppel(host_);
        wijzigingen_ = j_->openWijzigingen();
        totaal_ = int64_t(wijzigingen_.size());
        werk_.nieuwer = std::move(nieuwer_.rijen);
    }

    Terugdraaiuitkomst voer() {
        // Whatever leaves the undo early, the open block goes back, and the counters with it.
        const BijAfbreken bijAfbreken{*this};
        const bool blokken = staat_.proef || staat_.regelsPerTransactie > 0;
        int sindsVerversing = 0;
        for (const Journaal::Wijziging& w : wijzigingen_) {
            if (staat_.stopverzoek) {
                uit_.gestopt = true;
                break;
            }
            if (blokken && !host_->inTransactie()) host_->begin();
            verwerk(w);
            ++verwerkt_;
            if (!staat_.proef && staat_.regelsPerTransactie > 0 && ++inBlok_ >= staat_.regelsPerTransactie) sluit();
            if (++sindsVerversing == 100) {
                sindsVerversing = 0;
                ververs();
            }
        }
        sluit();
        if (staat_.proef) {
            host_->rollback();
        } else {
            j_->sluitTerugdraaien(t_, !uit_.gestopt);
        }
        toon();
        return uit_;
    }

private:
    struct BijAfbreken {
        Terugdraairun& run;
        int lopend = std::uncaught_exceptions();
        ~BijAfbreken() {
            if (std::uncaught_exceptions() > lopend) run.breekAf();
        }
    };

    void verwerk(const Journaal::Wijziging& w) {
        try {
            werk_.verwerk(w, t_);
        } catch (const Omgevingsfout&) {
            throw;
        } catch (const Fout& f) {
            // The database refused this row (a constraint, a trigger): left, with the reason.
            ++t_.overgeslagen;
            if (staat_.verslag)
                staat_.verslag->voegToe(Verslagregel{w.nr, QStringLiteral("%1 %2").arg(w.tabel, w.sleutel.toString()), {},
                                                     f.beschrijving(), 1, Schrijfuitkomst::Niets, 0, {}});
        }
    }
    void sluit() {
        if (!staat_.proef && host_->inTransactie()) host_->commit();
        if (staat_.verslag) staat_.verslag->markeer();
        begin_ = t_;
        inBlok_ = 0;
    }
    // Every 100 notes: the block closed, the window's events handled and the counters shown.
    void ververs() {
        if (!staat_.proef) sluit();
        omgeving_.verwerkGebeurtenissen();
        toon();
        omgeving_.herteken();
    }
    void breekAf() {
        host_->rollback();
        if (!staat_.proef) t_ = begin_;
        else t_ = {};
        if (staat_.verslag) staat_.verslag->herstel();
        toon();
    }
    void toon() {
        if (staat_.toon) staat_.toon(t_, verwerkt_, totaal_);
    }

    Terugdraaistaat staat_;
    tk::Omgeving& omgeving_;
    Terugdraaiuitkomst uit_;
    Terugdraaitellers& t_ = uit_.tellers;
    NieuwereRuns nieuwer_;
    std::unique_ptr<Journaal> j_;
    const std::shared_ptr<Verbinding> host_;
    const Schrijfmodus schrijfmodus_;
    std::vector<Journaal::Wijziging> wijzigingen_;
    Terugdraaier werk_;
    Terugdraaitellers begin_; // the counters at the start of the open block
    int inBlok_ = 0;
    int64_t verwerkt_ = 0;
    int64_t totaal_ = 0;
};

} // namespace

Terugdraaiuitkomst DraaiRunTerug(const QString& pad, Terugdraaistaat staat, Verbindingspool& pool, const QString& connectionstring,
                                 tk::Omgeving& omgeving) {
    Terugdraairun run(pad, std::move(staat), pool, connectionstring, omgeving);
    return run.voer();
}
