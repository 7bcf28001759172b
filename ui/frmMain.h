#pragma once
#include "app/Installatie.h"
#include "app/Opstart.h"
#include "common/Codetabel.h"
#include "db/Catalogus.h"
#include "db/Verbindingspool.h"
#include "import/Bronverkenning.h"
#include "import/Importtellers.h"
#include "import/Terugdraaien.h"
#include "import/Leveranciersprofiel.h"
#include "import/Regelcontext.h"
#include "import/Vingerafdruk.h"
#include "import/Verslag.h"
#include "records/Opties.h"
#include "records/Velden.h"
#include "toolkit/Bedieningen.h"
#include "toolkit/Omgeving.h"
#include "ui/Runeinde.h"
#include "ui/Startvragen.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct Runuitkomst;

// The program's one window: its controls are also the working state that the import reads.
// Written against the toolkit layer only, so it runs with a Qt face or with none.
class frmMain {
public:
    frmMain(Installatie installatie, tk::Omgeving& omgeving);

    // The load event: start-up (settings, connection string, title). No database access.
    void Load();
    // The unload event has nothing to do.
    void Unload() {}
    // The window's close button. True when the window may close now; during a run it asks
    // first (sluitvraag): Ja acts as Stop and the program ends once the current line is
    // done, Nee lets the run go on.
    bool SluitVerzoek();
    static const QString sluitvraag;

    const QString& caption() const { return caption_; }
    static constexpr int clientBreedte = tk::px(14040);
    static constexpr int clientHoogte = tk::px(11550);

    // How the last Start ended, for the batch mode's exit code.
    using Uitkomst = Startuitkomst;
    Uitkomst laatsteUitkomst() const { return uitkomst_; }
    bool bezig() const { return bezig_; }

    const Verbindingsinstellingen& verbindingsinstellingen() const { return verbindingsinstellingen_; }
    // What Load found that keeps the tool from running (settings out of range, a name with
    // a control character), and its "Let op:" lines.
    const QStringList& opstartfouten() const { return opstartfouten_; }
    const QStringList& opstartwaarschuwingen() const { return inst_.waarschuwingen; }
    const Importtellers& tellers() const { return tellers_; }
    // The counters as the last Start left them when its run ended (before any reset).
    const Importtellers& eindstand() const { return eindstand_; }
    // The last run's remarks for the operator (each shown after "Let op: ").
    const QStringList& runopmerkingen() const { return runopmerkingen_; }
    const QString& scheidingsteken() const { return scheidingsteken_; }
    // What the last file choice found, and how the window shows it: the encoding, the line
    // end, the decimal sign of the regional settings, and a warning for replaced characters.
    const Bronverkenning& bronverkenning() const { return bronverkenning_; }
    QStringList bronkenmerken() const;
    bool stopverzoek() const { return stopverzoek_; }
    Verbindingspool& pool() { return *pool_; }

    // Every control, in layout order (for a face to build its widgets).
    const std::vector<tk::Bediening*>& bedieningen() const { return alle_; }
    tk::Bediening* zoek(const QString& naam) const;

    // Start-up messages, shown in a band above the controls from the moment the window opens
    // (a missing settings file or database, settings that cannot be used). Anyone may add a
    // line, at start-up or later; the band shows them all, one per line, in the order added.
    void voegOpstartmeldingToe(const QString& regel);
    const QStringList& opstartmeldingen() const { return opstartmeldingen_; }
    // The band: its caption holds the lines joined by LF, empty when there are none. Not
    // part of the designed layout (not in bedieningen()): a face puts it above the controls.
    tk::Label lblOpstart;

