#include "ui/qt/QtVenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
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
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>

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

} // namespace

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
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtOmgeving::vraagTekst(const QString& vraag, const QString& voorstel) {
    if (tekstAntwoord) return tekstAntwoord(vraag, voorstel);
    bool ok = false;
    const QString t = QInputDialog::getText(venster, titel, vraag, QLineEdit::Normal, voorstel, &ok);
    if (!ok) return std::nullopt;
    return t;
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

QtVenster::QtVenster(frmMain& form, QtOmgeving& omgeving) : form_(form) {
    setWindowTitle(form.caption());
    setWindowIcon(artikelimportIcoon());
    setFixedSize(frmMain::clientBreedte, frmMain::clientHoogte);
    setFont(vensterlettertype());
    omgeving.venster = this;
    omgeving.titel = form.caption();
    for (tk::Bediening* b : form.bedieningen()) bind(b);
    form.toonVerslag = [this](const Verslag& v) {
        Verslagvenster venster(v, this);
        venster.exec();
    };
    if (QScreen* scherm = QGuiApplication::primaryScreen()) {
        const QRect vlak = scherm->availableGeometry();
        move(vlak.center() - rect().center());
    }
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
    if (auto* lbl = dynamic_cast<tk::Label*>(b)) {
        auto* q = new KlikLabel(this);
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
        w = q;
    } else if (auto* tb = dynamic_cast<tk::TextBox*>(b)) {
        auto* q = new QLineEdit(tb->text(), this);
        q->setAlignment(uitlijning(tb->uitlijning));
        QObject::connect(q, &QLineEdit::textEdited, q, [tb](const QString& t) { tb->setText(t); });
        tb->gewijzigd = [tb, q] {
            if (q->text() != tb->text()) q->setText(tb->text());
            q->setEnabled(tb->enabled());
        };
        w = q;
    } else if (auto* cb = dynamic_cast<tk::CheckBox*>(b)) {
        auto* q = new QCheckBox(cb->caption(), this);
        QObject::connect(q, &QCheckBox::clicked, q, [cb](bool aan) { cb->setValue(aan ? 1 : 0); });
        cb->gewijzigd = [cb, q] {
            q->setChecked(cb->value() == 1);
            q->setEnabled(cb->enabled());
        };
        w = q;
    } else if (auto* knop = dynamic_cast<tk::CommandButton*>(b)) {
        auto* q = new QPushButton(knop->caption(), this);
        QObject::connect(q, &QPushButton::clicked, q, [knop] { knop->klik(); });
        knop->gewijzigd = [knop, q] { q->setEnabled(knop->enabled()); };
        w = q;
    } else if (auto* keuze = dynamic_cast<tk::ComboBox*>(b)) {
        auto* q = new QComboBox(this);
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
        w = q;
    } else if (auto* tabs = dynamic_cast<tk::Tabbladen*>(b)) {
        // The pages' widgets are already made: they move into the tabs.
        auto* q = new QTabWidget(this);
        q->setDocumentMode(true);
        for (const auto& t : tabs->tabs())
            if (QWidget* pagina = widgets_.value(t.pagina->naam())) q->addTab(pagina, t.caption);
        q->setCurrentIndex(tabs->huidig());
        QObject::connect(q, &QTabWidget::currentChanged, q, [tabs](int i) { tabs->kies(i); });
        tabs->gewijzigd = [tabs, q] {
            if (q->currentIndex() != tabs->huidig()) q->setCurrentIndex(tabs->huidig());
            q->setEnabled(tabs->enabled());
        };
        w = q;
    } else if (auto* balk = dynamic_cast<tk::Voortgangsbalk*>(b)) {
        auto* q = new QProgressBar(this);
        q->setTextVisible(true);
        q->setAlignment(Qt::AlignCenter);
        auto toon = [balk, q] {
            q->setRange(0, balk->maximum());
            q->setValue(balk->waarde());
            // The bar's format reads %p, %v and %m; the text is shown as it is.
            q->setFormat(QString(balk->tekst()).replace(u'%', QStringLiteral("%%")));
        };
        toon();
        balk->gewijzigd = toon;
        w = q;
    } else if (auto* lv = dynamic_cast<tk::ListView*>(b)) {
        auto* q = new QTreeWidget(this);
        q->setRootIsDecorated(false);
        q->setUniformRowHeights(true);
        q->header()->setSectionsClickable(true);
        q->header()->setStretchLastSection(false);
        QObject::connect(q->header(), &QHeaderView::sectionClicked, q, [lv](int i) { lv->klikKolomkop(i); });
        lv->gewijzigd = [this, lv, q] { toonLijst(*lv, q); };
        toonLijst(*lv, q);
        w = q;
    }
    if (!w) return;
    w->setObjectName(b->naam());
    w->setGeometry(b->links(), b->boven(), b->breedte(), b->hoogte());
    w->setEnabled(b->enabled());
    widgets_.insert(b->naam(), w);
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
