// The SQL Server texts the tool sends, which no server checks here: pinned where they differ
// from SQLite's, and every one read by a T-SQL parser (tests/tsql/controleer.sh). Text
// parameters compared with or written to a VARCHAR column are cast to it; NVARCHAR ones not.
#include "Hulp.h"
#include "Systeem.h"
#include "db/Bloktekst.h"
#include "db/Catalogus.h"
#include "records/Artikelinkoop.h"
#include "records/Filiaalvoorraad.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// A table of the host's SQL Server schema, as its metadata would describe it.
Tabelinfo uitSchema(const QString& schema, const QString& tabel) {
    Tabelinfo info;
    info.naam = tabel;
    const qsizetype begin = schema.indexOf("CREATE TABLE " + tabel + " (");
    const QString blok = schema.mid(begin, schema.indexOf(");", begin) - begin);
    static const QRegularExpression kolom(R"(^\s+(\w+)\s+(N?VARCHAR|INT|SMALLINT|FLOAT|DATETIME2?|BIT)(?:\((\d+)\))?(.*)$)",
                                          QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    for (auto it = kolom.globalMatch(blok); it.hasNext();) {
        const auto m = it.next();
        const QString type = m.captured(2).toLower();
        const int n = m.captured(3).isEmpty() ? 4 : m.captured(3).toInt();
        Kolom k = sqlServerKolom(m.captured(1), type, type.startsWith('n') ? 2 * n : n);
        if (m.captured(4).contains("PRIMARY KEY")) {
            k.identiteit = true;
            info.sleutel << k.naam;
        }
        info.kolommen << k;
    }
    for (int i = 0; i < info.kolommen.size(); ++i) info.index.voegToe(info.kolommen[i].naam, i);
    return info;
}

// "?" markers numbered as the checker wants them.
QString genummerd(const QString& sql) {
    QString uit;
    int n = 0;
    for (QChar c : sql) uit += c == u'?' ? QString("@p%1").arg(++n) : QString(c);
    return uit;
}

// What the T-SQL parser says of each text; empty when it cannot run here.
QStringList controleer(const QStringList& teksten) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(bronmap() + "/tests/tsql/controleer.sh", {});
    QStringList regels;
    for (const QString& t : teksten) regels << QString(t).replace("\r\n", " ").replace('\n', ' ');
    p.write((regels.join('\n') + '\n').toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(300000);
    if (p.exitCode() == 77) return {};
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QString schemaTekst() {
    QFile f(bronmap() + "/db/schema/host-sqlserver.sql");
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

} // namespace

TEST(SqlServerteksten, VastgelegdEnDoorDeTsqlParserGelezen) {
    const QString nvarchar = schemaTekst();
    QString varchar = nvarchar;
    varchar.replace("NVARCHAR", "VARCHAR");
    const Tabelinfo stamN = uitSchema(nvarchar, "artikelstam"), stamV = uitSchema(varchar, "artikelstam");
    ASSERT_GT(stamN.kolommen.size(), 40);
    ASSERT_EQ(stamN.sleutel, QStringList{"art_internartikelnr"});
    const Kolom& nrV = *stamV.kolom("art_artikelnr");
    ASSERT_TRUE(nrV.smal);
    ASSERT_FALSE(stamN.kolom("art_artikelnr")->smal);

    using namespace bloktekst;
    auto m = [] { return Markering{true}; };
    const QStringList zet{"art_Omschrijving", "art_verkoopprijs", "TmsUpdate"};
    const QVector<Bewaking> bewaakt{{"art_Omschrijving", false, castVoor(nrV, Dialect::SqlServer)}, {"art_verkoopprijs", true, {}}};
    struct Geval {
        const char* naam;
        QString tekst, verwacht; // verwacht empty: only parsed
    };
    Markering m1 = m(), m2 = m(), m3 = m(), m4 = m(), m5 = m();
    const std::vector<Geval> gevallen{
        {"ophalen per blok, VARCHAR",
         selecteerIn(Dialect::SqlServer, "artikelstam", "art_artikelnr", castVoor(nrV, Dialect::SqlServer), 2,
                     {"art_internartikelnr"}, m1),
         "SELECT * FROM artikelstam WITH (UPDLOCK, HOLDLOCK) WHERE art_artikelnr IN (CAST(@p1 AS VARCHAR(25)), "
         "CAST(@p2 AS VARCHAR(25))) ORDER BY art_internartikelnr"},
        {"ophalen per blok, NVARCHAR",
         selecteerIn(Dialect::SqlServer, "artikelstam", "art_artikelnr",
                     castVoor(*stamN.kolom("art_artikelnr"), Dialect::SqlServer), 1, {"art_internartikelnr"}, m2),
         "SELECT * FROM artikelstam WITH (UPDLOCK, HOLDLOCK) WHERE art_artikelnr IN (@p1) ORDER BY art_internartikelnr"},
        {"meerdere rijen toevoegen",
         voegToe("artikelstam", {"art_artikelnr", "art_artikelgroep"}, {castVoor(nrV, Dialect::SqlServer), {}}, 2, m3),
         "INSERT INTO artikelstam (art_artikelnr, art_artikelgroep) VALUES (CAST(@p1 AS VARCHAR(25)), @p2), "
         "(CAST(@p3 AS VARCHAR(25)), @p4)"},
        {"meerdere rijen toevoegen, hun sleutels terug",
         voegToeEnGeefTerug(Dialect::SqlServer, "artikelstam", {"art_artikelnr", "art_artikelgroep"},
                            {castVoor(nrV, Dialect::SqlServer), {}}, 2,
                            {"art_internartikelnr", "art_artikelnr", "art_artikelgroep"}, m5),
         "INSERT INTO artikelstam (art_artikelnr, art_artikelgroep) OUTPUT INSERTED.art_internartikelnr, "
         "INSERTED.art_artikelnr, INSERTED.art_artikelgroep VALUES (CAST(@p1 AS VARCHAR(25)), @p2), "
         "(CAST(@p3 AS VARCHAR(25)), @p4)"},
        {"bijwerken uit een waardenlijst",
         werkBij(Dialect::SqlServer, "artikelstam", {"art_internartikelnr"}, {QString()}, zet,
                 {castVoor(*stamV.kolom("art_Omschrijving"), Dialect::SqlServer), {}, {}}, bewaakt, 2, m4),
         "UPDATE a SET art_Omschrijving = v.n1, art_verkoopprijs = v.n2, TmsUpdate = v.n3 FROM artikelstam AS a JOIN "
         "(VALUES (@p1, CAST(@p2 AS VARCHAR(60)), @p3, @p4, CAST(@p5 AS VARCHAR(25))), "
         "(@p6, CAST(@p7 AS VARCHAR(60)), @p8, @p9, CAST(@p10 AS VARCHAR(25)))) AS v (s1, n1, n2, n3, o1) "
         "ON a.art_internartikelnr = v.s1 AND a.art_Omschrijving = v.o1 AND a.art_verkoopprijs IS NULL"},
        {"artikel van een regel, VARCHAR", genummerd(regelselectie(artikelOpNummerEnGroep(), stamV)),
         "select * from artikelstam WITH (UPDLOCK, HOLDLOCK)\r\nwhere art_artikelnr = CAST(@p1 AS VARCHAR(25)) and "
         "art_artikelgroep = @p2\r\n"},
        {"artikel van een regel, NVARCHAR", genummerd(regelselectie(artikelOpNummerEnGroep(), stamN)),
         "select * from artikelstam WITH (UPDLOCK, HOLDLOCK)\r\nwhere art_artikelnr = @p1 and art_artikelgroep = @p2\r\n"},
        {"voorraad van een regel", genummerd(regelselectie(voorraadSelectie(), uitSchema(varchar, "artikelvrrdgeg"))), {}},
        {"inkoop van een regel", genummerd(regelselectie(inkoopSelectie(), uitSchema(varchar, "artikelinkoop"))), {}},
    };
    // The parser knows no OUTPUT clause (node-sql-parser 5.4.0, its newest release): it reads
    // such a text without it, the clause itself pinned above, in its place before VALUES.
    static const QRegularExpression output(R"( OUTPUT (INSERTED\.\w+)(, INSERTED\.\w+)* VALUES )");
    QStringList teksten;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        if (!g.verwacht.isEmpty()) {
            EXPECT_EQ(g.tekst, g.verwacht);
        }
        teksten << QString(g.tekst).replace(output, " VALUES ");
    }
    // A text the parser must refuse, so that "ok" means something.
    teksten << "UPDATE a SET x = v.n1 FROM artikelstam AS a JOIN (VALUES (?, ?)) AS v (s1, n1) ON a.x = v.s1";
    // The parser is a host tool (Node.js behind a shell script), which a Windows build's test
    // cannot start; the Linux suite reads these same texts with it.
    ALLEEN_BUITEN_WINDOWS("the T-SQL parser runs on the Linux host; the Linux suite checks these texts");
    const QStringList oordelen = controleer(teksten);
    // CI's own setup installs the parser: there a missing one is a fault, not a skip.
    if (oordelen.isEmpty() && qgetenv("CI") == "true") FAIL() << "de T-SQL-parser kan in CI niet draaien";
    if (oordelen.isEmpty()) GTEST_SKIP() << "de T-SQL-parser kan hier niet draaien (zie de melding hierboven)";
    ASSERT_EQ(oordelen.size(), teksten.size());
    for (qsizetype i = 0; i + 1 < teksten.size(); ++i) EXPECT_EQ(oordelen[i], "ok") << teksten[i].toStdString();
    EXPECT_TRUE(oordelen.last().startsWith("fout")) << oordelen.last().toStdString();
}
