// The stylists' free start times over a real shop database, the chooser that books one after
// the client's confirmation, and the free spot that books a waiting request; rows are read
// back with plain SELECTs.
#include "ModulesFixture.h"

#include "app/modules/service/FreeTimeSlots.h"
#include "app/modules/service/TimeSlotBooking.h"
#include "app/search/MemoryGridSelectionDialog.h"
#include "framework/core/DateTimeText.h"
#include "framework/platform/ModalAnswers.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using Chooser = MemoryGridSelectionDialog;

// Sets the stage shared by the three suites below: staff rows, helpers that insert what a case
// needs, and readers of the result. The setup helpers are public because the search cases call
// them from lambdas through a TimeSlotFixture reference, and C++ does not let a derived test reach
// a base's protected members that way.
class TimeSlotFixture : public ModulesFixture {
protected:
    void SetUp() override
    {
        ModulesFixture::SetUp();
        // A fatal assertion only leaves the function it fires in, so without this check the
        // statements below would still run after a failed base setup.
        if (HasFatalFailure())
            return;
        clearTables();
    }

public:
    // The rows a case sets up.
    void clearTables()
    {
        // Starts again from the four staff rows alone. The case loops call this too, because an
        // appointment left from one case would block starts in the next.
        for (const char* table : {"Employee", "EmployeeSchedule", "Appointment", "AppointmentRequest"})
            exec(std::string("DELETE FROM ") + table);
        // Ana and Ben style; Cy is staff but no stylist; Dee has left.
        stylist("E1", "Ana", "Alder", "Y", "Y");
        stylist("E2", "Ben", "Birch", "Y", "Y");
        // Cy has no service flag, so a search for any stylist passes over this row, while a search
        // that names E3 still finds it.
        stylist("E3", "Cy", "Cedar", "N", "Y");
        stylist("E4", "Dee", "Dogwood", "Y", "N");
    }
    void stylist(const std::string& key, const std::string& first, const std::string& last,
                 const std::string& serviceStaff, const std::string& active)
    {
        exec("INSERT INTO Employee (tyxuid, isactive, FirstName, LastName, IsServiceStaff) VALUES ('" + key + "', '" +
             active + "', '" + first + "', '" + last + "', '" + serviceStaff + "')");
    }
    // The row's key joins employee and day, so an employee can have one row per weekday in a case.
    // The day name is stored as spelled; the search cases pass both "Monday" and "monday" and
    // expect either to match.
    void schedule(const std::string& employee, const std::string& day, const std::string& start,
                  const std::string& end)
    {
        exec("INSERT INTO EmployeeSchedule (tyxuid, isactive, EmployeeID, DayName, StartTime, EndTime) VALUES ('" +
             employee + day + "', 'Y', '" + employee + "', '" + day + "', '" + start + "', '" + end + "')");
    }
    // Writes an appointment that was there before the code under test runs. Its customer is C9,
    // the mark by which booked() leaves it out. Passing "NULL" as active stores a real SQL NULL,
    // since that one value goes in without quotes.
    void appointment(const std::string& schedulee, const std::string& date, const std::string& time, int length,
                     const std::string& status = "ACTIVE", const std::string& active = "Y")
    {
        // The counter is static and is not reset with the tables, so keys run on as A1, A2, A3
        // across cases and tests in one process and do not repeat.
        static int next = 0;
        exec("INSERT INTO Appointment (tyxuid, isactive, CustomerID, Name, AppointmentDate, AppointmentTime, "
             "AppointmentLengthInMinutes, AppointmentStatus, ScheduleeID) VALUES ('A" + std::to_string(++next) +
             "', " + (active == "NULL" ? active : "'" + active + "'") + ", 'C9', 'Old', '" + date + "', '" + time + "', " + std::to_string(length) + ", '" +
             status + "', '" + schedulee + "')");
    }
    // Telephone and note are derived from the other values: customer C2 named Dan gets "555-C2"
    // and "Note of Dan". The expected question and the expected appointment description rely on
    // this.
    void request(const std::string& key, const std::string& customer, const std::string& name,
                 const std::string& stylistKey, const std::string& stylistName, const std::string& fromDate,
                 const std::string& toDate, const std::string& fromTime, const std::string& toTime, int length,
                 const std::string& active = "Y")
    {
        exec("INSERT INTO AppointmentRequest (tyxuid, isactive, CustomerID, CustomerName, StylistID, StylistName, "
             "Telephone, Note, FromDate, ToDate, FromTime, ToTime, AppointmentLengthInMinutes) VALUES ('" + key +
             "', '" + active + "', '" + customer + "', '" + name + "', '" + stylistKey + "', '" + stylistName +
             "', '555-" + customer + "', 'Note of " + name + "', '" + fromDate + "', '" + toDate + "', '" +
             fromTime + "', '" + toTime + "', " + std::to_string(length) + ")");
    }

protected:
    // Every appointment booked here, "date|schedulee|customer|name|description|time|length|status".
    std::vector<std::string> booked()
    {
        // New bookings are told apart only by their customer, so a test must not book for C9. The
        // order by time keeps the comparison independent of insertion order.
        return rows("SELECT AppointmentDate, ScheduleeID, CustomerID, Name, Description, AppointmentTime, "
                    "AppointmentLengthInMinutes, AppointmentStatus FROM Appointment WHERE CustomerID <> 'C9' "
                    "ORDER BY AppointmentTime");
    }

