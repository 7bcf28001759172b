/*
 * Turns the bytes of a named code page into text, with one build of the class for Windows and one
 * for elsewhere. Elsewhere a QStringDecoder does all the work. On Windows the constructor settles
 * the route once, in this order: Qt's decoder, a table of 256 characters, or the system's
 * multi-byte conversion; later calls only follow that choice. operator() may carry a cut character
 * to its next call, while decodeer leaves the object untouched. A name that resolves to nothing
 * leaves geldig_ false, and both then return an empty text.
 */
#include "common/Codetabeldecoder.h"

#ifdef Q_OS_WIN
#include <QRegularExpression>
#include <windows.h>
#endif

#ifndef Q_OS_WIN

Codetabeldecoder::Codetabeldecoder(const QString& naam, Staat staat) : naam_(naam.toUtf8()) {
    qt_.emplace(naam_.constData(), staat == Staat::Zonder ? QStringDecoder::Flag::Stateless : QStringDecoder::Flag::Default);
    geldig_ = qt_->isValid();
}

QString Codetabeldecoder::operator()(QByteArrayView bytes) { return geldig_ ? qt_->decode(bytes) : QString(); }

QString Codetabeldecoder::decodeer(QByteArrayView bytes) const {
    // Decoding changes a decoder's state, so this const method makes its own from the stored name
    // instead of using qt_.
    QStringDecoder d(naam_.constData(), QStringDecoder::Flag::Stateless);
    return d.isValid() ? d.decode(bytes) : QString();
}

#else

namespace {

// The number of a page by its usual names: windows-1252, cp1252, ibm850, iso-8859-15.
unsigned codetabelnummer(const QString& naam) {
    // Anchored at both ends: "cp1252" gives 1252, but "cp1252x" does not match and ends as 0.
    static const QRegularExpression nummer(QStringLiteral("^(?:windows-?|cp|ibm-?|ms-?)(\\d{3,5})$"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression iso(QStringLiteral("^iso[-_]?8859-(\\d{1,2})$"),
                                        QRegularExpression::CaseInsensitiveOption);
    bool ok = false;
    if (const auto m = nummer.match(naam); m.hasMatch()) {
        const unsigned n = m.captured(1).toUInt(&ok);
        return ok ? n : 0;
    }
    if (const auto m = iso.match(naam); m.hasMatch()) {
        const unsigned n = m.captured(1).toUInt(&ok);
        // Windows numbers the ISO 8859 parts from 28591 up, so "iso-8859-15" gives 28590 + 15 =
        // 28605.
        return ok && n >= 1 && n <= 16 ? 28590 + n : 0;
    }
    return 0;
}

} // namespace

Codetabeldecoder::Codetabeldecoder(const QString& naam, Staat staat)
    : naam_(naam.toUtf8()), metStaat_(staat == Staat::Met) {
    QStringDecoder proef(naam_.constData());
    if (proef.isValid()) { // UTF-8, UTF-16, Latin-1: Qt's own
        qt_.emplace(naam_.constData(), metStaat_ ? QStringDecoder::Flag::Default : QStringDecoder::Flag::Stateless);
        geldig_ = true;
        return;
    }
    tabelnummer_ = codetabelnummer(naam.trimmed());
    CPINFO info{};
    // 0 must stop here: to Windows it is CP_ACP, the machine's own page, and an unknown name would
    // be decoded with that.
    if (tabelnummer_ == 0 || !IsValidCodePage(tabelnummer_) || !GetCPInfo(tabelnummer_, &info)) return;
    geldig_ = true;
    enkelbyte_ = info.MaxCharSize == 1;
    if (!enkelbyte_) return;
    // Byte by byte, refusing what the page does not define: Windows would otherwise map such
    // a byte to a private-use character or to a look-alike ("best fit").
    for (int b = 0; b < 256; ++b) {
        const char c = char(b);
        wchar_t w[2] = {};
        // An undefined byte makes the call return 0. The room for two units lets a byte that
        // expands to a pair return 2, which the test for 1 below turns into U+FFFD as well.
        const int n = MultiByteToWideChar(tabelnummer_, MB_ERR_INVALID_CHARS, &c, 1, w, 2);
        const bool privegebruik = n == 1 && w[0] >= 0xE000 && w[0] <= 0xF8FF;
        tabel_[size_t(b)] = n == 1 && !privegebruik ? char16_t(w[0]) : char16_t(0xFFFD);
    }
}

QString Codetabeldecoder::meerbyte(QByteArrayView bytes) const {
    // MultiByteToWideChar treats a length of 0 as an error.
    if (bytes.isEmpty()) return {};
    // Without an output buffer the call only counts the UTF-16 units; the second call fills a text
    // of exactly that size.
    const int n = MultiByteToWideChar(tabelnummer_, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    QString uit(n, Qt::Uninitialized);
    MultiByteToWideChar(tabelnummer_, 0, bytes.data(), int(bytes.size()), reinterpret_cast<wchar_t*>(uit.data()), n);
    return uit;
}

QString Codetabeldecoder::decodeer(QByteArrayView bytes) const {
    if (!geldig_) return {};
    if (qt_) {
        QStringDecoder d(naam_.constData(), QStringDecoder::Flag::Stateless);
        return d.decode(bytes);
    }
    if (!enkelbyte_) return meerbyte(bytes);
    QString uit(bytes.size(), Qt::Uninitialized);
    char16_t* p = reinterpret_cast<char16_t*>(uit.data());
    // Plain char can be signed: without the cast byte 0xE9 would index the table at -23 instead of
    // 233.
    for (qsizetype i = 0; i < bytes.size(); ++i) p[i] = tabel_[static_cast<unsigned char>(bytes[i])];
    return uit;
}

QString Codetabeldecoder::operator()(QByteArrayView bytes) {
    if (!geldig_) return {};
    if (qt_) return qt_->decode(bytes);
    // A single-byte page cannot have a character cut in two, so it needs no rest_.
    if (enkelbyte_ || !metStaat_) return decodeer(bytes);
    // A multi-byte page (Asian): a lead byte at the end waits for its second byte.
    QByteArray alles = rest_ + QByteArray(bytes.data(), bytes.size());
    rest_.clear();
    // Walks from the start in whole characters, because a second byte can have the value of a lead
    // byte and the last byte alone proves nothing. With a single byte and then a lead byte, i goes
    // 1, 3 and passes the size of 2: the last byte waits in rest_.
    qsizetype i = 0;
    while (i < alles.size()) i += IsDBCSLeadByteEx(tabelnummer_, BYTE(alles[i])) ? 2 : 1;
    if (i > alles.size()) {
        rest_ = alles.right(1);
        alles.chop(1);
    }
    return meerbyte(alles);
}

#endif
