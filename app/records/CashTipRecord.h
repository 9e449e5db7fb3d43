#pragma once
#include "app/records/RecordTable.h"

// One cash tip an employee reports. The screens and reports that list tips read the table
// with their own queries.
class CashTipRecord : public RecordTable<CashTipRecord> {
public:
    CashTipRecord() { clear(); }
    static const Schema& schema();

    // ReportedByID becomes the logged-in user's employee key, on insert and update alike:
    // a tip is always reported by whoever is signed in.
    int save(tyxString& error);
    using RecordTable::remove;

    tyxString ReportedDate;
    tyxString ReportedByID;
    tyxString TippedEmployeeID;
    double Amount = 0;
};
