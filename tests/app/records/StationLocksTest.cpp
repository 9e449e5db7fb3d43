// What one save locks of the rows other stations write too: the stock and balance rows in
// one order, only the order's own payments, refunds and add-ons, and a save that meets a
// lock tried again rather than shown.
#include "OrderFixture.h"
#include "app/records/PurchaseOrderDetailRecord.h"
#include "app/records/PurchaseOrderRecord.h"
#include "app/records/RecordTransaction.h"
#include "app/records/ReturnsBatch.h"
#include "framework/database/LastDatabaseError.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

class StationLocks : public OrderFixture {
protected:
    // Counted products P4 and P7 beside P1, and a log that a trigger fills with every
    // stock and balance write, in the order they reach the engine.
    void SetUp() override
    {
        OrderFixture::SetUp();
        if (IsSkipped())
            return;
        exec("INSERT INTO Product (tyxuid, Name, Price, CurrentInventory, IsSerialized, IsRentalProduct, "
             "CommissionRate, ProductCost) VALUES ('P4', 'Fourth', 4, 100, 'N', 'N', 0, 1), "
             "('P7', 'Seventh', 7, 100, 'N', 'N', 0, 2)");
    }

    // Each update of a row of table logs prefix:key.
    void logUpdatesOf(const std::string& table, const std::string& prefix)
    {
        const std::string name = table + "_log";
        if (onMariaDb())
            exec("CREATE TRIGGER " + name + " AFTER UPDATE ON " + table + " FOR EACH ROW "
                 "INSERT INTO MoveLog (what) VALUES (CONCAT('" + prefix + ":', NEW.tyxuid))");
        else
            exec("CREATE TRIGGER " + name + " AFTER UPDATE ON " + table + " BEGIN "
                 "INSERT INTO MoveLog (what) VALUES ('" + prefix + ":' || NEW.tyxuid); END");
    }
    void logSharedWrites()
    {
        exec(onMariaDb() ? "CREATE TABLE MoveLog (seq INT AUTO_INCREMENT PRIMARY KEY, what VARCHAR(60))"
                         : "CREATE TABLE MoveLog (seq INTEGER PRIMARY KEY AUTOINCREMENT, what TEXT)");
        logUpdatesOf("Product", "P");
        logUpdatesOf("Customer", "C");
    }
    std::vector<std::string> sharedWrites() const { return query("SELECT what FROM MoveLog ORDER BY seq"); }

    static void addCounted(OrderRecord& order, const char16_t* product, double quantity)
    {
        order.addLine(product, u"SKU", u"", u"CAT", u"Category", u"Counted", quantity, 10, u"", u"", 0, 0, 0, 0, 0, 0,
                      0, u"1", u"");
    }
};

TEST_F(StationLocks, ASaveWritesStockAndBalancesInTheOrderOfTheirKeysWhateverTheLineOrder)
{
    // A new order, and the same order moved to another customer with its lines reversed:
    // each product's and each customer's row is written once, lowest key first, stock
    // before balances.
    OrderRecord order;
    order.CustomerID = u"C2";
    for (const char16_t* product : {u"P7", u"P1", u"P4", u"P1"})
        addCounted(order, product, 1);
    tyxString error;
    logSharedWrites();
    ASSERT_EQ(order.save({cashPayment(5)}, {}, 1, 1, error), 1) << utf8(error);
    EXPECT_EQ(sharedWrites(), (std::vector<std::string>{"P:P1", "P:P4", "P:P7", "C:C2"}));

    exec("DELETE FROM MoveLog");
    OrderRecord again;
    ASSERT_EQ(again.load(order.tyxuid), 1);
    OrderRecord reversed = rebuiltFromScreen(again);
    std::reverse(reversed.lines.begin(), reversed.lines.end());
    reversed.lines[0].OrderQuantity = 3;
    reversed.CustomerID = u"C1";
    ASSERT_EQ(reversed.save({cashPayment(5)}, {refund(2)}, 1, 1, error), 1) << utf8(error);
    const std::vector<std::string> writes = sharedWrites();
    ASSERT_FALSE(writes.empty());
    EXPECT_TRUE(std::is_sorted(writes.begin(), writes.end(), [](const std::string& a, const std::string& b) {
        // "P:" sorts after "C:": products first means the reverse of the text order
        // between the two kinds.
        if (a[0] != b[0])
            return a[0] == 'P';
        return a < b;
    })) << ::testing::PrintToString(writes);
    EXPECT_EQ(std::count(writes.begin(), writes.end(), "C:C1"), 1);
    EXPECT_EQ(std::count(writes.begin(), writes.end(), "C:C2"), 1);
    EXPECT_DOUBLE_EQ(stock("P1") + stock("P4") + stock("P7"), 300 - 6);
}

