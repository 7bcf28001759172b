#pragma once
#include "db/Tabelinfo.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

// A statement prepared once on a connection and run many times: values are bound by
// position, the result is walked row by row. Failures throw Databasefout. There are two
// forms behind it: SQLite's own C API for the embedded client, QtSql for every other driver.
class Opdracht {
public:
    virtual ~Opdracht() = default;
    // Binds the values to the placeholders in order and runs the statement.
    virtual void voerUit(const QVariantList& waarden) = 0;
    // Moves to the next row of the result; false after the last.
    virtual bool volgende() = 0;
    virtual int kolommen() = 0;
    virtual QString kolomnaam(int i) = 0;
    virtual QVariant waarde(int i) = 0;
    // Rows an INSERT, UPDATE or DELETE touched.
    virtual int64_t gewijzigdeRijen() = 0;
    // Ends the run of the statement, so its locks and cursors are released.
    virtual void klaar() = 0;

    // The column index of its result, built once (a prepared statement keeps its layout).
    std::shared_ptr<const Kolomindex> indeling;
    int indelingKolommen = -1;
};
