#pragma once
#include "db/Databasekeuze.h"
#include "db/Verbinding.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

// One open connection per distinct connection string, reused by every record set.
class Verbindingspool {
public:
    explicit Verbindingspool(Databasekeuze keuze) : keuze_(std::move(keuze)) {}
    ~Verbindingspool() { open_.clear(); }
    Verbindingspool(const Verbindingspool&) = delete;
    Verbindingspool& operator=(const Verbindingspool&) = delete;

    // Opens the connection on first use; throws Omgevingsfout with the driver's message.
    std::shared_ptr<Verbinding> verbinding(const QString& connectionstring);
    // The client and how it is reached, as the pool opens its connections.
    const Databasekeuze& keuze() const { return keuze_; }
    // Drops a connection that failed, so that the next open makes a new one.
    void laatVallen(const QString& connectionstring) { open_.remove(connectionstring); }

    // Sees every SQL text as a record set sends it (before any rewrite for SQLite).
    std::function<void(const QString&)> bijSql;
    // Asked while a connection waits for a server's login or another program's lock: true
    // gives the wait up (Onderbreking). Set before the first connection opens.
    std::function<bool()> stopWachten;

private:
    Databasekeuze keuze_;
    QHash<QString, std::shared_ptr<Verbinding>> open_;
    int volgnummer_ = 0;
};
