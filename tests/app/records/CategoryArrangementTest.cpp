// The category screen's writes: a delete moving the products, and the renumbering of
// categories and of a category's products, each all stored or nothing.
#include "app/records/CategoryRecord.h"
#include "app/records/ProductRecord.h"

#include "RecordsFixture.h"

#include <vector>

namespace {

// Gives the tests categories saved through the record and products inserted by SQL, plus a trigger
// that makes one chosen update fail. Tests take the state of both tables as strings before or
// after a write and compare it once that trigger has refused a step, so a half-done change shows
// up as a difference.
class CategoryArrangementTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        // A fatal assertion in the base setup only leaves that function, so without this check the
        // tables would be created on a database that may not have opened.
        if (HasFatalFailure())
            return;
        CategoryRecord::createTable(database.get());
        ProductRecord::createTable(database.get());
    }

    // Returns the new key, which products then carry as their CategoryID. It uses EXPECT because
    // the ASSERT macros cannot be used in a function that returns a value.
    tyxString category(const char16_t* name, int sortOrder)
    {
        CategoryRecord record;
        record.Name = name;
        record.SortOrder = sortOrder;
        tyxString error;
        EXPECT_EQ(record.save(error), 1) << error;
        return record.getUid();
    }
    // Inserts by SQL so that a test can choose the key, the active flag and any sort order,
    // including negative or repeated ones.
    void product(const std::string& key, const std::string& name, const tyxString& categoryKey, int sortOrder,
                 const char* active = "Y") const
    {
        exec("INSERT INTO Product (tyxuid, Name, CategoryID, SortOrder, isactive) VALUES ('" + key + "', '" + name +
             "', '" + utf8(categoryKey) + "', " + std::to_string(sortOrder) + ", '" + active + "')");
    }
    // Updates of table whose column becomes value (an SQL literal) are refused by the engine.
    void refuseUpdate(const std::string& table, const std::string& column, const std::string& value) const
    {
        // MariaDB needs a trigger body with SIGNAL, SQLite a WHEN clause with RAISE. Both carry
        // the text 'row refused', which the tests look for in the returned error.
        if (onMariaDb()) {
            exec("CREATE TRIGGER Refuse" + table + " BEFORE UPDATE ON " + table + " FOR EACH ROW BEGIN IF NEW." +
                 column + " = " + value + " THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'row refused'; "
                 "END IF; END");
            return;
        }
        // ABORT undoes only the failing statement and leaves the transaction open, so taking back
        // earlier writes remains the job of the code under test.
        exec("CREATE TRIGGER Refuse" + table + " BEFORE UPDATE ON " + table + " WHEN NEW." + column + " = " + value +
             " BEGIN SELECT RAISE(ABORT, 'row refused'); END");
    }
    // Ordered by key so that two readings can be compared as plain strings.
    std::string products() const
    {
        std::string all;
        for (const std::string& row : rows("SELECT tyxuid, CategoryID, SortOrder FROM Product ORDER BY tyxuid"))
            all += row + ";";
        return all;
    }
    std::string categories() const
    {
        std::string all;
        for (const std::string& row : rows("SELECT Name, isactive, SortOrder FROM Category ORDER BY Name"))
            all += row + ";";
        return all;
    }
};

TEST_F(CategoryArrangementTest, DeletingMovesEveryProductThenDeactivates)
{
    const tyxString drinks = category(u"Drinks", 1);
    const tyxString food = category(u"Food", 2);
    product("P1", "Tea", drinks, 1);
    // An inactive product has to move too, otherwise it would stay tied to the deleted category.
    product("P2", "Old tea", drinks, 2, "N");
    product("P3", "Bread", food, 1);

    tyxString error;
    ASSERT_EQ(CategoryRecord::deleteMovingProducts(drinks, food, error), 1) << error;
    EXPECT_EQ(products(), "P1|" + utf8(food) + "|1;P2|" + utf8(food) + "|2;P3|" + utf8(food) + "|1;");
    EXPECT_EQ(categories(), "Drinks|N|1;Food|Y|2;");

    // Without a replacement only the category goes.
    ASSERT_EQ(CategoryRecord::deleteMovingProducts(food, tyxString(), error), 1) << error;
    // All three products keep the key of the category that has just been deactivated.
    EXPECT_EQ(single("SELECT COUNT(*) FROM Product WHERE CategoryID = '" + utf8(food) + "'"), "3");
    EXPECT_EQ(categories(), "Drinks|N|1;Food|N|2;");
}

