/*
 * Exercises the records of a fuel station: grades, tanks and pumps as setup data, and the daily
 * sales and price adjustments. The setup records are saved, found by name or number and
 * deactivated, with the stored columns read back by SQL. Package pricing is a pure calculation and
 * is tested as a table of numbers without touching a row. The daily records are loaded from rows
 * inserted by SQL, to show how empty amounts are read.
 */
#include "app/records/DailyIncomeRecord.h"
#include "app/records/FuelPumpRecord.h"
#include "app/records/FuelPurchaseRecord.h"
#include "app/records/FuelSaleRecord.h"
#include "app/records/FuelTankRecord.h"
#include "app/records/FuelTypeRecord.h"
#include "app/records/PriceAdjustmentRecord.h"

#include "RecordsFixture.h"

#include <cmath>

class FuelRecordsTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        createTables<FuelTypeRecord, FuelTankRecord, FuelPumpRecord, FuelSaleRecord, FuelPurchaseRecord,
                     DailyIncomeRecord, PriceAdjustmentRecord>();
    }
};

TEST_F(FuelRecordsTest, SetupRecordsCheckTheirKeyFieldsFirst)
{
    struct Case {
        const char* what;
        int result;
        tyxString error;
        const char16_t* message;
    };
    std::vector<Case> cases;
    // Takes the record by value, so the save works on a copy: the tank tried first without a
    // number can be given one and tried again. The result and message are kept and compared after
    // the last run.
    const auto run = [&cases](const char* what, auto record) {
        tyxString error;
        const int result = record.save(error);
        cases.push_back({what, result, error, nullptr});
    };
    FuelTypeRecord type;
    type.Code = u"U91";
    run("type without name", type);
    FuelTankRecord tank;
    run("tank without number or grade", tank);
    tank.TankNo = u"1";
    run("tank without grade", tank);
    FuelPumpRecord pump;
    // A single blank counts as no pump number.
    pump.PumpNo = u" ";
    run("pump without number", pump);
    // In the order of the runs above. The first tank lacks both number and grade and reports the
    // number, which shows that the number is checked first.
    const char16_t* const expected[] = {u"Name is not set", u"Tank Number is not set", u"Fuel Type is not set",
                                        u"Pump number is not set"};
    ASSERT_EQ(cases.size(), 4u);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(cases[i].result, 0);
        EXPECT_EQ(cases[i].error, expected[i]);
    }
    // The sum of the three counts is 0 only if none of the refused saves wrote a row.
    EXPECT_EQ(single("SELECT (SELECT COUNT(*) FROM FuelType) + (SELECT COUNT(*) FROM FuelTank) + "
                     "(SELECT COUNT(*) FROM FuelPump)"),
              "0");
}

