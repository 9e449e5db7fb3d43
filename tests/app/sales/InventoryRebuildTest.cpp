// The stock rebuild against the counts the real saves moved: one product per kind of
// movement, written through the records. Rebuilding changes no count and gives each the
// formula worked out here from plain SELECTs of the movement rows. Runs on SQLite and, as
// "MariaDB:...", on the test server.
#include "tests/app/records/OrderFixture.h"

#include "app/records/InventoryAdjustmentRecord.h"
#include "app/records/OrderDetailRecord.h"
#include "app/records/ProductInventoryRecord.h"
#include "app/sales/InventoryRebuild.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"

#include <cmath>
#include <functional>
#include <map>

namespace {

// Each helper writes one kind of movement and checks that its save succeeded, so a case reads as a
// short list of movements. counts() reads the stored column, while formula() works the same number
// out again from the movement rows.
class InventoryOfSaves : public OrderFixture {
protected:
    void SetUp() override
    {
        OrderFixture::SetUp();
        if (HasFatalFailure())
            return;
        ProductInventoryRecord::createTable(database.get());
        InventoryAdjustmentRecord::createTable(database.get());
        native::initialize(native::BackendKind::headless);
        // Box texts are collected in shown, where the tests compare them as "title: message".
        native::setUnexpectedBoxHandler([this](const std::string& text) { shown.push_back(text); });
    }

public:
    void addProduct(const std::string& key, const char* serialized = "N", const char* rental = "N",
                    const char* initial = "NULL", const char* current = "0") const
    {
        // The two counts go into the SQL unquoted, so "NULL" stores a real null and "12" a number;
        // the flags are quoted as text.
        exec("INSERT INTO Product (tyxuid, Name, Price, InitialInventory, CurrentInventory, IsSerialized, "
             "IsRentalProduct, CommissionRate, ProductCost) VALUES ('" + key + "', 'Product " + key + "', 10, " +
             initial + ", " + current + ", '" + serialized + "', '" + rental + "', 0, 1)");
    }
    void addUnit(const std::string& product, const std::string& serial) const
    {
        // The row key is "U" plus the serial, SN1 giving USN1, so two units with the same serial
        // would share a key.
        exec("INSERT INTO ProductPart (tyxuid, ProductID, SerialNumber, IsInStock) VALUES ('U" + serial + "', '" +
             product + "', '" + serial + "', 'Y')");
    }
    // An order of one line through the real order save; shipped < 0 ships it whole.
    tyxString sell(const std::string& product, double quantity, const std::string& serial = "",
                   long shipped = -1) const
    {
        OrderRecord order;
        order.CustomerID = u"C1";
        order.OrderStatus = u"Settled";
        const int index = order.addLine(utf8ToWide(product), u"SKU", utf8ToWide(serial), u"", u"Item", quantity, 10,
                                        u"", 0, 0, 0, 0, u"1", 0, 0,
                                        serial.empty() ? tyxString() : tyxString(u"20260101120000"));
        tyxString error;
        // Zero is a real quantity here, a line of which nothing is shipped, so only a negative
        // value means "leave the line as addLine made it".
        if (shipped >= 0) {
            EXPECT_EQ(order.setShippedQuantity(index, shipped, error), 1) << utf8(error);
        }
        EXPECT_EQ(order.save({}, {}, 1, 1, error), 1) << utf8(error);
        return order.tyxuid;
    }
    tyxString lineOf(const tyxString& orderKey) const
    {
        // Relies on the order having a single line, as sell() makes it; with more lines the key
        // read could be that of another one.
        return utf8ToWide(single("SELECT tyxuid FROM OrderDetail WHERE OrderID = '" + utf8(orderKey) + "'"));
    }
    static tyxString receive(const std::string& product, double quantity)
    {
        ProductInventoryRecord receipt;
        receipt.ProductID = utf8ToWide(product);
        receipt.Quantity = quantity;
        receipt.Cost = 1;
        tyxString error;
        EXPECT_EQ(receipt.save(error), 1) << utf8(error);
        // The key lets a case delete this receipt again.
        return receipt.getUid();
    }
    static void returnGoods(const std::string& product, double quantity, const std::string& serial = "")
    {
        // No InvoiceItemID is set, so formula() counts this row among the returns that belong to
        // no line.
        ReturnsRecord row;
        row.CustomerID = u"C1";
        row.ProductID = utf8ToWide(product);
        row.SerialNumber = utf8ToWide(serial);
        row.Quantity = quantity;
        row.UnitPrice = 10;
        tyxString error;
        EXPECT_EQ(row.save(error), 1) << utf8(error);
    }
    static void adjust(const std::string& product, double quantity)
    {
        InventoryAdjustmentRecord adjustment;
        adjustment.ProductID = utf8ToWide(product);
        adjustment.AdjustmentQuantity = quantity;
        adjustment.AdjustmentReason = u"Count";
        tyxString error;
        EXPECT_EQ(adjustment.save(error), 1) << utf8(error);
    }

