#include "app/records/SchemaCreation.h"

#include "RecordsFixture.h"

// The salon's slot search reads one day's bookings, 21 days in turn, among years of them;
// a customer's history lists that customer's bookings in date order, fifty at a time. Each
// must come from an index: the day's rows without reading every booking, the history's
// windows in the index's order (the row id follows the date in it) without a sort.
class ServiceListIndexesTest : public RecordsFixture {};

TEST_F(ServiceListIndexesTest, SalonListsReadTheirIndexes)
{
    ASSERT_TRUE(createAllTables(database.get()));
    if (onMariaDb()) {
        EXPECT_EQ(indexColumns("Appointment", "Appointment_AppointmentDate"), "AppointmentDate");
        EXPECT_EQ(indexColumns("Appointment", "Appointment_CustomerID_AppointmentDate"), "CustomerID,AppointmentDate");
        return;
    }
    const std::string active = " (isActive<>'N' COLLATE NOCASE or isActive IS NULL  )";
    const std::string customer = " WHERE CustomerID='2026010112000000046620000424' and" + active;
    const std::string history = " ORDER BY AppointmentDate ASC, NativeID ASC";
    const std::vector<IndexPlanCase> cases = {
        {"SELECT ScheduleeID, AppointmentTime, AppointmentLengthInMinutes FROM Appointment WHERE AppointmentDate = "
         "'20261229' AND (isActive IS NULL OR isActive <> 'N')",
         "SEARCH Appointment USING INDEX Appointment_AppointmentDate (AppointmentDate=?)", true},
        {"SELECT count(*) FROM Appointment" + customer,
         "SEARCH Appointment USING INDEX Appointment_CustomerID", true},
        {"SELECT * FROM Appointment" + customer + history + " LIMIT 50 OFFSET 0",
         "SEARCH Appointment USING INDEX Appointment_CustomerID_AppointmentDate (CustomerID=?)", false},
        // The next window seeks from the last row shown.
        {"SELECT * FROM Appointment" + customer +
             " and (AppointmentDate > '20251103' or (AppointmentDate = '20251103' and NativeID > 9000))" + history +
             " LIMIT 50",
         "SEARCH Appointment USING INDEX Appointment_CustomerID_AppointmentDate (CustomerID=?", false},
    };
    expectIndexPlans(cases);
}
