/*
 * Checks the detail rows that hang on a product: costing lines, combo items, rental history and
 * add-on selections. Costing lines and add-ons go through small builders that give valid records,
 * from which a case blanks or changes one part. The rules differ by table: a costing description
 * is unique within its product, while rental returns may repeat freely. Add-on rows are also
 * handled as groups, by static calls that take the set and group names and change every matching
 * row.
 */
#include "app/records/ProductAddOnRecord.h"
#include "app/records/ProductComboItemRecord.h"
#include "app/records/ProductCostingRecord.h"
#include "app/records/ProductRentalHistoryRecord.h"

#include "RecordsFixture.h"

#include <algorithm>

class CatalogueDetailRecordTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        ProductCostingRecord::createTable(database.get());
        ProductComboItemRecord::createTable(database.get());
        ProductRentalHistoryRecord::createTable(database.get());
        ProductAddOnRecord::createTable(database.get());
    }

    static ProductCostingRecord costing(const char16_t* product, const char16_t* description, double quantity)
    {
        ProductCostingRecord record;
        record.ProductID = product;
        record.Description = description;
        record.Quantity = quantity;
        record.Cost = 0.5;
        return record;
    }
    static ProductAddOnRecord selection(const char16_t* set, const char16_t* group, const char16_t* name)
    {
        ProductAddOnRecord record;
        record.ProductAddOnName = set;
        record.GroupName = group;
        record.AddOnName = name;
        return record;
    }
    // Takes a copy because save is called on a changeable record, which lets callers pass a
    // temporary straight from the builder.
    void store(ProductAddOnRecord record)
    {
        tyxString error;
        EXPECT_EQ(record.save(error), 1) << error;
    }
};

TEST_F(CatalogueDetailRecordTest, CostingValidationsAndUniqueDescriptionPerProduct)
{
    ProductCostingRecord flour = costing(u"p1", u"Flour", 2);
    tyxString error;
    ASSERT_EQ(flour.save(error), 1) << error;

    struct Case {
        ProductCostingRecord record;
        int result;
        const char16_t* message;
    };
    // The rows build on each other. Quantity 0.01 is refused and 0.02 accepted, so the limit lies
    // above zero. FLOUR clashes with the stored Flour because case is ignored, yet the same
    // description is free for p2. The last Salt succeeds only because the earlier ones were
    // refused and left no row.
    const Case cases[] = {
        {costing(u"", u"Salt", 1), 0, u"ProductID is not set"},
        {costing(u"p1", u"", 1), 0, u"Description is not set"},
        {costing(u"p1", u"Salt", 0.01), 0, u"Quantity is not set"},
        {costing(u"p1", u"Salt", -3), 0, u"Quantity is not set"},
        {costing(u"p1", u"FLOUR", 1), 0, u"This description already exists for this product"},
        {costing(u"p2", u"Flour", 1), 1, u""},
        {costing(u"p1", u"Salt", 0.02), 1, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.record.ProductID + u"/" + c.record.Description));
        // The case table is constant, so a copy is saved.
        ProductCostingRecord record = c.record;
        error = tyxString();
        EXPECT_EQ(record.save(error), c.result);
        EXPECT_EQ(error, c.message);
    }

    ProductCostingRecord found;
    ASSERT_EQ(found.findByProductAndDescription(u"P1", u"flour"), 1);
    EXPECT_EQ(found.getUid(), flour.getUid());
    found.Cost = 1.234;
    // The row keeps its own description, so the uniqueness check must not count the record being
    // saved as a duplicate of itself.
    ASSERT_EQ(found.save(error), 1) << error;
    EXPECT_EQ(single("SELECT printf('%.2f', Quantity), printf('%.2f', Cost) FROM ProductCosting WHERE tyxuid = '" +
                     utf8(flour.getUid()) + "'"),
              "2.00|1.23");
    EXPECT_EQ(ProductCostingRecord::remove(found.getUid()), 1);
    // Flour and the two accepted cases made three rows, and one has been removed.
    EXPECT_EQ(single("SELECT COUNT(*) FROM ProductCosting"), "2");
}

TEST_F(CatalogueDetailRecordTest, EveryRentalReturnAddsARow)
{
    ProductRentalHistoryRecord record;
    tyxString error;
    const char16_t* messages[] = {u"Serial Number is not set", u"Rental DateTime is not set",
                                  u"Rental Return DateTime is not set"};
    // Each refusal is followed by filling one more field, so the messages must come in this order:
    // serial number, rental time, return time. The third pass merely sets the rental time again.
    for (const char16_t* message : messages) {
        error = tyxString();
        EXPECT_EQ(record.save(error), 0);
        EXPECT_EQ(error, message);
        if (record.SerialNumber.isEmpty())
            record.SerialNumber = u"SN-1";
        else
            record.RentalDateTime = u"20240101090000";
    }
    record.RentalReturnDateTime = u"20240103090000";
    record.RentedByCustomerID = u"c1";
    record.RentalLateFeeAmount = 7.5;
    for (int i = 0; i < 2; ++i) {
        // Every copy is taken from a record that was never stored, so both saves insert and two
        // identical rows result.
        ProductRentalHistoryRecord copy = record;
        ASSERT_EQ(copy.save(error), 1) << error;
    }
    EXPECT_EQ(rows("SELECT SerialNumber, RentedByCustomerID, RentalDateTime, RentalReturnDateTime, "
                   "printf('%.2f', RentalLateFeeAmount) FROM ProductRentalHistory"),
              std::vector<std::string>(2, "SN-1|c1|20240101090000|20240103090000|7.50"));
}

