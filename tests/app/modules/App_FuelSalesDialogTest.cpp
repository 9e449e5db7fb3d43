// A day's fuel sales per tank over a real shop database: the tank rows and what they show
// of the stored day, the rows a save writes and keeps, and the failures that must leave the
// day alone, read back with plain SELECTs.
#include "DaySheetFixture.h"

#include "app/modules/gas/App_FuelSalesDialog.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Sheet = App_FuelSalesDialog;

const std::vector<std::string> figures{"Volume", "SalesAmount", "StickReading", "AveragePricePerGallon"};

class FuelSalesEntry : public DaySheetFixture {
protected:
    void SetUp() override
    {
        DaySheetFixture::SetUp();
        if (HasFatalFailure())
            return;
        regular = addFuelType(u"Regular");
        premium = addFuelType(u"Premium");
    }
    void storeSale(const std::string& key, const tyxString& tank, const std::string& values,
                   const std::string& date = day, const std::string& stamp = "20261201000000")
    {
        store("FuelSale", key, "TankID, FuelTypeID, Gallons, Amount, StickReading",
              "'" + tank.toUtf8() + "', " + values, date, stamp);
    }
    // "tank|fuel type|gallons|amount|stick reading" of the date by tank number.
    std::vector<std::string> storedDay(const std::string& date = day)
    {
        return plainRows("SELECT t.TankNo, COALESCE(f.Name, s.FuelTypeID), s.Gallons, s.Amount, s.StickReading "
                         "FROM FuelSale s LEFT JOIN FuelTank t ON t.tyxuid = s.TankID LEFT JOIN FuelType f ON "
                         "f.tyxuid = s.FuelTypeID WHERE s.EntryDate = '" + date + "' ORDER BY t.TankNo, s.Gallons");
    }
    tyxString regular, premium;
};

