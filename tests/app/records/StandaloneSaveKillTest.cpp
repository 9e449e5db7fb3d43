// Payments, refunds and received stock saved on their own by a till that is killed at
// random: after every kill each customer's balance is what its rows give and each
// product's stock what its movements give.
#include "ShopFixture.h"
#include "tests/support/ChildProcess.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>

namespace {

// runTill is the child process's whole work, while value serves the parent's checks after a kill.
// The till remembers its saved records only in memory, so each new till starts with empty lists
// and changes only rows it wrote itself, while the rows of earlier tills stay in the file and keep
// counting.
class StandaloneSaveKillTest : public ShopFixture {
protected:
    // The till: its own connection, saving, changing and removing in a loop until killed.
    template <class Ready>
    static void runTill(const tyxString& path, unsigned seed, Ready ready)
    {
        // Opened inside the till itself, because a SQLite connection must not be carried into a
        // forked process.
        tyxDatabase db;
        db.setDatabaseType(IDatabase::typeSqlite);
        // Leaves at once, without exit handlers and before ready() was called.
        if (db.connect(path, u"", u"", u"", u"", u"", 0) != 1)
            _exit(3);
        theApplication().setDatabase(&db, false);
        // Called only after the connection is in place, so the pause before the kill falls into
        // the saving loop.
        ready();
        std::mt19937 random(seed);
        // Gives 0 to count - 1. The count must not be zero, which is why the lists are tested for
        // being empty before one of their entries is picked.
        auto pick = [&random](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
        // Several amounts have more than two decimals, such as 100.0 / 3 and 0.335, so the balance
        // and the rows must agree on the rounding as well.
        const double amounts[] = {100.0 / 3, 19.99, 0.335, 7, 1234.5, 10.0 / 3};
        const double quantities[] = {1, 2.7, 0.7 + 0.2 + 0.1, 12, 10.0 / 3, 0.4};
        const char16_t* customers[] = {u"C1", u"C2"};
        const char16_t* products[] = {u"P1", u"P2"};
        std::vector<OrderPaymentRecord> payments;
        std::vector<RefundRecord> refunds;
        std::vector<ProductInventoryRecord> receipts;
        tyxString error;
        for (;;) {
            // Two of the seven values save a payment, so payments are the most frequent new rows.
            switch (pick(7)) {
            case 0:
            case 1: {
                OrderPaymentRecord payment;
                payment.CustomerID = customers[pick(2)];
                payment.PaymentType = u"Cash";
                payment.PaymentAmount = amounts[pick(6)];
                // Only a record that was really saved is remembered for later changes and
                // removals.
                if (payment.save(error))
                    payments.push_back(payment);
                break;
            }
            case 2: {
                RefundRecord refund;
                refund.CustomerID = customers[pick(2)];
                refund.RefundAmount = amounts[pick(6)];
                if (refund.save(error))
                    refunds.push_back(refund);
                break;
            }
            case 3: {
                ProductInventoryRecord receipt;
                receipt.ProductID = products[pick(2)];
                receipt.Quantity = quantities[pick(6)];
                receipt.Cost = 2.5;
                if (receipt.save(error))
                    receipts.push_back(receipt);
                break;
            }
            case 4: // a payment or a refund changed: another amount, maybe another customer
                // Both blocks run when both lists have entries. A payment may move to the other
                // customer, which affects two balances in one save; a refund changes its amount
                // only.
                if (!payments.empty()) {
                    OrderPaymentRecord& payment = payments[static_cast<std::size_t>(pick(static_cast<int>(payments.size())))];
                    payment.PaymentAmount = amounts[pick(6)];
                    payment.CustomerID = customers[pick(2)];
                    payment.save(error);
                }
                if (!refunds.empty()) {
                    RefundRecord& refund = refunds[static_cast<std::size_t>(pick(static_cast<int>(refunds.size())))];
                    refund.RefundAmount = amounts[pick(6)];
                    refund.save(error);
                }
                break;
            case 5: // a receipt corrected, maybe to the other product
                if (!receipts.empty()) {
                    ProductInventoryRecord& receipt =
                        receipts[static_cast<std::size_t>(pick(static_cast<int>(receipts.size())))];
                    // When the product changes too, the old product has to lose the movement and
                    // the new one has to gain it.
                    receipt.Quantity = quantities[pick(6)];
                    receipt.ProductID = products[pick(2)];
                    receipt.save(error);
                }
                break;
            case 6: // a payment or a refund taken off
                // Takes the most recently saved entry. A refund's turn comes when there are no
                // payments or when the draw is 1.
                if (!payments.empty() && pick(2) == 0) {
                    OrderPaymentRecord::remove(payments.back().getUid());
                    payments.pop_back();
                } else if (!refunds.empty()) {
                    RefundRecord::remove(refunds.back().getUid());
                    refunds.pop_back();
                }
                break;
            }
        }
    }

    // One value read back on a fresh connection, as the next start of the program would.
    static double value(sqlite3* db, const std::string& sql)
    {
        sqlite3_stmt* statement = nullptr;
        // Stays in place when the statement fails or finds no row, so that a failed read does not
        // look like a balance or stock of zero.
        double result = -99999;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            result = sqlite3_column_double(statement, 0);
        // Does nothing for the null pointer left by a failed prepare.
        sqlite3_finalize(statement);
        return result;
    }
};

TEST_F(StandaloneSaveKillTest, EveryKillLeavesBalancesAndStockTheirRows)
{
    SQLITE_ONLY();
    // Matches the opening stock the checks assume: 0 for P2 and 100 for P1.
    exec("UPDATE Product SET CurrentInventory = 0 WHERE tyxuid = 'P2'");
    const tyxString file = path(u"main.db");
    const std::string fileName = utf8(file);
    // The till gets the file to itself; each check opens its own connection.
    theApplication().setDatabase(nullptr, false);
    // Comes after the application has let go of the pointer, so it is never left holding a
    // destroyed connection.
    database.reset();

    // A fixed seed repeats the drawn pauses, but where a kill lands in the till's work still
    // depends on the machine.
    std::mt19937 random(15);
    const int kills = 200;
    // A kill that drifts a figure off its rows changes its offset; later kills carry it.
    int killedRunning = 0, killedMidWrite = 0, driftedBalances = 0, driftedStock = 0;
    std::map<std::string, double> offsets;
    for (int kill = 0; kill < kills; ++kill) {
        {
            // Every till gets another seed, 1000 plus the kill number, and so another sequence of
            // actions. The single byte told to the parent is the ready signal.
            ChildProcess till([&file, kill](auto tell) {
                runTill(file, 1000u + static_cast<unsigned>(kill), [&tell] { tell(char{1}); });
            });
            ASSERT_TRUE(till.started());
            ASSERT_TRUE(till.waitReady());
            killedRunning +=
                till.killAfterRandomPause(random, std::chrono::microseconds(1000), std::chrono::microseconds(40000)) ? 1 : 0;
        }
        std::error_code ignored;
        // A journal that still has content means a transaction was cut off. It must be measured
        // before the database is opened, because SQLite then rolls the transaction back. On an
        // error file_size returns its largest value, so the error code has to be tested as well.
        killedMidWrite += std::filesystem::file_size(fileName + "-journal", ignored) > 0 && !ignored ? 1 : 0;

        sqlite3* db = nullptr;
        // Opened for writing because rolling back a leftover journal changes the file.
        ASSERT_EQ(sqlite3_open_v2(fileName.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        bool balanceDrifted = false, stockDrifted = false;
        for (const char* customer : {"C1", "C2"}) {
            const std::string key = std::string("'") + customer + "'";
            const double stored = value(db, "SELECT COALESCE(Balance, 0) FROM Customer WHERE tyxuid = " + key);
            // Refunds minus payments, rounded to cents: one refund of 7 and one payment of 19.99
            // give -12.99.
            const double fromRows =
                value(db, "SELECT ROUND((SELECT COALESCE(SUM(RefundAmount), 0) FROM Refund WHERE CustomerID = " + key +
                              ") - (SELECT COALESCE(SUM(PaymentAmount), 0) FROM OrderPayment WHERE CustomerID = " +
                              key + "), 2)");
            // Compares with the previous offset before the next line replaces it. If a kill moves
            // the offset from 0 to 5 and it stays at 5, the drift is counted once, though the
            // expectation below fails after each later kill too.
            balanceDrifted = balanceDrifted || std::fabs(stored - fromRows - offsets[customer]) > 0.001;
            offsets[customer] = stored - fromRows;
            EXPECT_NEAR(stored, fromRows, 0.001) << customer << " after kill " << kill;
        }
        for (const char* product : {"P1", "P2"}) {
            const std::string key = std::string("'") + product + "'";
            const double opening = std::string(product) == "P1" ? 100 : 0;
            const double stored = value(db, "SELECT COALESCE(CurrentInventory, 0) FROM Product WHERE tyxuid = " + key);
            // Each movement is cut to whole units before adding, so two rows of 2.7 would count as
            // 4, not 5.
            const double fromRows =
                opening + value(db, "SELECT COALESCE(SUM(CAST(Quantity AS INTEGER)), 0) FROM ProductInventory "
                                    "WHERE ProductID = " + key);
            stockDrifted = stockDrifted || std::fabs(stored - fromRows - offsets[product]) > 0.001;
            offsets[product] = stored - fromRows;
            EXPECT_DOUBLE_EQ(stored, fromRows) << product << " after kill " << kill;
        }
        // Closed before the next round, so that the next till again has the file to itself.
        sqlite3_close(db);
        driftedBalances += balanceDrifted ? 1 : 0;
        driftedStock += stockDrifted ? 1 : 0;
    }
    sqlite3* db = nullptr;
    // Reading is enough here, as the last round has already opened the file for writing and dealt
    // with any journal.
    ASSERT_EQ(sqlite3_open_v2(fileName.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const double payments = value(db, "SELECT COUNT(*) FROM OrderPayment");
    const double refunds = value(db, "SELECT COUNT(*) FROM Refund");
    const double receipts = value(db, "SELECT COUNT(*) FROM ProductInventory");
    sqlite3_close(db);
    std::printf("%d kills (%d while running, %d with a write in flight): %g payments, %g refunds, %g receipts "
                "stored; kills that put a balance off its rows %d, a stock off its movements %d\n",
                kills, killedRunning, killedMidWrite, payments, refunds, receipts, driftedBalances, driftedStock);
    // A till that ended by itself before its kill would not count, and the round would have tested
    // nothing.
    EXPECT_EQ(killedRunning, kills);
    // Without any stored row the comparisons above would hold trivially.
    EXPECT_GT(payments + refunds + receipts, 0);
}

} // namespace
