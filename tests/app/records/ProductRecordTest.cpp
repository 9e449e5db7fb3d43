/*
 * Pins down how a product is stored and read back, which checks guard its SKU, name and category,
 * and which columns a later save leaves alone. Tests go in through the record's own save or, where
 * a value must bypass its checks, through raw SQL. Results are compared with both the returned
 * code and text and the row itself. SKU comparisons ignore case throughout, and only active rows
 * hold a SKU.
 */
#include "app/records/ProductRecord.h"

#include "RecordsFixture.h"

class ProductRecordTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        ProductRecord::createTable(database.get());
    }

    // The default category lets tests that are not about categories pass the save checks.
    static ProductRecord product(const char16_t* sku, const char16_t* name, const char16_t* category = u"cat1")
    {
        ProductRecord record;
        record.Sku = sku;
        record.Name = name;
        record.CategoryID = category;
        return record;
    }
    // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns a record. After a failed save the test therefore goes on with an
    // unsaved record.
    ProductRecord saved(const char16_t* sku, const char16_t* name)
    {
        ProductRecord record = product(sku, name);
        tyxString error;
        EXPECT_EQ(record.save(error), 1) << error;
        return record;
    }
};

TEST_F(ProductRecordTest, RoundTripOfEveryKindOfColumn)
{
    ProductRecord record = product(u"SKU-1", u"Widget");
    record.IsSerialized = true;
    record.VATIncluded = true;
    // Money is kept to two decimals: 9.995 is stored as 10.00 and loads as 10.0.
    record.Price = 9.995;
    record.CurrentInventory = 12;
    record.BackgroundColor = tyxColor(10, 20, 30);
    record.RentalDurationLength = 3;
    record.RentalDurationPeriod = u"DAYS";
    // This value is dropped on the first save: the column stays null, which loads as 0.
    record.SortOrder = 7;
    record.ProductAddOn = u"Toppings";
    tyxString error;
    ASSERT_EQ(record.save(error), 1) << error;
    EXPECT_EQ(single("SELECT Sku, IsSerialized, IsCombo, VATIncluded, printf('%.2f', Price), CurrentInventory, "
                     "BackgroundColor, ForegroundColor, RentalDurationLength, RentalDurationPeriod, SortOrder, "
                     "ProductAddOn FROM Product"),
              "SKU-1|Y|N|Y|10.00|12|10,20,30|0,0,0|3|DAYS|<null>|Toppings");

    ProductRecord loaded;
    ASSERT_EQ(loaded.findBySku(u"sku-1"), 1);
    EXPECT_EQ(loaded.getUid(), record.getUid());
    EXPECT_TRUE(loaded.IsSerialized);
    EXPECT_FALSE(loaded.IsCombo);
    EXPECT_DOUBLE_EQ(loaded.Price, 10.0);
    EXPECT_DOUBLE_EQ(loaded.CurrentInventory, 12);
    EXPECT_EQ(loaded.BackgroundColor.toString(), u"10,20,30");
    EXPECT_EQ(loaded.SortOrder, 0) << "a new item has no sort order until its category is rearranged";
    EXPECT_EQ(loaded.findByName(u"WIDGET"), 1);
    EXPECT_EQ(loaded.findByImportedProductID(u"nothing"), 0);
}

TEST_F(ProductRecordTest, SaveValidationsInOrder)
{
    saved(u"TAKEN", u"Existing");
    struct Case {
        ProductRecord record;
        const char16_t* message;
    };
    // Each of the first three records also breaks the rules after the one it names, so the text
    // shows which check runs first. The last is complete and fails only because "taken" equals
    // TAKEN without regard to case.
    const Case cases[] = {
        {product(u"", u"", u""), u"Sku is not set"},
        {product(u"A", u"", u""), u"Product name is not set"},
        {product(u"A", u"Name", u""), u"Category is not set"},
        {product(u"taken", u"Other", u"c"), u"This sku is already assigned to another product"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.message).toUtf8());
        ProductRecord record = c.record;
        tyxString error;
        EXPECT_EQ(record.save(error), 0);
        EXPECT_EQ(error, c.message);
        // A refused record gets no key, so it still counts as unsaved.
        EXPECT_TRUE(record.getUid().isEmpty());
    }
    EXPECT_EQ(single("SELECT COUNT(*) FROM Product"), "1");
}

TEST_F(ProductRecordTest, SkuRulesFollowActiveRows)
{
    ProductRecord first = saved(u"ABC", u"First");
    tyxString error;
    ASSERT_EQ(first.save(error), 1) << "its own SKU passes: " << error;

    // The first product's row stays in the table, merely inactive, and "abc" would clash with its
    // ABC if inactive rows counted.
    ASSERT_EQ(database->executeSql(u"UPDATE Product SET isactive = 'N'"), 1);
    ProductRecord reuse = product(u"abc", u"Second");
    EXPECT_EQ(reuse.save(error), 1) << "a deactivated product's SKU is free: " << error;
}

