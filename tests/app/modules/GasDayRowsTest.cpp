// The day entries' shared rules, and the rewrite of a day's rows read back with plain
// SELECTs: only the listed keys are replaced, a moved invoice takes the rest along, and a
// refused write or a missing table leaves the stored rows as they were.
#include "GasFixture.h"

#include "app/modules/gas/GasDayRows.h"

#include <string>
#include <vector>

namespace {

using namespace gasday;

// A quantity is worth storing once its whole part reaches 1, so "0.99" counts as 0 and is left
// out, while "3.7" counts as 3 and is stored.
TEST(GasDayRules, QuantitiesCountByTheirWholePart)
{
    struct Case {
        const char16_t* text;
        int whole;
    } cases[] = {{u"3.7", 3}, {u"1", 1}, {u"0.99", 0}, {u"", 0}, {u"  12abc", 12}, {u"-2", -2}, {u".5", 0}};
    // Reading is lenient: leading blanks are skipped and it stops at the first character that is
    // no digit, so "  12abc" gives 12. Text with no digit before the point, such as ".5" or "",
    // gives 0, and "-2" keeps its sign.
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.text).toUtf8());
        EXPECT_EQ(wholePart(c.text), c.whole);
        EXPECT_EQ(isStoredQuantity(c.text), c.whole >= 1);
    }
    // The divisor is the whole part too: 201 / 100 is 2.01, where dividing by 100.5 would give 2.
    // A divisor whose whole part is 0 gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(averagePerWhole(u"201", u"100.5"), 2.01);
    EXPECT_DOUBLE_EQ(averagePerWhole(u"10", u"0.5"), 0.0);
    EXPECT_DOUBLE_EQ(averagePerWhole(u"10", u""), 0.0);
}

TEST(GasDayRules, StoredValuesShowEveryDecimalTheyHave)
{
    struct Case {
        double value;
        int decimals;
        const char* shown;
    } cases[] = {{3.7, 0, "3.7"},        {100, 0, "100"},      {1000.75, 0, "1000.75"},
                 {10.5, 2, "10.50"},     {10.555, 2, "10.555"}, {2.544, 6, "2.544000"},
                 {-1, 2, "-1.00"},       {0.1234567, 0, "0.123457"}};
    for (const Case& c : cases)
        EXPECT_EQ(storedNumberText(c.value, c.decimals).toUtf8(), c.shown) << c.value;
}

// Later underscores belong to the invoice number, so "S1_A_1" gives "S1" and "A_1". Both sides
// must hold text, or the value is refused.
TEST(GasDayRules, AnInvoiceValueSplitsAtItsFirstUnderscore)
{
    struct Case {
        const char16_t* value;
        bool splits;
        const char* supplier;
        const char* invoice;
    } cases[] = {{u"S1_100", true, "S1", "100"}, {u"S1_A_1", true, "S1", "A_1"}, {u"S1_", false, "", ""},
                 {u"_100", false, "", ""},       {u"S1", false, "", ""},         {u"", false, "", ""}};
    for (const Case& c : cases) {
        tyxString supplier, invoice;
        EXPECT_EQ(splitInvoiceValue(c.value, supplier, invoice), c.splits) << tyxString(c.value).toUtf8();
        // After a refusal the two output strings are not compared, so the empty texts in the table
        // are mere fillers.
        if (c.splits) {
            EXPECT_EQ(supplier.toUtf8(), c.supplier);
            EXPECT_EQ(invoice.toUtf8(), c.invoice);
        }
    }
}

