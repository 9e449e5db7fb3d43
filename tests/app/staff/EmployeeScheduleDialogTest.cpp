/*
 * Drives the employee schedule dialog through scripted input and checks both what its grid shows
 * and what reaches the EmployeeSchedule table. A test builds a list of steps, and each step acts
 * on the window that is active when its turn comes, be it the schedule, the employee finder or the
 * time picker. Picking a time in a cell saves it straight away, so tests compare the grid's rows
 * with rows read back by SQL. Step order matters most around time cells, where the mouse press and
 * its release are separate steps with the picker's steps between them. The employees and schedule
 * rows inserted in SetUp are the starting point of all the expected texts.
 */
#include "StaffFixture.h"

#include "app/staff/EmployeeScheduleDialog.h"
#include "framework/platform/VirtualKey.h"
#include "framework/widgets/tyxGetTimeDialog.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Schedule = EmployeeScheduleDialog;

// Adds the schedule's test data and the steps for its dialogs to the staff fixture. The step
// helpers are static and find their window at run time, because a script is put together before
// the dialog exists.
class EmployeeScheduleDialogTest : public StaffFixture {
protected:
    void SetUp() override
    {
        StaffFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the inserts would run on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        exec("INSERT INTO Department (tyxuid, Name, isactive) VALUES ('KIT', 'Kitchen', 'Y'), "
             "('OLD', 'Old Shop', 'N')");
        // Lee works in an active department, Ray in a closed one, Fox in none that exists,
        // Kay in none; Gone has left.
        exec("INSERT INTO Employee (tyxuid, FirstName, LastName, DepartmentID, isactive) VALUES "
             "('E1', 'Ann', 'Lee', 'KIT', 'Y'), ('E2', 'Bob', 'Ray', 'OLD', 'Y'), ('E3', 'Cy', 'Fox', 'NOPE', 'Y'), "
             "('E4', 'Di', 'Kay', '', 'Y'), ('E5', 'Ed', 'Gone', 'KIT', 'N')");
        // Matching goes by day name, not by number: S4 carries number 3, yet its name is no
        // weekday, so Lee's Tuesday stays empty. S3 differs from Monday just in case, S5 is
        // inactive, and S6 belongs to the employee who has left.
        exec("INSERT INTO EmployeeSchedule (tyxuid, EmployeeID, DayNumber, DayName, StartTime, EndTime, isactive) "
             "VALUES ('S1', 'E1', 1, 'Sunday', '0900', '1700', 'Y'), ('S2', 'E2', 2, 'Monday', '0800', '1200', 'Y'), "
             "('S3', 'E1', 2, 'monday', '1000', '1800', 'Y'), ('S4', 'E1', 3, 'Funday', '0100', '0200', 'Y'), "
             "('S5', 'E1', 4, 'Wednesday', '0700', '0730', 'N'), ('S6', 'E5', 1, 'Sunday', '0600', '0700', 'Y')");
    }

