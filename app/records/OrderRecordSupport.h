#pragma once
#include "app/records/CustomerRecord.h"
#include "app/records/OrderDetailRecord.h"
#include "app/records/ProductRecord.h"
#include "app/records/RecordTransaction.h"
#include "app/records/RecordsetHandle.h"
#include "framework/core/tyxString.h"

#include <vector>

class IDatabase;

// What the sales-document records share beyond the record pattern: the order header's
// and tax rates' tables declared as data, recordset and transaction scopes, the links to
// the application object (database, today, current user, fulfilment switch), and the
// product facts and unit moves of the order save.
namespace orderrecords {

// The application's database; null before start-up made it.
IDatabase* database();
tyxString today();
// The YYYYMMDD date before the given one (1 March gives the last day of February).
tyxString dayBefore(const tyxString& date);
tyxString currentEmployeeId();
bool isFulfilmentEnabled();

// Amounts and quantities are written with two decimals, halves away from zero.
tyxString amountText(double value);
double roundToCents(double value);
// Toward zero: 2.7 gives 2, -2.7 gives -2.
int wholeQuantity(double quantity);
// "Y" or "N"; and the reverse, true only for "Y" (any case).
const char16_t* flagText(bool value);
bool isFlagSet(const tyxString& text);

// The customer's balance moves through addToCustomerBalance (CustomerRecord.h), stock
// through adjustProductStock (ProductRecord.h). Inside a save they go through these: false
// with the database's text in error when the statement was refused, so the save fails
// and rolls back whole. A statement that changed no row is no failure.
bool moveBalance(const tyxString& customerId, double amount, tyxString& error);
bool moveStock(const tyxString& productId, const tyxString& serialNumber, int quantity, tyxString& error);

// The rows other stations update too (stock, balances) are written by a save after its
// own rows, each table's in the order of its keys, products before customers: two saves
// that share rows then lock them in one order, whatever order their lines came in, and
// never hold one another's next row (a deadlock on a server).
//
// The balance moves of one save, added up per customer (keys as given) and written with
// one statement each when the save applies them: the customer's balance ends where the
// moves one by one would have taken it. Each move counts as moveBalance writes it, in cents.
class BalanceMoves {
public:
    void add(const tyxString& customerId, double amount);
    // Writes the sums that are not 0, in the order of the customers' keys; false with
    // error on the first refused.
    bool apply(tyxString& error);

private:
    std::vector<std::pair<tyxString, double>> m_sums;
};

// The stock moves of one save (counted goods, no unit), added up per product and written
// as BalanceMoves are: one statement per product, in the order of the products' keys.
class StockMoves {
public:
    void add(const tyxString& productId, int quantity);
    bool apply(tyxString& error);

private:
    std::vector<std::pair<tyxString, int>> m_sums;
};

// Deletes the rows of table with these keys, by their unique index (so only those rows
// are locked on a server), in the order of the keys.
bool deleteByKeys(IDatabase* db, const tyxString& table, std::vector<tyxString> keys, tyxString& error);
// The keys of the rows of table whose column holds value (active or not), read without
// locking.
bool keysWhere(IDatabase* db, const tyxString& table, const char16_t* column, const tyxString& value,
               std::vector<tyxString>& keys, tyxString& error);
// The stored totals of an order after one of its payments or refunds went: false when the
// header is there and refused the update (an order that is gone has nothing to update).
bool updateOrderPaymentsTotal(const tyxString& orderId);
bool updateOrderRefundsTotal(const tyxString& orderId);
// The whole units a line hands over: a line of no or negative quantity hands over none.
int unitsHandedOver(double shippedQuantity);

// Shares total (whole cents) out over the raw parts: each part gets its raw value rounded
// down to a cent, and the cents left over go one each to the parts with the largest
// remainders (the earlier part first on a tie). The shares add up to total exactly.
std::vector<double> allocateCents(const std::vector<double>& raw, double total);

// The figures of an order's lines as they are stored.
struct LineFigures {
    // The order's tax and discount, each rounded once to cents.
    double tax = 0;
    double discount = 0;
    // Each line's share of the discount, in line order; they add up to discount.
    std::vector<double> lineDiscounts;
};
// The one place an order's lines are priced for storing: every value of every line and
// add-on is first rounded to what its column stores, then each line is priced by the line
// rule, and the order's tax (split into its three kinds) and discount are rounded once and
// shared out over the lines, so the stored line taxes add up to the order's tax. The lines'
// Tax1Amount to Tax3Amount take their shares.
LineFigures priceLines(std::vector<OrderDetailRecord>& lines);

// The product facts an order line needs.
struct ProductFacts {
    bool isSerialized = false;
    bool isRental = false;
    double commissionRate = 0;
    double productCost = 0;
};

// The facts of a set of products, read in one query; a key that names no active product
// gets the facts of a cleared product (counted goods, no commission, no cost).
class ProductFactsTable {
public:
    void read(const std::vector<tyxString>& productIds);
    const ProductFacts& get(const tyxString& productId) const;

private:
    std::vector<std::pair<tyxString, ProductFacts>> m_entries;
    ProductFacts m_missing;
};

// A serialized unit sold on an order: out of stock, and for a rental its start stamp and
// renter. A unit taken off an order goes back in stock; a rental unit also loses the start
// stamp the order gave it and its renter, so it no longer counts as rented out. False with
// the database's text when a statement was refused; a unit that is not there is fine.
bool markUnitSold(const tyxString& productId, const tyxString& serialNumber, bool isRental,
                  const tyxString& rentalStart, const tyxString& customerId, tyxString& error);
bool markUnitTakenOff(const tyxString& productId, const tyxString& serialNumber, bool isRental,
                      const tyxString& rentalStart, tyxString& error);
// A unit brought back (a return): in stock.
bool markUnitReturned(const tyxString& productId, const tyxString& serialNumber, tyxString& error);

// Reads the current row of a recordset handle, owned by someone else.
class RowReader {
public:
    RowReader(IDatabase* database, int handle) : m_database(database), m_handle(handle) {}
    // The empty text, 0 or false for a column the row lacks.
    tyxString text(const char16_t* column) const;
    double number(const char16_t* column) const;
    bool flag(const char16_t* column) const;

private:
    IDatabase* m_database;
    int m_handle;
};

// A recordset handle closed on every path.
class Recordset {
public:
    explicit Recordset(IDatabase* database) : m_database(database), m_recordset(database) {}

