// The add-on screen's price write: every changed price of the set in one go, compared in
// cents, or nothing at all.
#include "app/records/ProductAddOnRecord.h"

#include "RecordsFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

class ProductAddOnPricesTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        if (HasFatalFailure())
            return;
        ProductAddOnRecord::createTable(database.get());
    }

    tyxString selection(const char16_t* name, double price)
    {
        ProductAddOnRecord record;
        record.ProductAddOnName = u"Pizza";
        record.GroupName = u"Toppings";
        record.AddOnName = name;
        record.AddOnDescription = name;
        record.AddOnPrice = price;
        tyxString error;
        EXPECT_EQ(record.save(error), 1) << error;
        return record.getUid();
    }
    // The stored price in cents, read back by a plain SELECT.
    long long storedCents(const tyxString& key) const
    {
        const std::string text = single("SELECT AddOnPrice FROM ProductAddOn WHERE tyxuid = '" + utf8(key) + "'");
        return std::llround(std::stod(text) * 100);
    }
    // Marks the row, so a later write of it shows in its stamp.
    void markUntouched(const tyxString& key) const
    {
        exec("UPDATE ProductAddOn SET lastupdatetime = 'untouched' WHERE tyxuid = '" + utf8(key) + "'");
    }
    bool untouched(const tyxString& key) const
    {
        return single("SELECT lastupdatetime FROM ProductAddOn WHERE tyxuid = '" + utf8(key) + "'") == "untouched";
    }
    void refusePrice(const std::string& value) const
    {
        if (onMariaDb()) {
            exec("CREATE TRIGGER RefusePrice BEFORE UPDATE ON ProductAddOn FOR EACH ROW BEGIN IF NEW.AddOnPrice = " +
                 value + " THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'price refused'; END IF; END");
            return;
        }
        exec("CREATE TRIGGER RefusePrice BEFORE UPDATE ON ProductAddOn WHEN NEW.AddOnPrice = " + value +
             " BEGIN SELECT RAISE(ABORT, 'price refused'); END");
    }
};

// Prices equal to the cent are left alone, whatever their float form; a cent off is written.
TEST_F(ProductAddOnPricesTest, OnlyPricesThatDifferInCentsAreWritten)
{
    struct Case {
        double stored;
        double typed;
        bool written;
        long long cents;
    } cases[] = {
        {2.50, 2.5, false, 250},
        {2.50, 2.49, true, 249},
        {2.50, 2.51, true, 251},
        {0.10, 0.1 + 0.2 - 0.2, false, 10},
        {0.30, 0.1 + 0.2, false, 30},
        {0, 0, false, 0},
        {0, 0.01, true, 1},
        {1.00, 0, true, 0},
        {19.99, 19.989999, false, 1999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " -> " + std::to_string(c.typed));
        exec("DELETE FROM ProductAddOn");
        const tyxString key = selection(u"Olives", c.stored);
        markUntouched(key);
        tyxString error;
        ASSERT_EQ(ProductAddOnRecord::savePrices({{key, c.typed}}, error), 1) << error;
        EXPECT_EQ(!untouched(key), c.written);
        EXPECT_EQ(storedCents(key), c.cents);
    }
}

// One refused row keeps every price of the set as it was, with the database's text; keys
// of no active row are passed over.
TEST_F(ProductAddOnPricesTest, ARefusedPriceStoresNoneAndGivesTheReason)
{
    const tyxString olives = selection(u"Olives", 1);
    const tyxString ham = selection(u"Ham", 2);
    const tyxString gone = selection(u"Anchovies", 3);
    exec("UPDATE ProductAddOn SET isactive = 'N' WHERE tyxuid = '" + utf8(gone) + "'");
    refusePrice("9.99");
    tyxString error;
    EXPECT_EQ(ProductAddOnRecord::savePrices({{olives, 1.5}, {ham, 9.99}}, error), 0);
    EXPECT_NE(utf8(error).find("price refused"), std::string::npos) << utf8(error);
    EXPECT_EQ(storedCents(olives), 100);
    EXPECT_EQ(storedCents(ham), 200);

    error = tyxString();
    ASSERT_EQ(ProductAddOnRecord::savePrices({{olives, 1.5}, {gone, 4}, {u"no-such-row", 5}, {ham, 2.75}}, error), 1)
        << error;
    EXPECT_EQ(storedCents(olives), 150);
    EXPECT_EQ(storedCents(ham), 275);
    EXPECT_EQ(storedCents(gone), 300);
    EXPECT_EQ(single("SELECT COUNT(*) FROM ProductAddOn"), "3");
}

} // namespace
