#include "db/Odbcstuurprogramma.h"

#ifdef Q_OS_WIN
#include <QSettings>

QStringList geinstalleerdeOdbcStuurprogrammas() {
    // What the Driver Manager itself lists: the values of "ODBC Drivers" that say "Installed",
    // in the 64-bit view (this is a 64-bit program, its drivers are the 64-bit ones). Read
    // here rather than through SQLDrivers, which Wine hands to the host's unixODBC.
    QSettings lijst(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\ODBC\\ODBCINST.INI\\ODBC Drivers"),
                    QSettings::Registry64Format);
    QStringList uit;
    for (const QString& naam : lijst.childKeys())
        if (lijst.value(naam).toString().compare(QLatin1String("Installed"), Qt::CaseInsensitive) == 0) uit << naam;
    return uit;
}

#else
#include <sql.h>
#include <sqlext.h>

#include <array>

QStringList geinstalleerdeOdbcStuurprogrammas() {
    QStringList uit;
    SQLHENV env = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) return uit;
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    std::array<SQLWCHAR, 512> naam{};
    std::array<SQLWCHAR, 2048> kenmerken{};
    SQLSMALLINT naamlengte = 0, kenmerklengte = 0;
    SQLUSMALLINT richting = SQL_FETCH_FIRST;
    while (SQL_SUCCEEDED(SQLDriversW(env, richting, naam.data(), SQLSMALLINT(naam.size()), &naamlengte,
                                     kenmerken.data(), SQLSMALLINT(kenmerken.size()), &kenmerklengte))) {
        // SQLWCHAR is UTF-16 with unixODBC's default build.
        uit << QString::fromUtf16(reinterpret_cast<const char16_t*>(naam.data()),
                                  qMin<qsizetype>(naamlengte, qsizetype(naam.size()) - 1));
        richting = SQL_FETCH_NEXT;
    }
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return uit;
}
#endif

QString kiesOdbcStuurprogramma(const QString& ingesteld, const QStringList& geinstalleerd, bool windows) {
    if (!ingesteld.trimmed().isEmpty()) return ingesteld.trimmed();
    if (!windows) return QStringLiteral("FreeTDS");
    for (const char* nieuwste : {"ODBC Driver 18 for SQL Server", "ODBC Driver 17 for SQL Server"})
        if (geinstalleerd.contains(QLatin1String(nieuwste), Qt::CaseInsensitive)) return QLatin1String(nieuwste);
    return QStringLiteral("SQL Server");
}

bool isFreeTds(const QString& stuurprogramma) {
    return stuurprogramma.contains(QLatin1String("freetds"), Qt::CaseInsensitive) ||
           stuurprogramma.contains(QLatin1String("libtdsodbc"), Qt::CaseInsensitive);
}
