#include "db/Verbindingspool.h"
#include "db/Databaseclients.h"

std::shared_ptr<Verbinding> Verbindingspool::verbinding(const QString& connectionstring) {
    // A connection whose file was deleted or replaced would still read the vanished one.
    if (auto it = open_.constFind(connectionstring); it != open_.cend() && (*it)->db().isOpen() && !(*it)->verweesd()) return *it;
    open_.remove(connectionstring);
    auto v = openVerbinding(keuze_, connectionstring, QStringLiteral("artikelimport-%1").arg(++volgnummer_), stopWachten);
    open_.insert(connectionstring, v);
    return v;
}
