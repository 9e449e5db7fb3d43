// Account sums and the balance rebuild.
//
// Guarantees: the customer key and every other value reach the database bound; a sum that
// cannot be read is never taken for 0, so no balance is written from it; the rebuild
// writes all balances or none.
//
// The sums are what the saves moved Customer.Balance by, in cents: a rebuild of a database
// the program wrote changes no balance.
#include "app/sales/CustomerAccount.h"

#include "app/sales/TableRebuild.h"

#include "app/records/RecordTransaction.h"
#include "app/records/ReturnsRecord.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/ui/MessageBoxes.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

// The per-line values; every operand NULL-safe.
const tyxString detailAmount = u"(COALESCE(OrderDetail.OrderQuantity, 0) * COALESCE(OrderDetail.UnitPrice, 0))";
const tyxString detailDiscount = u"(" + detailAmount + u" * COALESCE(OrderDetail.DiscountRate, 0) / 100.0)";
const tyxString detailTaxes = u"(COALESCE(OrderDetail.Tax1Amount, 0) + COALESCE(OrderDetail.Tax2Amount, 0) + "
                              u"COALESCE(OrderDetail.Tax3Amount, 0))";
const tyxString returnAmount = u"(COALESCE(Returns.Quantity, 0) * COALESCE(Returns.UnitPrice, 0))";
const tyxString returnDiscount = u"(" + returnAmount + u" * COALESCE(Returns.DiscountRate, 0) / 100.0)";

// Taxed on what the customer paid, after the discount, as the line rule does.
tyxString returnTax(int n)
{
    return u"((" + returnAmount + u" - " + returnDiscount + u") * COALESCE(Returns.Tax" + tyxString::fromInt(n)
           + u"Rate, 0) / 100.0)";
}

tyxString returnTaxes()
{
    return u"(" + returnTax(1) + u" + " + returnTax(2) + u" + " + returnTax(3) + u")";
}

const tyxString salesJoin = u" FROM OrderDetail LEFT OUTER JOIN OrderHeader ON OrderDetail.OrderID = OrderHeader.tyxuid";
// "Voided" is a constant of the program, not a value from outside.
const tyxString notVoided = u"OrderHeader.OrderStatus <> 'Voided'";

tyxString orderBy(const tyxString& column, int descending)
{
    return u" ORDER BY " + column + (descending ? u" DESC" : u" ASC");
}

IDatabase* database()
{
    return theApplication().getDatabase();
}

// Runs a one-row sum statement for the key; false when it failed or gave no row.
bool readSums(const tyxString& sql, const tyxString& customerId, ReadOnlyCursor& cursor, tyxString& error)
{
    IDatabase* db = database();
    if (!db || !cursor.execute(db->getNativeConnection(), db->getDatabaseType(), sql, {customerId})) {
        error = cursor.getLastError();
        return false;
    }
    if (!cursor.next()) {
        error = cursor.hasFailed() || !cursor.getLastError().isEmpty() ? cursor.getLastError()
                                                                       : tyxString(u"The sum returned no row");
        return false;
    }
    return true;
}

double number(ReadOnlyCursor& cursor, const char16_t* column)
{
    return cursor.getFieldValue(tyxString(column)).toDouble();
}

bool customerExists(const tyxString& customerId, tyxString& error)
{
    IDatabase* db = database();
    if (!db)
        return false;
    ReadOnlyCursor cursor;
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(), u"SELECT tyxuid FROM Customer WHERE tyxuid = ?",
                        {customerId})) {
        error = cursor.getLastError();
        return false;
    }
    return cursor.next() == 1;
}

// What the saves charged: an order moves its customer's balance by its stored total (two
// decimals) unless it is voided, whatever its lines, add-ons, gratuity or surcharge.
// "Voided" is compared as the save compares it, ignoring case; a missing status charges.
const tyxString orderCharged = u"COALESCE(UPPER(OrderHeader.OrderStatus), '') <> 'VOIDED'";
// The same on SQLite, by its own case-ignoring compare of A-Z, which is quicker over a
// whole table.
const tyxString orderChargedInSqlite = u"COALESCE(OrderHeader.OrderStatus, '') <> 'Voided' COLLATE NOCASE";

// The columns a return's credit is priced from, after its customer key.
const char16_t* const returnColumns =
    u"SELECT CustomerID, Quantity, UnitPrice, AddOnsPricePerUnit, VATAmountPerUnit, Tax1Rate, Tax2Rate, Tax3Rate, "
    u"DiscountRate, IsTaxExempt, VATIncluded FROM Returns";

