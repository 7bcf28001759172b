#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class Codetabeldecoder;

// Single-byte text of the installation's code page. Windows-1252 is the default; it is
// not Latin-1 (bytes 0x80 to 0x9F differ), so a real converter decodes it.
class Codetabel {
public:
    explicit Codetabel(const QString& naam = QStringLiteral("windows-1252"));
    bool geldig() const { return geldig_; }
    const QString& naam() const { return naam_; }
    QString decodeer(const QByteArray& bytes) const;

    // Reads a small settings file as lines; CR LF, LF and CR all end a line. A file that
    // starts with a UTF-8 byte-order mark is read as UTF-8, without the mark.
    // Throws Fout when the file cannot be read.
    QStringList leesRegels(const QString& pad) const;

private:
    QString naam_;
    std::shared_ptr<const Codetabeldecoder> decoder_; // shared by copies: a page's table is made once
    bool geldig_ = false;
};

// A settings or source file counts only when it is a regular file that is not hidden.
bool bestandBestaat(const QString& pad);
