#pragma once
// The report's CSV (UTF-8, ";"): its header, and what the rows share with the report.
#include "records/Schrijfuitkomst.h"

#include <QByteArray>

// The first row, behind a byte-order mark; `nummerkop` names the first column.
QByteArray verslagkop(const QString& nummerkop);
// The decimal symbol of the prices: the regional one, where it is a single ASCII character.
char regionaalDecimaalteken();
// "aangemaakt", "bijgewerkt" or "niets".
const char* geschrevenLetterlijk(Schrijfuitkomst::Soort s);
