// The catalogue's multi-row writes run by a back office that is killed at random: stock
// moves (receipts and adjustments saved, corrected and removed, sales, one product's
// rebuild and the whole one), category and product renumbering, a category deleted with
// its products moved, a combo's items replaced, serialized units sold, renamed, put on or
// taken off consignment and deleted with their sales, and an add-on set's prices saved.
// After every kill, on a fresh connection, each product's count is what its movements
// give, each numbering and each combo list is one of those written whole, the moved
// products sit in one active category, every unit's rows name it and agree with its flag
// and its customer's balance, the set's prices are of one save and the file is sound.
// Another multi-row write is one entry of steps(), and what it must leave whole one entry
// of checks().
#include "tests/app/records/RecordsFixture.h"
#include "tests/support/KillLoop.h"

#include "app/catalogue/PartRemoval.h"
#include "app/records/CategoryRecord.h"
#include "app/records/ConsignmentRecord.h"
#include "app/records/InventoryAdjustmentRecord.h"
#include "app/records/OrderRecord.h"
#include "app/records/ProductAddOnRecord.h"
#include "app/records/ProductComboItemRecord.h"
#include "app/records/ProductInventoryRecord.h"
#include "app/records/ProductPartRecord.h"
#include "app/records/ProductRecord.h"
#include "app/records/RecordTransaction.h"
#include "app/records/SchemaCreation.h"
#include "app/sales/CustomerAccount.h"
#include "app/sales/InventoryRebuild.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/tyxDatabase.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// The counted products whose stock the writer moves (P3 inactive), the categories it
// renumbers and the products it renumbers and moves between categories (M1 inactive, which
// a move takes along).
const std::vector<std::string> countedProducts = {"P1", "P2", "P3"};
const std::vector<std::string> numberedCategories = {"K1", "K2", "K3", "K4", "K5"};
const std::vector<std::string> movedProducts = {"M1", "M2", "M3", "M4", "M5", "M6"};
// The combo CB and its items: list n (1..3) holds the first n products, n of each, so a
// list half replaced mixes two quantities or falls short of its length.
const std::vector<std::string> comboMembers = {"P1", "P2", "M2"};
// The add-on set's selections A1..A4: save k prices selection n at 10 n + k, so prices of
// two saves differ in k.
const int addOnSelections = 4;

// The n-th rotation of keys: the orders the writer numbers by. Any mix of two of them
// is no rotation, so a numbering half written shows.
std::vector<tyxString> rotation(const std::vector<std::string>& keys, std::size_t by)
{
    std::vector<tyxString> out;
    for (std::size_t i = 0; i < keys.size(); ++i)
        out.push_back(utf8ToWide(keys[(i + by) % keys.size()]));
    return out;
}

// What one life of the writer keeps between its steps.
struct Writer {
    std::mt19937 random;
    std::vector<ProductInventoryRecord> receipts;
    std::vector<InventoryAdjustmentRecord> adjustments;
    tyxString error;
    // Serial numbers are made of the life's seed and a count, so none is made twice.
    unsigned seed = 0;
    int serialsMade = 0;

    tyxString newSerial()
    {
        return utf8ToWide("U" + std::to_string(seed) + "-" + std::to_string(++serialsMade));
    }

    int pick(std::size_t count) { return static_cast<int>(random() % static_cast<unsigned>(count)); }
    template <class T>
    const T& any(const std::vector<T>& from) { return from[static_cast<std::size_t>(pick(from.size()))]; }
    tyxString anyProduct() { return utf8ToWide(any(countedProducts)); }
    double anyQuantity() { return any(std::vector<double>{1, 2.5, 0.7 + 0.2 + 0.1, 12, 10.0 / 3, 0.4}); }
    double anyAdjustment() { return any(std::vector<double>{1, -1, 2.5, -1.5, 7, -3}); }
};

// The keys (first column) and other columns of the rows of a table, as stored.
std::vector<std::vector<tyxString>> stored(const tyxString& table, const std::vector<RecordsetFilter>& filters,
                                           const std::vector<tyxString>& columns, const tyxString& order)
{
    std::vector<std::vector<tyxString>> rows;
    theApplication().getDatabase()->selectRows(table, filters, columns, order, 1, 0, rows);
    return rows;
}

