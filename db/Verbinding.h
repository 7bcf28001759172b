#pragma once
#include "db/Dialect.h"
#include "db/Databasefout.h"
#include "db/Opdracht.h"
#include "db/Tabelinfo.h"
#include "db/Wachtbeleid.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

struct sqlite3;
class Blokschrijver;
class Journaal;

// One open connection: its prepared statements, the tables it has learnt, the transaction
// the run keeps open on it, and how long it waits for other programs' locks. Removes its Qt
// connection when it goes.
class Verbinding {
public:
    Verbinding(QString qtNaam, Dialect dialect, Wachtbeleid wachten = {});
    ~Verbinding();
    Verbinding(const Verbinding&) = delete;
    Verbinding& operator=(const Verbinding&) = delete;

    const QSqlDatabase& db() const { return db_; }
    Dialect dialect() const { return dialect_; }
    bool isOpen() const { return db_.isOpen(); }

    // Runs a prepared statement with its values; `schrijft` for INSERT and UPDATE. Counts it.
    void voerUit(Opdracht& opdracht, const QVariantList& waarden, bool schrijft);
    // A statement prepared once per text and connection, shared with the caches below.
    std::shared_ptr<Opdracht> voorbereidGedeeld(const QString& sql);
    // The statement of a write of this shape (table, kind, columns, NULLs), its text built
    // by `bouw` the first time only: a write's text is long, looking it up by its shape
    // saves building and hashing it for every row.
    template <class Bouw>
    Opdracht& schrijfopdracht(const QByteArray& vorm, Bouw&& bouw) {
        return *eenmalig(schrijfopdrachten_, vorm, [&] { return voorbereidGedeeld(bouw()); });
    }
    // What a query text becomes for this dialect, the one table it selects from (empty when
    // it is not a "select * from T") and its prepared statement: worked out once per text.
    struct Tekstvorm {
        QString tabel;
        std::shared_ptr<Opdracht> opdracht;
    };
    template <class Bepaal>
    const Tekstvorm& tekstvorm(const QString& tekst, Bepaal&& bepaal) {
        return eenmalig(tekstvormen_, tekst, bepaal);
    }
    // Columns and key of a table, read from the metadata once per connection. Throws Fout
    // when the table does not exist.
    std::shared_ptr<const Tabelinfo> tabel(const QString& naam);

    // A transaction over many statements; it takes the write lock at once, waiting for it as
    // long as the wait allows. begin and commit throw Databasefout, or what gooiAlsStoring
    // throws; rollback never throws. After a commit or a rollback every statement stands
    // alone. The lock waits of one transaction share one wait.
    void begin();
    void commit();
    void rollback();
    bool inTransactie() const { return transactie_; }
    // A statement failed: the transaction may be gone with it.
    void meldFout() { foutInTransactie_ = transactie_; }
    // Whether the database ended the open transaction on its own (some failures roll back
    // the whole transaction, not just their statement). Asked after a failure.
    bool transactieVerloren();

    // Throws what a failure on this connection is when it is more than the statement's:
    // Onderbreking when Stop ended a wait for a lock, Databasestoring when the database cannot
    // be used (locked beyond the wait, read-only, full, gone, broken). Returns for a fault
    // of the statement's own data.
    void gooiAlsStoring(const Databasefout& e) const;
    // Throws Databasestoring when the database file was deleted or moved since it was opened
    // (writes would go to a file nobody sees any more).
    void controleerBestand() const;
    // Whether that has happened (the embedded client only).
    bool bestandVerplaatst() const;
    // Whether controleerBestand found it so: the connection is of no more use.
    bool verweesd() const { return verweesd_; }

    // Runs a PRAGMA and returns the first column of its first row (empty when it gives
    // none or fails). Waits for another program's lock at most `wachtMs`, not the run's
    // Wachttijd: a journal mode that cannot be switched now stays as it is.
    QString pragma(const QString& tekst, int wachtMs = 0);

    // The rowid the last INSERT got, where the client tells it (the embedded client).
    std::optional<int64_t> laatsteRowid() const;
    // The key the last INSERT on this connection got, asked of the database where the
    // client does not tell it. Throws Databasefout.
    QVariant toegekendeSleutel();
    // The embedded client (SQLite's own handle).
    bool ingebed() const { return sqlite_ != nullptr; }

    // The run's journal, told of every transaction and (by the record sets) of every row
    // written; none outside a run that writes.
    void zetJournaal(Journaal* j) { journaal_ = j; }
    Journaal* journaal() const { return journaal_; }
    // Finalises every prepared statement (before the journal file is detached).
    void vergeetOpdrachten();

    // The block whose rows the record sets read and write in memory, while it is active.
    Blokschrijver* blok() const { return blok_; }
    void zetBlok(Blokschrijver* b) { blok_ = b; }

    // What went to the database on this connection, for the benchmark.
    struct Telling {
        int64_t opdrachten = 0;
        int64_t commits = 0;
    };
    const Telling& telling() const { return telling_; }

private:
    // The value for a key, made the first time it is asked; a store of texts that never
    // repeat is emptied rather than let grow.
    template <class Sleutel, class Waarde, class Maak>
    static const Waarde& eenmalig(QHash<Sleutel, Waarde>& opslag, const Sleutel& sleutel, Maak&& maak) {
        auto it = opslag.constFind(sleutel);
        if (it == opslag.cend()) {
            if (opslag.size() > 256) opslag.clear();
            it = opslag.insert(sleutel, maak());
        }
        return *it;
    }

    void voerUitTekst(const char* sql);
    void nieuweWacht();
    static int bijBezet(void* verbinding, int keer);

    // One wait for locks: what has been waited so far, and whether Stop ended it.
    struct Wacht {
        std::chrono::steady_clock::duration gewacht{};
        bool gestopt = false;
    };

    QString qtNaam_;
    Dialect dialect_;
    QSqlDatabase db_;
    sqlite3* sqlite_ = nullptr; // the embedded client's own handle: statements go to it directly
    bool transactie_ = false;
    bool foutInTransactie_ = false;
    mutable bool verweesd_ = false;
    Telling telling_;
    Blokschrijver* blok_ = nullptr;
    Wachtbeleid wachtbeleid_;
    Wacht wacht_;
    Journaal* journaal_ = nullptr;
    QHash<QString, std::shared_ptr<Opdracht>> statements_;
    QHash<QString, std::shared_ptr<const Tabelinfo>> tabellen_;
    QHash<QByteArray, std::shared_ptr<Opdracht>> schrijfopdrachten_;
    QHash<QString, Tekstvorm> tekstvormen_;
};
