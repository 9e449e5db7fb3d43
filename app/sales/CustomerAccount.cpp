// Account sums and the balance rebuild.
//
// Guarantees: the customer key and every other value reach the database bound; a sum that
// cannot be read is never taken for 0, so no balance is written from it; the rebuild
// writes all balances or none.
#include "app/sales/CustomerAccount.h"

#include "app/records/RecordTransaction.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/ui/MessageBoxes.h"

namespace {

// The per-line values; every operand NULL-safe.
const tyxString detailAmount = u"(COALESCE(OrderDetail.OrderQuantity, 0) * COALESCE(OrderDetail.UnitPrice, 0))";
const tyxString detailDiscount = u"(" + detailAmount + u" * COALESCE(OrderDetail.DiscountRate, 0) / 100.0)";
const tyxString detailTaxes = u"(COALESCE(OrderDetail.Tax1Amount, 0) + COALESCE(OrderDetail.Tax2Amount, 0) + "
                              u"COALESCE(OrderDetail.Tax3Amount, 0))";
const tyxString returnAmount = u"(COALESCE(Returns.Quantity, 0) * COALESCE(Returns.UnitPrice, 0))";
const tyxString returnDiscount = u"(" + returnAmount + u" * COALESCE(Returns.DiscountRate, 0) / 100.0)";

tyxString returnTax(int n)
{
    return u"(" + returnAmount + u" * COALESCE(Returns.Tax" + tyxString::fromInt(n) + u"Rate, 0) / 100.0)";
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

// The four grouped sums as the rebuild runs them: customer key and signed amount. "+" keeps
// SQLite from walking the CustomerID index, which reads the rows in random order: a scan
// and a sort take a third of the time on a large table.
tyxString groupedSales()
{
    return u"SELECT OrderDetail.CustomerID, SUM(" + detailAmount + u" - " + detailDiscount + u" + " + detailTaxes + u")"
           + salesJoin + u" WHERE OrderHeader.OrderStatus <> ? GROUP BY +OrderDetail.CustomerID";
}
tyxString groupedReturns()
{
    return u"SELECT CustomerID, -SUM(" + returnAmount + u" - " + returnDiscount + u" + " + returnTaxes()
           + u") FROM Returns GROUP BY +CustomerID";
}
const char16_t* const groupedPayments =
    u"SELECT CustomerID, -SUM(COALESCE(PaymentAmount, 0)) FROM OrderPayment GROUP BY +CustomerID";
const char16_t* const groupedRefunds = u"SELECT CustomerID, SUM(COALESCE(RefundAmount, 0)) FROM Refund GROUP BY +CustomerID";

// SQLite: the grouped sums into a work table of the connection, then one UPDATE.
bool rebuildInSqlite(IDatabase* db)
{
    const tyxString work = u"temp.CustomerAccountSums";
    if (!db->executeSql(u"DROP TABLE IF EXISTS " + work)
        || !db->executeSql(u"CREATE TABLE " + work + u" (CustomerID VARCHAR(40), Amount REAL)")
        || !db->executeSql(u"CREATE INDEX temp.CustomerAccountSums_CustomerID ON CustomerAccountSums (CustomerID)"))
        return false;
    const tyxString insert = u"INSERT INTO " + work + u" (CustomerID, Amount) ";
    const bool summed = db->executeSql(insert + groupedSales(), {u"Voided"})
                        && db->executeSql(insert + groupedReturns()) && db->executeSql(insert + groupedPayments)
                        && db->executeSql(insert + groupedRefunds)
                        && db->executeSql(u"UPDATE Customer SET Balance = ROUND(COALESCE((SELECT SUM(Amount) FROM "
                                          u"CustomerAccountSums WHERE CustomerAccountSums.CustomerID = "
                                          u"Customer.tyxuid), 0), 2)");
    if (!summed)
        return false;
    return db->executeSql(u"DROP TABLE " + work) == 1;
}

// A server: one UPDATE whose four sums are read through the CustomerID indexes.
bool rebuildOnServer(IDatabase* db)
{
    const tyxString sales = u"(SELECT SUM(" + detailAmount + u" - " + detailDiscount + u" + " + detailTaxes + u")"
                            + salesJoin
                            + u" WHERE OrderDetail.CustomerID = Customer.tyxuid AND OrderHeader.OrderStatus <> ?)";
    const tyxString returns = u"(SELECT SUM(" + returnAmount + u" - " + returnDiscount + u" + " + returnTaxes()
                              + u") FROM Returns WHERE Returns.CustomerID = Customer.tyxuid)";
    const tyxString payments =
        u"(SELECT SUM(COALESCE(PaymentAmount, 0)) FROM OrderPayment WHERE OrderPayment.CustomerID = Customer.tyxuid)";
    const tyxString refunds =
        u"(SELECT SUM(COALESCE(RefundAmount, 0)) FROM Refund WHERE Refund.CustomerID = Customer.tyxuid)";
    return db->executeSql(u"UPDATE Customer SET Balance = ROUND(COALESCE(" + sales + u", 0) - COALESCE(" + returns
                              + u", 0) - COALESCE(" + payments + u", 0) + COALESCE(" + refunds + u", 0), 2)",
                          {u"Voided"})
           == 1;
}

tyxString lastError(IDatabase* db)
{
    tyxString text;
    if (db)
        db->getLastError(text);
    return text;
}

void showRebuildError(const tyxString& reason)
{
    tyxString text = u"Error rebuilding the customer balance";
    if (!reason.isEmpty())
        text += u": " + reason;
    errorBox(nullptr, text, u"Database Error");
}

} // namespace

tyxString getCustomerSales(const tyxString&, int sumOnly, int descending)
{
    const tyxString where = u" WHERE OrderDetail.CustomerID = ? AND " + notVoided;
    if (sumOnly)
        return u"SELECT SUM(" + detailAmount + u") AS SalesAmount, SUM(" + detailDiscount
               + u") AS DiscountAmount, SUM(OrderDetail.Tax1Amount) AS Tax1Amount, SUM(OrderDetail.Tax2Amount) AS "
                 u"Tax2Amount, SUM(OrderDetail.Tax3Amount) AS Tax3Amount"
               + salesJoin + where;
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
    sales = number(cursor, u"SalesAmount") - number(cursor, u"DiscountAmount")
            + (number(cursor, u"Tax1Amount") + number(cursor, u"Tax2Amount") + number(cursor, u"Tax3Amount"));
    if (!readSums(getCustomerReturns(customerId, 1, 0), customerId, cursor, reason))
        return fail();
    returns = number(cursor, u"ReturnAmount") - number(cursor, u"DiscountAmount")
              + (number(cursor, u"Tax1Amount") + number(cursor, u"Tax2Amount") + number(cursor, u"Tax3Amount"));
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
    IDatabase* db = database();
    ReadOnlyCursor cursor;
    if (!db || !cursor.execute(db->getNativeConnection(), db->getDatabaseType(), u"SELECT COUNT(*) FROM Customer")
        || !cursor.next()) {
        showRebuildError(db ? cursor.getLastError() : tyxString());
        return;
    }
    const bool any = cursor.getFieldValueAt(0).toDouble() > 0;
    cursor.close();
    if (any) {
        RecordTransaction transaction(db);
        if (!transaction.isOpen()) {
            showRebuildError(lastError(db));
            return;
        }
        const bool written = db->getDatabaseType() == IDatabase::typeSqlite ? rebuildInSqlite(db) : rebuildOnServer(db);
        if (!written) {
            const tyxString reason = lastError(db);
            transaction.rollback();
            showRebuildError(reason);
            return;
        }
        tyxString error;
        if (!transaction.commit(error)) {
            errorBox(nullptr, error.isEmpty() ? tyxString(u"Error saving the changes") : u"Error saving the changes: " + error,
                     u"Save Error");
            return;
        }
    }
    infoBox(nullptr, u"Rebuilding the customers balance has completed", u"Done...");
}