    // "Ana Alder 20270104 09:00 60" per slot.
    static std::vector<std::string> describe(const std::vector<FreeTimeSlot>& slots)
    {
        std::vector<std::string> texts;
        for (const FreeTimeSlot& slot : slots) {
            char time[16];
            // Pads to two digits and puts a blank on both sides, so hour 9 and minute 0 give "
            // 09:00 " between the date and the length.
            std::snprintf(time, sizeof time, " %02d:%02d ", slot.startHour, slot.startMinute);
            texts.push_back(slot.stylistName.toUtf8() + " " + slot.date.toUtf8() + time +
                            std::to_string(slot.lengthMinutes));
        }
        return texts;
    }
    // Builds the same text as describe() for several starts of one person on one day, so that a
    // case needs to list only the times.
    static std::vector<std::string> series(const std::string& who, const std::string& date,
                                           const std::vector<std::string>& times, int length)
    {
        std::vector<std::string> texts;
        for (const std::string& time : times)
            texts.push_back(who + " " + date + " " + time + " " + std::to_string(length));
        return texts;
    }

    static Step answer(int code)
    {
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }
    // Clicks the button without choosing a row first, so the booking falls on the row the chooser
    // already has selected. The expected results show that this is the last one: 09:15 out of
    // 09:00 and 09:15, Dan out of Cara and Dan.
    static Step select()
    {
        return click<Chooser>([](Chooser& d) -> const tyxComponent& { return d.getSelectButton(); });
    }
    static Step cancel()
    {
        return click<Chooser>([](Chooser& d) -> const tyxComponent& { return d.getCancelButton(); });
    }
    // Notes the chooser's title and the given column of each row.
    static Step readChooser(const char16_t* column, std::string& title, std::vector<std::string>& out)
    {
        // The step runs later, inside run(), and writes through the captured references, so title
        // and out must outlive the script.
        return [column, &title, &out](tyxWindow& w, native::WindowHandle) {
            auto* chooser = dynamic_cast<Chooser*>(&w);
            // The assertion leaves only this step when another window is active, which keeps the
            // null pointer from being used below.
            ASSERT_NE(chooser, nullptr) << "the chooser is not active";
            title = chooser->getTitle().toUtf8();
            // Rows are appended without clearing out first, so reading several columns needs one
            // vector for each.
            for (std::int64_t row = 0; row < chooser->getGrid().getRowCount(); ++row)
                out.push_back(chooser->getCellText(row, column).toUtf8());
        };
    }

    // The time is passed as displayed, "09:15", although it is stored as "0915". The date goes
    // through the program's own formatter, so the expected text follows the display format in
    // force.
    static std::string confirmation(const char16_t* date, const std::string& time, const std::string& stylist,
                                    const std::string& customer, const std::string& telephone)
    {
        return "Confirm booking: Please confirm the selected appointment date/time with the client, and then click "
               "Yes to go ahead and book this appointment.\n\nAppointment Date: " +
               formatDateForDisplay(date).toUtf8() + "\nAppointment Time: " + time + "\nStylist: " + stylist +
               "\n\nCustomer Name: " + customer + "\nCustomer Telephone: " + telephone;
    }
};

class TimeSlotSearch : public TimeSlotFixture {};

