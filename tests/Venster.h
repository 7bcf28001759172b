#pragma once
// A frmMain on the headless toolkit, with a program folder of its own.
#include "Hulp.h"
#include "ui/frmMain.h"
#include "toolkit/HeadlessOmgeving.h"

#include <QTemporaryDir>
#include <memory>

struct Venster {
    QTemporaryDir map;
    tk::HeadlessOmgeving omgeving;
    std::unique_ptr<frmMain> form;

    // `ini` is the text of artikelimport.ini; the host database is HOST.sqlite in the folder.
    explicit Venster(const QByteArray& ini = "Databaseclient=sqlite\n", bool metDatabase = true) {
        schrijfBestand(map.filePath("artikelimport.ini"), ini);
        schrijfBestand(map.filePath("iodb.sys"), "(local)\r\nHOST\r\n\r\n\r\ngeheim\r\n");
        if (metDatabase) maakHostDatabase(map.path(), "HOST");
        form = std::make_unique<frmMain>(Installatie::lees(map.path()), omgeving);
        form->Load();
    }
    QString db() const { return map.filePath("HOST.sqlite"); }

    // Writes a source file and chooses it as the dialog would return it.
    QString kies(const QByteArray& inhoud, const QString& naam = "bron.txt") {
        const QString pad = map.filePath(naam);
        schrijfBestand(pad, inhoud);
        kiesPad(pad);
        return pad;
    }
    void kiesPad(const QString& pad) {
        omgeving.dialoogantwoorden.push_back({tk::Dialooguitkomst::Gekozen, pad, {}});
        form->cmdZoekBestand.klik();
    }
    QStringList koppen() const {
        QStringList k;
        for (const auto& kop : form->ListView1.kolomkoppen()) k << kop.tekst;
        return k;
    }
};
