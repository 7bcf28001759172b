#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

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
    };
    ListView(QString naam, int l, int b, int w, int h);

    void wisRijen();
    void wisKolomkoppen();
    void voegKolomkopToe(const QString& tekst, int breedteTwips);
    void zetRapportweergave();
    // Adds a row and returns its index.
    int voegRijToe(const QString& tekst);
    void zetSubitem(int rij, int k, const QString& tekst);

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

// Twips of the window's layout to pixels (15 twips a pixel at 96 dpi).
constexpr int px(int twips) { return twips / 15; }

} // namespace tk