TEST_F(TimeSlotSearch, FindsTheFreeStartsOfTheStylistsDayByDay)
{
    struct Case {
        const char* name;
        // Adds the rows of the case on top of the staff; it runs after the tables are cleared and
        // before the search.
        std::function<void(TimeSlotFixture&)> setUp;
        FreeTimeSlotRequest request;
        std::vector<std::string> slots;
    };
    std::vector<std::string> firstThreeWeeks;
    // The window from 09:00 to 09:15 holds a single start, because its end is no longer a start
    // itself. One line per day therefore makes 21 lines, the first and last day included, although
    // the request runs to the end of March.
    for (int day = 1; day <= 21; ++day) {
        char date[16];
        std::snprintf(date, sizeof date, "202701%02d", day);
        firstThreeWeeks.push_back(std::string("Ana Alder ") + date + " 09:00 15");
    }
    const auto none = [](TimeSlotFixture&) {};
    // Starts lie on quarter hours, and a booking takes whole quarters. In the case with 20 minutes
    // at 09:05, the quarters 09:00 and 09:15 are taken. A new 20 minutes at 08:45 would end at
    // 09:05 and reach into the 09:00 quarter, so that start is refused, while 08:30 ends at 08:50
    // and stays. The 09:45 start is kept although it ends at 10:05, after the requested 10:00.
    const std::vector<Case> cases = {
        {"1 January to 31 March searches to 21 January", none,
         {u"E1", u"20270101", u"20270331", u"0900", u"0915", u"15"}, firstThreeWeeks},
        {"FromDate after ToDate searches nothing", none, {u"E1", u"20270110", u"20270105", u"0900", u"1000", u"15"}, {}},
        {"around 09:00 for an hour and 11:00 for half an hour",
         [](TimeSlotFixture& f) {
             // With 09:00 to 10:00 and 11:00 to 11:30 taken, an hour fits at 08:00 and at 10:00,
             // as ending exactly when the next appointment begins is allowed. At 11:30 and 11:45
             // it runs past 12:00 and is still offered: the requested end limits the start, not
             // the finish.
             f.appointment("E1", "20270104", "0900", 60);
             f.appointment("E1", "20270104", "1100", 30);
             // Fills the same hours of the next day, which must leave the starts of the 4th
             // untouched.
             f.appointment("E1", "20270105", "0800", 240);
         },
         {u"E1", u"20270104", u"20270104", u"0800", u"1200", u"60"},
         series("Ana Alder", "20270104", {"08:00", "10:00", "11:30", "11:45"}, 60)},
        {"a free evening ends its last start at 23:00", none,
         {u"E1", u"20270104", u"20270104", u"2200", u"2359", u"60"},
         series("Ana Alder", "20270104", {"22:00", "22:15", "22:30", "22:45", "23:00"}, 60)},
        {"a cancelled appointment still blocks, a deleted one does not",
         [](TimeSlotFixture& f) {
             // Blocks an hour from 08:15 onwards, so 08:00 is the only start left, and that one is
             // free only if the deleted row below is ignored.
             f.appointment("E1", "20270104", "0900", 60, "CANCELLED");
             f.appointment("E1", "20270104", "0800", 60, "ACTIVE", "N");
         },
         {u"E1", u"20270104", u"20270104", u"0800", u"1000", u"60"}, series("Ana Alder", "20270104", {"08:00"}, 60)},
        {"an appointment stored without an active flag counts as active",
         [](TimeSlotFixture& f) { f.appointment("E1", "20270104", "0900", 60, "ACTIVE", "NULL"); },
         {u"E1", u"20270104", u"20270104", u"0800", u"1000", u"60"}, series("Ana Alder", "20270104", {"08:00"}, 60)},
        {"any stylist: the active service staff in table order",
         [](TimeSlotFixture& f) { f.appointment("E1", "20270104", "0900", 15); },
         {u"", u"20270104", u"20270104", u"0900", u"0930", u"15"},
         {"Ana Alder 20270104 09:15 15", "Ben Birch 20270104 09:00 15", "Ben Birch 20270104 09:15 15"}},
        {"a named employee is searched alone, stylist or not", none,
         {u"e3", u"20270104", u"20270104", u"0900", u"0915", u"15"}, {"Cy Cedar 20270104 09:00 15"}},
        {"a key that names nobody finds nothing", none, {u"E9", u"20270104", u"20270104", u"0900", u"1000", u"15"}, {}},
        {"a stylist keeps to the working period of the weekday",
         [](TimeSlotFixture& f) {
             // 4 January 2027 is a Monday. Unlike the requested end, the end of the working period
             // limits the finish too: an hour must be over by 12:00, so 11:00 is the last start.
             f.schedule("E1", "Monday", "1000", "1200");
             // A row for another weekday, which must not narrow or replace Monday's hours.
             f.schedule("E1", "Tuesday", "0600", "0700");
         },
         {u"E1", u"20270104", u"20270104", u"0800", u"1300", u"60"},
         series("Ana Alder", "20270104", {"10:00", "10:15", "10:30", "10:45", "11:00"}, 60)},
        {"a stylist with a schedule is off on a weekday without a row; one without any works all week",
         [](TimeSlotFixture& f) { f.schedule("E1", "monday", "0900", "1700"); },
         {u"", u"20270104", u"20270105", u"1000", u"1015", u"15"},
         {"Ana Alder 20270104 10:00 15", "Ben Birch 20270104 10:00 15", "Ben Birch 20270105 10:00 15"}},
        {"a length off the quarter grid blocks the quarters it reaches",
         [](TimeSlotFixture& f) { f.appointment("E1", "20270104", "0905", 20); },
         {u"E1", u"20270104", u"20270104", u"0830", u"1000", u"20"},
         series("Ana Alder", "20270104", {"08:30", "09:30", "09:45"}, 20)},
        {"a start date that is no date finds nothing", none,
         {u"E1", u"2027014", u"20270110", u"0900", u"1000", u"15"}, {}},
        {"a length of 0 finds nothing", none, {u"E1", u"20270104", u"20270110", u"0900", u"1000", u"0"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearTables();
        c.setUp(*this);
        // Compares order as well as content: days come first, then stylists within a day, then
        // times.
        EXPECT_EQ(describe(findFreeTimeSlots(database.get(), c.request)), c.slots);
    }
}

class TimeSlotBooking : public TimeSlotFixture {};

TEST_F(TimeSlotBooking, BooksThePickedSlotOnlyOnceTheClientConfirms)
{
    // Names 09:15, the later of the two starts offered, since select() takes the row already
    // selected.
    const std::string question = confirmation(u"20270104", "09:15", "Ana Alder", "Cara Doe", "555-0101");
    struct Case {
        const char* name;
        std::vector<int> answers; // of the boxes, in order; a box without one is closed
        std::vector<Step> script;
        const char16_t* customerKey;
        bool result;
        // Holds the boxes that found no queued answer. An answered question is therefore not
        // listed: in the refusal case the 1 goes to the question, and only the message after it
        // appears here.
        std::vector<std::string> shown;
        std::vector<std::string> booked;
    };
    std::vector<Case> cases;
    // Answer 1 stands for Yes and 2 for No. The stored time has no colon, and the length is the 30
    // minutes asked for.
    cases.push_back({"Yes books the slot", {1}, {select()}, u"C1", true, {},
                     {"20270104|E1|C1|Cara Doe|Trim|0915|30|ACTIVE"}});
    cases.push_back({"No books nothing", {2}, {select()}, u"C1", false, {}, {}});
    cases.push_back({"a closed question books nothing", {}, {select()}, u"C1", false, {question}, {}});
    cases.push_back({"Cancel in the chooser asks nothing", {}, {cancel()}, u"C1", false, {}, {}});
    cases.push_back(
        {"a refusal is shown in the record's words", {1}, {select()}, u"", false, {": Customer ID is not set"}, {}});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearTables();
        // Takes away neither start: 30 minutes from 09:00 or 09:15 are over by 09:45.
        appointment("E1", "20270104", "1000", 60);
        shown.clear();
        // The answers must be queued before run(), because the question opens inside the call
        // under test and waits for its answer there.
        for (int code : c.answers)
            native::pushModalAnswer({code, ""});
        // Starts as the opposite of what is expected, so the check fails if the callback never
        // runs.
        bool result = !c.result;
        run(std::move(c.script), [&](tyxFrame& main) {
            result = showAvailableTimeSlots(&main, u"E1", u"20270104", u"20270104", u"0900", u"0930", u"30",
                                            c.customerKey, u"Cara Doe", u"555-0101", u"Trim");
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(booked(), c.booked);
        // A leftover answer means that fewer boxes opened than the case expects. The queue is then
        // emptied, because this check does not stop the loop and the answer would go to a box of
        // the next case.
        EXPECT_EQ(native::pendingModalAnswers(), 0);
        native::clearModalAnswers();
    }
}

TEST_F(TimeSlotBooking, ListsTheSlotsInTheChooserAndShowsNothingWithoutOne)
{
    // Ana's half hours can start at 09:00, 09:15 and 09:30, the last ending exactly at 10:00. Her
    // appointment covers the remaining starts before 10:30.
    appointment("E1", "20270104", "1000", 30);
    appointment("E2", "20270104", "0900", 45);
    std::string title;
    std::vector<std::string> names, dates, times;
    bool result = true;
    // Cancel comes last because it closes the chooser that the steps before it read.
    run({readChooser(u"StylistName", title, names), readChooser(u"Date", title, dates),
         readChooser(u"Time", title, times), snapshot("slot-chooser"), cancel()},
        [&](tyxFrame& main) {
            result = showAvailableTimeSlots(&main, u"", u"20270104", u"20270104", u"0900", u"1030", u"30", u"C1",
                                            u"Cara Doe", u"555-0101", u"Trim");
        });
    EXPECT_FALSE(result);
    EXPECT_EQ(title, "Please select one of the available time slots shown below...");
    // Ana before her 10:00, Ben after his 09:00 to 09:45.
    EXPECT_EQ(names, (std::vector<std::string>{"Ana Alder", "Ana Alder", "Ana Alder", "Ben Birch", "Ben Birch",
                                               "Ben Birch"}));
    EXPECT_EQ(dates, std::vector<std::string>(6, "20270104"));
    // The first three belong to Ana and the last three to Ben. His 10:15 runs to 10:45, past the
    // requested end, which bounds starts only.
    EXPECT_EQ(times, (std::vector<std::string>{"0900", "0915", "0930", "0945", "1000", "1015"}));

    // Every start taken: no chooser, no box.
    shown.clear();
    clearTables();
    // 1440 minutes from midnight cover the whole day, so no quarter is left.
    appointment("E1", "20270104", "0000", 24 * 60);
    run({}, [&](tyxFrame& main) {
        result = showAvailableTimeSlots(&main, u"E1", u"20270104", u"20270104", u"0000", u"2359", u"15", u"C1",
                                        u"Cara Doe", u"555-0101", u"Trim");
    });
    EXPECT_FALSE(result);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(booked().empty());
}

class TimeSlotRequests : public TimeSlotFixture {
protected:
    // Requests measured against one spot, Ana's 09:00 on 4 January for 60 minutes. R1 and R2 fit;
    // the others each miss it for a reason of their own, so a condition dropped from the matching
    // would show up as an extra name in the chooser.
    void waitingList()
    {
        request("R1", "C1", "Cara", "E1", "Ana Alder", "20270101", "20270131", "0800", "1200", 30);
        // Names no stylist, so it fits anyone's spot. Its window is a single day and a single
        // minute, and its length equals the spot's, which tests that all these bounds are
        // inclusive.
        request("R2", "C2", "Dan", "", "", "20270104", "20270104", "0900", "0900", 60);
        // Too long for 60 minutes, but it fits once the spot has 90.
        request("R3", "C3", "Elle", "", "", "20270101", "20270131", "0800", "1200", 90);
        // Fits in day, time and length, but asks for Ben.
        request("R4", "C4", "Finn", "E2", "Ben Birch", "20270101", "20270131", "0800", "1200", 30);
        // Its window opens one day after the spot.
        request("R5", "C5", "Gus", "E1", "Ana Alder", "20270105", "20270131", "0800", "1200", 30);
        // Its window closed the day before the spot.
        request("R6", "C6", "Hal", "e1", "Ana Alder", "20270101", "20270103", "0800", "1200", 30);
        // Right day and stylist, but the earliest time is half an hour after the spot.
        request("R7", "C7", "Ida", "E1", "Ana Alder", "20270101", "20270131", "0930", "1200", 30);
        // Equal to R1 in stylist, window and length, but inactive, so only the flag keeps it out.
        request("R8", "C8", "Jo", "E1", "Ana Alder", "20270101", "20270131", "0800", "1200", 30, "N");
    }
    // Reads without a filter on the active flag, so R8 counts as waiting although it is not
    // offered.
    std::vector<std::string> waiting()
    {
        return rows("SELECT tyxuid FROM AppointmentRequest ORDER BY tyxuid");
    }
};

TEST_F(TimeSlotRequests, BooksAFittingRequestOnTheSpotAndTakesItOffTheList)
{
    const std::vector<std::string> everyRequest = {"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8"};
    struct Case {
        const char* name;
        const char16_t* spotLength;
        std::vector<int> answers;
        bool pick;
        bool result;
        std::vector<std::string> offered;
        std::vector<std::string> shown;
        std::vector<std::string> booked;
        std::vector<std::string> waiting;
    };
    // A booking combines both sides: day, time and stylist come from the spot; customer, note and
    // length come from the request. For R2 that gives E1 at 0900 with "Note of Dan" and 60
    // minutes, and only its row leaves the list.
    const std::vector<Case> cases = {
        {"Yes books the any-stylist request on the spot's stylist and deletes it",
         u"60",
         {1},
         true,
         true,
         {"Cara", "Dan"},
         {},
         {"20270104|E1|C2|Dan|Note of Dan|0900|60|ACTIVE"},
         {"R1", "R3", "R4", "R5", "R6", "R7", "R8"}},
        {"a longer spot also offers the longer request, booked for its own length",
         u"90",
         {1},
         true,
         true,
         {"Cara", "Dan", "Elle"},
         {},
         {"20270104|E1|C3|Elle|Note of Elle|0900|90|ACTIVE"},
         {"R1", "R2", "R4", "R5", "R6", "R7", "R8"}},
        {"No books nothing and keeps the list", u"60", {2}, true, false, {"Cara", "Dan"}, {}, {}, everyRequest},
        {"the question names the spot's stylist for an any-stylist request",
         u"60",
         {},
         true,
         false,
         {"Cara", "Dan"},
         {confirmation(u"20270104", "09:00", "Ana Alder", "Dan", "555-C2")},
         {},
         everyRequest},
        {"Cancel in the chooser", u"60", {}, false, false, {"Cara", "Dan"}, {}, {}, everyRequest},
        {"a spot shorter than every request shows nothing", u"15", {}, false, false, {}, {}, {}, everyRequest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearTables();
        waitingList();
        shown.clear();
        for (int code : c.answers)
            native::pushModalAnswer({code, ""});
        std::string title;
        std::vector<std::string> offered;
        std::vector<Step> script;
        // Where no chooser is expected the script stays empty, because readChooser() fails without
        // one.
        if (!c.offered.empty())
            script = {readChooser(u"CustomerName", title, offered), c.pick ? select() : cancel()};
        bool result = !c.result;
        run(std::move(script), [&](tyxFrame& main) {
            result = bookRequestForSlot(&main, u"E1", u"20270104", u"0900", c.spotLength);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(offered, c.offered);
        // The title is read by the script, so it is still empty in the case that offers nothing.
        if (!c.offered.empty()) {
            EXPECT_EQ(title, "Please select one of the following appointment requests to book for the available "
                             "spot...");
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(booked(), c.booked);
        EXPECT_EQ(waiting(), c.waiting);
        EXPECT_EQ(native::pendingModalAnswers(), 0);
        native::clearModalAnswers();
    }
}

TEST_F(TimeSlotRequests, OffersNothingWhenNoRequestFitsTheSpot)
{
    // Inserted once for all cases, since none of them should book or delete anything.
    waitingList();
    struct Case {
        const char* name;
        const char16_t* stylist;
        const char16_t* date;
        const char16_t* time;
        const char16_t* length;
    };
    // The windows run from 1 to 31 January and end at 12:00. So 1 March and 12:15 are too late,
    // and 31 December is too early even for R4, which asks for Ben. In the last case R1 would fit
    // the day and time, but its 30 minutes do not go into 0.
    const std::vector<Case> cases = {
        {"a day no window holds", u"E1", u"20270301", u"0900", u"60"},
        {"a time after every window", u"E1", u"20270110", u"1215", u"60"},
        {"another stylist's spot before the windows", u"E2", u"20261231", u"0900", u"60"},
        {"no length", u"E1", u"20270110", u"0900", u"0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        // Set to true again in each round, so a false can only come from the call of that case.
        bool result = true;
        run({}, [&](tyxFrame& main) { result = bookRequestForSlot(&main, c.stylist, c.date, c.time, c.length); });
        EXPECT_FALSE(result);
        EXPECT_TRUE(shown.empty());
        EXPECT_TRUE(booked().empty());
    }
}

} // namespace
