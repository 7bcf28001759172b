#include "db/Verbindingstekst.h"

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
        if (!sleutel.isEmpty()) uit.insert(sleutel, waarde);
    }
    return uit;
}

QString odbcWaarde(const QString& w) {
    const bool nodig = w.contains(u';') || w.contains(u'{') || w.contains(u'}') || w.contains(u'=') ||
                       w.startsWith(u' ') || w.endsWith(u' ');
    if (!nodig) return w;
    QString q = w;
    q.replace(QStringLiteral("}"), QStringLiteral("}}"));
    return u'{' + q + u'}';
}