template <class R>
void loadAll(std::vector<R>& out)
{
    for (const std::vector<tyxString>& row : stored(R::getTableName(), {}, {u"tyxuid"}, u"tyxuid")) {
        R record;
        if (record.findByUid(row[0]) == 1)
            out.push_back(record);
    }
}

// The key of the category the moved products are in, as stored.
tyxString holderOfMovedProducts()
{
    ProductRecord product;
    return product.findByUid(utf8ToWide(movedProducts.back())) == 1 ? product.CategoryID : tyxString();
}

// The categories the products move to, named "Moved <n>" in the order they were made, so
// the one holding the products is always older than any spare left active; with every
// set, the inactive ones too.
std::vector<std::vector<tyxString>> movedToCategories(bool every)
{
    std::vector<RecordsetFilter> filters = {RecordsetFilter(u"Name", u"startsWith", u"Moved ")};
    if (every)
        filters.emplace_back(u"isActive", u"<>", u"");
    return stored(u"Category", filters, {u"tyxuid", u"Name"}, u"Name");
}

// The active units of the serialized product: key and serial number.
std::vector<std::vector<tyxString>> unitsOnSale()
{
    return stored(u"ProductPart", {RecordsetFilter(u"ProductID", u"=", u"S1")}, {u"tyxuid", u"SerialNumber"}, u"tyxuid");
}

void addSpareCategory(Writer& w)
{
    char name[32];
    std::snprintf(name, sizeof name, "Moved %06zu", movedToCategories(true).size() + 1);
    CategoryRecord spare;
    spare.Name = utf8ToWide(name);
    spare.save(w.error);
}

using Step = KillStep<Writer>;

