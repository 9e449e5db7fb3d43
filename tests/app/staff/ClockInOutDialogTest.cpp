// The labour records list: worked times, the entry form's checks and what it writes, and
// the refused writes, over plain SELECTs on the shop database.
#include "StaffFixture.h"

#include "app/records/ClockInOutRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/shell/App_ClockCardDialog.h"
#include "app/staff/ClockInOutDialog.h"
#include "app/staff/ClockInOutEntryDialog.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/MessageHook.h"
#include "framework/platform/VirtualKey.h"

#include <map>
#include <string>
#include <vector>

namespace {

using Labour = ClockInOutDialog;
using Entry = ClockInOutEntryDialog;

// The date comes in by value, so the caller's text stays as it was. A negative count goes to
// subtractDays as its positive size: shifted(first, -1) calls subtractDays(date, 1) and yields the
// last day of the month before.
tyxString shifted(tyxString date, int days)
{
    if (days < 0)
        subtractDays(date, -days);
    else
        addDays(date, days);
    return date;
}

// Stores two employees and gives the tests a small vocabulary of steps for the list and its entry
// form. A step is a callable that gets the active window and its native handle; it runs later,
// inside the dialog's modal loop, so whatever it captures must still be alive by then.
class ClockInOutDialogTest : public StaffFixture {
protected:
    // A fatal failure in the base set-up returns from that function alone, so it is asked for
    // here; going on would save employees into a database that may not be there.
    void SetUp() override
    {
        StaffFixture::SetUp();
        if (HasFatalFailure())
            return;
        today = todayYYYYMMDD();
        // Year and month of today plus "01": 20240517 gives 20240501. The list opens on the range
        // from this day to today, so a record clocked in on it is inside the range whatever day
        // the tests run.
        first = today.left(6) + u"01";
        ann = employee(u"Ann", u"Lee", u"alee", u"tulip");
        bob = employee(u"Bob", u"Ray", u"bray", u"daisy");
        // The administrator's key is "0", and that is the value the tests expect in
        // ClockedOutEmployeeID after a write under this login.
        theApplication().setCurrentUser(u"0", u"ADMIN", tyxString());
    }

    // Returns the key the save gave the record; clock records refer to employees by that key.
    tyxString employee(const char16_t* firstName, const char16_t* lastName, const char16_t* userName,
                       const char16_t* password)
    {
        EmployeeRecord record;
        record.FirstName = firstName;
        record.LastName = lastName;
        record.UserName = userName;
        record.setPassword(password);
        tyxString error;
        // EXPECT and not ASSERT: a fatal gtest assertion returns without a value, so it does not
        // compile in a function that returns one.
        EXPECT_EQ(record.save(error), 1) << utf8(error);
        return record.getUid();
    }
    // A clock record written straight, with its key.
    void clockRecord(const std::string& key, const tyxString& employeeId, const tyxString& inDate, const char* inTime,
                     const tyxString& outDate, const char* outTime)
    {
        // ClockedOutEmployeeID is left out and stays null, which stored() shows as an empty field.
        // That makes a row written here distinguishable from one the form has saved, since the
        // form fills that column. An open record gets empty texts as its clock-out, not nulls.
        exec("INSERT INTO ClockInOutRecord (tyxuid, ClockedInEmployeeID, ClockInDate, ClockInTime, ClockOutDate, "
             "ClockOutTime, isactive, lastupdatetime) VALUES ('" + key + "', '" + utf8(employeeId) + "', '" +
             utf8(inDate) + "', '" + inTime + "', '" + utf8(outDate) + "', '" + outTime + "', 'Y', '100000')");
    }
    // The whole table as one text: cells joined by "|", a ";" after each row, sorted by clock-in
    // so that the insert order does not matter. An open record reads like
    // "<employee>|0|20240501|0900||;", and a table without rows gives an empty text. Inactive rows
    // are included unless the condition excludes them.
    std::string stored(const std::string& where = "1 = 1") const
    {
        std::string all;
        for (const std::string& row :
             rows("SELECT ClockedInEmployeeID, coalesce(ClockedOutEmployeeID, ''), ClockInDate, ClockInTime, "
                  "coalesce(ClockOutDate, ''), coalesce(ClockOutTime, '') FROM ClockInOutRecord WHERE " + where +
                  " ORDER BY ClockInDate, ClockInTime"))
            all += row + ";";
        return all;
    }
    // Opens the list as a modal dialog over the main frame and lets the script drive it. The
    // scripts end with close(), which is what lets showModal return and the test go on to its
    // database checks.
    void runLabour(std::vector<Step> script)
    {
        run(std::move(script), [](tyxFrame& main) {
            Labour dialog;
            dialog.showModal(&main);
        });
    }