TEST_F(CategoryArrangementTest, ARefusedStepOfADeleteKeepsProductsAndCategory)
{
    struct Case {
        const char* name;
        std::string table, column;
        // False where the move itself is refused, and the error must then begin with the message
        // about products not moved. True where the products have already moved when the
        // deactivation fails, so that move has to be taken back.
        bool movedFirst;
    } cases[] = {
        {"move refused", "Product", "CategoryID", false},
        {"deactivation refused", "Category", "isactive", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM Product; DELETE FROM Category");
        const tyxString drinks = category(u"Drinks", 1);
        const tyxString food = category(u"Food", 2);
        product("P1", "Tea", drinks, 1);
        product("P2", "Old tea", drinks, 2, "N");
        // The value is built here because the key of the new category is known only once it has
        // been saved.
        refuseUpdate(c.table, c.column, c.table == "Product" ? "'" + utf8(food) + "'" : "'N'");
        const std::string productsBefore = products(), categoriesBefore = categories();

        tyxString error;
        EXPECT_EQ(CategoryRecord::deleteMovingProducts(drinks, food, error), 0);
        EXPECT_NE(utf8(error).find("row refused"), std::string::npos) << utf8(error);
        if (!c.movedFirst) {
            // Searching backwards from position 0 can match only at the start, so this tests how
            // the error begins.
            EXPECT_EQ(utf8(error).rfind(utf8(CategoryRecord::productsNotMovedMessage()), 0), 0u) << utf8(error);
        }
        EXPECT_EQ(products(), productsBefore);
        EXPECT_EQ(categories(), categoriesBefore);
        // Removes the trigger, whose name depends on the table alone, so that the next case starts
        // with no update refused.
        exec("DROP TRIGGER Refuse" + c.table);
    }
}

TEST_F(CategoryArrangementTest, RenumberingWritesOneToNOrNothing)
{
    std::vector<tyxString> keys;
    for (auto [name, order] : {std::pair{u"A", 5}, {u"B", 10}, {u"C", 11}, {u"D", 40}, {u"E", 99}})
        keys.push_back(category(name, order));
    tyxString error;
    // A key's place in the list becomes its number: E gets 1, A 2, D 3, B 4 and C 5, whatever gaps
    // the old numbers had.
    ASSERT_EQ(CategoryRecord::renumber({keys[4], keys[0], keys[3], keys[1], keys[2]}, error), 1) << error;
    EXPECT_EQ(categories(), "A|Y|2;B|Y|4;C|Y|5;D|Y|3;E|Y|1;");

    // The third write is refused: the two before it are taken back.
    refuseUpdate("Category", "SortOrder", "3");
    // The keys now run from A to E, so A and B would become 1 and 2 before C is refused at 3. The
    // unchanged listing shows that both were restored.
    EXPECT_EQ(CategoryRecord::renumber(keys, error), 0);
    EXPECT_NE(utf8(error).find("row refused"), std::string::npos) << utf8(error);
    EXPECT_EQ(categories(), "A|Y|2;B|Y|4;C|Y|5;D|Y|3;E|Y|1;");
}

TEST_F(CategoryArrangementTest, RenumberingProductsWritesOneToNOrNothing)
{
    const tyxString drinks = category(u"Drinks", 1);
    // Two products share the number 7 and a third is negative, so the result cannot depend on the
    // old numbers being distinct or positive.
    product("P1", "Tea", drinks, 7);
    product("P2", "Coffee", drinks, 7);
    product("P3", "Juice", drinks, -2);
    tyxString error;
    ASSERT_EQ(CategoryRecord::renumberProducts({u"P2", u"P3", u"P1"}, error), 1) << error;
    const std::string renumbered = "P1|" + utf8(drinks) + "|3;P2|" + utf8(drinks) + "|1;P3|" + utf8(drinks) + "|2;";
    EXPECT_EQ(products(), renumbered);

    refuseUpdate("Product", "SortOrder", "2");
    // P1 is written as 1 before P2 is refused at 2, and P1 must return to its earlier 3.
    EXPECT_EQ(CategoryRecord::renumberProducts({u"P1", u"P2", u"P3"}, error), 0);
    EXPECT_NE(utf8(error).find("row refused"), std::string::npos) << utf8(error);
    EXPECT_EQ(products(), renumbered);
}

// Any key narrows the list (keys are not only digits); an empty one lists every active product.
TEST_F(CategoryArrangementTest, ListingAProductsCategoryFiltersByAnyKey)
{
    const tyxString drinks = category(u"Drinks", 1);
    product("P1", "Tea", drinks, 2);
    product("P2", "Coffee", drinks, 1);
    // Its sort order would put it first in Drinks, so its absence shows that inactive products are
    // left out.
    product("P3", "Old tea", drinks, 0, "N");
    product("P4", "Mug", u"abc", 1);
    product("P5", "Cup", u"-3", 1);
    struct Case {
        tyxString key;
        std::string names;
    } cases[] = {
        {drinks, "Coffee,Tea,"}, {u"abc", "Mug,"}, {u"-3", "Cup,"}, {u"0", ""}, {tyxString(), ""},
    };
    // Coffee comes before Tea because its sort order is 1 against 2. The key 0 matches no category
    // and gives an empty list; it does not mean that the filter is off.
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + utf8(c.key));
        std::vector<CategoryRecord::Item> items;
        ASSERT_TRUE(CategoryRecord::listProducts(c.key, items));
        std::string names;
        for (const CategoryRecord::Item& item : items)
            names += utf8(item.name) + ",";
        // Without a key only the count is checked, four of the five products being active, so no
        // order across categories is required.
        if (c.key.isEmpty())
            EXPECT_EQ(items.size(), 4u) << names;
        else
            EXPECT_EQ(names, c.names);
    }
}

} // namespace