TEST_F(CatalogueDetailRecordTest, ComboItemTableHasItsColumns)
{
    SQLITE_ONLY();
    const std::vector<std::string> columns = columnNames("ProductComboItem");
    for (const char* name : {"ProductID", "SubProductID", "Quantity"})
        EXPECT_NE(std::find(columns.begin(), columns.end(), name), columns.end()) << name;
    // SQLite reports the column type as it was declared, which shows the precision written in the
    // table definition.
    EXPECT_EQ(single("SELECT type FROM pragma_table_info('ProductComboItem') WHERE name = 'Quantity'"),
              "decimal(30,2)");
}

TEST_F(CatalogueDetailRecordTest, AddOnSelectionsSaveAndGroupOperations)
{
    ProductAddOnRecord cheese = selection(u"Pizza", u"Toppings", u"Cheese");
    cheese.AddOnPrice = 1.5;
    cheese.IsMultiSelect = 1;
    tyxString error;
    ASSERT_EQ(cheese.save(error), 1) << error;
    EXPECT_EQ(single("SELECT printf('%.2f', AddOnPrice), IsMultiSelect, IsDefaultSelection FROM ProductAddOn"),
              "1.50|Y|N");
    store(selection(u"Pizza", u"Toppings", u"Ham"));
    store(selection(u"Pizza", u"Toppings", u"Olives"));
    store(selection(u"Pizza", u"Crust", u"Thin"));

    // Both the group and the selection name are empty, and the group is the one reported.
    ProductAddOnRecord nameless = selection(u"Pizza", u"", u"");
    EXPECT_EQ(nameless.save(error), 0);
    EXPECT_EQ(error, u"Group Name is not set");
    // The empty set name draws no message of its own; only the missing selection name is refused.
    ProductAddOnRecord noSelection = selection(u"", u"Toppings", u"");
    EXPECT_EQ(noSelection.save(error), 0);
    EXPECT_EQ(error, u"AddOn Name is not set");

    ProductAddOnRecord found;
    ASSERT_EQ(found.findByNameAndGroup(u"pizza", u"TOPPINGS"), 1);

    // A new group name made of blanks is refused and the rows stay in their group.
    EXPECT_EQ(ProductAddOnRecord::renameGroup(u"Pizza", u"Toppings", u"  ", 0), 0);
    // Names come trimmed, as the rows store them.
    EXPECT_EQ(ProductAddOnRecord::renameGroup(u" Pizza ", u"Toppings ", u" Crust", 0), 1);
    // The rename moves Cheese, Ham and Olives into the group that already holds Thin, giving four
    // equal rows. The last argument, 0, also turns the multi-select flag of Cheese from Y to N.
    EXPECT_EQ(rows("SELECT GroupName || IsMultiSelect FROM ProductAddOn ORDER BY NativeID"),
              std::vector<std::string>(4, "CrustN"));

    // A blank group name is refused as well; the count below shows that no row was touched.
    EXPECT_EQ(ProductAddOnRecord::deactivateGroup(u"Pizza", u"   "), 0);
    EXPECT_EQ(single("SELECT COUNT(*) FROM ProductAddOn WHERE isactive = 'N'"), "0");
    EXPECT_EQ(ProductAddOnRecord::deactivateGroup(u"Pizza ", u" Crust"), 1);
    EXPECT_EQ(single("SELECT COUNT(*) FROM ProductAddOn WHERE isactive = 'N'"), "4");
    // The four rows still exist, but the search passes over inactive ones.
    EXPECT_EQ(found.findByNameAndGroup(u"Pizza", u"Crust"), 0);
}

TEST_F(CatalogueDetailRecordTest, AddOnNamesListEachSetOnceInactiveIncluded)
{
    EXPECT_TRUE(ProductAddOnRecord::listAddOnNames().empty());
    store(selection(u"Pizza", u"Toppings", u"Cheese"));
    store(selection(u"Pizza", u"Crust", u"Thin"));
    store(selection(u"Burger", u"Sauce", u"Ketchup"));
    // A selection without a set name can be saved, but it must not add an empty entry to the list.
    store(selection(u"", u"Loose", u"Thing"));
    // Makes the only Burger row inactive, and the name must be listed all the same.
    ASSERT_EQ(ProductAddOnRecord::deactivateGroup(u"Burger", u"Sauce"), 1);

    std::vector<tyxString> names = ProductAddOnRecord::listAddOnNames();
    // Sorted here so the test does not depend on the order in which the names are returned.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<tyxString>{u"Burger", u"Pizza"}));

    std::vector<tyxString> appended{u"first"};
    // This form adds to the vector it is given: the entry already there stays first and two names
    // follow.
    ProductAddOnRecord::listAddOnNames(appended);
    EXPECT_EQ(appended.size(), 3u);
    EXPECT_EQ(appended.front(), u"first");

    // A failing query gives an empty list, the same answer as an empty table.
    exec("DROP TABLE ProductAddOn");
    EXPECT_TRUE(ProductAddOnRecord::listAddOnNames().empty());
}