    // A press and release on the menu entry with that key, where the menu last painted it.
    static Step menu(const char16_t* key)
    {
        // The key is kept as a bare pointer until the step runs, so pass a string literal.
        return [key](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Labour*>(&w);
            ASSERT_NE(dialog, nullptr) << "another dialog is active";
            for (const tyxButtonMenu::Item& item : dialog->getPanel().getCommandMenu().getItems()) {
                if (item.key == key && !item.isSeparator) {
                    // An entry has its rectangle from the last paint; with a width of zero the
                    // click would land on nothing and the test would fail later for an unrelated
                    // reason.
                    ASSERT_GT(item.itemRect.width, 0) << "not painted";
                    clickAt(h, item.itemRect);
                    return;
                }
            }
            ADD_FAILURE() << "no menu entry " << tyxString(key).toUtf8();
        };
    }
    static Step close() { return click<Labour>([](Labour& d) -> const tyxButton& { return d.getCloseButton(); }); }
    static Step clickOk() { return click<Entry>([](Entry& d) -> const tyxButton& { return d.getOkButton(); }); }
    // Rows count from zero. The selection is set through the grid and not with the mouse, and the
    // test fails if the grid does not accept it.
    static Step selectRow(std::int64_t row)
    {
        return with<Labour>([row](Labour& d) { EXPECT_TRUE(d.getPanel().getGrid().setSelectedRow(row)); });
    }
    // Must come before the step that raises the question. The question is modal, so an answer
    // pushed after the menu press would arrive too late.
    static Step queue(int code)
    {
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }
    // One press on the clock-out time's minute arrow, as the user gives it.
    static Step touchClockOutTime()
    {
        // The form writes a clock-out only after the user has touched it, so this press is what
        // turns an open record into a closed one. The selector of an open record stands at 00:00,
        // and one press makes that 0001, the value the tests then look for.
        return [](tyxWindow& w, native::WindowHandle h) {
            auto* entry = dynamic_cast<Entry*>(&w);
            ASSERT_NE(entry, nullptr);
            clickAt(h, entry->getClockOutTimeSelector().getMinuteUp());
        };
    }
    // The listed rows' keys, in the grid's order.
    static std::vector<std::string> keys(Labour& d)
    {
        // Keys identify the rows regardless of what the cells display, so comparing this list
        // tells exactly which records the last load brought in.
        std::vector<std::string> all;
        tyxGridDatabase& grid = d.getPanel().getGrid();
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            tyxString key;
            grid.getCellText(row, u"tyxuid", key);
            all.push_back(utf8(key));
        }
        return all;
    }

    // Dates are YYYYMMDD text; ann and bob hold the employees' keys, not their names.
    tyxString today, first, ann, bob;
};

