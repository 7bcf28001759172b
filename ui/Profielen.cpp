// Supplier profiles in the window: the profile bar, applying and storing a profile, the
// check of the chosen list against it, and the questions Start asks before a run.
#include "common/Fout.h"
#include "common/Getal.h"
#include "import/Lijstvoorbeeld.h"
#include "import/Indelingscontrole.h"
#include "import/Kopvolging.h"
#include "ui/Runbedieningen.h"
#include "ui/Startvragen.h"
#include "ui/frmMain.h"

namespace {

// The boxes a profile holds besides the mapping, in the order they are filled.
template <class F, class P>
void elkeInvoertekst(F& form, P& p, auto&& doe) {
    doe(form.txtVervangendeLeverancier, p.vervangendeLeverancier);
    doe(form.txtVervangendeArtikelgroep, p.vervangendeArtikelgroep);
    doe(form.txtVervangendeMerkcode, p.vervangendeMerkcode);
    doe(form.txtVanafregel, p.vanafregel);
    doe(form.txtFactorVerkoop, p.factorVerkoop);
    doe(form.txtFactorInkoop, p.factorInkoop);
}

// A number the Val-style reading gives, 0 when the text does not read.
double leesVal(const QString& t) {
    try {
        return getal::val(t);
    } catch (const Fout&) {
        return 0;
    }
}

} // namespace

QString frmMain::profielbestand() const { return inst_.inProgrammamap(QStringLiteral("profielen.ini")); }

void frmMain::verbindProfielen() {
    cboProfiel.bijKeuze = [this] { cboProfiel_Click(); };
    cmdProfielOpslaan.bijKlik = [this] { cmdProfielOpslaan_Click(); };
    cmdProfielVerwijderen.bijKlik = [this] { cmdProfielVerwijderen_Click(); };
    cmdProfielVerwijderen.setEnabled(false);
    lblIndeling.kleur = QStringLiteral("#b00000");
    lblIndeling.omloop = true;
    tabVoorbeeld.bijWissel = [this] { invoerGewijzigd(); };

    // Every input a profile holds keeps the warning and the computed values up to date.
    for (auto& vak : txtKolom) vak->bijWijziging = [this] { invoerGewijzigd(); };
    for (tk::TextBox* vak : {&txtVervangendeLeverancier, &txtVervangendeArtikelgroep, &txtVervangendeMerkcode,
                             &txtVanafregel, &txtFactorVerkoop, &txtFactorInkoop})
        vak->bijWijziging = [this] { invoerGewijzigd(); };
    for (auto& c : Check) {
        auto eigen = c->bijKlik;
        c->bijKlik = [this, eigen] {
            if (eigen) eigen();
            invoerGewijzigd();
        };
    }
}

void frmMain::werkProfielenBij(const QString& kies) {
    try {
        profielen_ = leesProfielen(profielbestand());
        profielfout_.clear();
    } catch (const Fout& f) {
        profielen_.clear();
        profielfout_ = f.beschrijving();
    }
    QStringList namen;
    for (const Leveranciersprofiel& p : profielen_) namen << p.naam;
    cboProfiel.setItems(namen);
    cboProfiel.setIndex(kies.isEmpty() ? -1 : int(zoekProfiel(profielen_, kies)));
    cmdProfielVerwijderen.setEnabled(cboProfiel.index() >= 0 && !bezig_);
    toonIndeling();
}

Leveranciersprofiel frmMain::invoerAlsProfiel(const QString& naam) {
    return ::invoerAlsProfiel(importbedieningen(), naam, lijst_, codetabel_);
}

void frmMain::pasProfielToe(const Leveranciersprofiel& p) {
    // One update of the warning and the computed values at the end, not one per box.
    bijwerkenUitgesteld_ = true;
    for (int i = 0; i < aantalVelden; ++i) txtKolom[i]->setText(p.kolommen[i]);
    elkeInvoertekst(*this, p, [](tk::TextBox& vak, const QString& tekst) { vak.setText(tekst); });
    // Clicked as an operator would: the option that forces another first, so that the
    // interlock leaves what the profile holds.
    auto klikTot = [&](Optie o) {
        if (optie(o).value() != int(p.optie(o))) optie(o).klik();
    };
    klikTot(Optie::ArtikelLeverancier);
    for (const Optieinfo& o : optietabel) klikTot(o.optie);
    toegepast_ = p;
    volgtekst_ = {};
    volgKoppenVanProfiel();
    bijwerkenUitgesteld_ = false;
    invoerGewijzigd();
}

void frmMain::volgKoppenVanProfiel() {
    gevolgd_.clear();
    if (!toegepast_) return;
    const Kopvolging k = lijst_.veldaantallen.isEmpty() ? Kopvolging{} : volgKoppen(*toegepast_, lijst_);
    for (const Veldinfo& v : alleVelden()) {
        const int i = static_cast<int>(v.veld);
        tk::TextBox& box = vak(v.veld);
        // A box the operator changed since the profile was applied (or followed) is his.
        if (box.text() != toegepast_->kolom(v.veld) && (volgtekst_[i].isEmpty() || box.text() != volgtekst_[i])) continue;
        const QString tekst = gevolgdeKolom(*toegepast_, k, v.veld, gevolgd_);
        volgtekst_[i] = tekst == toegepast_->kolom(v.veld) ? QString() : tekst;
        if (box.text() != tekst) box.setText(tekst);
    }
}

bool frmMain::bewaarProfiel(const Leveranciersprofiel& p) {
    try {
        ::bewaarProfiel(profielbestand(), p);
    } catch (const Fout& f) {
        toonFout(f.beschrijving());
        return false;
    }
    werkProfielenBij(p.naam);
    return true;
}

