/*
 * Compares the writers' column lists with the database and gathers the gaps in one text, so one
 * call names them together.
 */
#include "records/Schrijfkolommen.h"
#include "db/Verbinding.h"

#include <QStringList>

QString ontbrekendeSchrijfkolommen(Verbinding& v) {
    QStringList ontbreekt;
    for (const Schrijftabel& t : schrijftabellen) {
        const QString tabel = QString::fromLatin1(t.naam.data(), qsizetype(t.naam.size()));
        std::shared_ptr<const Tabelinfo> info;
        try {
            info = v.tabel(tabel);
        } catch (const Omgevingsfout&) {
            // Goes to the caller instead of being listed as a missing table.
            throw;
        } catch (const Fout&) {
            ontbreekt << QStringLiteral("tabel %1 ontbreekt").arg(tabel);
            // Without table information there are no columns to check.
            continue;
        }
        for (std::string_view k : t.kolommen) {
            const QString kolom = QString::fromLatin1(k.data(), qsizetype(k.size()));
            if (!info->kolom(kolom)) ontbreekt << QStringLiteral("kolom %1 ontbreekt in %2").arg(kolom, tabel);
        }
    }
    return ontbreekt.join(QStringLiteral("; "));
}