TEST_F(ProductRecordTest, StoredValuesLoadWithTheirRules)
{
    struct Case {
        const char* commission;
        const char* color;
        double expectedCommission;
        const char16_t* expectedColor;
    };
    // A commission outside 0 to 100 loads as 0, so 150 and -5 are dropped while 100 itself is
    // kept. One bad part spoils a whole colour: 1,2,300 loads as 0,0,0, as do a word and an empty
    // text.
    const Case cases[] = {
        {"150", "1,2,3", 0, u"1,2,3"},
        {"-5", "1,2,300", 0, u"0,0,0"},
        {"100", "blue", 100, u"0,0,0"},
        {"0", "", 0, u"0,0,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commission);
        exec("DELETE FROM Product");
        // Written by SQL to put values in the row just as given, including a sort order with
        // decimals, which loads as 4, and a lower-case y, which loads as true.
        exec(std::string("INSERT INTO Product (tyxuid, isactive, lastupdatetime, Sku, CommissionRate, "
                         "BackgroundColor, SortOrder, IsTaxExempt) VALUES ('p1', 'Y', '1', 'S', '") +
             c.commission + "', '" + c.color + "', '4.00', 'y')");
        ProductRecord record;
        ASSERT_EQ(record.findByUid(u"p1"), 1);
        EXPECT_DOUBLE_EQ(record.CommissionRate, c.expectedCommission);
        EXPECT_EQ(record.BackgroundColor.toString(), c.expectedColor);
        EXPECT_EQ(record.SortOrder, 4);
        EXPECT_TRUE(record.IsTaxExempt);
    }
}

TEST_F(ProductRecordTest, SavingAStoredProductKeepsStockAndSortOrderMovedMeanwhile)
{
    ProductRecord onScreen = saved(u"S1", u"Item");
    tyxString error;
    // Stock starts at 0, so this takes the stored count to -2; it is not held at 0. The record in
    // memory is not reloaded and knows nothing of the move.
    ASSERT_EQ(ProductRecord::adjustInventory(onScreen.getUid(), u"", -2, error), 1) << error; // a sale
    exec("UPDATE Product SET SortOrder = 5"); // the category was rearranged
    onScreen.Price = 3;
    // Stock and sort order are set to values that must not reach the row. Only the price is taken
    // over, so the row ends as 3.00, -2 and 5.
    onScreen.CurrentInventory = 100;
    onScreen.SortOrder = 1;
    ASSERT_EQ(onScreen.save(error), 1) << error;
    EXPECT_EQ(single("SELECT printf('%.2f', Price), CurrentInventory, SortOrder FROM Product"), "3.00|-2|5");
}

TEST_F(ProductRecordTest, RenameSku)
{
    ProductRecord first = saved(u"OLD", u"First");
    ProductRecord second = saved(u"OTHER", u"Second");
    struct Case {
        tyxString key;
        const char16_t* oldSku;
        const char16_t* newSku;
        int result;
        const char16_t* message;
        const char* skus;
    };
    // A key and an old SKU that do not belong together still return 1 with no text, but change
    // nothing. A product may change the case of its own SKU, so OLD to old is no clash. The last
    // case starts from "old" because the one before it stored that, so the order of the cases
    // matters.
    const Case cases[] = {
        {tyxString(), u"OLD", u"NEW", 0, u"Product ID cannot be blank", "OLD|OTHER"},
        {first.getUid(), u"", u"NEW", 0, u"Old Sku cannot be blank", "OLD|OTHER"},
        {first.getUid(), u"OLD", u"", 0, u"New Sku cannot be blank", "OLD|OTHER"},
        {first.getUid(), u"OLD", u"other", 0, u"This new sku is already assigned to another product", "OLD|OTHER"},
        {first.getUid(), u"WRONG", u"NEW", 1, u"", "OLD|OTHER"},
        {second.getUid(), u"OLD", u"NEW", 1, u"", "OLD|OTHER"},
        {first.getUid(), u"OLD", u"old", 1, u"", "old|OTHER"},
        {first.getUid(), u"old", u"NEW", 1, u"", "NEW|OTHER"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.oldSku).toUtf8() + " -> " + tyxString(c.newSku).toUtf8());
        tyxString error;
        EXPECT_EQ(ProductRecord::renameSku(c.key, c.oldSku, c.newSku, error), c.result);
        EXPECT_EQ(error, c.message);
        // Sorting by SKU could move the renamed product behind OTHER once it is "old"; this order
        // keeps it in front, as the expected texts need.
        const std::vector<std::string> skus = rows("SELECT Sku FROM Product ORDER BY NativeID");
        EXPECT_EQ(skus.at(0) + "|" + skus.at(1), c.skus);
    }
}