std::int64_t toCents(double amount) { return std::llround(roundToDecimals(amount, 2) * 100); }
// A stored amount, which the saves write in cents, is its cents at once.
std::int64_t storedCents(double amount) { return std::llround(amount * 100); }

// The credit of the cursor's return row in cents, as its save moved the balance: the
// record's own rule over the row as a load reads it (so a later change of the rule in
// one place changes both), rounded to cents as the move is.
// row is scratch space, reused from row to row.
std::int64_t returnCreditCents(ReadOnlyCursor& cursor, ReturnsRecord& row)
{
    const auto amount = [&cursor](int index) { return cursor.getNumberAt(index); };
    const auto flag = [&cursor](int index) {
        const std::string_view text = cursor.getUtf8At(index);
        return text == "Y" || text == "y" ? 1 : 0;
    };
    row.Quantity = amount(1);
    row.UnitPrice = amount(2);
    row.AddOnsPricePerUnit = amount(3);
    row.VATAmountPerUnit = amount(4);
    row.Tax1Rate = amount(5);
    row.Tax2Rate = amount(6);
    row.Tax3Rate = amount(7);
    row.DiscountRate = amount(8);
    TableRecord::keepPercent(row.DiscountRate);
    row.IsTaxExempt = flag(9);
    row.VATIncluded = flag(10);
    return -toCents(-row.computeValue());
}

// By the customer key's bytes in UTF-8, as SQLite holds them: no key is made a UTF-16 text
// for each row, only once for each customer when the sums are written.
using CentsByCustomer = std::unordered_map<std::string, std::int64_t>;

// Adds cents to the sum of the key at the cursor's first column; key is scratch space whose
// room is reused from row to row, so only a new customer costs an allocation.
void addCents(CentsByCustomer& sums, ReadOnlyCursor& cursor, std::string& key, std::int64_t cents)
{
    key.assign(cursor.getUtf8At(0));
    sums[key] += cents;
}

// Runs sql with its values bound and hands each row to onRow; false, with the reason, when
// the read failed at any row.
template <typename OnRow>
bool scanRows(IDatabase* db, const tyxString& sql, const SqlParameters& values, tyxString& error,
              OnRow onRow)
{
    ReadOnlyCursor cursor;
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(), sql, values)) {
        error = cursor.getLastError();
        return false;
    }
    while (cursor.next())
        onRow(cursor);
    if (!cursor.hasFailed())
        return true;
    error = cursor.getLastError();
    return false;
}

// Adds sign times each row's amount (the second column), in cents, to its customer (the
// first column, exactly as stored). One scan in the table's order and a hash of the
// customers: no sort of the rows.
bool addAmounts(IDatabase* db, const tyxString& sql, int sign, CentsByCustomer& sums, tyxString& error)
{
    std::string key;
    return scanRows(db, sql, {}, error, [&](ReadOnlyCursor& cursor) {
        addCents(sums, cursor, key, sign * storedCents(cursor.getNumberAt(1)));
    });
}

// Every return's credit taken off its customer's sum.
bool subtractReturnCredits(IDatabase* db, CentsByCustomer& sums, tyxString& error)
{
    ReturnsRecord row;
    std::string key;
    return scanRows(db, returnColumns, {}, error, [&](ReadOnlyCursor& cursor) {
        const std::int64_t credit = returnCreditCents(cursor, row);
        addCents(sums, cursor, key, -credit);
    });
}