TEST_F(FuelRecordsTest, GradeTakesItsNameAsCodeAndDeactivatedRowsAreGone)
{
    FuelTypeRecord type;
    type.Name = u"Unleaded";
    type.IsBlended = 1;
    type.Blend1Percent = 60;
    tyxString error;
    ASSERT_EQ(type.save(error), 1) << error;
    // The code was left empty, so the save filled it with the name, in the record as well as in
    // the row.
    EXPECT_EQ(type.Code, u"Unleaded");
    EXPECT_EQ(single("SELECT Code, Name, IsBlended, printf('%.2f', Blend1Percent) FROM FuelType"),
              "Unleaded|Unleaded|Y|60.00");

    FuelTankRecord tank;
    tank.TankNo = u"T1";
    tank.FuelTypeID = type.getUid();
    tank.TankVolume = u"10,000 gal";
    ASSERT_EQ(tank.save(error), 1) << error;
    FuelPumpRecord pump;
    pump.PumpNo = u"P1";
    ASSERT_EQ(pump.save(error), 1) << error;

    FuelTypeRecord foundType;
    FuelTankRecord foundTank;
    FuelPumpRecord foundPump;
    // Grades and tanks are found whatever the case: "UNLEADED" finds "Unleaded" and "t1" finds
    // "T1".
    ASSERT_EQ(foundType.findByName(u"UNLEADED"), 1);
    EXPECT_EQ(foundType.IsBlended, 1);
    ASSERT_EQ(foundTank.findByTankNo(u"t1"), 1);
    EXPECT_EQ(foundTank.TankVolume, u"10,000 gal");
    ASSERT_EQ(foundPump.findByPumpNo(u"P1"), 1);

    EXPECT_EQ(FuelTypeRecord::deactivate(type.getUid()), 1);
    EXPECT_EQ(FuelTankRecord::deactivate(tank.getUid()), 1);
    EXPECT_EQ(FuelPumpRecord::deactivate(pump.getUid()), 1);
    // After deactivation neither the name or number nor the key finds the record.
    EXPECT_EQ(foundType.findByName(u"Unleaded"), 0);
    EXPECT_EQ(foundType.findByUid(type.getUid()), 0);
    EXPECT_EQ(foundTank.findByTankNo(u"T1"), 0);
    EXPECT_EQ(foundTank.findByUid(tank.getUid()), 0);
    EXPECT_EQ(foundPump.findByPumpNo(u"P1"), 0);
    EXPECT_EQ(foundPump.findByUid(pump.getUid()), 0);
    // A marker text: saving a record whose row was deactivated returns 0 but leaves the message
    // untouched, so a caller cannot rely on the message to notice this refusal.
    error = u"as passed";
    EXPECT_EQ(type.save(error), 0);
    EXPECT_EQ(tank.save(error), 0);
    EXPECT_EQ(pump.save(error), 0);
    EXPECT_EQ(error, u"as passed");
}

TEST_F(FuelRecordsTest, TankNumberIsStoredAsTyped)
{
    // A blank around the number is part of it: " 7" is another tank than "7".
    const char16_t* const numbers[] = {u" 7", u"7", u" T 2"};
    for (const char16_t* number : numbers) {
        SCOPED_TRACE(utf8(tyxString(number)));
        FuelTankRecord tank;
        tank.TankNo = number;
        tank.FuelTypeID = u"F1";
        tyxString error;
        ASSERT_EQ(tank.save(error), 1) << utf8(error);
        EXPECT_EQ(tank.TankNo, tyxString(number));
        // The length is read as well, so a lost blank shows in the number too: " 7" must come back
        // as " 7|2" and "7" as "7|1".
        EXPECT_EQ(single("SELECT TankNo, LENGTH(TankNo) FROM FuelTank WHERE tyxuid = '" + utf8(tank.getUid()) + "'"),
                  utf8(tyxString(number)) + "|" + std::to_string(tyxString(number).length()));
    }
}

