#include "ui/qt/QtVenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>

#include "ui/qt/Runkeuze.h"
#include "ui/qt/Verslagvenster.h"

namespace {

// A tooltip that shows its text as it is, blanks and markup-like text included; empty stays empty.
QString letterlijkeTip(const QString& tekst) {
    if (tekst.isEmpty()) return {};
    return QStringLiteral("<p style=\"white-space:pre\">") + tekst.toHtmlEscaped() + QStringLiteral("</p>");
}

// A label that reports a mouse click (Qt delivers none while it is disabled) and, when its
// text is wider than the label, leaves out the middle and shows the whole as tooltip: the
// start and the end of a path (its folder and file name) both stay in sight.
class KlikLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> bijKlik;

    void toon(const QString& tekst) {
        setText(tekst);
        werkTipBij();
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && bijKlik) bijKlik();
        QLabel::mousePressEvent(e);
    }
    void paintEvent(QPaintEvent* e) override {
        if (wordWrap()) return QLabel::paintEvent(e); // a wrapping label shows all of its text
        QPainter p(this);
        const QRect vlak = contentsRect();
        style()->drawItemText(&p, vlak, int(alignment()), palette(), isEnabled(),
                              fontMetrics().elidedText(text(), Qt::ElideMiddle, vlak.width()), foregroundRole());
    }
    void resizeEvent(QResizeEvent* e) override {
        QLabel::resizeEvent(e);
        werkTipBij();
    }
    void changeEvent(QEvent* e) override {
        QLabel::changeEvent(e);
        if (e->type() == QEvent::FontChange) werkTipBij();
    }

private:
    void werkTipBij() {
        // A tooltip takes text that looks like markup as markup: escaped in a paragraph that
        // keeps its blanks, a file name with "<b>" in it shows as it is. A wrapping label
        // always has one: it may be taller than its place.
        setToolTip(wordWrap() || fontMetrics().horizontalAdvance(text()) > contentsRect().width() ? letterlijkeTip(text())
                                                                                                   : QString());
    }
};

Qt::Alignment uitlijning(tk::Uitlijning u) {
    switch (u) {
    case tk::Uitlijning::Midden: return Qt::AlignHCenter | Qt::AlignVCenter;
    case tk::Uitlijning::Rechts: return Qt::AlignRight | Qt::AlignVCenter;
    case tk::Uitlijning::Links: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QFont lettertype(const QString& familie, double punt) {
    QFont f = QFontDatabase::families().contains(familie) ? QFont(familie)
                                                          : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (punt > 0) f.setPointSizeF(punt);
    return f;
}

// The canvas of the controls: lays them out again at every change of its size.
class Vlak : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void()> bijNieuweMaat;

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (bijNieuweMaat) bijNieuweMaat();
    }
};

// Alt+letter on the buttons an operator reaches for most; the letter shows underlined, the
// caption is otherwise as designed.
const std::pair<const char*, char> sneltoetsen[] = {
    {"cmdZoekBestand", 'Z'}, {"cmd", 'S'},     {"cmdStop", 't'}, {"cmdVerslag", 'V'},
    {"CheckProefimport", 'P'}, {"cmdProfielOpslaan", 'O'}, {"cmdProfielVerwijderen", 'w'},
    {"cmdTerugdraaien", 'I'},
};

QString metSneltoets(const QString& naam, QString caption) {
    caption.replace(u'&', QStringLiteral("&&")); // an ampersand of the caption itself stays one
    for (const auto& [besturing, letter] : sneltoetsen) {
        if (naam != QLatin1String(besturing)) continue;
        const qsizetype i = caption.indexOf(QLatin1Char(letter));
        if (i >= 0) caption.insert(i, u'&');
    }
    return caption;
}

