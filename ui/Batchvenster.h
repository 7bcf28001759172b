#pragma once
// What every batch command does with its headless window alike.
#include "toolkit/HeadlessOmgeving.h"

#include <QString>

class frmMain;

// The settings' faults stop every batch command before it starts: the warnings and the
// faults on standard error; false when there are faults.
bool opstartGoed(const QStringList& waarschuwingen, const QStringList& fouten);
bool opstartGoed(const frmMain& venster);

// A message box's text for the console: its lines as lines, without a last empty one.
QString berichttekst(const tk::HeadlessOmgeving::Bericht& b);
