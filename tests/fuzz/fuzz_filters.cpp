// The text filters keep exactly the characters of their set, in their order, and nothing
// else; filtering twice changes nothing.
#include "Fuzzhulp.h"
#include "common/Filters.h"

#include <functional>

namespace {
bool cijfer(QChar c) { return c >= u'0' && c <= u'9'; }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString t = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (t.size() > 32767) return 0; // refused as a failing step; covered by the unit tests

    const struct {
        const char* naam;
        QString (*filter)(const QString&);
        std::function<bool(QChar)> houdt;
    } filters[] = {
        {"FilterGetal", filters::FilterGetal, [](QChar c) { return cijfer(c) || c == u'.' || c == u'-'; }},
        {"FilterTekst", filters::FilterTekst, [](QChar c) { return filters::tekstWhitelist().contains(c); }},
        {"VerwijderSpecialeTekens", filters::VerwijderSpecialeTekens,
         [](QChar c) { return c != u'"' && c != u'&' && c != u'\'' && c != u'*'; }},
        {"FilterCijfersHoofdletters", filters::FilterCijfersHoofdletters,
         [](QChar c) { return cijfer(c) || (c >= u'A' && c <= u'Z'); }},
    };
    for (const auto& f : filters) {
        QString verwacht;
        for (const QChar c : t)
            if (f.houdt(c)) verwacht += c;
        const QString uit = f.filter(t);
        CONTROLEER(uit == verwacht, QString::fromLatin1(f.naam) + u' ' + zichtbaar(t) + u' ' + zichtbaar(uit));
        CONTROLEER(f.filter(uit) == uit, QString::fromLatin1(f.naam) + u' ' + zichtbaar(t));
    }
    return 0;
}
