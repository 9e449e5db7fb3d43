/*
 * Maps a layaway item onto its table, checks it and works out its total on each save. ItemTotal is
 * derived from the quantity, price, taxes and discount, so a value set by the caller is
 * overwritten. PaymentsTotal is an ordinary column here: save() does not compute it, and the
 * payment operations of the class sum it from the payment rows.
 */
#include "app/records/LayawayRecord.h"

#include "app/records/OrderRecordSupport.h"

const LayawayRecord::Schema& LayawayRecord::schema()
{
    using Record = LayawayRecord;
    static const Schema table{u"Layaway",
                              {
                                  text(u"CustomerID", 40, &Record::CustomerID),
                                  text(u"EmployeeID", 40, &Record::EmployeeID),
                                  text(u"ProductID", 40, &Record::ProductID),
                                  text(u"Sku", 40, &Record::Sku),
                                  text(u"CategoryID", 40, &Record::CategoryID),
                                  text(u"Name", 60, &Record::Name),
                                  amount(u"OrderQuantity", &Record::OrderQuantity),
                                  amount(u"UnitPrice", &Record::UnitPrice),
                                  amount(u"DiscountRate", &Record::DiscountRate),
                                  amount(u"VATAmountPerUnit", &Record::VATAmountPerUnit),
                                  amount(u"Tax1Amount", &Record::Tax1Amount),
                                  amount(u"Tax1Rate", &Record::Tax1Rate),
                                  amount(u"Tax2Amount", &Record::Tax2Amount),
                                  amount(u"Tax2Rate", &Record::Tax2Rate),
                                  amount(u"Tax3Amount", &Record::Tax3Amount),
                                  amount(u"Tax3Rate", &Record::Tax3Rate),
                                  flagNumber(u"IsTaxExempt", 1, &Record::IsTaxExempt),
                                  flagNumber(u"VATIncluded", 1, &Record::VATIncluded),
                                  amount(u"PaymentsTotal", &Record::PaymentsTotal),
                                  amount(u"ItemTotal", &Record::ItemTotal),
                              },
                              {u"CustomerID", u"Sku", u"ProductID", u"Name"}};
    return table;
}

int LayawayRecord::save(tyxString& error)
{
    // Checks stop at the first failure, so with both missing the error names the Sku only.
    if (!requireText(Sku, u"Sku is invalid", error) || !requireText(ProductID, u"Product ID is ivalid", error))
        return 0;
    // Refuses negative quantities and NaN as well as zero.
    if (!(OrderQuantity > 0)) {
        error = u"Quantity cannot be zero";
        return 0;
    }
    const double amount = OrderQuantity * UnitPrice;
    // The discount is taken on quantity times price, not on the taxes, which are added as given: 2
    // at 50 with a Tax1Amount of 8 and a DiscountRate of 10 gives 100 + 8 - 10 = 98. The sum is
    // not rounded here.
    ItemTotal = amount + Tax1Amount + Tax2Amount + Tax3Amount - amount * DiscountRate / 100;

    // The row names who placed the item; the record keeps what the caller set.
    if (!EmployeeID.isEmpty())
        return saveRow(error);
    EmployeeID = orderrecords::currentEmployeeId();
    // The result is held in a local so that the member is emptied again after a failed save as
    // well as a good one; otherwise a retry would take the filled-in employee for the caller's
    // choice.
    const int result = saveRow(error);
    EmployeeID = tyxString();
    return result;
}
