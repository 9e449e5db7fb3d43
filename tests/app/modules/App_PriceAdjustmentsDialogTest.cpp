// A day's package price adjustments per product over a real shop database: the amounts
// computed while typing and stored by a save, the rows a save writes and keeps, and the
// failures that must leave the day alone, read back with plain SELECTs.
#include "DaySheetFixture.h"

#include "app/modules/gas/App_PriceAdjustmentsDialog.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Sheet = App_PriceAdjustmentsDialog;

class PriceAdjustmentEntry : public DaySheetFixture {
protected:
    // "product|quantity|price|per package|package price|calculated|charged|adjustment".
    std::vector<std::string> storedDay(const std::string& date = day)
    {
        return plainRows("SELECT p.Name, a.Quantity, a.PricePerUnit, a.QuantityPerPackage, a.PackagePrice, "
                         "a.CalculatedAmount, a.SaleAmount, a.AdjustmentAmount FROM PriceAdjustment a LEFT JOIN "
                         "Product p ON p.tyxuid = a.ProductID WHERE a.EntryDate = '" + date +
                         "' ORDER BY p.Name, a.Quantity");
    }
    void storeAdjustment(const std::string& key, const tyxString& product, const std::string& values,
                         const std::string& date = day)
    {
        store("PriceAdjustment", key,
              "ProductID, Quantity, PricePerUnit, QuantityPerPackage, PackagePrice, CalculatedAmount, SaleAmount, "
              "AdjustmentAmount",
              "'" + product.toUtf8() + "', " + values, date);
    }
};

const std::vector<std::string> computed{"CalculatedAmount", "AdjustmentAmount"};

TEST_F(PriceAdjustmentEntry, ComputesTheAdjustmentWhileTypingAndStoresTheRowsWithAWholeQuantity)
{
    struct Case {
        const char16_t* product;
        const char16_t* quantity;
        const char16_t* price;
        const char16_t* perPackage;
        const char16_t* packagePrice;
        const char* shown; // calculated|adjustment after typing
        const char* kept;  // the stored row after the save, null: none
    } cases[] = {
        {u"Five", u"5", u"1.00", u"2", u"1.50", "5.00|-1.00", "Five|5|1|2|1.5|5|4|-1"},
        {u"Four", u"4", u"1.00", u"2", u"1.50", "4.00|-1.00", "Four|4|1|2|1.5|4|3|-1"},
        {u"NoPackage", u"3", u"2", u"0", u"5", "6.00|0.00", "NoPackage|3|2|0|5|6|6|0"},
        {u"EmptyPackage", u"3", u"2", u"", u"5", "6.00|0.00", "EmptyPackage|3|2|0|5|6|6|0"},
        {u"HalfPackage", u"3", u"1", u"0.5", u"1", "3.00|0.00", "HalfPackage|3|1|0.5|1|3|3|0"},
        {u"Half", u"0.5", u"2", u"0", u"0", "1.00|0.00", nullptr},
        // The package rule counts the whole units only: 2 of 2.5 make one package.
        {u"TwoAndHalf", u"2.5", u"2", u"2", u"3", "5.00|-2.00", "TwoAndHalf|2.5|2|2|3|5|3|-2"},
    };
    std::vector<Step> script;
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        const std::string name = tyxString(c.product).toUtf8();
        const tyxString key = addProduct(c.product);
        // A stored row of the day is replaced, or removed when the quantity is below one.
        storeAdjustment("A" + name, key, "9, 9, 0, 0, 81, 81, 0");
        script.push_back(typeInto(name, "Quantity", c.quantity));
        script.push_back(typeInto(name, "PricePerUnit", c.price));
        script.push_back(typeInto(name, "QuantityPerPackage", c.perPackage));
        script.push_back(typeInto(name, "PackagePrice", c.packagePrice));
        script.push_back(
            with<Sheet>([c, name](Sheet& sheet) { EXPECT_EQ(cells(sheet, name, computed), c.shown) << name; }));
        if (c.kept != nullptr)
            expected.push_back(c.kept);
    }
    const tyxString gone = addProduct(u"Zucchini");
    storeAdjustment("AZ", gone, "4, 1, 0, 0, 4, 4, 0");
    storeAdjustment("AZ2", gone, "6, 1, 0, 0, 6, 6, 0", nextDay);
    deactivate("Product", gone);
    expected.push_back("Zucchini|4|1|0|0|4|4|0");
    std::sort(expected.begin(), expected.end());
    script.push_back(snapshot("price-adjustments"));
    script.push_back(pressSave());
    EXPECT_TRUE(runSheet<Sheet>(script));
    EXPECT_EQ(storedDay(), expected);

    // Opened again, every stored value shows as stored, so a save of the untouched day
    // writes the same rows once more, one per product.
    EXPECT_TRUE(runSheet<Sheet>({
        with<Sheet>([](Sheet& sheet) {
            EXPECT_EQ(cells(sheet, "TwoAndHalf", {"Quantity", "PricePerUnit", "CalculatedAmount", "QuantityPerPackage",
                                                  "PackagePrice", "AdjustmentAmount"}),
                      "2.5|2.00|5.00|2.00|3.00|-2.00");
            EXPECT_EQ(cells(sheet, "Half", {"Quantity", "CalculatedAmount"}), "0|0");
        }),
        pressSave(),
    }));
    EXPECT_EQ(storedDay(), expected);
    EXPECT_EQ(storedDay(nextDay), (std::vector<std::string>{"Zucchini|6|1|0|0|6|6|0"}));
    EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(PriceAdjustmentEntry, AFailedSaveLeavesTheDayAsItWasAndTheSheetOpen)
{
    struct Case {
        const char* what;
        bool refuseInsert; // else the table is gone once the sheet is open
        const char* table;
    } cases[] = {{"a refused insert", true, "PriceAdjustment"}, {"no table", false, "PriceAdjustmentAway"}};
    const tyxString apple = addProduct(u"Apple");
    storeAdjustment("A1", apple, "2.5, 2, 0, 0, 5, 5, 0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.refuseInsert)
            refuseInserts("PriceAdjustment");
        shown.clear();
        const bool saved = runSheet<Sheet>({
            [this, c](tyxWindow&, native::WindowHandle) {
                if (!c.refuseInsert)
                    removeTable("PriceAdjustment");
            },
            setCell("Apple", "Quantity", u"5"),
            pressSave(),
            stillOpen(),
            pressCancel(),
        });
        EXPECT_FALSE(saved);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].rfind("Save Error: Error saving the changes: ", 0), 0u) << shown[0];
        EXPECT_EQ(plainRows(std::string("SELECT ProductID, Quantity, CalculatedAmount FROM ") + c.table),
                  (std::vector<std::string>{apple.toUtf8() + "|2.5|5"}));
        if (c.refuseInsert)
            exec("DROP TRIGGER refuse_PriceAdjustment");
    }
}

TEST_F(PriceAdjustmentEntry, WithoutAnActiveProductTheSheetSaysSoAndCloses)
{
    deactivate("Product", addProduct(u"Apple"));
    EXPECT_FALSE(runSheet<Sheet>({}));
    EXPECT_EQ(shown, (std::vector<std::string>{
                         ": You have not setup any products yet, please do so before attempting to enter your "
                         "price adjustments"}));
}

} // namespace
