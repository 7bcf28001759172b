#pragma once
#include <QString>

// Without a display Qt aborts the process while constructing the application object. These
// let the program say instead, in Dutch, that the window cannot open and how to run in batch.

// Whether a window can open here; asked before the application object exists.
bool beeldschermBeschikbaar();

// The hint for the operator, with the reason in brackets.
QString geenBeeldschermMelding(const QString& reden);

// While on, Qt's fatal "no platform plugin" message becomes the hint and exit code 2: for a
// display that is named but cannot be reached.
void vangGeenBeeldscherm(bool aan);
