/*
 * Turns the application's connection string into the one an ODBC driver takes, for an SQLite file
 * or for SQL Server through FreeTDS or Microsoft's driver. odbcConnectionstring leads: it parses
 * the string into keys and values, splits the server name into host, instance and port, and puts
 * the parts together in the driver's own form, with odbcWaarde quoting the values. A port that is
 * given wins over an instance name; with neither, the default port is used. zonderGeheimen takes
 * the connection string and password out of a message.
 */
#include "db/Connectionstring.h"
#include "common/Fout.h"
#include "common/Tekst.h"
#include "db/Odbcstuurprogramma.h"

#include <QDir>
#include <QFileInfo>

QHash<QString, QString> leesConnectionstring(const QString& t) {
    QHash<QString, QString> uit;
    qsizetype i = 0;
    const qsizetype n = t.size();
    while (i < n) {
        const qsizetype is = t.indexOf(u'=', i);
        if (is < 0) break;
        // Keys are stored in lower case, so every lookup in the result must use lower case too, as
        // in "initial catalog".
        const QString sleutel = t.mid(i, is - i).trimmed().toLower();
        i = is + 1;
        while (i < n && t[i] == u' ') ++i;
        QString waarde;
        if (i < n && (t[i] == u'"' || t[i] == u'\'')) {
            const QChar q = t[i++];
            while (i < n) {
                if (t[i] == q) {
                    // A doubled quote inside a quoted value stands for one quote, and a semicolon
                    // there is plain text: "a;b""c" reads as a;b"c. Without a closing quote the
                    // value runs to the end of the string.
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
            const qsizetype puntkomma = t.indexOf(u';', i);
            i = puntkomma < 0 ? n : puntkomma + 1;
        } else {
            const qsizetype puntkomma = t.indexOf(u';', i);
            const qsizetype eind = puntkomma < 0 ? n : puntkomma;
            waarde = t.mid(i, eind - i).trimmed();
            i = eind + 1;
        }
        // A key that occurs twice keeps its last value.
        if (!sleutel.isEmpty()) uit.insert(sleutel, waarde);
    }
    return uit;
}

QString odbcWaarde(const QString& w) {
    const bool nodig = w.contains(u';') || w.contains(u'{') || w.contains(u'}') || w.contains(u'=') ||
                       tekst::heeftRandwit(w);
    if (!nodig) return w;
    QString q = w;
    // Inside braces only the closing brace needs escaping, by doubling it: a}b becomes {a}}b}.
    q.replace(QStringLiteral("}"), QStringLiteral("}}"));
    return u'{' + q + u'}';
}

QString sqliteBestand(const Databasekeuze& keuze, const QString& connectionstring) {
    const QString naam = leesConnectionstring(connectionstring).value(QStringLiteral("initial catalog"));
    // The name becomes part of a file path: it may not lead out of the folder.
    if (naam.isEmpty() || naam.contains(u'/') || naam.contains(u'\\') || naam.contains(QLatin1String("..")))
        throw Fout(QStringLiteral("Ongeldige databasenaam \"%1\"").arg(naam));
    const QString pad = QDir(keuze.sqliteMap).filePath(naam + QStringLiteral(".sqlite"));
    // SQLite by default creates an empty database when it opens a path that does not exist, so a
    // missing file has to be caught here.
    if (!QFileInfo(pad).isFile())
        throw Fout(QStringLiteral("Database niet gevonden: %1").arg(QDir::toNativeSeparators(pad)));
    return pad;
}

Serveradres leesServernaam(const QString& naam) {
    Serveradres a;
    QString rest = naam.trimmed();
    if (rest.startsWith(QLatin1String("tcp:"), Qt::CaseInsensitive)) rest = rest.mid(4).trimmed();
    // The port is cut off before the instance, because it comes last: "tcp:db01\SQL2,1500" gives
    // host db01, instance SQL2 and port 1500. The other way round, the instance would be
    // "SQL2,1500".
    if (const qsizetype komma = rest.lastIndexOf(u','); komma >= 0) {
        const QString p = rest.mid(komma + 1).trimmed();
        bool ok = false;
        const int poort = p.toInt(&ok);
        // Port 0 is refused because 0 stands for "no port given" in the functions below. toInt
        // accepts a leading plus sign, hence the separate test. A comma with nothing after it
        // throws as well.
        if (!ok || poort < 1 || poort > 65535 || p.startsWith(u'+'))
            throw Fout(QStringLiteral("Ongeldige poort \"%1\" in de servernaam \"%2\"").arg(p, naam));
        a.poort = poort;
        rest = rest.left(komma).trimmed();
    }
    if (const qsizetype streep = rest.indexOf(u'\\'); streep >= 0) {
        a.instantie = rest.mid(streep + 1).trimmed();
        rest = rest.left(streep).trimmed();
    }
    const bool ditApparaat = rest.isEmpty() || rest == QLatin1String(".") ||
                             rest.compare(QLatin1String("(local)"), Qt::CaseInsensitive) == 0;
    a.host = ditApparaat ? QStringLiteral("localhost") : rest;
    return a;
}

QString freetdsServer(const Serveradres& a, int standaardpoort) {
    // Only an instance without a port is passed on by name; with a port, the instance is left out,
    // since the port alone already leads to it.
    if (!a.instantie.isEmpty() && a.poort == 0) return QStringLiteral("Server=%1\\%2").arg(odbcWaarde(a.host), odbcWaarde(a.instantie));
    return QStringLiteral("Server=%1;Port=%2").arg(odbcWaarde(a.host), QString::number(a.poort ? a.poort : standaardpoort));
}

QString microsoftServer(const Serveradres& a, int standaardpoort) {
    if (!a.instantie.isEmpty() && a.poort == 0) return QStringLiteral("Server=%1").arg(odbcWaarde(a.host + u'\\' + a.instantie));
    // Here the port belongs to the server value itself, after a comma: db01 with port 1500 gives
    // "Server=db01,1500".
    return QStringLiteral("Server=%1").arg(odbcWaarde(a.host + u',' + QString::number(a.poort ? a.poort : standaardpoort)));
}

QString serverbeschrijving(const Serveradres& a, int standaardpoort) {
    // This must make the same choice as freetdsServer and microsoftServer, or a message would
    // describe another address than the one connected to.
    if (!a.instantie.isEmpty() && a.poort == 0)
        return QStringLiteral("%1, instantie %2 (poort via de SQL Server Browser, UDP 1434)").arg(a.host, a.instantie);
    return QStringLiteral("%1, poort %2").arg(a.host, QString::number(a.poort ? a.poort : standaardpoort));
}

QString odbcConnectionstring(const Databasekeuze& keuze, const QString& connectionstring) {
    // A complete string from the settings is used as it is: nothing of connectionstring is read,
    // and no server name or file is checked.
    if (!keuze.odbcConnectionstring.isEmpty()) return keuze.odbcConnectionstring;
    const QString stuur = u'{' + keuze.odbcStuurprogramma + u'}';
    if (!vermogens(keuze.odbcDialect).heeftServer)
        // The SQLite driver's own busy time-out (ms) gets the installation's lock wait.
        return QStringLiteral("Driver=%1;Database=%2;Timeout=%3")
            .arg(stuur, odbcWaarde(sqliteBestand(keuze, connectionstring)), QString::number(qint64(keuze.wachttijd) * 1000));
    const auto w = leesConnectionstring(connectionstring);
    const Serveradres adres = leesServernaam(w.value(QStringLiteral("data source")));
    const QString gemeen = QStringLiteral("Database=%1;UID=%2;PWD=%3;WSID=%4")
                               .arg(odbcWaarde(w.value(QStringLiteral("initial catalog"))),
                                    odbcWaarde(w.value(QStringLiteral("user id"))), odbcWaarde(w.value(QStringLiteral("password"))),
                                    odbcWaarde(w.value(QStringLiteral("workstation id"))));
    // FreeTDS finds no port of its own for a bare host name: it is always told one.
    if (isFreeTds(keuze.odbcStuurprogramma))
        return QStringLiteral("Driver=%1;%2;%3;TDS_Version=7.4;ClientCharset=UTF-8")
            .arg(stuur, freetdsServer(adres, keuze.poort), gemeen);
    return QStringLiteral("Driver=%1;%2;%3%4")
        .arg(stuur, microsoftServer(adres, keuze.poort), gemeen,
             keuze.servercertificaatVertrouwen ? QStringLiteral(";TrustServerCertificate=yes") : QString());
}

QString zonderGeheimen(const QString& melding, const QString& connectionstring) {
    QString m = melding;
    // The whole string goes first: once the password in it was masked it would no longer match,
    // and the rest of it would stay in the message. Both tests for empty are needed, because
    // replacing an empty text inserts the replacement between all characters.
    if (!connectionstring.isEmpty()) m.replace(connectionstring, QStringLiteral("<verbinding>"));
    const QString wachtwoord = leesConnectionstring(connectionstring).value(QStringLiteral("password"));
    if (!wachtwoord.isEmpty()) m.replace(wachtwoord, QStringLiteral("***"));
    return m;
}
