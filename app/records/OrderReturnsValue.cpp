/*
 * Adds up the value of an order's active returns straight from the database. One query picks the
 * rows through the order's lines, each row is copied into a fresh ReturnsRecord, and that record
 * works out its own value, so the arithmetic stays in one place.
 */
#include "app/records/OrderReturnsValue.h"

#include "app/records/ReturnsRecord.h"
#include "app/records/TableRecord.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"

#include <cmath>

bool sumOrderReturnsValue(const tyxString& orderId, double& out)
{
    // Set before the first early return, so a failure leaves 0 and not the caller's old figure.
    out = 0;
    IDatabase* db = theApplication().getDatabase();
    if (!db)
        return false;
    ReadOnlyCursor cursor;
    // A NULL isactive counts as active; "N" and "n" are left out. The field indexes read below
    // follow this column order, so both change together.
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(),
                        u"SELECT Returns.Quantity, Returns.UnitPrice, Returns.AddOnsPricePerUnit, "
                        u"Returns.VATAmountPerUnit, Returns.Tax1Rate, Returns.Tax2Rate, Returns.Tax3Rate, "
                        u"Returns.DiscountRate, Returns.IsTaxExempt, Returns.VATIncluded FROM Returns "
                        u"WHERE (Returns.isactive IS NULL OR UPPER(Returns.isactive) <> 'N') AND "
                        u"Returns.InvoiceItemID IN (SELECT OrderDetail.tyxuid FROM OrderDetail "
                        u"WHERE OrderDetail.OrderID = ?)",
                        {orderId}))
        return false;
    double total = 0;
    for (int read = cursor.next(); read == 1; read = cursor.next()) {
        // Read as a loaded record reads its columns.
        auto amountAt = [&cursor](int index) { return TableRecord::amountFromText(cursor.getFieldValueAt(index)); };
        // Anything but "Y" or "y" reads as 0.
        auto flagAt = [&cursor](int index) { return cursor.getFieldValueAt(index).equalsIgnoreCase(u"Y") ? 1 : 0; };
        ReturnsRecord row;
        row.Quantity = amountAt(0);
        row.UnitPrice = amountAt(1);
        row.AddOnsPricePerUnit = amountAt(2);
        row.VATAmountPerUnit = amountAt(3);
        row.Tax1Rate = amountAt(4);
        row.Tax2Rate = amountAt(5);
        row.Tax3Rate = amountAt(6);
        row.DiscountRate = amountAt(7);
        TableRecord::keepPercent(row.DiscountRate);
        row.IsTaxExempt = flagAt(8);
        row.VATIncluded = flagAt(9);
        total += row.computeValue();
    }
    // Rounds the sum, half away from zero: 12.346 becomes 1234.6, then 1235, then 12.35.
    out = std::round(total * 100) / 100;
    return true;
}
