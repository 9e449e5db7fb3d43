/*
 * Exercises two kinds of record on a fixture database: serial-numbered units of a product, and the
 * consignments that cover one unit or a whole product. Each test builds unsaved records with the
 * static builders, saves them, and compares the returned 1 or 0 and the error text. Stored rows
 * are then read back with plain SQL, so a check does not rest on the record's own loading alone.
 */
#include "app/records/ConsignmentRecord.h"
#include "app/records/ProductPartRecord.h"

#include "RecordsFixture.h"

class ProductPartRecordTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        ProductPartRecord::createTable(database.get());
        ConsignmentRecord::createTable(database.get());
    }

    static ProductPartRecord unit(const char16_t* product, const char16_t* serial)
    {
        ProductPartRecord part;
        part.ProductID = product;
        part.SerialNumber = serial;
        return part;
    }
    // OwnerName is filled in because a save without it is refused; the test of that refusal blanks
    // it again.
    static ConsignmentRecord consignment(const char16_t* product, const char16_t* serial)
    {
        ConsignmentRecord record;
        record.ProductID = product;
        record.SerialNumber = serial;
        record.OwnerName = u"Owner";
        return record;
    }
};

TEST_F(ProductPartRecordTest, ANewUnitIsInStockAndRoundTrips)
{
    // Neither stock nor consignment flag is set here, so the Y and N in the row below are what a
    // new unit gets by itself.
    ProductPartRecord part = unit(u"p1", u"SN-1");
    part.RentalStartDateTime = u"20240101120000";
    tyxString error;
    ASSERT_EQ(part.save(error), 1) << error;
    EXPECT_EQ(single("SELECT ProductID, SerialNumber, IsInStock, IsConsignment, RentalStartDateTime FROM ProductPart"),
              "p1|SN-1|Y|N|20240101120000");

    ProductPartRecord found;
    // The key and the serial are both given in another case than stored, so the lookup must ignore
    // case in each.
    ASSERT_EQ(found.findByProductAndSerial(u"P1", u"sn-1"), 1);
    EXPECT_EQ(found.getUid(), part.getUid());
    EXPECT_TRUE(found.IsInStock);
    found.IsInStock = false;
    ASSERT_EQ(found.save(error), 1) << "an edit with the same serial passes both checks: " << error;
    EXPECT_EQ(single("SELECT IsInStock FROM ProductPart"), "N");
    ASSERT_EQ(found.findBySerialNumber(u"SN-1"), 1);
    EXPECT_FALSE(found.IsInStock);
}

TEST_F(ProductPartRecordTest, SerialNumbersBelongToOneProductAmongActiveUnits)
{
    ProductPartRecord first = unit(u"p1", u"SN-1");
    tyxString error;
    ASSERT_EQ(first.save(error), 1) << error;

    struct Case {
        const char16_t* product;
        const char16_t* serial;
        int result;
        const char16_t* message;
    };
    // The same serial gives a different text depending on who holds it: sn-1 under p2 belongs to
    // another product, under p1 it is a duplicate. Case makes no difference to product or serial.
    const Case cases[] = {
        {u"p1", u"", 0, u"SerialNumber is not set"},
        {u"", u"SN-9", 0, u"Product ID is not set"},
        {u"p2", u"sn-1", 0, u"This Serial Number is assigned to another product"},
        {u"p1", u"SN-1", 0, u"This Serial Number already exists for this product"},
        {u"P1", u"sn-1", 0, u"This Serial Number already exists for this product"},
        {u"p1", u"SN-2", 1, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.product).toUtf8() + "/" + tyxString(c.serial).toUtf8());
        ProductPartRecord part = unit(c.product, c.serial);
        // The last case expects an empty text after a run of refusals, so no earlier message may
        // be left in the shared string.
        error = tyxString();
        EXPECT_EQ(part.save(error), c.result);
        EXPECT_EQ(error, c.message);
    }

    // Deactivating keeps the row but takes it out of the uniqueness check, so SN-1 can then go to
    // p2.
    ASSERT_EQ(ProductPartRecord::deactivate(first.getUid()), 1);
    ProductPartRecord reuse = unit(u"p2", u"SN-1");
    EXPECT_EQ(reuse.save(error), 1) << "a deactivated unit frees its serial number: " << error;
}

