// The profile file round trip: whatever a profile's name and values are (blanks at the ends,
// quotes, "=", ";", line breaks, lone surrogates), writing the file and reading it gives
// them back exactly. Any bytes read as a profile file do not crash, and what was read
// comes back the same once written.
#include "Fuzzhulp.h"
#include "app/Profielbestand.h"


namespace {

bool gelijk(const QVector<Profielsectie>& a, const QVector<Profielsectie>& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].naam != b[i].naam || a[i].waarden != b[i].waarden) return false;
    return true;
}

QString alsTekst(const QVector<Profielsectie>& s) {
    QString uit;
    for (const Profielsectie& p : s) {
        uit += QStringLiteral("[%1]").arg(zichtbaar(p.naam));
        for (const auto& [k, w] : p.waarden) uit += QStringLiteral(" %1=%2").arg(zichtbaar(k), zichtbaar(w));
    }
    return uit;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A name (UTF-8), a value (UTF-8), a value as raw UTF-16 (lone surrogates too), and a
    // whole file; separated by NUL.
    const QList<QByteArray> d = delen(data, size, 4);
    const QString utf16 = QString(reinterpret_cast<const QChar*>(d[2].constData()), d[2].size() / 2);
    const QVector<Profielsectie> geschreven{
        {QString::fromUtf8(d[0]), {{QStringLiteral("A"), QString::fromUtf8(d[1])}, {QStringLiteral("B"), utf16}}},
        {utf16, {{QStringLiteral("KolomMin"), QString::fromUtf8(d[0])}}},
    };
    const QVector<Profielsectie> terug = leesProfieltekst(schrijfProfieltekst(geschreven));
    CONTROLEER(gelijk(terug, geschreven), alsTekst(geschreven) + QStringLiteral(" -> ") + alsTekst(terug));

    // The last part as a file of its own.
    const QVector<Profielsectie> gelezen = leesProfieltekst(d[3]);
    const QVector<Profielsectie> weer = leesProfieltekst(schrijfProfieltekst(gelezen));
    CONTROLEER(gelijk(weer, gelezen), alsTekst(gelezen) + QStringLiteral(" -> ") + alsTekst(weer));
    return 0;
}
