/*
 * Checks how a tax rate change is kept as history: saving an altered record ends the row in force
 * with yesterday's date and starts a new one from today. The tests load the current row, change a
 * rate, save, and then compare the number of rows and their dates. They also cover records that no
 * longer match the row in force, records without a key, and a table where no row is in force.
 */
#include "OrderFixture.h"

namespace {

class TaxRateRecordTest : public OrderFixture {
protected:
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. If the load
    // fails, the test is marked failed and goes on with the record as it is.
    TaxRateRecord current()
    {
        TaxRateRecord record;
        EXPECT_EQ(record.loadCurrent(), 1);
        return record;
    }
    // Writes a row with the key OLD and no end date, which makes it the one in force.
    void seed(const char* rate1)
    {
        exec(std::string("INSERT INTO TaxRate (tyxuid, TaxEffectiveDate, Tax1Rate, Tax2Rate, Tax3Rate, "
                         "lastupdatetime) VALUES ('OLD', '20250101', '") +
             rate1 + "', '1', '0', '000000000')");
    }
    static std::string yesterday()
    {
        tyxString day = todayYYYYMMDD();
        // Steps the date back in place, hence the local copy.
        previousDay(day);
        return day.toUtf8();
    }
};

TEST_F(TaxRateRecordTest, AChangeOfACentStartsANewRowAndEndsTheOldOne)
{
    struct Case {
        const char16_t* rate1;
        int rows;
    };
    // The limit is one cent: 8.251 differs from 8.25 by 0.001 and keeps the row, 8.26 starts a new
    // one. In doubles 8.26 - 8.25 falls just under 0.01, so a plain comparison with 0.01 would
    // miss it.
    const std::vector<Case> cases = {{u"8.25", 1}, {u"8.250", 1}, {u"8.251", 1}, {u"8.26", 2}, {u"8.30", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.rate1));
        exec("DELETE FROM TaxRate");
        seed("8.25");
        TaxRateRecord record = current();
        record.Tax1Rate = c.rate1;
        tyxString error;
        EXPECT_EQ(record.save(error), 1) << utf8(error);
        EXPECT_EQ(count("TaxRate"), c.rows);
        if (c.rows == 2) {
            // The old row ends the day before the new one starts, so no day has two rates or none.
            EXPECT_EQ(single("SELECT TaxEndDate FROM TaxRate WHERE tyxuid = 'OLD'"), yesterday());
            EXPECT_DOUBLE_EQ(current().Tax1Rate.toDouble(), tyxString(c.rate1).toDouble());
            EXPECT_EQ(utf8(current().TaxEffectiveDate), today());
        }
    }
}

TEST_F(TaxRateRecordTest, AChangeThatCannotBeStoredIsNotASuccess)
{
    seed("8.25");
    // Both records are loaded before either is saved, so the save below leaves this one pointing
    // at an ended row.
    TaxRateRecord stale = current();
    TaxRateRecord record = current();
    record.Tax1Rate = u"9";
    tyxString error;
    ASSERT_EQ(record.save(error), 1);

    // The same rates from an ended row ask for nothing; edited ones are refused.
    EXPECT_EQ(stale.save(error), 1);
    stale.Tax1Rate = u"10";
    error = tyxString();
    EXPECT_EQ(stale.save(error), 0);
    EXPECT_FALSE(error.isEmpty());
    TaxRateRecord unknown = current();
    // A key that is not in the table is refused; it is not treated as a new record.
    unknown.tyxuid = u"gone";
    unknown.Tax1Rate = u"11";
    EXPECT_EQ(unknown.save(error), 0);
    EXPECT_EQ(count("TaxRate"), 2);
    // The server gives a decimal with its two places.
    EXPECT_EQ(utf8(current().Tax1Rate), onMariaDb() ? "9.00" : "9");

    // A record without a key always starts a row; a second change the same day ends the
    // first change's row with yesterday's date.
    TaxRateRecord fresh;
    fresh.Tax1Rate = u"9";
    ASSERT_EQ(fresh.save(error), 1);
    EXPECT_EQ(count("TaxRate"), 3);
    // One row stays open after three saves that each started or ended something would not be
    // enough: the load below must also pick the newest.
    EXPECT_EQ(count("TaxRate", "TaxEndDate IS NULL OR TaxEndDate = ''"), 1);
    EXPECT_EQ(utf8(current().getUid()), utf8(fresh.getUid()));
}

TEST_F(TaxRateRecordTest, NoRowInForceLoadsNothing)
{
    TaxRateRecord record;
    record.Tax1Rate = u"5";
    EXPECT_EQ(record.loadCurrent(), 0);
    // The 5 set beforehand must not survive a load that finds nothing, or it could pass for a rate
    // in force.
    EXPECT_TRUE(record.Tax1Rate.isEmpty());
    exec("INSERT INTO TaxRate (tyxuid, TaxEffectiveDate, TaxEndDate, Tax1Rate) VALUES ('E', '20240101', "
         "'20241231', '7')");
    EXPECT_EQ(record.loadCurrent(), 0);
}

} // namespace
