// The one booking routine of the appointment book over a real shop database: the stored row
// read back by plain SELECT, its length from the start and end, and the record's refusals.
#include "DashboardFixture.h"

#include "app/dashboards/CreateAppointment.h"

#include <string>
#include <vector>

namespace {

class CreateAppointment : public DashboardFixture {};

TEST_F(CreateAppointment, StoresTheAppointmentOrGivesTheRefusal)
{
    // A result of 1 means the appointment is stored and its row is compared; 0 means it is refused
    // and the error is compared. The row leaves out the tyxuid, which is not known before the
    // call.
    struct Case {
        const char* name;
        const char16_t* date;
        const char16_t* customer;
        int fromHour, fromMinute, toHour, toMinute;
        int result;
        std::string error;
        std::string row;
    };
    // The stored length is the end minus the start in minutes: 9:45 to 10:15 gives 615 - 585 = 30,
    // although the end's minutes are below the start's. An end of 24:00 counts as 1440, so 23:00
    // to midnight gives 60. The refused cases break one rule apiece: 20 is no multiple of 15, the
    // customer is empty, the date has seven digits.
    const std::vector<Case> cases = {
        {"an hour and a half", u"20270104", u"C1", 9, 0, 10, 30, 1, "",
         "20270104|0900|90|E1|C1|Cara Doe|Trim|Trim|ACTIVE|Y"},
        {"minutes before the hour", u"20270104", u"C1", 9, 45, 10, 15, 1, "",
         "20270104|0945|30|E1|C1|Cara Doe|Trim|Trim|ACTIVE|Y"},
        {"up to midnight", u"20270104", u"C1", 23, 0, 24, 0, 1, "", "20270104|2300|60|E1|C1|Cara Doe|Trim|Trim|ACTIVE|Y"},
        {"twenty minutes", u"20270104", u"C1", 9, 0, 9, 20, 0, "Appointment length must be in 15-minutes increment",
         ""},
        {"no customer", u"20270104", u"", 9, 0, 10, 0, 0, "Customer ID is not set", ""},
        {"a short date", u"2027014", u"C1", 9, 0, 10, 0, 0, "Invalid appointment date, must be in the format YYYYMMDD",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is emptied first, so the row count below speaks for this call alone.
        exec("DELETE FROM Appointment");
        // Both outputs start with a marker: a stored appointment must clear the error, and a
        // refusal must leave uid untouched.
        tyxString uid = u"before", error = u"before";
        EXPECT_EQ(createAppointment(c.date, u"E1", c.customer, u"Cara Doe", u"Trim", c.fromHour, c.fromMinute, c.toHour,
                                    c.toMinute, u"ACTIVE", uid, error),
                  c.result);
        const std::vector<std::string> stored =
            rows("SELECT AppointmentDate, AppointmentTime, AppointmentLengthInMinutes, ScheduleeID, CustomerID, Name, "
                 "Description, RequestedService, AppointmentStatus, isactive, tyxuid FROM Appointment");
        if (c.result == 1) {
            EXPECT_EQ(error.toUtf8(), "");
            ASSERT_EQ(stored.size(), 1u);
            EXPECT_EQ(stored[0], c.row + "|" + uid.toUtf8()) << "the new row's key comes back";
        } else {
            EXPECT_EQ(error.toUtf8(), c.error);
            EXPECT_EQ(uid.toUtf8(), "before");
            EXPECT_TRUE(stored.empty());
        }
    }
}

} // namespace
