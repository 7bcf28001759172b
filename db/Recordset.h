#pragma once
#include "db/Blokschrijver.h"
#include "db/Tabelinfo.h"
#include "db/Verbinding.h"
#include "db/Verbindingspool.h"

#include "db/Databasefout.h"
#include "db/Opdracht.h"

#include <optional>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Journaal;

// A record set of the host database: opened on SQL text, it holds the whole result (so the
// row count is exact), walks it row by row, and can add a row to or change the current row
// of the one table it selects from. Every failure throws Fout: a Databasestoring (an
// Omgevingsfout) when the database cannot be used at all, Onderbreking when Stop ended a wait.
class Recordset {
public:
    explicit Recordset(Verbindingspool& pool) : pool_(pool) {}

    // Runs the query; `parameters` are bound to its "?" placeholders in order.
    void open(const QString& sql, const QString& connectionstring, const QVariantList& parameters = {});
    // The exact number of rows of the result; the walk: the end test and the next row.
    int aantalRijen() const;
    bool opEinde() const;
    void volgende();
    // The value of a column of the current row (or of the row being added); may be null.
    QVariant veld(const QString& naam) const;
    // Assigns a column; throws when the column does not exist or cannot take the value.
    void zetVeld(const QString& naam, const QVariant& waarde);
    // Starts a row to add: set its fields, then store it.
    void nieuweRij();
    // Stores the added or changed row. A row changed or removed by someone else since it
    // was read is not overwritten: the store throws.
    void bewaar();
    // The undo's writes, bypassing every conversion: the current row gets these values as
    // they were read, or goes. Found by its key; nothing is noted in a journal.
    void zetTerug(const QStringList& kolommen, const QVariantList& waarden);
    void verwijder();
    // Releases the result; throws when the record set is not open.
    void sluit();
    // The key the database gave the row the last store added, where the client tells it
    // (the embedded client's rowid); none otherwise.
    // Inside a block the key is a stand-in until the block is written (Blokschrijver).
    std::optional<int64_t> toegekendeSleutel() const;
    // The columns of the one table the query selects from; throws when there is none.
    const Tabelinfo& tabelinfo() { return schrijftabel(); }

private:
    void vereisOpen() const;
    int aantalOpgehaald() const { return blok_ ? int(blokrijen_.size()) : int(rijen_.size()); }
    const Tabelinfo& schrijftabel();
    // The steps of open: inside a block from its memory; otherwise the text made for the
    // connection's dialect (once per text), run, and its rows taken.
    void openInBlok(Blokschrijver& blok, const QString& sqlTekst, const QVariantList& parameters);
    Verbinding::Tekstvorm maakTekstvorm(const QString& sqlTekst);
    void haalRijenOp(Opdracht& o);
    // The steps of bewaar outside a block: the write's shape with the assigned values, then
    // the INSERT, or the UPDATE of the current row with its optimistic lock.
    QByteArray schrijfvorm(const Tabelinfo& info, QVariantList& parameters) const;
    void voegIn(const Tabelinfo& info, const QByteArray& vorm, const QVariantList& parameters);
    void werkBij(const Tabelinfo& info, QByteArray& vorm, QVariantList& parameters);
    // A column's value in the current row as it was read.
    QVariant oorspronkelijk(const QString& kolom) const;
    // The columns whose values as read the UPDATE's condition asks for besides the key.
    QVector<const Kolom*> bewaakteKolommen(const Tabelinfo& info) const;
    QString voorwaarde(const Tabelinfo& info, const QVector<const Kolom*>& bewaakt) const;
    // Throws when a table without a key holds more than one row like the current one.
    void vereisEenduidig(const Tabelinfo& info, const QVector<const Kolom*>& bewaakt, const QByteArray& vorm,
                         const QVariantList& waarden);
    // Runs the INSERT or UPDATE of this shape (its text made by `bouw` the first time);
    // returns the rows it touched.
    template <class Bouw>
    int64_t schrijf(const QByteArray& vorm, Bouw&& bouw, const QVariantList& parameters);
    // Throws the driver's error without secrets; a connection that broke is dropped from
    // the pool first.
    [[noreturn]] void gooi(const Databasefout& e);
    // Tells the connection's journal of the row just stored; `oud` gives a column's value
    // as read (null: a new row).
    template <class Sleutel>
    void noteer(Journaal& j, const Tabelinfo& info, Sleutel&& sleutel, const std::function<QVariant(const QString&)>& oud);

    Verbindingspool& pool_;
    QString connectionstring_;
    std::shared_ptr<Verbinding> verbinding_;
    bool open_ = false;
    QString tabel_; // the single table of a "select ... from T" text, empty otherwise
    std::shared_ptr<const Tabelinfo> info_;
    std::shared_ptr<const Kolomindex> index_;
    QVector<QVector<QVariant>> rijen_;
    int positie_ = 0;
    enum class Modus { Lezen, Nieuw, Wijzig } modus_ = Modus::Lezen;
    QVector<std::pair<int, QVariant>> toewijzingen_; // table column index, value
    std::vector<int> plek_;                          // column index -> place in toewijzingen_, -1 none
    std::optional<int64_t> toegekend_;
    // Inside a block: the rows in memory that the query found.
    Blokschrijver* blok_ = nullptr;
    const Blokschrijver::Selectie* selectie_ = nullptr;
    std::vector<int> blokrijen_;
};
