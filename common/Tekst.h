#pragma once
#include <QString>

namespace tekst {

// Appends a line and CR LF: SQL text and multi-line messages are built this way.
void VoegRegelToe(QString& tekst, const QString& regel);

// Removes leading and trailing blanks (character 32) only; a TAB stays.
QString trimSpaties(const QString& t);

// Whether the text begins or ends with white space of any kind (blank, TAB, NBSP, line
// end, ...): what QString::trimmed() would take away.
bool heeftRandwit(const QString& t);

} // namespace tekst
