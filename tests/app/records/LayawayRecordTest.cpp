/*
 * Checks how a layaway item computes its total, fills in the employee, refuses incomplete data and
 * behaves on a second save. The tests start from the valid record that item() builds, change only
 * what they are about and compare the object with the stored row. A save writes the computed
 * ItemTotal back into the caller's object, but the employee it fills in reaches only the row.
 */
#include "DocumentsFixture.h"

namespace {

class LayawayRecordTest : public DocumentsFixture {
protected:
    // 2 x 50 with a first tax of 4 and 10 % off.
    static LayawayRecord item()
    {
        LayawayRecord record;
        record.CustomerID = u"C1";
        record.ProductID = u"P1";
        record.Sku = u"SKU1";
        record.Name = u"Bicycle";
        record.OrderQuantity = 2;
        record.UnitPrice = 50;
        record.Tax1Rate = 4;
        record.Tax1Amount = 4;
        record.DiscountRate = 10;
        record.VATAmountPerUnit = 3;
        record.PaymentsTotal = 7;
        return record;
    }
};

TEST_F(LayawayRecordTest, SaveComputesTheItemTotalAndNamesTheLoggedInEmployee)
{
    SQLITE_ONLY();
    LayawayRecord record = item();
    tyxString error;
    ASSERT_EQ(record.save(error), 1) << utf8(error);
    // 100 + 4 - 10: neither the VAT amount nor the payments enter the total.
    EXPECT_DOUBLE_EQ(record.ItemTotal, 94);
    EXPECT_TRUE(record.EmployeeID.isEmpty());
    EXPECT_EQ(single("SELECT printf('%.2f', ItemTotal) || '|' || EmployeeID || '|' || CustomerID || '|' || "
                     "IsTaxExempt || '|' || VATIncluded || '|' || PaymentsTotal FROM Layaway"),
              "94.00|E1|C1|N|N|7");

    LayawayRecord loaded;
    ASSERT_EQ(loaded.findByUid(record.getUid()), 1);
    EXPECT_EQ(utf8(loaded.EmployeeID), "E1");
    EXPECT_DOUBLE_EQ(loaded.ItemTotal, 94);
    EXPECT_DOUBLE_EQ(loaded.VATAmountPerUnit, 3);

    // An employee the caller set is kept.
    LayawayRecord other = item();
    // E1 is logged in, so E7 in the row shows that the default applies only to an empty employee.
    other.EmployeeID = u"E7";
    ASSERT_EQ(other.save(error), 1) << utf8(error);
    EXPECT_EQ(single("SELECT EmployeeID FROM Layaway WHERE tyxuid = '" + utf8(other.getUid()) + "'"), "E7");
}

TEST_F(LayawayRecordTest, SaveValidatesInOrder)
{
    struct Case {
        const char16_t* sku;
        const char16_t* product;
        double quantity;
        const char* error;
    };
    // Each case repairs the field the one before failed on and leaves the later ones bad, so the
    // message tells which check ran first. A negative quantity gets the same text as zero.
    const Case cases[] = {
        {u"", u"", 0, "Sku is invalid"},
        {u"SKU1", u"", 0, "Product ID is ivalid"},
        {u"SKU1", u"P1", 0, "Quantity cannot be zero"},
        {u"SKU1", u"P1", -1, "Quantity cannot be zero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        LayawayRecord record = item();
        record.Sku = c.sku;
        record.ProductID = c.product;
        record.OrderQuantity = c.quantity;
        tyxString error;
        EXPECT_EQ(record.save(error), 0);
        EXPECT_EQ(utf8(error), c.error);
    }
    EXPECT_EQ(count("Layaway"), 0);
}

TEST_F(LayawayRecordTest, ResaveAfterAPaymentUpdatesTheSameRow)
{
    LayawayRecord record = item();
    tyxString error;
    ASSERT_EQ(record.save(error), 1) << utf8(error);
    const std::string key = utf8(record.getUid());
    const std::string number = utf8(record.getNativeId());

    record.PaymentsTotal = 40;
    ASSERT_EQ(record.save(error), 1) << utf8(error);
    EXPECT_EQ(utf8(record.getUid()), key);
    EXPECT_EQ(utf8(record.getNativeId()), number);
    // Expecting exactly one row catches a second save that inserts instead of updating.
    // PaymentsTotal is stored as the caller set it, here 40 in place of 7.
    EXPECT_EQ(rows("SELECT tyxuid, NativeID, PaymentsTotal, EmployeeID FROM Layaway"),
              (std::vector<std::string>{key + "|" + number + "|40|E1"}));

    // A stored rate out of range loads as none.
    exec("UPDATE Layaway SET DiscountRate = 120");
    LayawayRecord loaded;
    // The load still succeeds; only the bad rate becomes 0, not the 10 that was saved.
    ASSERT_EQ(loaded.findByUid(record.getUid()), 1);
    EXPECT_DOUBLE_EQ(loaded.DiscountRate, 0);
}

} // namespace
