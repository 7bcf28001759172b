#include "db/Odbcdiagnose.h"

#ifdef _WIN32
#include <windows.h>
#endif
#include <sql.h>
#include <sqlext.h>

static_assert(odbcStatement == SQL_HANDLE_STMT && odbcVerbinding == SQL_HANDLE_DBC);

Odbcdiagnose leesOdbcdiagnose(short soort, void* handle) {
    Odbcdiagnose uit;
    if (!handle) return uit;
    for (SQLSMALLINT i = 1; i < 32; ++i) {
        SQLCHAR staat[SQL_SQLSTATE_SIZE + 1] = {};
        SQLINTEGER native = 0;
        SQLCHAR tekst[1024];
        SQLSMALLINT lengte = 0;
        const SQLRETURN r = SQLGetDiagRec(soort, handle, i, staat, &native, tekst, SQLSMALLINT(sizeof tekst), &lengte);
        if (!SQL_SUCCEEDED(r)) break;
        const QString st = QString::fromLatin1(reinterpret_cast<const char*>(staat));
        if (uit.sqlstate.isEmpty() && !st.startsWith(QLatin1String("01"))) {
            uit.sqlstate = st;
            uit.native = int(native);
        }
        const QString t = QString::fromUtf8(reinterpret_cast<const char*>(tekst),
                                            std::min<int>(lengte, int(sizeof tekst) - 1));
        if (!t.isEmpty() && !uit.tekst.contains(t)) uit.tekst += (uit.tekst.isEmpty() ? QString() : QStringLiteral(" ")) + t;
    }
    return uit;
}

Odbcdiagnose leesOdbcdiagnose(short soort, const QVariant& h) {
    if (!h.isValid() || h.metaType().sizeOf() != int(sizeof(void*))) return {};
    const QByteArrayView type(h.typeName());
    if (type != "void*" && type != "SQLHANDLE") return {};
    return leesOdbcdiagnose(soort, *static_cast<void* const*>(h.constData()));
}