// Worked time as each kind of record shows it, and the list's frame.
TEST_F(ClockInOutDialogTest, ListShowsWorkedTimes)
{
    // The second day of the month and the last day of the month before, the latter just outside
    // the list's opening range.
    const tyxString next = shifted(first, 1), before = shifted(first, -1);
    struct Case {
        const char* key;
        const char* inTime;
        tyxString outDate;
        const char* outTime;
        const char* worked;
    };
    // 0900 to 1630 is 450 minutes, shown as 7h-30m. The same-day record that ends before it starts
    // is -450 minutes, and hours and minutes each carry the sign: -7h--30m. An earlier out date
    // gives zero, whatever the times say. Six-digit times count in whole minutes, so 080000 to
    // 083059 is 30.
    const std::vector<Case> cases = {
        {"day", "0900", first, "1630", "7h-30m"},
        {"overnight", "2200", next, "0600", "8h-0m"},
        {"open", "0800", tyxString(), "", "0h-0m"},
        {"negative same day", "1700", first, "0930", "-7h--30m"},
        {"out before in", "0800", before, "1000", "0h-0m"},
        {"seconds kept", "080000", first, "083059", "0h-30m"},
    };
    for (const Case& c : cases)
        clockRecord(c.key, ann, first, c.inTime, c.outDate, c.outTime);
    // A shift started the day before the range belongs to that day, not to the range.
    clockRecord("last month", bob, before, "2200", first, "0600");
    // Its clock-in lies inside the range, so isactive is the one thing that can keep it off the
    // list. Neither this key nor "last month" is in the expected map, and either of them showing
    // up breaks the comparison.
    clockRecord("deleted", bob, first, "0900", first, "1000");
    exec("UPDATE ClockInOutRecord SET isactive = 'N' WHERE tyxuid = 'deleted'");

    runLabour({with<Labour>([&](Labour& d) {
                   EXPECT_EQ(utf8(d.getTitle()), "Labor Records");
                   ClockInOutPanel& panel = d.getPanel();
                   EXPECT_EQ(utf8(panel.getGrid().getCaption()), "L A B O R   R E C O R D S  -  " +
                                                                     utf8(formatDateForDisplay(first)) + "-" +
                                                                     utf8(formatDateForDisplay(today)));
                   EXPECT_EQ(utf8(panel.getStartButton().getText()), "Select Start Date");
                   EXPECT_EQ(utf8(panel.getEndButton().getText()), "Select End Date");
                   EXPECT_EQ(utf8(panel.getFilterButton().getText()), "Filter");
                   std::vector<std::string> headers;
                   for (int i = 0; i < panel.getGrid().getColumnCount(); ++i)
                       headers.push_back(utf8(panel.getGrid().getColumn(i)->caption));
                   EXPECT_EQ(headers, (std::vector<std::string>{"Employee", "In-Date", "In-Time", "Out-Date",
                                                                "Out-Time", "Total Minutes"}));
                   // Collected by key, because all the listed cases share one clock-in date and
                   // the test makes no claim about their order.
                   std::map<std::string, std::string> worked;
                   tyxGridDatabase& grid = panel.getGrid();
                   for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
                       tyxString key, text;
                       grid.getCellText(row, u"tyxuid", key);
                       grid.getCellText(row, u"TotalMinutes", text);
                       worked[utf8(key)] = utf8(text);
                       if (key == u"open") {
                           // An open record's Out cells hold nothing; the list shows them
                           // as today and 00:00.
                           tyxString outDate, outTime, name;
                           grid.getCellText(row, u"ClockOutDate", outDate);
                           grid.getCellText(row, u"ClockOutTime", outTime);
                           EXPECT_EQ(utf8(formatDateForDisplay(outDate)), utf8(formatDateForDisplay(today)));
                           EXPECT_EQ(utf8(formatHHMM(outTime)), "00:00");
                           // The employee column stores the key; the grid's lookup turns it into
                           // the first name alone.
                           EXPECT_TRUE(grid.lookupText(u"ClockedInEmployeeID", ann, name));
                           EXPECT_EQ(utf8(name), "Ann");
                       }
                   }
                   std::map<std::string, std::string> expected;
                   for (const Case& c : cases)
                       expected[c.key] = c.worked;
                   EXPECT_EQ(worked, expected);
                   // The panel computes one column. A stored column asked for by name gives an
                   // empty text, and the computed one is found in lower case too.
                   EXPECT_EQ(utf8(panel.computeColumnValue(grid.getId(), 0, u"ClockInDate")), "");
                   // Row 0 is matched through its key, so the check holds whichever record is
                   // listed first.
                   EXPECT_EQ(utf8(panel.computeColumnValue(grid.getId(), 0, u"totalminutes")),
                             worked[keys(d)[0]]);
               }),
               snapshot("labour-list"), close()});
    // Opening and reading the list must not raise any message.
    EXPECT_EQ(shown, std::vector<std::string>{});
}

