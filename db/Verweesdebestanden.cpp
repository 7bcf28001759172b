#include "db/Verweesdebestanden.h"

#include <QFile>
#include <QtGlobal>

#ifndef Q_OS_WIN
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_WIN
// Windows refuses to delete or rename a file SQLite holds open: no file of this process is
// ever left at a vanished database's path.
bool eigenOpenBestand(const QString&) { return false; }
bool andereGebruiker(const QString&) { return true; }
#else

// Whether one of this process's open descriptors is the file now at `pad`.
bool eigenOpenBestand(const QString& pad) {
    struct stat doel {};
    if (::stat(QFile::encodeName(pad).constData(), &doel) != 0) return false;
    DIR* map = ::opendir("/proc/self/fd");
    if (!map) return false;
    bool gevonden = false;
    while (const dirent* d = ::readdir(map)) {
        struct stat st {};
        char* einde = nullptr;
        const long fd = std::strtol(d->d_name, &einde, 10);
        if (einde == d->d_name || *einde) continue;
        if (::fstat(int(fd), &st) == 0 && st.st_dev == doel.st_dev && st.st_ino == doel.st_ino) {
            gevonden = true;
            break;
        }
    }
    ::closedir(map);
    return gevonden;
}

// Whether another process holds one of SQLite's locks in the WAL index: every connection to
// a database in WAL mode holds one on its "DMS" byte as long as it is open. A process never
// sees its own locks this way.
bool andereGebruiker(const QString& shm) {
    const int fd = ::open(QFile::encodeName(shm).constData(), O_RDONLY);
    if (fd < 0) return false;
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    l.l_start = 120; // the lock bytes of the unix WAL index: 8 locks, then the DMS byte
    l.l_len = 9;
    const bool ander = ::fcntl(fd, F_GETLK, &l) != 0 || l.l_type != F_UNLCK;
    ::close(fd);
    return ander;
}
#endif

} // namespace

QStringList ruimVerweesdeBestandenOp(const QString& databasebestand) {
    const QString wal = databasebestand + QStringLiteral("-wal"), shm = databasebestand + QStringLiteral("-shm");
    QStringList eigen;
    for (const QString& pad : {wal, shm})
        if (eigenOpenBestand(pad)) eigen << pad;
    if (eigen.isEmpty()) return {};
    // Another program on the same index has joined this WAL: what it wrote is in it.
    if (QFile::exists(shm) && eigen.contains(shm) && andereGebruiker(shm)) return eigen;
    QStringList blijven;
    for (const QString& pad : eigen)
        if (!QFile::remove(pad)) blijven << pad;
    return blijven;
}