    bool isValid() const { return m_recordset.isValid(); }
    int handle() const { return m_recordset.get(); }
    // Filters on "=" and opens the table in the given order (empty: last updated first);
    // true when the query ran, rows or none.
    bool openWhere(const tyxString& table, const std::vector<std::pair<tyxString, tyxString>>& equalities,
                   const tyxString& orderColumn = tyxString(), int ascending = 1);
    // openWhere, then the first row: true when there is one.
    bool findWhere(const tyxString& table, const std::vector<std::pair<tyxString, tyxString>>& equalities);
    bool openNew(const tyxString& table);
    bool first();
    bool next();

    RowReader reader() const { return RowReader(m_database, handle()); }
    tyxString text(const char16_t* column) const { return reader().text(column); }
    double number(const char16_t* column) const { return reader().number(column); }
    bool flag(const char16_t* column) const { return reader().flag(column); }
    void set(const char16_t* column, const tyxString& value);
    void setAmount(const char16_t* column, double value);
    void setFlag(const char16_t* column, bool value);

private:
    IDatabase* m_database;
    RecordsetHandle m_recordset;
};

// Rolls back unless committed.
using Transaction = RecordTransaction;

} // namespace orderrecords

namespace orderrecords {

// The save of a row whose quantity sits in its product's count (a receipt, an adjustment),
// with the move in the same transaction: the loaded whole units go back out of the product
// the stored row names (another one when the edit moved the row), the new ones into
// ProductID. saveRow(error) writes the row; on failure the record keeps its key.
template <class R, class SaveRow>
int saveMovingStock(R& record, double quantity, tyxString& error, SaveRow&& saveRow)
{
    const bool inserting = record.tyxuid.isEmpty();
    Transaction transaction(database());
    if (!transaction.isOpen())
        return 0;
    tyxString storedProduct = record.ProductID;
    if (!inserting) {
        R stored;
        if (stored.findByUid(record.tyxuid))
            storedProduct = stored.ProductID;
    }
    const tyxString key = record.tyxuid;
    if (!saveRow(error))
        return 0;
    if ((!inserting && !moveStock(storedProduct, tyxString(), -wholeQuantity(record.LoadedQuantity), error)) ||
        !moveStock(record.ProductID, tyxString(), wholeQuantity(quantity), error) || !transaction.commit(error)) {
        record.tyxuid = key;
        return 0;
    }
    // The row now holds quantity: a second save of this object moves only what changed.
    record.LoadedQuantity = quantity;
    return 1;
}

// The header save of a document with lines (quote, purchase order): a new row when key is
// empty, else the stored row of key, false when that is gone (removed or made inactive
// elsewhere). writeColumns(handle, inserting) fills the row; the row's number goes to
// number, and for a new row its key to key.
bool openHeaderRow(IDatabase* db, Recordset& header, const tyxString& table, const tyxString& key, tyxString& error);
bool updateHeaderRow(IDatabase* db, Recordset& header, tyxString& key, tyxString& number, tyxString& error);
template <class WriteColumns>
bool saveHeaderRow(IDatabase* db, const tyxString& table, tyxString& key, tyxString& number, tyxString& error,
                   WriteColumns&& writeColumns)
{
    Recordset header(db);
    return openHeaderRow(db, header, table, key, error) && writeColumns(header.handle(), key.isEmpty()) &&
           updateHeaderRow(db, header, key, number, error);
}

// The line at index of a document's lines, null out of range; and a copy of it into out
// (0, out untouched, out of range).
template <class Line>
const Line* lineAtIndex(const std::vector<Line>& lines, int index)
{
    if (index < 0 || index >= static_cast<int>(lines.size()))
        return nullptr;
    return &lines[static_cast<std::size_t>(index)];
}
template <class Line>
int copyLineAt(const std::vector<Line>& lines, int index, Line& out)
{
    const Line* line = lineAtIndex(lines, index);
    if (line == nullptr)
        return 0;
    out.assign(*line);
    return 1;
}

// Reads into lines the rows of table whose column names key, in the order they were
// entered; false when the query failed.
template <class Line>
bool loadLinesInOrder(IDatabase* db, const tyxString& table, const char16_t* column, const tyxString& key,
                      std::vector<Line>& lines)
{
    Recordset rows(db);
    if (!rows.openWhere(table, {{column, key}}, u"NativeID", 1))
        return false;
    for (bool more = rows.first(); more; more = rows.next()) {
        Line line;
        line.load(rows.handle());
        lines.push_back(line);
    }
    return true;
}

} // namespace orderrecords
