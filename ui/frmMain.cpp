/*
 * Builds the import window, starts it up and handles its simplest events. The constructor creates
 * the controls, puts them in one ordered list and connects the handlers; Load then reads the
 * settings, fills the message band and decides whether Start is available. Column mapping runs
 * through a label: a click on a preview header stores the column number there, and a click on a
 * field's label copies it to that field's box. Closing during a run goes through two flags that
 * SluitVerzoek sets, which the running work acts on later.
 */
#include "ui/frmMain.h"
#include "app/Journaalmap.h"
#include "app/Opstartcontrole.h"
#include "common/Getal.h"
#include "ui/Importrun.h"
#include "ui/Installatiedatabase.h"
#include "ui/Invoervakken.h"
#include "ui/Optiekoppeling.h"

#include <algorithm>

using tk::px;

namespace {

// Geometry is laid out in twips; the controls take pixels.
#define TW(l, t, w, h) px(l), px(t), px(w), px(h)

} // namespace

// Members are initialised in the order in which the class declares them, not in the order written
// here. inst_ must therefore stay declared before codetabel_ and pool_: both are made from inst_,
// and installatie itself has been moved from by then. The handlers and alle_ keep the window's
// address and those of its controls, so the window must stay where it was built.
frmMain::frmMain(Installatie installatie, tk::Omgeving& omgeving)
    : lblOpstart(QStringLiteral("lblOpstart"), QString(), 0, 0, 0, 0),
      cmdZoekBestand(QStringLiteral("cmdZoekBestand"), QStringLiteral("|Zoek bestand"), TW(240, 240, 1695, 375)),
      lblBestand(QStringLiteral("lblBestand"), QStringLiteral("Zoek bestand eerst op"), TW(2280, 360, 5175, 255)),
      // In the free band right of the path, two lines high: the file's kind and a warning.
      lblBronindeling(QStringLiteral("lblBronindeling"), QString(), TW(7560, 240, 6375, 495)),
      ListView1(QStringLiteral("ListView1"), TW(120, 840, 13815, 2295)),
      lvResultaat(QStringLiteral("lvResultaat"), TW(120, 840, 13815, 2295)),
      tabVoorbeeld(QStringLiteral("tabVoorbeeld"),
                   {{QStringLiteral("Voorbeeld"), &ListView1}, {QStringLiteral("Resultaat"), &lvResultaat}},
                   TW(120, 840, 13815, 2295)),
      Label16(QStringLiteral("Label16"), QStringLiteral("Geselecteerde kolom"), TW(240, 3360, 1935, 255)),
      lblGeselecteerdeKolom(QStringLiteral("lblGeselecteerdeKolom"), QString(), TW(2400, 3240, 495, 495)),
      // In the empty band between the preview and the mapping, right of the selected column.
      lblProfiel(QStringLiteral("lblProfiel"), QStringLiteral("Profiel"), TW(3840, 3375, 600, 255)),
      cboProfiel(QStringLiteral("cboProfiel"), TW(4440, 3300, 2160, 360)),
      cmdProfielOpslaan(QStringLiteral("cmdProfielOpslaan"), QString::fromUtf8("Opslaan…"), TW(6720, 3300, 1080, 360)),
      cmdProfielVerwijderen(QStringLiteral("cmdProfielVerwijderen"), QStringLiteral("Verwijderen"), TW(7920, 3300, 1200, 360)),
      lblIndeling(QStringLiteral("lblIndeling"), QString(), TW(9240, 3180, 4695, 630)),
      Label5(QStringLiteral("Label5"), QString::fromLatin1(opschrift::vervangendeLeverancier), TW(3840, 3840, 3135, 255)),
      txtVervangendeLeverancier(QStringLiteral("txtVervangendeLeverancier"), QString(), TW(7200, 3840, 1000, 285)),
      lblLevNaam(QStringLiteral("lblLevNaam"), QStringLiteral("<>"), TW(8280, 3840, 2775, 255)),
      Label6(QStringLiteral("Label6"), QString::fromLatin1(opschrift::vervangendeArtikelgroep), TW(3840, 4200, 3135, 255)),
      txtVervangendeArtikelgroep(QStringLiteral("txtVervangendeArtikelgroep"), QString(), TW(7200, 4200, 1000, 285)),
      lblGroepNaam(QStringLiteral("lblGroepNaam"), QStringLiteral("<>"), TW(8280, 4320, 2775, 255)),
      Label2(QStringLiteral("Label2"), QString::fromLatin1(opschrift::vanafregel), TW(3840, 4560, 3135, 255)),
      txtVanafregel(QStringLiteral("txtVanafregel"), QStringLiteral("1"), TW(7200, 4560, 500, 285)),
      Label13(QStringLiteral("Label13"), QString::fromLatin1(opschrift::factorVerkoop), TW(3840, 6360, 1455, 255)),
      txtFactorVerkoop(QStringLiteral("txtFactorVerkoop"), QStringLiteral("1"), TW(5520, 6360, 500, 285)),
      Label14(QStringLiteral("Label14"), QString::fromLatin1(opschrift::factorInkoop), TW(3840, 6720, 1455, 375)),
      txtFactorInkoop(QStringLiteral("txtFactorInkoop"), QStringLiteral("1"), TW(5520, 6720, 500, 285)),
      Label7(QStringLiteral("Label7"), QString::fromLatin1(opschrift::vervangendeMerkcode), TW(3840, 9240, 3135, 255)),
      txtVervangendeMerkcode(QStringLiteral("txtVervangendeMerkcode"), QString(), TW(7200, 9240, 1000, 285)),
      Label15(QStringLiteral("Label15"), QStringLiteral("Aantal regels"), TW(11400, 3840, 1095, 255)),
      lblTotalcount(QStringLiteral("lblTotalcount"), QStringLiteral("0"), TW(12720, 3840, 1095, 255)),
      Label1(QStringLiteral("Label1"), QStringLiteral("Voortgang"), TW(11400, 4200, 1095, 255)),
      lblProgress(QStringLiteral("lblProgress"), QStringLiteral("0"), TW(12720, 4200, 1095, 255)),
      Label3(QStringLiteral("Label3"), QStringLiteral("Overgeslagen"), TW(11400, 4560, 1095, 255)),
      lblAfgekeurd(QStringLiteral("lblAfgekeurd"), QStringLiteral("0"), TW(12720, 4560, 1095, 255)),
      label4(QStringLiteral("label4"), QStringLiteral("Aangemaakt"), TW(11400, 4920, 1095, 255)),
      lblAangemaakt(QStringLiteral("lblAangemaakt"), QStringLiteral("0"), TW(12720, 4920, 1095, 255)),
      lblAangepast(QStringLiteral("lblAangepast"), QString::fromUtf8("Geüpdatet"), TW(11400, 5280, 1095, 255)),
      lblGeupdate(QStringLiteral("lblGeupdate"), QStringLiteral("0"), TW(12720, 5280, 1095, 255)),
      cmd(QStringLiteral("cmd"), QStringLiteral("Start"), TW(11280, 5880, 2070, 390)),
      cmdStop(QStringLiteral("cmdStop"), QStringLiteral("Stop"), TW(11280, 6360, 2055, 375)),
      // The middle column is empty below the factors; the counters' column below Stop, and
      // a thin strip between the counters and Start.
      CheckProefimport(QStringLiteral("CheckProefimport"), QStringLiteral("Proefimport (niets opslaan)"),
                       TW(3840, 7200, 3135, 255)),
      lblProefVergrendeling(QStringLiteral("lblProefVergrendeling"), QString(), TW(7200, 7140, 3855, 735)),
      pbVoortgang(QStringLiteral("pbVoortgang"), TW(11400, 5580, 2415, 255)),
      cmdVerslag(QStringLiteral("cmdVerslag"), QString::fromUtf8("Verslag\u2026"), TW(11280, 6840, 2070, 390)),
      cmdTerugdraaien(QStringLiteral("cmdTerugdraaien"), QString::fromUtf8("Import terugdraaien\u2026"),
                      TW(11280, 7320, 2070, 390)),
      inst_(std::move(installatie)),
      omgeving_(omgeving),
      codetabel_(inst_.codetabel),
      pool_(std::make_unique<Verbindingspool>(databasekeuze(inst_))) {
    lblGeselecteerdeKolom.uitlijning = tk::Uitlijning::Midden;
    lblGeselecteerdeKolom.lettertype = QStringLiteral("MS Sans Serif");
    lblGeselecteerdeKolom.puntgrootte = 13.5;
    // The rows and the option boxes must exist before ordenBedieningen, which puts their pointers
    // in the list and reads the positions of the option boxes, and before verbindHandlers, which
    // dereferences one of them.
    maakVeldrijen();
    maakOptievakken();
    cmdStop.setEnabled(false);
    cmdVerslag.setEnabled(false); // until a run has a report
    lblProefVergrendeling.omloop = true;
    lblProefVergrendeling.setCaption(proefslotmelding(pool_->keuze()));
    ordenBedieningen();
    verbindHandlers();
}

