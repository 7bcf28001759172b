#include "common/Codetabel.h"
#include "common/Bestandsfout.h"
#include "common/Codetabeldecoder.h"

#include <QFile>
#include <QFileInfo>

Codetabel::Codetabel(const QString& naam)
    : naam_(naam), decoder_(std::make_shared<const Codetabeldecoder>(naam)) {
    geldig_ = decoder_->geldig();
}

QString Codetabel::decodeer(const QByteArray& bytes) const {
    // Stateless: a character cut off at the end of the bytes is replaced, not silently
    // dropped (a multi-byte page).
    return decoder_->decodeer(bytes);
}

QStringList Codetabel::leesRegels(const QString& pad) const {
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) throw bestandsfout(pad, f.error());
    QByteArray alles = f.readAll();
    if (f.error() != QFileDevice::NoError) throw bestandsfout(pad, f.error());
    // A byte-order mark says UTF-8, whatever the installation's code page; it is not text.
    const bool utf8 = alles.startsWith("\xEF\xBB\xBF");
    if (utf8) alles.remove(0, 3);
    const Codetabel utf8tabel(QStringLiteral("UTF-8"));
    const Codetabel& tabel = utf8 ? utf8tabel : *this;
    QStringList regels;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < alles.size(); ++i) {
        const char c = alles[i];
        if (c != '\r' && c != '\n') continue;
        regels << tabel.decodeer(alles.mid(begin, i - begin));
        if (c == '\r' && i + 1 < alles.size() && alles[i + 1] == '\n') ++i;
        begin = i + 1;
    }
    if (begin < alles.size()) regels << tabel.decodeer(alles.mid(begin));
    return regels;
}

bool bestandBestaat(const QString& pad) {
    const QFileInfo info(pad);
    return info.exists() && info.isFile() && !info.isHidden();
}