    int runSchedule(std::vector<Step> script)
    {
        // Stays -1 if the dialog never ran, which the expected 0 after Close tells apart.
        int result = -1;
        run(std::move(script), [&](tyxFrame& main) {
            Schedule dialog;
            // The script's steps run while this call is active, so the scripts end with a step
            // that closes the dialog, and result is read before the dialog goes out of scope.
            dialog.showModal(&main);
            result = dialog.result;
        });
        return result;
    }
    static Step clickClose()
    {
        // The button is looked up when the step runs, on the dialog active then.
        return click<Schedule>([](Schedule& d) -> const tyxButton& { return d.getCloseButton(); });
    }
    static Step clickAllEmployees()
    {
        return click<Schedule>([](Schedule& d) -> const tyxButton& { return d.getAllEmployeesButton(); });
    }
    static Step clickSelectEmployee()
    {
        return click<Schedule>([](Schedule& d) -> const tyxButton& { return d.getSelectEmployeeButton(); });
    }
    // A press on the day selector's entry, where it was last painted.
    static Step pickDay(const char* day)
    {
        // The step keeps the bare pointer until it runs, so day must outlive the script; the
        // callers pass string literals.
        return [day](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Schedule*>(&w);
            ASSERT_NE(dialog, nullptr) << "another dialog is active";
            for (const tyxButtonSelector::Entry& entry : dialog->getDaySelector().getEntries()) {
                if (entry.value.toUtf8() == day) {
                    // An entry without a painted width has no place to click, so the test stops
                    // here rather than clicking at a meaningless point.
                    ASSERT_GT(entry.rect.width, 0) << "not painted";
                    clickAt(h, entry.rect);
                    return;
                }
            }
            ADD_FAILURE() << "no day " << day;
        };
    }
    // In the employee finder: the row of that last name, then "Select"; or Cancel.
    static Step pickEmployee(const char* lastName)
    {
        // Holds the name as a bare pointer, like pickDay, so it too needs a literal or other
        // lasting text.
        return [lastName](tyxWindow& w, native::WindowHandle h) {
            auto* search = dynamic_cast<SearchDialog*>(&w);
            ASSERT_NE(search, nullptr) << "no search dialog is active";
            tyxGridDatabase& grid = search->getGrid();
            for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
                tyxString text;
                if (grid.getCellText(row, u"lastname", text) && text.toUtf8() == lastName) {
                    // The row is selected directly and just the button is clicked, so the step
                    // does not depend on the row being scrolled into view.
                    grid.setSelectedRow(row);
                    clickAt(h, search->getSelectButton().getBounds());
                    return;
                }
            }
            ADD_FAILURE() << "the finder shows no " << lastName;
        };
    }
    static Step cancelFinder()
    {
        return [](tyxWindow& w, native::WindowHandle h) {
            auto* search = dynamic_cast<SearchDialog*>(&w);
            ASSERT_NE(search, nullptr) << "no search dialog is active";
            clickAt(h, search->getCancelButton().getBounds());
        };
    }
    // The grid row showing the employee (all-employees view) or the day (one-employee view).
    static std::int64_t rowOf(Schedule& d, const char* key)
    {
        // The key means a different thing in each view: "E1" looks in the employee id column of
        // all employees, "Monday" in the day column of one employee. The comparison is exact,
        // including case.
        const char16_t* column = d.getView() == Schedule::allEmployees ? u"employeeid" : u"DayName";
        for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
            tyxString text;
            if (d.getGrid().getCellText(row, column, text) && text.toUtf8() == key)
                return row;
        }
        // No row matches; callers that go on to index by the result check for this first.
        return -1;
    }
    // The grid's rows as "first|second|start|end|employeeid|scheduleentryid".
    static std::vector<std::string> gridRows(Schedule& d)
    {
        std::vector<std::string> all;
        tyxGrid& grid = d.getGrid();
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            std::string line;
            // Hidden columns are included, so the ids can be checked too. An employee with nothing
            // stored that day reads "Bob Ray||||E2|": name, no department, no start, no end, the
            // employee id and no entry id. The one-employee view has no department column, so its
            // lines have five fields.
            for (int column = 0; column < grid.getColumnCount(); ++column) {
                tyxString text;
                grid.getCellText(row, grid.getColumn(column)->name, text);
                line += (column > 0 ? "|" : "") + text.toUtf8();
            }
            all.push_back(line);
        }
        return all;
    }
    static Step rowsAre(std::vector<std::string> expected)
    {
        // Compares in grid order, which suits the week's fixed Sunday to Saturday; tests of the
        // all-employees view sort the rows themselves instead.
        return with<Schedule>([expected](Schedule& d) { EXPECT_EQ(gridRows(d), expected); });
    }
    // The time cell of the row showing key, clicked: the grid opens the time dialog inside
    // the press's dispatch, so the release is posted only once that dialog has closed (see
    // releaseCell); queued together, the nested loop would take the release first.
    static Step pressCell(const char* key, const char16_t* column)
    {
        // The row is searched by key when the step runs, since the row number depends on the view
        // and on how the grid was filled.
        return [key, column](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Schedule*>(&w);
            ASSERT_NE(dialog, nullptr) << "another dialog is active";
            const std::int64_t row = rowOf(*dialog, key);
            ASSERT_GE(row, 0) << "no row for " << key;
            const int index = dialog->getGrid().findColumn(column);
            for (const tyxGridCellArea& area : dialog->getGrid().getCellAreas()) {
                if (area.row == row && area.column == index) {
                    const tyxRect& r = area.rect;
                    // Aims at the middle of the cell. Only the button-down message is posted here.
                    native::postInput(h, mouse(native::MessageCode::leftButtonDown, r.x + r.width / 2,
                                               r.y + r.height / 2));
                    // Keeps a copy of the rectangle for releaseCell, which runs as a later step
                    // and has no access to this one's variables.
                    lastPress() = r;
                    return;
                }
            }
            ADD_FAILURE() << "the cell of " << key << " is not painted";
        };
    }
    static tyxRect& lastPress()
    {
        // One rectangle is shared by the whole program, so a releaseCell belongs to the latest
        // pressCell; a second press before the release would overwrite it.
        static tyxRect rect;
        return rect;
    }
    static Step releaseCell()
    {
        // Asks for the schedule dialog, so it also fails if the time picker is still the active
        // window.
        return with<Schedule>([](Schedule& d) {
            const tyxRect& r = lastPress();
            native::postInput(d.getHandle(),
                              mouse(native::MessageCode::leftButtonUp, r.x + r.width / 2, r.y + r.height / 2));
        });
    }
    static Step clickTimeOk()
    {
        return [](tyxWindow& w, native::WindowHandle h) {
            auto* picker = dynamic_cast<tyxGetTimeDialog*>(&w);
            ASSERT_NE(picker, nullptr) << "the time dialog is not open";
            clickAt(h, picker->getOkButton().getBounds());
        };
    }
    // The steps of picking hour:minute (24-hour) for a time cell and accepting it.
    static std::vector<Step> setTime(const char* key, const char16_t* column, int hour, int minute)
    {
        // The order is fixed: the press opens the picker, the time is set in its selector, OK
        // accepts it, and the release follows once the schedule dialog is active again. For
        // example, hour 17 and minute 0 end up in the cell and in the table as "1700".
        return {pressCell(key, column), with<tyxGetTimeDialog>([hour, minute](tyxGetTimeDialog& d) {
                    d.getSelector().setTime(hour, minute);
                }),
                clickTimeOk(), releaseCell()};
    }
    static std::vector<Step> join(std::vector<std::vector<Step>> parts)
    {
        // Flattens the parts in order, so ready-made sequences such as setTime can stand between
        // single steps. The parts are taken by value, which makes it fine to move their steps out.
        std::vector<Step> all;
        for (std::vector<Step>& part : parts)
            for (Step& step : part)
                all.push_back(std::move(step));
        return all;
    }
    // The employee's stored rows.
    std::vector<std::string> stored(const std::string& employee) const
    {
        // Reads the table rather than the grid, giving lines such as "1|Sunday|0900|1700".
        // Inactive rows are left out, and the second sort key keeps the order stable when two rows
        // share a day number.
        return rows("SELECT DayNumber, DayName, StartTime, EndTime FROM EmployeeSchedule WHERE EmployeeID = '" +
                    employee + "' AND isactive = 'Y' ORDER BY DayNumber, tyxuid");
    }
};