// A row per field: its label, which picks the field for the selected column, and the box
// with the field's column number.
void frmMain::maakVeldrijen() {
    // The field's enum value is both its place in the arrays and its row, so the values must run
    // from 0 to below aantalVelden. Value 3, for example, gives a top of 3840 + 360 * 3 = 4920
    // twips.
    for (const Veldinfo& v : alleVelden()) {
        const int i = static_cast<int>(v.veld);
        const int boven = 3840 + 360 * i;
        // The wider label still ends before its box: 240 + 2055 = 2295, while the box starts at
        // 2400.
        const int breedte = v.veld == Veld::Inkoopprijs ? 2055 : 1935;
        lblKol[i] = std::make_unique<tk::Label>(veldlabelnaam(v.veld), v.caption, TW(240, boven, breedte, 255));
        txtKolom[i] = std::make_unique<tk::TextBox>(QStringLiteral("txtKolom") + v.naam,
                                                    v.veld == Veld::Leverancier ? QStringLiteral(" ") : QString(),
                                                    TW(2400, boven, 500, 285));
        txtKolom[i]->uitlijning = tk::Uitlijning::Midden;
        // The field is copied into the handler, because the click comes long after this loop and
        // its reference are gone.
        lblKol[i]->bijKlik = [this, veld = v.veld] { lblKol_Click(veld); };
    }
}

