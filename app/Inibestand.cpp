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

Inibestand leesInibestand(const QString& pad) {
    Inibestand uit;
    bool eigenSectie = true;
    int nummer = 0;
    for (const QString& ruw : Codetabel(QStringLiteral("UTF-8")).leesRegels(pad)) {
        ++nummer;
        const QString regel = trimBlanks(ruw);
        if (regel.isEmpty() || regel.startsWith(u';') || regel.startsWith(u'#')) continue;
        if (regel.startsWith(u'[') && regel.endsWith(u']')) {
            eigenSectie = regel.compare(QLatin1String("[General]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype is = regel.indexOf(u'=');
        if (!eigenSectie || is <= 0) continue;
        Inibestand::Waarde w{trimBlanks(regel.left(is)), trimBlanks(regel.mid(is + 1)), nummer};
        const QString sleutel = w.sleutel.toLower();
        auto it = uit.waarden.find(sleutel);
        if (it != uit.waarden.end()) {
            uit.vervangen.push_back(std::move(*it));
            *it = std::move(w);
        } else {
            uit.waarden.insert(sleutel, std::move(w));
        }
    }
    return uit;
}
