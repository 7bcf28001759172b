/*
 * Reduces text to permitted characters. Three filters pass a test per character to one shared
 * loop; FilterTekst has its own loop, because it may put one or two base letters in place of a
 * character. grondletter and FilterTekst use the same whitelist, so a replacement never brings in
 * a character that the filter itself would drop.
 */
#include "common/Filters.h"
#include "common/Fout.h"

#include <QHash>

namespace filters {
namespace {

// Houd is called once per character and returns true to keep it. The length is tested before
// anything is built, so a text that is too long gives no partial result.
template <class Houd>
QString filter(const QString& t, Houd houd) {
    if (t.size() > 32767) throw Fout(QStringLiteral("Overloop: tekst langer dan 32767 tekens"));
    QString uit;
    uit.reserve(t.size());
    for (const QChar c : t)
        if (houd(c)) uit += c;
    return uit;
}

// Only ASCII digits; QChar::isDigit would also accept those of other scripts.
bool isCijfer(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

const QString& tekstWhitelist() {
    static const QString lijst = QString::fromUtf8(
        " ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!@#$%^()-_+=[]{};:<>,./?|\\~`"
        "üéâäàåçêëèÄÅÉæÆôöòûùÿÖÜáíóú");
    return lijst;
}

// Selects characters without checking that they form a number: "1-2.3a" gives "1-2.3".
QString FilterGetal(const QString& t) {
    return filter(t, [](QChar c) { return isCijfer(c) || c == u'.' || c == u'-'; });
}

// Looks in the fixed table first, then decomposes: "Č" becomes "C" plus a combining caron, and
// dropping the mark leaves "C". Half of a surrogate pair is no letter and gives nothing.
QString grondletter(QChar c) {
    if (!c.isLetter()) return {};
    // Letters whose base is not a decomposition of theirs.
    static const QHash<char16_t, QString> eigen = {
        {u'\u00DF', QStringLiteral("ss")}, {u'\u1E9E', QStringLiteral("SS")}, {u'\u00F8', QStringLiteral("o")},
        {u'\u00D8', QStringLiteral("O")},  {u'\u0142', QStringLiteral("l")},  {u'\u0141', QStringLiteral("L")},
        {u'\u0111', QStringLiteral("d")},  {u'\u0110', QStringLiteral("D")},  {u'\u00F0', QStringLiteral("d")},
        {u'\u0127', QStringLiteral("h")},  {u'\u0126', QStringLiteral("H")},  {u'\u0131', QStringLiteral("i")},
        {u'\u0167', QStringLiteral("t")},  {u'\u0166', QStringLiteral("T")},  {u'\u0153', QStringLiteral("oe")},
        {u'\u0152', QStringLiteral("OE")},
    };
    const auto it = eigen.constFind(c.unicode());
    QString basis;
    if (it != eigen.cend()) {
        basis = *it;
    } else {
        // The letter without its accents and marks (compatibility forms too: "ﬁ" is "fi").
        for (const QChar d : QString(c).normalized(QString::NormalizationForm_KD))
            if (d.category() != QChar::Mark_NonSpacing && d.category() != QChar::Mark_SpacingCombining &&
                d.category() != QChar::Mark_Enclosing)
                basis += d;
    }
    // A letter that comes out unchanged has no simpler base to offer.
    if (basis.isEmpty() || basis == QString(c)) return {};
    const QString& lijst = tekstWhitelist();
    // All or nothing: one base character off the list rejects the whole replacement, so a Greek
    // "ά" gives nothing rather than "α".
    for (const QChar b : basis)
        if (!lijst.contains(b) || !b.isLetter()) return {};
    return basis;
}

QString FilterTekst(const QString& t, bool* grondletters) {
    if (t.size() > 32767) throw Fout(QStringLiteral("Overloop: tekst langer dan 32767 tekens"));
    const QString& lijst = tekstWhitelist();
    QString uit;
    uit.reserve(t.size());
    bool vervangen = false;
    for (const QChar c : t) {
        if (lijst.contains(c)) {
            uit += c;
        } else if (c.unicode() >= 0x80) {
            // Reached only from 0x80 up: every ASCII letter is on the list, so an ASCII character
            // off it has no base letter and is dropped.
            const QString b = grondletter(c);
            vervangen |= !b.isEmpty();
            uit += b;
        }
    }
    // Written on every normal return, false included, so the caller need not clear it first; after
    // a Fout it is untouched.
    if (grondletters) *grondletters = vervangen;
    return uit;
}

QString VerwijderSpecialeTekens(const QString& t) {
    return filter(t, [](QChar c) { return c != u'"' && c != u'&' && c != u'\'' && c != u'*'; });
}

QString FilterCijfersHoofdletters(const QString& t) {
    return filter(t, [](QChar c) { return isCijfer(c) || (c >= u'A' && c <= u'Z'); });
}

} // namespace filters