TEST_F(EmployeeScheduleDialogTest, OpensOnSundayOfEveryActiveEmployee)
{
    const int result = runSchedule(
        {with<Schedule>([](Schedule& d) {
             EXPECT_EQ(utf8(d.getTitle()), "Employee Schedule");
             EXPECT_EQ(d.getWidth(), 800 + 1);
             EXPECT_EQ(d.getHeight(), 600 + 1);
             EXPECT_EQ(utf8(d.getTitleLabel().getText()), "All Employees");
             EXPECT_EQ(utf8(d.getGrid().getCaption()), "Employee Schedule");
             std::vector<std::string> columns;
             for (int i = 0; i < d.getGrid().getColumnCount(); ++i) {
                 const tyxGridColumn* column = d.getGrid().getColumn(i);
                 // Packs a column's properties into its caption: an asterisk for editable, an at
                 // sign for a time column, a minus for hidden. "Start Time*@" is thus an editable,
                 // visible time column, and "employeeid-" a hidden one that cannot be edited.
                 columns.push_back(utf8(column->caption) + (column->editable ? "*" : "") +
                                   (column->type == tyxGridColumn::time ? "@" : "") + (column->visible ? "" : "-"));
             }
             EXPECT_EQ(columns, (std::vector<std::string>{"Employee Name", "Department", "Start Time*@",
                                                          "End Time*@", "employeeid-", "scheduleentryid-"}));
             EXPECT_TRUE(d.getDaySelector().isVisible());
             tyxString caption, value;
             EXPECT_TRUE(d.getDaySelector().getSelected(caption, value));
             EXPECT_EQ(utf8(value), "Sunday");
             EXPECT_EQ(d.getDaySelector().getEntries().size(), 7U);
             // A department that is closed or gone shows nothing; the leaver is not listed
             // and its row is not shown on anyone.
             std::vector<std::string> all = gridRows(d);
             // Sorted so that the check is about which employees appear and with what, not about
             // the order in which the grid lists them.
             std::sort(all.begin(), all.end());
             EXPECT_EQ(all, (std::vector<std::string>{"Ann Lee|Kitchen|0900|1700|E1|S1", "Bob Ray||||E2|",
                                                      "Cy Fox||||E3|", "Di Kay||||E4|"}));
         }),
         // Monday: a day name stored in other letters still matches.
         pickDay("Monday"), with<Schedule>([](Schedule& d) {
             // The same four employees appear again, now with Monday's times: Lee gets S3 in place
             // of S1, and Ray, who had nothing on Sunday, gets S2.
             std::vector<std::string> all = gridRows(d);
             std::sort(all.begin(), all.end());
             EXPECT_EQ(all, (std::vector<std::string>{"Ann Lee|Kitchen|1000|1800|E1|S3", "Bob Ray||0800|1200|E2|S2",
                                                      "Cy Fox||||E3|", "Di Kay||||E4|"}));
         }),
         snapshot("schedule-all-employees"),
         clickClose()});
    EXPECT_EQ(result, 0);
    EXPECT_EQ(shown, std::vector<std::string>{});
}

