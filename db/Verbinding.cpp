#include "db/Verbinding.h"
#include "common/Fout.h"

#include <QSqlError>

Verbinding::~Verbinding() {
    statements_.clear();
    {
        QSqlDatabase d = QSqlDatabase::database(qtNaam_, false);
        d.close();
    }
    QSqlDatabase::removeDatabase(qtNaam_);
}

QSqlQuery& Verbinding::voorbereid(const QString& sql) {
    auto it = statements_.find(sql);
    if (it != statements_.end()) return **it;
    if (statements_.size() > 256) statements_.clear(); // texts that never repeat
    auto q = std::make_shared<QSqlQuery>(db());
    q->setForwardOnly(true);
    if (!q->prepare(sql)) throw Fout(q->lastError().text());
    return **statements_.insert(sql, q);
}

std::shared_ptr<const Tabelinfo> Verbinding::tabel(const QString& naam) {
    const QString sleutel = naam.toLower();
    if (auto it = tabellen_.constFind(sleutel); it != tabellen_.cend()) return *it;
    auto info = std::make_shared<const Tabelinfo>(leesTabelinfo(db(), dialect_, naam));
    tabellen_.insert(sleutel, info);
    return info;
}

std::shared_ptr<const Kolomindex> Verbinding::indeling(const QString& sleutel, const QSqlRecord& rec) {
    if (!sleutel.isEmpty())
        if (auto it = indelingen_.constFind(sleutel); it != indelingen_.cend()) return *it;
    auto i = std::make_shared<Kolomindex>();
    for (int k = 0; k < rec.count(); ++k) i->voegToe(rec.fieldName(k), k);
    if (!sleutel.isEmpty()) {
        if (indelingen_.size() > 256) indelingen_.clear();
        indelingen_.insert(sleutel, i);
    }
    return i;
}