// Picked dates only show; Filter reloads for them.
TEST_F(ClockInOutDialogTest, FilterReloadsForPickedDates)
{
    const tyxString before = shifted(first, -1);
    clockRecord("inside", ann, first, "0900", first, "1000");
    clockRecord("earlier", ann, before, "0900", before, "1000");
    runLabour({with<Labour>([&](Labour& d) {
                   EXPECT_EQ(keys(d), std::vector<std::string>{"inside"});
                   // The event is built by hand with the button's id and passed straight to the
                   // panel, which picks its action by that id.
                   ActionEvent event;
                   event.sourceId = d.getPanel().getFilterButton().getId();
                   // Start and end are the same day, and the record of that day is still found
                   // after the filter, so both ends of the range belong to it.
                   d.getPanel().setRange(before, before);
                   EXPECT_EQ(keys(d), std::vector<std::string>{"inside"}) << "shown dates do not reload";
                   d.getPanel().actionPerformed(event);
                   EXPECT_EQ(keys(d), std::vector<std::string>{"earlier"});
               }),
               close()});
}

// What add and edit write: the employee, the clock-in, the clock-out only when the user
// touched it, and the logged-in user in ClockedOutEmployeeID.
TEST_F(ClockInOutDialogTest, AddAndEditWriteWhatTheFormHolds)
{
    const std::string a = utf8(ann), b = utf8(bob), t = utf8(today), f = utf8(first);
    // The steps are moved into the script, which uses a case up; that is why the loop below takes
    // the cases by plain reference and runs each once.
    struct Case {
        const char* name;
        tyxString user;            // logged in
        bool withRecord;           // edit the stored open record (else add)
        std::vector<Step> inForm;  // before OK
        std::string written;
    };
    const auto choose = [](tyxString key) {
        return with<Entry>([key](Entry& d) { EXPECT_TRUE(d.getEmployeeBox().setSelectedValue(key)); });
    };
    // Sets the clock-in through the selectors and leaves the clock-out alone, so a record added
    // with this step by itself stays open.
    const auto clockIn = [](tyxString date, const char16_t* time) {
        return with<Entry>([date, time](Entry& d) {
            d.getClockInDateSelector().setDate(date);
            d.getClockInTimeSelector().setTimeText(time);
        });
    };
    std::vector<Case> cases;
    // The second field of the expected text is the login's key, "0" here, although nobody has been
    // clocked out; both clock-out fields stay empty.
    cases.push_back({"add by the administrator, clock-out untouched: open", u"0", false,
                     {choose(bob), clockIn(first, u"0815")}, b + "|0|" + f + "|0815||;"});
    // The record is for bob while ann is logged in, which keeps the two employee fields apart: the
    // chosen employee first, the login second. The untouched date goes along with the touched
    // time, as today.
    cases.push_back({"add by an employee with the clock-out set", ann, false,
                     {choose(bob), clockIn(first, u"1430"), touchClockOutTime()},
                     b + "|" + a + "|" + f + "|1430|" + t + "|0001;"});
    // Saving without a change still fills ClockedOutEmployeeID, from nothing to ann, yet leaves
    // the clock-out empty.
    cases.push_back({"edit untouched keeps it open", ann, true, {}, a + "|" + a + "|" + f + "|0900||;"});
    cases.push_back({"edit by the administrator moving the employee", u"0", true, {choose(bob)},
                     b + "|0|" + f + "|0900||;"});
    cases.push_back({"edit closing it", u"0", true, {touchClockOutTime()}, a + "|0|" + f + "|0900|" + t + "|0001;"});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With the table emptied, stored() holds just the row of this case.
        exec("DELETE FROM ClockInOutRecord");
        if (c.withRecord)
            clockRecord("open", ann, first, "0900", tyxString(), "");
        theApplication().setCurrentUser(c.user, c.user == u"0" ? u"ADMIN" : u"alee", tyxString());
        shown.clear();
        std::vector<Step> script;
        // Menu key 1001 adds, 1002 edits the selected row and 1003 deletes it, so an edit needs a
        // selection first. The form must show the stored values before the case changes any of
        // them.
        if (c.withRecord) {
            script.push_back(selectRow(0));
            script.push_back(menu(u"1002"));
            script.push_back(with<Entry>([this](Entry& d) {
                EXPECT_EQ(utf8(d.getEmployeeBox().getSelectedValue()), utf8(ann));
                EXPECT_EQ(utf8(d.getClockInDateSelector().getDate()), utf8(first));
                EXPECT_EQ(utf8(d.getClockInTimeSelector().getTime()), "0900");
            }));
        } else {
            script.push_back(menu(u"1001"));
        }
        for (Step& step : c.inForm)
            script.push_back(std::move(step));
        script.push_back(clickOk());
        // This step addresses the list again, so OK must have closed the form by now.
        script.push_back(with<Labour>([](Labour& d) { EXPECT_EQ(keys(d).size(), 1U) << "the list reloaded"; }));
        script.push_back(close());
        runLabour(std::move(script));
        EXPECT_EQ(shown, std::vector<std::string>{});
        EXPECT_EQ(stored(), c.written);
    }
}

