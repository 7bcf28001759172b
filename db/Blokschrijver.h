#pragma once
// A block's rows in memory and the one place where a block's writes reach the database.
//
// For a block of lines, the rows of the writers' tables that the block needs are fetched
// at once (one "IN" list per table and chunk); the writers' record sets then read those
// rows, add to them and change them in memory, in line order, exactly as they would in the
// database; the block's writes then go out per table as multi-row inserts and set-based
// updates. Every update carries the old values it read: rows touched other than expected,
// or anything the memory cannot answer exactly, gives the block up (Blokafwijking or a
// false `schrijfWeg`), and the run writes the block again line by line.
//
// `bijWijziging` sees every row the block writes, inside the block's transaction: an
// updated row with its key, the old values of the columns written and the new ones; a
// created row with its new key. It is the hook for whatever must record changes.
#include "db/Databasefout.h"
#include "db/Dialect.h"
#include "db/Tabelinfo.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Verbinding;

// The block cannot be written from memory exactly (a query it does not know, a value only
// the database can tell): the run writes the block again line by line. Deliberately no
// Fout: no step catches it.
class Blokafwijking : public std::exception {
public:
    const char* what() const noexcept override { return "blok regel voor regel"; }
};

// A statement the database will not run at all (SQLSTATE class 42: syntax or access; 07:
// dynamic SQL; SQLite's plain SQLITE_ERROR), rather than a fault of the rows it carries.
bool geweigerdeOpdracht(const Databasefout& e, Dialect d);

// What a block wrote to one row, for the hook: the columns written, by their place in the
// table's columns, and the whole row by place, as read and as written. It points into the
// block's rows, which the hook reads in place: it is called for every row a block writes.
struct Blokwijziging {
    const Tabelinfo& tabel;
    QVariant sleutel;             // the row's key (its new key for a created row)
    const QVector<int>& kolommen; // the columns written
    const QVector<QVariant>* oud; // the row as read; none for a created row
    const QVector<QVariant>& rij; // the row as written
};

class Blokschrijver {
public:
    explicit Blokschrijver(Verbinding& verbinding);
    ~Blokschrijver();

    // A writer's query "select * from T where k1 = ? and k2 = ?" that the block answers
    // from memory. False when the table cannot be written as a block (it has no key).
    bool ken(const QString& sql, const QString& tabel, const QStringList& zoeksleutel);

    // Fetches the rows whose first lookup column holds one of `waarden` (those not fetched
    // yet). Throws Databasefout.
    void haalOp(const QString& tabel, const QVariantList& waarden);
    // Values that no row of the database can hold yet (keys the block itself created).
    void dek(const QString& tabel, const QVariantList& waarden);

    // The lines of a block are being written from memory.
    void begin();
    bool actief() const { return actief_; }
    // Writes the pending rows of these tables (in this order); false when a row was not as
    // read or a created row cannot be found again (the block must be written line by line).
    // Throws Databasefout when a statement fails.
    bool schrijfWeg(const QStringList& tabellen);
    // Drops everything of the block (after its commit or its rollback).
    void leeg();
    // The real key of a created row of this table, for the stand-in key its record set gave.
    std::optional<int64_t> echteSleutel(const QString& tabel, int64_t voorlopig) const;

    // For the record sets.
    struct Selectie;
    const Selectie* selectie(const QString& sql) const;
    // The rows of a query, in the database's order.
    std::vector<int> zoek(const Selectie& s, const QVariantList& parameters);
    const Kolomindex& index(const Selectie& s) const;
    const Tabelinfo& tabelinfo(const Selectie& s) const;
    // A column of a row (result position); Blokafwijking where only the database knows it.
    QVariant waarde(const Selectie& s, int rij, int positie) const;
    // A change of a row, or a new row (its stand-in key returned); `toewijzingen` by table
    // column index.
    void wijzig(const Selectie& s, int rij, const QVector<std::pair<int, QVariant>>& toewijzingen);
    int64_t voegToe(const Selectie& s, const QVector<std::pair<int, QVariant>>& toewijzingen);
    // A stand-in key was handed out: its real one is found after the insert.
    void sleutelGevraagd(const Selectie& s) const;

    std::function<void(const Blokwijziging&)> bijWijziging;

    // Statements of the block's own (fetches and writes), for the benchmark.
    int64_t opdrachten() const { return opdrachten_; }

private:
    struct Tabel;
    Tabel& tabel(const QString& naam);
    QString sleuteltekst(const Tabel& t, const QVariantList& waarden) const;
    QString rijsleutel(const Tabel& t, int rij) const;
    // Writing one table's rows of the block, step by step (db/Blokschrijver.cpp).
    struct Nieuwe;
    struct Teruggave;
    struct Wijzigvorm;
    bool schrijfTabel(Tabel& t);
    Nieuwe nieuweRijen(const Tabel& t) const;
    Teruggave teruggave(const Tabel& t, bool sleutelsNodig) const;
    bool voegNieuweToe(Tabel& t, const Nieuwe& nieuw, Teruggave& terug);
    bool voegRijenToe(Tabel& t, const std::vector<int>& nieuw, std::size_t begin, std::size_t eind,
                      const QVector<int>& kolommen, Teruggave& terug);
    const QString& invoegtekst(const Tabelinfo& info, const QVector<int>& kolommen, std::size_t aantal,
                               const QStringList* terugkolommen);
    bool voegToeMetTeruggave(const QString& sql, const QVariantList& waarden, int64_t aantal, Teruggave& terug,
                             int64_t& rijen);
    bool neemNieuweSleutels(Tabel& t, const std::vector<int>& nieuw, const Teruggave& terug);
    bool neemSleutel(Tabel& t, const QHash<QString, int>& nieuwPerSleutel, const QVariant& sleutel,
                     const QVariantList& zoek);
    bool zoekNieuweSleutelsOp(Tabel& t, const std::vector<int>& nieuw, const QHash<QString, int>& nieuwPerSleutel);
    void meldNieuwe(const Tabel& t, const std::vector<int>& nieuw);
    std::vector<Wijzigvorm> wijzigvormen(const Tabel& t) const;
    bool werkBij(const Tabel& t, const Wijzigvorm& v);
    void haalOpOfWijk(const QString& tabel, const QVariantList& waarden);
    void voerUit(const QString& sql, const QVariantList& waarden, bool schrijft, int64_t* rijen,
                 std::vector<QVector<QVariant>>* resultaat, std::shared_ptr<const Kolomindex>* index);

    // A statement's text, built the first time its shape comes.
    template <class Bouw>
    const QString& tekst(const QString& vorm, Bouw&& bouw) {
        auto it = teksten_.constFind(vorm);
        if (it == teksten_.cend()) {
            if (teksten_.size() > 512) teksten_.clear();
            it = teksten_.insert(vorm, bouw());
        }
        return *it;
    }

    Verbinding& v_;
    bool actief_ = false;
    QHash<QString, QString> teksten_;
    std::vector<std::unique_ptr<Tabel>> tabellen_;
    QHash<QString, int> selecties_; // text -> table
    int64_t opdrachten_ = 0;
    bool zonderTeruggave_ = false; // the inserts' rows do not come back on this connection
};