void frmMain::maakOptievakken() {
    // Each box is stored under its option's enum value, the same index that optie() uses. An
    // option without a row in optietabel would leave a null pointer there, which the sort in
    // ordenBedieningen would dereference.
    for (const Optieinfo& o : optietabel) {
        const Optievak& vak = optievak(o.optie);
        Check[static_cast<int>(o.optie)] = std::make_unique<tk::CheckBox>(
            besturingsnaam(o.optie), optiecaption(o.optie), TW(vak.links, vak.boven, vak.breedte, vak.hoogte));
    }
}

// Every control in the window's reading order: the file and its preview, the field rows,
// the middle area, the counters and the buttons.
void frmMain::ordenBedieningen() {
    // These pointers own nothing: they point at members of the window, or at controls held by its
    // unique_ptr arrays. Replacing such a control later would leave a dangling pointer here.
    alle_ = {&cmdZoekBestand, &lblBestand, &lblBronindeling, &ListView1, &lvResultaat, &tabVoorbeeld, &Label16,
             &lblGeselecteerdeKolom, &lblProfiel, &cboProfiel, &cmdProfielOpslaan, &cmdProfielVerwijderen, &lblIndeling};
    for (int i = 0; i < aantalVelden; ++i) {
        alle_.push_back(lblKol[i].get());
        alle_.push_back(txtKolom[i].get());
    }
    // The middle area in reading order, the options among the other controls.
    std::vector<tk::Bediening*> midden{&Label5, &txtVervangendeLeverancier, &lblLevNaam, &Label6,
                                       &txtVervangendeArtikelgroep, &lblGroepNaam, &Label2, &txtVanafregel,
                                       &Label13, &txtFactorVerkoop, &Label14, &txtFactorInkoop, &Label7,
                                       &txtVervangendeMerkcode, &CheckProefimport, &lblProefVergrendeling};
    // The option boxes come from a table with their own positions, so they can only be put between
    // the fixed controls by sorting on place.
    for (const auto& c : Check) midden.push_back(c.get());
    // Sorts on the top edge first, then on the left edge. Label5 and its box share top 3840, so
    // left 3840 puts the label before the box at 7200; lblGroepNaam, at top 4320, follows both
    // controls at 4200. Controls at the same place keep the order in which they were added.
    std::stable_sort(midden.begin(), midden.end(), [](const tk::Bediening* a, const tk::Bediening* b) {
        return std::pair(a->boven(), a->links()) < std::pair(b->boven(), b->links());
    });
    alle_.insert(alle_.end(), midden.begin(), midden.end());
    for (tk::Bediening* b : std::initializer_list<tk::Bediening*>{&Label15, &lblTotalcount, &Label1, &lblProgress,
                                                                  &Label3, &lblAfgekeurd, &label4, &lblAangemaakt,
                                                                  &lblAangepast, &lblGeupdate, &pbVoortgang, &cmd,
                                                                  &cmdStop, &cmdVerslag, &cmdTerugdraaien})
        alle_.push_back(b);
}

