#pragma once
#include "import/NietMeerInDeLijst.h"
#include "import/Prijscontrole.h"
#include "records/Schrijfuitkomst.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

class QFile;

// One counted failure or skipped line, as the operator reads it.
struct Verslagregel {
    int64_t regel = 0;     // line in the file; 0 before the first line
    QString veld;          // the field's label as in the window ("Kolom Verkoopprijs"), or the table or column
    QString gevonden;      // the text found, at most 60 characters
    QString reden;         // why, in Dutch
    int64_t aantal = 1;    // failures it stands for
    Schrijfuitkomst::Soort geschreven = Schrijfuitkomst::Niets; // what the line did to its article master
    int32_t intern = 0;    // the line's internal article number; 0 when none
    QString artikelnummer; // the line's article number as read
    // A remark, not a failure: the line was imported as it stands (a line with more or fewer
    // fields than the list). Counted in the totals, not in the skipped steps.
    bool opmerking = false;
    bool operator==(const Verslagregel&) const = default;
};

// The label of a step's subject as the operator knows it: the field's caption, the box or
// option's caption; a table or column stays as it is.
QString verslagveld(const QString& onderwerp);

// The run's report: every counted failure and skipped line, and the price check of every
// article written. Memory stays flat: the first `maxInGeheugen` entries and remarkable
// prices are kept, besides the totals; a file asked for gets everything, as CSV.
//
// The run works in blocks that the database may lose: `markeer` says all so far is final,
// `herstel` drops what came after the last mark, so the report matches the tables.
class Verslag {
public:
    static constexpr std::size_t maxInGeheugen = 10000;
    static constexpr int maxRedenen = 1000; // distinct reasons; more fold into one

    static constexpr double standaardPrijsmaximum = 100000;
    explicit Verslag(double drempelProcent = 50, bool proef = false, double prijsmaximum = standaardPrijsmaximum);
    ~Verslag();
    Verslag(const Verslag&) = delete;
    Verslag& operator=(const Verslag&) = delete;

    // From now on everything also goes to this CSV file (UTF-8, ";"). Throws Fout when the
    // file cannot be created.
    void schrijfNaar(const QString& pad);

    void voegToe(Verslagregel r);
    // Sets the entry's signals; counts it.
    void voegToe(Prijsregel p);
    // A line whose texts had letters replaced by their base letters: one total, no entry.
    void telGrondletters();
    // A purchase record no line of the run touched ("niet meer in de lijst").
    void voegToe(Vervallenregel v);
    const std::vector<Vervallenregel>& nietMeerInDeLijst() const { return vervallen_; }
    int64_t aantalNietMeerInDeLijst() const { return aantalVervallen_; }
    // The price check's signals of an entry, as voegToe sets them.
    unsigned bepaalSignalen(const Prijsregel& p) const;

    // Writes what is not final yet to the file: called before the database makes it final,
    // so that a report that cannot be written ends the run (Omgevingsfout, with the reason
    // in Dutch) while the open block can still be rolled back.
    void schrijfVooruit();
    // All so far is final. Writes what is still pending; throws Omgevingsfout when the file
    // cannot take it.
    void markeer();
    // Drops what came after the last mark, also from the file.
    void herstel();
    // The open block was rolled back but its entries stay, to show why (the mapping guard's
    // refusal, before anything of the block reached the file): none of them wrote a record.
    void nietsOpgeslagen();
    // Writes what is final to the file and closes it. False when the file could not be
    // written; `schrijffout` says why.
    bool sluit();
    const QString& schrijffout() const { return schrijffout_; }