TEST_F(StationLocks, AReturnsBatchWritesStockAndBalancesInTheOrderOfTheirKeys)
{
    std::vector<ReturnsRecord> items;
    for (const char16_t* product : {u"P7", u"P4", u"P1"}) {
        ReturnsRecord item;
        item.ProductID = product;
        item.CustomerID = product[1] == u'4' ? u"C1" : u"C2";
        item.Quantity = 1;
        item.UnitPrice = 3;
        items.push_back(item);
    }
    std::vector<RefundRecord> refunds{refund(4)};
    refunds[0].CustomerID = u"C1";
    tyxString error;
    logSharedWrites();
    ASSERT_EQ(saveReturnsBatch(items, refunds, error), 1) << utf8(error);
    EXPECT_EQ(sharedWrites(), (std::vector<std::string>{"P:P1", "P:P4", "P:P7", "C:C1", "C:C2"}));
    EXPECT_DOUBLE_EQ(balance("C1"), -3 + 4);
    EXPECT_DOUBLE_EQ(balance("C2"), -6);
}

TEST_F(StationLocks, ReceivingWritesThePurchaseOrderLinesInTheOrderOfTheirKeys)
{
    PurchaseOrderDetailRecord::createTable(database.get());
    // L2 was updated last, so it takes first; it is still written after L1.
    exec("INSERT INTO PurchaseOrderDetail (tyxuid, lastupdatetime, OrderID, ProductID, OrderQuantity, "
         "ReceivedQuantity) VALUES ('L1', '100000000', 'O1', 'P1', 3, 0), ('L2', '110000000', 'O1', 'P1', 3, 0)");
    logSharedWrites();
    logUpdatesOf("PurchaseOrderDetail", "L");
    ASSERT_EQ(PurchaseOrderRecord::receiveProduct(u"O1", u"P1", 5), 1);
    EXPECT_EQ(sharedWrites(), (std::vector<std::string>{"L:L1", "L:L2"}));
    EXPECT_EQ(query("SELECT ReceivedQuantity FROM PurchaseOrderDetail ORDER BY tyxuid"),
              (std::vector<std::string>{"2", "3"}));
}

// --- On the server ------------------------------------------------------------------------

namespace {

// The rows the connection's open transaction holds locked, as the server counts them
// ("row lock(s)" of its InnoDB status).
int rowsLockedHere(const std::function<std::string(const std::string&)>& single)
{
    return std::stoi(single("SELECT COALESCE(MAX(trx_rows_locked), 0) FROM information_schema.INNODB_TRX "
                            "WHERE trx_mysql_thread_id = CONNECTION_ID()"));
}

} // namespace

TEST_F(StationLocks, AResaveLocksOnlyItsOwnRowsWhateverTheTablesHold)
{
    if (!onMariaDb())
        GTEST_SKIP() << "the server's own locks";
    // Payments, refunds, lines and add-ons of other orders, more each round.
    int others = 0;
    for (const int size : {100, 1000, 3000}) {
        const std::string range = "FROM seq_" + std::to_string(others + 1) + "_to_" + std::to_string(size);
        exec("INSERT INTO OrderPayment (tyxuid, OrderID, CustomerID, PaymentType, PaymentAmount) "
             "SELECT CONCAT('XP', seq), CONCAT('XO', seq), 'C2', 'Cash', 1 " + range);
        exec("INSERT INTO Refund (tyxuid, OrderID, CustomerID, PaymentType, RefundAmount, RefundDate) "
             "SELECT CONCAT('XR', seq), CONCAT('XO', seq), 'C2', 'Cash', 1, '20260101' " + range);
        exec("INSERT INTO OrderDetail (tyxuid, OrderID, CustomerID, ProductID, OrderQuantity, UnitPrice) "
             "SELECT CONCAT('XD', seq), CONCAT('XO', seq), 'C2', 'P4', 1, 1 " + range);
        exec("INSERT INTO OrderDetailAddOn (tyxuid, OrderID, OrderDetailID, Description, Price) "
             "SELECT CONCAT('XA', seq), CONCAT('XO', seq), CONCAT('XD', seq), 'extra', 1 " + range);
        others = size;

        OrderRecord order;
        order.CustomerID = u"C1";
        addCounted(order, u"P1", 2);
        addCounted(order, u"P7", 1);
        order.addLineAddOn(0, u"Cheese", 1);
        tyxString error;
        ASSERT_EQ(order.save({cashPayment(10), cashPayment(5)}, {refund(1)}, 1, 1, error), 1) << utf8(error);
        OrderRecord stored;
        ASSERT_EQ(stored.load(order.tyxuid), 1);
        OrderRecord resave = rebuiltFromScreen(stored);
        resave.lines[0].OrderQuantity = 3;
        // Held open as a slow station would hold it, to count what it locks.
        RecordTransaction open(database.get());
        ASSERT_TRUE(open.isOpen());
        ASSERT_EQ(resave.save({cashPayment(20)}, {refund(2)}, 1, 1, error), 1) << utf8(error);
        const int locked = rowsLockedHere([this](const std::string& sql) { return single(sql); });
        EXPECT_LT(locked, 100) << "row locks of a re-save with " << size << " rows of other orders";
        ASSERT_TRUE(open.commit(error)) << utf8(error);
        std::printf("%d rows of other orders: the re-save held %d row locks\n", size, locked);
    }
    EXPECT_EQ(count("OrderPayment"), 3000 + 3);
    EXPECT_EQ(count("Refund"), 3000 + 3);
}

