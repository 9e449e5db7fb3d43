// Several processes saving orders into one database at once (a SQLite file, or a MariaDB
// server database), and saves cut off by a kill.
#include "OrderFixture.h"
#include "tests/support/ChildProcess.h"

#include <chrono>
#include <optional>
#include <random>

namespace {

// In a child process: saves count orders (for ever when count < 0) of three lines and one
// payment through its own database object on the file; the exit code is the number of
// failed saves (at most 100), 101 when the file cannot be opened. It tells "c" once
// connected and "s" after each save.
// The same through a database object that connect sets up (a server database).
template <class Connect, class Tell>
[[noreturn]] void saveOrdersInChild(Connect connect, int count, int seed, Tell tell)
{
    tyxDatabase db;
    // A loaded machine (a sanitized build beside other work) can make one save wait longer
    // than the program's default; the test is about lost work, not about the wait.
    db.setBusyTimeoutSeconds(120);
    if (connect(db) != 1)
        ::_exit(101);
    theApplication().setDatabase(&db, false);
    tell('c');
    int failed = 0;
    for (int i = 0; count < 0 || i < count; ++i) {
        OrderRecord order;
        order.CustomerID = u"C1";
        for (int line = 0; line < 3; ++line)
            order.addLine(u"P1", u"SKU1", u"", u"CAT", u"Counted", 1 + (i + line + seed) % 4, 1.25 * (line + 1),
                          u"E1", 0, 0, 0, 0, u"", 0, 0, u"");
        double subtotal = 0, tax = 0, discount = 0, total = 0;
        order.computeTotals(subtotal, tax, discount, total);
        PaymentData payment;
        payment.PaymentType = u"Cash";
        payment.PaymentAmount = total;
        tyxString error;
        if (order.save({payment}, {}, 1, 1, error) != 1 && failed < 100)
            ++failed;
        tell('s');
    }
    theApplication().setDatabase(nullptr, false);
    db.disconnect();
    ::_exit(failed);
}


template <class Tell>
[[noreturn]] void saveOrdersInChild(const tyxString& file, int count, int seed, Tell tell)
{
    saveOrdersInChild([&](tyxDatabase& db) {
        db.setDatabaseType(IDatabase::typeSqlite);
        return db.connect(file, u"", u"", u"", u"", u"", 0);
    }, count, seed, tell);
}

} // namespace

class ConcurrentSaves : public OrderFixture {
protected:
    std::string file() const { return folder + "/main.db"; }

    // Every stored order is whole: three lines, one payment, a total equal to its lines
    // and a payment equal to the total; and nothing belongs to an order that is not there.
    void expectEveryOrderWhole()
    {
        if (!onMariaDb()) {
            EXPECT_EQ(single("PRAGMA integrity_check"), "ok");
        }
        EXPECT_EQ(count("OrderHeader", "(SELECT count(*) FROM OrderDetail d WHERE d.OrderID = OrderHeader.tyxuid) <> 3"),
                  0);
        EXPECT_EQ(count("OrderHeader", "abs(OrderTotal - (SELECT sum(OrderQuantity * UnitPrice) FROM OrderDetail d "
                                       "WHERE d.OrderID = OrderHeader.tyxuid)) > 0.005"),
                  0);
        EXPECT_EQ(count("OrderHeader", "(SELECT count(*) FROM OrderPayment p WHERE p.OrderID = OrderHeader.tyxuid "
                                       "AND abs(p.PaymentAmount - OrderHeader.OrderTotal) < 0.005) <> 1"),
                  0);
        EXPECT_EQ(count("OrderDetail", "OrderID NOT IN (SELECT tyxuid FROM OrderHeader)"), 0);
        EXPECT_EQ(count("OrderPayment", "OrderID NOT IN (SELECT tyxuid FROM OrderHeader)"), 0);
        // No stock move was lost or made twice.
        EXPECT_DOUBLE_EQ(stock("P1"), 100 - std::stod(single("SELECT COALESCE(sum(OrderQuantity), 0) FROM OrderDetail")));
    }
};

