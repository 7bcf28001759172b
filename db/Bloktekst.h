#pragma once
// The SQL texts of a block's writes, for both dialects from one place: the common forms
// (IN lists, multi-row VALUES) are built alike; where SQL Server and SQLite differ (an
// update from a list of values) each gets its own form. Parameters are "?" markers, or
// "@p1", "@p2", ... where a text is shown to a T-SQL checker that knows no "?".
#include "db/Dialect.h"
#include "db/Tabelinfo.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace bloktekst {

// How many parameters one statement may carry: SQL Server takes at most 2,100.
int maxParameters(Dialect d);
// How many rows one VALUES list may carry (SQL Server: 1,000).
int maxRijen(Dialect d);

// A parameter of a text: "?" or the numbered form; `cast` names the column type the
// parameter is cast to on SQL Server (a VARCHAR column compared with NVARCHAR text loses
// its index seek), empty for none.
struct Markering {
    bool genummerd = false;
    int volgende = 1;
    QString operator()(const QString& cast = {});
};

// "select * from T where k in (...) order by pk": the rows of `aantal` keys of one column.
// On SQL Server the rows and the key ranges stay locked until commit (UPDLOCK, HOLDLOCK),
// so that no one else creates a row the block decided to create.
QString selecteerIn(Dialect d, const QString& tabel, const QString& kolom, const QString& kolomCast, int aantal,
                    const QStringList& ordening, Markering& m);

// "insert into T (c1, c2) values (?, ?), (?, ?)": `rijen` rows of the same columns.
QString voegToe(const QString& tabel, const QStringList& kolommen, const QStringList& casts, int rijen, Markering& m);
// The same, handing back the columns `terug` of every row it creates as its result, in the
// dialect's form (OUTPUT INSERTED or RETURNING; the rows in no particular order). Empty
// where the dialect cannot.
QString voegToeEnGeefTerug(Dialect d, const QString& tabel, const QStringList& kolommen, const QStringList& casts, int rijen,
                           const QStringList& terug, Markering& m);

// One column an update checks: it must still hold what was read (NULL: IS NULL).
struct Bewaking {
    QString kolom;
    bool isNull = false;
    QString cast;
};

// A set-based update of `rijen` rows: each row of the value list carries the row's key,
// its new values and the old values of the checked columns that were not NULL, in that
// order; only rows whose checked columns still hold the old values are touched.
QString werkBij(Dialect d, const QString& tabel, const QStringList& sleutel, const QStringList& sleutelCasts,
                const QStringList& kolommen, const QStringList& casts, const QVector<Bewaking>& bewaakt, int rijen,
                Markering& m);

// A line's query of one table ("select * from T where c = ? and ...") as SQL Server runs
// it: its rows and key range held until commit (UPDLOCK, HOLDLOCK), so that two writers
// cannot both find an article missing and both create it; a text parameter compared with
// a VARCHAR column cast to the column's type.
QString regelselectie(const QString& sql, const Tabelinfo& info, Dialect d = Dialect::SqlServer);

} // namespace bloktekst