const std::vector<Step>& steps()
{
    static const std::vector<Step> table = {
        {"receive", 4, [](Writer& w) {
             ProductInventoryRecord receipt;
             receipt.ProductID = w.anyProduct();
             receipt.Quantity = w.anyQuantity();
             receipt.Cost = 2.5;
             if (receipt.save(w.error))
                 w.receipts.push_back(receipt);
         }},
        {"correct a receipt", 3, [](Writer& w) {
             if (w.receipts.empty())
                 return;
             ProductInventoryRecord& receipt = w.receipts[static_cast<std::size_t>(w.pick(w.receipts.size()))];
             receipt.Quantity = w.anyQuantity();
             receipt.ProductID = w.anyProduct();
             receipt.save(w.error);
         }},
        {"remove a receipt", 2, [](Writer& w) {
             if (w.receipts.empty())
                 return;
             ProductInventoryRecord::remove(w.receipts.back().getUid());
             w.receipts.pop_back();
         }},
        {"adjust", 3, [](Writer& w) {
             InventoryAdjustmentRecord adjustment;
             adjustment.ProductID = w.anyProduct();
             adjustment.AdjustmentQuantity = w.anyAdjustment();
             adjustment.AdjustmentReason = u"Count";
             if (adjustment.save(w.error))
                 w.adjustments.push_back(adjustment);
         }},
        {"correct an adjustment", 2, [](Writer& w) {
             if (w.adjustments.empty())
                 return;
             InventoryAdjustmentRecord& adjustment =
                 w.adjustments[static_cast<std::size_t>(w.pick(w.adjustments.size()))];
             adjustment.AdjustmentQuantity = w.anyAdjustment();
             adjustment.save(w.error);
         }},
        {"remove an adjustment", 2, [](Writer& w) {
             if (w.adjustments.empty())
                 return;
             InventoryAdjustmentRecord::remove(w.adjustments.back().getUid());
             w.adjustments.pop_back();
         }},
        {"sell", 3, [](Writer& w) {
             OrderRecord order;
             order.CustomerID = u"C1";
             order.OrderStatus = u"Settled";
             const int lines = 1 + w.pick(3);
             for (int i = 0; i < lines; ++i)
                 order.addLine(w.anyProduct(), u"SKU", u"", u"", u"Item", w.any(std::vector<double>{1, 2, 2.5, -1}),
                               10, u"", 0, 0, 0, 0, u"1", 0, 0, u"");
             order.save({}, {}, 1, 1, w.error);
         }},
        {"rebuild a product", 1, [](Writer& w) { rebuildProductInventory(w.anyProduct()); }},
        {"rebuild the inventory", 1, [](Writer&) { rebuildInventory(); }},
        {"renumber the categories", 2, [](Writer& w) {
             CategoryRecord::renumber(rotation(numberedCategories, static_cast<std::size_t>(w.pick(5))), w.error);
         }},
        {"renumber the products", 2, [](Writer& w) {
             CategoryRecord::renumberProducts(rotation(movedProducts, static_cast<std::size_t>(w.pick(6))), w.error);
         }},
        {"add a spare category", 1, addSpareCategory},
        {"delete the category, moving its products", 2, [](Writer& w) {
             // To the next one made after the holder, so none older stays active.
             const tyxString holder = holderOfMovedProducts();
             const std::vector<std::vector<tyxString>> moved = movedToCategories(false);
             std::size_t next = 0;
             while (next < moved.size() && moved[next][0] != holder)
                 ++next;
             if (++next >= moved.size())
                 return;
             CategoryRecord::deleteMovingProducts(holder, moved[next][0], w.error);
         }},
        {"replace the combo's items", 2, [](Writer& w) {
             const std::size_t length = 1 + static_cast<std::size_t>(w.pick(comboMembers.size()));
             std::vector<ProductComboItemRecord::Item> items;
             for (std::size_t i = 0; i < length; ++i)
                 items.push_back({utf8ToWide(comboMembers[i]), static_cast<double>(length)});
             ProductComboItemRecord::replaceItems(u"CB", items, w.error);
         }},
        {"sell a unit", 3, [](Writer& w) {
             // A new unit sold with an add-on, returned and shipped, its customer's balance
             // derived again: what deleting it with its sales takes back.
             IDatabase* db = theApplication().getDatabase();
             RecordTransaction transaction(db);
             ProductPartRecord part;
             part.ProductID = u"S1";
             part.SerialNumber = w.newSerial();
             if (!transaction.isOpen() || part.save(w.error) != 1)
                 return;
             OrderRecord order;
             order.CustomerID = u"C2";
             order.OrderStatus = u"Settled";
             order.addLine(u"S1", u"S1", part.SerialNumber, u"", u"Unit", 1, 20, u"", 0, 0, 0, 0, u"1", 0, 0, u"");
             order.addLineAddOn(0, u"Case", 2);
             if (order.save({}, {}, 1, 1, w.error) != 1)
                 return;
             const tyxString serial = part.SerialNumber;
             if (!db->executeSql(u"INSERT INTO Returns (tyxuid, ProductID, SerialNumber, CustomerID, Quantity, UnitPrice, "
                                 u"isactive) VALUES (?, 'S1', ?, 'C2', 1, 5, 'Y')",
                                 {u"R" + serial, serial}) ||
                 !db->executeSql(u"INSERT INTO OrderFullfilment (tyxuid, ProductID, SerialNumber, isactive) "
                                 u"VALUES (?, 'S1', ?, 'Y')",
                                 {u"F" + serial, serial}) ||
                 setCustomerBalance(u"C2") != 1) {
                 db->getLastError(w.error);
                 return;
             }
             transaction.commit(w.error);
         }},
        {"rename a unit", 2, [](Writer& w) {
             const std::vector<std::vector<tyxString>> units = unitsOnSale();
             if (!units.empty())
                 ProductPartRecord::renameSerial(w.any(units)[0], w.newSerial(), w.error);
         }},
        {"put a unit on or off consignment", 2, [](Writer& w) {
             const std::vector<std::vector<tyxString>> units = unitsOnSale();
             if (units.empty())
                 return;
             const std::vector<tyxString>& unit = w.any(units);
             ConsignmentRecord row;
             if (row.findByProductAndSerial(u"S1", unit[1]) == 1) {
                 ConsignmentRecord::removeWithUnit(row.getUid(), unit[0], w.error);
                 return;
             }
             row.clear();
             row.ProductID = u"S1";
             row.SerialNumber = unit[1];
             row.OwnerName = u"Owner";
             row.MinimumSellingPrice = 12;
             row.saveWithUnit(unit[0], w.error);
         }},
        {"delete a unit with its sales", 2, [](Writer& w) {
             const std::vector<std::vector<tyxString>> units = unitsOnSale();
             if (!units.empty())
                 deleteProductPart(w.any(units)[0], 1, w.error);
         }},
        {"save the add-on prices", 2, [](Writer& w) {
             const int k = w.pick(5);
             std::vector<ProductAddOnRecord::PriceChange> prices;
             for (int n = 1; n <= addOnSelections; ++n)
                 prices.push_back({utf8ToWide("A" + std::to_string(n)), 10.0 * n + k});
             ProductAddOnRecord::savePrices(prices, w.error);
         }},
    };
    return table;
}

