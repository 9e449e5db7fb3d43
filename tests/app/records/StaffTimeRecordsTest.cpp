/*
 * Saves, finds, changes and removes clock, payroll, carrier and time-off records against a real
 * database and compares both the returned messages and the stored rows. Refusals are tested with
 * tables of cases in which an empty message stands for a successful save. Where a record's own
 * methods cannot produce a state, such as a chosen update time or a lower-case flag, the tests
 * write it with direct SQL and then load it through the record. Each test starts with its own
 * SetUp, so the row counts it expects include only rows it saved itself.
 */
#include "app/records/ClockInOutRecord.h"
#include "app/records/EmployeeTimeOffRecord.h"
#include "app/records/PayrollRecord.h"
#include "app/records/SMSCarrierRecord.h"

#include "RecordsFixture.h"

#include "framework/core/DateTimeText.h"

class StaffTimeRecordsTest : public RecordsFixture {
protected:
    // Runs before every test; the four tables are created after the base fixture has done its own
    // set-up.
    void SetUp() override
    {
        RecordsFixture::SetUp();
        createTables<ClockInOutRecord, PayrollRecord, SMSCarrierRecord, EmployeeTimeOffRecord>();
    }

    // Returns an unsaved record with only the clock-in side filled. The date is a tyxString so
    // that both a literal and the result of todayYYYYMMDD() can be passed.
    static ClockInOutRecord clocking(const char16_t* employee, const tyxString& date, const char16_t* time)
    {
        ClockInOutRecord record;
        record.ClockedInEmployeeID = employee;
        record.ClockInDate = date;
        record.ClockInTime = time;
        return record;
    }
};

// The clock-out fields are never set here, and a save must succeed without them.
TEST_F(StaffTimeRecordsTest, ClockingChecksOnlyTheClockInSide)
{
    struct Case {
        const char16_t* employee;
        const char16_t* date;
        const char16_t* time;
        const char16_t* message; // empty: saved
        // The time the record holds after the save: trimmed when it was saved, unchanged when it
        // was refused.
        const char16_t* keptTime;
    };
    // The first case has three wrong values and must report the employee, which fixes the order of
    // the checks. Dates are judged by length, not by digits: "2024010" has seven characters and is
    // refused, while "abcdefgh" has eight and is saved.
    const Case cases[] = {
        {u"", u"2024010", u"x", u"Employee ID is not set", u"x"},
        {u"E1", u"2024010", u"0900", u"Invalid Clock-In date", u"0900"},
        {u"E1", u"20240105", u"09:00", u"Invalid Clock-In time", u"09:00"},
        {u"E1", u" 20240105 ", u" 0900 ", u"", u"0900"},
        {u"E1", u"abcdefgh", u"0900", u"", u"0900"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(tyxString(c.date) + u"/" + c.time));
        ClockInOutRecord record = clocking(c.employee, c.date, c.time);
        tyxString error;
        // The first character of an empty message is the terminating zero, so an empty message
        // expects 1 and any other expects 0.
        EXPECT_EQ(record.save(error), *c.message ? 0 : 1);
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(record.ClockInTime, c.keptTime);
    }
    // Only the last two cases may have left a row. The three empty fields at the end are the
    // clock-out columns.
    EXPECT_EQ(rows("SELECT ClockInDate, ClockInTime, ClockOutDate, ClockOutTime, ClockedOutEmployeeID "
                   "FROM ClockInOutRecord ORDER BY NativeID"),
              (std::vector<std::string>{"20240105|0900|||", "abcdefgh|0900|||"}));
}