// A message box makes itself as wide as its text and Qt's guess of its title (in the widgets'
// font, a little room beside it); a desktop draws the title larger and bold, with buttons
// beside it, and cut the program's title (name, version, server). A spacer under the contents
// keeps the box as wide as titelbreedte says. Called last: setting texts rebuilds the layout.
void breedGenoegVoorTitel(QMessageBox& box, const QString& titel, const QWidget* bij) {
    if (auto* rooster = qobject_cast<QGridLayout*>(box.layout()))
        rooster->addItem(new QSpacerItem(titelbreedte(titel, bij), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                         rooster->rowCount(), 0, 1, rooster->columnCount());
}

// What a window manager's frame takes around the client area at most: borders and title bar.
constexpr int randBreedte = 16;
constexpr int randHoogte = 40;

} // namespace

int titelbreedte(const QString& titel, const QWidget* bij) {
    // Desktops draw titles bold (a tenth wider than Qt's guess in the plain face).
    QFont titelfont = QApplication::font("QMdiSubWindowTitleBar");
    titelfont.setBold(true);
    int breedte = QFontMetrics(titelfont).horizontalAdvance(titel) + 120; // the icon and buttons beside it
    if (const QScreen* scherm = bij ? bij->screen() : QGuiApplication::primaryScreen())
        breedte = std::min(breedte, scherm->availableGeometry().width());
    return breedte;
}

QFont vensterlettertype() {
    // The layout was drawn for a small 8-point face. A narrow sans at 12 pixels fits every
    // caption and stays readable; Arial's metrics are Liberation Sans's, a size smaller.
    const std::pair<const char*, int> keuzes[] = {
        {"Liberation Sans Narrow", 12}, {"Arial Narrow", 12}, {"Liberation Sans", 10}, {"Arial", 10},
        {"DejaVu Sans Condensed", 10},
    };
    const QStringList aanwezig = QFontDatabase::families();
    for (const auto& [familie, pixels] : keuzes) {
        if (!aanwezig.contains(QLatin1String(familie))) continue;
        QFont f(QString::fromLatin1(familie));
        f.setPixelSize(pixels);
        return f;
    }
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPixelSize(10);
    return f;
}

tk::Dialooguitkomst QtOmgeving::toonBestandsdialoog(const tk::Bestandsdialoog& d) {
    if (dialoogAntwoord) return dialoogAntwoord(d);
    QFileDialog dlg(venster, titel, d.startmap, d.filter);
    dlg.setFileMode(QFileDialog::AnyFile); // a typed name need not exist
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    if (!d.bestandsnaam.isEmpty()) dlg.selectFile(d.bestandsnaam);
    dlg.setMinimumWidth(titelbreedte(titel, venster));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {tk::Dialooguitkomst::Geannuleerd, {}, {}};
    return {tk::Dialooguitkomst::Gekozen, QDir::toNativeSeparators(dlg.selectedFiles().first()), {}};
}

void QtOmgeving::toonBericht(const QString& tekst, tk::Icoon icoon) {
    if (berichtAntwoord) return berichtAntwoord(tekst, icoon);
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(icoon == tk::Icoon::Informatie ? QMessageBox::Information : QMessageBox::NoIcon, titel, t,
                    QMessageBox::Ok, venster);
    // Texts are shown as they are: a file name with "<b>" in it is no markup.
    box.setTextFormat(Qt::PlainText);
    breedGenoegVoorTitel(box, titel, venster);
    box.exec();
}

bool QtOmgeving::vraagJaNee(const QString& tekst, tk::Antwoord standaard) {
    if (vraagAntwoord) return vraagAntwoord(tekst);
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::Question, titel, t, QMessageBox::Yes | QMessageBox::No, venster);
    // Texts from a list or a profile name are shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(standaard == tk::Antwoord::Ja ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    breedGenoegVoorTitel(box, titel, venster);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtOmgeving::vraagTekst(const QString& vraag, const QString& voorstel) {
    if (tekstAntwoord) return tekstAntwoord(vraag, voorstel);
    QInputDialog dlg(venster);
    dlg.setWindowTitle(titel);
    dlg.setLabelText(vraag);
    dlg.setTextValue(voorstel);
    // Wide enough for its title (the program's, with the version and the server), as a message
    // box makes itself; the title bar would cut it otherwise.
    // (Its layout sets the dialog's own minimum: the line takes the width.)
    if (auto* regel = dlg.findChild<QLineEdit*>()) regel->setMinimumWidth(titelbreedte(titel, venster));
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return dlg.textValue();
}

