#pragma once
// What every batch command starts from, without a window: the settings' start-up (whose
// faults stop the command before it starts), the connection pool, the journals past their
// keeping time cleared, and a Stop that a signal clicks while a run or an undo writes.
#include "app/Installatie.h"
#include "app/Opstart.h"
#include "common/Codetabel.h"
#include "db/Verbindingspool.h"
#include "toolkit/Bedieningen.h"
#include "toolkit/HeadlessOmgeving.h"

#include <QString>

class Batchbasis {
public:
    explicit Batchbasis(const Installatie& installatie);
    Batchbasis(const Batchbasis&) = delete;
    Batchbasis& operator=(const Batchbasis&) = delete;

    // The settings' warnings and faults on standard error; false when there are faults.
    bool opstartGoed() const;
    const QString& connectionstring() const { return opstart.verbindingsinstellingen.Connectionstring; }
    // While a run or an undo writes, Stop acts and a wait for the database lets it in, as
    // in the window; before and after, only a stop from outside ends a wait.
    void zetBezig(bool aan);

    const Installatie& inst;
    tk::HeadlessOmgeving omgeving;
    Codetabel codetabel;
    Verbindingspool pool;
    const Opstartuitkomst opstart;
    tk::CommandButton stop{QStringLiteral("cmdStop"), QStringLiteral("Stop"), 0, 0, 0, 0};
    bool stopverzoek = false;

private:
    bool wachtenStoppen();
    bool bezig_ = false;
};

// A message box's text for the console: its lines as lines, without a last empty one.
QString berichttekst(const tk::HeadlessOmgeving::Bericht& b);
