#pragma once
#include "app/records/RecordTable.h"

// Store goods of one product sold on one day. The gas-station screens write the rows of a day (or an invoice)
// themselves and load them through this class, which has no save, finder or delete.
class GasStationStoreSaleRecord : public RecordTable<GasStationStoreSaleRecord> {
public:
    GasStationStoreSaleRecord() { clear(); }
    static const Schema& schema();

    tyxString ProductID;
    tyxString EntryDate;
    double Amount = 0;
    double Quantity = 0;
};
