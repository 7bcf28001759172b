#pragma once
#include "ui/frmMain.h"
#include "toolkit/Omgeving.h"

#include <QHash>
#include <QWidget>
#include <functional>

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

// The real window of frmMain: one widget per control, bound both ways.
class QtVenster : public QWidget {
public:
    QtVenster(frmMain& form, QtOmgeving& omgeving);
    QWidget* widget(const QString& naam) const { return widgets_.value(naam); }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void bind(tk::Bediening* b);
    void toonLijst(const tk::ListView& lv, QTreeWidget* boom);

    frmMain& form_;
    QHash<QString, QWidget*> widgets_;
};

// The font of the window's controls (lblGeselecteerdeKolom has its own).
QFont vensterlettertype();

// The window's icon, drawn in code; the same picture at any size for the desktop's icon theme.
QIcon artikelimportIcoon();
QImage artikelimportIcoonbeeld(int maat);
