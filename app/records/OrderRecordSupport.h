#pragma once
#include "app/records/CustomerRecord.h"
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

// The customer's balance moves through addToCustomerBalance (CustomerRecord.h).
// Stock moves through adjustProductStock (ProductRecord.h).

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
// renter. A unit taken off an order goes back in stock.
void markUnitSold(const tyxString& productId, const tyxString& serialNumber, bool isRental,
                  const tyxString& rentalStart, const tyxString& customerId);
void markUnitReturned(const tyxString& productId, const tyxString& serialNumber);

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
