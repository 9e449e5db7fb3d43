// The writes of a product's unit list: a serial number renamed wherever the unit was
// recorded, a unit deleted with its sales rows, and its consignment row kept in step with
// the unit's flag; each all stored or nothing.
#include "app/records/ConsignmentRecord.h"
#include "app/records/OrderDetailAddOnRecord.h"
#include "app/records/OrderDetailRecord.h"
#include "app/records/OrderFullfilmentRecord.h"
#include "app/records/OrderRecord.h"
#include "app/records/ProductPartRecord.h"
#include "app/records/ReturnsRecord.h"

#include "RecordsFixture.h"

#include <string>
#include <vector>

namespace {

class SerialUnitWritesTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        if (HasFatalFailure())
            return;
        createTables<ProductPartRecord, ConsignmentRecord, OrderRecord, OrderDetailRecord, OrderDetailAddOnRecord,
                     ReturnsRecord, OrderFullfilmentRecord>();
    }

    tyxString unit(const char16_t* product, const char16_t* serial)
    {
        ProductPartRecord part;
        part.ProductID = product;
        part.SerialNumber = serial;
        tyxString error;
        EXPECT_EQ(part.save(error), 1) << error;
        return part.getUid();
    }
    // One row in each of the three tables that name a unit, keyed key in each.
    void namedRows(const std::string& key, const std::string& product, const std::string& serial,
                   const std::string& customer = "C1") const
    {
        const std::string values = "('" + key + "', '" + product + "', '" + serial + "', '" + customer + "')";
        exec("INSERT INTO OrderDetail (tyxuid, ProductID, SerialNumber, CustomerID) VALUES " + values);
        exec("INSERT INTO Returns (tyxuid, ProductID, SerialNumber, CustomerID) VALUES " + values);
        exec("INSERT INTO OrderFullfilment (tyxuid, ProductID, SerialNumber, CustomerID) VALUES " + values);
        exec("INSERT INTO OrderDetailAddOn (tyxuid, OrderDetailID, OrderID) VALUES ('A" + key + "', '" + key +
             "', 'O1')");
    }
    // Every row of the tables these writes touch, as text to compare.
    std::string everything() const
    {
        std::string all;
        for (const char* table : {"OrderDetail", "Returns", "OrderFullfilment", "Consignment"}) {
            all += std::string(table) + ":";
            for (const std::string& row : rows(std::string("SELECT tyxuid, ProductID, SerialNumber FROM ") + table +
                                               " ORDER BY tyxuid"))
                all += row + ";";
        }
        all += "ProductPart:";
        for (const std::string& row :
             rows("SELECT ProductID, SerialNumber, isactive, IsConsignment FROM ProductPart ORDER BY SerialNumber"))
            all += row + ";";
        all += "AddOns:";
        for (const std::string& row : rows("SELECT tyxuid FROM OrderDetailAddOn ORDER BY tyxuid"))
            all += row + ";";
        all += "Orders:" + single("SELECT COUNT(*) FROM OrderHeader");
        return all;
    }
    std::string serials(const std::string& table) const
    {
        std::string all;
        for (const std::string& row : rows("SELECT tyxuid, SerialNumber FROM " + table + " ORDER BY tyxuid"))
            all += row + ";";
        return all;
    }
    // Statements of kind (UPDATE or DELETE) on table are refused by the engine.
    void refuse(const std::string& kind, const std::string& table) const
    {
        if (onMariaDb()) {
            exec("CREATE TRIGGER Refuse" + table + " BEFORE " + kind + " ON " + table +
                 " FOR EACH ROW BEGIN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'row refused'; END");
            return;
        }
        exec("CREATE TRIGGER Refuse" + table + " BEFORE " + kind + " ON " + table +
             " BEGIN SELECT RAISE(ABORT, 'row refused'); END");
    }
    void consignment(const std::string& key, const std::string& product, const std::string& serial) const
    {
        exec("INSERT INTO Consignment (tyxuid, ProductID, SerialNumber, OwnerName) VALUES ('" + key + "', '" + product +
             "', '" + serial + "', 'Owner')");
    }
};