    // The controls.
    tk::CommandButton cmdZoekBestand;
    tk::Label lblBestand;
    tk::Label lblBronindeling;
    tk::ListView ListView1;
    // The preview's second page: what the run would compute for the first lines.
    tk::ListView lvResultaat;
    tk::Tabbladen tabVoorbeeld;
    tk::Label Label16;
    tk::Label lblGeselecteerdeKolom;
    // The profile bar above the mapping, and the warning when the list's layout changed.
    tk::Label lblProfiel;
    tk::ComboBox cboProfiel;
    tk::CommandButton cmdProfielOpslaan;
    tk::CommandButton cmdProfielVerwijderen;
    tk::Label lblIndeling;
    std::array<std::unique_ptr<tk::Label>, aantalVelden> lblKol;
    std::array<std::unique_ptr<tk::TextBox>, aantalVelden> txtKolom;
    tk::Label Label5;
    tk::TextBox txtVervangendeLeverancier;
    tk::Label lblLevNaam;
    tk::Label Label6;
    tk::TextBox txtVervangendeArtikelgroep;
    tk::Label lblGroepNaam;
    tk::Label Label2;
    tk::TextBox txtVanafregel;
    // The options' check boxes, built from the options table.
    std::array<std::unique_ptr<tk::CheckBox>, aantalOpties> Check;
    tk::Label Label13;
    tk::TextBox txtFactorVerkoop;
    tk::Label Label14;
    tk::TextBox txtFactorInkoop;
    tk::Label Label7;
    tk::TextBox txtVervangendeMerkcode;
    tk::Label Label15;
    tk::Label lblTotalcount;
    tk::Label Label1;
    tk::Label lblProgress;
    tk::Label Label3;
    tk::Label lblAfgekeurd;
    tk::Label label4;
    tk::Label lblAangemaakt;
    tk::Label lblAangepast;
    tk::Label lblGeupdate;
    tk::CommandButton cmd;
    tk::CommandButton cmdStop;
    // Beside the window's first controls, in its free room: the dry run and what it means on
    // SQL Server, the progress bar, and the run's report.
    tk::CheckBox CheckProefimport;
    tk::Label lblProefVergrendeling;
    tk::Voortgangsbalk pbVoortgang;
    tk::CommandButton cmdVerslag;
    // Below the report: undoes an earlier run, chosen from the list of runs.
    tk::CommandButton cmdTerugdraaien;

    // The report of the last run; none before the first.
    const Verslag* verslag() const { return verslag_.get(); }
    // The file the next run streams its whole report to as CSV (batch --verslag); empty:
    // none, the tool writes no file unasked.
    QString verslagbestand;
    // Every run that writes keeps a journal so that it can be undone; only the benchmark's
    // comparison turns it off.
    bool houdJournaalBij = true;
    // Every block on the disk at its commit (SQLite's synchronous FULL); only the
    // benchmark's comparison turns it off.
    bool duurzaam = true;
    // Shows a report and returns when the operator has closed it; the window's face sets it.
    std::function<void(const Verslag&)> toonVerslag;

    // Lets the operator choose a run to undo from the list (newest first); the path of its
    // journal, or nothing when the operator cancels. The window's face sets it.
    std::function<std::optional<QString>(const QVector<Runoverzicht>&)> kiesRun;
    // The runs kept in the journal folder, newest first.
    QVector<Runoverzicht> runs() const;
    // Undoes the run of this journal (a dry run when Proefimport is ticked): the window is
    // locked meanwhile, the counters and the report show what was put back and what was left.
    void draaiTerug(const QString& journaal);
    // What the last undo did; nothing before the first.
    const std::optional<Terugdraaiuitkomst>& laatsteTerugdraaiing() const { return terug_; }
    // The undo's closing message names its counters; the batch prints them as lines of their
    // own, as after an import, and turns this off.
    bool tellersInTerugdraaibericht = true;

    tk::TextBox& vak(Veld v) { return *txtKolom[static_cast<int>(v)]; }
    tk::Label& veldlabel(Veld v) { return *lblKol[static_cast<int>(v)]; }
    tk::CheckBox& optie(Optie o) { return *Check[static_cast<int>(o)]; }
    const tk::CheckBox& optie(Optie o) const { return *Check[static_cast<int>(o)]; }

    // Shows the file dialog and returns the chosen path, or empty after a cancel or failure.
    QString KiesBestand(const QString& startmap);
    // The controls an import run reads and writes.
    Importbedieningen importbedieningen();
    Tellerweergave tellerweergave();
    Importtellers& tellers() { return tellers_; }

