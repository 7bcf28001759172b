/*
 * Turns profile sections into file bytes and back, keeping no state between calls. Reading decodes
 * the bytes, cuts them into lines, takes each line as comment, section or key, and undoes the
 * quoting of its text; writing builds the whole text first and then saves it. The test for
 * quoting, the escaping and the unescaping must stay in step, or a value would not come back as it
 * was written. File failures become a Fout.
 */
#include "app/Profielbestand.h"
#include "common/Codetabel.h"
#include "common/Fout.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// Characters that a line-based editor or the line splitting could break or drop.
bool breekbaar(char16_t c) {
    return c < 0x20 || c == 0x7F || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// A surrogate without its partner cannot be written as UTF-8.
bool losSurrogaat(const QString& t, qsizetype i) {
    const QChar c = t[i];
    if (c.isHighSurrogate()) return i + 1 >= t.size() || !t[i + 1].isLowSurrogate();
    if (c.isLowSurrogate()) return i == 0 || !t[i - 1].isHighSurrogate();
    return false;
}

bool moetTussenAanhalingstekens(const QString& t) {
    // An inner quote or a backslash needs no quotes by itself, since a bare value is read without
    // unescaping: C:\temp stays C:\temp.
    if (t.startsWith(u'"') || t.trimmed() != t) return true;
    for (qsizetype i = 0; i < t.size(); ++i)
        if (breekbaar(t[i].unicode()) || losSurrogaat(t, i)) return true;
    return false;
}

QString hex4(char16_t c) { return QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0')); }

// The text between the quotes of a quoted form; nothing when it is not a whole quoted form.
bool leesAanhalingstekens(const QString& t, QString& uit) {
    if (t.size() < 2 || !t.startsWith(u'"') || !t.endsWith(u'"')) return false;
    uit.clear();
    const qsizetype eind = t.size() - 1;
    for (qsizetype i = 1; i < eind; ++i) {
        const QChar c = t[i];
        if (c == u'"') return false; // a bare quote inside: not our form
        if (c != u'\\') {
            uit += c;
            continue;
        }
        // A backslash right before the closing quote has nothing to escape, so the form is refused
        // and uitProfieltekst keeps the text as it stands.
        if (++i >= eind) return false;
        switch (t[i].unicode()) {
        case u'\\': uit += u'\\'; break;
        case u'"': uit += u'"'; break;
        case u't': uit += u'\t'; break;
        case u'r': uit += u'\r'; break;
        case u'n': uit += u'\n'; break;
        case u'u': {
            bool ok = false;
            const uint code = i + 4 < eind ? t.mid(i + 1, 4).toUInt(&ok, 16) : 0;
            if (!ok) return false;
            uit += QChar(char16_t(code));
            i += 4;
            break;
        }
        default: return false;
        }
    }
    return true;
}

QStringList regels(const QString& tekst) {
    QStringList uit;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        if (c != u'\r' && c != u'\n') continue;
        uit << tekst.mid(begin, i - begin);
        if (c == u'\r' && i + 1 < tekst.size() && tekst[i + 1] == u'\n') ++i;
        begin = i + 1;
    }
    if (begin < tekst.size()) uit << tekst.mid(begin);
    return uit;
}

QString decodeer(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    // Stateless makes a sequence cut off at the end of the bytes an error, not a remainder kept
    // for a next call, so the fallback below catches that case too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString tekst = utf8.decode(bytes);
    if (!utf8.hasError()) return tekst;
    // One invalid byte sends the whole text through this table, including any valid UTF-8 in it.
    const Codetabel ansi(QStringLiteral("windows-1252"));
    return ansi.geldig() ? ansi.decodeer(bytes) : tekst;
}

} // namespace

// A linear search; the pointer refers into waarden and holds only until that list changes.
const QString* Profielsectie::waarde(const QString& sleutel) const {
    for (const auto& [s, w] : waarden)
        if (s == sleutel) return &w;
    return nullptr;
}

// A known key keeps its place and takes the new value, so a=1, b=2, a=3 in a file reads as a=3,
// b=2.
void Profielsectie::zet(const QString& sleutel, const QString& waarde) {
    for (auto& [s, w] : waarden)
        if (s == sleutel) {
            w = waarde;
            return;
        }
    waarden.push_back({sleutel, waarde});
}

namespace {
QString tussenAanhalingstekens(const QString& waarde) {
    QString uit = QStringLiteral("\"");
    for (qsizetype i = 0; i < waarde.size(); ++i) {
        const char16_t c = waarde[i].unicode();
        switch (c) {
        case u'\\': uit += QLatin1String("\\\\"); break;
        case u'"': uit += QLatin1String("\\\""); break;
        case u'\t': uit += QLatin1String("\\t"); break;
        case u'\r': uit += QLatin1String("\\r"); break;
        case u'\n': uit += QLatin1String("\\n"); break;
        default: uit += breekbaar(c) || losSurrogaat(waarde, i) ? hex4(c) : QString(QChar(c));
        }
    }
    return uit + u'"';
}
} // namespace