TEST_F(ProductPartRecordTest, SetInStockReachesInactiveUnitsAndIgnoresEmptyKeys)
{
    ProductPartRecord part = unit(u"p1", u"SN-1");
    tyxString error;
    ASSERT_EQ(part.save(error), 1) << error;
    ASSERT_EQ(ProductPartRecord::deactivate(part.getUid()), 1);

    EXPECT_EQ(ProductPartRecord::setInStock(u"p1", u"SN-1", 0), 1);
    EXPECT_EQ(single("SELECT IsInStock FROM ProductPart"), "N");
    // An empty serial or product counts as success but matches nothing. Both calls ask for 1, so a
    // Y afterwards would mean that an empty key had reached the unit.
    EXPECT_EQ(ProductPartRecord::setInStock(u"p1", u"", 1), 1);
    EXPECT_EQ(ProductPartRecord::setInStock(u"", u"SN-1", 1), 1);
    EXPECT_EQ(single("SELECT IsInStock FROM ProductPart"), "N");
    EXPECT_EQ(ProductPartRecord::setInStock(u"p1", u"SN-1", 1), 1);
    EXPECT_EQ(single("SELECT IsInStock FROM ProductPart"), "Y");
}

TEST_F(ProductPartRecordTest, ConsignmentPerUnitOrPerProduct)
{
    struct Step {
        ConsignmentRecord record;
        int result;
        const char16_t* message;
    };
    ConsignmentRecord unowned = consignment(u"p1", u"A");
    unowned.OwnerName = tyxString();
    // The steps build on each other, so their order matters. Units A and B of p1 can be consigned
    // side by side, but then neither "a" nor p1 as a whole is accepted. For p2 the whole product
    // goes in once and is refused the second time. Three rows remain.
    const Step steps[] = {
        {consignment(u"", u"A"), 0, u"Product ID is not set"},
        {unowned, 0, u"Owner Name is not set"},
        {consignment(u"p1", u"A"), 1, u""},
        {consignment(u"p1", u"B"), 1, u""},
        {consignment(u"p1", u"a"), 0, u"The specified Product is already on consignment"},
        {consignment(u"p1", u""), 0, u"The specified Product is already on consignment"},
        {consignment(u"p2", u""), 1, u""},
        {consignment(u"p2", u""), 0, u"The specified Product is already on consignment"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(utf8(step.record.ProductID + u"/" + step.record.SerialNumber));
        ConsignmentRecord record = step.record;
        tyxString error;
        EXPECT_EQ(record.save(error), step.result);
        EXPECT_EQ(error, step.message);
    }
    EXPECT_EQ(single("SELECT COUNT(*) FROM Consignment"), "3");

    ConsignmentRecord found;
    ASSERT_EQ(found.findByProductAndSerial(u"p1", u"b"), 1);
    found.MinimumSellingPrice = 19.5;
    tyxString error;
    ASSERT_EQ(found.save(error), 1) << error;
    EXPECT_EQ(single("SELECT printf('%.2f', MinimumSellingPrice) FROM Consignment WHERE SerialNumber = 'B'"), "19.50");
    // Unlike a deactivated unit, a removed consignment leaves no row: the count has no filter on
    // active rows and falls from 3 to 2.
    EXPECT_EQ(ConsignmentRecord::remove(found.getUid()), 1);
    EXPECT_EQ(found.findByProductAndSerial(u"p1", u"B"), 0);
    EXPECT_EQ(single("SELECT COUNT(*) FROM Consignment"), "2");
}
