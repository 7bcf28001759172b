#include "app/Inibestand.h"
#include "common/Codetabel.h"

namespace {
QString trimBlanks(const QString& t) {
    qsizetype begin = 0, eind = t.size();
    while (begin < eind && (t[begin] == u' ' || t[begin] == u'\t')) ++begin;
    while (eind > begin && (t[eind - 1] == u' ' || t[eind - 1] == u'\t')) --eind;
    return t.mid(begin, eind - begin);
}
} // namespace

QHash<QString, QString> leesInibestand(const QString& pad) {
    QHash<QString, QString> uit;
    bool eigenSectie = true;
    for (const QString& ruw : Codetabel(QStringLiteral("UTF-8")).leesRegels(pad)) {
        const QString regel = trimBlanks(ruw);
        if (regel.isEmpty() || regel.startsWith(u';') || regel.startsWith(u'#')) continue;
        if (regel.startsWith(u'[') && regel.endsWith(u']')) {
            eigenSectie = regel.compare(QLatin1String("[General]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype is = regel.indexOf(u'=');
        if (!eigenSectie || is <= 0) continue;
        uit.insert(trimBlanks(regel.left(is)).toLower(), trimBlanks(regel.mid(is + 1)));
    }
    return uit;
}