using Check = KillCheck;

// The keys of a numbering, one of the rotations written, in their SortOrder 1..n; the
// fault names what was found instead.
std::string numberingFault(sqlite3* db, const std::string& table, const std::vector<std::string>& keys)
{
    std::string list;
    for (const std::string& key : keys)
        list += (list.empty() ? "'" : ", '") + key + "'";
    const std::vector<std::string> stored =
        rowsOf(db, "SELECT tyxuid || ':' || SortOrder FROM " + table + " WHERE tyxuid IN (" + list + ") ORDER BY tyxuid");
    // Rotation by gives keys[j] the number (j - by) mod n, plus 1; the keys come sorted.
    const std::size_t n = keys.size();
    for (std::size_t by = 0; by < n; ++by) {
        std::vector<std::string> expected;
        for (std::size_t j = 0; j < n; ++j)
            expected.push_back(keys[j] + ":" + std::to_string((j + n - by) % n + 1));
        if (stored == expected)
            return "";
    }
    return table + " numbered " + joined(stored);
}

const std::vector<Check>& checks()
{
    static const std::vector<Check> table = {
        {"every count is what its movements give", [](sqlite3* db) {
             // The rebuild's rule, worked out here: the base, the whole units received,
             // returned without a serial and adjusted, less those handed over by lines of
             // a counted product.
             const std::vector<std::string> off = rowsOf(db,
                 "SELECT tyxuid, CurrentInventory, COALESCE(InitialInventory, 0)"
                 " + (SELECT COALESCE(SUM(CAST(Quantity AS INTEGER)), 0) FROM ProductInventory i WHERE i.ProductID = p.tyxuid)"
                 " + (SELECT COALESCE(SUM(CAST(Quantity AS INTEGER)), 0) FROM Returns r WHERE r.ProductID = p.tyxuid"
                 "    AND COALESCE(r.SerialNumber, '') = '')"
                 " + (SELECT COALESCE(SUM(CAST(AdjustmentQuantity AS INTEGER)), 0) FROM InventoryAdjustment a"
                 "    WHERE a.ProductID = p.tyxuid)"
                 " - CASE WHEN UPPER(COALESCE(isactive, '')) <> 'N' AND (UPPER(COALESCE(IsSerialized, '')) = 'Y'"
                 "   OR UPPER(COALESCE(IsRentalProduct, '')) = 'Y') THEN 0 ELSE (SELECT COALESCE(SUM(CASE WHEN ShippedQuantity > 0 THEN CAST(ShippedQuantity AS INTEGER)"
                 "   ELSE 0 END), 0) FROM OrderDetail d WHERE d.ProductID = p.tyxuid) END AS formula"
                 " FROM Product p WHERE COALESCE(CurrentInventory, 0) <> formula");
             return off.empty() ? std::string() : "stock off (key|stored|formula): " + joined(off);
         }},
        {"the categories are numbered by one order",
         [](sqlite3* db) { return numberingFault(db, "Category", numberedCategories); }},
        {"the products are numbered by one order",
         [](sqlite3* db) { return numberingFault(db, "Product", movedProducts); }},
        {"the moved products sit in one active category, older than every other left active", [](sqlite3* db) {
             const std::vector<std::string> holders = rowsOf(db,
                 "SELECT DISTINCT COALESCE(c.Name, '<none>') || '|' || COALESCE(c.isactive, '') FROM Product p"
                 " LEFT JOIN Category c ON c.tyxuid = p.CategoryID WHERE p.tyxuid LIKE 'M%'");
             if (holders.size() != 1 || holders[0].substr(holders[0].size() - 2) != "|Y")
                 return "the moved products are in " + joined(holders);
             const std::string holder = holders[0].substr(0, holders[0].size() - 2);
             const std::vector<std::string> older = rowsOf(db,
                 "SELECT Name FROM Category WHERE Name LIKE 'Moved %' AND isactive = 'Y' AND Name < '" + holder + "'");
             const std::vector<std::string> filled = rowsOf(db,
                 "SELECT c.Name FROM Category c JOIN Product p ON p.CategoryID = c.tyxuid WHERE c.isactive = 'N'");
             return older.empty() && filled.empty()
                        ? std::string()
                        : "held by " + holder + "; older ones active: " + joined(older) +
                              "; inactive ones holding products: " + joined(filled);
         }},
        {"the combo holds one of the lists written", [](sqlite3* db) {
             const std::vector<std::string> items = rowsOf(db,
                 "SELECT SubProductID || ':' || CAST(Quantity AS INTEGER) FROM ProductComboItem"
                 " WHERE ProductID = 'CB' AND COALESCE(isactive, 'Y') <> 'N' ORDER BY SubProductID");
             for (std::size_t length = 1; length <= comboMembers.size(); ++length) {
                 std::vector<std::string> list;
                 for (std::size_t i = 0; i < length; ++i)
                     list.push_back(comboMembers[i] + ":" + std::to_string(length));
                 std::sort(list.begin(), list.end());
                 if (items == list)
                     return std::string();
             }
             return "combo items " + joined(items);
         }},
        {"every unit named by a sale, return, shipment or consignment is one", [](sqlite3* db) {
             const std::vector<std::string> strays = rowsOf(db,
                 "SELECT t, SerialNumber FROM (SELECT 'line' AS t, ProductID, SerialNumber FROM OrderDetail"
                 " UNION ALL SELECT 'return', ProductID, SerialNumber FROM Returns"
                 " UNION ALL SELECT 'shipment', ProductID, SerialNumber FROM OrderFullfilment"
                 " UNION ALL SELECT 'consignment', ProductID, SerialNumber FROM Consignment) r"
                 " WHERE COALESCE(SerialNumber, '') <> '' AND NOT EXISTS (SELECT 1 FROM ProductPart p"
                 " WHERE p.ProductID = r.ProductID AND p.SerialNumber = r.SerialNumber)");
             return strays.empty() ? std::string() : "rows naming no unit (table|serial): " + joined(strays);
         }},
        {"a unit is on consignment when it has a consignment row", [](sqlite3* db) {
             const std::vector<std::string> off = rowsOf(db,
                 "SELECT SerialNumber, IsConsignment FROM ProductPart p WHERE ProductID = 'S1' AND"
                 " (UPPER(COALESCE(IsConsignment, '')) IN ('Y', '1')) <> EXISTS (SELECT 1 FROM Consignment c"
                 " WHERE c.ProductID = p.ProductID AND c.SerialNumber = p.SerialNumber)");
             return off.empty() ? std::string() : "flag off (serial|flag): " + joined(off);
         }},
        {"a unit has all its sales rows while active and none once deleted", [](sqlite3* db) {
             // Line, add-on, return, shipment: 1 each for an active unit, 0 for a deleted one.
             const std::vector<std::string> off = rowsOf(db,
                 "SELECT SerialNumber, isactive, lines, addons, returned, shipped FROM (SELECT p.SerialNumber, p.isactive,"
                 " (SELECT COUNT(*) FROM OrderDetail d WHERE d.ProductID = 'S1' AND d.SerialNumber = p.SerialNumber) AS lines,"
                 " (SELECT COUNT(*) FROM OrderDetailAddOn a JOIN OrderDetail d ON d.tyxuid = a.OrderDetailID"
                 "  WHERE d.ProductID = 'S1' AND d.SerialNumber = p.SerialNumber) AS addons,"
                 " (SELECT COUNT(*) FROM Returns r WHERE r.ProductID = 'S1' AND r.SerialNumber = p.SerialNumber) AS returned,"
                 " (SELECT COUNT(*) FROM OrderFullfilment f WHERE f.ProductID = 'S1' AND f.SerialNumber = p.SerialNumber)"
                 "  AS shipped FROM ProductPart p WHERE p.ProductID = 'S1')"
                 " WHERE (lines || addons || returned || shipped) <> CASE WHEN isactive = 'N' THEN '0000' ELSE '1111' END");
             const std::vector<std::string> orphans = rowsOf(db,
                 "SELECT tyxuid FROM OrderDetailAddOn WHERE OrderDetailID NOT IN (SELECT tyxuid FROM OrderDetail)");
             return off.empty() && orphans.empty()
                        ? std::string()
                        : "units off (serial|active|lines|add-ons|returns|shipments): " + joined(off) +
                              "; add-ons of no line: " + joined(orphans);
         }},
        {"the units' customer owes what is left", [](sqlite3* db) {
             // Its orders' totals stay when units go; its returns (no tax, no discount) do not.
             const std::vector<std::string> off = rowsOf(db,
                 "SELECT Balance, derived FROM (SELECT Balance, ROUND((SELECT COALESCE(SUM(OrderTotal), 0) FROM OrderHeader"
                 " WHERE CustomerID = 'C2') - (SELECT COALESCE(SUM(Quantity * UnitPrice), 0) FROM Returns"
                 " WHERE CustomerID = 'C2'), 2) AS derived FROM Customer WHERE tyxuid = 'C2')"
                 " WHERE ROUND(COALESCE(Balance, 0), 2) <> derived");
             return off.empty() ? std::string() : "balance off (stored|derived): " + joined(off);
         }},
        {"the add-on prices are those of one save", [](sqlite3* db) {
             const std::vector<std::string> ks = rowsOf(db,
                 "SELECT DISTINCT CAST(ROUND(AddOnPrice - 10 * CAST(SUBSTR(tyxuid, 2) AS INTEGER), 2) AS TEXT)"
                 " FROM ProductAddOn WHERE ProductAddOnName = 'Set'");
             return ks.size() == 1 ? std::string() : "add-on saves mixed: " + joined(ks);
         }},
        soundFileCheck(),
    };
    return table;
}

