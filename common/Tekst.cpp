/*
 * Small helpers for lines of text: adding a line, trimming, and finding white space or control
 * characters.
 */
#include "common/Tekst.h"

namespace tekst {

void VoegRegelToe(QString& tekst, const QString& regel) {
    tekst += regel;
    tekst += QStringLiteral("\r\n");
}

// Strips only U+0020; a TAB or no-break space at the edge stays, and heeftRandwit still reports
// it.
QString trimSpaties(const QString& t) {
    qsizetype begin = 0, eind = t.size();
    while (begin < eind && t[begin] == u' ') ++begin;
    while (eind > begin && t[eind - 1] == u' ') --eind;
    return t.mid(begin, eind - begin);
}

bool heeftRandwit(const QString& t) { return !t.isEmpty() && (t.front().isSpace() || t.back().isSpace()); }

// Describes the first control character only, counting places from 1: "AB", TAB, "C" gives "TAB
// (U+0009) op plaats 3". An empty result means there is none.
QString stuurteken(const QString& t) {
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (t[i].category() != QChar::Other_Control) continue;
        const char* naam = c == 0 ? "NUL" : c == 9 ? "TAB" : c == 10 ? "LF" : c == 13 ? "CR" : c == 27 ? "ESC" : c == 127 ? "DEL" : nullptr;
        const QString code = QStringLiteral("U+") + QStringLiteral("%1").arg(unsigned(c), 4, 16, QLatin1Char('0')).toUpper();
        return (naam ? QStringLiteral("%1 (%2)").arg(QLatin1String(naam), code) : code) +
               QStringLiteral(" op plaats %1").arg(i + 1);
    }
    return {};
}

} // namespace tekst
