#include "common/Tekst.h"

namespace tekst {

void VoegRegelToe(QString& tekst, const QString& regel) {
    tekst += regel;
    tekst += QStringLiteral("\r\n");
}

QString trimSpaties(const QString& t) {
    qsizetype begin = 0, eind = t.size();
    while (begin < eind && t[begin] == u' ') ++begin;
    while (eind > begin && t[eind - 1] == u' ') --eind;
    return t.mid(begin, eind - begin);
}

bool heeftRandwit(const QString& t) { return !t.isEmpty() && (t.front().isSpace() || t.back().isSpace()); }

} // namespace tekst
