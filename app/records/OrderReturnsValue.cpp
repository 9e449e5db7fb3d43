#include "app/records/OrderReturnsValue.h"

#include "app/records/ReturnsRecord.h"
#include "app/records/TableRecord.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"

#include <cmath>

bool sumOrderReturnsValue(const tyxString& orderId, double& out)
{
    out = 0;
    IDatabase* db = theApplication().getDatabase();
    if (!db)
        return false;
    ReadOnlyCursor cursor;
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
        ReturnsRecord row;
        row.Quantity = cursor.getNumberAt(0);
        row.UnitPrice = cursor.getNumberAt(1);
        row.AddOnsPricePerUnit = cursor.getNumberAt(2);
        row.VATAmountPerUnit = cursor.getNumberAt(3);
        row.Tax1Rate = cursor.getNumberAt(4);
        row.Tax2Rate = cursor.getNumberAt(5);
        row.Tax3Rate = cursor.getNumberAt(6);
        row.DiscountRate = cursor.getNumberAt(7);
        // As a loaded row keeps it.
        TableRecord::keepPercent(row.DiscountRate);
        row.IsTaxExempt = static_cast<int>(cursor.getNumberAt(8));
        row.VATIncluded = static_cast<int>(cursor.getNumberAt(9));
        total += row.computeValue();
    }
    out = std::round(total * 100) / 100;
    return true;
}
