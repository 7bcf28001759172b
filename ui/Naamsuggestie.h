#pragma once
// A name the operator typed that is not one of the valid ones: what it was most likely meant
// to be, said beside the error.
#include <QString>
#include <QStringList>

// `melding`, followed by "; bedoelt u "X"?" when a valid name is close to `naam`.
QString metSuggestie(const QString& melding, const QString& naam, const QStringList& geldig);
// The valid name in its own spelling, found without regard to case; empty when unknown.
QString vindNaam(const QString& naam, const QStringList& geldig);