QString alsProfieltekst(const QString& waarde) {
    return moetTussenAanhalingstekens(waarde) ? tussenAanhalingstekens(waarde) : waarde;
}

QString uitProfieltekst(const QString& geschreven) {
    // A bare value never has white space at its ends, so trimming only forgives the
    // blanks a hand edit put around "=".
    const QString t = geschreven.trimmed();
    QString uit;
    return leesAanhalingstekens(t, uit) ? uit : t;
}

QVector<Profielsectie> leesProfieltekst(const QByteArray& bytes) {
    QVector<Profielsectie> secties;
    for (const QString& ruw : regels(decodeer(bytes))) {
        const QString regel = ruw.trimmed();
        if (regel.isEmpty() || regel.startsWith(u';') || regel.startsWith(u'#')) continue;
        if (regel.startsWith(u'[') && regel.endsWith(u']')) {
            // Only the outer brackets go, so [a]b] names the section a]b. A repeated name gives a
            // second section; nothing is merged.
            secties.push_back({uitProfieltekst(regel.mid(1, regel.size() - 2)), {}});
            continue;
        }
        const qsizetype is = ruw.indexOf(u'=');
        if (is <= 0 || secties.isEmpty()) continue;
        const QString sleutel = ruw.left(is).trimmed();
        if (!sleutel.isEmpty()) secties.back().zet(sleutel, uitProfieltekst(ruw.mid(is + 1)));
    }
    return secties;
}

// Looks no further than the first line that starts with [, and the first Versie line decides:
// Versie=0 or Versie=x gives 1 even if a good one follows.
int leesProfielversie(const QByteArray& bytes) {
    for (const QString& ruw : regels(decodeer(bytes))) {
        const QString regel = ruw.trimmed();
        if (regel.startsWith(u'[')) break;
        const qsizetype is = regel.indexOf(u'=');
        if (is <= 0 || regel.startsWith(u';') || regel.startsWith(u'#') ||
            regel.left(is).trimmed() != QLatin1String("Versie"))
            continue;
        bool ok = false;
        const int versie = uitProfieltekst(regel.mid(is + 1)).toInt(&ok);
        return ok && versie > 0 ? versie : 1;
    }
    return 1;
}

QByteArray schrijfProfieltekst(const QVector<Profielsectie>& secties) {
    QString tekst = QStringLiteral("; Leveranciersprofielen van artikelimport (Opslaan… en Verwijderen in het venster).\r\n"
                                   "Versie=%1\r\n").arg(profielversie);
    for (const Profielsectie& s : secties) {
        tekst += QStringLiteral("\r\n[") + alsProfieltekst(s.naam) + QStringLiteral("]\r\n");
        for (const auto& [sleutel, waarde] : s.waarden) {
            // A hand-made key that starts with "[" must not make its line read as a section.
            const bool alsSectie = sleutel.startsWith(u'[') && waarde.endsWith(u']');
            // Key [a with value b] would give [a=b], a section line; quoted it becomes [a="b]",
            // which no longer ends in a bracket.
            tekst += sleutel + u'=' + (alsSectie ? tussenAanhalingstekens(waarde) : alsProfieltekst(waarde)) +
                     QStringLiteral("\r\n");
        }
    }
    return tekst.toUtf8();
}

QVector<Profielsectie> leesProfielbestand(const QString& pad) {
    QFile f(pad);
    if (!f.exists()) return {};
    if (!f.open(QIODevice::ReadOnly))
        throw Fout(QStringLiteral("Kan \"%1\" niet lezen: %2").arg(pad, f.errorString()));
    const QByteArray bytes = f.readAll();
    // readAll hands back what it got even when reading failed, so the error state is asked before
    // a partial file could be parsed as a whole one.
    if (f.error() != QFileDevice::NoError)
        throw Fout(QStringLiteral("Kan \"%1\" niet lezen: %2").arg(pad, f.errorString()));
    return leesProfieltekst(bytes);
}

void schrijfProfielbestand(const QString& pad, const QVector<Profielsectie>& secties) {
    const QByteArray tekst = schrijfProfieltekst(secties);
    QSaveFile f(pad);
    // The write goes to a temporary file that replaces the old one only at commit; the order of
    // the || chain keeps a failed write from being committed.
    if (!f.open(QIODevice::WriteOnly) || f.write(tekst) < 0 || !f.commit())
        throw Fout(QStringLiteral("Kan \"%1\" niet schrijven: %2").arg(pad, f.errorString()));
}
