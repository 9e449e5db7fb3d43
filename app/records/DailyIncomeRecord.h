#pragma once
#include "app/records/RecordTable.h"

// Other income of one income type (a currency type row) on one day. The gas-station screens write the rows of a day (or an invoice)
// themselves and load them through this class, which has no save, finder or delete.
class DailyIncomeRecord : public RecordTable<DailyIncomeRecord> {
public:
    DailyIncomeRecord() { clear(); }
    static const Schema& schema();

    tyxString CurrencyTypeID;
    tyxString EntryDate;
    double Amount = 0;
};
