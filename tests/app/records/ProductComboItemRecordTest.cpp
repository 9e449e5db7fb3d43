// A combo's list is written whole: the stored rows are the old list or the new one.
#include "app/records/ProductComboItemRecord.h"

#include "RecordsFixture.h"

#include <vector>

namespace {

using Item = ProductComboItemRecord::Item;

class ProductComboItemRecordTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        if (HasFatalFailure())
            return;
        createTables<ProductComboItemRecord>();
    }

    // The stored rows of a combo as "item x quantity;" in the order the list reads them.
    static std::string listed(const tyxString& combo)
    {
        std::vector<ProductComboItemRecord> items;
        EXPECT_TRUE(ProductComboItemRecord::listOfCombo(combo, items));
        std::string all;
        for (const ProductComboItemRecord& item : items)
            all += utf8(item.SubProductID) + "x" + utf8(tyxString::fromDouble(item.Quantity, 2)) + ";";
        return all;
    }
    // Every row of the table by plain SELECT, whatever its combo.
    std::string table() const
    {
        std::string all;
        for (const std::string& row : rows("SELECT ProductID, SubProductID, printf('%.2f', Quantity), isactive FROM ProductComboItem "
                                           "ORDER BY ProductID, SubProductID, Quantity"))
            all += row + ";";
        return all;
    }
    void refuseInsertOf(const std::string& subProduct) const
    {
        if (onMariaDb()) {
            exec("CREATE TRIGGER RefuseItem BEFORE INSERT ON ProductComboItem FOR EACH ROW BEGIN IF "
                 "NEW.SubProductID = '" + subProduct + "' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = "
                 "'item refused'; END IF; END");
            return;
        }
        exec("CREATE TRIGGER RefuseItem BEFORE INSERT ON ProductComboItem WHEN NEW.SubProductID = '" + subProduct +
             "' BEGIN SELECT RAISE(ABORT, 'item refused'); END");
    }
};

TEST_F(ProductComboItemRecordTest, ReplacingReadsBackInTheGivenOrder)
{
    tyxString error;
    ASSERT_EQ(ProductComboItemRecord::replaceItems(u"COMBO", {{u"B", 2}, {u"A", 1.5}, {u"B", 1}}, error), 1) << error;
    ASSERT_EQ(ProductComboItemRecord::replaceItems(u"OTHER", {{u"A", 3}}, error), 1) << error;
    // The same product twice stays twice, in the order given.
    EXPECT_EQ(listed(u"COMBO"), "Bx2.00;Ax1.50;Bx1.00;");
    // A second save replaces the first; the other combo keeps its rows.
    ASSERT_EQ(ProductComboItemRecord::replaceItems(u"COMBO", {{u"C", 4}, {u"A", 1}}, error), 1) << error;
    EXPECT_EQ(listed(u"COMBO"), "Cx4.00;Ax1.00;");
    EXPECT_EQ(table(), "COMBO|A|1.00|Y;COMBO|C|4.00|Y;OTHER|A|3.00|Y;");
    // An empty list empties the combo.
    ASSERT_EQ(ProductComboItemRecord::replaceItems(u"COMBO", {}, error), 1) << error;
    EXPECT_EQ(listed(u"COMBO"), "");
    EXPECT_EQ(table(), "OTHER|A|3.00|Y;");
}

// A refused list writes nothing: the stored one stays whole.
TEST_F(ProductComboItemRecordTest, RefusalsKeepTheStoredList)
{
    tyxString error;
    ASSERT_EQ(ProductComboItemRecord::replaceItems(u"COMBO", {{u"A", 1}, {u"B", 2}}, error), 1) << error;
    const std::string before = table();
    struct Case {
        const char* name;
        tyxString combo;
        std::vector<Item> items;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"no combo", tyxString(), {{u"A", 1}}, "Product ID is not set"},
        {"the combo itself, in other case", u"COMBO", {{u"C", 1}, {u"combo", 1}},
         "You cannot add the same product as a combo item of itself"},
        {"no product", u"COMBO", {{u"C", 1}, {tyxString(), 1}}, "Item ID is not set"},
        {"no quantity", u"COMBO", {{u"C", 1}, {u"D", 0}}, "Quantity is not set"},
        {"under a cent", u"COMBO", {{u"C", 0.004}}, "Quantity is not set"},
        {"negative", u"COMBO", {{u"C", -1}}, "Quantity is not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        error = tyxString();
        EXPECT_EQ(ProductComboItemRecord::replaceItems(c.combo, c.items, error), 0);
        EXPECT_EQ(utf8(error), c.error);
        EXPECT_EQ(table(), before);
    }
    // The engine refusing the last row written: the old rows are back, none of the new.
    refuseInsertOf("A");
    error = tyxString();
    EXPECT_EQ(ProductComboItemRecord::replaceItems(u"COMBO", {{u"A", 5}, {u"C", 1}, {u"D", 1}}, error), 0);
    EXPECT_NE(utf8(error).find("item refused"), std::string::npos) << utf8(error);
    EXPECT_EQ(table(), before);
    EXPECT_EQ(listed(u"COMBO"), "Ax1.00;Bx2.00;");
}

// Inside a transaction of the caller the replace joins it: the caller's rollback undoes it.
TEST_F(ProductComboItemRecordTest, JoinsTheCallersTransaction)
{
    tyxString error;
    ASSERT_EQ(ProductComboItemRecord::replaceItems(u"COMBO", {{u"A", 1}}, error), 1) << error;
    {
        RecordTransaction outer(database.get());
        ASSERT_TRUE(outer.isOpen());
        ASSERT_EQ(ProductComboItemRecord::replaceItems(u"COMBO", {{u"B", 2}}, error), 1) << error;
        outer.rollback();
    }
    EXPECT_EQ(listed(u"COMBO"), "Ax1.00;");
}

} // namespace
