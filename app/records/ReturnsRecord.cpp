#include "app/records/ReturnsRecord.h"

#include "app/records/OrderRecordSupport.h"
#include "framework/core/LineTaxes.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"

#include <algorithm>

using namespace orderrecords;

namespace {

// The whole units of the line's other return rows, by the same whole-part rule per row as
// the inventory rebuild; -1 when they cannot be read.
long otherReturnedUnits(IDatabase* db, const ReturnsRecord& row)
{
    ReadOnlyCursor cursor;
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(),
                        u"SELECT Quantity FROM Returns WHERE InvoiceItemID = ? AND ProductID = ? AND tyxuid <> ? "
                        u"AND (SerialNumber IS NULL OR SerialNumber = '')",
                        {row.InvoiceItemID, row.ProductID, row.tyxuid}))
        return -1;
    long units = 0;
    while (cursor.next() == 1)
        units += wholeQuantity(cursor.getNumberAt(0));
    return units;
}

} // namespace

const ReturnsRecord::Schema& ReturnsRecord::schema()
{
    using Record = ReturnsRecord;
    static const Schema table{u"Returns",
                              {
                                  text(u"CustomerID", 40, &Record::CustomerID),
                                  text(u"EmployeeID", 40, &Record::EmployeeID),
                                  text(u"ProductID", 40, &Record::ProductID),
                                  text(u"SerialNumber", 40, &Record::SerialNumber),
                                  text(u"InvoiceItemID", 40, &Record::InvoiceItemID),
                                  text(u"ReturnsBatchID", 40, &Record::ReturnsBatchID),
                                  amount(u"Quantity", &Record::Quantity),
                                  amount(u"UnitPrice", &Record::UnitPrice),
                                  amount(u"AddOnsPricePerUnit", &Record::AddOnsPricePerUnit),
                                  amount(u"VATAmountPerUnit", &Record::VATAmountPerUnit),
                                  amount(u"Tax1Rate", &Record::Tax1Rate),
                                  amount(u"Tax2Rate", &Record::Tax2Rate),
                                  amount(u"Tax3Rate", &Record::Tax3Rate),
                                  amount(u"DiscountRate", &Record::DiscountRate),
                                  flagNumber(u"IsTaxExempt", 1, &Record::IsTaxExempt),
                                  flagNumber(u"VATIncluded", 1, &Record::VATIncluded),
                              },
                              {u"CustomerID", u"EmployeeID", u"ProductID", u"SerialNumber", u"InvoiceItemID",
                               u"ReturnsBatchID"},
                              {},
                              // The history lists all returns, or one customer's, newest
                              // update first.
                              {{u"lastupdatedate", u"lastupdatetime", u"isactive"},
                               {u"CustomerID", u"lastupdatedate", u"lastupdatetime", u"isactive"}}};
    return table;
}

void ReturnsRecord::afterLoad()
{
    keepPercent(DiscountRate);
}

double ReturnsRecord::computeValue() const
{
    const double addOns = Quantity * AddOnsPricePerUnit;
    double total = 0;
    computeLineTotal(Quantity, UnitPrice, addOns, IsTaxExempt, VATIncluded, VATAmountPerUnit, Tax1Rate, Tax2Rate,
                     Tax3Rate, DiscountRate, total);
    return total + addOns;
}

// Only units the customer took go back on the shelf: of a line, at most what it handed over
// less what its other returns put back. A return without a line, of a unit, or of a line
// now of another product puts back all it returns.
bool ReturnsRecord::unitsPutBack(int& units, tyxString& error) const
{
    units = wholeQuantity(Quantity);
    if (InvoiceItemID.isEmpty() || !SerialNumber.isEmpty() || units <= 0)
        return true;
    IDatabase* db = database();
    ReadOnlyCursor line;
    if (!line.execute(db->getNativeConnection(), db->getDatabaseType(),
                      u"SELECT ShippedQuantity FROM OrderDetail WHERE tyxuid = ? AND ProductID = ?",
                      {InvoiceItemID, ProductID})) {
        db->getLastError(error);
        return false;
    }
    if (line.next() != 1)
        return true;
    const long handedOver = unitsHandedOver(line.getNumberAt(0));
    line.close();
    const long before = otherReturnedUnits(db, *this);
    if (before < 0) {
        db->getLastError(error);
        return false;
    }
    units = static_cast<int>(std::min(handedOver, before + units) - std::min(handedOver, before));
    return true;
}

int ReturnsRecord::save(tyxString& error)
{
    // The row, the credit and the stock stand or fall together.
    Transaction transaction(database());
    if (!transaction.isOpen())
        return 0;
    const tyxString key = tyxuid;
    StockMoves stock;
    BalanceMoves balances;
    if (!saveGathered(stock, balances, error) || !stock.apply(error) || !balances.apply(error) ||
        !transaction.commit(error)) {
        tyxuid = key;
        return 0;
    }
    return 1;
}

int ReturnsRecord::saveGathered(StockMoves& stock, BalanceMoves& balances, tyxString& error)
{
    if (!requireText(ProductID, u"Product ID is not set", error))
        return 0;
    // Credited and put back as the columns store it.
    roundToStoredAmounts();
    EmployeeID = currentEmployeeId();
    Transaction transaction(database());
    if (!transaction.isOpen())
        return 0;
    const tyxString key = tyxuid;
    if (!saveMoving(stock, balances, error) || !transaction.commit(error)) {
        tyxuid = key;
        return 0;
    }
    return 1;
}

bool ReturnsRecord::moveReturnedStock(StockMoves& stock, const tyxString& productId, const tyxString& serialNumber,
                                      int units, tyxString& error)
{
    if (!serialNumber.isEmpty())
        return moveStock(productId, serialNumber, units, error);
    stock.add(productId, units);
    return true;
}

bool ReturnsRecord::saveMoving(StockMoves& stock, BalanceMoves& balances, tyxString& error)
{
    if (tyxuid.isEmpty()) {
        if (!saveRow(error))
            return false;
    } else {
        ReturnsRecord stored;
        if (!stored.findByUid(tyxuid))
            return false;
        // An emptied batch keeps the stored one.
        if (ReturnsBatchID.isEmpty())
            ReturnsBatchID = stored.ReturnsBatchID;
        int storedUnits = 0;
        if (!stored.unitsPutBack(storedUnits, error) || !saveRow(error))
            return false;
        // The take-back follows the stored row, so a return moved to another customer
        // gives the first one's credit back.
        balances.add(stored.CustomerID, stored.computeValue());
        if (!moveReturnedStock(stock, stored.ProductID, stored.SerialNumber, -storedUnits, error))
            return false;
    }
    int units = 0;
    if (!unitsPutBack(units, error))
        return false;
    balances.add(CustomerID, -computeValue());
    if (!moveReturnedStock(stock, ProductID, SerialNumber, units, error))
        return false;
    return SerialNumber.isEmpty() || markUnitReturned(ProductID, SerialNumber, error);
}
