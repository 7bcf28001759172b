#include "common/Getal.h"
#include "common/Fout.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace getal {
namespace {

bool isOverslaan(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// Hexadecimal or octal after "&H" / "&O"; `i` points behind the letter.
double leesGrondtal(QStringView t, qsizetype i, int grondtal) {
    double waarde = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (isOverslaan(c)) continue;
        int cijfer = -1;
        if (c >= u'0' && c <= u'9') cijfer = c.unicode() - u'0';
        else if (grondtal == 16 && c.toUpper() >= u'A' && c.toUpper() <= u'F')
            cijfer = c.toUpper().unicode() - u'A' + 10;
        if (cijfer < 0 || cijfer >= grondtal) break;
        waarde = waarde * grondtal + cijfer;
        if (std::isinf(waarde)) throw Fout(QStringLiteral("Overloop bij het lezen van een getal"));
    }
    return waarde;
}

} // namespace

double val(QStringView t) {
    qsizetype i = 0;
    while (i < t.size() && isOverslaan(t[i])) ++i;
    if (i < t.size() && t[i] == u'&') {
        qsizetype j = i + 1;
        while (j < t.size() && isOverslaan(t[j])) ++j;
        if (j < t.size()) {
            const QChar soort = t[j].toUpper();
            if (soort == u'H') return leesGrondtal(t, j + 1, 16);
            if (soort == u'O') return leesGrondtal(t, j + 1, 8);
        }
        return 0;
    }

    // Collect the characters that make up the number, then let from_chars read them:
    // it ignores the C library's locale, unlike strtod.
    std::string buf;
    enum { Teken, Geheel, Fractie, ExpTeken, Exponent } fase = Teken;
    bool cijfers = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (isOverslaan(c)) continue;
        const char16_t u = c.unicode();
        if (fase == Teken && (u == u'+' || u == u'-')) {
            if (u == u'-') buf.push_back('-');
            fase = Geheel;
        } else if (u >= u'0' && u <= u'9' && fase <= Fractie) {
            if (fase == Teken) fase = Geheel;
            buf.push_back(static_cast<char>(u));
            cijfers = true;
        } else if (u == u'.' && fase <= Geheel) {
            buf.push_back('.');
            fase = Fractie;
        } else if ((u == u'E' || u == u'e' || u == u'D' || u == u'd') && fase <= Fractie && cijfers) {
            buf.push_back('e');
            fase = ExpTeken;
        } else if (fase == ExpTeken && (u == u'+' || u == u'-')) {
            buf.push_back(static_cast<char>(u));
            fase = Exponent;
        } else if (u >= u'0' && u <= u'9' && fase >= ExpTeken) {
            buf.push_back(static_cast<char>(u));
            fase = Exponent;
        } else {
            break;
        }
    }
    if (!cijfers) return 0;
    // An exponent marker without digits ("1e", "1e+") does not belong to the number.
    while (!buf.empty() && (buf.back() == 'e' || buf.back() == '+' || buf.back() == '-')) buf.pop_back();
    double waarde = 0;
    const auto [ptr, ec] = std::from_chars(buf.data(), buf.data() + buf.size(), waarde);
    if (ec == std::errc::result_out_of_range) {
        // Underflow (a negative exponent) reads as 0; overflow has no value.
        const auto e = buf.find('e');
        if (e != std::string::npos && e + 1 < buf.size() && buf[e + 1] == '-') return 0;
        throw Fout(QStringLiteral("Overloop bij het lezen van een getal"));
    }
    if (ec != std::errc()) return 0;
    return waarde;
}

double leesLocale(const QString& tekst) {
    // Where the minus sign carries a direction mark (Arabic, Hebrew, Persian settings),
    // QLocale writes it but does not read it back.
    QString t = tekst.trimmed();
    t.remove(QChar(0x061C)).remove(QChar(0x200E)).remove(QChar(0x200F));
    bool ok = false;
    const double waarde = QLocale().toDouble(t, &ok);
    // QLocale reads "nan" and "inf" as numbers and flags overflow only by ok: neither may
    // reach a rounding or a cast.
    if (!ok && std::isinf(waarde))
        throw Fout(QStringLiteral("getal te groot"), tekst);
    if (!ok || !std::isfinite(waarde)) throw Fout(QStringLiteral("geen getal"), tekst);
    return waarde;
}

double rondAf(double waarde) { return std::nearbyint(waarde); }

namespace {
bool binnenInt32(double afgerond) {
    return afgerond >= std::numeric_limits<int32_t>::min() && afgerond <= std::numeric_limits<int32_t>::max();
}
} // namespace

bool pastInInt32(double waarde) { return binnenInt32(rondAf(waarde)); }

int32_t rondAfInt32(double waarde) {
    const double r = rondAf(waarde);
    if (!binnenInt32(r))
        throw Fout(QStringLiteral("Overloop: %1 past niet in een geheel getal").arg(plat(waarde)));
    return static_cast<int32_t>(r);
}

QString plat(double waarde) {
    return QString::number(waarde, 'f', QLocale::FloatingPointShortest);
}
QString plat(int64_t waarde) { return QString::number(waarde); }

QString weergave(double waarde) {
    return std::signbit(waarde) && waarde != 0 ? plat(waarde) : u' ' + plat(std::abs(waarde));
}
QString weergave(int64_t waarde) { return waarde < 0 ? plat(waarde) : u' ' + plat(waarde); }

QString systeemformaat(double waarde) {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(waarde, 'f', QLocale::FloatingPointShortest);
}

char* toonvorm(double waarde, char* begin) {
    // A value that rounds to 0 shows as 0, not as "-0".
    if (std::abs(waarde) < 0.00005) waarde = 0;
    const auto [eind, fout] = std::to_chars(begin, begin + toonvormMax, waarde, std::chars_format::fixed, 4);
    if (fout != std::errc()) return nullptr;
    char* e = eind;
    if (std::find(begin, e, '.') == e) return e; // nan, inf
    while (e[-1] == '0') --e;
    if (e[-1] == '.') --e;
    return e;
}

QString toonvorm(double waarde) {
    char buf[toonvormMax];
    const char* eind = toonvorm(waarde, buf);
    if (!eind) return systeemformaat(waarde);
    QString t = QString::fromLatin1(buf, eind - buf);
    // The digits in the regional form: its decimal symbol, minus sign and digits.
    const QLocale l;
    QString uit;
    for (const QChar c : t) {
        if (c == u'.') uit += l.decimalPoint();
        else if (c == u'-') uit += l.negativeSign();
        else if (c.isDigit()) uit += l.toString(c.digitValue());
        else uit += c;
    }
    return uit;
}

} // namespace getal