// The search covers one employee and the current day, and prefers the entry updated last.
TEST_F(StaffTimeRecordsTest, TodaysClockingIsFoundNewestFirstAndRemovedForGood)
{
    tyxString error;
    ClockInOutRecord yesterday = clocking(u"E1", u"20000101", u"0800");
    ASSERT_EQ(yesterday.save(error), 1) << error;
    ClockInOutRecord found;
    EXPECT_EQ(found.findTodayForEmployee(u"E1"), 0) << "an earlier day still open is not today's";

    // The saved records are kept because their uids are needed for the removal below.
    std::vector<ClockInOutRecord> today;
    for (const char16_t* time : {u"0900", u"1300"}) {
        today.push_back(clocking(u"E1", todayYYYYMMDD(), time));
        ASSERT_EQ(today.back().save(error), 1) << error;
    }
    // Update times are set by hand so that the order does not depend on how quickly the two saves
    // followed each other. The 1300 entry becomes the newer one.
    exec("UPDATE ClockInOutRecord SET lastupdatetime = '20240101000000' WHERE ClockInTime = '0900'");
    exec("UPDATE ClockInOutRecord SET lastupdatetime = '20240102000000' WHERE ClockInTime = '1300'");
    // Saved as "E1" and found as "e1": the employee is matched without regard to case.
    ASSERT_EQ(found.findTodayForEmployee(u"e1"), 1);
    EXPECT_EQ(found.ClockInTime, u"1300");
    EXPECT_EQ(found.findTodayForEmployee(u"E2"), 0);

    // Removes the 1300 entry, so the search must fall back to 0900. Two rows remain, that one and
    // the entry of 2000, which shows that the row is deleted and not merely marked.
    EXPECT_EQ(ClockInOutRecord::remove(today[1].getUid()), 1);
    ASSERT_EQ(found.findTodayForEmployee(u"E1"), 1);
    EXPECT_EQ(found.ClockInTime, u"0900");
    EXPECT_EQ(single("SELECT COUNT(*) FROM ClockInOutRecord"), "2");
}

// The labour list reads a month of clock records by clock-in date, oldest first, a page
// at a time: its count, first page and next page come from the clock-in date's index, in
// the index's order, never from a scan and sort of every record.
TEST_F(StaffTimeRecordsTest, LabourListReadsTheClockInDateIndex)
{
    // The plan text checked below is SQLite's own.
    SQLITE_ONLY();
    const std::string month = " WHERE ClockInDate>='20261201' and ClockInDate<='20261227' and (isActive<>'N' "
                              "COLLATE NOCASE or isActive IS NULL  )";
    const std::string order = " ORDER BY ClockInDate ASC, NativeID ASC LIMIT 50";
    // Continues after the last row of a page instead of skipping rows by number. After date
    // 20261210 and NativeID 500, row 501 of the same date and any row of 20261211 follow, but row
    // 500 does not come again.
    const std::string next = " AND (ClockInDate > '20261210' OR (ClockInDate = '20261210' AND NativeID > 500))";
    for (const std::string& query : {"SELECT count(*) FROM ClockInOutRecord" + month,
                                     "SELECT * FROM ClockInOutRecord" + month + order,
                                     "SELECT * FROM ClockInOutRecord" + month + next + order}) {
        SCOPED_TRACE(query);
        // Each plan row also carries its step numbers, so the checks search within the text
        // instead of comparing it whole.
        const std::vector<std::string> plan = rows("EXPLAIN QUERY PLAN " + query);
        ASSERT_FALSE(plan.empty());
        EXPECT_NE(plan[0].find("SEARCH ClockInOutRecord USING INDEX ClockInOutRecord_ClockInDate"), std::string::npos)
            << plan[0];
        // SQLite names a temporary B-tree when it has to sort; no step of the plan may mention
        // one.
        for (const std::string& step : plan)
            EXPECT_EQ(step.find("TEMP B-TREE"), std::string::npos) << step;
    }
}

