#pragma once
// A window with a host catalogue, and direct calls into the import engine.
#include "Venster.h"
#include "import/ImporteerBestand.h"
#include "import/Identificatie.h"
#include "import/LeesImportRegel.h"
#include "records/ImportRegel.h"

struct Importfixture : Venster {
    // The mapping guard is off: these runs fail lines on purpose. Its own tests turn it on.
    explicit Importfixture(const QByteArray& ini = "Databaseclient=sqlite\nFoutgrens=0\n") : Venster(ini) {
        voerUit(db(), "INSERT INTO Relaties (rel_InternRelatienr, rel_Naam) VALUES (1001, 'Van Dijk Autoparts B.V.')");
        voerUit(db(), "INSERT INTO RelLeveranciers (lev_Leveranciernr, lev_Relatienr) VALUES (17, 1001)");
        voerUit(db(), "INSERT INTO Artikelgroepstam (artg_Artikelgroep, artg_Omschrijving) VALUES (10, 'Diversen')");
        for (int f : {1, 2, 3}) voerUit(db(), "INSERT INTO Bdrnaam (bdr_Filiaalnr) VALUES (?)", {f});
        for (const char* t : {"LOODTOESLAG", "VERWBIJDRAGE", "STATIEGELD"})
            voerUit(db(), "INSERT INTO artikelstam (art_artikelnr, art_artikelgroep) VALUES (?, 10)", {t});
        form->txtVervangendeLeverancier.setText("17");
        form->txtVervangendeArtikelgroep.setText("10");
    }
    int intern(const QString& nr) {
        return waarde(db(), "SELECT art_internartikelnr FROM artikelstam WHERE art_artikelnr = ?", {nr}).toInt();
    }
    void map(Veld v, int kolom) { form->vak(v).setText(QString::number(kolom)); }

    // Runs the engine on the chosen file, as Start does after its checks.
    // `ander`: the run's report instead of `verslag`.
    Runuitkomst run(Verslag* ander = nullptr) {
        Importbedieningen b = form->importbedieningen();
        return ImporteerBestand(b, Runstaat{form->tellers(), stop, form->scheidingsteken(), regelsPerTransactie,
                                            ander ? ander : &verslag},
                                form->pool(), form->verbindingsinstellingen().Connectionstring, Codetabel(), omgeving);
    }
    bool stop = false;
    int regelsPerTransactie = 100;
    Verslag verslag;

    // Reads one line's fields into an ImportRegel; `fouten` counts the failing steps.
    ImportRegel lees(const QStringList& velden, int& fouten) {
        Importbedieningen b = form->importbedieningen();
        const Catalogus cat(form->pool(), form->verbindingsinstellingen().Connectionstring);
        Stappen s;
        Regelcontext ctx{b, cat, s};
        ImportRegel r = LeesImportRegel(velden, ctx);
        BepaalArtikelnummer(r, ctx);
        laatsteFouten = s.neem();
        fouten = static_cast<int>(laatsteFouten.size());
        return r;
    }
    std::vector<Stapfout> laatsteFouten;
};
