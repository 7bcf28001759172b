#pragma once
#include "app/Installatie.h"

#include <QDateTime>
#include <QString>

// The folder of the runs' journals: "journaal" in the program folder.
QString journaalmap(const Installatie& installatie);

// Removes the journals older than `dagen` days (0: none, kept for ever), by the moment in
// their name (yyyyMMdd-HHmmss-n.sqlite), else by when they were last written. Returns how
// many went. A file that cannot be removed stays; nothing else in the folder is touched.
int ruimJournalenOp(const QString& map, int dagen, const QDateTime& nu = QDateTime::currentDateTime());
