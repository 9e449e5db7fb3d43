#pragma once
#include "app/records/TableRecord.h"

class IDatabase;

// The history of the store's three sales tax rates (rows of "TaxRate"). The row in force
// has no end date. Changed rates never edit the row in force: the save adds a row that
// applies from today and ends the previous one on the day before. The rates are held as
// the texts the tax setup screen typed and compared as numbers rounded to cents.
class TaxRateRecord : public TableRecord {
public:
    TaxRateRecord() = default;

    static tyxString getTableName() { return u"TaxRate"; }
    static int createTable(IDatabase* database);
    int clear();
    int load(int handle);
    // 1 when the rates were already in force or were stored as a new row. A change that
    // cannot be stored is never reported as success: a key no active row has, or a row
    // no longer in force whose rates were edited, gives 0 with a message.
    int save(tyxString& error);
    // The row in force with the latest effective date; 0 with the record cleared when
    // there is none.
    int loadCurrent();

    tyxString TaxEffectiveDate;
    tyxString TaxEndDate;
    tyxString Tax1Rate;
    tyxString Tax2Rate;
    tyxString Tax3Rate;
};
