#pragma once
#include "app/records/RecordTable.h"

// Fuel sold from one tank on one day. The gas-station screens write the rows of a day (or an invoice)
// themselves and load them through this class, which has no save, finder or delete.
class FuelSaleRecord : public RecordTable<FuelSaleRecord> {
public:
    FuelSaleRecord() { clear(); }
    static const Schema& schema();

    tyxString TankID;
    tyxString FuelTypeID;
    tyxString EntryDate;
    double Amount = 0;
    double Gallons = 0;
    double StickReading = 0;
};