void frmMain::cboProfiel_Click() {
    const int i = cboProfiel.index();
    cmdProfielVerwijderen.setEnabled(i >= 0 && !bezig_);
    if (i >= 0 && i < profielen_.size()) pasProfielToe(profielen_[i]);
}

void frmMain::cmdProfielOpslaan_Click() {
    const std::optional<QString> antwoord = omgeving_.vraagTekst(QStringLiteral("Naam van het profiel:"), cboProfiel.text());
    if (!antwoord) return;
    const QString naam = antwoord->trimmed();
    if (naam.isEmpty()) {
        omgeving_.toonBericht(QStringLiteral("Een profiel heeft een naam nodig."), tk::Icoon::Informatie);
        return;
    }
    // Read again: the file may have changed since the list was filled.
    werkProfielenBij(cboProfiel.text());
    if (!profielfout_.isEmpty()) {
        toonFout(profielfout_);
        return;
    }
    const qsizetype bestaand = zoekProfiel(profielen_, naam);
    if (bestaand >= 0 &&
        !omgeving_.vraagJaNee(QStringLiteral("Het profiel \"%1\" bestaat al. Overschrijven?").arg(profielen_[bestaand].naam),
                              tk::Antwoord::Nee))
        return;
    const Leveranciersprofiel p = invoerAlsProfiel(naam);
    if (!bewaarProfiel(p)) return;
    toegepast_ = p;
    toonIndeling();
}

void frmMain::cmdProfielVerwijderen_Click() {
    const QString naam = cboProfiel.text();
    if (naam.isEmpty() || !omgeving_.vraagJaNee(QStringLiteral("Het profiel \"%1\" verwijderen?").arg(naam), tk::Antwoord::Nee))
        return;
    try {
        verwijderProfiel(profielbestand(), naam);
    } catch (const Fout& f) {
        toonFout(f.beschrijving());
        return;
    }
    if (toegepast_ && toegepast_->naam.compare(naam, Qt::CaseInsensitive) == 0) toegepast_.reset();
    werkProfielenBij(QString());
    toonIndeling();
}

void frmMain::bekijkLijst(const QString& pad) {
    lijst_ = {};
    eersteRegel_.clear();
    if (!pad.isEmpty()) {
        Lijstkop kop = leesLijstkop(pad, codetabel_, bronverkenning_, scheidingsteken_);
        lijst_ = std::move(kop.lijst);
        eersteRegel_ = std::move(kop.eersteRegel);
    }
    // An applied profile's columns follow their header into the new list.
    bijwerkenUitgesteld_ = true;
    volgKoppenVanProfiel();
    bijwerkenUitgesteld_ = false;
    invoerGewijzigd();
    if (!pad.isEmpty()) biedProfielAan();
}

void frmMain::biedProfielAan() {
    if (!profielAanbieden || lijst_.veldaantallen.isEmpty()) return;
    // The best fit: the same layout and the same substitute supplier, then the layout, then the supplier.
    const double leverancier = leesVal(txtVervangendeLeverancier.text());
    qsizetype beste = -1;
    int score = 0;
    for (qsizetype i = 0; i < profielen_.size(); ++i) {
        const Leveranciersprofiel& p = profielen_[i];
        const bool indeling = p.heeftLijst() && indelingsverschil(p.lijst, lijst_).isEmpty();
        const bool lev = leverancier != 0 && leesVal(p.vervangendeLeverancier) == leverancier;
        const int s = (indeling ? 2 : 0) + (lev ? 1 : 0);
        if (s > score) {
            score = s;
            beste = i;
        }
    }
    if (beste < 0) return;
    const Leveranciersprofiel& p = profielen_[beste];
    if (toegepast_ && toegepast_->naam.compare(p.naam, Qt::CaseInsensitive) == 0) return;
    // Applying only fills the boxes: Enter takes the fitting profile.
    if (!omgeving_.vraagJaNee(QStringLiteral("Het profiel \"%1\" past bij deze lijst. Toepassen?").arg(p.naam),
                              tk::Antwoord::Ja))
        return;
    cboProfiel.setIndex(int(beste));
    cmdProfielVerwijderen.setEnabled(!bezig_);
    pasProfielToe(p);
}

QStringList frmMain::indelingswaarschuwingen() const {
    Kolomtoewijzing k;
    for (int i = 0; i < aantalVelden; ++i) k.vakken[i] = txtKolom[i].get();
    return ::indelingswaarschuwingen(toegepast_, lijst_, k);
}

void frmMain::toonIndeling() {
    // A profile file that cannot be read is said here too: else its profiles just seem gone.
    // One followed column as it is; several in one line, so that the band keeps its room.
    QStringList regels = gevolgd_.size() <= 1
                             ? gevolgd_
                             : QStringList{QStringLiteral("gevolgd: %1 kolommen naar hun kop in de kopregel").arg(gevolgd_.size())};
    regels += indelingswaarschuwingen();
    if (!profielfout_.isEmpty()) regels.prepend(profielfout_);
    lblIndeling.setCaption(regels.join(u'\n'));
}

void frmMain::invoerGewijzigd() {
    if (bijwerkenUitgesteld_ || bezig_) return;
    toonIndeling();
    if (tabVoorbeeld.index() == 1) vulResultaat();
}

bool frmMain::vraagVoorStart() {
    Kolomtoewijzing k;
    for (int i = 0; i < aantalVelden; ++i) k.vakken[i] = txtKolom[i].get();
    return ::vraagVoorStart(omgeving_, indelingswaarschuwingen(), txtVanafregel, eersteRegel_, k);
}
