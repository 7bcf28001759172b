#include "import/Controlegetal.h"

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
        QFile f(pad_);
        if (f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            QCryptographicHash h(QCryptographicHash::Sha256);
            QByteArray stuk(256 * 1024, Qt::Uninitialized);
            bool gelezen = true;
            for (;;) {
                if (afbreken_.load(std::memory_order_relaxed)) {
                    gelezen = false; // nobody waits for it any more
                    break;
                }
                const qint64 n = f.read(stuk.data(), stuk.size());
                if (n < 0) {
                    gelezen = false; // a read error: no checksum rather than one of part of the file
                    break;
                }
                if (n == 0) break;
                h.addData(QByteArrayView(stuk.constData(), n));
            }
            if (gelezen) uit = QString::fromLatin1(h.result().toHex());
        }
    } catch (...) {
        uit.clear(); // out of memory: the record goes without a checksum, the run goes on
    }
    uitkomst_ = std::move(uit);
    klaar_.store(true, std::memory_order_release);
}
