// The Val-style reading: never NaN or infinity (an overflow is a Fout), blanks count
// nowhere, and the plain form of what it read reads back to the same number.
#include "Fuzzhulp.h"
#include "common/Fout.h"
#include "common/Getal.h"

#include <cmath>
#include <optional>

namespace {
std::optional<double> lees(const QString& t) {
    try {
        return getal::val(t);
    } catch (const Fout&) {
        return std::nullopt; // overflow: a failing step, not a crash
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString t = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<double> w = lees(t);
    if (!w) return 0;
    CONTROLEER(std::isfinite(*w), zichtbaar(t));

    // Space, TAB and LF are skipped wherever they stand.
    QString zonder = t;
    zonder.remove(u' ').remove(u'\t').remove(u'\n');
    const std::optional<double> z = lees(zonder);
    CONTROLEER(z && *z == *w, zichtbaar(t));

    // The plain form (SQL text, counters) reads back exactly.
    const std::optional<double> terug = lees(getal::plat(*w));
    CONTROLEER(terug && *terug == *w, zichtbaar(t) + u' ' + getal::plat(*w));
    return 0;
}