// A missing employee is refused, but a single blank is accepted and stored as it is. The time-off
// record, by contrast, refuses a blank employee.
TEST_F(StaffTimeRecordsTest, PayrollStoresItsNinePairsAndTakesTheEmployeeAsHeld)
{
    SQLITE_ONLY();
    PayrollRecord payroll;
    tyxString error;
    EXPECT_EQ(payroll.save(error), 0);
    EXPECT_EQ(error, u"EmployeeID is not set");
    payroll.EmployeeID = u" ";
    payroll.PaymentDate = u"20240131";
    payroll.GrossPay = 1000;
    // Has three decimals on purpose: the amount must come back as 812.46 when the record is
    // loaded.
    payroll.NetPay = 812.455;
    payroll.Deductions[0] = {u"Federal tax", 150};
    payroll.Deductions[1] = {u"Pension", 37.5};
    ASSERT_EQ(payroll.save(error), 1) << error;

    // Builds one SQL expression that joins all nine pairs as name:amount with semicolons between
    // them. A pair that was never set shows as ":0.00".
    std::string pairs;
    for (int i = 1; i <= 9; ++i)
        pairs += (i > 1 ? " || ';' || " : "") + std::string("Deduction") + std::to_string(i) + "Name || ':' || " +
                 "printf('%.2f', Deduction" + std::to_string(i) + "Amount)";
    EXPECT_EQ(single("SELECT EmployeeID || '|' || printf('%.2f|%.2f', GrossPay, NetPay) || '|' || " + pairs +
                     " FROM PayrollRecord"),
              " |1000.00|812.46|Federal tax:150.00;Pension:37.50;:0.00;:0.00;:0.00;:0.00;:0.00;:0.00;:0.00");

    // Fills the last pair directly in the table, to show that loading reaches index 8 of the
    // array.
    exec("UPDATE PayrollRecord SET Deduction9Name = 'Union', Deduction9Amount = 4");
    PayrollRecord loaded;
    // A leftover name in a slot that is empty in the row: loading must clear it, or a reused
    // record would mix two payrolls.
    loaded.Deductions[4].Name = u"stale";
    ASSERT_EQ(loaded.findByUid(payroll.getUid()), 1);
    EXPECT_EQ(loaded.Deductions[1].Name, u"Pension");
    EXPECT_DOUBLE_EQ(loaded.Deductions[1].Amount, 37.5);
    EXPECT_TRUE(loaded.Deductions[4].Name.isEmpty());
    EXPECT_EQ(loaded.Deductions[8].Name, u"Union");
    EXPECT_DOUBLE_EQ(loaded.Deductions[8].Amount, 4);
    EXPECT_DOUBLE_EQ(loaded.NetPay, 812.46);
    EXPECT_EQ(PayrollRecord::remove(payroll.getUid()), 1);
    EXPECT_EQ(single("SELECT COUNT(*) FROM PayrollRecord"), "0");
}

