/*
 * Carries out the shared steps of saving sales documents: pricing lines to the cent, collecting
 * stock and balance moves, marking serialized units, and opening, filling and updating rows
 * through recordset handles. A save adds its moves to BalanceMoves and StockMoves while it works
 * through its lines, and nothing reaches the database until their apply runs. Functions that write
 * report failure as false and put the database's text in error, leaving the rollback to the
 * caller's transaction. The pricing part does no database work: priceLines rounds the lines, sums
 * their raw figures and lets allocateCents spread the rounded totals back over them.
 */
#include "app/records/OrderRecordSupport.h"

#include "app/records/OrderRecord.h"
#include "app/records/ProductPartRecord.h"
#include "app/records/TableRecord.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace orderrecords {

IDatabase* database() { return TableRecord::database(); }

tyxString today() { return todayYYYYMMDD(); }

tyxString dayBefore(const tyxString& date)
{
    // previousDay changes its argument in place, so it works on a copy and the caller's date stays
    // as it was.
    tyxString day = date;
    previousDay(day);
    return day;
}

tyxString currentEmployeeId() { return theApplication().getCurrentEmployeeId(); }

bool isFulfilmentEnabled() { return App_Software::instance()->isFulfilmentEnabled() != 0; }

tyxString amountText(double value) { return tyxString::fromDouble(value, 2); }

double roundToCents(double value) { return roundToDecimals(value, 2); }

// The cast needs a quantity that fits an int; a larger one has no defined result.
int wholeQuantity(double quantity) { return static_cast<int>(std::trunc(quantity)); }

const char16_t* flagText(bool value) { return value ? u"Y" : u"N"; }

bool isFlagSet(const tyxString& text) { return text.equalsIgnoreCase(u"Y"); }

void ProductFactsTable::read(const std::vector<tyxString>& productIds)
{
    // Cleared before anything can fail, so after an early return get answers with the cleared
    // facts for every key instead of facts from an earlier read.
    m_entries.clear();
    IDatabase* db = database();
    std::vector<tyxString> wanted;
    // Empty keys are dropped and repeated ones kept once, so an order with the same product on
    // five lines binds one marker for it.
    for (const tyxString& id : productIds)
        if (!id.isEmpty() && std::find(wanted.begin(), wanted.end(), id) == wanted.end())
            wanted.push_back(id);
    if (!db || wanted.empty())
        return;
    // Keys are compared exactly as they are stored, so the unique index on tyxuid serves.
    tyxString sql = u"SELECT tyxuid, IsSerialized, IsRentalProduct, CommissionRate, ProductCost FROM Product "
                    u"WHERE (isactive IS NULL OR UPPER(isactive) <> 'N') AND tyxuid IN (";
    SqlParameters parameters;
    for (size_t i = 0; i < wanted.size(); ++i) {
        sql += i == 0 ? u"?" : u", ?";
        parameters.emplace_back(wanted[i]);
    }
    // The markers and the parameters grow in the same loop, so their counts match; the list has at
    // least one marker because an empty set returned above.
    sql += u")";
    ReadOnlyCursor cursor;
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(), sql, parameters))
        return;
    while (cursor.next()) {
        const tyxString key = cursor.getFieldValue(u"tyxuid");
        ProductFacts facts;
        facts.isSerialized = isFlagSet(cursor.getFieldValue(u"IsSerialized"));
        facts.isRental = isFlagSet(cursor.getFieldValue(u"IsRentalProduct"));
        // Read as the product record reads it, so a stored rate out of range pays none.
        facts.commissionRate = cursor.getFieldValue(u"CommissionRate").toDouble();
        TableRecord::keepPercent(facts.commissionRate);
        facts.productCost = cursor.getFieldValue(u"ProductCost").toDouble();
        m_entries.emplace_back(key, facts);
    }
}

// A linear search, enough for the products of one document. The reference points into this table,
// so it must not be used after the next read or after the table is gone.
const ProductFacts& ProductFactsTable::get(const tyxString& productId) const
{
    for (const auto& [key, facts] : m_entries)
        if (key == productId)
            return facts;
    return m_missing;
}