class StationLocksOnServer : public StationLocks {
protected:
    void SetUp() override
    {
        StationLocks::SetUp();
        if (IsSkipped())
            return;
        if (!onMariaDb())
            GTEST_SKIP() << "the server's own locks";
        theApplication().getFolders(keptFolders[0], keptFolders[1], keptFolders[2]);
        theApplication().initFolders(utf8ToWide(folder), utf8ToWide(folder), path(u"settings.ini"));
        // A lock wait of one second, so that a station holding a row runs one out soon.
        database->disconnect();
        database->setBusyTimeoutSeconds(1);
        ASSERT_EQ(connectServer(*database), 1) << lastError();
        holder = std::make_unique<ODBCConnection>();
        ASSERT_TRUE(holder->connectWithString(testServer.connectionString(serverDatabase)))
            << utf8(holder->getLastError());
    }
    void TearDown() override
    {
        holder.reset();
        theApplication().initFolders(keptFolders[0], keptFolders[1], keptFolders[2]);
        StationLocks::TearDown();
    }

    // Another station's transaction holding customer C1's row.
    void holdCustomerRow()
    {
        ASSERT_TRUE(holder->beginTransaction());
        ASSERT_TRUE(holder->execute(u"UPDATE Customer SET Name = 'held' WHERE tyxuid = 'C1'", {}))
            << utf8(holder->getLastError());
    }

    std::string logText() const
    {
        std::ifstream in(theApplication().getLogPath().toUtf8());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::unique_ptr<ODBCConnection> holder;
    tyxString keptFolders[3];
};

TEST_F(StationLocksOnServer, ASaveThatRanOutItsLockWaitIsTriedAgainAndGoesThrough)
{
    holdCustomerRow();
    // The other station lets go after its first wait ran out.
    std::thread letGo([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1600));
        holder->rollback();
    });
    OrderRecord order = simpleOrder(u"C1", 2);
    tyxString error;
    const int saved = order.save({cashPayment(5)}, {}, 1, 1, error);
    letGo.join();
    EXPECT_EQ(saved, 1) << utf8(error);
    EXPECT_EQ(count("OrderHeader"), 1);
    EXPECT_EQ(count("OrderDetail"), 1);
    EXPECT_EQ(count("OrderPayment"), 1);
    EXPECT_DOUBLE_EQ(stock("P1"), 98);
}

TEST_F(StationLocksOnServer, ASaveStillMeetingTheLockSaysAnotherStationIsSavingAndWritesNothing)
{
    holdCustomerRow();
    OrderRecord order = simpleOrder(u"C1", 2);
    tyxString error;
    EXPECT_EQ(order.save({cashPayment(5)}, {}, 1, 1, error), 0);
    holder->rollback();
    EXPECT_EQ(utf8(error), "Another station is saving. Try again in a moment.");
    EXPECT_EQ(utf8(explainWriteFailure(error)), utf8(error));
    EXPECT_NE(logText().find("Lock wait timeout exceeded"), std::string::npos) << logText();
    EXPECT_EQ(count("OrderHeader") + count("OrderDetail") + count("OrderPayment"), 0);
    EXPECT_DOUBLE_EQ(stock("P1"), 100);
    EXPECT_TRUE(order.tyxuid.isEmpty());
    EXPECT_TRUE(order.lines[0].tyxuid.isEmpty());
    // Once the other station is done the same record saves whole.
    EXPECT_EQ(order.save({cashPayment(5)}, {}, 1, 1, error), 1) << utf8(error);
    EXPECT_EQ(count("OrderDetail"), 1);
}

TEST_F(StationLocksOnServer, AReturnsBatchThatRanOutItsLockWaitIsTriedAgainAndGoesThrough)
{
    holdCustomerRow();
    std::thread letGo([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1600));
        holder->rollback();
    });
    std::vector<ReturnsRecord> items(1);
    items[0].ProductID = u"P4";
    items[0].CustomerID = u"C1";
    items[0].Quantity = 2;
    items[0].UnitPrice = 3;
    std::vector<RefundRecord> refunds{refund(4)};
    refunds[0].CustomerID = u"C1";
    tyxString error;
    const int saved = saveReturnsBatch(items, refunds, error);
    letGo.join();
    EXPECT_EQ(saved, 1) << utf8(error);
    EXPECT_EQ(count("Returns"), 1);
    EXPECT_EQ(count("Refund"), 1);
    EXPECT_DOUBLE_EQ(stock("P4"), 102);
    EXPECT_DOUBLE_EQ(balance("C1"), -6 + 4);
}
