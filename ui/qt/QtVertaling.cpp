#include "ui/qt/QtVertaling.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool laadQtVertaling(QCoreApplication& app) {
    auto* vertaler = new QTranslator(&app);
    // Qt's own folder on Linux; beside the executable where a Windows installation puts it.
    for (const QString& map : {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                               QCoreApplication::applicationDirPath() + QStringLiteral("/translations")})
        if (vertaler->load(QStringLiteral("qtbase_nl"), map)) return QCoreApplication::installTranslator(vertaler);
    delete vertaler;
    return false;
}