// SQLite: the four sums by customer read in one pass over each table, written into a work
// table of the connection, then one UPDATE.
bool rebuildInSqlite(IDatabase* db, tyxString& error)
{
    CentsByCustomer sums;
    sums.reserve(1 << 14);
    const tyxString orders =
        u"SELECT OrderHeader.CustomerID, OrderHeader.OrderTotal FROM OrderHeader WHERE " + orderChargedInSqlite;
    if (!addAmounts(db, orders, 1, sums, error)
        || !addAmounts(db, u"SELECT CustomerID, PaymentAmount FROM OrderPayment", -1, sums, error)
        || !addAmounts(db, u"SELECT CustomerID, RefundAmount FROM Refund", 1, sums, error)
        || !subtractReturnCredits(db, sums, error))
        return false;
    const tyxString work = u"temp.CustomerAccountSums";
    if (!db->executeSql(u"DROP TABLE IF EXISTS " + work)
        || !db->executeSql(u"CREATE TABLE " + work + u" (CustomerID VARCHAR(40) PRIMARY KEY, Amount REAL)"))
        return false;
    // A few hundred customers a statement.
    constexpr std::size_t perStatement = 200;
    SqlParameters values;
    tyxString rows;
    std::size_t left = sums.size();
    for (const auto& [customer, cents] : sums) {
        rows += rows.isEmpty() ? u"(?, ?)" : u", (?, ?)";
        values.push_back(utf8ToWide(customer));
        values.push_back(SqlParameter::number(tyxString::fromDouble(static_cast<double>(cents) / 100, 2)));
        --left;
        if (values.size() / 2 == perStatement || left == 0) {
            if (!db->executeSql(u"INSERT INTO " + work + u" (CustomerID, Amount) VALUES " + rows, values))
                return false;
            rows = tyxString();
            values.clear();
        }
    }
    return db->executeSql(u"UPDATE Customer SET Balance = ROUND(COALESCE((SELECT Amount FROM CustomerAccountSums WHERE "
                          u"CustomerAccountSums.CustomerID = Customer.tyxuid), 0), 2)")
           && db->executeSql(u"DROP TABLE " + work) == 1;
}

// A server: one UPDATE whose three sums are read through the CustomerID indexes, then each
// customer's return credits taken off.
bool rebuildOnServer(IDatabase* db, tyxString& error)
{
    CentsByCustomer credits;
    if (!subtractReturnCredits(db, credits, error))
        return false;
    const tyxString sales = u"(SELECT SUM(COALESCE(OrderHeader.OrderTotal, 0)) FROM OrderHeader WHERE "
                            u"OrderHeader.CustomerID = Customer.tyxuid AND " + orderCharged + u")";
    const tyxString payments =
        u"(SELECT SUM(COALESCE(PaymentAmount, 0)) FROM OrderPayment WHERE OrderPayment.CustomerID = Customer.tyxuid)";
    const tyxString refunds =
        u"(SELECT SUM(COALESCE(RefundAmount, 0)) FROM Refund WHERE Refund.CustomerID = Customer.tyxuid)";
    if (!db->executeSql(u"UPDATE Customer SET Balance = ROUND(COALESCE(" + sales + u", 0) - COALESCE(" + payments
                        + u", 0) + COALESCE(" + refunds + u", 0), 2)"))
        return false;
    for (const auto& [customer, cents] : credits) {
        if (cents != 0
            && !db->executeSql(u"UPDATE Customer SET Balance = ROUND(COALESCE(Balance, 0) + ?, 2) WHERE tyxuid = ?",
                               {SqlParameter::number(tyxString::fromDouble(static_cast<double>(cents) / 100, 2)),
                                utf8ToWide(customer)}))
            return false;
    }
    return true;
}

} // namespace

tyxString getCustomerSales(const tyxString&, int sumOnly, int descending)
{
    if (sumOnly)
        return u"SELECT SUM(COALESCE(OrderHeader.OrderTotal, 0)) AS SalesAmount FROM OrderHeader WHERE "
               u"OrderHeader.CustomerID = ? AND " + orderCharged;
    const tyxString where = u" WHERE OrderDetail.CustomerID = ? AND " + notVoided;
    return u"SELECT OrderDetail.*, OrderHeader.*, " + detailTaxes + u" AS taxamount, " + detailDiscount
           + u" AS discountamount, " + detailAmount + u" + " + detailTaxes + u" - " + detailDiscount + u" AS itemtotal"
           + salesJoin + where + orderBy(u"OrderDetail.updatedatetime", descending);
}

tyxString getCustomerReturns(const tyxString&, int sumOnly, int descending)
{
    if (sumOnly)
        return u"SELECT SUM(" + returnAmount + u") AS ReturnAmount, SUM(" + returnDiscount + u") AS DiscountAmount, SUM("
               + returnTax(1) + u") AS Tax1Amount, SUM(" + returnTax(2) + u") AS Tax2Amount, SUM(" + returnTax(3)
               + u") AS Tax3Amount FROM Returns WHERE Returns.CustomerID = ?";
    return u"SELECT Returns.*, " + returnTaxes() + u" AS taxamount, " + returnDiscount + u" AS discountamount, "
           + returnAmount + u" + " + returnTaxes() + u" - " + returnDiscount
           + u" AS itemtotal FROM Returns WHERE Returns.CustomerID = ?" + orderBy(u"Returns.updatedatetime", descending);
}