void QtOmgeving::herteken() {
    if (venster) venster->repaint();
}

void QtOmgeving::verwerkGebeurtenissen() { QCoreApplication::processEvents(); }

void QtOmgeving::beeindig() {
    beeindigd_ = true;
    if (venster) venster->hide();
    QCoreApplication::exit(0);
}

QtVenster::QtVenster(frmMain& form, QtOmgeving& omgeving) : form_(form), omgeving_(omgeving) {
    setWindowTitle(form.caption());
    setWindowIcon(artikelimportIcoon());
    setFont(vensterlettertype());
    setAcceptDrops(true);
    omgeving.venster = this;
    omgeving.titel = form.caption();
    auto* laag = new QVBoxLayout(this);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->setSpacing(0);

    // The start-up band: what the installation lacks, before any Start.
    band_ = new QLabel(this);
    band_->setObjectName(QStringLiteral("lblOpstart"));
    band_->setTextFormat(Qt::PlainText);
    band_->setWordWrap(true);
    band_->setMargin(6);
    band_->setAutoFillBackground(true);
    QPalette kleuren = band_->palette();
    kleuren.setColor(QPalette::Window, QColor(0xff, 0xf0, 0xc0));
    kleuren.setColor(QPalette::WindowText, QColor(0x6b, 0x3a, 0x00));
    band_->setPalette(kleuren);
    auto toonBand = [this] {
        band_->setText(form_.lblOpstart.caption());
        band_->setVisible(!band_->text().isEmpty());
    };
    form.lblOpstart.gewijzigd = toonBand;
    toonBand();
    laag->addWidget(band_);

    auto* vlak = new Vlak;
    vlak->setMinimumSize(frmMain::clientBreedte, frmMain::clientHoogte);
    vlak->setAcceptDrops(true);
    vlak_ = vlak;
    for (tk::Bediening* b : form.bedieningen()) bind(b);
    // The pages of the preview now stand in its tabs; the rest is placed by the canvas.
    for (tk::Bediening* b : form.bedieningen())
        if (QWidget* w = widgets_.value(b->naam()); w && w->parentWidget() == vlak_)
            ontwerp_.emplace_back(w, QRect(b->links(), b->boven(), b->breedte(), b->hoogte()));
    schuif_ = new QScrollArea(this);
    schuif_->setObjectName(QStringLiteral("Schuifvlak"));
    schuif_->setFrameShape(QFrame::NoFrame);
    schuif_->setWidgetResizable(true);
    schuif_->setWidget(vlak_);
    laag->addWidget(schuif_, 1);
    vlak->bijNieuweMaat = [this] { schik(); };
    setMinimumSize(320, 240);

    form.toonVerslag = [this](const Verslag& v) {
        Verslagvenster venster(v, this);
        venster.exec();
    };
    form.kiesRun = [this](const QVector<Runoverzicht>& runs) -> std::optional<QString> {
        Runkeuze keuze(runs, form_.CheckProefimport.value() == 1, this);
        if (keuze.exec() != QDialog::Accepted || keuze.gekozen().isEmpty()) return std::nullopt;
        return keuze.gekozen();
    };
    if (QScreen* scherm = QGuiApplication::primaryScreen()) plaatsOp(scherm->availableGeometry());
}

