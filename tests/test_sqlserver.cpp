// SQL Server as its users write it: every form of server name reaches the right port through
// FreeTDS, shown by listeners that record where the TDS pre-login arrives; and the wait for a
// silent server's login ends on Stop.
#include "Hulp.h"
#include "app/Installatie.h"
#include "ui/Installatiedatabase.h"
#include "app/Opstart.h"
#include "common/Fout.h"
#include "db/Verbindingspool.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMutex>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUdpSocket>
#include <QWaitCondition>
#include <atomic>
#include <gtest/gtest.h>
#include <QCoreApplication>

namespace {

// Where a connection arrived, and the first byte it sent (0x12: a TDS pre-login).
struct Aankomst {
    QString adres;
    quint16 poort;
    int eersteByte;
    bool operator==(const Aankomst&) const = default;
};
void PrintTo(const Aankomst& a, std::ostream* os) { *os << a.adres.toStdString() << ':' << a.poort << " byte " << a.eersteByte; }

// TCP listeners and a SQL Server Browser on a thread of their own, since the tool's login
// blocks the test's thread. A listener reads the first bytes, records them and hangs up, so
// the login fails at once; the browser answers the instance INST with the port `instantiepoort`.
class Luisteraars {
public:
    // `luister`: address and port pairs, port 0 for a free one.
    Luisteraars(std::vector<std::pair<QHostAddress, quint16>> luister, QHostAddress browser, int instantieIndex)
        : draad_(QThread::create([=, this] { draai(luister, browser, instantieIndex); })) {
        draad_->start();
        QMutexLocker slot(&slot_);
        while (!klaar_) klaarSein_.wait(&slot_);
    }
    ~Luisteraars() {
        draad_->requestInterruption();
        draad_->wait();
    }
    quint16 poort(int i) const { return poorten_[i]; }
    std::vector<Aankomst> aankomsten() {
        QMutexLocker slot(&slot_);
        return aankomsten_;
    }
    // The arrivals once one has come, or after two seconds.
    std::vector<Aankomst> wachtOpAankomst() {
        QElapsedTimer t;
        t.start();
        while (aankomsten().empty() && t.elapsed() < 2000) QThread::msleep(10);
        QThread::msleep(50);
        QMutexLocker slot(&slot_);
        return std::exchange(aankomsten_, {});
    }
    bool browserGevraagd() const { return browserGevraagd_; }

private:
    void draai(const std::vector<std::pair<QHostAddress, quint16>>& luister, const QHostAddress& browser, int instantieIndex) {
        std::vector<std::unique_ptr<QTcpServer>> servers;
        for (const auto& [adres, poort] : luister) {
            auto s = std::make_unique<QTcpServer>();
            if (!s->listen(adres, poort)) qFatal("no listener on %s:%d", qPrintable(adres.toString()), poort);
            QTcpServer* server = s.get();
            QObject::connect(server, &QTcpServer::newConnection, server, [this, server] {
                while (QTcpSocket* c = server->nextPendingConnection()) {
                    QObject::connect(c, &QTcpSocket::readyRead, c, [this, c, server] {
                        const QByteArray b = c->readAll();
                        QMutexLocker slot(&slot_);
                        aankomsten_.push_back({server->serverAddress().toString(), server->serverPort(), quint8(b.at(0))});
                        c->abort();
                        c->deleteLater();
                    });
                }
            });
            poorten_.push_back(server->serverPort());
            servers.push_back(std::move(s));
        }
        QUdpSocket udp;
        if (!udp.bind(browser, 1434)) qFatal("no browser on %s:1434", qPrintable(browser.toString()));
        QObject::connect(&udp, &QUdpSocket::readyRead, &udp, [&] {
            while (udp.hasPendingDatagrams()) {
                QHostAddress van;
                quint16 vanPoort = 0;
                QByteArray vraag(int(udp.pendingDatagramSize()), 0);
                udp.readDatagram(vraag.data(), vraag.size(), &van, &vanPoort);
                if (vraag.isEmpty() || vraag.at(0) != 0x04 || !vraag.mid(1).startsWith("INST")) continue;
                browserGevraagd_ = true;
                const QByteArray tekst = "ServerName;TEST;InstanceName;INST;IsClustered;No;Version;16.0.1000.6;tcp;" +
                                         QByteArray::number(poorten_[instantieIndex]) + ";;";
                QByteArray antwoord(1, 0x05);
                antwoord += char(tekst.size() & 0xff);
                antwoord += char(tekst.size() >> 8);
                udp.writeDatagram(antwoord + tekst, van, vanPoort);
            }
        });
        {
            QMutexLocker slot(&slot_);
            klaar_ = true;
            klaarSein_.wakeAll();
        }
        QEventLoop lus;
        while (!QThread::currentThread()->isInterruptionRequested()) lus.processEvents(QEventLoop::AllEvents, 20);
    }

