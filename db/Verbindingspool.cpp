#include "db/Verbindingspool.h"
#include "db/Databaseclients.h"

std::shared_ptr<Verbinding> Verbindingspool::verbinding(const QString& cs) {
    // A connection whose file was deleted or replaced would still read the vanished one.
    if (auto it = open_.constFind(cs); it != open_.cend() && (*it)->db().isOpen() && !(*it)->verweesd()) return *it;
    open_.remove(cs);
    auto v = openVerbinding(keuze_, cs, QStringLiteral("artikelimport-%1").arg(++volgnummer_), stopWachten);
    open_.insert(cs, v);
    return v;
}
