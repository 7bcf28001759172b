/*
 * Runs the blocking ODBC login on a second thread while the caller polls for its end. Both sides
 * hold the shared Proef, and the outcome crosses over under its mutex. A finished login is joined
 * and its result handed on; an abandoned one is detached.
 */
#include "db/Aanmeldproef.h"
#include "common/Fout.h"

#ifdef _WIN32
#include <windows.h>
#endif
#include <sql.h>
#include <sqlext.h>

#include <chrono>
#include <condition_variable>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {

// Owned jointly by caller and thread, so it outlives whichever leaves first. gelukt and fout mean
// something only once klaar is true.
struct Proef {
    std::mutex slot;
    std::condition_variable klaarSein;
    bool klaar = false;
    bool gelukt = false;
    Odbcdiagnose fout;
};

void meldAan(const QString& tekst, int timeout, Proef& p) {
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    bool gelukt = false;
    Odbcdiagnose fout;
    if (SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)) &&
        SQL_SUCCEEDED(SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0)) &&
        SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc))) {
        // Must precede the connect, whose wait it bounds, in seconds.
        SQLSetConnectAttr(dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(static_cast<SQLLEN>(timeout)), 0);
        // The wide form, as QtSql's own open uses it: a password beyond ASCII reaches the
        // driver the same way in both.
        static_assert(sizeof(SQLWCHAR) == sizeof(char16_t));
        std::u16string breed = tekst.toStdU16String();
        SQLWCHAR uit[1024];
        SQLSMALLINT lengte = 0;
        const SQLRETURN r = SQLDriverConnectW(dbc, nullptr, reinterpret_cast<SQLWCHAR*>(breed.data()),
                                              SQLSMALLINT(breed.size()), uit, SQLSMALLINT(std::size(uit)), &lengte,
                                              SQL_DRIVER_NOPROMPT);
        gelukt = SQL_SUCCEEDED(r);
        // The diagnostics hang on the connection handle, so they are read before it is freed
        // below.
        if (gelukt) SQLDisconnect(dbc);
        else fout = leesOdbcdiagnose(SQL_HANDLE_DBC, dbc);
    } else {
        fout.tekst = QStringLiteral("De ODBC-omgeving kan niet worden gemaakt");
    }
    // Connection before environment: ODBC refuses to free an environment that still has
    // connections.
    if (dbc != SQL_NULL_HDBC) SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    if (env != SQL_NULL_HENV) SQLFreeHandle(SQL_HANDLE_ENV, env);
    // Locked only now: held during the login, it would block the caller's polling.
    std::lock_guard<std::mutex> slot(p.slot);
    p.klaar = true;
    p.gelukt = gelukt;
    p.fout = std::move(fout);
    p.klaarSein.notify_all();
}

} // namespace

bool probeerAanmelding(const QString& odbcTekst, int timeout, const std::function<bool()>& stoppen, Odbcdiagnose& fout) {
    auto proef = std::make_shared<Proef>();
    // Everything is captured by value, since a detached thread outlives this call's arguments.
    std::thread draad([tekst = odbcTekst, timeout, proef] { meldAan(tekst, timeout, *proef); });
    std::unique_lock<std::mutex> slot(proef->slot);
    while (!proef->klaar) {
        proef->klaarSein.wait_for(slot, std::chrono::milliseconds(50));
        if (proef->klaar) break;
        // stoppen runs unlocked, so a slow answer does not keep the thread from reporting.
        slot.unlock();
        const bool stop = stoppen && stoppen();
        slot.lock();
        // A login that finished while stoppen ran still counts: its result is returned despite the
        // stop.
        if (stop && !proef->klaar) {
            // The driver cannot be interrupted in its login: the thread ends at its time-out,
            // holding only its own copy of the text and its own handles.
            draad.detach();
            throw Onderbreking();
        }
    }
    slot.unlock();
    draad.join();
    fout = proef->fout;
    return proef->gelukt;
}
