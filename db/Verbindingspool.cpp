#include "db/Verbindingspool.h"
#include "db/Databaseclients.h"

std::shared_ptr<Verbinding> Verbindingspool::verbinding(const QString& cs) {
    if (auto it = open_.constFind(cs); it != open_.cend() && (*it)->db().isOpen()) return *it;
    open_.remove(cs);
    auto v = openVerbinding(keuze_, cs, QStringLiteral("artikelimport-%1").arg(++volgnummer_), stopWachten);
    open_.insert(cs, v);
    return v;
}