    // Supplier profiles. The file is profielen.ini in the program folder.
    QString profielbestand() const;
    const QVector<Leveranciersprofiel>& profielen() const { return profielen_; }
    // Why the profile file could not be read at the last attempt; empty when it could.
    const QString& profielfout() const { return profielfout_; }
    // The window's inputs as a profile of this name, with the chosen list's fingerprint.
    Leveranciersprofiel invoerAlsProfiel(const QString& naam);
    // Fills the boxes and options as if typed and clicked, and checks the list against it.
    void pasProfielToe(const Leveranciersprofiel& p);
    // Stores the profile (shows the reason when it cannot); false when it was not stored.
    bool bewaarProfiel(const Leveranciersprofiel& p);
    const std::optional<Leveranciersprofiel>& toegepastProfiel() const { return toegepast_; }
    // What does not fit between the applied profile and the chosen list: the layout's
    // differences and mapped columns beyond the list. Start asks before it runs with any.
    QStringList indelingswaarschuwingen() const;
    // After a file is chosen the window offers the profile that fits it; a batch does not.
    bool profielAanbieden = true;
    // The inputs as the last Start accepted them, before the run could change any.
    const std::optional<Leveranciersprofiel>& aanvaardeInvoer() const { return aanvaard_; }
    static constexpr const QString& kopregelvraag = ::kopregelvraag;
    // The end of the mapping guard's question, after its finding.
    static constexpr const QString& koppelingsvraag = ::koppelingsvraag;
    // The fingerprint of the chosen list; empty when none is chosen.
    const Vingerafdruk& lijst() const { return lijst_; }
    // The fields of the chosen list's first line.
    const QStringList& eersteRegel() const { return eersteRegel_; }
    // The mapped columns of the applied profile that followed their header to another place
    // in the chosen list ("gevolgd: Kolom Verkoopprijs van kolom 4 naar 5 ('Price')").
    const QStringList& gevolgdeKolommen() const { return gevolgd_; }

private:
    // The constructor's steps: the controls made from the fields' and options' tables, all
    // controls in reading order, the handlers connected.
    void maakVeldrijen();
    void maakOptievakken();
    void ordenBedieningen();
    void verbindHandlers();

    // Handlers.
    void cmdZoekBestand_Click();
    void ListView1_ColumnClick(int subitem);
    void lblKol_Click(Veld v);
    void CheckArtikelLeverancier_Click();
    void cmd_Click();
    void cmdStop_Click() { stopverzoek_ = true; }
    // Asked while the database keeps the tool waiting; true ends the wait.
    bool wachtenStoppen();
    void cboProfiel_Click();
    void cmdProfielOpslaan_Click();
    void cmdProfielVerwijderen_Click();

    // Profiles and the computed-values preview.
    void verbindProfielen();
    void werkProfielenBij(const QString& kies);
    void bekijkLijst(const QString& pad);
    void biedProfielAan();
    void volgKoppenVanProfiel();
    void invoerGewijzigd();
    void toonIndeling();
    void vulResultaat();
    bool vraagVoorStart();
    void cmdVerslag_Click();
    void cmdTerugdraaien_Click();

    // Run control helpers.
    bool controleerInvoer();
    void vergrendel(bool aan);
    void toonFout(const QString& beschrijving);
    // After a run: the report, when it holds anything the operator should see.
    void toonVerslagAlsNodig();
    // Start's steps: the inputs and the questions before anything is locked (false: refused
    // or failed, said to the operator), the report opened (a run that cannot write the file
    // asked for writes nothing), and how the run ended, said and shown.
    bool startAanvaard();
    bool openVerslag(bool proef);
    void rondRunAf(const Runuitkomst& run, bool mislukt, const QString& fout, bool proef);
    void leesVoorbeeld(const QString& pad);

    Installatie inst_;
    tk::Omgeving& omgeving_;
    Codetabel codetabel_;
    std::unique_ptr<Verbindingspool> pool_;
    Verbindingsinstellingen verbindingsinstellingen_;
    QStringList opstartfouten_;
    QString caption_ = QStringLiteral("Artikel import voor Marqolin");

    Importtellers tellers_;
    Importtellers eindstand_;
    QStringList runopmerkingen_;
    bool stopverzoek_ = false;
    QString scheidingsteken_;
    Bronverkenning bronverkenning_;
    bool bezig_ = false;
    bool sluitenGevraagd_ = false;
    Uitkomst uitkomst_ = Uitkomst::Geen;
    std::unique_ptr<Verslag> verslag_;
    std::optional<Terugdraaiuitkomst> terug_;
    std::vector<tk::Bediening*> alle_;

    QStringList opstartmeldingen_;
    QVector<Leveranciersprofiel> profielen_;
    QString profielfout_;
    std::optional<Leveranciersprofiel> toegepast_;
    std::optional<Leveranciersprofiel> aanvaard_;
    Vingerafdruk lijst_;
    QStringList eersteRegel_; // the fields of the chosen list's first line
    QStringList gevolgd_;
    std::array<QString, aantalVelden> volgtekst_; // what following the header put in a box
    bool bijwerkenUitgesteld_ = false;
};
