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

// The first control character of the text (C0, DEL or C1), described for a message:
// "TAB (U+0009) op plaats 4"; empty when there is none. A name or path holding one is no
// name: a NUL cuts it short on its way to the file system or the driver.
QString stuurteken(const QString& t);

} // namespace tekst