// The employee clocked in at the live clock, corrected here without touching the
// clock-out, is still clocked in: the live clock then clocks it out.
TEST_F(ClockInOutDialogTest, EditedOpenRecordIsClockedOutByTheLiveClock)
{
    // Fatal on purpose: without an open record the rest of the test has no row to select. The
    // first argument is 1 to clock in and 0 to clock out.
    ASSERT_EQ(utf8(clockEmployee(1, u"alee", u"tulip", today, u"080000").text), "You are now clocked-in");
    runLabour({selectRow(0), menu(u"1002"),
               with<Entry>([](Entry& d) { d.getClockInTimeSelector().setTimeText(u"0745"); }), clickOk(), close()});
    // Had the edit saved the 00:00 that the form displays, the record would be closed and the live
    // clock would have nothing left to close.
    EXPECT_EQ(stored(), utf8(ann) + "|0|" + utf8(today) + "|0745||;");
    EXPECT_EQ(utf8(clockEmployee(0, u"alee", u"tulip", today, u"163000").text), "You are now clocked-out");
    // The clock-out goes into the same row, with 163000 stored as 1630, and the "0" left by the
    // administrator's edit stays in place.
    EXPECT_EQ(stored(), utf8(ann) + "|0|" + utf8(today) + "|0745|" + utf8(today) + "|1630;");
}

// A record added before the range is saved and the list reloads without it.
TEST_F(ClockInOutDialogTest, AddedOutsideTheFilterReloadsWithoutIt)
{
    const tyxString before = shifted(first, -1);
    // Runs with the list already open and loaded, so this row is in the table but not yet in the
    // grid; it can appear only through a new read.
    runLabour({with<Labour>([this](Labour&) { clockRecord("meanwhile", bob, first, "0900", first, "1000"); }),
               menu(u"1001"), with<Entry>([&](Entry& d) {
                   d.getEmployeeBox().setSelectedValue(ann);
                   d.getClockInDateSelector().setDate(before);
               }),
               clickOk(), with<Labour>([](Labour& d) {
                   // The row written by another station meanwhile shows: the list was read again.
                   EXPECT_EQ(keys(d), std::vector<std::string>{"meanwhile"});
               }),
               close()});
    // The added record is outside the range, so its saving has to be confirmed in the table.
    EXPECT_EQ(single("SELECT count(*) FROM ClockInOutRecord WHERE ClockInDate = '" + utf8(before) + "'"), "1");
}

