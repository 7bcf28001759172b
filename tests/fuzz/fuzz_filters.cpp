// The text filters keep exactly the characters of their set, in their order (the text filter
// also a letter's base letters on its list), and nothing else; filtering twice changes nothing.
#include "Fuzzhulp.h"
#include "common/Filters.h"

#include <functional>

namespace {
bool cijfer(QChar c) { return c >= u'0' && c <= u'9'; }
// A character kept by a plain filter stands for itself; one dropped stands for nothing.
std::function<QString(QChar)> houdt(std::function<bool(QChar)> test) {
    return [test](QChar c) { return test(c) ? QString(c) : QString(); };
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString t = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (t.size() > 32767) return 0; // refused as a failing step; covered by the unit tests

    const struct {
        const char* naam;
        std::function<QString(const QString&)> filter;
        std::function<QString(QChar)> beeld; // what one character of the input becomes
    } filters[] = {
        {"FilterGetal", filters::FilterGetal, houdt([](QChar c) { return cijfer(c) || c == u'.' || c == u'-'; })},
        {"FilterTekst", [](const QString& s) { return filters::FilterTekst(s); },
         [](QChar c) { return filters::tekstWhitelist().contains(c) ? QString(c) : filters::grondletter(c); }},
        {"VerwijderSpecialeTekens", filters::VerwijderSpecialeTekens,
         houdt([](QChar c) { return c != u'"' && c != u'&' && c != u'\'' && c != u'*'; })},
        {"FilterCijfersHoofdletters", filters::FilterCijfersHoofdletters,
         houdt([](QChar c) { return cijfer(c) || (c >= u'A' && c <= u'Z'); })},
    };
    for (const auto& f : filters) {
        QString verwacht;
        for (const QChar c : t)
            verwacht += f.beeld(c);
        const QString uit = f.filter(t);
        CONTROLEER(uit == verwacht, QString::fromLatin1(f.naam) + u' ' + zichtbaar(t) + u' ' + zichtbaar(uit));
        CONTROLEER(f.filter(uit) == uit, QString::fromLatin1(f.naam) + u' ' + zichtbaar(t));
    }
    return 0;
}
