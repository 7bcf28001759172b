#pragma once
// A fresh host database behind the record-set layer, on each configured client: QSQLITE,
// QODBC onto the same SQLite file, and a site's database named by ARTIKELIMPORT_TEST_ODBC.
#include "Hulp.h"
#include "db/Verbindingspool.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

struct Client {
    const char* naam;
};
// The client's name in the names of parameterised cases and in messages.
inline void PrintTo(const Client& c, std::ostream* os) { *os << c.naam; }

// Expected values of columns: {column, value}. A bool expects a flag (any non-zero is true),
// a null QVariant expects NULL, a double compares as a number.
using Kolomwaarden = std::vector<std::pair<QString, QVariant>>;

// The clients to run a table of cases on.
std::vector<Client> clients();
inline std::string clientnaam(const ::testing::TestParamInfo<Client>& i) { return i.param.naam; }

class Hostdatabase {
public:
    explicit Hostdatabase(const Client& client);
    Verbindingspool& pool() { return *pool_; }
    const QString& connectionstring() const { return connectionstring_; }
    // Runs SQL on the client's own connection (fixture rows and checks).
    void sql(const QString& tekst, const QVariantList& parameters = {});
    QVariant waarde(const QString& tekst, const QVariantList& parameters = {});
    QList<QVariantList> rijen(const QString& tekst, const QVariantList& parameters = {});
    // Checks the columns of the one row that "SELECT ... FROM <van>" gives.
    void verwachtRij(const QString& van, const Kolomwaarden& verwacht, const QVariantList& parameters = {});
    QString map() const { return map_.path(); }
    bool isSqlite() const;

private:
    QTemporaryDir map_;
    std::unique_ptr<Verbindingspool> pool_;
    QString connectionstring_;
};