    const std::vector<Verslagregel>& regels() const { return regels_; }
    const std::vector<Prijsregel>& opvallendePrijzen() const { return prijzen_; }
    int64_t aantalRegels() const { return aantalRegels_; }  // entries, kept or not
    int64_t aantalOpvallend() const { return tellingPrijs_.opvallend; }
    struct Totaal {
        QString reden;
        int64_t aantal;
        bool operator==(const Totaal&) const = default;
    };
    // Per kind of reason, the most frequent first (see `redensoort`).
    std::vector<Totaal> totalen() const;
    int64_t totaal() const { return totaal_; }
    const Prijstelling& prijstelling() const { return tellingPrijs_; }
    double drempel() const { return drempel_; }
    double prijsmaximum() const { return prijsmaximum_; }
    bool proef() const { return proef_; } // the report of a dry run
    // The report of an undo: its entries are the journal's notes (numbered as there), not a
    // list's lines, and it has no price check.
    void zetTerugdraaien() { terugdraaien_ = true; }
    bool terugdraaien() const { return terugdraaien_; }
    // What the entries' first column numbers: "Regel" of the list, or "Wijziging" of the journal.
    QString nummerkop() const;
    // What stays stored after a run that did not finish (stopped, or ended by an error):
    // "Opgeslagen tot en met regel 37.600: 37.500 artikelen". Empty after a complete run.
    void zetOpgeslagen(const QString& tekst) { opgeslagen_ = tekst; }
    // The list the run read and when it began: they name the CSV the window proposes.
    void zetBron(const QString& pad, const QDateTime& begin) {
        bron_ = pad;
        begin_ = begin;
    }
    // "<folder of the list>/<list's name>-verslag-2026-12-30-1412.csv": each month's report
    // beside its list, none over another. Without a list: verslag.csv in `thuismap`.
    QString csvvoorstel(const QString& thuismap) const;
    const QString& opgeslagen() const { return opgeslagen_; }
    // The mapping guard's finding, when the run's first block lay above its limit.
    void zetFoutgrensmelding(const QString& m) { foutgrensmelding_ = m; }
    const QString& foutgrensmelding() const { return foutgrensmelding_; }
    // Nothing to show: no failure, no remarkable price.
    bool leeg() const { return aantalRegels_ == 0 && tellingPrijs_.opvallend == 0 && aantalVervallen_ == 0; }

    // "verkoopprijs meer dan 50 % gestegen", ...; for the summary.
    QString signaaltekst(Prijssignaal s) const;
    // The entry's signals, short: "verkoopprijs +9900 %", "inkoopprijs boven verkoopprijs".
    QString signalen(const Prijsregel& p) const;

    // The kept entries and remarkable prices as CSV, in line order (the window's "Opslaan
    // als CSV…"). Throws Fout when the file cannot be written.
    void bewaarAlsCsv(const QString& pad) const;

    static QString geschrevenTekst(Schrijfuitkomst::Soort s);
    // What the totals count a reason under: its numbers written as "n", so that "kolom 9 ligt
    // buiten de regel (7 velden)" and "kolom 4 ligt buiten de regel (0 velden)" add up.
    static QString redensoort(const QString& reden);
    static const QString grondletterreden; // "tekens vervangen door hun grondletter"

private:
    // Appends the entry's CSV row.
    void csv(QByteArray& uit, const Verslagregel& r) const;
    void csv(QByteArray& uit, const Prijsregel& p) const;
    void csv(QByteArray& uit, const Vervallenregel& v) const;
    void telReden(const QString& soort, int64_t aantal);

    double drempel_;
    double prijsmaximum_;
    bool proef_;
    bool terugdraaien_ = false;
    QString foutgrensmelding_;
    QString opgeslagen_;
    QString bron_;
    QDateTime begin_;
    char decimaalteken_; // of the CSV's prices: the regional one
    std::vector<Verslagregel> regels_;
    std::vector<Prijsregel> prijzen_;
    std::vector<Vervallenregel> vervallen_;
    int64_t aantalVervallen_ = 0;
    int64_t aantalRegels_ = 0;
    QHash<QString, int64_t> perReden_;
    int64_t totaal_ = 0;
    Prijstelling tellingPrijs_;

    struct Markering {
        std::size_t regels = 0, prijzen = 0;
        int64_t aantalRegels = 0, totaal = 0;
        QHash<QString, int64_t> perReden;
        Prijstelling tellingPrijs;
    } markering_;

    // Writes the pending CSV; false (and `schrijffout_` says why) when the file refused it.
    bool schrijfWachtrij();

    std::unique_ptr<QFile> bestand_;
    QString pad_;
    QByteArray wachtrij_;      // CSV not yet in the file
    // Entries not yet in the file, in their order: kept as entries until they are written, so
    // that what they say was written can still change with the block.
    std::vector<std::variant<Verslagregel, Prijsregel, Vervallenregel>> open_;
    qint64 gemarkeerdTot_ = 0; // bytes of the file that are final
    QString schrijffout_;
};