// The unit's rows of its own product follow, whatever the case of their serial; rows of
// another product with the same text, and other units, keep theirs.
TEST_F(SerialUnitWritesTest, ARenameReachesOnlyThisProductsRowsOfTheUnit)
{
    const tyxString part = unit(u"P1", u"SN-1");
    unit(u"P1", u"SN-2");
    namedRows("R1", "P1", "SN-1");
    namedRows("R2", "P1", "sn-1");
    namedRows("R3", "P2", "SN-1");
    namedRows("R4", "P1", "SN-2");
    consignment("K1", "P1", "SN-1");
    consignment("K2", "P2", "SN-1");

    tyxString error;
    ASSERT_EQ(ProductPartRecord::renameSerial(part, u"SN-9", error), 1) << utf8(error);
    for (const char* table : {"OrderDetail", "Returns", "OrderFullfilment"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(serials(table), "R1|SN-9;R2|SN-9;R3|SN-1;R4|SN-2;");
    }
    EXPECT_EQ(serials("Consignment"), "K1|SN-9;K2|SN-1;");
    EXPECT_EQ(single("SELECT SerialNumber FROM ProductPart WHERE tyxuid = '" + utf8(part) + "'"), "SN-9");
}

// The unit's own save refuses first, and nothing else is written.
TEST_F(SerialUnitWritesTest, ARefusedRenameWritesNothing)
{
    const tyxString part = unit(u"P1", u"SN-1");
    unit(u"P1", u"SN-2");
    unit(u"P2", u"OTHER");
    namedRows("R1", "P1", "SN-1");
    struct Case {
        const char16_t* serial;
        const char16_t* message;
    } cases[] = {
        {u"other", u"This Serial Number is assigned to another product"},
        {u"SN-2", u"This Serial Number already exists for this product"},
        {u"", u"SerialNumber is not set"},
    };
    const std::string before = everything();
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.serial));
        tyxString error;
        EXPECT_EQ(ProductPartRecord::renameSerial(part, c.serial, error), 0);
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(everything(), before);
    }
    tyxString error;
    EXPECT_EQ(ProductPartRecord::renameSerial(u"no-such-unit", u"SN-5", error), 0);
    EXPECT_EQ(error, u"Error retrieving the selected part record from the database");
}

// A step the engine refuses, in any of the tables, leaves every table as it was, with the
// engine's text.
TEST_F(SerialUnitWritesTest, ARefusedStepOfARenameLeavesEveryTableAsItWas)
{
    const tyxString part = unit(u"P1", u"SN-1");
    namedRows("R1", "P1", "SN-1");
    consignment("K1", "P1", "SN-1");
    for (const char* table : {"ProductPart", "OrderDetail", "Returns", "OrderFullfilment", "Consignment"}) {
        SCOPED_TRACE(table);
        refuse("UPDATE", table);
        const std::string before = everything();
        tyxString error;
        EXPECT_EQ(ProductPartRecord::renameSerial(part, u"SN-9", error), 0);
        EXPECT_NE(utf8(error).find("row refused"), std::string::npos) << utf8(error);
        EXPECT_EQ(everything(), before);
        exec(std::string("DROP TRIGGER Refuse") + table);
    }
    tyxString error;
    EXPECT_EQ(ProductPartRecord::renameSerial(part, u"SN-9", error), 1) << utf8(error);
}

