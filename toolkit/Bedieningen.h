#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <functional>
#include <vector>

// The toolkit's controls: plain objects that hold their state, so the window's logic can
// run with or without a real window. A face (Qt Widgets, or none) listens to `gewijzigd`
// to show changes, and feeds user actions in through the same methods the code uses.
namespace tk {

enum class Uitlijning { Links, Midden, Rechts };

class Bediening {
public:
    Bediening(QString naam, int links, int boven, int breedte, int hoogte);
    virtual ~Bediening() = default;
    Bediening(const Bediening&) = delete;
    Bediening& operator=(const Bediening&) = delete;

    const QString& naam() const { return naam_; }
    // Geometry in pixels of the client area.
    int links() const { return links_; }
    int boven() const { return boven_; }
    int breedte() const { return breedte_; }
    int hoogte() const { return hoogte_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool aan);

    // Called after every change of state; one listener, the face.
    std::function<void()> gewijzigd;

protected:
    void meld() const {
        if (gewijzigd) gewijzigd();
    }

private:
    QString naam_;
    int links_, boven_, breedte_, hoogte_;
    bool enabled_ = true;
};

class Label : public Bediening {
public:
    Label(QString naam, QString caption, int l, int b, int w, int h);
    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);
    Uitlijning uitlijning = Uitlijning::Links;
    QString lettertype;      // empty: the face's own font
    double puntgrootte = 0;  // 0: the face's own size
    QString kleur;           // of the text, as "#rrggbb"; empty: the face's own
    bool omloop = false;     // a long caption wraps onto further lines instead of being cut
    // A click: handled only while the label is enabled.
    void klik();
    std::function<void()> bijKlik;

private:
    QString caption_;
};

class TextBox : public Bediening {
public:
    TextBox(QString naam, QString tekst, int l, int b, int w, int h);
    const QString& text() const { return tekst_; }
    void setText(const QString& tekst);
    Uitlijning uitlijning = Uitlijning::Links;
    // Raised after every change of the text, typed or set.
    std::function<void()> bijWijziging;

private:
    QString tekst_;
};

class CheckBox : public Bediening {
public:
    CheckBox(QString naam, QString caption, int l, int b, int w, int h);
    const QString& caption() const { return caption_; }
    int value() const { return waarde_; }
    // Every change of value raises the click event, after the value has changed, whether
    // the user clicked or the code set it.
    void setValue(int waarde);
    // A user's click: toggles the value, only while enabled.
    void klik();
    std::function<void()> bijKlik;

private:
    QString caption_;
    int waarde_ = 0;
};

class CommandButton : public Bediening {
public:
    CommandButton(QString naam, QString caption, int l, int b, int w, int h);
    const QString& caption() const { return caption_; }
    // A disabled button raises no click.
    void klik();
    std::function<void()> bijKlik;

private:
    QString caption_;
};

// A list view in report view: column headers and rows of texts.
class ListView : public Bediening {
public:
    struct Kolomkop {
        QString tekst;
        int breedteTwips;
    };
    struct Rij {
        QString tekst;
        QStringList subitems; // subitem k (from 1) stands at index k - 1
        // Why a cell is wrong (shown marked, the reason as tooltip): index 0 for the row's
        // text, k for subitem k; empty for a cell that is fine.
        QStringList fouten;
        QString fout(int k) const { return k < fouten.size() ? fouten[k] : QString(); }
    };
    ListView(QString naam, int l, int b, int w, int h);

    void wisRijen();
    void wisKolomkoppen();
    void voegKolomkopToe(const QString& tekst, int breedteTwips);
    void zetRapportweergave();
    // Adds a row and returns its index.
    int voegRijToe(const QString& tekst);
    void zetSubitem(int rij, int k, const QString& tekst);
    void zetFout(int rij, int k, const QString& reden);

    const QVector<Kolomkop>& kolomkoppen() const { return koppen_; }
    const QVector<Rij>& rijen() const { return rijen_; }
    bool rapportweergave() const { return rapport_; }

    // A click on a column header delivers its sub-item index: 0 for the first column.
    void klikKolomkop(int index);
    std::function<void(int)> bijKolomkopKlik;

private:
    QVector<Kolomkop> koppen_;
    QVector<Rij> rijen_;
    bool rapport_ = false;
};

// A drop-down list to choose one text from; nothing typed.
class ComboBox : public Bediening {
public:
    ComboBox(QString naam, int l, int b, int w, int h);
    const QStringList& items() const { return items_; }
    // New items; the chosen one stays chosen when its text is among them.
    void setItems(const QStringList& items);
    // -1: nothing chosen.
    int index() const { return index_; }
    QString text() const { return index_ >= 0 ? items_[index_] : QString(); }
    // By the code: raises no event.
    void setIndex(int index);
    // The user's choice, only while enabled: raises bijKeuze, also when the same item is
    // chosen again.
    void kies(int index);
    std::function<void()> bijKeuze;

private:
    QStringList items_;
    int index_ = -1;
};

// Tabs over controls that share one place: one page is shown at a time.
class Tabbladen : public Bediening {
public:
    struct Tab {
        QString caption;
        Bediening* pagina;
    };
    Tabbladen(QString naam, std::vector<Tab> tabs, int l, int b, int w, int h);
    const std::vector<Tab>& tabs() const { return tabs_; }
    int index() const { return huidig_; }
    // A switch by the user or the code; raises bijWissel when the page changes.
    void kies(int index);
    std::function<void()> bijWissel;

private:
    std::vector<Tab> tabs_;
    int huidig_ = 0;
};

// A progress bar: a value up to a maximum, with a short text on it.
class Voortgangsbalk : public Bediening {
public:
    Voortgangsbalk(QString naam, int l, int b, int w, int h);
    int value() const { return waarde_; }
    int maximum() const { return maximum_; }
    const QString& text() const { return tekst_; }
    // The value is kept between 0 and the maximum; a maximum below 1 counts as 1.
    void zet(int64_t waarde, int64_t maximum, const QString& tekst);

private:
    int waarde_ = 0;
    int maximum_ = 1;
    QString tekst_;
};

// Twips of the window's layout to pixels (15 twips a pixel at 96 dpi).
constexpr int px(int twips) { return twips / 15; }

} // namespace tk
