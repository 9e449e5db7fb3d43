// Account sums and the balance rebuild over a real shop database: orders by their stored
// totals (voided ones, in any letter case, left out), NULL operands, returns credited by
// their own rule, an inactive customer and keys that differ only in case and hold an
// apostrophe.
#include "tests/app/search/SearchFixture.h"

#include "app/sales/CustomerAccount.h"
#include "framework/database/ReadOnlyCursor.h"

#include <cmath>

namespace {

// Extends the search fixture with one customer, K'A, who has entries of all kinds, and three
// others who show what must not be mixed up with it. The expected strings in the tests are worked
// out from these rows, so changing a row changes several of them.
class CustomerAccount : public SearchFixture {
protected:
    void SetUp() override
    {
        SearchFixture::SetUp();
        if (HasFatalFailure())
            return;
        // All balances start at 99, so a customer that was not written can be told from one whose
        // balance came out as 0.
        exec("INSERT INTO Customer (tyxuid, FirstName, isactive, Balance) VALUES ('K''A', 'A', 'Y', 99), "
             "('k''a', 'Lower', 'Y', 99), ('KB', 'B', 'Y', 99), ('KC', 'C', 'N', 99)");
        exec("INSERT INTO OrderHeader (tyxuid, CustomerID, OrderStatus, OrderTotal) VALUES "
             "('H1', 'K''A', 'Settled', 22.85), ('H2', 'K''A', 'Voided', 108), ('H3', 'KC', 'New', 4), "
             "('H4', 'K''A', 'VOIDED', 50), ('H5', 'K''A', NULL, 1), ('H6', 'K''A', 'New', NULL)");
        // The lines of H1 add up to its stored total: 19.60 + 0 + 3.25 = 22.85, where D2 has no
        // quantity and gives 0. Update times run D3, D1, D2, unlike the ids, so a list sorted by
        // id would be noticed.
        exec("INSERT INTO OrderDetail (tyxuid, OrderID, CustomerID, ProductID, OrderQuantity, UnitPrice, "
             "DiscountRate, Tax1Amount, Tax2Amount, Tax3Amount, updatedatetime) VALUES "
             "('D1', 'H1', 'K''A', 'P', 2, 10, 10, 1.60, 0, 0, '20260102000000000'), "
             "('D2', 'H1', 'K''A', 'P', NULL, 5, NULL, NULL, NULL, NULL, '20260103000000000'), "
             "('D3', 'H1', 'K''A', 'P', 1, 3, NULL, NULL, 0.25, NULL, '20260101000000000'), "
             "('D4', 'H2', 'K''A', 'P', 1, 100, 0, 8, 0, 0, '20260101000000000'), "
             "('D5', 'gone', 'K''A', 'P', 1, 50, 0, 0, 0, 0, '20260101000000000'), "
             "('D6', 'H3', 'KC', 'P', 1, 4, 0, 0, 0, 0, '20260101000000000')");
        // R1 is credited with 2 x 10 less 10% plus 8% tax, 19.44, although the row is inactive. R2
        // has no quantity and yields 0 despite its price and tax rate.
        exec("INSERT INTO Returns (tyxuid, CustomerID, ProductID, Quantity, UnitPrice, DiscountRate, Tax1Rate, Tax2Rate, "
             "Tax3Rate, isactive) VALUES ('R1', 'K''A', 'P', 2, 10, 10, 8, NULL, 0, 'N'), "
             "('R2', 'K''A', 'P', NULL, 7, 0, 5, 0, 0, 'Y')");
        exec("INSERT INTO OrderPayment (tyxuid, OrderID, CustomerID, PaymentAmount, PaymentDate) VALUES "
             "('Y1', 'H1', 'K''A', 5, '20260101'), ('Y2', 'H2', 'K''A', 7, '20260102'), "
             "('Y3', 'H1', 'K''A', NULL, '20260103')");
        exec("INSERT INTO Refund (tyxuid, CustomerID, RefundAmount, RefundDate) VALUES ('F1', 'K''A', 2.50, '20260104')");
    }