TEST_F(FuelRecordsTest, InitialInventoryIsStoredUnroundedWithSixDecimals)
{
    SQLITE_ONLY();
    struct Case {
        double inventory;
        const char* stored;
    };
    // The value -0.004 would become zero if it were rounded to cents, and 1250.123456 needs all
    // six decimals. Zero and negative inventories are accepted.
    const Case cases[] = {{1250.5, "1250.500000"}, {0, "0.000000"}, {1250.123456, "1250.123456"}, {-0.004, "-0.004000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        exec("DELETE FROM FuelTank");
        FuelTankRecord tank;
        tank.TankNo = u"T1";
        tank.FuelTypeID = u"F1";
        tank.InitialInventory = c.inventory;
        tyxString error;
        ASSERT_EQ(tank.save(error), 1) << error;
        EXPECT_EQ(single("SELECT printf('%.6f', InitialInventory) FROM FuelTank"), c.stored);
        FuelTankRecord loaded;
        ASSERT_EQ(loaded.findByTankNo(u"T1"), 1);
        EXPECT_DOUBLE_EQ(loaded.InitialInventory, c.inventory);
    }
}

TEST_F(FuelRecordsTest, PackagePricingAsATable)
{
    struct Case {
        double quantity, unitPrice, perPackage, packagePrice;
        double calculated, sale, adjustment;
    };
    // In the first case 25 units hold two packages of 10: 2 x 8.00 plus 5 x 1.00 is 21.00, and
    // 21.00 less the calculated 25.00 gives -4.00. With 25.5 units the sale stays 21.00 because
    // the half unit is left out of it, so the adjustment is -4.50. Package sizes are cut to whole
    // units, 10.9 to 10 and 0.5 to 0, and a size of zero or less means the plain unit price. For
    // -25 the parts are -2 packages and -5 loose, so -21.00.
    const Case cases[] = {
        {25, 1.00, 10, 8.00, 25.00, 21.00, -4.00},   // two packages and five loose
        {25.5, 1.00, 10, 8.00, 25.50, 21.00, -4.50}, // the fraction is priced only in the calculated amount
        {5, 1.00, 10, 8.00, 5.00, 5.00, 0},          // no whole package
        {30, 1.00, 10, 8.00, 30.00, 24.00, -6.00},   // whole packages only
        {25, 1.00, 0, 8.00, 25.00, 25.00, 0},        // no package pricing
        {25, 1.00, -3, 8.00, 25.00, 25.00, 0},
        {25, 1.00, 0.5, 8.00, 25.00, 25.00, 0}, // a package of under one unit: priced as without packages
        {25, 1.00, 10.9, 8.00, 25.00, 21.00, -4.00}, // the package size counts in whole units
        {-25, 1.00, 10, 8.00, -25.00, -21.00, 4.00}, // a negative quantity keeps its sign in the remainder
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.quantity << " x " << c.unitPrice << ", " << c.perPackage << " per "
                                        << c.packagePrice);
        // Both results come back through reference arguments. They start at -1, which no case
        // expects, so a path that forgets to set one of them fails.
        double calculated = -1;
        double sale = -1;
        const double adjustment =
            PriceAdjustmentRecord::calculate(c.quantity, c.unitPrice, c.perPackage, c.packagePrice, calculated, sale);
        EXPECT_DOUBLE_EQ(calculated, c.calculated);
        EXPECT_DOUBLE_EQ(sale, c.sale);
        EXPECT_DOUBLE_EQ(adjustment + 0.0, c.adjustment);
        EXPECT_FALSE(std::isnan(adjustment));
    }
}

TEST_F(FuelRecordsTest, DailyRowsLoadEmptyAmountsAsZero)
{
    SQLITE_ONLY();
    // Amount is an empty text and Gallons is NULL, two kinds of missing number that must both load
    // as 0. SQLite accepts an empty text in a numeric column.
    exec("INSERT INTO FuelSale (tyxuid, isactive, TankID, EntryDate, Amount, Gallons, StickReading) "
         "VALUES ('k1', 'Y', 'T1', '20240105', '', NULL, '12.5')");
    FuelSaleRecord sale;
    // Set beforehand to show that loading overwrites the field with 0 and does not merely skip an
    // empty column.
    sale.Amount = 99;
    ASSERT_TRUE(loadFirstRow(sale));
    EXPECT_EQ(sale.getUid(), u"k1");
    EXPECT_EQ(sale.TankID, u"T1");
    EXPECT_EQ(sale.Amount, 0);
    EXPECT_EQ(sale.Gallons, 0);
    EXPECT_DOUBLE_EQ(sale.StickReading, 12.5);

    exec("INSERT INTO PriceAdjustment (tyxuid, isactive, ProductID, Quantity, SaleAmount, AdjustmentAmount) "
         "VALUES ('k2', 'Y', 'P1', 25, 21, -4)");
    PriceAdjustmentRecord adjustment;
    ASSERT_TRUE(loadFirstRow(adjustment));
    EXPECT_EQ(adjustment.ProductID, u"P1");
    EXPECT_DOUBLE_EQ(adjustment.SaleAmount, 21);
    EXPECT_DOUBLE_EQ(adjustment.AdjustmentAmount, -4);
    // The insert names no PackagePrice, so the column is empty in the row and loads as 0.
    EXPECT_EQ(adjustment.PackagePrice, 0);
}
