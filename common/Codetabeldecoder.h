#pragma once
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <array>
#include <optional>

// Decodes the bytes of one named code page ("windows-1252", "IBM850", "UTF-8"). Qt decodes
// every page where it is built with ICU (Linux). Windows' Qt has no ICU and knows only the
// Unicode forms and Latin-1: there Windows decodes the page by its number, and each byte the
// page leaves undefined gives U+FFFD, as ICU does, so a file reads the same on both.
class Codetabeldecoder {
public:
    enum class Staat { Zonder, Met }; // Met: a character cut at the end waits for the next call
    explicit Codetabeldecoder(const QString& naam, Staat staat = Staat::Zonder);
    bool geldig() const { return geldig_; }
    // Decodes in turn, with the state chosen above.
    QString operator()(QByteArrayView bytes);
    // Decodes these bytes alone, sharing nothing between calls: safe from any thread.
    QString decodeer(QByteArrayView bytes) const;

private:
    QByteArray naam_;
    bool geldig_ = false;
    std::optional<QStringDecoder> qt_;
#ifdef Q_OS_WIN
    unsigned tabelnummer_ = 0;
    bool enkelbyte_ = false;
    bool metStaat_ = false;
    std::array<char16_t, 256> tabel_{};
    QByteArray rest_; // a lead byte left from the previous call
    QString meerbyte(QByteArrayView bytes) const;
#endif
};
