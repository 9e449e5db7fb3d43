/*
 * Maps package pricing rows to their table and works out how far a package price moves a sale away
 * from the plain unit price. The calculation touches no record fields: the caller passes the
 * figures in and puts the results where they belong.
 */
#include "app/records/PriceAdjustmentRecord.h"

#include <cmath>

using Record = PriceAdjustmentRecord;

const Record::Schema& Record::schema()
{
    static const Schema table{u"PriceAdjustment",
                              {
                                  text(u"ProductID", 40, &Record::ProductID),
                                  text(u"EntryDate", 10, &Record::EntryDate),
                                  amount(u"Quantity", &Record::Quantity),
                                  amount(u"PricePerUnit", &Record::PricePerUnit),
                                  amount(u"CalculatedAmount", &Record::CalculatedAmount),
                                  amount(u"QuantityPerPackage", &Record::QuantityPerPackage),
                                  amount(u"PackagePrice", &Record::PackagePrice),
                                  amount(u"SaleAmount", &Record::SaleAmount),
                                  amount(u"AdjustmentAmount", &Record::AdjustmentAmount),
                              },
                              {u"ProductID", u"EntryDate"}};
    return table;
}

double Record::calculate(double quantity, double unitPrice, double quantityPerPackage, double packagePrice,
                         double& calculatedAmount, double& saleAmount)
{
    calculatedAmount = quantity * unitPrice;
    // Set before the package check, so both outputs hold a figure on the early return too.
    saleAmount = calculatedAmount;
    // A package of less than one whole unit would be a package of none: no package pricing.
    const double perPackage = std::trunc(quantityPerPackage);
    // Written as a negated test so that a size that is not a number also ends here.
    if (!(perPackage >= 1))
        return 0;
    const double units = std::trunc(quantity);
    // fmod keeps the sign of units, as the whole-number remainder does.
    const double loose = std::fmod(units, perPackage);
    // Selling 14 at 1.00 with 6 for 5.00 gives 2 loose units and 2 packages: 12.00 against 14.00,
    // so -2.00 is returned.
    const double packages = (units - loose) / perPackage;
    saleAmount = unitPrice * loose + packages * packagePrice;
    return saleAmount - calculatedAmount;
}