class CatalogueSaveKillTest : public RecordsFixture {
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
        exec("INSERT INTO Customer (tyxuid, Name, Balance, isactive) VALUES ('C1', 'First Customer', 0, 'Y')");
        exec("INSERT INTO Product (tyxuid, Sku, Name, Price, InitialInventory, CurrentInventory, IsSerialized, "
             "IsRentalProduct, isactive) VALUES ('P1', 'P1', 'Counted', 10, 100, 100, 'N', 'N', 'Y'), "
             "('P2', 'P2', 'No base', 10, NULL, 0, 'N', 'N', 'Y'), ('P3', 'P3', 'Inactive', 10, 5, 5, 'N', 'N', 'N')");
        exec("INSERT INTO Category (tyxuid, CategoryType, Name, SortOrder, isactive) VALUES "
             "('K1', 'STOCK', 'One', 1, 'Y'), ('K2', 'STOCK', 'Two', 2, 'Y'), ('K3', 'STOCK', 'Three', 3, 'Y'), "
             "('K4', 'STOCK', 'Four', 4, 'Y'), ('K5', 'STOCK', 'Five', 5, 'Y'), "
             "('KM1', 'STOCK', 'Moved 000001', 0, 'Y'), ('KM2', 'STOCK', 'Moved 000002', 0, 'Y')");
        for (std::size_t i = 0; i < movedProducts.size(); ++i)
            exec("INSERT INTO Product (tyxuid, Sku, Name, Price, CurrentInventory, CategoryID, SortOrder, isactive) "
                 "VALUES ('" + movedProducts[i] + "', '" + movedProducts[i] + "', 'Moved', 1, 0, 'KM1', " +
                 std::to_string(i + 1) + ", '" + (i == 0 ? "N" : "Y") + "')");
        exec("INSERT INTO Customer (tyxuid, Name, Balance, isactive) VALUES ('C2', 'Unit Customer', 0, 'Y')");
        exec("INSERT INTO Product (tyxuid, Sku, Name, Price, InitialInventory, CurrentInventory, IsSerialized, "
             "IsRentalProduct, isactive) VALUES ('S1', 'S1', 'Serialized', 20, 0, 0, 'Y', 'N', 'Y'), "
             "('CB', 'CB', 'Combo', 30, 0, 0, 'N', 'N', 'Y')");
        exec("INSERT INTO ProductComboItem (tyxuid, ProductID, SubProductID, Quantity, isactive) VALUES "
             "('CI1', 'CB', 'P1', 1, 'Y')");
        for (int n = 1; n <= addOnSelections; ++n)
            exec("INSERT INTO ProductAddOn (tyxuid, ProductAddOnName, GroupName, AddOnName, AddOnPrice, isactive) "
                 "VALUES ('A" + std::to_string(n) + "', 'Set', 'Size', 'Choice " + std::to_string(n) + "', " +
                 std::to_string(10 * n) + ", 'Y')");
        theApplication().setCurrentUser(u"E1", u"clerk", u"");
    }
    void TearDown() override
    {
        theApplication().setCurrentUser(u"", u"", u"");
        RecordsFixture::TearDown();
        native::shutdown();
    }

    // The writer: its own connection, drawing steps by weight until killed.
    // It tells 'A' + the step's place before each step and '.' after it.
    template <class Tell>
    static void runWriter(const tyxString& path, unsigned seed, Tell tell)
    {
        tyxDatabase db;
        db.setDatabaseType(IDatabase::typeSqlite);
        if (db.connect(path, u"", u"", u"", u"", u"", 0) != 1)
            _exit(3);
        theApplication().setDatabase(&db, false);
        Writer w{std::mt19937(seed), {}, {}, {}, seed, 0};
        loadAll(w.receipts);
        loadAll(w.adjustments);
        runStepsUntilKilled(w, steps(), tell);
    }
};

