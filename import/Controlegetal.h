#pragma once
#include <QString>

#include <atomic>
#include <thread>

// The SHA-256 of a file for a run's record, computed on a thread of its own from the moment
// this is made: hashing a large list is a tenth of what the journal costs a run, and the run
// need not wait for it. The thread only reads the file and hands back the text; it never
// writes anywhere, and it ends (cut short when nobody asked) before this is gone.
class Controlegetal {
public:
    explicit Controlegetal(QString pad);
    ~Controlegetal();
    Controlegetal(const Controlegetal&) = delete;
    Controlegetal& operator=(const Controlegetal&) = delete;

    // Whether the outcome is there without waiting.
    bool klaar() const { return klaar_.load(std::memory_order_acquire); }
    // The file's SHA-256 in hex, of the file as it was read from start to end; empty when
    // it could not be opened or read. Waits for the thread.
    const QString& uitkomst();

private:
    void bereken();

    const QString pad_;
    QString uitkomst_;
    std::atomic<bool> klaar_{false};
    std::atomic<bool> afbreken_{false};
    std::thread draad_;
};
