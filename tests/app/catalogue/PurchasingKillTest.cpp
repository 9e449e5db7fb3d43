// Receiving, correcting and deleting received goods and adjusting stock, run by a back
// office that is killed at random. After every kill, on a fresh connection, each product's
// count is what the rebuild derives from its movements, each order's lines of a product
// hold the whole units received against that order, no product made while receiving is
// left without its receipt and the file is sound. The writer keeps nothing between lives:
// each step reads what it works on from the file, so a kill loses no bookkeeping.
#include "tests/app/records/RecordsFixture.h"
#include "tests/support/KillLoop.h"

#include "app/records/InventoryAdjustmentRecord.h"
#include "app/records/ProductInventoryRecord.h"
#include "app/records/ProductRecord.h"
#include "app/records/PurchaseOrderRecord.h"
#include "app/records/RecordTransaction.h"
#include "app/records/SchemaCreation.h"
#include "app/sales/InventoryRebuild.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/tyxDatabase.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// The products the orders hold and stock is received for without an order; P3 is
// inactive. Products made while receiving have SKUs starting with "N".
const std::vector<std::string> orderedProducts = {"P1", "P2", "P3"};

// What one life of the writer keeps: its draws and a count for the SKUs it makes.
struct Writer {
    std::mt19937 random;
    unsigned seed = 0;
    int productsMade = 0;
    tyxString error;

    int pick(std::size_t count) { return static_cast<int>(random() % static_cast<unsigned>(count)); }
    template <class T>
    const T& any(const std::vector<T>& from) { return from[static_cast<std::size_t>(pick(from.size()))]; }
    tyxString anyProduct() { return utf8ToWide(any(orderedProducts)); }
    double anyQuantity() { return any(std::vector<double>{1, 2, 2.5, 3.7, 0.5, 5, 12}); }
    double anyAdjustment() { return any(std::vector<double>{1, -1, 2.5, -1.5, 7, -3}); }
};

std::vector<std::vector<tyxString>> stored(const tyxString& table, const std::vector<RecordsetFilter>& filters,
                                           const std::vector<tyxString>& columns)
{
    std::vector<std::vector<tyxString>> rows;
    theApplication().getDatabase()->selectRows(table, filters, columns, u"tyxuid", 1, 0, rows);
    return rows;
}

long wholeUnits(double quantity)
{
    return static_cast<long>(std::trunc(quantity));
}

// The whole units the lines of a product on an order may still take: ordered less what
// the receipts against the order already brought.
long roomOnOrder(const tyxString& orderKey, const tyxString& productKey)
{
    long room = 0;
    for (const std::vector<tyxString>& line :
         stored(u"PurchaseOrderDetail", {RecordsetFilter(u"OrderID", u"=", orderKey), RecordsetFilter(u"ProductID", u"=", productKey)},
                {u"OrderQuantity"}))
        room += wholeUnits(line[0].toDouble());
    for (const std::vector<tyxString>& receipt :
         stored(u"ProductInventory",
                {RecordsetFilter(u"PurchaseOrderID", u"=", orderKey), RecordsetFilter(u"ProductID", u"=", productKey)},
                {u"Quantity"}))
        room -= wholeUnits(receipt[0].toDouble());
    return room;
}

// A stored receipt: key, product, order, quantity; empty when there is none to pick.
std::vector<tyxString> anyReceipt(Writer& w, bool ofMadeProducts)
{
    std::vector<std::vector<tyxString>> receipts =
        stored(u"ProductInventory", {}, {u"tyxuid", u"ProductID", u"PurchaseOrderID", u"Quantity"});
    if (!ofMadeProducts)
        std::erase_if(receipts, [](const std::vector<tyxString>& r) {
            return std::find(orderedProducts.begin(), orderedProducts.end(), r[1].toUtf8()) == orderedProducts.end();
        });
    return receipts.empty() ? std::vector<tyxString>() : w.any(receipts);
}

using Step = KillStep<Writer>;