// A refused or abandoned action must show its message, leave R1 in the list and leave the table as
// it was. The cases share those checks, so each has to end with the list active and the table
// restored.
TEST_F(ClockInOutDialogTest, MessagesAndRefusedWrites)
{
    // An empty list has no row to edit or delete.
    runLabour({menu(u"1002"), menu(u"1003"), close()});
    EXPECT_EQ(shown, (std::vector<std::string>{": Please select the labor record you wish to modify",
                                               ": Please select the labor record you wish to delete"}));
    clockRecord("R1", ann, first, "0900", first, "1000");
    const std::string kept = stored();
    struct Case {
        const char* name;
        std::string trigger; // "" for none
        std::vector<Step> steps;
        std::vector<std::string> shown;
    };
    std::vector<Case> cases;
    // OK without an employee keeps the form open, hence the Cancel before the list can be reached.
    cases.push_back({"no employee chosen", "",
                     {menu(u"1001"), clickOk(),
                      click<Entry>([](Entry& d) -> const tyxButton& { return d.getCancelButton(); })},
                     {": Please select an employee"}});
    // The question is not among the shown messages, so answering no leaves that list empty.
    cases.push_back({"delete answered no", "", {selectRow(0), queue(AnswerNo), menu(u"1003")}, {}});
    // The row vanishes behind the open list, which still offers it for selection. The last step
    // writes it back unchanged, so the shared comparison with the kept table holds for this case
    // as well.
    cases.push_back({"record gone before the edit", "",
                     {with<Labour>([this](Labour&) { exec("DELETE FROM ClockInOutRecord"); }), selectRow(0),
                      menu(u"1002"), with<Labour>([this](Labour&) {
                          clockRecord("R1", ann, first, "0900", first, "1000");
                      })},
                     {": Error retrieving the selected labor record from the database"}});
    // The form is expected to be gone after OK even though the insert was refused: the next step
    // speaks to the list.
    cases.push_back({"add refused", "BEFORE INSERT",
                     {menu(u"1001"), with<Entry>([this](Entry& d) { d.getEmployeeBox().setSelectedValue(bob); }),
                      clickOk()},
                     {": Error adding entry to the database: the clock is locked"}});
    cases.push_back({"edit refused", "BEFORE UPDATE", {selectRow(0), menu(u"1002"), clickOk()},
                     {": Error updating the labor record: the clock is locked"}});
    cases.push_back({"delete refused", "BEFORE DELETE", {selectRow(0), queue(AnswerYes), menu(u"1003")},
                     {": Error deleting the labor record: the clock is locked"}});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // RAISE(ABORT) makes SQLite reject the statement with this text, and the message has to
        // carry it. The trigger name is the same for every case, so it is dropped before the next
        // one is created.
        if (!c.trigger.empty())
            exec("CREATE TRIGGER refused " + c.trigger +
                 " ON ClockInOutRecord BEGIN SELECT RAISE(ABORT, 'the clock is locked'); END");
        shown.clear();
        c.steps.push_back(with<Labour>([](Labour& d) { EXPECT_EQ(keys(d), std::vector<std::string>{"R1"}); }));
        c.steps.push_back(close());
        runLabour(std::move(c.steps));
        ASSERT_EQ(shown.size(), c.shown.size());
        // Compared as a beginning only, since a message may go on after the expected text. The
        // fatal size check above keeps the index within both lists.
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i].substr(0, c.shown[i].size()), c.shown[i]);
        if (!c.trigger.empty())
            exec("DROP TRIGGER refused");
        EXPECT_EQ(stored(), kept);
    }
    // Deleting for good, after the question.
    runLabour({selectRow(0), queue(AnswerYes), menu(u"1003"),
               with<Labour>([](Labour& d) { EXPECT_EQ(keys(d), std::vector<std::string>{}); }), close()});
    // The row itself is gone, not just marked inactive.
    EXPECT_EQ(single("SELECT count(*) FROM ClockInOutRecord"), "0");
}

TEST_F(ClockInOutDialogTest, EntrySnapshot)
{
    // An overnight shift, so that clock-in and clock-out differ in both date and time and a mix-up
    // would show.
    clockRecord("R1", ann, first, "2200", shifted(first, 1), "0600");
    runLabour({selectRow(0), menu(u"1002"), with<Entry>([](Entry& d) {
                   EXPECT_EQ(utf8(d.getTitle()), "Labor Record Entry");
                   EXPECT_EQ(utf8(d.getClockOutTimeSelector().getTime()), "0600");
                   std::vector<std::string> names;
                   for (int i = 0; i < d.getEmployeeBox().getItemCount(); ++i) {
                       tyxString text, value;
                       d.getEmployeeBox().getItem(i, text, value);
                       names.push_back(utf8(text));
                   }
                   // The box lists full names, while the list's employee column shows the first
                   // name.
                   EXPECT_EQ(names, (std::vector<std::string>{"Ann Lee", "Bob Ray"}));
               }),
               snapshot("labour-entry"), pressKey(native::vk::escape), close()});
    // Escape writes nothing. The empty second field proves it, because an OK would have put the
    // login's key there.
    EXPECT_EQ(stored(), utf8(ann) + "||" + utf8(first) + "|2200|" + utf8(shifted(first, 1)) + "|0600;");
}

} // namespace
