#include "ui/Naamsuggestie.h"

#include <algorithm>
#include <vector>

namespace {

// Edits from one text to the other, letters compared without regard to case.
int afstand(const QString& a, const QString& b) {
    const QString x = a.toLower(), y = b.toLower();
    std::vector<int> vorige(y.size() + 1), huidige(y.size() + 1);
    for (qsizetype j = 0; j <= y.size(); ++j) vorige[j] = int(j);
    for (qsizetype i = 1; i <= x.size(); ++i) {
        huidige[0] = int(i);
        for (qsizetype j = 1; j <= y.size(); ++j)
            huidige[j] = std::min({vorige[j] + 1, huidige[j - 1] + 1, vorige[j - 1] + (x[i - 1] == y[j - 1] ? 0 : 1)});
        std::swap(vorige, huidige);
    }
    return vorige[y.size()];
}

// The valid name an unknown one was most likely meant to be: the one that begins with it,
// else the one a few typing errors away; empty when none is close.
QString dichtstbij(const QString& naam, const QStringList& geldig) {
    QStringList beginnend;
    for (const QString& g : geldig)
        if (naam.size() >= 3 && g.startsWith(naam, Qt::CaseInsensitive)) beginnend << g;
    if (beginnend.size() == 1) return beginnend.first();
    QString beste;
    int minst = std::max<int>(2, int(naam.size()) / 3) + 1;
    for (const QString& g : geldig) {
        const int a = afstand(naam, g);
        if (a < minst) {
            minst = a;
            beste = g;
        }
    }
    return beste;
}

} // namespace

QString metSuggestie(const QString& melding, const QString& naam, const QStringList& geldig) {
    const QString s = dichtstbij(naam, geldig);
    return s.isEmpty() ? melding : melding + QStringLiteral("; bedoelt u \"%1\"?").arg(s);
}

QString vindNaam(const QString& naam, const QStringList& geldig) {
    for (const QString& g : geldig)
        if (g.compare(naam, Qt::CaseInsensitive) == 0) return g;
    return {};
}
