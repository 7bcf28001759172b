// The regional reading under several regional settings: never NaN or infinity, only Fout
// for what it refuses, blanks around the number allowed, and the system format of what it
// read reads back to the same number.
#include "Fuzzhulp.h"
#include "common/Fout.h"
#include "common/Getal.h"

#include <QLocale>
#include <cmath>
#include <optional>

namespace {
std::optional<double> lees(const QString& t) {
    try {
        return getal::leesLocale(t);
    } catch (const Fout&) {
        return std::nullopt;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Decimal point, comma, apostrophe and narrow-blank grouping, other digits.
    static const QLocale landen[] = {QLocale::c(),           QLocale(QStringLiteral("nl_NL")),
                                     QLocale(QStringLiteral("en_US")), QLocale(QStringLiteral("de_CH")),
                                     QLocale(QStringLiteral("fr_FR")), QLocale(QStringLiteral("ar_EG")),
                                     QLocale(QStringLiteral("hi_IN"))};
    if (size == 0) return 0;
    QLocale::setDefault(landen[data[0] % std::size(landen)]);
    const QString t = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    const std::optional<double> w = lees(t);
    const std::optional<double> omringd = lees(QStringLiteral(" \t") + t + QStringLiteral(" "));
    CONTROLEER(w.has_value() == omringd.has_value() && (!w || *w == *omringd), zichtbaar(t));
    if (!w) return 0;
    CONTROLEER(std::isfinite(*w), zichtbaar(t));

    const QString vorm = getal::systeemformaat(*w);
    const std::optional<double> terug = lees(vorm);
    CONTROLEER(terug && *terug == *w, zichtbaar(t) + u' ' + zichtbaar(vorm) + u' ' + QLocale().name());
    return 0;
}