const std::vector<Step>& steps()
{
    static const std::vector<Step> table = {
        {"receive against an order line", 4, [](Writer& w) {
             const std::vector<std::vector<tyxString>> lines =
                 stored(u"PurchaseOrderDetail", {}, {u"tyxuid", u"OrderID", u"ProductID", u"OrderQuantity", u"ReceivedQuantity"});
             const std::vector<tyxString>& line = w.any(lines);
             ProductInventoryRecord receipt;
             receipt.ProductID = line[2];
             receipt.PurchaseOrderID = line[1];
             receipt.SupplierID = u"S1";
             receipt.SupplierInvoiceNo = u"INV-1";
             receipt.Cost = 2.5;
             receipt.Quantity = w.anyQuantity();
             // Within the line too: a receipt against one line fills it past its quantity.
             const long units = wholeUnits(receipt.Quantity);
             if (units > roomOnOrder(line[1], line[2]) ||
                 units > wholeUnits(line[3].toDouble()) - wholeUnits(line[4].toDouble()))
                 return;
             ProductInventoryRecord::receiveItem(receipt, nullptr, line[0], w.error);
         }},
        {"receive without an order", 2, [](Writer& w) {
             ProductInventoryRecord receipt;
             receipt.ProductID = w.anyProduct();
             receipt.SupplierID = u"S1";
             receipt.Cost = 1.25;
             receipt.Quantity = w.anyQuantity();
             ProductInventoryRecord::receiveItem(receipt, nullptr, u"", w.error);
         }},
        {"receive a product made on the spot", 2, [](Writer& w) {
             ProductRecord made;
             made.Sku = utf8ToWide("N" + std::to_string(w.seed) + "-" + std::to_string(++w.productsMade));
             made.Name = u"Made while receiving " + made.Sku;
             made.CategoryID = u"K1";
             made.Price = 4;
             ProductInventoryRecord receipt;
             receipt.SupplierID = u"S1";
             receipt.Cost = 2;
             receipt.Quantity = w.anyQuantity();
             ProductInventoryRecord::receiveItem(receipt, &made, u"", w.error);
         }},
        {"correct a receipt", 3, [](Writer& w) {
             const std::vector<tyxString> receipt = anyReceipt(w, true);
             if (receipt.empty())
                 return;
             const double quantity = w.anyQuantity();
             if (!receipt[2].isEmpty() &&
                 wholeUnits(quantity) - wholeUnits(receipt[3].toDouble()) > roomOnOrder(receipt[2], receipt[1]))
                 return;
             ProductInventoryRecord::correctQuantity(receipt[0], quantity, w.error);
         }},
        {"delete a receipt", 2, [](Writer& w) {
             // Not one of a product made while receiving: that product would rightly stay
             // without its receipt.
             const std::vector<tyxString> receipt = anyReceipt(w, false);
             if (!receipt.empty())
                 ProductInventoryRecord::removeReceived(receipt[0], w.error);
         }},
        {"adjust", 2, [](Writer& w) {
             InventoryAdjustmentRecord adjustment;
             adjustment.ProductID = w.anyProduct();
             adjustment.AdjustmentQuantity = w.anyAdjustment();
             adjustment.AdjustmentReason = u"Count";
             adjustment.EnteredBy = u"E1";
             adjustment.save(w.error);
         }},
        {"correct an adjustment", 1, [](Writer& w) {
             const std::vector<std::vector<tyxString>> keys = stored(u"InventoryAdjustment", {}, {u"tyxuid"});
             InventoryAdjustmentRecord adjustment;
             if (keys.empty() || adjustment.findByUid(w.any(keys)[0]) != 1)
                 return;
             adjustment.AdjustmentQuantity = w.anyAdjustment();
             adjustment.save(w.error);
         }},
        {"remove an adjustment", 1, [](Writer& w) {
             const std::vector<std::vector<tyxString>> keys = stored(u"InventoryAdjustment", {}, {u"tyxuid"});
             if (!keys.empty())
                 InventoryAdjustmentRecord::remove(w.any(keys)[0]);
         }},
    };
    return table;
}

