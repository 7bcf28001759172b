/*
 * Collects the diagnostic records of an ODBC handle into one Odbcdiagnose. The overload for a
 * QVariant checks and unpacks the handle, then calls the one for a raw handle, which has
 * diagnoserecord fetch record after record until there is none. Without a usable handle the result
 * stays empty, so callers can test sqlstate.
 */
#include "db/Odbcdiagnose.h"

#ifdef _WIN32
#include <windows.h>
#endif
#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <iterator>

// The header repeats these numbers to spare its users the ODBC headers; the build stops if they
// ever differ from sql.h.
static_assert(odbcStatement == SQL_HANDLE_STMT && odbcVerbinding == SQL_HANDLE_DBC);

namespace {

// One diagnostic record: its SQLSTATE, native code and text. Windows' headers build for
// UNICODE, where only the wide form takes Qt's strings; unixODBC's narrow form gives UTF-8.
bool diagnoserecord(short soort, void* handle, SQLSMALLINT i, QString& staat, SQLINTEGER& native, QString& tekst) {
#ifdef Q_OS_WIN
    SQLWCHAR st[SQL_SQLSTATE_SIZE + 1] = {};
    SQLWCHAR t[1024];
    SQLSMALLINT lengte = 0;
    const SQLRETURN r = SQLGetDiagRecW(soort, handle, i, st, &native, t, SQLSMALLINT(std::size(t)), &lengte);
    if (!SQL_SUCCEEDED(r)) return false;
    staat = QString::fromUtf16(reinterpret_cast<const char16_t*>(st));
    // A text too long for the buffer still counts as success, and lengte then holds its full
    // length: with 1500 reported, only the 1023 characters before the closing zero are read.
    tekst = QString::fromUtf16(reinterpret_cast<const char16_t*>(t), std::clamp<int>(lengte, 0, int(std::size(t)) - 1));
#else
    SQLCHAR st[SQL_SQLSTATE_SIZE + 1] = {};
    SQLCHAR t[1024];
    SQLSMALLINT lengte = 0;
    const SQLRETURN r = SQLGetDiagRec(soort, handle, i, st, &native, t, SQLSMALLINT(sizeof t), &lengte);
    if (!SQL_SUCCEEDED(r)) return false;
    staat = QString::fromLatin1(reinterpret_cast<const char*>(st));
    tekst = QString::fromUtf8(reinterpret_cast<const char*>(t), std::clamp<int>(lengte, 0, int(sizeof t) - 1));
#endif
    return true;
}

} // namespace

Odbcdiagnose leesOdbcdiagnose(short soort, void* handle) {
    Odbcdiagnose uit;
    if (!handle) return uit;
    // Records are numbered from 1. The upper bound ends the loop even if a driver keeps returning
    // records.
    for (SQLSMALLINT i = 1; i < 32; ++i) {
        QString st, t;
        SQLINTEGER native = 0;
        if (!diagnoserecord(soort, handle, i, st, native, t)) break;
        // The state and the native number are taken together, from the same record: after 01000
        // and then 42000, both come from the second.
        if (uit.sqlstate.isEmpty() && !st.startsWith(QLatin1String("01"))) {
            uit.sqlstate = st;
            uit.native = int(native);
        }
        // A text already contained in the joined text is skipped, so repeated records do not
        // repeat the message.
        if (!t.isEmpty() && !uit.tekst.contains(t)) uit.tekst += (uit.tekst.isEmpty() ? QString() : QStringLiteral(" ")) + t;
    }
    return uit;
}

Odbcdiagnose leesOdbcdiagnose(short soort, const QVariant& h) {
    // Size and type name are both checked before the cast below, which reads the variant's storage
    // as a pointer. constData() points to the stored handle, hence the dereference.
    if (!h.isValid() || h.metaType().sizeOf() != int(sizeof(void*))) return {};
    const QByteArrayView type(h.typeName());
    if (type != "void*" && type != "SQLHANDLE") return {};
    return leesOdbcdiagnose(soort, *static_cast<void* const*>(h.constData()));
}
