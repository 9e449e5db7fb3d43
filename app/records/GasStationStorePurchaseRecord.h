#pragma once
#include "app/records/RecordTable.h"

// Store goods of one product bought on one vendor invoice. The gas-station screens write the rows of a day (or an invoice)
// themselves and load them through this class, which has no save, finder or delete.
class GasStationStorePurchaseRecord : public RecordTable<GasStationStorePurchaseRecord> {
public:
    GasStationStorePurchaseRecord() { clear(); }
    static const Schema& schema();

    tyxString SupplierID;
    tyxString InvoiceNo;
    tyxString InvoiceDate;
    tyxString ProductID;
    double Amount = 0;
    double Quantity = 0;
};
