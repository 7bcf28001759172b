#include "import/Gewoonbestand.h"
#include "common/Bestandsfout.h"
#include "common/Fout.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QString geenGewoonBestand(const QString& pad, const char* soort) {
    return QStringLiteral("%1 is %2, geen gewoon bestand").arg(QFileInfo(pad).fileName(), QString::fromUtf8(soort));
}

} // namespace

#ifdef Q_OS_UNIX

void openGewoonBestand(QFile& bestand, const QString& pad) {
    bestand.close();
    bestand.setFileName(pad);
    if (pad.isEmpty()) throw Fout(QStringLiteral("Bestandsnaam of -nummer is onjuist"));
    // O_NONBLOCK: a FIFO opens at once instead of waiting for a writer; it is refused below.
    const int fd = ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw bestandsfout(pad, errno == EACCES || errno == EPERM ? QFileDevice::PermissionsError : QFileDevice::OpenError);
    struct stat st {};
    const char* soort = nullptr;
    if (::fstat(fd, &st) != 0) soort = "onleesbaar";
    else if (S_ISDIR(st.st_mode)) soort = "een map";
    else if (S_ISFIFO(st.st_mode)) soort = "een pijp (FIFO)";
    else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) soort = "een apparaat";
    else if (S_ISSOCK(st.st_mode)) soort = "een socket";
    else if (!S_ISREG(st.st_mode)) soort = "geen bestand";
    if (soort) {
        ::close(fd);
        throw Fout(geenGewoonBestand(pad, soort));
    }
    const int vlaggen = ::fcntl(fd, F_GETFL);
    if (vlaggen >= 0) ::fcntl(fd, F_SETFL, vlaggen & ~O_NONBLOCK);
    if (!bestand.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw bestandsfout(pad, bestand.error());
    }
}

Bestandsstand bestandsstand(const QFile& bestand) {
    struct stat st {};
    if (::fstat(bestand.handle(), &st) != 0) throw Omgevingsfout(QString::fromLocal8Bit(std::strerror(errno)));
    return {qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

#else

// Elsewhere (Windows) a pipe or device has no name in a folder the dialog offers: asking
// the path before opening is enough, and the path tells size and time.
void openGewoonBestand(QFile& bestand, const QString& pad) {
    bestand.close();
    bestand.setFileName(pad);
    if (pad.isEmpty()) throw Fout(QStringLiteral("Bestandsnaam of -nummer is onjuist"));
    const QFileInfo info(pad);
    if (info.isDir()) throw Fout(geenGewoonBestand(pad, "een map"));
    if (info.exists() && !info.isFile()) throw Fout(geenGewoonBestand(pad, "geen bestand"));
    if (!bestand.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) throw bestandsfout(pad, bestand.error());
}

Bestandsstand bestandsstand(const QFile& bestand) {
    QFileInfo info(bestand.fileName());
    info.setCaching(false);
    if (!info.exists()) throw Omgevingsfout(QStringLiteral("het bestand is niet meer te vinden"));
    return {info.size(), info.lastModified().toMSecsSinceEpoch() * 1000000};
}

#endif
