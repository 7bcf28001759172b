#include "import/Controlegetal.h"
#include "import/Gewoonbestand.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>

#include <system_error>
#include <utility>

Controlegetal::Controlegetal(QString pad) : pad_(std::move(pad)) {
    try {
        draad_ = std::thread([this] { bereken(); });
    } catch (const std::system_error&) {
        bereken(); // no thread to be had: the run waits for it, as it did before
    }
}

Controlegetal::~Controlegetal() {
    afbreken_.store(true, std::memory_order_relaxed);
    if (draad_.joinable()) draad_.join();
}

const QString& Controlegetal::uitkomst() {
    if (draad_.joinable()) draad_.join();
    return uitkomst_;
}

void Controlegetal::bereken() {
    QString uit;
    try {
        // Opened as the run opens its source: a FIFO would hold the thread, and the run's
        // end with it, for ever; a device would never end.
        QFile f;
        openGewoonBestand(f, pad_);
        QCryptographicHash h(QCryptographicHash::Sha256);
        QByteArray stuk(256 * 1024, Qt::Uninitialized);
        for (;;) {
            if (afbreken_.load(std::memory_order_relaxed)) throw 0; // nobody waits for it any more
            const qint64 n = f.read(stuk.data(), stuk.size());
            if (n < 0) throw 0; // a read error: no checksum rather than one of part of the file
            if (n == 0) break;
            h.addData(QByteArrayView(stuk.constData(), n));
        }
        uit = QString::fromLatin1(h.result().toHex());
    } catch (...) {
        uit.clear(); // not a file to be read, or out of memory: the record goes without
    }
    uitkomst_ = std::move(uit);
    klaar_.store(true, std::memory_order_release);
}
