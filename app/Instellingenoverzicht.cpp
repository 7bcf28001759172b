#include "app/Instellingenoverzicht.h"
#include "app/Opstartcontrole.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

QString decimaaltekenregel() { return QStringLiteral("Decimaalteken: '") + QLocale().decimalPoint() + u'\''; }

QStringList instellingenoverzicht(const Installatie& inst, const Verbindingsinstellingen& v, const Herkomst& h) {
    auto bron = [](const QString& herkomst) {
        return herkomst.isEmpty() ? QStringLiteral("standaardwaarde") : QDir::toNativeSeparators(herkomst);
    };
    QStringList regels{decimaaltekenregel(), QStringLiteral("Server uit: ") + bron(h.server),
                       QStringLiteral("Database uit: ") + bron(h.database),
                       QStringLiteral("Wachtwoord uit: ") + bron(h.wachtwoord)};
    if (const std::optional<QString> pad = sqliteDatabasebestand(inst, v))
        regels << QStringLiteral("Databasebestand: ") + QDir::toNativeSeparators(*pad) +
                      (QFileInfo(*pad).isFile() ? QString() : QStringLiteral(" (bestaat niet)"));
    return regels;
}