    std::map<std::string, double> counts() const
    {
        std::map<std::string, double> out;
        // A null count reads as 0 here, so std::stod gets a number even for the product stored
        // with NULL.
        for (const std::string& row : rows("SELECT tyxuid, COALESCE(CurrentInventory, 0) FROM Product")) {
            const std::size_t bar = row.find('|');
            out[row.substr(0, bar)] = std::stod(row.substr(bar + 1));
        }
        return out;
    }
    // The sum of the whole parts (toward zero) of a column's values, read row by row.
    double wholeSum(const std::string& sql) const
    {
        double sum = 0;
        // Each value is cut before it is added: 2.5 and 2.5 give 2 + 2 = 4, not 5, and -2.5 gives
        // -2. Null and empty values are skipped because std::stod would throw on them.
        for (const std::string& value : rows(sql))
            if (value != "<null>" && !value.empty())
                sum += std::trunc(std::stod(value));
        return sum;
    }
    // The count the movements give, worked out here from the rows themselves.
    double formula(const std::string& key) const
    {
        const std::string is = " WHERE ProductID = '" + key + "'";
        // Reads both flags and the initial count as one text, such as "NN12": the first two
        // characters are the flags and the rest is the number. This holds only while each flag is
        // exactly one character.
        const std::string flags =
            single("SELECT UPPER(COALESCE(IsSerialized, '')) || UPPER(COALESCE(IsRentalProduct, '')) || "
                   "COALESCE(InitialInventory, 0) FROM Product WHERE tyxuid = '" + key + "'");
        // A product with either flag set is not counted by its sales, so sold is left out of its
        // result at the end.
        const bool counted = flags.substr(0, 2) != "YN" && flags.substr(0, 2) != "NY" && flags.substr(0, 2) != "YY";
        double sold = 0;
        // A negative line counts as 0 instead of adding stock: lines of 3 and -1 give 3 sold, not
        // 2.
        for (const std::string& value : rows("SELECT ShippedQuantity FROM OrderDetail" + is))
            if (value != "<null>")
                sold += std::max(0.0, std::trunc(std::stod(value)));
        // Returns against a line of the product put back at most what the line handed over.
        const std::string counts = is + " AND COALESCE(SerialNumber, '') = ''";
        // First the returns that name no line of this product. COALESCE matters here, since a null
        // InvoiceItemID would make NOT IN yield null and drop the row. Rows with a serial number
        // are left out by the shared condition, so a returned unit moves no count.
        double returned = wholeSum("SELECT Quantity FROM Returns" + counts +
                                   " AND COALESCE(InvoiceItemID, '') NOT IN (SELECT tyxuid FROM OrderDetail" + is + ")");
        // Then the returns line by line, each capped: a line that shipped 1 and got 2 and 1 back
        // adds min(1, 3) = 1.
        for (const std::string& line : rows("SELECT tyxuid, COALESCE(ShippedQuantity, 0) FROM OrderDetail" + is)) {
            const std::size_t bar = line.find('|');
            const double handedOver = std::max(0.0, std::trunc(std::stod(line.substr(bar + 1))));
            returned += std::min(handedOver, wholeSum("SELECT Quantity FROM Returns" + counts + " AND InvoiceItemID = '" +
                                                      line.substr(0, bar) + "'"));
        }
        // Initial count plus receipts, returns and adjustments, less what was sold if the product
        // is counted. With 10 received, 3 sold and 2 returned this gives 0 + 10 + 2 + 0 - 3 = 9.
        return std::stod(flags.substr(2)) + wholeSum("SELECT Quantity FROM ProductInventory" + is) + returned +
               wholeSum("SELECT AdjustmentQuantity FROM InventoryAdjustment" + is) - (counted ? sold : 0);
    }
    bool anyDone() const
    {
        // rfind with position 0 can only match at the start, so this is a prefix test.
        for (const std::string& box : shown)
            if (box.rfind("Done...", 0) == 0)
                return true;
        return false;
    }