// Name and domain are required and the prefix is optional. Deactivating keeps the row but hides it
// from the finder.
TEST_F(StaffTimeRecordsTest, CarrierNeedsNameAndDomainAndIsOnlyDeactivated)
{
    struct Case {
        const char16_t* name;
        const char16_t* domain;
        const char16_t* message;
    };
    const Case cases[] = {
        {u" ", u"", u"Carrier name is not set"},
        {u"Tele", u"   ", u"Domain name not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.message));
        SMSCarrierRecord carrier;
        carrier.CarrierName = c.name;
        carrier.EmailDomain = c.domain;
        tyxString error;
        EXPECT_EQ(carrier.save(error), 0);
        EXPECT_EQ(error, c.message);
        // In the second case the name is filled, so the three blanks of the domain must have
        // become empty: trimming happens even when the save is refused.
        EXPECT_TRUE(carrier.CarrierName.isEmpty() || carrier.EmailDomain.isEmpty()) << "the tested text is trimmed";
    }

    SMSCarrierRecord carrier;
    carrier.CarrierName = u"  Tele Mobile ";
    carrier.EmailDomain = u"sms.example.com";
    tyxString error;
    ASSERT_EQ(carrier.save(error), 1) << "an empty prefix is fine: " << error;
    EXPECT_EQ(single("SELECT CarrierName || '|' || Prefix || '|' || EmailDomain FROM SMSCarrier"),
              "Tele Mobile||sms.example.com");
    EXPECT_EQ(SMSCarrierRecord::deactivate(carrier.getUid()), 1);
    SMSCarrierRecord found;
    EXPECT_EQ(found.findByUid(carrier.getUid()), 0);
    // Saving a deactivated carrier returns 0 and leaves the passed text alone. A caller must
    // therefore go by the return value, since the text may be left from an earlier call.
    error = u"as passed";
    EXPECT_EQ(carrier.save(error), 0);
    EXPECT_EQ(error, u"as passed");
    EXPECT_EQ(single("SELECT COUNT(*) FROM SMSCarrier WHERE isactive = 'N'"), "1");
}

TEST_F(StaffTimeRecordsTest, TimeOffDatesMustHaveEightCharactersAndRunForward)
{
    struct Case {
        const char16_t* employee;
        const char16_t* start;
        const char16_t* back;
        const char16_t* message; // empty: saved
    };
    // The return date must be strictly later, so equal dates are refused. Eight letters pass the
    // length check and count as 0: as a start before 20240110 they are accepted, but as both dates
    // they compare 0 with 0 and are refused.
    const Case cases[] = {
        {u" ", u"x", u"y", u"Employee ID is not set"},
        {u"E1", u"2024011", u"20240120", u"Start Date must be in the format YYYYMMDD"},
        {u"E1", u"20240110", u"2024012", u"Return Date must be in the format YYYYMMDD"},
        {u"E1", u"20240110", u"20240110", u"Start Date must be earlier than the Return Date"},
        {u"E1", u"20240111", u"20240110", u"Start Date must be earlier than the Return Date"},
        {u"E1", u"abcdefgh", u"abcdefgh", u"Start Date must be earlier than the Return Date"},
        {u"E1", u"20240109", u"20240110", u""},
        {u"E1", u"abcdefgh", u"20240110", u""}, // eight letters count as 0
        {u"E1", u" 20240101", u"20240102 ", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(tyxString(c.start) + u" to " + c.back));
        EmployeeTimeOffRecord record;
        record.EmployeeID = c.employee;
        record.StartDate = c.start;
        record.ReturnDate = c.back;
        tyxString error;
        EXPECT_EQ(record.save(error), *c.message ? 0 : 1);
        EXPECT_EQ(error, c.message);
    }
    EXPECT_EQ(single("SELECT COUNT(*) FROM EmployeeTimeOff"), "3");
    // The newest row is the padded case: both dates were trimmed to eight characters before being
    // stored.
    EXPECT_EQ(single("SELECT StartDate || ReturnDate FROM EmployeeTimeOff ORDER BY NativeID DESC"),
              "2024010120240102");
}

TEST_F(StaffTimeRecordsTest, TimeOffDaysAndTakenFlag)
{
    EmployeeTimeOffRecord record;
    record.EmployeeID = u"E1";
    record.StartDate = u"20240101";
    record.ReturnDate = u"20240108";
    record.VacationDays = 5;
    // Exactly as many characters as the Note column is declared to hold.
    record.Note = tyxString(std::u16string(256, u'n').c_str());
    tyxString error;
    ASSERT_EQ(record.save(error), 1) << error;
    EXPECT_EQ(single("SELECT VacationDays || '|' || IsTaken || '|' || length(Note) FROM EmployeeTimeOff"), "5|N|256");

    // Loading must also cope with a lower-case flag and an amount written with decimals, giving 1
    // and 5.
    exec("UPDATE EmployeeTimeOff SET VacationDays = '5.00', IsTaken = 'y'");
    EmployeeTimeOffRecord loaded;
    ASSERT_EQ(loaded.findByUid(record.getUid()), 1);
    EXPECT_EQ(loaded.VacationDays, 5);
    EXPECT_EQ(loaded.IsTaken, 1);
    EXPECT_EQ(loaded.Note.length(), 256);
    EXPECT_EQ(EmployeeTimeOffRecord::remove(record.getUid()), 1);
    EXPECT_EQ(loaded.findByUid(record.getUid()), 0);
}