    // The sums start at -1, so one the function leaves unwritten prints as -1.00. Even for an
    // unknown customer the expected text has zeros, which means the outputs must be set in that
    // case too.
    static std::string summary(const char16_t* key)
    {
        double sales = -1, returns = -1, refunds = -1, payments = -1;
        const int found = getCustomerBalanceSummary(key, sales, returns, refunds, payments);
        char text[160];
        std::snprintf(text, sizeof text, "%d %.2f %.2f %.2f %.2f", found, sales, returns, refunds, payments);
        return text;
    }
    // Sorting by key in SQLite's default byte order puts K'A first, as the apostrophe comes before
    // letters, and k'a last, as lower case follows upper case.
    std::string balances() const { return rows("SELECT tyxuid, Balance FROM Customer ORDER BY tyxuid"); }
    // Matches the start of a text only, so an error message that merely contains the word does not
    // count.
    bool anyDone() const
    {
        for (const std::string& box : shown)
            if (box.rfind("Done...", 0) == 0)
                return true;
        return false;
    }
};

// Looks up keys that exist, keys that nearly match and keys that do not exist. The last one holds
// quotes and would match every customer if it were pasted into the SQL, so a found value of 0
// shows it is compared as plain text.
TEST_F(CustomerAccount, SummariesCountWhatTheAccountHolds)
{
    struct Case {
        const char16_t* key;
        std::string expected; // found, sales, returns, refunds, payments
    };
    const Case cases[] = {
        // Sales 22.85 + 1 of an order without a status, as the save charges them (the voided
        // orders out, a NULL total 0); returns 19.44 (by their rule, inactive row counted);
        // payments 5 + 7 of the voided order + NULL.
        {u"K'A", "1 23.85 19.44 2.50 12.00"},
        {u"k'a", "1 0.00 0.00 0.00 0.00"}, // the key is matched exactly
        {u"KB", "1 0.00 0.00 0.00 0.00"},
        {u"KC", "1 4.00 0.00 0.00 0.00"}, // an inactive customer still has an account
        {u"nobody", "0 0.00 0.00 0.00 0.00"},
        {u"' OR '1'='1", "0 0.00 0.00 0.00 0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.key).toUtf8());
        EXPECT_EQ(summary(c.key), c.expected);
    }
}

// For K'A the balance is 23.85 - 19.44 - 12 + 2.50 = -5.09. The other three must keep their 99,
// above all k'a, which a comparison ignoring case would overwrite as well.
TEST_F(CustomerAccount, SetBalanceWritesTheDerivedValueOnlyForAKnownCustomer)
{
    EXPECT_EQ(setCustomerBalance(u"K'A"), 1);
    EXPECT_EQ(setCustomerBalance(u"nobody"), 0);
    EXPECT_EQ(balances(), "K'A|-5.09;KB|99;KC|99;k'a|99");
}

// The list functions return SQL text with a placeholder for the customer key, so the test runs
// each statement and compares one column. A last argument of 0 sorts by date upwards and 1
// downwards: sales come as D3, D1, D2 and then as the totals of D2, D1, D3. The lines of the
// voided and the nonexistent order are missing, while the payment on voided H2 is listed.
TEST_F(CustomerAccount, RowListsComeInTheAskedOrderWithTheirTotals)
{
    struct Case {
        tyxString sql;
        const char16_t* column;
        std::string expected;
    };
    const Case cases[] = {
        {getCustomerSales(u"", 0, 0), u"tyxuid", "D3,D1,D2"},
        {getCustomerSales(u"", 0, 1), u"itemtotal", "0.0,19.6,3.25"},
        {getCustomerReturns(u"", 0, 0), u"itemtotal", "19.44,0.0"},
        {getCustomerPayments(u"", 0, 1), u"OrderNumber", "H1,H2,H1"},
        {getCustomerRefunds(u"", 0, 1), u"RefundAmount", "2.5"},
        {getCustomerFulfilments(u"", 1), u"tyxuid", ""},
        {getCustomerLayaways(u"", 1), u"tyxuid", ""},
        {getCustomerRentalsOut(u"", 1), u"tyxuid", ""},
        {getCustomerOpenRepairs(u"", 1), u"tyxuid", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql.toUtf8());
        ReadOnlyCursor cursor;
        // Binds the customer key to the placeholder; a failure here prints the database's own
        // error text.
        ASSERT_EQ(cursor.execute(database->getNativeConnection(), database->getDatabaseType(), c.sql, {u"K'A"}), 1)
            << cursor.getLastError().toUtf8();
        std::string got;
        while (cursor.next())
            got += (got.empty() ? "" : ",") + cursor.getFieldValue(c.column).toUtf8();
        // The last four cases expect no rows, so without this check a read that broke off would
        // look like an empty list.
        EXPECT_FALSE(cursor.hasFailed());
        // The two returns share their (empty) update time, so either order is right.
        if (c.column == std::u16string_view(u"itemtotal") && c.expected == "19.44,0.0")
            EXPECT_TRUE(got == "19.44,0.0" || got == "0.0,19.44") << got;
        else
            EXPECT_EQ(got, c.expected);
    }
}

// Rebuilds all four customers, then compares the stored balances twice: with fixed values, and
// with what the summary function derives for the same key.
TEST_F(CustomerAccount, RebuildGivesEveryCustomerItsSummaryBalance)
{
    rebuildCustomerBalances();
    EXPECT_EQ(shown, std::vector<std::string>{"Done...: Rebuilding the customers balance has completed"});
    // KC is inactive and still gets the 4 of its one order; KB and k'a have no entries and drop
    // from 99 to 0.
    EXPECT_EQ(balances(), "K'A|-5.09;KB|0;KC|4;k'a|0");
    // Each stored balance equals the one the summary derives, to the cent.
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw(), "SELECT tyxuid, Balance FROM Customer", -1, &statement, nullptr), SQLITE_OK);
    int customers = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const tyxString key = utf8ToWide(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        double sales = 0, returns = 0, refunds = 0, payments = 0;
        ASSERT_EQ(getCustomerBalanceSummary(key, sales, returns, refunds, payments), 1);
        // Sales and refunds raise what the customer owes, returns and payments lower it. Both
        // sides are rounded to whole cents, because sums of doubles need not be equal bit for bit.
        EXPECT_EQ(std::llround((sales - returns - payments + refunds) * 100),
                  std::llround(sqlite3_column_double(statement, 1) * 100))
            << key.toUtf8();
        ++customers;
    }
    sqlite3_finalize(statement);
    // Makes sure the loop saw all four rows; with none read, the comparisons above would pass
    // without having run.
    EXPECT_EQ(customers, 4);
}

