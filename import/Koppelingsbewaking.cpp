/*
 * Counts the first block's lines and the suspect ones among them until boven() gives the verdict.
 * From then on telRegel ignores lines, so melding() keeps describing the first block however late
 * it is called.
 */
#include "import/Koppelingsbewaking.h"

#include <algorithm>
#include <vector>

void Koppelingsbewaking::telRegel(bool verdacht, const QStringList& redenen) {
    if (!bezig()) return;
    ++regels_;
    if (!verdacht) return;
    ++verdacht_;
    // A line with two reasons counts once as suspect but under both reasons.
    for (const QString& r : redenen) ++redenen_[r];
}

// A limit of 50 becomes 500 permille: of 100 lines, 50 suspect ones compare 50000 > 50000 and
// pass, 51 lie above.
bool Koppelingsbewaking::boven() {
    if (!bezig()) return false;
    beslist_ = true;
    // In whole permille, so that 50 of 100 is not above 50 % for want of a bit.
    return regels_ > 0 && verdacht_ * 1000 > int64_t(grens_ * 10 + 0.5) * regels_;
}

QString Koppelingsbewaking::melding() const {
    std::vector<std::pair<QString, int64_t>> r;
    for (auto it = redenen_.cbegin(); it != redenen_.cend(); ++it) r.emplace_back(it.key(), it.value());
    // QHash has no fixed order, so equal counts are sorted by text to keep the message the same
    // each time.
    std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.second != b.second ? a.second > b.second : a.first < b.first; });
    QStringList delen;
    for (std::size_t i = 0; i < r.size() && i < 4; ++i) delen << QStringLiteral("%1: %2").arg(r[i].first).arg(r[i].second);
    if (r.size() > 4) delen << QStringLiteral("…");
    QString uit = QStringLiteral("%1 van de eerste %2 regels zijn overgeslagen of hebben een onwaarschijnlijke prijs")
                      .arg(verdacht_)
                      .arg(regels_);
    if (!delen.isEmpty()) uit += QStringLiteral(" (") + delen.join(QStringLiteral(", ")) + u')';
    return uit;
}