    std::unique_ptr<QThread> draad_;
    QMutex slot_;
    QWaitCondition klaarSein_;
    bool klaar_ = false;
    std::vector<quint16> poorten_;
    std::vector<Aankomst> aankomsten_;
    std::atomic<bool> browserGevraagd_{false};
};

// A program folder that names a SQL Server through ODBC and FreeTDS.
struct Serverinstallatie {
    QTemporaryDir map;
    Serverinstallatie(const QString& server, const QByteArray& extra) {
        schrijfBestand(map.filePath("artikelimport.ini"),
                       "Databaseclient=odbc\nOdbcStuurprogramma=FreeTDS\nAanmeldtime-out=2\n" + extra);
        schrijfBestand(map.filePath("iodb.sys"), server.toLatin1() + "\r\nKORVA\r\n\r\n\r\ngeheim\r\n");
    }
    // Tries to connect as a run would; the listeners hang up, so it always fails.
    void verbind() {
        const Installatie inst = Installatie::lees(map.path());
        const Verbindingsinstellingen v = Opstart(inst).voerUit();
        Verbindingspool pool(databasekeuze(inst));
        EXPECT_THROW(pool.verbinding(v.Connectionstring), Omgevingsfout);
    }
};

} // namespace

TEST(SqlServer, ElkeVormVanDeServernaamBereiktDeJuistePoort) {
    // A loopback address of this run's own, so that runs side by side do not meet at the
    // fixed ports 1433 and 1434.
    const quint32 willekeurig = QRandomGenerator::global()->bounded(1u, 250u * 250u);
    const QHostAddress eigen((127u << 24) | ((1 + willekeurig / 250) << 16) | ((1 + willekeurig % 250) << 8) |
                             (1 + quint32(QCoreApplication::applicationPid()) % 250));
    const QString a = eigen.toString();
    const QHostAddress lokaal(QHostAddress::LocalHost);
    enum { Standaard, Poortinstelling, Eigenpoort, Instantiepoort, Lokaal };
    Luisteraars l({{eigen, 1433}, {eigen, 0}, {eigen, 0}, {eigen, 0}, {lokaal, 0}}, eigen, Instantiepoort);
    auto instelling = [&](int i) { return "Poort=" + QByteArray::number(l.poort(i)) + "\n"; };
    const struct {
        QString server;
        QByteArray ini;
        int luisteraar;
    } gevallen[] = {
        {a, "", Standaard},                                                    // an IP address: port 1433
        {a, instelling(Poortinstelling), Poortinstelling},                      // the Poort setting
        {a + "," + QString::number(l.poort(Eigenpoort)), instelling(Poortinstelling), Eigenpoort}, // host,port wins
        {"tcp:" + a + "," + QString::number(l.poort(Eigenpoort)), "", Eigenpoort},
        {a + "\\INST", instelling(Poortinstelling), Instantiepoort},           // the browser names the port
        {"(local)", instelling(Lokaal), Lokaal},
        {".", instelling(Lokaal), Lokaal},
        {"localhost", instelling(Lokaal), Lokaal},                              // a host name
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.server.toStdString() + " " + g.ini.toStdString());
        Serverinstallatie(g.server, g.ini).verbind();
        const QString adres = g.luisteraar == Lokaal ? lokaal.toString() : a;
        EXPECT_EQ(l.wachtOpAankomst(), (std::vector<Aankomst>{{adres, l.poort(g.luisteraar), 0x12}}));
    }
    EXPECT_TRUE(l.browserGevraagd());
}

TEST(SqlServer, StopBeeindigtHetWachtenOpDeAanmelding) {
    // A server that takes the connection and never answers, with a login time-out of 15 s.
    QTcpServer stil;
    ASSERT_TRUE(stil.listen(QHostAddress::LocalHost));
    Serverinstallatie s("127.0.0.1," + QString::number(stil.serverPort()), "Aanmeldtime-out=15\n");
    const Installatie inst = Installatie::lees(s.map.path());
    Verbindingspool pool(databasekeuze(inst));
    QElapsedTimer t;
    t.start();
    int gevraagd = 0;
    pool.stopWachten = [&] {
        ++gevraagd;
        return t.elapsed() > 300;
    };
    EXPECT_THROW(pool.verbinding(Opstart(inst).voerUit().Connectionstring), Onderbreking);
    EXPECT_LT(t.elapsed(), 1300);
    EXPECT_GE(gevraagd, 5); // asked every 50 ms while it waited
}
