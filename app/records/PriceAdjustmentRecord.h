#pragma once
#include "app/records/RecordTable.h"

// The price of one product sold on one day with package pricing. The price adjustments
// screen writes the rows of a day itself and loads them through this class, which has no
// save, finder or delete.
class PriceAdjustmentRecord : public RecordTable<PriceAdjustmentRecord> {
public:
    PriceAdjustmentRecord() { clear(); }
    static const Schema& schema();

    // calculatedAmount = quantity x unitPrice. With a package size of at least one whole
    // unit, saleAmount prices the whole units of quantity as packages plus loose units;
    // otherwise it equals calculatedAmount. Returns saleAmount - calculatedAmount.
    static double calculate(double quantity, double unitPrice, double quantityPerPackage, double packagePrice,
                            double& calculatedAmount, double& saleAmount);

    double SaleAmount = 0;
    tyxString ProductID;
    tyxString EntryDate;
    double Quantity = 0;
    double PricePerUnit = 0;
    double CalculatedAmount = 0;
    double QuantityPerPackage = 0;
    double PackagePrice = 0;
    double AdjustmentAmount = 0;
};