// The administration panel's "Schedule" opens the dialog modally; Escape closes it.
TEST_F(EmployeeScheduleDialogTest, ThePanelOpensIt)
{
    // Proves that the step ran on a schedule dialog at all; the row count inside it could not fail
    // if the dialog never opened.
    bool opened = false;
    run({with<Schedule>([&opened](Schedule& d) {
             opened = true;
             // Five employees are stored and one is inactive, which leaves four rows.
             EXPECT_EQ(d.getGrid().getRowCount(), 4);
         }),
         pressKey(native::vk::escape)},
        [](tyxFrame& main) { openAdminScreen(AdminScreen::EmployeeSchedule, &main); });
    EXPECT_TRUE(opened);
    EXPECT_EQ(shown, std::vector<std::string>{});
}

// A time set in the all-employees view is stored at once for that employee and the day
// picked: a new row when there was none, the same row after that.
TEST_F(EmployeeScheduleDialogTest, AllEmployeesStoresTheDayPicked)
{
    // stored lists the employee's complete active rows afterwards, so an extra row would show up
    // as well as a wrong time.
    struct Case {
        const char* name;
        const char* day;
        const char* employee;
        const char16_t* column;
        int hour, minute;
        std::vector<std::string> stored;
    };
    const Case cases[] = {
        {"new row, start", "Tuesday", "E4", u"StartTime", 8, 15, {"3|Tuesday|0815|"}},
        {"new row, end", "Saturday", "E4", u"EndTime", 23, 59, {"7|Saturday||2359"}},
        {"stored row", "Sunday", "E1", u"EndTime", 17, 30,
         {"1|Sunday|0900|1730", "2|monday|1000|1800", "3|Funday|0100|0200"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture and database, so messages of an earlier case must not count
        // against this one.
        shown.clear();
        const std::string employee = c.employee;
        // Sets the cell three times: the wanted time, a slightly earlier one, then the wanted time
        // again. The middle value always differs, so the later two are real changes: 8:15 goes to
        // 8:14 and back, 23:59 to 23:57 and back. Exactly one row for that day afterwards shows
        // that the later changes updated the row the first one made.
        runSchedule(join({{pickDay(c.day)},
                          setTime(c.employee, c.column, c.hour, c.minute),
                          // The next change of the row updates the row just stored.
                          setTime(c.employee, c.column, c.hour, c.minute + (c.minute < 59 ? -1 : -2)),
                          setTime(c.employee, c.column, c.hour, c.minute),
                          {with<Schedule>([employee](Schedule& d) {
                               // The row must have taken over the id of its stored entry; with an
                               // empty id, the next change could not be tied to that entry.
                               tyxString key;
                               d.getGrid().getCellText(rowOf(d, employee.c_str()), u"scheduleentryid", key);
                               EXPECT_FALSE(key.isEmpty());
                           }),
                           clickClose()}}));
        EXPECT_EQ(shown, std::vector<std::string>{});
        EXPECT_EQ(stored(c.employee), c.stored);
        // E4 is used by two cases. Without this, the Tuesday row of the first would still be there
        // when the second expects Saturday alone.
        exec("DELETE FROM EmployeeSchedule WHERE EmployeeID = 'E4'");
    }
}

// One employee's week: seven days Sunday to Saturday, the day selector hidden, and each
// time stored on the row of its day with that day's number.
TEST_F(EmployeeScheduleDialogTest, OneEmployeeShowsTheWeek)
{
    runSchedule(join({{clickSelectEmployee(), pickEmployee("Kay"), with<Schedule>([](Schedule& d) {
                           EXPECT_EQ(d.getView(), Schedule::oneEmployee);
                           EXPECT_EQ(utf8(d.getChosenEmployee()), "E4");
                           EXPECT_EQ(utf8(d.getTitleLabel().getText()), "Schedule of Di Kay");
                           EXPECT_FALSE(d.getDaySelector().isVisible());
                           // Day, start, end and the two hidden ids; employee name and department
                           // are dropped in this view.
                           EXPECT_EQ(d.getGrid().getColumnCount(), 5);
                           EXPECT_EQ(utf8(d.getGrid().getColumn(0)->caption), "Day");
                       }),
                       rowsAre({"Sunday|||E4|", "Monday|||E4|", "Tuesday|||E4|", "Wednesday|||E4|",
                                "Thursday|||E4|", "Friday|||E4|", "Saturday|||E4|"})},
                      // Monday's start alone makes the row, with no end; its end then updates it.
                      setTime("Monday", u"StartTime", 9, 0),
                      {with<Schedule>([this](Schedule&) {
                          // Looks into the table while the dialog is still open, which shows that
                          // the save happens on accepting the time and not on closing.
                          EXPECT_EQ(stored("E4"), std::vector<std::string>{"2|Monday|0900|"});
                      })},
                      setTime("Monday", u"EndTime", 17, 0),
                      setTime("Sunday", u"StartTime", 10, 0), setTime("Tuesday", u"StartTime", 10, 0),
                      setTime("Wednesday", u"StartTime", 10, 0), setTime("Thursday", u"StartTime", 10, 0),
                      setTime("Friday", u"EndTime", 10, 0), setTime("Saturday", u"EndTime", 10, 0),
                      {clickClose()}}));
    EXPECT_EQ(shown, std::vector<std::string>{});
    // Stored though closed with Close.
    EXPECT_EQ(stored("E4"), (std::vector<std::string>{"1|Sunday|1000|", "2|Monday|0900|1700", "3|Tuesday|1000|",
                                                      "4|Wednesday|1000|", "5|Thursday|1000|", "6|Friday||1000",
                                                      "7|Saturday||1000"}));

    // Lee's stored week: a day name in other letters matches, one matching no day and an
    // inactive row are not shown.
    runSchedule({clickSelectEmployee(), pickEmployee("Lee"),
                 rowsAre({"Sunday|0900|1700|E1|S1", "Monday|1000|1800|E1|S3", "Tuesday|||E1|", "Wednesday|||E1|",
                          "Thursday|||E1|", "Friday|||E1|", "Saturday|||E1|"}),
                 snapshot("schedule-one-employee"), clickClose()});
}

// The picker's 2:30 PM, chosen with its arrows, is stored as 1430.
TEST_F(EmployeeScheduleDialogTest, AfternoonTimeIsStoredOnTheDayClock)
{
    // Starts the script with an empty cell, so the picker's starting time is known and the arrow
    // clicks below can be counted from it.
    std::vector<Step> script{clickSelectEmployee(), pickEmployee("Kay"), pressCell("Monday", u"EndTime"),
                             with<tyxGetTimeDialog>([](tyxGetTimeDialog& d) {
                                 // An empty cell opens the picker at 12:00 AM.
                                 EXPECT_EQ(d.getSelector().getHour(), 12);
                                 EXPECT_EQ(utf8(d.getSelector().getHalf()), "AM");
                             })};
    // Makes a step that clicks one of the selector's arrows count times; the member pointer says
    // which arrow. The rectangle is asked for when the step runs, because the picker does not
    // exist while the script is being built.
    auto clicks = [](const tyxRect& (tyxTimeSelector::*arrow)() const, int count) {
        return [arrow, count](tyxWindow& w, native::WindowHandle h) {
            auto* picker = dynamic_cast<tyxGetTimeDialog*>(&w);
            ASSERT_NE(picker, nullptr) << "the time dialog is not open";
            const tyxRect r = (picker->getSelector().*arrow)();
            ASSERT_GT(r.width, 0) << "not painted";
            for (int i = 0; i < count; ++i)
                clickAt(h, r);
        };
    };
    // The hour stops at 12 going up: ten steps down make 2.
    script.push_back(clicks(&tyxTimeSelector::getHourDown, 10));
    // Thirty clicks up from minute 0 give 30.
    script.push_back(clicks(&tyxTimeSelector::getMinuteUp, 30));
    script.push_back(clicks(&tyxTimeSelector::getHalfUp, 1));
    // Checks the picker before OK is clicked, so a wrong click count is told apart from a wrong
    // conversion on saving.
    script.push_back(with<tyxGetTimeDialog>([](tyxGetTimeDialog& d) {
        EXPECT_EQ(d.getSelector().getHour(), 2);
        EXPECT_EQ(utf8(d.getSelector().getHalf()), "PM");
        EXPECT_EQ(d.getSelector().getMinute(), 30);
    }));
    script.push_back(clickTimeOk());
    script.push_back(releaseCell());
    script.push_back(with<Schedule>([](Schedule& d) {
        // Row 1 is Monday, as the week starts with Sunday at row 0. The start must stay empty:
        // only the end was picked, and 2 PM plus 30 minutes reads "1430".
        tyxString start, end, key;
        d.getGrid().getCellText(1, u"StartTime", start);
        d.getGrid().getCellText(1, u"EndTime", end);
        d.getGrid().getCellText(1, u"scheduleentryid", key);
        EXPECT_EQ(utf8(start), "");
        EXPECT_EQ(utf8(end), "1430");
        EXPECT_FALSE(key.isEmpty());
    }));
    script.push_back(clickClose());
    runSchedule(std::move(script));
    EXPECT_EQ(stored("E4"), std::vector<std::string>{"2|Monday||1430"});
}

// "Select Employee" for the employee shown, or cancelled, keeps the view as it is; another
// employee replaces it, and "All Employees" goes back to the day still picked.
TEST_F(EmployeeScheduleDialogTest, SwitchingViews)
{
    // Lee's week as it stands before the extra row is inserted; seeing it again later means the
    // grid was not filled anew.
    const std::vector<std::string> leeWeek{"Sunday|0900|1700|E1|S1", "Monday|1000|1800|E1|S3", "Tuesday|||E1|",
                                           "Wednesday|||E1|", "Thursday|||E1|", "Friday|||E1|", "Saturday|||E1|"};
    // Tuesday is picked first so that the way back can be checked. The S7 row added during the
    // script stays out of sight while Lee is chosen again or the finder is cancelled, since both
    // leave the grid alone.
    runSchedule({pickDay("Tuesday"), clickSelectEmployee(), pickEmployee("Lee"), rowsAre(leeWeek),
                 // Stored behind the dialog's back: shown only when the grid is read again.
                 with<Schedule>([this](Schedule&) {
                     exec("INSERT INTO EmployeeSchedule (tyxuid, EmployeeID, DayNumber, DayName, StartTime, EndTime, "
                          "isactive) VALUES ('S7', 'E1', 3, 'Tuesday', '1111', '1212', 'Y')");
                 }),
                 clickSelectEmployee(), pickEmployee("Lee"), rowsAre(leeWeek), clickSelectEmployee(), cancelFinder(),
                 rowsAre(leeWeek), with<Schedule>([](Schedule& d) {
                     EXPECT_EQ(utf8(d.getTitleLabel().getText()), "Schedule of Ann Lee");
                 }),
                 clickSelectEmployee(), pickEmployee("Ray"), with<Schedule>([](Schedule& d) {
                     EXPECT_EQ(utf8(d.getTitleLabel().getText()), "Schedule of Bob Ray");
                     EXPECT_EQ(utf8(d.getChosenEmployee()), "E2");
                 }),
                 rowsAre({"Sunday|||E2|", "Monday|0800|1200|E2|S2", "Tuesday|||E2|", "Wednesday|||E2|",
                          "Thursday|||E2|", "Friday|||E2|", "Saturday|||E2|"}),
                 clickAllEmployees(), with<Schedule>([](Schedule& d) {
                     EXPECT_EQ(d.getView(), Schedule::allEmployees);
                     EXPECT_EQ(utf8(d.getChosenEmployee()), "");
                     EXPECT_EQ(utf8(d.getTitleLabel().getText()), "All Employees");
                     EXPECT_TRUE(d.getDaySelector().isVisible());
                     // The return to all employees reads the table again, for Tuesday and not the
                     // opening Sunday: Lee's line now carries S7 with 1111 and 1212.
                     std::vector<std::string> all = gridRows(d);
                     std::sort(all.begin(), all.end());
                     EXPECT_EQ(all, (std::vector<std::string>{"Ann Lee|Kitchen|1111|1212|E1|S7", "Bob Ray||||E2|",
                                                              "Cy Fox||||E3|", "Di Kay||||E4|"}));
                 }),
                 clickClose()});
    EXPECT_EQ(shown, std::vector<std::string>{});
}

// A store the database refuses shows why, and the row shows what is stored again: the
// next change of the row then stores nothing of the refused time.
TEST_F(EmployeeScheduleDialogTest, ARefusedTimeIsPutBack)
{
    // open brings the dialog to the wanted view, and key names the row in that view: an employee
    // id or a day.
    struct Case {
        const char* name;
        const char* refused; // the statement the trigger stops
        std::vector<Step> open;
        const char* key;
        std::string shownAfter; // the row once the box has gone
        std::vector<std::string> storedAfterNextChange;
    };
    std::vector<Case> cases;
    // The end 1800 is refused and the row goes back to 1700. The start 0800 then saves as
    // "0800|1700"; had the refused end stayed in the row, it could have been saved along with it.
    cases.push_back({"update", "UPDATE", {}, "E1", "Ann Lee|Kitchen|0900|1700|E1|S1",
                     {"1|Sunday|0800|1700", "2|monday|1000|1800", "3|Funday|0100|0200"}});
    // Nothing is stored for Kay, so the first time needs an insert. After the refusal the row has
    // neither a time nor an entry id, and the next change inserts it with the start alone.
    cases.push_back({"insert", "INSERT", {clickSelectEmployee(), pickEmployee("Kay")}, "Monday", "Monday|||E4|",
                     {"2|Monday|0800|"}});
    // Not const, because the opening steps are moved out of the case into the script.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        // The second case's key is a day, so the employee whose rows are read back has to be
        // worked out separately.
        const std::string employee = std::string(c.key) == "E1" ? "E1" : "E4";
        const std::string key = c.key;
        const std::string expected = c.shownAfter;
        const std::string refused = c.refused;
        runSchedule(join({std::move(c.open),
                          {with<Schedule>([this, refused](Schedule&) {
                              // The trigger is created after the dialog has opened and the view is
                              // set, and it aborts the matching statement with a text the test can
                              // look for. It is dropped again before the second setTime, which has
                              // to succeed.
                              exec("CREATE TRIGGER RefuseSchedule BEFORE " + refused +
                                   " ON EmployeeSchedule BEGIN SELECT RAISE(ABORT, 'schedule locked'); END");
                          })},
                          setTime(c.key, u"EndTime", 18, 0),
                          {with<Schedule>([key, expected](Schedule& d) {
                               const std::vector<std::string> all = gridRows(d);
                               const std::int64_t row = rowOf(d, key.c_str());
                               // Guards the index below: a missing row gives -1, which as an
                               // unsigned index would lie far outside the vector.
                               ASSERT_GE(row, 0);
                               EXPECT_EQ(all[static_cast<std::size_t>(row)], expected);
                           }),
                           with<Schedule>([this](Schedule&) { exec("DROP TRIGGER RefuseSchedule"); })},
                          setTime(c.key, u"StartTime", 8, 0),
                          {clickClose()}}));
        // Exactly one message means that the refused save was reported once and the later one went
        // through quietly. It is an ASSERT because shown[0] is read next.
        ASSERT_EQ(shown.size(), 1U);
        // rfind with position 0 can match at the very start only, so this tests the beginning of
        // the message; the next check finds the database's own reason in the text.
        EXPECT_EQ(shown[0].rfind("Error saving the selected employee schedule: ", 0), 0U) << shown[0];
        EXPECT_NE(shown[0].find("schedule locked"), std::string::npos) << shown[0];
        EXPECT_EQ(stored(employee), c.storedAfterNextChange);
    }
}

} // namespace
