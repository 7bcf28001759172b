/*
 * Builds the SQL text of a block's selects, inserts and updates, and adapts a line's own query; it
 * runs nothing and binds nothing. What vermogens says of a dialect picks the form. One Markering
 * runs through a whole text and makes a marker at each call, so the caller must bind its values in
 * the order in which the markers appear.
 */
#include "db/Bloktekst.h"

#include <QRegularExpression>

namespace bloktekst {

// The builders below do not check these limits; the caller must split its rows so that both hold.
// With 4 markers a row, a limit of 2,100 parameters allows 525 rows.
int maxParameters(Dialect d) { return vermogens(d).maxParameters; }
int maxRijen(Dialect d) { return vermogens(d).maxRijen; }

QString Markering::operator()(const QString& cast) {
    const QString p = genummerd ? QStringLiteral("@p%1").arg(volgende++) : QStringLiteral("?");
    return cast.isEmpty() ? p : QStringLiteral("CAST(%1 AS %2)").arg(p, cast);
}

namespace {

// "(?, ?, ?), (?, ?, ?)": `rijen` rows of `per` markers, each cast as `casts` says.
QString waardenlijst(int rijen, const QStringList& casts, Markering& m) {
    // Markers come row by row, so the values are bound as one flat list. Two rows with the casts
    // empty and INT give (?, CAST(? AS INT)), (?, CAST(? AS INT)).
    QString uit;
    for (int r = 0; r < rijen; ++r) {
        if (r) uit += QStringLiteral(", ");
        uit += u'(';
        for (qsizetype k = 0; k < casts.size(); ++k) {
            if (k) uit += QStringLiteral(", ");
            uit += m(casts[k]);
        }
        uit += u')';
    }
    return uit;
}

} // namespace

QString selecteerIn(Dialect d, const QString& tabel, const QString& kolom, const QString& kolomCast, int aantal,
                    const QStringList& ordening, Markering& m) {
    QStringList markers;
    for (int i = 0; i < aantal; ++i) markers << m(kolomCast);
    QString uit = QStringLiteral("SELECT * FROM ") + tabel;
    uit += sqlTekst(vermogens(d).rijslot);
    uit += QStringLiteral(" WHERE %1 IN (%2)").arg(kolom, markers.join(QStringLiteral(", ")));
    if (!ordening.isEmpty()) uit += QStringLiteral(" ORDER BY ") + ordening.join(QStringLiteral(", "));
    return uit;
}

QString voegToe(const QString& tabel, const QStringList& kolommen, const QStringList& casts, int rijen, Markering& m) {
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(tabel, kolommen.join(QStringLiteral(", ")), waardenlijst(rijen, casts, m));
}

QString voegToeEnGeefTerug(Dialect d, const QString& tabel, const QStringList& kolommen, const QStringList& casts, int rijen,
                           const QStringList& terug, Markering& m) {
    const QString lijst = kolommen.join(QStringLiteral(", "));
    switch (vermogens(d).insertTeruggave) {
    case Insertteruggave::Geen: break;
    case Insertteruggave::OutputInserted: {
        QStringList ingevoegd;
        for (const QString& k : terug) ingevoegd << QStringLiteral("INSERTED.") + k;
        return QStringLiteral("INSERT INTO %1 (%2) OUTPUT %3 VALUES %4")
            .arg(tabel, lijst, ingevoegd.join(QStringLiteral(", ")), waardenlijst(rijen, casts, m));
    }
    case Insertteruggave::Returning:
        return QStringLiteral("INSERT INTO %1 (%2) VALUES %3 RETURNING %4")
            .arg(tabel, lijst, waardenlijst(rijen, casts, m), terug.join(QStringLiteral(", ")));
    }
    // Reached for Geen, before m has handed out a marker, so the caller can still use it for
    // voegToe.
    return {};
}

QString werkBij(Dialect d, const QString& tabel, const QStringList& sleutel, const QStringList& sleutelCasts,
                const QStringList& kolommen, const QStringList& casts, const QVector<Bewaking>& bewaakt, int rijen,
                Markering& m) {
    // The value list's columns: s1.. the key, n1.. the new values, o1.. the old values.
    QStringList namen, allecasts = sleutelCasts + casts;
    for (qsizetype i = 0; i < sleutel.size(); ++i) namen << QStringLiteral("s%1").arg(i + 1);
    for (qsizetype i = 0; i < kolommen.size(); ++i) namen << QStringLiteral("n%1").arg(i + 1);
    int oud = 0;
    // A NULL old value gets no column and no parameter, because "= NULL" is never true; it is
    // tested with IS NULL below. That test is part of the text, so all rows of one statement must
    // have their NULLs in the same checked columns.
    for (const Bewaking& b : bewaakt)
        if (!b.isNull) {
            namen << QStringLiteral("o%1").arg(++oud);
            allecasts << b.cast;
        }
    // SQLite names a value list's columns column1, column2, ...; the statement begins with
    // UPDATE, so that a client that tells a write by its first word counts its rows.
    const bool metJoin = vermogens(d).updateMetJoin;
    auto v = [&](int positie) {
        return metJoin ? QStringLiteral("v.") + namen[positie] : QStringLiteral("v.column%1").arg(positie + 1);
    };
    const QString doel = metJoin ? QStringLiteral("a") : tabel;
    // Positions count from 0. One key column, two new values and the checked columns c (NULL) and
    // d give s1, n1, n2, o1, with nieuw 1 and oudBegin 3: d is compared with v.o1, or with
    // v.column4 in the form without a join.
    const int nieuw = int(sleutel.size()), oudBegin = int(sleutel.size() + kolommen.size());
    QStringList zet, waar;
    for (qsizetype i = 0; i < kolommen.size(); ++i) zet << QStringLiteral("%1 = %2").arg(kolommen[i], v(nieuw + int(i)));
    for (qsizetype i = 0; i < sleutel.size(); ++i) waar << QStringLiteral("%1.%2 = %3").arg(doel, sleutel[i], v(int(i)));
    // Counts again from 0 and must skip the same NULL columns as the loop above, or a column would
    // be compared with the old value of another.
    oud = 0;
    for (const Bewaking& b : bewaakt)
        waar << (b.isNull ? QStringLiteral("%1.%2 IS NULL").arg(doel, b.kolom)
                          : QStringLiteral("%1.%2 = %3").arg(doel, b.kolom, v(oudBegin + oud++)));
    const QString lijst = waardenlijst(rijen, allecasts, m);
    if (metJoin)
        return QStringLiteral("UPDATE a SET %1 FROM %2 AS a JOIN (VALUES %3) AS v (%4) ON %5")
            .arg(zet.join(QStringLiteral(", ")), tabel, lijst, namen.join(QStringLiteral(", ")), waar.join(QStringLiteral(" AND ")));
    return QStringLiteral("UPDATE %1 SET %2 FROM (VALUES %3) AS v WHERE %4")
        .arg(tabel, zet.join(QStringLiteral(", ")), lijst, waar.join(QStringLiteral(" AND ")));
}

QString regelselectie(const QString& sql, const Tabelinfo& info, Dialect d) {
    static const QRegularExpression van(QStringLiteral("^(\\s*select\\s+\\*\\s+from\\s+[A-Za-z_][A-Za-z0-9_]*)(?=\\s|$)"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression vergelijking(QStringLiteral("\\b([A-Za-z_][A-Za-z0-9_]*)\\s*=\\s*\\?"));
    const auto m = van.match(sql);
    // A query of another shape, such as one on dbo.T, goes back unchanged, without lock hint or
    // casts.
    if (!m.hasMatch()) return sql;
    QString uit = m.captured(1) + sqlTekst(vermogens(d).rijslot);
    const QString rest = sql.mid(m.capturedEnd(1));
    qsizetype vanaf = 0;
    for (auto it = vergelijking.globalMatch(rest); it.hasNext();) {
        const auto v = it.next();
        const Kolom* k = info.kolom(v.captured(1));
        const QString cast = k ? castVoor(*k, d) : QString();
        if (cast.isEmpty()) continue;
        // Positions are relative to rest. The match ends with the question mark, so capturedEnd()
        // - 1 stops just before it: in " where a = ?" the match ends at 12 and 11 characters are
        // copied. A comparison skipped above leaves vanaf alone and is copied along with the next
        // piece.
        uit += rest.mid(vanaf, v.capturedEnd() - 1 - vanaf) + QStringLiteral("CAST(? AS %1)").arg(cast);
        vanaf = v.capturedEnd();
    }
    return uit + rest.mid(vanaf);
}

} // namespace bloktekst