TEST_F(CatalogueSaveKillTest, EveryKillLeavesCountsNumberingsAndCategoriesWhole)
{
    SQLITE_ONLY();
    // Every step does what it says on a file no kill touched.
    {
        Writer w{std::mt19937(7), {}, {}, {}, 7, 0};
        for (const Step& step : steps()) {
            w.error = tyxString();
            for (int i = 0; i < 3; ++i)
                step.run(w);
            EXPECT_TRUE(w.error.isEmpty()) << step.name << ": " << w.error.toUtf8();
        }
    }
    const tyxString file = path(u"main.db");
    const std::string fileName = utf8(file);
    sqlite3* first = nullptr;
    ASSERT_EQ(sqlite3_open_v2(fileName.c_str(), &first, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    for (const Check& check : checks())
        EXPECT_EQ(check.fault(first), "") << check.name << " before any kill";
    sqlite3_close(first);
    // The writer gets the file to itself; each check opens its own connection.
    theApplication().setDatabase(nullptr, false);
    database.reset();

    const KillTally tally = killRepeatedly(
        200, 41, steps(),
        [&file](int kill, auto tell) { runWriter(file, 4100u + static_cast<unsigned>(kill), tell); },
        [&fileName] { return faultsOfChecks(fileName, checks(), SQLITE_OPEN_READWRITE); });
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(fileName.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const std::string stored = joined(rowsOf(db,
        "SELECT (SELECT COUNT(*) FROM ProductInventory) || ' receipts, ' || (SELECT COUNT(*) FROM InventoryAdjustment) "
        "|| ' adjustments, ' || (SELECT COUNT(*) FROM OrderDetail) || ' order lines, ' || "
        "(SELECT COUNT(*) FROM Category WHERE Name LIKE 'Moved %') || ' categories moved to, ' || "
        "(SELECT COUNT(*) FROM ProductPart) || ' units, ' || (SELECT COUNT(*) FROM ProductPart WHERE isactive = 'N') || "
        "' deleted, ' || (SELECT COUNT(*) FROM Consignment) || ' on consignment'"));
    sqlite3_close(db);
    expectWholeAfterKills(tally, stored + " stored");
}

} // namespace
