/*
 * Opens the journal of a run and records what the run was started with. The tables to be written
 * are checked first, then the file, its size, the database and the window's input are gathered,
 * and the new journal is coupled to the host connection before the caller gets it.
 */
#include "import/Runjournaal.h"
#include "common/Fout.h"
#include "records/Schrijfkolommen.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The box texts go in unparsed, so a factor typed as "1,5" stays "1,5". Columns left empty and
// options not ticked are left out.
QString invoerAlsJson(const Importbedieningen& b) {
    QJsonObject kolommen;
    for (const Veldinfo& v : alleVelden())
        if (!b.kolommen.tekst(v.veld).isEmpty()) kolommen.insert(v.naam, b.kolommen.tekst(v.veld));
    QJsonArray opties;
    for (const Optieinfo& o : optietabel)
        if (b.opties.vakje(o.optie).value() == 1)
            opties.append(QString::fromUtf8(o.batchnaam.data(), qsizetype(o.batchnaam.size())));
    QJsonObject uit{
        {QStringLiteral("kolommen"), kolommen},
        {QStringLiteral("leverancier"), b.txtVervangendeLeverancier->text()},
        {QStringLiteral("artikelgroep"), b.txtVervangendeArtikelgroep->text()},
        {QStringLiteral("merkcode"), b.txtVervangendeMerkcode->text()},
        {QStringLiteral("vanafRegel"), b.txtVanafregel->text()},
        {QStringLiteral("factorVerkoop"), b.txtFactorVerkoop->text()},
        {QStringLiteral("factorInkoop"), b.txtFactorInkoop->text()},
        {QStringLiteral("opties"), opties},
    };
    return QString::fromUtf8(QJsonDocument(uit).toJson(QJsonDocument::Compact));
}

} // namespace

std::unique_ptr<Journaal> openRunjournaal(const QString& map, const QString& database, const Importbedieningen& b,
                                          const std::shared_ptr<Verbinding>& host) {
    // Every table must have a key of exactly one column; no key or a composite one stops the run.
    // This comes before Journaal::nieuw, so a refused run creates no journal.
    for (const Schrijftabel& t : schrijftabellen) {
        const QString tabel = QString::fromLatin1(t.naam.data(), qsizetype(t.naam.size()));
        if (host->tabel(tabel)->sleutel.size() != 1)
            throw Omgevingsfout(QStringLiteral("Tabel %1 heeft geen sleutel van een kolom: een run kan niet worden "
                                               "teruggedraaid, en wordt daarom niet gestart").arg(tabel));
    }
    Runinvoer invoer;
    invoer.bestand = b.lblBestand->caption();
    invoer.grootte = QFileInfo(invoer.bestand).size();
    invoer.invoer = invoerAlsJson(b);
    invoer.database = database;
    std::unique_ptr<Journaal> j = Journaal::nieuw(map, invoer);
    j->koppel(host);
    return j;
}

// The counters are passed by position, so their order here must stay that of Runtellers.
Runtellers alsRuntellers(const Importtellers& t) { return {t.voortgang, t.overgeslagen, t.aangemaakt, t.geupdate}; }
