#pragma once
#include "db/Journaalwaarden.h"
#include "db/Tabelinfo.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Verbinding;

// What a run was given, kept as its permanent record.
struct Runinvoer {
    QString bestand;       // the source file's path
    int64_t grootte = 0;   // bytes
    QString controlegetal; // SHA-256 of the file, hex
    QString invoer;        // mapping, substitutes, start line, factors, options (JSON)
    QString database;      // client and database written to
};

struct Runtellers {
    int64_t voortgang = 0, overgeslagen = 0, aangemaakt = 0, geupdate = 0;
};

// What an undo did: rows given back their old values, rows deleted, rows left alone.
struct Terugdraaitellers {
    int64_t teruggezet = 0, verwijderd = 0, overgeslagen = 0;
    bool operator==(const Terugdraaitellers&) const = default;
};

// One run as the list of runs shows it.
struct Runoverzicht {
    QString naam; // the journal file's name without ".sqlite": what --terugdraaien takes
    QString pad;
    QDateTime begonnen;
    Runinvoer invoer;
    QString einde; // "bezig" (or killed), "gereed", "onderbroken", "fout"
    Runtellers tellers;
    int64_t wijzigingen = 0;         // rows the run wrote (created or updated)
    int64_t openWijzigingen = 0;     // of those, not yet undone
    std::optional<QDateTime> teruggedraaid; // when the last undo of it finished
    Terugdraaitellers terug;         // what that undo did
    QString fout;                    // the file could not be read: why (the rest is empty)
};

// The journal of one run: a SQLite file of its own in the journal folder, never in the host
// database. Every row the run writes is noted with its key, the columns written, their
// values before and the values written, so that the run can be undone later, whole, and a
// row that someone changed since can be recognised and left alone.
//
// On the embedded client with a rollback journal the file is attached to the host
// connection: a block's writes and their notes are one transaction. Elsewhere (a WAL host,
// any other client) it has a connection of its own: a block's notes are committed before
// the host commits the block, and the block is marked complete after; a note of a block that
// never became complete describes a row that holds either the written values or the old ones.
class Journaal {
public:
    ~Journaal();
    Journaal(const Journaal&) = delete;
    Journaal& operator=(const Journaal&) = delete;

    // A new journal file in `map` (created when missing), named after the moment and a
    // number that makes it unique: <yyyyMMdd-HHmmss>-<n>.sqlite. Throws Omgevingsfout.
    static std::unique_ptr<Journaal> nieuw(const QString& map, const Runinvoer& invoer);
    // An existing journal. Throws Omgevingsfout when it cannot be opened or is no journal.
    static std::unique_ptr<Journaal> open(const QString& pad);
    // Every journal in `map`, newest first. A file that cannot be read is listed with why.
    static QVector<Runoverzicht> lijst(const QString& map);

    const QString& pad() const { return pad_; }
    QString naam() const;

    // Couples the journal to the host connection for as long as it writes: its notes then
    // follow the connection's transactions. Throws Omgevingsfout.
    void koppel(const std::shared_ptr<Verbinding>& host);
    void ontkoppel();

    // The host connection's transactions (called by Verbinding).
    void bijBegin();
    void voorCommit();
    void naCommit();
    void naRollback();

    // A row the host connection has just written. `kolommen` index `tabel.kolommen`;
    // `oud` holds their values before (empty for a new row), `nieuw` what was written.
    void noteer(const Tabelinfo& tabel, const QVariant& sleutel, bool aangemaakt, const QVector<int>& kolommen,
                const QVector<QVariant>& oud, const QVector<QVariant>& nieuw);

    // The same for a row a block wrote in one of its set-based statements, named by its
    // columns.
    void noteer(const QString& tabel, const QString& sleutelkolom, const QVariant& sleutel, bool aangemaakt,
                const QStringList& kolommen, const QVariantList& oud, const QVariantList& nieuw);
    // The same, the values read in place from the whole row as it was (`oud`; none for a row
    // created) and as written, by the places of `kolommen`: no list made for each row.
    void noteerRij(const Tabelinfo& tabel, const QVariant& sleutel, const QVector<int>& kolommen,
                   const QVector<QVariant>* oud, const QVector<QVariant>& rij);

