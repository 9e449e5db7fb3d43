/*
 * Holds one pump, checked for its number on saving and looked up again by that number.
 */
#pragma once
#include "app/records/RecordTable.h"

// A pump of the forecourt.
class FuelPumpRecord : public RecordTable<FuelPumpRecord> {
public:
    FuelPumpRecord() { clear(); }
    static const Schema& schema();

    int save(tyxString& error);
    using RecordTable::findByUid;
    // The same PumpNo that save insists on.
    int findByPumpNo(const tyxString& pumpNo) { return findWhere({{u"PumpNo", pumpNo}}); }
    using RecordTable::deactivate;

    tyxString PumpNo;
    tyxString Description;
    tyxString Location;
};
