/*
 * Maps the fuel lines of vendor invoices to a table, with volumes, the cost per gallon, the
 * separate taxes and the resulting total cost. It holds values only: nothing here derives one
 * figure from another.
 */
#include "app/records/FuelPurchaseRecord.h"

using Record = FuelPurchaseRecord;

const Record::Schema& Record::schema()
{
    // TaxAmount and TotalCostPerGallon are stored columns, not computed ones. Code that changes a
    // price, a tax or a volume has to set them as well, or reports that multiply Volume by
    // TotalCostPerGallon keep using the old cost.
    static const Schema table{u"FuelPurchase",
                              {
                                  text(u"SupplierID", 40, &Record::SupplierID),
                                  text(u"InvoiceNo", 20, &Record::InvoiceNo),
                                  text(u"InvoiceDate", 10, &Record::InvoiceDate),
                                  text(u"TankID", 40, &Record::TankID),
                                  text(u"FuelTypeID", 40, &Record::FuelTypeID),
                                  amount(u"GrossVolume", &Record::GrossVolume),
                                  amount(u"Volume", &Record::Volume),
                                  amount(u"CostPerGallon", &Record::CostPerGallon),
                                  amount(u"FederalExciseTax", &Record::FederalExciseTax),
                                  amount(u"StateExciseTax", &Record::StateExciseTax),
                                  amount(u"OtherStateTax", &Record::OtherStateTax),
                                  amount(u"SalesTax", &Record::SalesTax),
                                  amount(u"TaxAmount", &Record::TaxAmount),
                                  amount(u"TotalCostPerGallon", &Record::TotalCostPerGallon),
                              },
                              {u"SupplierID", u"InvoiceNo", u"InvoiceDate", u"FuelTypeID"},
                              {},
                              // An invoice is opened, checked and rewritten by its vendor and number.
                              {{u"SupplierID", u"InvoiceNo"}}};
    // The index on supplier and invoice number together serves lookups that give both, since a
    // number alone may occur with several suppliers.
    return table;
}