bool moveBalance(const tyxString& customerId, double amount, tyxString& error)
{
    // error is written only on failure, and only if there is a database to ask; otherwise it keeps
    // what the caller put in it.
    if (addToCustomerBalance(customerId, amount))
        return true;
    if (IDatabase* db = database())
        db->getLastError(error);
    return false;
}

void BalanceMoves::add(const tyxString& customerId, double amount)
{
    for (auto& [customer, sum] : m_sums)
        if (customer == customerId) {
            // The move is rounded before it is added: three moves of 0.004 count as 0, not as
            // 0.01. The sum is rounded again to drop binary noise, so 0.10, 0.20 and -0.30 end at
            // exactly 0 and apply can skip the customer by comparing with 0.
            sum = roundToCents(sum + roundToCents(amount));
            return;
        }
    m_sums.emplace_back(customerId, roundToCents(amount));
}

namespace {

// Keys compared as the server's unique index on them compares them (binary).
template <class Value>
void sortByKey(std::vector<std::pair<tyxString, Value>>& entries)
{
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

} // namespace

// Stops at the first refused move, with earlier ones already sent to the database, so it belongs
// inside a transaction. The sums are kept on failure and cleared only after all were written,
// which makes a second call after success write nothing.
bool BalanceMoves::apply(tyxString& error)
{
    sortByKey(m_sums);
    for (const auto& [customer, sum] : m_sums)
        if (sum != 0 && !moveBalance(customer, sum, error))
            return false;
    m_sums.clear();
    return true;
}

void StockMoves::add(const tyxString& productId, int quantity)
{
    // Lines without a product or without units never make an entry. Moves that cancel out, such as
    // -3 and +3, do leave one with sum 0, which apply passes over.
    if (productId.isEmpty() || quantity == 0)
        return;
    for (auto& [product, sum] : m_sums)
        if (product == productId) {
            sum += quantity;
            return;
        }
    m_sums.emplace_back(productId, quantity);
}

bool StockMoves::apply(tyxString& error)
{
    sortByKey(m_sums);
    // Uses the same stop and clear rules as BalanceMoves::apply. The serial number is passed empty
    // because these moves concern a product's count, not a single unit.
    for (const auto& [product, sum] : m_sums)
        if (sum != 0 && !moveStock(product, tyxString(), sum, error))
            return false;
    m_sums.clear();
    return true;
}

// Takes the keys by value because it sorts them and removes duplicates. No keys means no statement
// and true. Only the keys are bound as parameters; table becomes part of the SQL text, so it must
// be a table name fixed by the program.
bool deleteByKeys(IDatabase* db, const tyxString& table, std::vector<tyxString> keys, tyxString& error)
{
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    // A few hundred markers at most per statement.
    constexpr std::size_t perStatement = 200;
    // With 450 keys the statements take 200, 200 and 50. A refused statement does not undo the
    // ones before it; that is left to the caller's transaction.
    for (std::size_t start = 0; start < keys.size(); start += perStatement) {
        const std::size_t end = std::min(keys.size(), start + perStatement);
        tyxString sql = u"DELETE FROM " + table + u" WHERE tyxuid IN (";
        SqlParameters parameters;
        for (std::size_t i = start; i < end; ++i) {
            sql += i == start ? u"?" : u", ?";
            parameters.emplace_back(keys[i]);
        }
        sql += u")";
        if (db->executeSql(sql, parameters) != 1) {
            db->getLastError(error);
            return false;
        }
    }
    return true;
}

bool keysWhere(IDatabase* db, const tyxString& table, const char16_t* column, const tyxString& value,
               std::vector<tyxString>& keys, tyxString& error)
{
    // The caller's list is replaced, not extended, and is left empty when the query is refused.
    keys.clear();
    ReadOnlyCursor rows;
    if (!rows.execute(db->getNativeConnection(), db->getDatabaseType(),
                      u"SELECT tyxuid FROM " + table + u" WHERE " + column + u" = ?", {value})) {
        // The cursor ran the statement, so the text comes from the cursor and not from the
        // database object as elsewhere here.
        error = rows.getLastError();
        return false;
    }
    while (rows.next() == 1)
        keys.push_back(rows.getFieldValue(u"tyxuid"));
    return true;
}

bool moveStock(const tyxString& productId, const tyxString& serialNumber, int quantity, tyxString& error)
{
    if (adjustProductStock(productId, serialNumber, quantity))
        return true;
    if (IDatabase* db = database())
        db->getLastError(error);
    return false;
}

namespace {

bool headerIsThere(const tyxString& orderId)
{
    Recordset header(database());
    return header.findWhere(u"OrderHeader", {{u"tyxuid", orderId}});
}

} // namespace

bool updateOrderPaymentsTotal(const tyxString& orderId)
{
    // The order of the tests matters: an empty key needs no work, and the header is looked up only
    // after the update reported failure, to tell a missing order (true) from one that refused the
    // update (false).
    return orderId.isEmpty() || OrderRecord::updatePaymentsTotal(orderId) || !headerIsThere(orderId);
}

bool updateOrderRefundsTotal(const tyxString& orderId)
{
    return orderId.isEmpty() || OrderRecord::updateRefundsTotal(orderId) || !headerIsThere(orderId);
}

// Truncates first and then cuts off at zero: 2.7 gives 2, 0.9 gives 0 and -1.5 gives 0.
int unitsHandedOver(double shippedQuantity) { return std::max(0, wholeQuantity(shippedQuantity)); }

// For raw parts 0.333, 0.333 and 0.334 with total 1.00, each part starts at 33 cents and one cent
// is left; the third has the largest remainder (0.4), so the shares are 0.33, 0.33 and 0.34. The
// work is done in integer cents so that the adding up is exact.
std::vector<double> allocateCents(const std::vector<double>& raw, double total)
{
    const std::size_t count = raw.size();
    std::vector<double> shares(count, 0);
    if (count == 0)
        return shares;
    std::vector<std::int64_t> cents(count);
    std::vector<double> remainders(count);
    std::int64_t left = std::llround(total * 100);
    for (std::size_t i = 0; i < count; ++i) {
        const double exact = raw[i] * 100;
        // A part a hair under a whole cent (binary noise) counts as that cent.
        cents[i] = static_cast<std::int64_t>(std::floor(exact + 1e-6));
        remainders[i] = exact - static_cast<double>(cents[i]);
        left -= cents[i];
    }
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The sort must be stable: equal remainders keep line order, so the same lines give the same
    // shares each time. Indexes are sorted instead of the parts, because the shares go back in the
    // order of raw.
    std::stable_sort(order.begin(), order.end(),
                     [&remainders](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    // Normally 0 <= left < count; beyond that (a total that is not the parts' sum rounded)
    // the difference still goes round the parts, so the shares always add up.
    for (std::size_t i = 0; left > 0; ++i, --left)
        ++cents[order[i % count]];
    // When the parts exceed the total, cents are taken from the smallest remainder first. Parts
    // 0.50 and 0.25 with total 0.74 leave -1; both remainders are 0, so the later part gives the
    // cent and becomes 0.24.
    for (std::size_t i = 0; left < 0; ++i, ++left)
        --cents[order[count - 1 - i % count]];
    for (std::size_t i = 0; i < count; ++i)
        shares[i] = static_cast<double>(cents[i]) / 100;
    return shares;
}

LineFigures priceLines(std::vector<OrderDetailRecord>& lines)
{
    const std::size_t count = lines.size();
    // Filled with zeros, so a line skipped below keeps raw figures of 0 while the vectors stay
    // aligned with lines by index.
    std::vector<double> raw1(count), raw2(count), raw3(count), rawDiscounts(count);
    double rawTax = 0;
    double rawDiscount = 0;
    for (std::size_t i = 0; i < count; ++i) {
        OrderDetailRecord& line = lines[i];
        // Must come before the test and the pricing below, so that both use the values that will
        // be stored.
        line.roundToStoredAmounts();
        for (OrderDetailAddOnRecord& addOn : line.addOns)
            addOn.roundToStoredAmounts();
        if (line.OrderQuantity * (line.UnitPrice + line.AddOnsPricePerUnit) <= 0)
            continue; // counts for nothing in the totals
        line.computeAmounts(line.DiscountRate, raw1[i], raw2[i], raw3[i], rawDiscounts[i]);
        // Summed as the order's totals sum them.
        rawTax += raw1[i] + raw2[i] + raw3[i];
        rawDiscount += rawDiscounts[i];
    }
    LineFigures figures;
    figures.tax = roundToCents(rawTax);
    figures.discount = roundToCents(rawDiscount);
    const auto sum = [](const std::vector<double>& values) { return std::accumulate(values.begin(), values.end(), 0.0); };
    // Tax is shared out in two steps, first over the three kinds, then within each kind over the
    // lines. Raw kinds of 0.104, 0.104 and 0 sum to a tax of 0.21 and become 0.11, 0.10 and 0;
    // rounding each kind alone would give 0.20 and miss the order's tax.
    const std::vector<double> kinds = allocateCents({sum(raw1), sum(raw2), sum(raw3)}, figures.tax);
    const std::vector<double> tax1 = allocateCents(raw1, kinds[0]);
    const std::vector<double> tax2 = allocateCents(raw2, kinds[1]);
    const std::vector<double> tax3 = allocateCents(raw3, kinds[2]);
    // Runs over every line, including those skipped above, so tax amounts left from an earlier
    // pricing are overwritten.
    for (std::size_t i = 0; i < count; ++i) {
        lines[i].Tax1Amount = tax1[i];
        lines[i].Tax2Amount = tax2[i];
        lines[i].Tax3Amount = tax3[i];
    }
    figures.lineDiscounts = allocateCents(rawDiscounts, figures.discount);
    return figures;
}

bool markUnitSold(const tyxString& productId, const tyxString& serialNumber, bool isRental,
                  const tyxString& rentalStart, const tyxString& customerId, tyxString& error)
{
    ProductPartRecord unit;
    if (!unit.findByProductAndSerial(productId, serialNumber))
        return true;
    IDatabase* db = database();
    // Only a unit still in stock is taken: of two stations selling the same unit at once,
    // the second finds it gone and its whole save fails.
    const int done = isRental ? db->executeSql(u"UPDATE ProductPart SET IsInStock = 'N', RentalStartDateTime = ?, "
                                               u"RentedByCustomerID = ? WHERE tyxuid = ? AND "
                                               u"COALESCE(IsInStock, 'Y') <> 'N'",
                                               {rentalStart, customerId, unit.tyxuid})
                              : db->executeSql(u"UPDATE ProductPart SET IsInStock = 'N' WHERE tyxuid = ? AND "
                                               u"COALESCE(IsInStock, 'Y') <> 'N'",
                                               {unit.tyxuid});
    if (done != 1) {
        db->getLastError(error);
        return false;
    }
    // An UPDATE that matches no row still succeeds as a statement, so only the change count shows
    // that the unit was already taken. It must be read before another statement runs on this
    // database.
    if (db->getLastChangeCount() == 0) {
        error = u"The unit " + serialNumber + u" is not in stock: another sale has taken it";
        return false;
    }
    return true;
}

bool markUnitTakenOff(const tyxString& productId, const tyxString& serialNumber, bool isRental,
                      const tyxString& rentalStart, tyxString& error)
{
    // Going back in stock applies to each unit, rental or not; clearing the rental columns is a
    // second statement that needs both product and serial number to find the row.
    if (!markUnitReturned(productId, serialNumber, error))
        return false;
    if (!isRental || productId.isEmpty() || serialNumber.isEmpty())
        return true;
    // Only the stamp this order gave: a unit returned and rented out again since keeps
    // its new rental.
    IDatabase* db = database();
    // The stamp in the WHERE clause ties the change to this order: if the unit now carries a
    // different start, no row matches and the result is still true. COALESCE lets a null stamp
    // match an empty rentalStart.
    if (db->executeSql(u"UPDATE ProductPart SET RentalStartDateTime = '', RentedByCustomerID = '' "
                       u"WHERE ProductID = ? AND SerialNumber = ? AND COALESCE(RentalStartDateTime, '') = ?",
                       {productId, serialNumber, rentalStart}) == 1)
        return true;
    db->getLastError(error);
    return false;
}

bool markUnitReturned(const tyxString& productId, const tyxString& serialNumber, tyxString& error)
{
    if (ProductPartRecord::setInStock(productId, serialNumber, 1))
        return true;
    if (IDatabase* db = database())
        db->getLastError(error);
    return false;
}

// --- RowReader ---------------------------------------------------------------------------

tyxString RowReader::text(const char16_t* column) const
{
    tyxString value;
    m_database->RecordsetGetFieldValue(m_handle, column, value);
    return value;
}

double RowReader::number(const char16_t* column) const
{
    // The result of the read is not checked, so this starting value is what the caller gets if the
    // call leaves the variable untouched.
    double value = 0;
    m_database->RecordsetGetFieldValueAsDouble(m_handle, column, value);
    return value;
}

bool RowReader::flag(const char16_t* column) const { return isFlagSet(text(column)); }

// --- Recordset ---------------------------------------------------------------------------

bool Recordset::openWhere(const tyxString& table, const std::vector<std::pair<tyxString, tyxString>>& equalities,
                          const tyxString& orderColumn, int ascending)
{
    if (!isValid())
        return false;
    // Filters are attached to the handle before it is opened, since the open call itself takes
    // only the table and the order. An empty list adds none.
    for (const auto& [column, value] : equalities)
        if (!m_database->RecordsetAddFilterColumn(handle(), column, u"=", value, 0, 0))
            return false;
    return m_database->RecordsetOpen(handle(), table, orderColumn, ascending) == 1;
}

bool Recordset::findWhere(const tyxString& table, const std::vector<std::pair<tyxString, tyxString>>& equalities)
{
    // False covers both a query that failed and one without rows; a caller that must tell them
    // apart uses openWhere and then first.
    return openWhere(table, equalities) && first();
}

bool Recordset::first() { return isValid() && m_database->RecordsetMoveFirst(handle()) == 1; }

bool Recordset::next() { return isValid() && m_database->RecordsetMoveNext(handle()) == 1; }

bool Recordset::openNew(const tyxString& table)
{
    return isValid() && m_database->RecordsetOpenNew(handle(), table) == 1;
}


void Recordset::set(const char16_t* column, const tyxString& value)
{
    // Unlike the methods above, this does not test the handle, so a row must have been opened
    // successfully first.
    m_database->RecordsetSetFieldValue(handle(), column, value);
}

void Recordset::setAmount(const char16_t* column, double value) { set(column, amountText(value)); }

void Recordset::setFlag(const char16_t* column, bool value) { set(column, flagText(value)); }

} // namespace orderrecords

namespace orderrecords {

bool openHeaderRow(IDatabase* db, Recordset& header, const tyxString& table, const tyxString& key, tyxString& error)
{
    // error stays untouched for an invalid handle, and also at the end when the query ran but
    // found no row; only a refusal by the database fills it in.
    if (!header.isValid())
        return false;
    if (key.isEmpty()) {
        if (!header.openNew(table)) {
            db->getLastError(error);
            return false;
        }
        // A new row takes two calls, opening the table for new rows and then adding one; only
        // after that can saveHeaderRow's writeColumns fill it.
        return db->RecordsetAddNew(header.handle()) != 0;
    }
    if (!header.openWhere(table, {{u"tyxuid", key}})) {
        db->getLastError(error);
        return false;
    }
    return header.first();
}

bool updateHeaderRow(IDatabase* db, Recordset& header, tyxString& key, tyxString& number, tyxString& error)
{
    // The written key goes to a local first, so an existing row's key is never replaced. A new
    // row's key reaches the caller only after the update succeeded; after a refusal key is still
    // empty, and another attempt inserts again instead of looking for a row that was not written.
    tyxString writtenKey;
    if (!db->RecordsetUpdate(header.handle(), writtenKey, number)) {
        db->getLastError(error);
        return false;
    }
    if (key.isEmpty())
        key = writtenKey;
    return true;
}

} // namespace orderrecords
