#pragma once
// Which ODBC driver reaches the host's SQL Server, and what its connection text may say.
#include <QString>
#include <QStringList>

// The ODBC drivers installed on this machine, by the names they are registered under
// (on Windows the registry key the Driver Manager lists, odbcinst.ini under unixODBC).
QStringList geinstalleerdeOdbcStuurprogrammas();

// The driver to use: the installation's OdbcStuurprogramma when it names one; unset, on
// Windows the newest of Microsoft's drivers that is installed ("SQL Server" comes with every
// Windows, so it is the last resort even when the list lacks it), elsewhere FreeTDS.
QString kiesOdbcStuurprogramma(const QString& ingesteld, const QStringList& geinstalleerd, bool windows);

// FreeTDS takes its own keys (Port, TDS_Version, ClientCharset); Microsoft's drivers take
// the server as SQL Server's clients write it (host\instance, host,port).
bool isFreeTds(const QString& stuurprogramma);
