#include "app/Decimaalteken.h"

#include <QLocale>

QString decimaaltekenregel() { return QStringLiteral("Decimaalteken: '") + QLocale().decimalPoint() + u'\''; }
