#pragma once
#include "common/Stappen.h"
#include "db/Catalogus.h"
#include "db/Recordset.h"
#include "db/Verbindingspool.h"
#include "records/ImportRegel.h"
#include "records/Kolomtoewijzing.h"
#include "records/Opties.h"

#include <QDateTime>
#include <cstdint>
#include <optional>

// Internal numbers of the surcharge articles, looked up once per run; 0: none in the host.
struct Toeslagartikelen {
    int32_t loodtoeslag = 0;
    int32_t verwbijdrage = 0;
    int32_t statiegeld = 0;
};

// What the writers need of the run.
struct Schrijfcontext {
    Verbindingspool& pool;
    const QString& connectionstring;
    const Catalogus& catalogus;
    const Kolomtoewijzing& kolommen;
    const Opties& opties;
    Stappen& stappen;
    // The moment of writing the rows get: one per transaction block (the run sets it when a
    // block opens), so that a block's rows say the same time and the clock is read once;
    // none set: the clock at each assignment.
    const QDateTime* moment = nullptr;
};

inline QDateTime schrijfmoment(const Schrijfcontext& ctx) {
    return ctx.moment && ctx.moment->isValid() ? *ctx.moment : QDateTime::currentDateTime();
}

// The update condition "the field is mapped", for a member that was read on its line (one
// that failed keeps what is stored). The mapped test is a step: a box that cannot be read
// fails it, and a failing test takes its yes-branch.
inline bool gelezenEnGemapt(const ImportRegel& r, Veld v, Schrijfcontext& ctx) {
    return !r.mislukt(v) && ctx.stappen.test(veldinfo(v).naam, [&] { return ctx.kolommen.gemapt(v); });
}

// One column assignment as a step: the value is computed inside the step, so a value that
// cannot be computed or stored is recorded and leaves the column as it was.
// The writers' column names are literals that come back line after line: each becomes a
// QString once.
const QString& kolomnaam(const char* literal);

template <class Waarde>
bool wijsToe(Stappen& s, Recordset& rs, const char* kolom, Waarde&& waarde) {
    const QString& naam = kolomnaam(kolom);
    return s.stap(naam, [&] { rs.zetVeld(naam, QVariant(waarde())); });
}

// A price column of the record set's current row (or of the row being added), for the
// report; empty when it is null or cannot be read. Not a step: it counts nothing.
inline std::optional<double> leesPrijs(const Recordset& rs, const char* kolom) {
    try {
        const QVariant w = rs.veld(QLatin1String(kolom));
        bool ok = false;
        const double d = w.toDouble(&ok);
        if (!w.isNull() && ok) return d;
    } catch (const Fout&) {
    }
    return std::nullopt;
}
