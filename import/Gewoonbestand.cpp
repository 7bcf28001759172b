/*
 * Gets an operating-system descriptor or handle first, checks what it really refers to, and only
 * then passes it to the QFile, so the check and the later reads concern the same object even if
 * the path is replaced in between. Until the QFile accepts it, each error path has to close it by
 * hand; afterwards the QFile owns it. The stamp functions likewise question the open file, not its
 * path, so two stamps compared around a read show whether that very file changed.
 */
#include "import/Gewoonbestand.h"
#include "common/Bestandsfout.h"
#include "common/Fout.h"

#include <QFileInfo>

#ifdef Q_OS_WIN
#include <QDir>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <windows.h>
#endif

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Both texts go in through one arg call, so a file name that itself contains "%2" is left as it
// is.
QString geenGewoonBestand(const QString& pad, const char* soort) {
    return QStringLiteral("%1 is %2, geen gewoon bestand").arg(QFileInfo(pad).fileName(), QString::fromUtf8(soort));
}

} // namespace

#ifdef Q_OS_UNIX

void openGewoonBestand(QFile& bestand, const QString& pad) {
    // A QFile must not get a new name while open, so a reused one is closed first.
    bestand.close();
    bestand.setFileName(pad);
    if (pad.isEmpty()) throw Fout(QStringLiteral("Bestandsnaam of -nummer is onjuist"));
    // O_NONBLOCK: a FIFO opens at once instead of waiting for a writer; it is refused below.
    const int fd = ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw bestandsfout(pad, errno == EACCES || errno == EPERM ? QFileDevice::PermissionsError : QFileDevice::OpenError);
    struct stat st {};
    const char* soort = nullptr;
    // The open followed symbolic links, so a link to a regular file passes as one.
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
    // The flag was for the open alone; the other status flags are kept.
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
    // The cast comes before the multiplication to keep it in 64 bits: 2 s and 5 ns give
    // 2000000005.
    return {qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

#else

namespace {
QString systeemfout(DWORD code) {
    wchar_t* tekst = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   code, 0, reinterpret_cast<wchar_t*>(&tekst), 0, nullptr);
    // System messages end in a line break, hence the trim; without a text, code 5 reads "fout 5".
    const QString uit = tekst ? QString::fromWCharArray(tekst).trimmed() : QStringLiteral("fout %1").arg(code);
    LocalFree(tekst);
    return uit;
}
} // namespace

void openGewoonBestand(QFile& bestand, const QString& pad) {
    bestand.close();
    bestand.setFileName(pad);
    if (pad.isEmpty()) throw Fout(QStringLiteral("Bestandsnaam of -nummer is onjuist"));
    // Shared for writing and deleting: the supplier's tool may still write, and the file
    // may be replaced; the change check notices. BACKUP_SEMANTICS opens a folder, to refuse it.
    const std::wstring naam = QDir::toNativeSeparators(pad).toStdWString();
    const HANDLE h = CreateFileW(naam.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // The error code is fetched before other calls can overwrite it.
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD e = GetLastError();
        throw bestandsfout(pad, e == ERROR_ACCESS_DENIED || e == ERROR_SHARING_VIOLATION ? QFileDevice::PermissionsError
                                                                                          : QFileDevice::OpenError);
    }
    const char* soort = nullptr;
    switch (GetFileType(h)) {
    // Folders report as disk files too, so only the attributes tell them apart.
    case FILE_TYPE_DISK: {
        BY_HANDLE_FILE_INFORMATION info{};
        if (!GetFileInformationByHandle(h, &info)) soort = "onleesbaar";
        else if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) soort = "een map";
        break;
    }
    case FILE_TYPE_PIPE: soort = "een pijp"; break;
    case FILE_TYPE_CHAR: soort = "een apparaat"; break;
    default: soort = "geen bestand"; break;
    }
    if (soort) {
        CloseHandle(h);
        throw Fout(geenGewoonBestand(pad, soort));
    }
    // On success the descriptor takes over the handle, so from here _close replaces CloseHandle.
    // Binary mode keeps CR LF and Ctrl-Z bytes unaltered.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(h);
        throw bestandsfout(pad, QFileDevice::OpenError);
    }
    if (!bestand.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        _close(fd);
        throw bestandsfout(pad, bestand.error());
    }
}

Bestandsstand bestandsstand(const QFile& bestand) {
    BY_HANDLE_FILE_INFORMATION info{};
    const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(bestand.handle()));
    if (h == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(h, &info)) throw Omgevingsfout(systeemfout(GetLastError()));
    // Widened before the shift, which would overflow 32 bits: high 1 and low 5 give 4294967301.
    const qint64 grootte = qint64((quint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
    // FILETIME: 100 ns steps since 1601; the epoch is 11644473600 s later.
    const quint64 tijd = (quint64(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime;
    // Made signed before subtracting, so times before 1970 turn negative instead of wrapping. Ten
    // steps past the epoch give 1000 ns.
    return {grootte, (qint64(tijd) - 116444736000000000LL) * 100};
}

#endif