// An empty customer table is no error: the rebuild still reports completion and shows nothing
// else.
TEST_F(CustomerAccount, RebuildWithoutCustomersOnlySaysDone)
{
    exec("DELETE FROM Customer");
    rebuildCustomerBalances();
    EXPECT_EQ(shown, std::vector<std::string>{"Done...: Rebuilding the customers balance has completed"});
}

// Breaks the rebuild in three ways, twice while summing and once while writing, and expects the
// old balances and a single error message each time. The trigger refuses only KC, so balances
// already written for other customers have to be rolled back too.
TEST_F(CustomerAccount, AFailingSumChangesNoBalanceAndIsNeverDone)
{
    struct Case {
        std::string breakIt, reason;
    };
    const Case cases[] = {
        {"DROP TABLE Refund", "no such table: Refund"},
        {"DROP TABLE Returns", "no such table: Returns"},
        {"CREATE TRIGGER locked BEFORE UPDATE OF Balance ON Customer WHEN NEW.tyxuid = 'KC' "
         "BEGIN SELECT RAISE(ABORT, 'balance locked'); END",
         "balance locked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breakIt);
        exec(c.breakIt);
        shown.clear();
        // Tells the two dropped tables from the trigger case. With the trigger the sums still work
        // and K'A is not the refused row, so setting its balance alone succeeds.
        const bool sumFails = c.breakIt.rfind("DROP", 0) == 0;
        EXPECT_EQ(setCustomerBalance(u"K'A"), sumFails ? 0 : 1);
        // That success has replaced K'A's 99, so it is put back before the rebuild; otherwise the
        // check for untouched balances would fail.
        if (!sumFails)
            exec("UPDATE Customer SET Balance = 99 WHERE tyxuid = 'K''A'");
        rebuildCustomerBalances();
        EXPECT_EQ(balances(), "K'A|99;KB|99;KC|99;k'a|99");
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], "Database Error: Error rebuilding the customer balance: " + c.reason);
        EXPECT_FALSE(anyDone());
        // IF EXISTS lets this run after the cases that created no trigger.
        exec("DROP TRIGGER IF EXISTS locked");
        tyxString reason;
        // Puts the dropped table back so the next case fails for its own reason only. The rows
        // SetUp had inserted into it are gone, so from here on the balance of K'A is no longer
        // -5.09.
        ASSERT_TRUE(createAllTables(database.get(), reason)) << reason.toUtf8();
    }
}

} // namespace
