#include "db/Schrijfmodus.h"

namespace {
// Leaving WAL needs the database to itself for a moment: a reader of the host application
// is waited for this long, then the mode stays and the next run's end tries again.
constexpr int wachtOpJournaalMs = 2000;
} // namespace

Schrijfmodus::Schrijfmodus(std::shared_ptr<Verbinding> v, bool duurzaam) : verbinding_(std::move(v)), v_(*verbinding_) {
    if (!vermogens(v_.dialect()).walJournaal) return;
    // "main." everywhere: without it a PRAGMA also changes the run's attached journal.
    journaalmodus_ = v_.pragma(QStringLiteral("PRAGMA main.journal_mode")).toLower();
    synchroon_ = v_.pragma(QStringLiteral("PRAGMA main.synchronous"));
    // Switching needs the lock: while another program holds it the file keeps its mode
    // (both work), rather than the run waiting for it.
    if (journaalmodus_ != QLatin1String("wal")) v_.pragma(QStringLiteral("PRAGMA main.journal_mode=WAL"));
    v_.pragma(duurzaam ? QStringLiteral("PRAGMA main.synchronous=FULL") : QStringLiteral("PRAGMA main.synchronous=NORMAL"));
}

Schrijfmodus::~Schrijfmodus() {
    // A file deleted or replaced meanwhile is left alone: leaving WAL would write into the
    // vanished file and remove the WAL by its name.
    if (!vermogens(v_.dialect()).walJournaal || !v_.isOpen() || v_.bestandVerplaatst()) return;
    if (!synchroon_.isEmpty()) v_.pragma(QStringLiteral("PRAGMA main.synchronous=") + synchroon_);
    // Only a name SQLite itself gave goes back into SQL text.
    static const QStringList modi{QStringLiteral("delete"), QStringLiteral("truncate"), QStringLiteral("persist"),
                                  QStringLiteral("memory"), QStringLiteral("off")};
    if (modi.contains(journaalmodus_))
        v_.pragma(QStringLiteral("PRAGMA main.journal_mode=") + journaalmodus_, wachtOpJournaalMs);
}