TEST_F(FuelSalesEntry, StoresARowExactlyWhenTheVolumesWholePartIsAtLeastOneWithItsTextAsTyped)
{
    struct Case {
        const char16_t* tank;
        bool premiumGrade;
        const char* stored; // "gallons, amount, stick reading", null: no stored row
        const char* shown;  // the figures when the sheet opens
        const char16_t* volume; // null: untouched
        const char16_t* amount;
        const char16_t* stick;
        const char* kept; // the stored row after each save, null: none
    } cases[] = {
        {u"1", false, "100.5, 201, 1000.75", "100.5|201.00|1000.75|2.00", nullptr, nullptr, nullptr,
         "1|Regular|100.5|201|1000.75"},
        {u"2", false, "3, 9, 10", "3|9.00|10.00|3.00", u"0.5", u"9", u"800", nullptr},
        {u"3", true, nullptr, "0|0.00|0.00|0.00", u"", u"4", u"700", nullptr},
        {u"4", true, nullptr, "0|0.00|0.00|0.00", u"12.5", u"40", u"650.5", "4|Premium|12.5|40|650.5"},
        {u"5", true, "0.5, 3, 7", "0.5|3.00|7.00|0.00", nullptr, nullptr, nullptr, nullptr},
    };
    std::vector<Step> script;
    std::vector<std::string> expected;
    int stored = 0;
    for (const Case& c : cases) {
        const std::string caption =
            "TANK " + tyxString(c.tank).toUtf8() + (c.premiumGrade ? " - PREMIUM" : " - REGULAR");
        const tyxString key = addTank(c.tank, c.premiumGrade ? premium : regular);
        // The stored fuel type is not the tank's: a save writes the tank's own.
        if (c.stored != nullptr)
            storeSale("F" + std::to_string(++stored), key, std::string("'OLD', ") + c.stored);
        script.push_back(with<Sheet>([c, caption](Sheet& sheet) {
            EXPECT_EQ(cells(sheet, caption, figures), c.shown) << caption;
        }));
        if (c.volume != nullptr) {
            script.push_back(setCell(caption, "Volume", c.volume));
            script.push_back(setCell(caption, "SalesAmount", c.amount));
            script.push_back(setCell(caption, "StickReading", c.stick));
        }
        if (c.kept != nullptr)
            expected.push_back(c.kept);
    }
    // A tank gone from the list keeps its row, and so does the next day; the first tank's
    // older row of the day goes with the rewrite.
    const tyxString gone = addTank(u"9", regular);
    storeSale("F90", gone, "'" + regular.toUtf8() + "', 4, 8, 9");
    storeSale("F91", gone, "'" + regular.toUtf8() + "', 6, 9, 9", nextDay);
    deactivate("FuelTank", gone);
    expected.push_back("9|Regular|4|8|9");
    script.push_back(pressSave());

    EXPECT_TRUE(runSheet<Sheet>(script));
    EXPECT_EQ(storedDay(), expected);
    EXPECT_TRUE(runSheet<Sheet>({pressSave()}));
    EXPECT_EQ(storedDay(), expected);
    EXPECT_EQ(storedDay(nextDay), (std::vector<std::string>{"9|Regular|6|9|9"}));
    EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(FuelSalesEntry, TheOpeningAverageDividesByTheStoredVolumeAndTypingByItsWholePart)
{
    const tyxString tank = addTank(u"1", regular);
    // Two rows of the tank on the day: the one read last (the older) is shown, and a save
    // leaves one.
    storeSale("F1", tank, "'" + regular.toUtf8() + "', 50, 60, 70", day, "20261201120000");
    storeSale("F2", tank, "'" + regular.toUtf8() + "', 100.5, 201, 300", day, "20261201000000");
    const bool saved = runSheet<Sheet>({
        with<Sheet>([](Sheet& sheet) {
            EXPECT_EQ(cells(sheet, "TANK 1 - REGULAR", figures), "100.5|201.00|300.00|2.00");
            EXPECT_EQ(sheet.getGrid().getColumns()[0].captionLines, (std::vector<tyxString>{u"Gallons"}));
            EXPECT_EQ(sheet.getGrid().getColumns()[3].captionLines,
                      (std::vector<tyxString>{u"Avg Price/", u"Gallon"}));
        }),
        typeInto("TANK 1 - REGULAR", "SalesAmount", u"201"),
        with<Sheet>([](Sheet& sheet) { EXPECT_EQ(cell(sheet, "TANK 1 - REGULAR", "AveragePricePerGallon"), "2.01"); }),
        typeInto("TANK 1 - REGULAR", "Volume", u"0.9"),
        with<Sheet>([](Sheet& sheet) { EXPECT_EQ(cell(sheet, "TANK 1 - REGULAR", "AveragePricePerGallon"), "0.00"); }),
        typeInto("TANK 1 - REGULAR", "StickReading", u"5"),
        typeInto("TANK 1 - REGULAR", "Volume", u"4"),
        with<Sheet>([](Sheet& sheet) { EXPECT_EQ(cell(sheet, "TANK 1 - REGULAR", "AveragePricePerGallon"), "50.25"); }),
        pressSave(),
    });
    EXPECT_TRUE(saved);
    EXPECT_EQ(storedDay(), (std::vector<std::string>{"1|Regular|4|201|5"}));
}

TEST_F(FuelSalesEntry, AFailedSaveLeavesTheDayAsItWasAndTheSheetOpen)
{
    struct Case {
        const char* what;
        bool refuseInsert; // else the table is gone once the sheet is open
        const char* table;
    } cases[] = {{"a refused insert", true, "FuelSale"}, {"no table", false, "FuelSaleAway"}};
    const tyxString tank = addTank(u"1", regular);
    storeSale("F1", tank, "'" + regular.toUtf8() + "', 100.5, 201, 300");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.refuseInsert)
            refuseInserts("FuelSale");
        shown.clear();
        const bool saved = runSheet<Sheet>({
            [this, c](tyxWindow&, native::WindowHandle) {
                if (!c.refuseInsert)
                    removeTable("FuelSale");
            },
            setCell("TANK 1 - REGULAR", "Volume", u"5"),
            pressSave(),
            stillOpen(),
            pressCancel(),
        });
        EXPECT_FALSE(saved);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].rfind("Save Error: Error saving the fuel sales: ", 0), 0u) << shown[0];
        EXPECT_EQ(plainRows(std::string("SELECT TankID, Gallons, Amount FROM ") + c.table),
                  (std::vector<std::string>{tank.toUtf8() + "|100.5|201"}));
        if (c.refuseInsert)
            exec("DROP TRIGGER refuse_FuelSale");
    }
}

TEST_F(FuelSalesEntry, WithoutAnActiveTankTheGridSaysSoAndASaveWritesNothing)
{
    const tyxString tank = addTank(u"1", regular);
    storeSale("F1", tank, "'" + regular.toUtf8() + "', 100.5, 201, 300");
    deactivate("FuelTank", tank);
    const bool saved = runSheet<Sheet>({
        with<Sheet>([](Sheet& sheet) {
            EXPECT_TRUE(sheet.getGrid().getRows().empty());
            EXPECT_EQ(sheet.getTitle().toUtf8(), "Fuel Sales for 12/01/2026");
        }),
        snapshot("fuel-sales-without-tanks"),
        pressSave(),
        stillOpen(),
        pressCancel(),
    });
    EXPECT_FALSE(saved);
    EXPECT_EQ(shown, (std::vector<std::string>{std::string(": ") + tyxString(Sheet::noTanksText()).toUtf8()}));
    EXPECT_EQ(storedDay(), (std::vector<std::string>{"1|Regular|100.5|201|300"}));
}

} // namespace