    std::vector<std::string> shown;
};

TEST_F(InventoryOfSaves, TheRebuildGivesTheMovedCountsAndChangesNone)
{
    struct Case {
        const char* name;
        std::string product;
        // Gets the fixture and the product key, so that each case writes only to its own product.
        std::function<void(InventoryOfSaves&, const std::string&)> write;
        double count;
    };
    const std::vector<Case> cases = {
        {"a counted product sold", "COUNTED", [](InventoryOfSaves& t, const std::string& p) {
             // 10 - 3 = 7, with the negative line adding nothing.
             t.addProduct(p);
             t.receive(p, 10);
             t.sell(p, 3);
             t.sell(p, -1); // a negative line hands nothing over
         }, 7},
        {"a serialized unit sold", "SERIAL", [](InventoryOfSaves& t, const std::string& p) {
             // Neither the sale of this unit nor that of the rental below lowers the count, so
             // both stay at 0.
             t.addProduct(p, "Y");
             t.addUnit(p, "SN1");
             t.sell(p, 1, "SN1");
         }, 0},
        {"a rental unit out", "RENTAL", [](InventoryOfSaves& t, const std::string& p) {
             t.addProduct(p, "N", "Y");
             t.addUnit(p, "RN1");
             t.sell(p, 1, "RN1");
         }, 0},
        {"2.5 and 2.5 received", "HALVES", [](InventoryOfSaves& t, const std::string& p) {
             t.addProduct(p);
             t.receive(p, 2.5);
             t.receive(p, 2.5);
         }, 4},
        {"a return with a receipt", "RECEIPT", [](InventoryOfSaves& t, const std::string& p) {
             t.addProduct(p);
             t.receive(p, 10);
             // The return is booked against the sold line through its key, giving 10 - 3 + 2 = 9.
             const tyxString order = t.sell(p, 3);
             tyxString error;
             EXPECT_EQ(OrderDetailRecord::addReturnedQuantity(t.lineOf(order), u"B1", 2, error), 1) << utf8(error);
         }, 9},
        {"units returned of a line partly shipped", "PARTSHIPPED", [](InventoryOfSaves& t, const std::string& p) {
             t.addProduct(p);
             t.receive(p, 10);
             // The setting lives in the shared App_Software instance, so it is switched off again
             // right after the sale; otherwise the cases that follow would run with it on.
             App_Software::instance()->setFulfilmentEnabled(1);
             const tyxString order = t.sell(p, 3, "", 1);
             App_Software::instance()->setFulfilmentEnabled(0);
             tyxString error;
             // Three units come back in two steps, but the line handed over only 1, so 10 - 1 + 1
             // = 10.
             EXPECT_EQ(OrderDetailRecord::addReturnedQuantity(t.lineOf(order), u"B1", 2, error), 1) << utf8(error);
             EXPECT_EQ(OrderDetailRecord::addReturnedQuantity(t.lineOf(order), u"B1", 1, error), 1) << utf8(error);
         }, 10},
        {"a unit returned", "UNITBACK", [](InventoryOfSaves& t, const std::string& p) {
             t.addProduct(p, "Y");
             t.addUnit(p, "SN2");
             t.sell(p, 1, "SN2");
             t.returnGoods(p, 1, "SN2");
         }, 0},
        {"a return without a receipt", "RETURN", [](InventoryOfSaves& t, const std::string& p) {
             t.addProduct(p);
             // Only the whole part of 2.7 is put back, hence 2.
             t.returnGoods(p, 2.7);
         }, 2},
        {"a line unshipped under fulfilment", "FULFIL", [](InventoryOfSaves& t, const std::string& p) {
             t.addProduct(p);
             t.receive(p, 10);
             App_Software::instance()->setFulfilmentEnabled(1);
             // Two orders of 5, shipping 0 and 2: only shipped units leave the stock, so 10 - 2 =
             // 8.
             t.sell(p, 5, "", 0);
             t.sell(p, 5, "", 2);
             App_Software::instance()->setFulfilmentEnabled(0);
         }, 8},
        {"a voided order", "VOIDED", [](InventoryOfSaves& t, const std::string& p) {
             t.addProduct(p);
             // Nothing was received, and voiding does not put the 4 shipped units back, so the
             // count stays below zero.
             EXPECT_EQ(OrderRecord::voidOrder(t.sell(p, 4)), 1);
         }, -4},
        {"an initial count", "INITIAL", [](InventoryOfSaves& t, const std::string& p) {
             // Both counts are given because this row is inserted by plain SQL: the sale moves the
             // current one from 12 to 11, and a rebuild starts from the initial one and must also
             // reach 11.
             t.addProduct(p, "N", "N", "12", "12");
             t.sell(p, 1);
         }, 11},
        {"a receipt deleted", "UNRECEIVED", [](InventoryOfSaves& t, const std::string& p) {
             t.addProduct(p);
             t.receive(p, 10);
             // The receipt of 3.5 added 3, and deleting it must take off the same 3 to return to
             // 10.
             EXPECT_EQ(ProductInventoryRecord::remove(t.receive(p, 3.5)), 1);
         }, 10},
        {"adjustments", "ADJUSTED", [](InventoryOfSaves& t, const std::string& p) {
             t.addProduct(p);
             t.adjust(p, 5);
             t.adjust(p, -2.5);
             // Saved here and not through adjust(), which returns no key, because the key is
             // needed to delete it. What remains is 5 - 2 = 3.
             InventoryAdjustmentRecord gone;
             gone.ProductID = utf8ToWide(p);
             gone.AdjustmentQuantity = 7;
             tyxString error;
             EXPECT_EQ(gone.save(error), 1) << utf8(error);
             EXPECT_EQ(InventoryAdjustmentRecord::remove(gone.getUid()), 1);
         }, 3},
        {"no movement", "NONE", [](InventoryOfSaves& t, const std::string& p) { t.addProduct(p, "N", "N", "NULL", "NULL"); },
         0},
    };
    // All cases are written before the first rebuild, so each product is rebuilt with the
    // movements of the others in the same tables, and a sum not limited to its product would show.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.write(*this, c.product);
    }
    // Taken before any rebuild, these are the counts that the saves themselves left.
    const std::map<std::string, double> saved = counts();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rebuildProductInventory(utf8ToWide(c.product)), 1);
        const double now = counts().at(c.product);
        // Three independent checks: the number worked out by hand, the one computed from the rows,
        // and the one the saves had stored.
        EXPECT_EQ(now, c.count);
        EXPECT_EQ(now, formula(c.product));
        EXPECT_EQ(now, saved.at(c.product));
    }
    EXPECT_EQ(rebuildProductInventory(u"nothing"), 0);
    // The key has to be matched as plain text; if its quote ended the SQL text early, the
    // condition would match every product.
    EXPECT_EQ(rebuildProductInventory(u"' OR '1'='1"), 0);

    // The counts are already right at this point, so they are spoiled first; otherwise a full
    // rebuild that wrote nothing would pass.
    exec("UPDATE Product SET CurrentInventory = 99");
    rebuildInventory();
    EXPECT_EQ(shown, std::vector<std::string>{"Done...: Rebuilding the inventory has completed"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(counts().at(c.product), c.count);
    }
}