TEST_F(ConcurrentSaves, TwoProcessesSaveAThousandOrdersEachIntoOneFile)
{
    // The children get connections of their own; none is carried across the fork.
    database->disconnect();
    std::optional<ChildProcess> children[2];
    for (int i = 0; i < 2; ++i) {
        if (onMariaDb())
            children[i].emplace([this, i](auto) {
                saveOrdersInChild([this](tyxDatabase& db) {
                    db.setDatabaseType(IDatabase::typeMariaDb);
                    return connectServer(db);
                }, 1000, i, [](char) {});
            });
        else
            children[i].emplace([this, i](auto) { saveOrdersInChild(utf8ToWide(file()), 1000, i, [](char) {}); });
        ASSERT_TRUE(children[i]->started());
    }
    for (std::optional<ChildProcess>& child : children) {
        ASSERT_TRUE(child->wait());
        ASSERT_TRUE(WIFEXITED(child->status()));
        EXPECT_EQ(WEXITSTATUS(child->status()), 0) << "saves that failed (101: no connection)";
    }
    ASSERT_EQ(onMariaDb() ? connectServer(*database) : database->connect(utf8ToWide(file()), u"", u"", u"", u"", u"", 0),
              1);
    EXPECT_EQ(count("OrderHeader"), 2000);
    EXPECT_EQ(count("OrderPayment"), 2000);
    EXPECT_EQ(single("SELECT count(DISTINCT tyxuid) FROM OrderHeader"), "2000");
    expectEveryOrderWhole();
}

TEST_F(ConcurrentSaves, SavesKilledAtRandomMomentsLeaveOnlyWholeOrders)
{
    SQLITE_ONLY();
    database->disconnect();
    std::mt19937 random(20261226);
    constexpr int kills = 200;
    for (int i = 0; i < kills; ++i) {
        ChildProcess child([this, i](auto tell) { saveOrdersInChild(utf8ToWide(file()), -1, i, tell); });
        ASSERT_TRUE(child.started());
        // The kill lands after the child is connected (and, one time in four, after
        // its first save), at a random moment of the next few saves, however fast this
        // machine runs.
        char seen = child.nextReport();
        ASSERT_NE(seen, 0);
        while (i % 4 == 0 && seen != 's')
            ASSERT_NE(seen = child.nextReport(), 0);
        child.killAfterRandomPause(random, std::chrono::milliseconds(0), std::chrono::milliseconds(25));
        ASSERT_NE(child.status(), -1) << "the saver was not reaped";
        EXPECT_TRUE(WIFSIGNALED(child.status()))
            << "a saver ended by itself, code " << WEXITSTATUS(child.status());
    }
    ASSERT_EQ(database->connect(utf8ToWide(file()), u"", u"", u"", u"", u"", 0), 1);
    EXPECT_GT(count("OrderHeader"), 0);
    expectEveryOrderWhole();
    std::printf("%d kills left %d whole orders\n", kills, count("OrderHeader"));
}

TEST_F(ConcurrentSaves, AnOrderSaveThatCannotGetTheLockFailsWhole)
{
    SQLITE_ONLY();
    database->setBusyTimeoutSeconds(0.2);
    ASSERT_EQ(database->connect(utf8ToWide(file()), u"", u"", u"", u"", u"", 0), 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE Customer SET Name = 'busy' WHERE tyxuid = 'C2';", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    OrderRecord order;
    order.CustomerID = u"C1";
    order.addLine(u"P1", u"SKU1", u"", u"CAT", u"Counted", 2, 10, u"E1", 0, 0, 0, 0, u"", 0, 0, u"");
    tyxString error;
    EXPECT_EQ(order.save({cashPayment(20)}, {}, 1, 1, error), 0);
    EXPECT_EQ(utf8(error), "database is locked");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(count("OrderHeader") + count("OrderDetail") + count("OrderPayment"), 0);
    EXPECT_DOUBLE_EQ(stock("P1"), 100);
    // Once the other writer is done the same save goes through.
    EXPECT_EQ(order.save({cashPayment(20)}, {}, 1, 1, error), 1) << utf8(error);
    EXPECT_EQ(count("OrderDetail"), 1);
}