tyxString getCustomerPayments(const tyxString&, int sumOnly, int descending)
{
    const tyxString from =
        u" FROM OrderPayment LEFT OUTER JOIN OrderHeader ON OrderPayment.OrderID = OrderHeader.tyxuid WHERE "
        u"OrderPayment.CustomerID = ?";
    if (sumOnly)
        return u"SELECT SUM(OrderPayment.PaymentAmount) AS Payments" + from;
    return u"SELECT OrderHeader.tyxuid AS OrderNumber, OrderPayment.*" + from
           + orderBy(u"OrderPayment.PaymentDate", descending);
}

tyxString getCustomerRefunds(const tyxString&, int sumOnly, int descending)
{
    if (sumOnly)
        return u"SELECT SUM(RefundAmount) AS Refunds FROM Refund WHERE CustomerID = ?";
    return u"SELECT * FROM Refund WHERE CustomerID = ?" + orderBy(u"RefundDate", descending);
}

tyxString getCustomerFulfilments(const tyxString&, int descending)
{
    return u"SELECT * FROM OrderFullfilment WHERE CustomerID = ?" + orderBy(u"lastupdatedate", descending);
}

tyxString getCustomerLayaways(const tyxString&, int descending)
{
    return u"SELECT * FROM Layaway WHERE CustomerID = ?" + orderBy(u"lastupdatedate", descending);
}

tyxString getCustomerRentalsOut(const tyxString&, int descending)
{
    return u"SELECT * FROM ProductPart WHERE RentedByCustomerID = ? AND RentalStartDateTime > "
           u"RentalLastReturnDateTime"
           + orderBy(u"RentalStartDateTime", descending);
}

tyxString getCustomerOpenRepairs(const tyxString&, int descending)
{
    return u"SELECT * FROM RepairOrder WHERE ReturnedToOwner <> 'Y' AND CustomerID = ?" + orderBy(u"EntryDate", descending);
}

int getCustomerBalanceSummary(const tyxString& customerId, double& sales, double& returns, double& refunds,
                              double& payments, tyxString* error)
{
    sales = returns = refunds = payments = 0;
    tyxString reason;
    const auto fail = [&] {
        sales = returns = refunds = payments = 0;
        if (error)
            *error = reason;
        return 0;
    };
    if (!customerExists(customerId, reason))
        return fail();
    ReadOnlyCursor cursor;
    if (!readSums(getCustomerSales(customerId, 1, 0), customerId, cursor, reason))
        return fail();
    sales = number(cursor, u"SalesAmount");
    cursor.close();
    std::int64_t credits = 0;
    ReturnsRecord row;
    if (!scanRows(database(), returnColumns + tyxString(u" WHERE CustomerID = ?"), {customerId}, reason,
                  [&](ReadOnlyCursor& returned) { credits += returnCreditCents(returned, row); }))
        return fail();
    returns = static_cast<double>(credits) / 100;
    if (!readSums(getCustomerPayments(customerId, 1, 0), customerId, cursor, reason))
        return fail();
    payments = number(cursor, u"Payments");
    if (!readSums(getCustomerRefunds(customerId, 1, 0), customerId, cursor, reason))
        return fail();
    refunds = number(cursor, u"Refunds");
    return 1;
}

int setCustomerBalance(const tyxString& customerId)
{
    double sales = 0, returns = 0, refunds = 0, payments = 0;
    if (!getCustomerBalanceSummary(customerId, sales, returns, refunds, payments))
        return 0;
    IDatabase* db = database();
    if (!db)
        return 0;
    const double balance = sales - returns - payments + refunds;
    return db->executeSql(u"UPDATE Customer SET Balance = ? WHERE tyxuid = ?",
                          {SqlParameter::number(tyxString::fromDouble(balance, 2)), customerId});
}

void rebuildCustomerBalances()
{
    runTableRebuild(u"Customer", u"the customer balance", u"Rebuilding the customers balance has completed",
                    [](IDatabase* db, tyxString& reason) {
                        return db->getDatabaseType() == IDatabase::typeSqlite ? rebuildInSqlite(db, reason)
                                                                              : rebuildOnServer(db, reason);
                    });
}
