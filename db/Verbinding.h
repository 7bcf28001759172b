#pragma once
#include "db/Dialect.h"
#include "db/Tabelinfo.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <memory>

// One open connection: its prepared statements and the tables it has learnt. Removes its
// Qt connection when it goes.
class Verbinding {
public:
    Verbinding(QString qtNaam, Dialect dialect) : qtNaam_(std::move(qtNaam)), dialect_(dialect) {}
    ~Verbinding();
    Verbinding(const Verbinding&) = delete;
    Verbinding& operator=(const Verbinding&) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(qtNaam_, false); }
    Dialect dialect() const { return dialect_; }
    // A statement prepared once per text and connection.
    QSqlQuery& voorbereid(const QString& sql);
    // Columns and key of a table, read from the metadata once per connection.
    std::shared_ptr<const Tabelinfo> tabel(const QString& naam);
    // The column index of a result whose layout repeats (same statement or "select *" of
    // the same table), built once.
    std::shared_ptr<const Kolomindex> indeling(const QString& sleutel, const QSqlRecord& rec);

private:
    QString qtNaam_;
    Dialect dialect_;
    QHash<QString, std::shared_ptr<QSqlQuery>> statements_;
    QHash<QString, std::shared_ptr<const Tabelinfo>> tabellen_;
    QHash<QString, std::shared_ptr<const Kolomindex>> indelingen_;
};