TEST_F(InventoryOfSaves, AFailingSumWritesNothing)
{
    addProduct("A");
    receive("A", 3);
    // 99 is neither the rebuilt value 3 nor 0, so any write by the failing rebuild would be seen.
    exec("UPDATE Product SET CurrentInventory = 99");
    // Without this table the adjustment sum cannot be read, although the other movements still
    // can.
    exec("DROP TABLE InventoryAdjustment");
    EXPECT_EQ(rebuildProductInventory(u"A"), 0);
    EXPECT_EQ(counts().at("A"), 99);

    rebuildInventory();
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(shown.size(), 1u);
    // Only the start is compared, since the rest of the text depends on the database's own error
    // message.
    EXPECT_EQ(shown[0].rfind("Database Error: Error rebuilding the inventory: ", 0), 0u) << shown[0];
    EXPECT_FALSE(anyDone());
    // Looks at every product in the table, not only A, so a rebuild that stopped halfway would be
    // noticed too.
    for (const auto& [product, count] : counts())
        EXPECT_EQ(count, 99) << product;
}

TEST_F(InventoryOfSaves, WithoutProductsOnlyTheEndIsShown)
{
    exec("DELETE FROM Product");
    // An empty product table is not an error: the closing box appears just as after a normal run.
    rebuildInventory();
    EXPECT_EQ(shown, std::vector<std::string>{"Done...: Rebuilding the inventory has completed"});
}

} // namespace