// The unit's order lines with their add-ons, its returns and shipments go; the order, other
// units and other products stay, and the customers of the deleted rows are named once.
TEST_F(SerialUnitWritesTest, RemovingWithSalesDeletesTheUnitsRowsOnly)
{
    const tyxString part = unit(u"P1", u"SN-1");
    unit(u"P1", u"SN-2");
    exec("INSERT INTO OrderHeader (tyxuid, CustomerID, OrderTotal) VALUES ('O1', 'C1', 10)");
    namedRows("R1", "P1", "SN-1", "C1");
    namedRows("R2", "P1", "Sn-1", "C2");
    namedRows("R3", "P2", "SN-1", "C3");
    namedRows("R4", "P1", "SN-2", "C4");
    exec("UPDATE Returns SET CustomerID = 'C5' WHERE tyxuid = 'R2'");

    std::vector<tyxString> customers{u"C1"};
    tyxString error;
    ASSERT_EQ(ProductPartRecord::removeWithSales(part, customers, error), 1) << utf8(error);
    EXPECT_EQ(customers, (std::vector<tyxString>{u"C1", u"C2", u"C5"}));
    for (const char* table : {"OrderDetail", "Returns", "OrderFullfilment"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(serials(table), "R3|SN-1;R4|SN-2;");
    }
    EXPECT_EQ(single("SELECT COUNT(*) FROM OrderDetailAddOn WHERE OrderDetailID IN ('R1', 'R2')"), "0");
    EXPECT_EQ(single("SELECT COUNT(*) FROM OrderDetailAddOn"), "2");
    EXPECT_EQ(single("SELECT tyxuid, OrderTotal FROM OrderHeader"), "O1|10");
    EXPECT_EQ(single("SELECT isactive FROM ProductPart WHERE tyxuid = '" + utf8(part) + "'"), "N");
    EXPECT_EQ(single("SELECT isactive FROM ProductPart WHERE SerialNumber = 'SN-2'"), "Y");
}

TEST_F(SerialUnitWritesTest, ARefusedStepOfARemovalLeavesEveryTableAsItWas)
{
    const tyxString part = unit(u"P1", u"SN-1");
    exec("INSERT INTO OrderHeader (tyxuid, CustomerID, OrderTotal) VALUES ('O1', 'C1', 10)");
    namedRows("R1", "P1", "SN-1");
    struct Case {
        const char* kind;
        const char* table;
    } cases[] = {
        {"UPDATE", "ProductPart"},     {"DELETE", "OrderDetailAddOn"}, {"DELETE", "OrderDetail"},
        {"DELETE", "Returns"},         {"DELETE", "OrderFullfilment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        refuse(c.kind, c.table);
        const std::string before = everything();
        std::vector<tyxString> customers;
        tyxString error;
        EXPECT_EQ(ProductPartRecord::removeWithSales(part, customers, error), 0);
        EXPECT_NE(utf8(error).find("row refused"), std::string::npos) << utf8(error);
        EXPECT_TRUE(customers.empty());
        EXPECT_EQ(everything(), before);
        exec(std::string("DROP TRIGGER Refuse") + c.table);
    }
}

// Per product and per unit: a unit's flag is set and cleared with its row, the product's
// row touches no unit, and each row is found by its own lookup only.
TEST_F(SerialUnitWritesTest, ConsignmentRowsAndUnitFlagsAgree)
{
    const tyxString first = unit(u"P1", u"SN-1");
    const tyxString second = unit(u"P1", u"SN-2");
    const auto store = [](const char16_t* serial, const tyxString& partId, const char16_t* owner) {
        ConsignmentRecord record;
        record.ProductID = u"P1";
        record.SerialNumber = serial;
        record.OwnerName = owner;
        record.MinimumSellingPrice = 12.5;
        tyxString error;
        EXPECT_EQ(record.saveWithUnit(partId, error), 1) << utf8(error);
        return record.getUid();
    };
    const std::string flags = "SELECT SerialNumber, IsConsignment FROM ProductPart ORDER BY SerialNumber";

    // The product's own row first: units keep their flags, and no unit's lookup finds it.
    const tyxString productRow = store(u"", tyxString(), u"Ann");
    EXPECT_EQ(rows(flags), (std::vector<std::string>{"SN-1|N", "SN-2|N"}));
    ConsignmentRecord found;
    EXPECT_EQ(found.findByProductAndSerial(u"P1", u"SN-1"), 0);

    const tyxString firstRow = store(u"SN-1", first, u"Bob");
    const tyxString secondRow = store(u"SN-2", second, u"Cy");
    EXPECT_EQ(rows(flags), (std::vector<std::string>{"SN-1|Y", "SN-2|Y"}));

    // The product's lookup takes its own row, though a unit's row is newer, and the row
    // saves again with the units' rows beside it.
    ASSERT_EQ(found.findProductDetail(u"P1"), 1);
    EXPECT_EQ(found.getUid(), productRow);
    found.OwnerName = u"Ann Lee";
    tyxString error;
    EXPECT_EQ(found.saveWithUnit(tyxString(), error), 1) << utf8(error);
    EXPECT_EQ(single("SELECT OwnerName, SerialNumber FROM Consignment WHERE tyxuid = '" + utf8(productRow) + "'"),
              "Ann Lee|");

    // A second row for a unit is refused and sets nothing.
    ConsignmentRecord again;
    again.ProductID = u"P1";
    again.SerialNumber = u"sn-1";
    again.OwnerName = u"Dee";
    EXPECT_EQ(again.saveWithUnit(first, error), 0);
    EXPECT_EQ(error, u"The specified Product is already on consignment");
    EXPECT_TRUE(again.getUid().isEmpty());

    ASSERT_EQ(ConsignmentRecord::removeWithUnit(firstRow, first, error), 1) << utf8(error);
    EXPECT_EQ(rows(flags), (std::vector<std::string>{"SN-1|N", "SN-2|Y"}));
    ASSERT_EQ(ConsignmentRecord::removeWithUnit(productRow, tyxString(), error), 1) << utf8(error);
    EXPECT_EQ(rows("SELECT tyxuid FROM Consignment"), (std::vector<std::string>{utf8(secondRow)}));
    EXPECT_EQ(rows(flags), (std::vector<std::string>{"SN-1|N", "SN-2|Y"}));
}

// The unit's flag refused: its consignment row is not kept either way.
TEST_F(SerialUnitWritesTest, ARefusedUnitFlagKeepsTheConsignmentRowAsItWas)
{
    const tyxString part = unit(u"P1", u"SN-1");
    refuse("UPDATE", "ProductPart");
    ConsignmentRecord record;
    record.ProductID = u"P1";
    record.SerialNumber = u"SN-1";
    record.OwnerName = u"Ann";
    tyxString error;
    EXPECT_EQ(record.saveWithUnit(part, error), 0);
    EXPECT_NE(utf8(error).find("row refused"), std::string::npos) << utf8(error);
    EXPECT_TRUE(record.getUid().isEmpty()) << "a later save inserts again";
    EXPECT_EQ(single("SELECT COUNT(*) FROM Consignment"), "0");

    exec("DROP TRIGGER RefuseProductPart");
    ASSERT_EQ(record.saveWithUnit(part, error), 1) << utf8(error);
    refuse("UPDATE", "ProductPart");
    EXPECT_EQ(ConsignmentRecord::removeWithUnit(record.getUid(), part, error), 0);
    EXPECT_NE(utf8(error).find("row refused"), std::string::npos) << utf8(error);
    EXPECT_EQ(single("SELECT COUNT(*) FROM Consignment"), "1");
    EXPECT_EQ(single("SELECT IsConsignment FROM ProductPart"), "Y");
}

} // namespace