// Needs the option boxes and the pool to exist already. The handlers capture the window itself, so
// they see its state at the moment of the click, not at the moment of connecting.
void frmMain::verbindHandlers() {
    cmdZoekBestand.bijKlik = [this] { cmdZoekBestand_Click(); };
    ListView1.bijKolomkopKlik = [this](int i) { ListView1_ColumnClick(i); };
    optie(Optie::ArtikelLeverancier).bijKlik = [this] { CheckArtikelLeverancier_Click(); };
    cmd.bijKlik = [this] { cmd_Click(); };
    cmdStop.bijKlik = [this] { cmdStop_Click(); };
    cmdVerslag.bijKlik = [this] { cmdVerslag_Click(); };
    cmdTerugdraaien.bijKlik = [this] { cmdTerugdraaien_Click(); };
    pool_->stopWachten = [this] { return wachtenStoppen(); };
    verbindProfielen();
}

// Compares the exact name, case included (label4 is not Label4), and returns null when nothing
// matches, so callers must test the result. lblOpstart is not in alle_ and is not found here.
tk::Bediening* frmMain::zoek(const QString& naam) const {
    for (tk::Bediening* b : alle_)
        if (b->naam() == naam) return b;
    return nullptr;
}

// The order of the messages in the band follows the order of the calls: faults, then warnings,
// then what the start-up check finds. Calling it a second time would add the lines again, since
// the list is not emptied.
void frmMain::Load() {
    const Opstartuitkomst opstart = startOp(inst_);
    const Herkomst& herkomst = opstart.herkomst;
    // Has to be set before the start-up check below, which takes these settings; draaiTerug later
    // takes its connection string from the same member.
    verbindingsinstellingen_ = opstart.verbindingsinstellingen;
    caption_ = opstart.titel;
    // Settings that cannot be used come first; they would send the run to the wrong place, or
    // nowhere, so Start stays disabled.
    opstartfouten_ = opstart.fouten;
    for (const QString& regel : opstartfouten_ + inst_.waarschuwingen) voegOpstartmeldingToe(regel);
    // Only faults block Start. Warnings and the findings of the start-up check are shown but leave
    // the button enabled.
    cmd.setEnabled(opstartfouten_.isEmpty());
    // A fresh installation says what it lacks now, not only at the first Start.
    for (const QString& regel : opstartcontrole(inst_, verbindingsinstellingen_, herkomst)) voegOpstartmeldingToe(regel);
    werkProfielenBij(QString());
    // Journals past their keeping time go at start-up, before any run adds one.
    ruimJournalenOp(journaalmap(inst_), inst_.journaalbewaartijd);
}

const QString frmMain::sluitvraag = QStringLiteral("De import loopt. Stoppen na de huidige regel?");

// Keeps the lines in a list and rebuilds the whole caption from it, so a line added later joins
// the earlier ones instead of replacing them. Equal lines are not merged.
void frmMain::voegOpstartmeldingToe(const QString& regel) {
    opstartmeldingen_ << regel;
    lblOpstart.setCaption(opstartmeldingen_.join(u'\n'));
}

// False does not always mean that the operator refused: after Ja it means not yet. The caller must
// leave the window open, since the run still uses it; the code that finishes the run ends the
// program.
bool frmMain::SluitVerzoek() {
    if (!bezig_) return true;
    // A second click on the close button would otherwise ask the same question again while the run
    // is stopping.
    if (sluitenGevraagd_) return false; // already on its way out
    // A close by accident must not cut the list in two: Enter lets the run go on.
    if (!omgeving_.vraagJaNee(sluitvraag, tk::Antwoord::Nee)) return false;
    // Two flags, because they live for different times. stopverzoek_ only asks the work to stop,
    // and draaiTerug clears it once the undo is over; sluitenGevraagd_ survives that and tells it
    // to end the program rather than show a result.
    stopverzoek_ = true;
    sluitenGevraagd_ = true;
    return false;
}

// The caption is the only place where the selected column is kept, so anything else that writes to
// this label changes what the next field click fills in.
void frmMain::ListView1_ColumnClick(int subitem) { lblGeselecteerdeKolom.setCaption(QString::number(subitem)); }

// After a click on header 4 the field's box gets the text "4", replacing what it held. The label
// starts without text, so a field clicked before any header gets an empty box.
void frmMain::lblKol_Click(Veld v) { vak(v).setText(lblGeselecteerdeKolom.caption()); }

void frmMain::CheckArtikelLeverancier_Click() {
    volgArtikelLeverancier(optie(Optie::ArtikelLeverancier), optie(Optie::AlleenPrijsupdate));
}