    // The end of the run that wrote it.
    void sluitRun(const QString& einde, const Runtellers& tellers);
    // The source file's checksum, once it is known: the run works it out while it goes on.
    void zetControlegetal(const QString& controlegetal);

    // The undo's side.
    struct Wijziging {
        int64_t nr = 0;
        QString tabel, sleutelkolom;
        QVariant sleutel;
        bool aangemaakt = false;
        QStringList kolommen;
        QVariantList oud, nieuw;
        bool compleet = true; // its block was committed for certain
    };
    // The rows of the notes not undone yet, as "<table>:<key>" (table in lower case).
    QSet<QString> openRijen();
    // The notes not undone yet, newest first.
    std::vector<Wijziging> openWijzigingen();
    // A note is undone: in the host's open transaction (attached) or once it commits.
    void markeerTeruggedraaid(int64_t nr);
    // The undo is over; `volledig` when every note is undone or left for good.
    void sluitTerugdraaien(const Terugdraaitellers& tellers, bool volledig);
    Runoverzicht overzicht();

    // Size of the file with what is pending, for the benchmark.
    int64_t bytes() const;

private:
    Journaal() = default;
    void maakSchema();
    void schrijf(const char* sql, const QVariantList& waarden = {});
    // Writes the open block's notes (and its row in the table of blocks).
    void schrijfWachtrij();
    // Marks the block the host committed last complete, when it is not yet.
    void schrijfMarkering();
    int64_t vormVan(const Tabelinfo& tabel, const QVector<int>& kolommen);
    int64_t vormVan(const QString& tabel, const QString& sleutelkolom, const QStringList& kolommen);
    template <class Waarden>
    void noteerMetVorm(int64_t vorm, const QVariant& sleutel, bool aangemaakt, const Waarden& oud, const Waarden& nieuw);
    // Queues a note of its values, coded.
    void zetInWachtrij(int64_t vorm, const QVariant& sleutel, bool aangemaakt, QByteArray&& oud, QByteArray&& nieuw);
    bool aangehecht() const { return verbinding_ && verbinding_ == host_.get(); }

    QString pad_;
    QString qtNaam_;                     // the own connection's Qt name
    std::unique_ptr<Verbinding> eigen_;  // the journal's own connection (always open)
    std::shared_ptr<Verbinding> host_;   // while coupled
    Verbinding* verbinding_ = nullptr;   // where notes go: the host (attached) or eigen_
    QString schema_;                     // "journaal." when attached
    int64_t blok_ = 0;
    QVariantList wachtrij_;              // the open block's notes, six values each, not written yet
    bool blokOpgeslagen_ = false;        // the block's notes are committed, the host's block not yet
    int64_t teMarkerenBlok_ = 0;         // committed by the host, its mark not yet written
    QHash<qsizetype, QString> teksten_;  // the insert of n notes
    std::vector<int64_t> teMarkeren_;    // undone notes waiting for the host's commit
    QHash<QByteArray, int64_t> vormen_;  // by table and column places
    struct {
        QString tabel;
        QVector<int> kolommen;
        int64_t nr = 0;
    } laatsteVorm_;                      // a block's rows come table by table, alike
    struct Vormnaam {
        QString tabel, sleutelkolom;
        QStringList kolommen;
        int64_t nr;
    };
    std::vector<Vormnaam> vormnamen_;    // by names
    Waardecodering codering_;            // the notes' values, coded
};

// Whether a value read from the host is the one the journal holds: a number compares as a
// number, a moment to within the few milliseconds that a server's date type rounds to.
bool zelfdeWaarde(const QVariant& opgeslagen, const QVariant& journaal);
