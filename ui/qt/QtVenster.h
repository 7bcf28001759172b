#pragma once
#include "ui/frmMain.h"
#include "toolkit/Omgeving.h"

#include <QHash>
#include <QWidget>
#include <functional>

class QLabel;
class QMimeData;
class QScrollArea;
class QTreeWidget;

// The toolkit's services on Qt Widgets. Tests can answer the dialog and the message
// boxes through the two hooks instead of real modal windows.
class QtOmgeving : public tk::Omgeving {
public:
    tk::Dialooguitkomst toonBestandsdialoog(const tk::Bestandsdialoog& d) override;
    void toonBericht(const QString& tekst, tk::Icoon icoon) override;
    bool vraagJaNee(const QString& tekst, tk::Antwoord standaard) override;
    std::optional<QString> vraagTekst(const QString& vraag, const QString& voorstel) override;
    void herteken() override;
    void verwerkGebeurtenissen() override;
    void beeindig() override;
    bool beeindigd() const override { return beeindigd_; }

    QWidget* venster = nullptr;
    QString titel;
    std::function<tk::Dialooguitkomst(const tk::Bestandsdialoog&)> dialoogAntwoord;
    std::function<void(const QString&, tk::Icoon)> berichtAntwoord;
    std::function<bool(const QString&)> vraagAntwoord;
    std::function<std::optional<QString>(const QString&, const QString&)> tekstAntwoord;

private:
    bool beeindigd_ = false;
};

// The real window of frmMain: one widget per control, bound both ways. The controls stand on
// a canvas of the designed size in a scroll area: a larger window gives the preview (and the
// Resultaat page) the room and moves what stands below it down, every other control keeps
// its place and size; a smaller one scrolls, so no control is ever out of reach. Above the
// canvas the start-up band shows frmMain's start-up messages.
class QtVenster : public QWidget {
public:
    QtVenster(frmMain& form, QtOmgeving& omgeving);
    QWidget* widget(const QString& naam) const { return widgets_.value(naam); }
    QScrollArea* schuifvlak() const { return schuif_; }
    QLabel* opstartband() const { return band_; }

    // Where the window opens on a screen with this free area: at the designed size, centred,
    // when the area holds it with its frame; otherwise maximised, the controls scrolling.
    void plaatsOp(const QRect& beschikbaar);
    // Chooses the file as if the operator had picked it in the dialog (a file dropped on the
    // window, or named on the command line). False while a run keeps the choice locked.
    bool kiesBestand(const QString& pad);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void bind(tk::Bediening* b);
    // A control's widget, by its kind; it shows the control and passes its events on.
    QWidget* maakLabel(tk::Label* lbl);
    QWidget* maakTekstvak(tk::TextBox* tb);
    QWidget* maakVinkvak(tk::CheckBox* cb);
    QWidget* maakKnop(tk::CommandButton* knop);
    QWidget* maakKeuzelijst(tk::ComboBox* keuze);
    QWidget* maakTabbladen(tk::Tabbladen* tabs);
    QWidget* maakVoortgangsbalk(tk::Voortgangsbalk* balk);
    QWidget* maakLijst(tk::ListView* lv);
    void toonLijst(const tk::ListView& lv, QTreeWidget* boom);
    void schik();
    // The one local file a drag carries; empty when it carries anything else.
    QString gesleeptBestand(const QMimeData* m) const;

    frmMain& form_;
    QtOmgeving& omgeving_;
    QHash<QString, QWidget*> widgets_;
    QWidget* vlak_ = nullptr;
    QScrollArea* schuif_ = nullptr;
    QLabel* band_ = nullptr;
    // The canvas's own children with their designed places, in layout order.
    std::vector<std::pair<QWidget*, QRect>> ontwerp_;
};

// The width a dialog needs for its whole title in the title bar, at most the screen's.
int titelbreedte(const QString& titel, const QWidget* bij = nullptr);

// The font of the window's controls (lblGeselecteerdeKolom has its own).
QFont vensterlettertype();

// The window's icon, drawn in code; the same picture at any size for the desktop's icon theme.
QIcon artikelimportIcoon();
QImage artikelimportIcoonbeeld(int maat);
