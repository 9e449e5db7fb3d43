#pragma once
#include "app/records/RecordTable.h"

// Fuel bought on one vendor invoice for one tank. The reports value it as Volume times TotalCostPerGallon. The gas-station screens write the rows of a day (or an invoice)
// themselves and load them through this class, which has no save, finder or delete.
class FuelPurchaseRecord : public RecordTable<FuelPurchaseRecord> {
public:
    FuelPurchaseRecord() { clear(); }
    static const Schema& schema();

    tyxString SupplierID;
    tyxString InvoiceNo;
    tyxString InvoiceDate;
    tyxString TankID;
    tyxString FuelTypeID;
    double GrossVolume = 0;
    double Volume = 0;
    double CostPerGallon = 0;
    double FederalExciseTax = 0;
    double StateExciseTax = 0;
    double OtherStateTax = 0;
    double SalesTax = 0;
    double TaxAmount = 0;
    double TotalCostPerGallon = 0;
};
