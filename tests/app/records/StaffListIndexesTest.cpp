#include "app/records/SchemaCreation.h"

#include "RecordsFixture.h"

// The payroll and labour lists open on a month of years of entries in date order, fifty
// at a time; the time-off list on a range of start dates; the register reads one pay date;
// the schedule every employee's rows of one day or one employee's week. Each must come
// from an index: a dated window in the index's order (a date's index holds the row id
// after the date) without sorting the month, the time-off range counted from its index
// alone, the day's or the employee's rows without reading every schedule row.
class StaffListIndexesTest : public RecordsFixture {};

TEST_F(StaffListIndexesTest, StaffListsReadTheirIndexes)
{
    ASSERT_TRUE(createAllTables(database.get()));
    if (onMariaDb()) {
        EXPECT_EQ(indexColumns("PayrollRecord", "PayrollRecord_PaymentDate"), "PaymentDate");
        EXPECT_EQ(indexColumns("ClockInOutRecord", "ClockInOutRecord_ClockInDate"), "ClockInDate");
        EXPECT_EQ(indexColumns("EmployeeTimeOff", "EmployeeTimeOff_StartDate_isactive"), "StartDate,isactive");
        EXPECT_NE(single("SELECT GROUP_CONCAT(COLUMN_NAME) FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = "
                         "DATABASE() AND TABLE_NAME = 'EmployeeSchedule' AND SEQ_IN_INDEX = 1 AND COLUMN_NAME = "
                         "'DayName'"),
                  "<none>");
        return;
    }
    const std::string active = " and (isActive<>'N' COLLATE NOCASE or isActive IS NULL  )";
    const auto range = [&](const std::string& column) {
        return " WHERE " + column + ">='20261201' and " + column + "<='20261227'" + active;
    };
    const std::string window = " LIMIT 50 OFFSET 0";
    const std::string later = " LIMIT 50 OFFSET 4000";
    const std::string payOrder = " ORDER BY PaymentDate ASC, NativeID ASC";
    const std::string clockOrder = " ORDER BY ClockInDate ASC, NativeID ASC";
    const std::vector<IndexPlanCase> cases = {
        // A date's index holds the row id after the date: the range comes in the list's
        // order.
        {"SELECT count(*) FROM PayrollRecord" + range("PaymentDate"),
         "SEARCH PayrollRecord USING INDEX PayrollRecord_PaymentDate (PaymentDate>? AND PaymentDate<?)", false},
        {"SELECT * FROM PayrollRecord" + range("PaymentDate") + payOrder + window,
         "SEARCH PayrollRecord USING INDEX PayrollRecord_PaymentDate (PaymentDate>? AND PaymentDate<?)", false},
        {"SELECT * FROM PayrollRecord" + range("PaymentDate") + payOrder + later,
         "SEARCH PayrollRecord USING INDEX PayrollRecord_PaymentDate (PaymentDate>? AND PaymentDate<?)", false},
        // The register: every entry of the date, whatever its isactive.
        {"SELECT * FROM PayrollRecord WHERE PaymentDate = '20261225'",
         "SEARCH PayrollRecord USING INDEX PayrollRecord_PaymentDate (PaymentDate=?)", false},
        {"SELECT count(*) FROM ClockInOutRecord" + range("ClockInDate"),
         "SEARCH ClockInOutRecord USING INDEX ClockInOutRecord_ClockInDate (ClockInDate>? AND ClockInDate<?)", false},
        {"SELECT * FROM ClockInOutRecord" + range("ClockInDate") + clockOrder + window,
         "SEARCH ClockInOutRecord USING INDEX ClockInOutRecord_ClockInDate (ClockInDate>? AND ClockInDate<?)", false},
        {"SELECT * FROM ClockInOutRecord" + range("ClockInDate") + clockOrder + later,
         "SEARCH ClockInOutRecord USING INDEX ClockInOutRecord_ClockInDate (ClockInDate>? AND ClockInDate<?)", false},
        // The time off of the range, newest update first: the range's few rows are sorted.
        {"SELECT count(*) FROM EmployeeTimeOff" + range("StartDate"),
         "SEARCH EmployeeTimeOff USING COVERING INDEX EmployeeTimeOff_StartDate_isactive", false},
        {"SELECT * FROM EmployeeTimeOff" + range("StartDate") +
             " ORDER BY lastupdatedate DESC, lastupdatetime DESC, NativeID DESC" + window,
         "SEARCH EmployeeTimeOff USING INDEX EmployeeTimeOff_StartDate", true},
        {"SELECT * FROM EmployeeSchedule WHERE DayName='Monday' COLLATE NOCASE" + active +
             " ORDER BY lastupdatetime DESC, NativeID DESC",
         "SEARCH EmployeeSchedule USING INDEX EmployeeSchedule_DayName_nocase (DayName=?)", false},
        {"SELECT * FROM EmployeeSchedule WHERE EmployeeID='K1' COLLATE NOCASE" + active +
             " ORDER BY DayNumber ASC, NativeID ASC",
         "SEARCH EmployeeSchedule USING INDEX EmployeeSchedule_EmployeeID_nocase (EmployeeID=?)", true},
    };
    expectIndexPlans(cases);
}
