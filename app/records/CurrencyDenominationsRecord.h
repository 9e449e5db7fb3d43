#pragma once
#include "app/records/RecordTable.h"

// The single row of the twelve coin and note values counted at a cashier shift's start and
// close. The values are texts stored as typed; the setup screen checks they are numbers.
class CurrencyDenominationsRecord : public RecordTable<CurrencyDenominationsRecord> {
public:
    CurrencyDenominationsRecord() { clear(); }
    static const Schema& schema();

    int clear();
    int save(tyxString& error) { return saveRow(error); }
    // 0 on an empty table, the record then holding the defaults and no key.
    using RecordTable::loadActive;

    tyxString Denomination1;
    tyxString Denomination2;
    tyxString Denomination3;
    tyxString Denomination4;
    tyxString Denomination5;
    tyxString Denomination6;
    tyxString Denomination7;
    tyxString Denomination8;
    tyxString Denomination9;
    tyxString Denomination10;
    tyxString Denomination11;
    tyxString Denomination12;
};
