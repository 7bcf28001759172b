#include "common/Filters.h"
#include "common/Fout.h"

namespace filters {
namespace {

template <class Houd>
QString filter(const QString& t, Houd houd) {
    if (t.size() > 32767) throw Fout(QStringLiteral("Overloop: tekst langer dan 32767 tekens"));
    QString uit;
    uit.reserve(t.size());
    for (const QChar c : t)
        if (houd(c)) uit += c;
    return uit;
}

bool isCijfer(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

const QString& tekstWhitelist() {
    static const QString lijst = QString::fromUtf8(
        " ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!@#$%^()-_+=[]{};:<>,./?|\\~`"
        "üéâäàåçêëèÄÅÉæÆôöòûùÿÖÜáíóú");
    return lijst;
}

QString FilterGetal(const QString& t) {
    return filter(t, [](QChar c) { return isCijfer(c) || c == u'.' || c == u'-'; });
}

QString FilterTekst(const QString& t) {
    const QString& lijst = tekstWhitelist();
    return filter(t, [&](QChar c) { return lijst.contains(c); });
}

QString VerwijderSpecialeTekens(const QString& t) {
    return filter(t, [](QChar c) { return c != u'"' && c != u'&' && c != u'\'' && c != u'*'; });
}

QString FilterCijfersHoofdletters(const QString& t) {
    return filter(t, [](QChar c) { return isCijfer(c) || (c >= u'A' && c <= u'Z'); });
}

} // namespace filters
