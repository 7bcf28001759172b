#pragma once
// The tests' side of the operating system: what a test makes or does that differs between
// Linux and Windows, each with both forms.
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

// Skips the rest of a test on Windows, with the reason printed.
#ifdef Q_OS_WIN
#define ALLEEN_BUITEN_WINDOWS(reden) GTEST_SKIP() << "niet op Windows: " << reden
#else
#define ALLEEN_BUITEN_WINDOWS(reden) static_cast<void>(0)
#endif

// The regional settings of a child process: LC_NUMERIC on Linux; under Wine its locale,
// which a Windows program reads as the user's regional settings.
void zetRegio(QProcessEnvironment& omgeving, const QString& naam);
// A child's output as text: a Windows program writes CR LF at the end of a line.
QString alsTekst(const QByteArray& uitvoer);
// A path as the program shows it: with "\" on Windows.
QString natief(const QString& pad);
// The ODBC stand-in is the SQLite driver registered with unixODBC.
#ifdef Q_OS_WIN
inline bool odbcStandInBruikbaar() { return false; }
#else
inline bool odbcStandInBruikbaar() { return true; }
#endif
inline constexpr const char* odbcStandInOntbreekt =
    "the ODBC stand-in is unixODBC's SQLite driver; Wine hands ODBC to the host, which cannot open C:\\ paths";

// Qt's offscreen platform on Windows measures text without the system's fonts.
inline constexpr const char* zonderLettertypen =
    "Qt's offscreen platform has no font database there (the window itself: scripts/windows.sh venster)";

// A pipe with a name a file dialog could be given: a FIFO in `map` (Linux), a named pipe
// \\.\pipe\…\pijp (Windows); the file name is "pijp" on both. It stays for the process.
QString maakPijp(const QString& map);
// The reason a file dialog or a run gives for that pipe.
QString pijpGeweigerd();
// A device that reads for ever: /dev/zero, NUL on Windows.
QString eindeloosApparaat();
// Whether a file's permissions can keep this process from reading it (not as root; not on
// Windows, where a read-only attribute still reads).
bool leesrechtenGelden();
// Ctrl+C and SIGTERM to a child (Linux only; see ALLEEN_BUITEN_WINDOWS).
void onderbreek(QProcess& p);
void vraagTeStoppen(QProcess& p);
// A file this process cannot open while the object lives: no permissions (and, as root, an
// ordinary user's file-system identity), on Windows held open without sharing.
class Ontoegankelijk {
public:
    Ontoegankelijk(const QString& bestand, const QString& map);
    ~Ontoegankelijk();
    Ontoegankelijk(const Ontoegankelijk&) = delete;
    Ontoegankelijk& operator=(const Ontoegankelijk&) = delete;

private:
    QString bestand_, map_;
    void* handle_ = nullptr;
};

// From now on every write to the open file at `pad` fails as on a full disk (Linux only).
void vulSchijf(const QString& pad);

// The database file read-only for this process (and for the tool it starts) while the
// object lives.
class AlleenLezen {
public:
    AlleenLezen(const QString& bestand, const QString& map);
    ~AlleenLezen();
    AlleenLezen(const AlleenLezen&) = delete;
    AlleenLezen& operator=(const AlleenLezen&) = delete;
    // Whether the tool's open connection is refused now (not on Windows).
    bool werkt() const;

private:
    QString bestand_, map_;
};