void QtVenster::plaatsOp(const QRect& vrij) {
    const int band = band_->text().isEmpty() ? 0 : band_->heightForWidth(frmMain::clientBreedte);
    const QSize ontwerp(frmMain::clientBreedte, frmMain::clientHoogte + band);
    if (vrij.width() >= ontwerp.width() + randBreedte && vrij.height() >= ontwerp.height() + randHoogte) {
        setWindowState(windowState() & ~Qt::WindowMaximized);
        resize(ontwerp);
        move(vrij.center() - QPoint((ontwerp.width() + randBreedte) / 2, (ontwerp.height() + randHoogte) / 2));
        return;
    }
    // A small screen: all of it, and the controls scroll. Restored (or where no window manager
    // maximises) it still fills the screen inside its frame.
    resize(vrij.size() - QSize(randBreedte, randHoogte));
    move(vrij.topLeft());
    setWindowState(windowState() | Qt::WindowMaximized);
}

void QtVenster::schik() {
    // The room beyond the designed size goes to the preview; what stands below it moves down
    // by as much, everything keeps its size.
    const int dx = std::max(0, vlak_->width() - frmMain::clientBreedte);
    const int dy = std::max(0, vlak_->height() - frmMain::clientHoogte);
    const tk::Bediening& voorbeeld = form_.tabVoorbeeld;
    const int onder = voorbeeld.boven() + voorbeeld.hoogte();
    for (const auto& [w, r] : ontwerp_) {
        if (w->objectName() == voorbeeld.naam()) w->setGeometry(r.adjusted(0, 0, dx, dy));
        else w->setGeometry(r.top() >= onder ? r.translated(0, dy) : r);
    }
}

bool QtVenster::kiesBestand(const QString& pad) {
    if (!form_.cmdZoekBestand.enabled()) return false;
    const QString volledig = QDir::toNativeSeparators(QFileInfo(pad).absoluteFilePath());
    auto vorige = std::exchange(omgeving_.dialoogAntwoord, [volledig](const tk::Bestandsdialoog&) {
        return tk::Dialooguitkomst{tk::Dialooguitkomst::Gekozen, volledig, {}};
    });
    form_.cmdZoekBestand.klik();
    omgeving_.dialoogAntwoord = std::move(vorige);
    return true;
}

QString QtVenster::gesleeptBestand(const QMimeData* m) const {
    if (!m || !m->hasUrls() || m->urls().size() != 1 || !m->urls().first().isLocalFile()) return {};
    return m->urls().first().toLocalFile();
}

void QtVenster::dragEnterEvent(QDragEnterEvent* e) {
    if (!gesleeptBestand(e->mimeData()).isEmpty() && form_.cmdZoekBestand.enabled()) e->acceptProposedAction();
}

void QtVenster::dropEvent(QDropEvent* e) {
    const QString pad = gesleeptBestand(e->mimeData());
    if (!pad.isEmpty() && kiesBestand(pad)) e->acceptProposedAction();
}