// The products whose stored count differs from the one the rebuild writes (key, stored,
// rebuilt), worked out inside a transaction that is rolled back, so the file keeps what
// the writer left.
std::string countsOffTheRebuild(const tyxString& file)
{
    tyxDatabase db;
    db.setDatabaseType(IDatabase::typeSqlite);
    if (db.connect(file, u"", u"", u"", u"", u"", 0) != 1)
        return "cannot open the file";
    theApplication().setDatabase(&db, false);
    std::string off;
    {
        const std::vector<std::vector<tyxString>> before =
            stored(u"Product", {RecordsetFilter(u"isActive", u"<>", u"")}, {u"tyxuid", u"CurrentInventory"});
        RecordTransaction transaction(&db);
        for (const std::vector<tyxString>& product : before) {
            if (rebuildProductInventory(product[0]) != 1) {
                off += product[0].toUtf8() + " not rebuilt;";
                continue;
            }
            std::vector<std::vector<tyxString>> after;
            db.selectRows(u"Product", {RecordsetFilter(u"tyxuid", u"=", product[0]), RecordsetFilter(u"isActive", u"<>", u"")},
                          {u"CurrentInventory"}, u"", 1, 1, after);
            if (after.size() != 1 || after[0][0].toDouble() != product[1].toDouble())
                off += product[0].toUtf8() + "|" + product[1].toUtf8() + "|" +
                       (after.size() == 1 ? after[0][0].toUtf8() : "<gone>") + ";";
        }
    }
    theApplication().setDatabase(nullptr, false);
    return off.empty() ? std::string() : "counts off (key|stored|rebuilt): " + off;
}

using Check = KillCheck;

const std::vector<Check>& checks()
{
    static const std::vector<Check> table = {
        {"each order's lines hold the whole units received against it", [](sqlite3* db) {
             const std::vector<std::string> off = rowsOf(db,
                 "SELECT OrderID, ProductID, lines, receipts FROM (SELECT OrderID, ProductID,"
                 " SUM(CAST(COALESCE(ReceivedQuantity, 0) AS INTEGER)) AS lines,"
                 " (SELECT COALESCE(SUM(CAST(Quantity AS INTEGER)), 0) FROM ProductInventory i"
                 "  WHERE i.PurchaseOrderID = d.OrderID AND i.ProductID = d.ProductID) AS receipts"
                 " FROM PurchaseOrderDetail d GROUP BY OrderID, ProductID) WHERE lines <> receipts");
             const std::vector<std::string> lineless = rowsOf(db,
                 "SELECT tyxuid FROM ProductInventory i WHERE COALESCE(PurchaseOrderID, '') <> '' AND NOT EXISTS"
                 " (SELECT 1 FROM PurchaseOrderDetail d WHERE d.OrderID = i.PurchaseOrderID AND d.ProductID = i.ProductID)");
             return off.empty() && lineless.empty()
                        ? std::string()
                        : "lines off (order|product|lines|receipts): " + joined(off) +
                              "; receipts against an order without a line of their product: " + joined(lineless);
         }},
        {"the loop stays within the ordered quantities", [](sqlite3* db) {
             const std::vector<std::string> over = rowsOf(db,
                 "SELECT tyxuid, ReceivedQuantity, OrderQuantity FROM PurchaseOrderDetail"
                 " WHERE ReceivedQuantity > OrderQuantity OR ReceivedQuantity < 0");
             return over.empty() ? std::string() : "lines over (key|received|ordered): " + joined(over);
         }},
        {"no product made while receiving is without its receipt", [](sqlite3* db) {
             const std::vector<std::string> bare = rowsOf(db,
                 "SELECT Sku FROM Product p WHERE Sku LIKE 'N%' AND NOT EXISTS"
                 " (SELECT 1 FROM ProductInventory i WHERE i.ProductID = p.tyxuid)");
             return bare.empty() ? std::string() : "products without a receipt: " + joined(bare);
         }},
        soundFileCheck(),
    };
    return table;
}

class PurchasingKillTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        if (HasFatalFailure() || onMariaDb())
            return;
        native::initialize(native::BackendKind::headless);
        native::setUnexpectedBoxHandler([](const std::string&) {});
        tyxString reason;
        ASSERT_TRUE(createAllTables(database.get(), reason)) << reason.toUtf8();
        exec("INSERT INTO Category (tyxuid, CategoryType, Name, SortOrder, isactive) VALUES "
             "('K1', 'STOCK', 'Stock', 1, 'Y')");
        exec("INSERT INTO Supplier (tyxuid, Name, isactive) VALUES ('S1', 'Parts & Co', 'Y')");
        exec("INSERT INTO Product (tyxuid, Sku, Name, Price, CategoryID, InitialInventory, CurrentInventory, "
             "IsSerialized, IsRentalProduct, isactive) VALUES "
             "('P1', 'P1', 'Counted', 10, 'K1', 100, 100, 'N', 'N', 'Y'), "
             "('P2', 'P2', 'No base', 10, 'K1', NULL, 0, 'N', 'N', 'Y'), "
             "('P3', 'P3', 'Inactive', 10, 'K1', 5, 5, 'N', 'N', 'N')");
        // Two orders; the second holds P1 on two lines, so a move spreads over them.
        for (int order = 0; order < 2; ++order) {
            PurchaseOrderRecord purchase;
            purchase.SupplierID = u"S1";
            purchase.addLine(u"P1", u"P1", u"SP1", u"Counted", 400, 2.5);
            purchase.addLine(u"P2", u"P2", u"SP2", u"No base", 300, 1.5);
            purchase.addLine(u"P3", u"P3", u"SP3", u"Inactive", 200, 1);
            if (order == 1)
                purchase.addLine(u"P1", u"P1", u"SP1", u"Counted again", 150, 2.5);
            ASSERT_EQ(purchase.save(reason), 1) << reason.toUtf8();
        }
        theApplication().setCurrentUser(u"E1", u"clerk", u"");
    }
    void TearDown() override
    {
        theApplication().setCurrentUser(u"", u"", u"");
        RecordsFixture::TearDown();
        native::shutdown();
    }

    // The writer: its own connection, drawing steps by weight until killed. It tells
    // 'A' + the step's place before each step and '.' after it.
    template <class Tell>
    static void runWriter(const tyxString& path, unsigned seed, Tell tell)
    {
        tyxDatabase db;
        db.setDatabaseType(IDatabase::typeSqlite);
        if (db.connect(path, u"", u"", u"", u"", u"", 0) != 1)
            _exit(3);
        theApplication().setDatabase(&db, false);
        Writer w{std::mt19937(seed), seed, 0, {}};
        runStepsUntilKilled(w, steps(), tell);
    }

    // Every fault of the file, each check's and the rebuild's.
    static std::map<std::string, std::string> faultsOf(const tyxString& file)
    {
        std::map<std::string, std::string> faults = faultsOfChecks(file.toUtf8(), checks());
        if (const std::string fault = countsOffTheRebuild(file); !fault.empty())
            faults["every count is the rebuild's"] = fault;
        return faults;
    }
};

TEST_F(PurchasingKillTest, EveryKillLeavesCountsOrderLinesAndMadeProductsWhole)
{
    SQLITE_ONLY();
    // Every step does what it says on a file no kill touched.
    {
        Writer w{std::mt19937(7), 7, 0, {}};
        for (const Step& step : steps()) {
            for (int i = 0; i < 3; ++i) {
                w.error = tyxString();
                step.run(w);
                EXPECT_TRUE(w.error.isEmpty()) << step.name << ": " << w.error.toUtf8();
            }
        }
    }
    const tyxString file = path(u"main.db");
    // The writer gets the file to itself; each check opens its own connection.
    theApplication().setDatabase(nullptr, false);
    database.reset();
    for (const auto& [name, fault] : faultsOf(file))
        ADD_FAILURE() << name << " before any kill: " << fault;

    const KillTally tally = killRepeatedly(
        200, 42, steps(),
        [&file](int kill, auto tell) { runWriter(file, 4200u + static_cast<unsigned>(kill), tell); },
        [&file] { return faultsOf(file); });
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.toUtf8().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const std::string made = joined(rowsOf(db,
        "SELECT (SELECT COUNT(*) FROM ProductInventory) || ' receipts (' || (SELECT COUNT(*) FROM ProductInventory"
        " WHERE COALESCE(PurchaseOrderID, '') <> '') || ' against an order), ' || (SELECT COUNT(*) FROM Product"
        " WHERE Sku LIKE 'N%') || ' products made, ' || (SELECT COUNT(*) FROM InventoryAdjustment) || ' adjustments, '"
        " || (SELECT SUM(ReceivedQuantity) FROM PurchaseOrderDetail) || ' units on the lines'"));
    sqlite3_close(db);
    expectWholeAfterKills(tally, made);
}

} // namespace
