// The connection string round trip: whatever the server, database, password and
// workstation are, reading the built string gives back each of them exactly and the fixed
// attributes unchanged, and nothing more. Reading any text does not crash.
#include "Fuzzhulp.h"
#include "app/Opstart.h"
#include "db/Connectionstring.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Server, database, password and workstation, separated by NUL.
    const QList<QByteArray> d = delen(data, size, 4);
    Verbindingsinstellingen v{QString::fromUtf8(d[0]), QString::fromUtf8(d[1]), QString::fromUtf8(d[2]), {}};
    const QString werkstation = QString::fromUtf8(d[3]);
    const QString connectionstring = bouwConnectionstring(v, werkstation);
    const QHash<QString, QString> terug = leesConnectionstring(connectionstring);

    const QHash<QString, QString> verwacht{
        {QStringLiteral("provider"), QStringLiteral("SQLOLEDB.1")},
        {QStringLiteral("persist security info"), QStringLiteral("False")},
        {QStringLiteral("user id"), QStringLiteral("SA")},
        {QStringLiteral("password"), v.Wachtwoord},
        {QStringLiteral("initial catalog"), v.Databasenaam},
        {QStringLiteral("data source"), v.Servernaam},
        {QStringLiteral("use procedure for prepare"), QStringLiteral("1")},
        {QStringLiteral("auto translate"), QStringLiteral("True")},
        {QStringLiteral("packet size"), QStringLiteral("4096")},
        {QStringLiteral("workstation id"), werkstation},
        {QStringLiteral("use encryption for data"), QStringLiteral("False")},
        {QStringLiteral("tag with column collation when possible"), QStringLiteral("False")},
    };
    CONTROLEER(terug == verwacht, zichtbaar(connectionstring));

    // The whole input as a connection string of its own.
    leesConnectionstring(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
