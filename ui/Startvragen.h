#pragma once
// What Start asks before a run, with a window or without: whether to run although the list
// left the applied profile's layout, and whether a first line that looks like a header is
// to be passed over.
#include "import/Leveranciersprofiel.h"
#include "import/Vingerafdruk.h"
#include "records/Kolomtoewijzing.h"
#include "toolkit/Omgeving.h"

#include <QStringList>
#include <optional>

extern const QString kopregelvraag;
// The end of the mapping guard's question, after its finding.
extern const QString koppelingsvraag;

// What does not fit between the applied profile and the chosen list: the layout's
// differences (unless every mapped column followed its header) and mapped columns beyond
// the list. Empty without a profile or a list.
QStringList indelingswaarschuwingen(const std::optional<Leveranciersprofiel>& toegepast, const Vingerafdruk& lijst,
                                    const Kolomtoewijzing& kolommen);

// Asks about the `waarschuwingen` (false: the operator keeps the run from starting), then
// about a likely header at start line 1, which Ja passes over by starting at line 2.
bool vraagVoorStart(tk::Omgeving& omgeving, const QStringList& waarschuwingen, tk::TextBox& vanafregel,
                    const QStringList& eersteRegel, const Kolomtoewijzing& kolommen);
