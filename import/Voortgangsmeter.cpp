/*
 * Turns lines done, total and elapsed seconds into the text on the progress bar, from the average
 * speed since the start.
 */
#include "import/Voortgangsmeter.h"

#include <algorithm>
#include <cmath>

QString voortgangstekst(int64_t voortgang, int64_t totaal, double seconden, bool klaar) {
    // Keeps the speed above 0, as it is divided by below; the negated test also stops a NaN.
    if (voortgang <= 0 || !(seconden > 0)) return {};
    const double snelheid = voortgang / seconden;
    const QString uit = QStringLiteral("%1 regels/s").arg(static_cast<qlonglong>(std::llround(snelheid)));
    if (klaar) return uit;
    // Capped at 99:59:59: beyond that the figure says nothing more.
    constexpr int64_t grens = 99 * 3600 + 59 * 60 + 59;
    // Rounded up: 100 lines left at 30 a second show 0:04. Progress past the total counts as
    // nothing left.
    const double rest = std::ceil(double(std::max<int64_t>(totaal - voortgang, 0)) / snelheid);
    // Compared as a double first, since casting a value too large for int64_t is undefined.
    const int64_t s = rest < double(grens) ? static_cast<int64_t>(rest) : grens;
    const QString tijd = s >= 3600 ? QStringLiteral("%1:%2:%3").arg(s / 3600).arg(s / 60 % 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'))
                                   : QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
    return uit + QStringLiteral(", nog ") + tijd;
}
