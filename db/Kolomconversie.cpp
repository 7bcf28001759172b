/*
 * Fits a value to the kind of column it is about to be written to. The column's kind chooses the
 * target type and the value's own type the route there; number columns share one path for texts
 * and numbers. What does not fit throws instead of being cut or set to 0, so Recordset::zetVeld
 * takes over only values that passed.
 */
#include "db/Kolomconversie.h"
#include "common/Fout.h"
#include "common/Getal.h"

#include <QDateTime>
#include <cmath>

namespace {

bool isGetalTekst(const QString& t, double& uit) {
    bool ok = false;
    uit = t.trimmed().toDouble(&ok);
    return ok && std::isfinite(uit);
}

} // namespace

QVariant passendVoorKolom(const Kolom& k, const QVariant& w) {
    // In Qt 6 a QVariant holding a null QString is not itself null: it goes on below as a text.
    if (w.isNull()) return QVariant();
    const auto id = w.metaType().id();
    const bool tekst = id == QMetaType::QString;
    auto geenGetal = [&] {
        return Fout(QStringLiteral("%1 voor %2")
                        .arg(k.soort == Kolom::DatumTijd ? QStringLiteral("geen datum") : QStringLiteral("geen getal"), k.naam),
                    w.toString());
    };
    // A number column takes numbers and texts that read as a number ("." as decimal point).
    auto alsGetal = [&] {
        double d = 0;
        if (id == QMetaType::QDateTime || (tekst && !isGetalTekst(w.toString(), d))) throw geenGetal();
        return tekst ? d : w.toDouble();
    };
    switch (k.soort) {
    case Kolom::Tekst: {
        QString s;
        if (id == QMetaType::Double) s = getal::plat(w.toDouble());
        else if (id == QMetaType::Bool) s = w.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
        else s = w.toString();
        // An empty text is a text, not NULL: Qt binds a null QString as NULL.
        if (s.isNull()) s = QStringLiteral("");
        // size() counts UTF-16 units, so a character outside the basic plane takes two. A negative
        // length means no limit.
        if (k.lengte >= 0 && s.size() > k.lengte)
            throw Fout(QStringLiteral("tekst te lang voor %1 (%2)").arg(k.naam).arg(k.lengte), s);
        return s;
    }
    case Kolom::Geheel:
    case Kolom::Vlag: {
        if (id == QMetaType::Bool) return w.toBool() ? -1 : 0;
        const double d = getal::rondAf(alsGetal());
        // Just inside the range of 64 bits, since casting a double beyond it is undefined. Written
        // as a negation so NaN fails too; the text "1e19" reads as a number but stops here.
        if (!(d >= -9.2e18 && d <= 9.2e18))
            throw Fout(QStringLiteral("getal te groot voor %1").arg(k.naam), getal::plat(d));
        return static_cast<qlonglong>(d);
    }
    case Kolom::Getal: {
        if (id == QMetaType::Bool) return w.toBool() ? -1.0 : 0.0;
        const double d = alsGetal();
        // Texts were tested in isGetalTekst; this catches an infinite or NaN double passed as
        // such.
        if (!std::isfinite(d)) throw Fout(QStringLiteral("getal te groot voor %1").arg(k.naam), w.toString());
        return d;
    }
    case Kolom::DatumTijd: {
        if (id == QMetaType::QDateTime) return w;
        // A date alone is enough: "2024-03-05" becomes the start of that day.
        const QDateTime dt = QDateTime::fromString(w.toString(), Qt::ISODateWithMs);
        if (!dt.isValid()) throw geenGetal();
        return dt;
    }
    case Kolom::Overig:
        return w;
    }
    return w;
}
