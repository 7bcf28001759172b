#pragma once
#include <QByteArray>
#include <QDateTime>

// A moment as ISO 8601 text with milliseconds, UTF-8: exactly what
// QDateTime::toString(Qt::ISODateWithMs) gives, made without it for local times. The
// journal writes a moment for nearly every row, and Qt's own formatting was a tenth of a
// run's work.
QByteArray isoMoment(const QDateTime& d);
