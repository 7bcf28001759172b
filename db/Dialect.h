#pragma once
#include <QString>
#include <array>
#include <string_view>

// The SQL that reaches the database: SQL Server's (the host), or SQLite's for the embedded
// client and for ODBC onto a SQLite file.
enum class Dialect { SqlServer, Sqlite };
constexpr int aantalDialecten = 2;

// How an INSERT hands back columns of the rows it created: not at all, "OUTPUT INSERTED.k"
// between its columns and VALUES, or "RETURNING k" after its values (SQLite 3.35 and later).
enum class Insertteruggave { Geen, OutputInserted, Returning };

// What a dialect can say and how its database behaves, asked by name where SQL is built or
// an answer read: no code tests which dialect it is, so another database is a row here (and
// its client a row in db/Databaseclients), not a search for every place that knows SQLite.
struct Dialectvermogens {
    Dialect dialect;
    bool heeftLimit;                // SELECT ... LIMIT n, where the writers' SQL says SELECT TOP n
    std::string_view nieuweSleutel; // the query that answers the key the last insert was given
    Insertteruggave insertTeruggave; // a multi-row insert hands back the keys it created
    std::string_view rijslot;       // table hint that holds the rows read until commit ("": none needed)
    bool updateMetJoin;             // UPDATE a SET .. FROM t AS a JOIN (VALUES ..) AS v (names), rather
                                    // than UPDATE t SET .. FROM (VALUES ..) AS v with column1, column2 ..
    int maxParameters;              // markers one statement may carry
    int maxRijen;                   // rows one VALUES list may carry
    bool telTransacties;            // SELECT @@TRANCOUNT tells a transaction the server rolled back
    bool smalleTekstCast;           // a text for a narrow (VARCHAR) column is cast to it, so that the
                                    // server's index on it is used
    bool kolommenViaPragma;         // the columns are read with PRAGMA table_info, else INFORMATION_SCHEMA
    bool tekstGelijkZonderHoofdletters; // the key compare ignores case and trailing blanks
    bool sqliteFoutcodes;           // a failure's native code is SQLite's result code
    bool heeftServer;               // reached over the network by a server name (else a file)
    bool walJournaal;               // while a run writes, the file's journal is WAL with synchronous FULL
    bool lockTimeoutPerOpdracht;    // the lock wait is set per session (SET LOCK_TIMEOUT), else by the driver
};

inline constexpr std::array<Dialectvermogens, aantalDialecten> dialecttabel{{
    {.dialect = Dialect::SqlServer,
     .heeftLimit = false,
     .nieuweSleutel = "SELECT @@IDENTITY",
     .insertTeruggave = Insertteruggave::OutputInserted,
     .rijslot = " WITH (UPDLOCK, HOLDLOCK)",
     .updateMetJoin = true,
     .maxParameters = 2000, // SQL Server takes 2,100
     .maxRijen = 1000,      // its limit of a VALUES list
     .telTransacties = true,
     .smalleTekstCast = true,
     .kolommenViaPragma = false,
     .tekstGelijkZonderHoofdletters = true,
     .sqliteFoutcodes = false,
     .heeftServer = true,
     .walJournaal = false,
     .lockTimeoutPerOpdracht = true},
    {.dialect = Dialect::Sqlite,
     .heeftLimit = true,
     .nieuweSleutel = "SELECT last_insert_rowid()",
     .insertTeruggave = Insertteruggave::Returning,
     .rijslot = "",
     .updateMetJoin = false,
     .maxParameters = 30000,
     .maxRijen = 10000,
     .telTransacties = false,
     .smalleTekstCast = false,
     .kolommenViaPragma = true,
     .tekstGelijkZonderHoofdletters = false,
     .sqliteFoutcodes = true,
     .heeftServer = false,
     .walJournaal = true,
     .lockTimeoutPerOpdracht = false},
}};

namespace dialectcontrole {
constexpr bool elkDialectOpZijnPlaats() {
    for (int i = 0; i < aantalDialecten; ++i)
        if (static_cast<int>(dialecttabel[i].dialect) != i || dialecttabel[i].nieuweSleutel.empty()) return false;
    return true;
}
static_assert(elkDialectOpZijnPlaats(), "every dialect needs exactly one row, in enum order");
} // namespace dialectcontrole

constexpr const Dialectvermogens& vermogens(Dialect d) { return dialecttabel[static_cast<int>(d)]; }

// A text of the table as SQL.
inline QString sqlTekst(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