// The stored rows cover the fates a rewrite can give a row: P1 is listed and written again, P2 is
// listed but not written, GONE is not listed, and A4 lies on another day.
class GasDayRewrite : public GasFixture {
protected:
    void SetUp() override
    {
        GasFixture::SetUp();
        // A fatal failure in the base SetUp leaves just that function, so without this return the
        // inserts would run on a half-prepared fixture.
        if (HasFatalFailure())
            return;
        struct Stored {
            const char* key;
            const char* product;
            const char* date;
            const char* quantity;
        } stored[] = {{"A1", "P1", "20261201", "1"},
                      {"A2", "P2", "20261201", "2"},
                      {"A3", "GONE", "20261201", "3.7"},
                      {"A4", "P1", "20261202", "4"}};
        for (const Stored& s : stored)
            exec(std::string("INSERT INTO GasStationStoreSale (tyxuid, isactive, lastupdatedate, lastupdatetime, "
                             "ProductID, EntryDate, Quantity, Amount) VALUES ('") +
                 s.key + "', 'Y', '20261201', '20261201000000', '" + s.product + "', '" + s.date + "', " + s.quantity +
                 ", 5)");
    }
    static std::vector<tyxStringPair> sale(const char16_t* product, const char16_t* date, const char16_t* quantity)
    {
        return {{u"ProductID", product}, {u"EntryDate", date}, {u"Quantity", quantity}, {u"Amount", u"9"}};
    }
    // Sorting keeps the comparison independent of the order the rows were inserted in, and
    // plainRows lets 2.50 and 2.5 compare equal on both engines.
    std::vector<std::string> day(const std::string& date)
    {
        return plainRows("SELECT ProductID, Quantity FROM GasStationStoreSale WHERE EntryDate = '" + date +
                    "' ORDER BY ProductID, Quantity");
    }
    DayRewrite storeSales(const char16_t* date)
    {
        DayRewrite rewrite;
        rewrite.table = u"GasStationStoreSale";
        rewrite.scope = {RecordsetFilter(u"EntryDate", u"=", date)};
        rewrite.keyColumn = u"ProductID";
        // "p1" is in lower case on purpose: the stored P1 must match it regardless of case, or its
        // old row would remain beside the new one.
        rewrite.listedKeys = {u"p1", u"P2", u"P3"};
        rewrite.rows = {sale(u"P1", date, u"2.5"), sale(u"P3", date, u"7")};
        return rewrite;
    }
};

TEST_F(GasDayRewrite, ReplacesTheListedKeysOfTheDayOnlyAndOnce)
{
    tyxString error;
    // The second save meets the rows the first one wrote. Without removing them first, P1 and P3
    // would each appear twice.
    for (int save = 0; save < 2; ++save)
        ASSERT_TRUE(rewriteRows(database.get(), storeSales(u"20261201"), error)) << error.toUtf8();
    // P2 was listed and not written again; GONE was never listed and stays; the next day is untouched.
    EXPECT_EQ(day("20261201"), (std::vector<std::string>{"GONE|3.7", "P1|2.5", "P3|7"}));
    EXPECT_EQ(day("20261202"), (std::vector<std::string>{"P1|4"}));
}

TEST_F(GasDayRewrite, EveryRowOfTheScopeGoesWithoutAKeyColumn)
{
    DayRewrite rewrite = storeSales(u"20261201");
    // With no key column the listed keys no longer narrow the removal, so GONE goes as well.
    rewrite.keyColumn = tyxString();
    tyxString error;
    ASSERT_TRUE(rewriteRows(database.get(), rewrite, error)) << error.toUtf8();
    EXPECT_EQ(day("20261201"), (std::vector<std::string>{"P1|2.5", "P3|7"}));
}

TEST_F(GasDayRewrite, TheRowsThatStayTakeTheKeptValues)
{
    // An invoice moved to another day: its unlisted rows move along.
    DayRewrite rewrite = storeSales(u"20261201");
    rewrite.rows = {sale(u"P1", u"20261203", u"2.5"), sale(u"P3", u"20261203", u"7")};
    // The scope still selects the old day while the new rows carry the new date. GONE is not among
    // those rows, so this value is what moves it.
    rewrite.keptRowValues = {{u"EntryDate", u"20261203"}};
    tyxString error;
    ASSERT_TRUE(rewriteRows(database.get(), rewrite, error)) << error.toUtf8();
    EXPECT_TRUE(day("20261201").empty());
    EXPECT_EQ(day("20261203"), (std::vector<std::string>{"GONE|3.7", "P1|2.5", "P3|7"}));
}

TEST_F(GasDayRewrite, AFailureChangesNothingAndGivesTheDatabasesReason)
{
    const std::vector<std::string> before = day("20261201");
    tyxString error;
    // The trigger refuses inserts but not deletes, so any removal done before the refused insert
    // has to be undone for the day to read as before.
    refuseInserts("GasStationStoreSale");
    EXPECT_FALSE(rewriteRows(database.get(), storeSales(u"20261201"), error));
    EXPECT_NE(error.toUtf8().find("the day is closed"), std::string::npos) << error.toUtf8();
    EXPECT_EQ(day("20261201"), before);

    removeTable("GasStationStoreSale");
    // Cleared so that the check below cannot pass on the message left by the first failure.
    error = tyxString();
    EXPECT_FALSE(rewriteRows(database.get(), storeSales(u"20261201"), error));
    EXPECT_FALSE(error.isEmpty());
    // removeTable renames the table instead of dropping it, so the rows can still be read under
    // the new name.
    EXPECT_EQ(plainRows("SELECT ProductID, Quantity FROM GasStationStoreSaleAway WHERE EntryDate = '20261201' "
                        "ORDER BY ProductID, Quantity"),
              before);
}

} // namespace
