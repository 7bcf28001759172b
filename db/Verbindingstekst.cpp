/*
 * Turns a connection string into what a database client needs: a file path for SQLite or a
 * connection string for ODBC. The parser at the top feeds the rest: the path, the server fields
 * and the masking of messages take their values from its lower-case keys. Nothing is kept between
 * calls, so the string is parsed anew each time. An unusable database name or a missing file ends
 * in a Fout.
 */
#include "db/Verbindingstekst.h"
#include "common/Fout.h"
#include "common/Tekst.h"

#include <QDir>
#include <QFileInfo>

QHash<QString, QString> leesVerbindingstekst(const QString& t) {
    QHash<QString, QString> uit;
    qsizetype i = 0;
    const qsizetype n = t.size();
    while (i < n) {
        const qsizetype is = t.indexOf(u'=', i);
        if (is < 0) break;
        const QString sleutel = t.mid(i, is - i).trimmed().toLower();
        i = is + 1;
        while (i < n && t[i] == u' ') ++i;
        QString waarde;
        if (i < n && (t[i] == u'"' || t[i] == u'\'')) {
            const QChar q = t[i++];
            while (i < n) {
                if (t[i] == q) {
                    // Tested before the closing quote, or a doubled one would end the value early:
                    // 'a''b' gives a'b.
                    if (i + 1 < n && t[i + 1] == q) {
                        waarde += q;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                waarde += t[i++];
            }
            // Whatever stands between the closing quote and the next semicolon is dropped; an
            // unclosed quote has already run to the end of the text.
            const qsizetype puntkomma = t.indexOf(u';', i);
            i = puntkomma < 0 ? n : puntkomma + 1;
        } else {
            const qsizetype puntkomma = t.indexOf(u';', i);
            const qsizetype eind = puntkomma < 0 ? n : puntkomma;
            waarde = t.mid(i, eind - i).trimmed();
            i = eind + 1;
        }
        // A key given twice keeps its last value; a pair without a key is passed over.
        if (!sleutel.isEmpty()) uit.insert(sleutel, waarde);
    }
    return uit;
}

QString odbcWaarde(const QString& w) {
    const bool nodig = w.contains(u';') || w.contains(u'{') || w.contains(u'}') || w.contains(u'=') ||
                       tekst::heeftRandwit(w);
    if (!nodig) return w;
    QString q = w;
    // A single } would end the braced value, so a}b;c becomes {a}}b;c}.
    q.replace(QStringLiteral("}"), QStringLiteral("}}"));
    return u'{' + q + u'}';
}

QString sqliteBestand(const Databasekeuze& keuze, const QString& cs) {
    const QString naam = leesVerbindingstekst(cs).value(QStringLiteral("initial catalog"));
    // The name becomes part of a file path: it may not lead out of the folder.
    if (naam.isEmpty() || naam.contains(u'/') || naam.contains(u'\\') || naam.contains(QLatin1String("..")))
        throw Fout(QStringLiteral("Ongeldige databasenaam \"%1\"").arg(naam));
    const QString pad = QDir(keuze.sqliteMap).filePath(naam + QStringLiteral(".sqlite"));
    // SQLite by default creates a database that is not there, so a mistyped name would otherwise
    // open an empty one.
    if (!QFileInfo(pad).isFile())
        throw Fout(QStringLiteral("Database niet gevonden: %1").arg(QDir::toNativeSeparators(pad)));
    return pad;
}

QString odbcVerbindingstekst(const Databasekeuze& keuze, const QString& cs) {
    // A configured string wins outright: cs is then not read at all.
    if (!keuze.odbcVerbindingstekst.isEmpty()) return keuze.odbcVerbindingstekst;
    const QString stuur = u'{' + keuze.odbcStuurprogramma + u'}';
    if (keuze.odbcDialect == Dialect::Sqlite)
        return QStringLiteral("Driver=%1;Database=%2").arg(stuur, odbcWaarde(sqliteBestand(keuze, cs)));
    const auto w = leesVerbindingstekst(cs);
    QString server = w.value(QStringLiteral("data source"));
    if (server.compare(QLatin1String("(local)"), Qt::CaseInsensitive) == 0 || server == QLatin1String("."))
        server = QStringLiteral("localhost");
    // One arg call fills all the places in a single pass, so a %1 inside a password is not taken
    // for a place to fill.
    return QStringLiteral("Driver=%1;Server=%2;Database=%3;UID=%4;PWD=%5;WSID=%6;TDS_Version=7.4;ClientCharset=UTF-8")
        .arg(stuur, odbcWaarde(server), odbcWaarde(w.value(QStringLiteral("initial catalog"))),
             odbcWaarde(w.value(QStringLiteral("user id"))), odbcWaarde(w.value(QStringLiteral("password"))),
             odbcWaarde(w.value(QStringLiteral("workstation id"))));
}

QString zonderGeheimen(const QString& melding, const QString& cs) {
    QString m = melding;
    // The whole string goes first: with the password already masked inside it, it would no longer
    // match.
    if (!cs.isEmpty()) m.replace(cs, QStringLiteral("<verbinding>"));
    const QString wachtwoord = leesVerbindingstekst(cs).value(QStringLiteral("password"));
    if (!wachtwoord.isEmpty()) m.replace(wachtwoord, QStringLiteral("***"));
    return m;
}
