/*
 * Gives the tests one set of operating-system helpers in two versions, of which Q_OS_WIN selects
 * one at compile time. The Linux version works with file modes, signals and /proc, the Windows
 * version with open handles. What has no Windows counterpart does nothing, reports a test failure
 * or returns false, so that a test can ask first and skip. Ontoegankelijk and AlleenLezen change
 * the access in their constructor and put it back in their destructor, so their scope must cover
 * the access under test.
 */
#include "Systeem.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QFile>
#include <QFileInfo>
#include <atomic>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

QString natief(const QString& pad) { return QDir::toNativeSeparators(pad); }



#ifdef Q_OS_WIN

// A Windows program reads the user's regional settings, which Wine takes from the locale
// of the whole run (scripts/windows.sh runs the tests as a Dutch workstation).
void zetRegio(QProcessEnvironment&, const QString&) {}

QString alsTekst(const QByteArray& uitvoer) { return QString::fromUtf8(uitvoer).replace(QLatin1String("\r\n"), QLatin1String("\n")); }

// Named pipes live in a namespace of their own, so the folder is not used. Process id and counter
// keep names apart between processes and calls: the second pipe of process 1234 is
// artikelimport-1234-2\pijp.
QString maakPijp(const QString&) {
    static std::atomic<int> volgnummer{0};
    const QString pad = QStringLiteral("\\\\.\\pipe\\artikelimport-%1-%2\\pijp").arg(GetCurrentProcessId()).arg(++volgnummer);
    // Left open: the server end of the pipe lives as long as the test process.
    const HANDLE h = CreateNamedPipeW(reinterpret_cast<const wchar_t*>(pad.utf16()), PIPE_ACCESS_DUPLEX,
                                      PIPE_TYPE_BYTE | PIPE_WAIT, PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) ADD_FAILURE() << "CreateNamedPipe: " << GetLastError();
    return pad;
}

QString pijpGeweigerd() { return QStringLiteral("pijp is een pijp, geen gewoon bestand"); }
QString eindeloosApparaat() { return QStringLiteral("NUL"); }

bool leesrechtenGelden() { return false; }

void onderbreek(QProcess&) {}
// Fails aloud where the signal functions do nothing: a test that gets here would otherwise go on
// with a disk that is not full.
void vulSchijf(const QString&) { ADD_FAILURE() << "no full disk to simulate"; }
void vraagTeStoppen(QProcess&) {}

Ontoegankelijk::Ontoegankelijk(const QString& bestand, const QString& map) : bestand_(bestand), map_(map) {
    // The share mode 0 refuses other opens of the file until this handle is closed.
    handle_ = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(bestand).utf16()), GENERIC_READ, 0,
                          nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) ADD_FAILURE() << "CreateFile: " << GetLastError();
}

Ontoegankelijk::~Ontoegankelijk() {
    // CreateFileW reports failure with INVALID_HANDLE_VALUE, not with null.
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
}

// A read-only attribute set now does not stop the connection opened before: it writes on
// through its handle. There is no counterpart.
AlleenLezen::AlleenLezen(const QString& bestand, const QString& map) : bestand_(bestand), map_(map) {}
AlleenLezen::~AlleenLezen() = default;
bool AlleenLezen::werkt() const { return false; }

#else

// LC_ALL outranks LC_NUMERIC, so it has to go before the new value can count.
void zetRegio(QProcessEnvironment& omgeving, const QString& naam) {
    omgeving.remove("LC_ALL");
    omgeving.insert("LC_NUMERIC", naam);
}

QString alsTekst(const QByteArray& uitvoer) { return QString::fromUtf8(uitvoer); }

QString maakPijp(const QString& map) {
    const QString pad = QDir(map).filePath(QStringLiteral("pijp"));
    // mkfifo refuses a name that exists, so a second call for the same folder is a test failure.
    EXPECT_EQ(mkfifo(QFile::encodeName(pad).constData(), 0600), 0);
    return pad;
}

QString pijpGeweigerd() { return QStringLiteral("pijp is een pijp (FIFO), geen gewoon bestand"); }
QString eindeloosApparaat() { return QStringLiteral("/dev/zero"); }

bool leesrechtenGelden() { return geteuid() != 0; } // root reads everything

// The child must be running: processId() is 0 otherwise, and kill() with 0 signals the caller's
// own process group.
void onderbreek(QProcess& p) { ::kill(static_cast<pid_t>(p.processId()), SIGINT); }

// Finds the descriptor this process has open on `pad` and points it at /dev/full. The code that
// writes keeps its descriptor number and gets "no space left" from its next write to it.
void vulSchijf(const QString& pad) {
    const int vol = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(vol, 0);
    int gevonden = 0;
    for (const QString& fd : QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char doel[4096];
        const ssize_t n = ::readlink(QFile::encodeName("/proc/self/fd/" + fd).constData(), doel, sizeof doel - 1);
        // readlink adds no terminating zero, so the length n is passed on. The kernel gives an
        // absolute path with links resolved, and `pad` must be written the same way to match.
        if (n <= 0 || QFile::decodeName(QByteArray(doel, n)) != pad) continue;
        // dup2 closes the file behind this number and puts /dev/full in its place in one step.
        ASSERT_GE(::dup2(vol, fd.toInt()), 0);
        ++gevonden;
    }
    // Zero means the file was not open under this path; more than one means that several
    // descriptors were redirected.
    EXPECT_EQ(gevonden, 1);
    ::close(vol);
}
void vraagTeStoppen(QProcess& p) { ::kill(static_cast<pid_t>(p.processId()), SIGTERM); }

// Root is not stopped by a file's mode: then the thread's file-system identity is an
// ordinary user's meanwhile.
AlleenLezen::AlleenLezen(const QString& bestand, const QString& map) : bestand_(bestand), map_(map) {
    ::chmod(QFile::encodeName(bestand_).constData(), 0444);
    if (geteuid() == 0) {
        ::chmod(QFile::encodeName(map_).constData(), 0777);
        // This affects the calling thread, so the access under test must happen there. The folder
        // was opened to everyone first, because the ordinary user must still be able to pass
        // through it.
        setfsuid(65534);
    }
}

bool AlleenLezen::werkt() const { return true; }

Ontoegankelijk::Ontoegankelijk(const QString& bestand, const QString& map) : bestand_(bestand), map_(map) {
    // Mode 0 shuts out the owner as well, which is enough when the tests do not run as root.
    EXPECT_EQ(::chmod(QFile::encodeName(bestand_).constData(), 0), 0);
    if (geteuid() == 0) {
        ::chmod(QFile::encodeName(map_).constData(), 0777);
        setfsuid(65534);
    }
}

Ontoegankelijk::~Ontoegankelijk() {
    // geteuid() still gives 0 here, since setfsuid leaves the effective user alone. The identity
    // goes back first: as the ordinary user, chmod on root's files would be refused. The modes set
    // next are fixed values, not the ones found earlier.
    if (geteuid() == 0) setfsuid(0);
    ::chmod(QFile::encodeName(bestand_).constData(), 0644);
    ::chmod(QFile::encodeName(map_).constData(), 0700);
}

// Same order as in Ontoegankelijk: first the identity, then the modes that root alone may change
// back.
AlleenLezen::~AlleenLezen() {
    if (geteuid() == 0) setfsuid(0);
    ::chmod(QFile::encodeName(bestand_).constData(), 0644);
    ::chmod(QFile::encodeName(map_).constData(), 0700);
}

#endif
