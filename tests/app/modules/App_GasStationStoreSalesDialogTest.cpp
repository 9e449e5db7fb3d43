// A day's store sales per product over a real shop database: what the grid shows of the
// stored day, which rows a save writes, and the failures that must leave the day alone,
// read back with plain SELECTs.
#include "DaySheetFixture.h"

#include "app/modules/gas/App_GasStationStoreSalesDialog.h"

#include <string>
#include <vector>

namespace {

using Sheet = App_GasStationStoreSalesDialog;

// Rows for a day are stored through storeSale, the sheet is opened on that day by runSheet with a
// list of steps, and storedDay reads back what the table then holds. The steps run in order while
// the sheet is open, checking cells, entering values and pressing buttons, and runSheet's result
// tells whether the sheet was saved. Messages raised on the way collect in shown, which the tests
// compare or expect to be empty.
class StoreSalesEntry : public DaySheetFixture {
protected:
    void storeSale(const std::string& key, const tyxString& product, const std::string& quantity,
                   const std::string& amount, const std::string& date = day)
    {
        store("GasStationStoreSale", key, "ProductID, Quantity, Amount",
              "'" + product.toUtf8() + "', " + quantity + ", " + amount, date);
    }
    // "product|quantity|amount" of the date by product name.
    std::vector<std::string> storedDay(const std::string& date = day)
    {
        // The left join keeps a row whose product cannot be found, and isactive is not looked at,
        // so a deactivated product's row is still seen. Sorting by quantity as well gives a second
        // row of the same product a fixed place.
        return plainRows("SELECT p.Name, s.Quantity, s.Amount FROM GasStationStoreSale s LEFT JOIN Product p ON "
                         "p.tyxuid = s.ProductID WHERE s.EntryDate = '" + date + "' ORDER BY p.Name, s.Quantity");
    }
};

TEST_F(StoreSalesEntry, StoresARowExactlyWhenItsWholePartIsAtLeastOneWithItsTextAsTyped)
{
    // The quantity alone decides. 2.5 has the whole part 1 or more and is stored as 2.5; 0.5 has
    // the whole part 0, so Bread loses its stored row in spite of the amount 9. A blank quantity
    // counts as none, for Candy as for Grape, while Eggs with quantity 1 is kept with an amount of
    // 0.
    struct Case {
        const char16_t* product;
        const char* storedQuantity; // null: no stored row
        const char* storedAmount;
        const char* shown;          // "quantity|amount|average" when the sheet opens
        const char16_t* quantity;   // null: untouched
        const char16_t* amount;
        const char* kept;           // the stored row after each save, null: none
    } cases[] = {
        {u"Apple", "3.7", "12.34", "3.7|12.34|", nullptr, nullptr, "Apple|3.7|12.34"},
        {u"Bread", "2", "5", "2|5.00|", u"0.5", u"9", nullptr},
        {u"Candy", nullptr, nullptr, "0|0|", u"", u"4", nullptr},
        {u"Donut", nullptr, nullptr, "0|0|", u"2.5", u"10.5", "Donut|2.5|10.5"},
        {u"Eggs", nullptr, nullptr, "0|0|", u"1", u"0", "Eggs|1|0"},
        {u"Fig", "100.5", "201", "100.5|201.00|", nullptr, nullptr, "Fig|100.5|201"},
        {u"Grape", "1", "3", "1|3.00|", u"", u"3", nullptr},
    };
    std::vector<Step> script;
    std::vector<std::string> expected;
    int stored = 0;
    for (const Case& c : cases) {
        const std::string name = tyxString(c.product).toUtf8();
        const tyxString key = addProduct(c.product);
        if (c.storedQuantity != nullptr)
            storeSale("S" + std::to_string(++stored), key, c.storedQuantity, c.storedAmount);
        // Captured by value, since name is gone by the time the script runs. Each check comes
        // after the edits of the products before it, so it also shows that those edits left this
        // row alone.
        script.push_back(with<Sheet>([c, name](Sheet& sheet) {
            EXPECT_EQ(cells(sheet, name, {"Quantity", "Amount", "AveragePrice"}), c.shown) << name;
        }));
        if (c.quantity != nullptr) {
            script.push_back(setCell(name, "Quantity", c.quantity));
            script.push_back(setCell(name, "Amount", c.amount));
        }
        // The cases are in alphabetical order, which is the order storedDay returns; a new one
        // must be put in its place by name.
        if (c.kept != nullptr)
            expected.push_back(c.kept);
    }
    // A product gone from the list keeps its row, and so does the next day.
    const tyxString gone = addProduct(u"Zucchini");
    storeSale("S90", gone, "4", "8");
    deactivate("Product", gone);
    storeSale("S91", gone, "6", "9", nextDay);
    expected.push_back("Zucchini|4|8");
    // The save comes last, after all edits, so a single save has to write, keep and drop rows
    // together.
    script.push_back(pressSave());

    EXPECT_TRUE(runSheet<Sheet>(script));
    EXPECT_EQ(storedDay(), expected);
    // Saved again untouched: the same rows, one per product.
    EXPECT_TRUE(runSheet<Sheet>({pressSave()}));
    EXPECT_EQ(storedDay(), expected);
    EXPECT_EQ(storedDay(nextDay), (std::vector<std::string>{"Zucchini|6|9"}));
    EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(StoreSalesEntry, TypingShowsTheAverageOverTheWholeQuantity)
{
    // Apple has no stored row, Bread opens with one, and Candy is not touched at all.
    addProduct(u"Apple");
    storeSale("S1", addProduct(u"Bread"), "3.7", "12.34");
    storeSale("S2", addProduct(u"Candy"), "12", "30");
    // The typed amount is divided by the quantity cut to its whole part: 12.3 / 3 = 4.10 for 3.7,
    // 10 / 4 = 2.50 for both 4 and 4.9, 10 / 3 = 3.33 for 3.5. A quantity of 0 gives 0.00 rather
    // than a division by zero. Until something is typed in the row the average stays blank.
    const bool saved = runSheet<Sheet>({
        with<Sheet>([](Sheet& sheet) { EXPECT_EQ(cell(sheet, "Bread", "AveragePrice"), ""); }),
        typeInto("Bread", "Amount", u"12.3"),
        with<Sheet>([](Sheet& sheet) { EXPECT_EQ(cell(sheet, "Bread", "AveragePrice"), "4.10"); }),
        typeInto("Apple", "Quantity", u"4"),
        typeInto("Apple", "Amount", u"10"),
        with<Sheet>([](Sheet& sheet) { EXPECT_EQ(cell(sheet, "Apple", "AveragePrice"), "2.50"); }),
        typeInto("Apple", "Quantity", u"4.9"),
        with<Sheet>([](Sheet& sheet) { EXPECT_EQ(cell(sheet, "Apple", "AveragePrice"), "2.50"); }),
        typeInto("Apple", "Amount", u"7"),
        typeInto("Apple", "Quantity", u"0"),
        with<Sheet>([](Sheet& sheet) { EXPECT_EQ(cell(sheet, "Apple", "AveragePrice"), "0.00"); }),
        typeInto("Apple", "Amount", u"10"),
        typeInto("Apple", "Quantity", u"3.5"),
        with<Sheet>([](Sheet& sheet) { EXPECT_EQ(cell(sheet, "Apple", "AveragePrice"), "3.33"); }),
        snapshot("store-sales"),
        pressSave(),
    });
    EXPECT_TRUE(saved);
    // Only the average uses the whole part; the quantities are stored as 3.5 and 3.7.
    EXPECT_EQ(storedDay(), (std::vector<std::string>{"Apple|3.5|10", "Bread|3.7|12.3", "Candy|12|30"}));
}

TEST_F(StoreSalesEntry, AFailedSaveLeavesTheDayAsItWasAndTheSheetOpen)
{
    // The table field names where the day's row is found afterwards, since removeTable moves the
    // table to the name ending in Away. It is not moved back, so that case must stay last.
    struct Case {
        const char* what;
        bool refuseInsert; // else the table is gone once the sheet is open
        const char* table;
    } cases[] = {{"a refused insert", true, "GasStationStoreSale"}, {"no table", false, "GasStationStoreSaleAway"}};
    const tyxString apple = addProduct(u"Apple");
    // Stored before the loop, because the trigger of the first case would refuse this insert too.
    storeSale("S1", apple, "3.7", "12.34");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.refuseInsert)
            refuseInserts("GasStationStoreSale");
        shown.clear();
        const bool saved = runSheet<Sheet>({
            [this, c](tyxWindow&, native::WindowHandle) {
                // Runs as the first step, when the sheet has already read the day, so it is the
                // save that meets the missing table.
                if (!c.refuseInsert)
                    removeTable("GasStationStoreSale");
            },
            setCell("Apple", "Quantity", u"5"),
            pressSave(),
            stillOpen(),
            pressCancel(),
        });
        EXPECT_FALSE(saved);
        // An assertion rather than an expectation, because the next check reads shown[0].
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].rfind("Save Error: Error saving the changes: ", 0), 0u) << shown[0];
        EXPECT_EQ(plainRows(std::string("SELECT ProductID, Quantity, Amount FROM ") + c.table),
                  (std::vector<std::string>{apple.toUtf8() + "|3.7|12.34"}));
        // Without this the second case would still have the trigger on its table, and its failure
        // could have either cause.
        if (c.refuseInsert)
            exec("DROP TRIGGER refuse_GasStationStoreSale");
    }
}

TEST_F(StoreSalesEntry, WithoutAnActiveProductTheSheetSaysSoAndCloses)
{
    deactivate("Product", addProduct(u"Apple"));
    // No step closes the sheet, so it has to end by itself and report that nothing was saved.
    EXPECT_FALSE(runSheet<Sheet>({}));
    EXPECT_EQ(shown, (std::vector<std::string>{
                         ": You have not setup any products yet, please do so before attempting to enter your "
                         "store sales"}));
}

} // namespace