bool QtVenster::eventFilter(QObject* o, QEvent* e) {
    // A text box would take a dropped file's name as text: the window chooses the file instead.
    if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove || e->type() == QEvent::Drop) {
        auto* d = static_cast<QDropEvent*>(e);
        const QString pad = gesleeptBestand(d->mimeData());
        if (!pad.isEmpty()) {
            if (!form_.cmdZoekBestand.enabled()) d->ignore();
            else if (e->type() != QEvent::Drop) d->acceptProposedAction();
            else if (kiesBestand(pad)) d->acceptProposedAction();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void QtVenster::closeEvent(QCloseEvent* e) {
    if (form_.SluitVerzoek()) {
        form_.Unload();
        e->accept();
    } else {
        e->ignore();
    }
}

void QtVenster::bind(tk::Bediening* b) {
    QWidget* w = nullptr;
    if (auto* lbl = dynamic_cast<tk::Label*>(b)) w = maakLabel(lbl);
    else if (auto* tb = dynamic_cast<tk::TextBox*>(b)) w = maakTekstvak(tb);
    else if (auto* cb = dynamic_cast<tk::CheckBox*>(b)) w = maakVinkvak(cb);
    else if (auto* knop = dynamic_cast<tk::CommandButton*>(b)) w = maakKnop(knop);
    else if (auto* keuze = dynamic_cast<tk::ComboBox*>(b)) w = maakKeuzelijst(keuze);
    else if (auto* tabs = dynamic_cast<tk::Tabbladen*>(b)) w = maakTabbladen(tabs);
    else if (auto* balk = dynamic_cast<tk::Voortgangsbalk*>(b)) w = maakVoortgangsbalk(balk);
    else if (auto* lv = dynamic_cast<tk::ListView*>(b)) w = maakLijst(lv);
    if (!w) return;
    w->setObjectName(b->naam());
    w->setGeometry(b->links(), b->boven(), b->breedte(), b->hoogte());
    w->setEnabled(b->enabled());
    widgets_.insert(b->naam(), w);
}

QWidget* QtVenster::maakLabel(tk::Label* lbl) {
    auto* q = new KlikLabel(vlak_);
    q->setTextFormat(Qt::PlainText);
    q->setAlignment(uitlijning(lbl->uitlijning));
    if (!lbl->lettertype.isEmpty()) q->setFont(lettertype(lbl->lettertype, lbl->puntgrootte));
    if (!lbl->kleur.isEmpty()) {
        QPalette kleuren = q->palette();
        kleuren.setColor(QPalette::WindowText, QColor(lbl->kleur));
        q->setPalette(kleuren);
    }
    q->setWordWrap(lbl->omloop);
    q->toon(lbl->caption());
    q->bijKlik = [lbl] { lbl->klik(); };
    lbl->gewijzigd = [lbl, q] {
        q->toon(lbl->caption());
        q->setEnabled(lbl->enabled());
    };
    return q;
}

QWidget* QtVenster::maakTekstvak(tk::TextBox* tb) {
    auto* q = new QLineEdit(tb->text(), vlak_);
    q->setAlignment(uitlijning(tb->uitlijning));
    QObject::connect(q, &QLineEdit::textEdited, q, [tb](const QString& t) { tb->setText(t); });
    q->installEventFilter(this); // a file dropped on a box is chosen, not typed in
    tb->gewijzigd = [tb, q] {
        if (q->text() != tb->text()) q->setText(tb->text());
        q->setEnabled(tb->enabled());
    };
    return q;
}

QWidget* QtVenster::maakVinkvak(tk::CheckBox* cb) {
    auto* q = new QCheckBox(metSneltoets(cb->naam(), cb->caption()), vlak_);
    QObject::connect(q, &QCheckBox::clicked, q, [cb](bool aan) { cb->setValue(aan ? 1 : 0); });
    cb->gewijzigd = [cb, q] {
        q->setChecked(cb->value() == 1);
        q->setEnabled(cb->enabled());
    };
    return q;
}

QWidget* QtVenster::maakKnop(tk::CommandButton* knop) {
    auto* q = new QPushButton(metSneltoets(knop->naam(), knop->caption()), vlak_);
    QObject::connect(q, &QPushButton::clicked, q, [knop] { knop->klik(); });
    knop->gewijzigd = [knop, q] { q->setEnabled(knop->enabled()); };
    return q;
}

QWidget* QtVenster::maakKeuzelijst(tk::ComboBox* keuze) {
    auto* q = new QComboBox(vlak_);
    auto toon = [keuze, q] {
        QStringList getoond;
        for (int i = 0; i < q->count(); ++i) getoond << q->itemText(i);
        const QSignalBlocker stil(q);
        if (getoond != keuze->items()) {
            q->clear();
            q->addItems(keuze->items());
        }
        q->setCurrentIndex(keuze->index());
        q->setEnabled(keuze->enabled());
    };
    toon();
    // Also a second choice of the same item: that applies the profile again.
    QObject::connect(q, &QComboBox::activated, q, [keuze](int i) { keuze->kies(i); });
    keuze->gewijzigd = toon;
    return q;
}

QWidget* QtVenster::maakTabbladen(tk::Tabbladen* tabs) {
    // The pages' widgets are already made: they move into the tabs.
    auto* q = new QTabWidget(vlak_);
    q->setDocumentMode(true);
    for (const auto& t : tabs->tabs())
        if (QWidget* pagina = widgets_.value(t.pagina->naam())) q->addTab(pagina, t.caption);
    q->setCurrentIndex(tabs->index());
    QObject::connect(q, &QTabWidget::currentChanged, q, [tabs](int i) { tabs->kies(i); });
    tabs->gewijzigd = [tabs, q] {
        if (q->currentIndex() != tabs->index()) q->setCurrentIndex(tabs->index());
        q->setEnabled(tabs->enabled());
    };
    return q;
}

QWidget* QtVenster::maakVoortgangsbalk(tk::Voortgangsbalk* balk) {
    auto* q = new QProgressBar(vlak_);
    q->setTextVisible(true);
    q->setAlignment(Qt::AlignCenter);
    auto toon = [balk, q] {
        q->setRange(0, balk->maximum());
        q->setValue(balk->value());
        // The bar's format reads %p, %v and %m; the text is shown as it is.
        q->setFormat(QString(balk->text()).replace(u'%', QStringLiteral("%%")));
    };
    toon();
    balk->gewijzigd = toon;
    return q;
}

QWidget* QtVenster::maakLijst(tk::ListView* lv) {
    auto* q = new QTreeWidget(vlak_);
    q->setRootIsDecorated(false);
    q->setUniformRowHeights(true);
    q->header()->setSectionsClickable(true);
    q->header()->setStretchLastSection(false);
    QObject::connect(q->header(), &QHeaderView::sectionClicked, q, [lv](int i) { lv->klikKolomkop(i); });
    lv->gewijzigd = [this, lv, q] { toonLijst(*lv, q); };
    toonLijst(*lv, q);
    return q;
}

void QtVenster::toonLijst(const tk::ListView& lv, QTreeWidget* boom) {
    const auto& koppen = lv.kolomkoppen();
    QStringList labels;
    for (const auto& k : koppen) labels << k.tekst;
    if (boom->headerItem()->columnCount() != labels.size() || boom->columnCount() != std::max<int>(1, labels.size()) ||
        (labels.size() && boom->headerItem()->text(labels.size() - 1) != labels.back())) {
        boom->setColumnCount(std::max<int>(1, labels.size()));
        boom->setHeaderLabels(labels.isEmpty() ? QStringList{QString()} : labels);
        for (int i = 0; i < koppen.size(); ++i) boom->setColumnWidth(i, tk::px(koppen[i].breedteTwips));
    }
    boom->header()->setVisible(!labels.isEmpty());
    const auto& rijen = lv.rijen();
    if (boom->topLevelItemCount() > rijen.size()) boom->clear();
    // Only the newest row can have changed since the last call.
    for (int i = std::max(0, boom->topLevelItemCount() - 1); i < rijen.size(); ++i) {
        QTreeWidgetItem* item = i < boom->topLevelItemCount() ? boom->topLevelItem(i) : new QTreeWidgetItem(boom);
        item->setText(0, rijen[i].tekst);
        for (int k = 0; k < rijen[i].subitems.size(); ++k) item->setText(k + 1, rijen[i].subitems[k]);
        // A cell that would fail: red, with the reason as its tooltip.
        for (int k = 0; k < boom->columnCount(); ++k) {
            const QString fout = rijen[i].fout(k);
            item->setToolTip(k, letterlijkeTip(fout));
            item->setBackground(k, fout.isEmpty() ? QBrush() : QBrush(QColor(0xf6, 0xc8, 0xc8)));
            item->setForeground(k, fout.isEmpty() ? QBrush() : QBrush(QColor(0x9c, 0x00, 0x00)));
        }
    }
}
