// The time-off list and its entry form over a real shop database: what the list shows for
// its range and employee, the entry's checks in their order, and each change read back
// from the table with plain SELECTs.
#include "StaffFixture.h"

#include "app/staff/App_TimeoffDialog.h"
#include "app/staff/App_TimeoffEntryDialog.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/MessageHook.h"
#include "framework/widgets/tyxCalendarDialog.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using List = App_TimeoffDialog;
using Entry = App_TimeoffEntryDialog;

tyxString asText(const std::string& bytes)
{
    tyxString out;
    out.fromUtf8(bytes);
    return out;
}

// Ann Lee (E1) and Bob Ray (E2).
class TimeoffTest : public StaffFixture {
protected:
    void SetUp() override
    {
        StaffFixture::SetUp();
        if (HasFatalFailure())
            return;
        exec("INSERT INTO Employee (tyxuid, isactive, FirstName, LastName) VALUES ('E1', 'Y', 'Ann', 'Lee'), "
             "('E2', 'Y', 'Bob', 'Ray')");
    }

    // Today moved by days (negative: back), as YYYYMMDD.
    static std::string dayFromToday(int days)
    {
        tyxString date = todayYYYYMMDD();
        if (days >= 0)
            addDays(date, days);
        else
            subtractDays(date, -days);
        return date.toUtf8();
    }

    void period(const std::string& key, const std::string& employee, int startDay, int returnDay, int days,
                const std::string& taken, const std::string& note, const std::string& active = "Y")
    {
        exec("INSERT INTO EmployeeTimeOff (tyxuid, isactive, EmployeeID, StartDate, ReturnDate, VacationDays, "
             "IsTaken, Note) VALUES ('" + key + "', '" + active + "', '" + employee + "', '" + dayFromToday(startDay) +
             "', '" + dayFromToday(returnDay) + "', " + std::to_string(days) + ", '" + taken + "', '" + note + "')");
    }

    // Every stored period, inactive ones too, as "employee|start|return|days|taken|note".
    std::vector<std::string> stored()
    {
        return rows("SELECT EmployeeID || '|' || StartDate || '|' || ReturnDate || '|' || VacationDays || '|' || "
                    "IsTaken || '|' || Note FROM EmployeeTimeOff ORDER BY StartDate");
    }

    void runList(std::vector<Step> script)
    {
        run(std::move(script), [&](tyxFrame& main) {
            List dialog;
            dialog.showModal(&main);
            result = dialog.result;
        });
        EXPECT_EQ(native::pendingModalAnswers(), 0);
        native::clearModalAnswers();
    }

    static Step press(const tyxButton& (List::*button)() const)
    {
        return click<List>([button](List& d) -> const tyxButton& { return (d.*button)(); });
    }
    static Step pressInEntry(const tyxButton& (Entry::*button)() const)
    {
        return click<Entry>([button](Entry& d) -> const tyxButton& { return (d.*button)(); });
    }

    // The listed rows as the grid shows them, "employee|start|return|days|taken|note", sorted.
    static std::vector<std::string> listed(List& d)
    {
        tyxGridDatabase& grid = d.getGrid();
        std::vector<std::string> all;
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            tyxString employee, name, start, back, days, taken, note;
            grid.getCellText(row, u"EmployeeID", employee);
            grid.lookupText(u"EmployeeID", employee, name);
            grid.getCellText(row, u"StartDate", start);
            grid.getCellText(row, u"ReturnDate", back);
            grid.getCellText(row, u"VacationDays", days);
            grid.getCellText(row, u"IsTaken", taken);
            grid.getCellText(row, u"Note", note);
            all.push_back(utf8(name) + "|" + utf8(start) + "|" + utf8(back) + "|" +
                          std::to_string(static_cast<int>(days.toDouble())) + "|" + utf8(taken) + "|" + utf8(note));
        }
        std::sort(all.begin(), all.end());
        return all;
    }
    static Step listIs(std::vector<std::string> expected)
    {
        std::sort(expected.begin(), expected.end());
        return with<List>([expected](List& d) { EXPECT_EQ(listed(d), expected); });
    }
    // The listed row whose note is note, selected.
    static Step selectNoted(const std::string& note)
    {
        return with<List>([note](List& d) {
            tyxGridDatabase& grid = d.getGrid();
            for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
                tyxString text;
                if (grid.getCellText(row, u"Note", text) && utf8(text) == note) {
                    EXPECT_TRUE(grid.setSelectedRow(row));
                    return;
                }
            }
            ADD_FAILURE() << "no listed row notes " << note;
        });
    }
    // In the open calendar: the day of date (YYYYMMDD), then OK.
    static std::vector<Step> pickDay(const std::string& date)
    {
        const int year = std::stoi(date.substr(0, 4));
        const int month = std::stoi(date.substr(4, 2));
        const int day = std::stoi(date.substr(6, 2));
        return {with<tyxCalendarDialog>([=](tyxCalendarDialog& d) { d.getCalendar().setSelectedDate(year, month, day); }),
                click<tyxCalendarDialog>([](tyxCalendarDialog& d) -> const tyxButton& { return d.getOkButton(); })};
    }
    // In the open employee finder: the row of that last name, then "Select".
    static Step pickEmployee(const char16_t* lastName)
    {
        return [lastName](tyxWindow& w, native::WindowHandle h) {
            auto* search = dynamic_cast<SearchDialog*>(&w);
            ASSERT_NE(search, nullptr) << "no search dialog is active";
            EXPECT_EQ(search->getTitle().toUtf8(), "Employee Selection");
            tyxGridDatabase& grid = search->getGrid();
            std::int64_t found = -1;
            for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
                tyxString text;
                if (grid.getCellText(row, u"lastname", text) && text == lastName)
                    found = row;
            }
            ASSERT_GE(found, 0) << "no employee " << tyxString(lastName).toUtf8();
            grid.setSelectedRow(found);
            clickAt(h, search->getSelectButton().getBounds());
        };
    }
    static Step answer(int code)
    {
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }
    static std::vector<Step> join(std::vector<std::vector<Step>> parts)
    {
        std::vector<Step> all;
        for (std::vector<Step>& part : parts)
            for (Step& step : part)
                all.push_back(std::move(step));
        return all;
    }
    static std::string shownDate(const std::string& date) { return utf8(formatDateForDisplay(asText(date))); }

    int result = -1;
};

// The list opens on the periods starting from 180 days back to 180 days ahead, of every
// employee; picked range dates wait for "Filter"; a chosen employee narrows the list.
TEST_F(TimeoffTest, ListsTheRangeOfEveryEmployeeAndFiltersOnRequest)
{
    period("T1", "E1", -200, 7, 150, "Y", "long leave");
    period("T2", "E1", -180, -170, 10, "Y", "first day of the range");
    period("T3", "E2", 0, 3, 3, "N", "starts today");
    period("T4", "E1", 180, 185, 5, "N", "last day of the range");
    period("T5", "E2", 181, 185, 4, "N", "after the range");
    period("T6", "E2", 5, 9, 4, "N", "inactive", "N");
    period("T7", "0", 20, 22, 2, "N", "the administrator");
    const std::string first = dayFromToday(-180), last = dayFromToday(180), longLeave = dayFromToday(-200);
    const std::vector<std::string> opened = {
        "Ann Lee|" + first + "|" + dayFromToday(-170) + "|10|Y|first day of the range",
        "Bob Ray|" + dayFromToday(0) + "|" + dayFromToday(3) + "|3|N|starts today",
        "Ann Lee|" + last + "|" + dayFromToday(185) + "|5|N|last day of the range",
        "Administrator|" + dayFromToday(20) + "|" + dayFromToday(22) + "|2|N|the administrator"};
    std::vector<std::string> widened = opened;
    widened.push_back("Ann Lee|" + longLeave + "|" + dayFromToday(7) + "|150|Y|long leave");

    runList(join({{with<List>([&](List& d) {
                       EXPECT_EQ(utf8(d.getTitle()), "Employees Vacation/Time-off");
                       EXPECT_EQ(utf8(d.getGrid().getCaption()), "Vacations/Time-off");
                       EXPECT_EQ(d.getGrid().getVisibleColumnCount(), 6);
                       EXPECT_EQ(utf8(d.getGrid().getColumn(0)->caption), "Employee");
                       EXPECT_EQ(utf8(d.getGrid().getColumn(4)->caption), "Already<br>Taken");
                       EXPECT_EQ(utf8(d.getForm().captionOf(&d.getStartDateField())->getText()), "Start Date:");
                       EXPECT_EQ(utf8(d.getForm().captionOf(&d.getEndDateField())->getText()), "End Date:");
                       EXPECT_EQ(d.getStartDate().toUtf8(), first);
                       EXPECT_EQ(d.getEndDate().toUtf8(), last);
                       EXPECT_EQ(utf8(d.getStartDateField().getText()), shownDate(first));
                       EXPECT_EQ(utf8(d.getEndDateField().getText()), shownDate(last));
                       EXPECT_EQ(d.getStartDateField().isEnabled(), 0);
                       EXPECT_TRUE(d.getEmployeeLabel().getText().isEmpty());
                       // The list spans the form between the filters and the buttons.
                       EXPECT_GT(d.getGrid().getBounds().width, 900);
                       EXPECT_GT(d.getGrid().getBounds().y, d.getSelectEmployeeButton().getBounds().y);
                       EXPECT_LT(d.getGrid().getBounds().y + d.getGrid().getBounds().height,
                                 d.getAddButton().getBounds().y);
                   }),
                   listIs(opened), snapshot("timeoff-list"), press(&List::getStartDateButton)},
                  pickDay(longLeave),
                  // The field shows the new start; the list waits for "Filter".
                  {with<List>([&](List& d) {
                       EXPECT_EQ(d.getStartDate().toUtf8(), longLeave);
                       EXPECT_EQ(utf8(d.getStartDateField().getText()), shownDate(longLeave));
                   }),
                   listIs(opened), press(&List::getEndDateButton)},
                  pickDay(dayFromToday(0)),
                  {listIs(opened), press(&List::getFilterButton),
                   listIs({"Ann Lee|" + longLeave + "|" + dayFromToday(7) + "|150|Y|long leave",
                           "Ann Lee|" + first + "|" + dayFromToday(-170) + "|10|Y|first day of the range",
                           "Bob Ray|" + dayFromToday(0) + "|" + dayFromToday(3) + "|3|N|starts today"}),
                   press(&List::getEndDateButton)},
                  pickDay(last),
                  {press(&List::getFilterButton), listIs(widened), press(&List::getSelectEmployeeButton),
                   pickEmployee(u"Lee"),
                   // Choosing an employee reloads at once, with the range as picked.
                   with<List>([](List& d) {
                       EXPECT_EQ(utf8(d.getEmployeeLabel().getText()), "Ann Lee");
                       EXPECT_EQ(d.getEmployeeId().toUtf8(), "E1");
                   }),
                   listIs({"Ann Lee|" + longLeave + "|" + dayFromToday(7) + "|150|Y|long leave",
                           "Ann Lee|" + first + "|" + dayFromToday(-170) + "|10|Y|first day of the range",
                           "Ann Lee|" + last + "|" + dayFromToday(185) + "|5|N|last day of the range"}),
                   press(&List::getCloseButton)}}));
    EXPECT_TRUE(shown.empty()) << shown.front();
    EXPECT_EQ(result, 0);
}

// The entry's checks in their order: each refusal keeps the form open with its values, and
// the leave days are read as typed, never from the dates.
TEST_F(TimeoffTest, EntryChecksInOrder)
{
    const std::string start = "20270105", nextDay = "20270106";
    struct Case {
        const char* what;
        std::string employee, start, back, days;
        std::string message; // empty: accepted
        int storedDays;
    };
    const std::vector<Case> cases = {
        {"no employee, no dates", "", "", "", "0", "Employee not selected", 0},
        {"no employee, dates and days", "", start, nextDay, "2", "Employee not selected", 0},
        {"no start", "E1", "", nextDay, "2", "Start date is not set", 0},
        {"short start", "E1", "2027010", nextDay, "2", "Start date is not set", 0},
        {"no return", "E1", start, "", "2", "Return date is not set", 0},
        {"same day", "E1", start, start, "1", "Return date must be later than the Start date", 0},
        {"return before start", "E1", nextDay, start, "1", "Return date must be later than the Start date", 0},
        {"zero days", "E1", start, nextDay, "0", "Number of Days is not set", 0},
        {"empty days", "E1", start, nextDay, "", "Number of Days is not set", 0},
        {"letters", "E1", start, nextDay, "x", "Number of Days is not set", 0},
        {"negative", "E1", start, nextDay, "-2", "Number of Days is not set", 0},
        {"number with text", "E1", start, nextDay, "3 days", "", 3},
        {"more days than the dates span", "E1", start, nextDay, "5", "", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        int accepted = -1, storedDays = -1, taken = -1;
        std::string note;
        std::vector<Step> script = {with<Entry>([&](Entry& d) {
                                        d.getDaysField().setText(asText(c.days));
                                        d.getTakenBox().setChecked(true);
                                        d.getNoteArea().setText(u"summer");
                                    }),
                                    pressInEntry(&Entry::getOkButton)};
        if (!c.message.empty())
            script.insert(script.end(), {with<Entry>([&](Entry& d) {
                                             // Still open, nothing typed lost.
                                             EXPECT_EQ(utf8(d.getDaysField().getText()), c.days);
                                             EXPECT_EQ(d.accepted, 0);
                                         }),
                                         pressInEntry(&Entry::getCancelButton)});
        run(std::move(script), [&](tyxFrame& main) {
            Entry entry;
            entry.EmployeeID = asText(c.employee);
            entry.StartDate = asText(c.start);
            entry.ReturnDate = asText(c.back);
            entry.showModal(&main);
            accepted = entry.accepted;
            storedDays = entry.VacationDays;
            taken = entry.IsTaken;
            note = entry.Note.toUtf8();
        });
        if (c.message.empty()) {
            EXPECT_TRUE(shown.empty());
            EXPECT_EQ(accepted, 1);
            EXPECT_EQ(storedDays, c.storedDays);
            EXPECT_EQ(taken, 1);
            EXPECT_EQ(note, "summer");
        } else {
            EXPECT_EQ(shown, (std::vector<std::string>{": " + c.message}));
            EXPECT_EQ(accepted, 0);
        }
    }
}

// Add, edit, an edit cancelled and delete, each read back from the table.
TEST_F(TimeoffTest, AddEditAndDeleteWriteAtOnce)
{
    const std::string start = dayFromToday(10), back = dayFromToday(14), later = dayFromToday(16);
    std::vector<std::string> afterEdit;
    runList(join(
        {{listIs({}),
          // A new entry cancelled stores nothing, whatever was typed.
          press(&List::getAddButton), pressInEntry(&Entry::getSelectEmployeeButton), pickEmployee(u"Ray"),
          with<Entry>([](Entry& d) { d.getDaysField().setText(u"2"); }), pressInEntry(&Entry::getCancelButton),
          with<List>([&](List&) { EXPECT_TRUE(stored().empty()); }), press(&List::getAddButton),
          with<Entry>([](Entry& d) {
              EXPECT_EQ(utf8(d.getTitle()), "Timeoff Entry");
              EXPECT_EQ(utf8(d.getDaysField().getText()), "0");
              EXPECT_EQ(utf8(d.getForm().captionOf(&d.getDaysField())->getText()), "Number of Days:");
          }),
          pressInEntry(&Entry::getSelectEmployeeButton), pickEmployee(u"Lee"),
          // A pick shows the finder's display value: the last name.
          with<Entry>([](Entry& d) {
              EXPECT_EQ(utf8(d.getEmployeeField().getText()), "Lee");
              EXPECT_EQ(d.EmployeeID.toUtf8(), "E1");
          }),
          pressInEntry(&Entry::getStartDateButton)},
         pickDay(start),
         {pressInEntry(&Entry::getReturnDateButton)},
         pickDay(back),
         {with<Entry>([&](Entry& d) {
              EXPECT_EQ(utf8(d.getStartDateField().getText()), shownDate(start));
              EXPECT_EQ(utf8(d.getReturnDateField().getText()), shownDate(back));
              d.getDaysField().setText(u"");
              d.getTakenBox().setChecked(true);
              d.getNoteArea().setText(u"beach week");
          }),
          click<Entry>([](Entry& d) -> const tyxComponent& { return d.getDaysField(); }), type(u"4"),
          snapshot("timeoff-entry"), pressInEntry(&Entry::getOkButton),
          with<List>([&](List&) { EXPECT_EQ(stored(), (std::vector<std::string>{"E1|" + start + "|" + back +
                                                                                 "|4|Y|beach week"})); }),
          listIs({"Ann Lee|" + start + "|" + back + "|4|Y|beach week"}),
          // An edit opens on the stored values and updates the same row.
          selectNoted("beach week"), press(&List::getEditButton), with<Entry>([&](Entry& d) {
              EXPECT_EQ(utf8(d.getEmployeeField().getText()), "Ann Lee");
              EXPECT_EQ(utf8(d.getStartDateField().getText()), shownDate(start));
              EXPECT_EQ(utf8(d.getReturnDateField().getText()), shownDate(back));
              EXPECT_EQ(utf8(d.getDaysField().getText()), "4");
              EXPECT_EQ(d.getTakenBox().isChecked(), 1);
              EXPECT_EQ(utf8(d.getNoteArea().getText()), "beach week");
              d.getDaysField().setText(u"6");
              d.getTakenBox().setChecked(false);
              d.getNoteArea().setText(u"beach and hills");
          }),
          pressInEntry(&Entry::getReturnDateButton)},
         pickDay(later),
         {pressInEntry(&Entry::getOkButton), with<List>([&](List&) {
              EXPECT_EQ(stored(), (std::vector<std::string>{"E1|" + start + "|" + later + "|6|N|beach and hills"}));
              EXPECT_EQ(single("SELECT COUNT(*) FROM EmployeeTimeOff"), "1");
          }),
          listIs({"Ann Lee|" + start + "|" + later + "|6|N|beach and hills"}),
          // Cancelling an edit keeps the stored row as it was.
          // (a picked date is the form's value at once: Cancel must not let it through).
          selectNoted("beach and hills"), press(&List::getEditButton), with<Entry>([](Entry& d) {
              d.getDaysField().setText(u"9");
              d.getNoteArea().setText(u"changed my mind");
          }),
          pressInEntry(&Entry::getReturnDateButton)},
         pickDay(dayFromToday(30)),
         {pressInEntry(&Entry::getCancelButton), with<List>([&](List&) {
              EXPECT_EQ(stored(), (std::vector<std::string>{"E1|" + start + "|" + later + "|6|N|beach and hills"}));
          }),
          // Deleting asks first; yes removes the row for good.
          selectNoted("beach and hills"), answer(AnswerNo), press(&List::getDeleteButton),
          with<List>([&](List&) { EXPECT_EQ(stored().size(), 1u); }), selectNoted("beach and hills"),
          answer(AnswerYes), press(&List::getDeleteButton), with<List>([&](List&) {
              EXPECT_EQ(single("SELECT COUNT(*) FROM EmployeeTimeOff"), "0");
          }),
          listIs({}), press(&List::getCloseButton)}}));
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// What the list says when it cannot act: nothing to select (the grid selects its first row
// whenever it has one), a save the database refuses (its text is shown and the row kept),
// and a row deleted elsewhere after the list was read.
TEST_F(TimeoffTest, RefusalsShowTheirMessage)
{
    runList({press(&List::getEditButton), press(&List::getDeleteButton),
             [this](tyxWindow&, native::WindowHandle) {
                 period("T1", "E1", 1, 4, 3, "N", "ann");
                 exec("CREATE TRIGGER timeoff_locked BEFORE UPDATE ON EmployeeTimeOff BEGIN "
                      "SELECT RAISE(ABORT, 'time off is locked'); END");
             },
             press(&List::getFilterButton), selectNoted("ann"), press(&List::getEditButton),
             with<Entry>([](Entry& d) {
                 d.getDaysField().setText(u"5");
                 d.getNoteArea().setText(u"changed");
             }),
             pressInEntry(&Entry::getOkButton), with<List>([&](List& d) {
                 EXPECT_EQ(single("SELECT VacationDays || '|' || Note FROM EmployeeTimeOff WHERE tyxuid = 'T1'"),
                           "3|ann");
                 EXPECT_EQ(listed(d), (std::vector<std::string>{"Ann Lee|" + dayFromToday(1) + "|" +
                                                                dayFromToday(4) + "|3|N|ann"}));
             }),
             [this](tyxWindow&, native::WindowHandle) { exec("DELETE FROM EmployeeTimeOff WHERE tyxuid = 'T1'"); },
             selectNoted("ann"), press(&List::getEditButton), press(&List::getCloseButton)});
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], ": Please select the record you wish to modify");
    EXPECT_EQ(shown[1], ": Please select the record you wish to delete");
    EXPECT_EQ(shown[2].rfind(": ", 0), 0u) << shown[2];
    EXPECT_NE(shown[2].find("time off is locked"), std::string::npos) << shown[2];
    EXPECT_EQ(shown[3], ": Error fetching the selected record from the database");
}

// The administration panel's "Vacations/Time-off" entry opens this list.
TEST_F(TimeoffTest, TheAdministrationOpenerShowsTheList)
{
    period("T1", "E2", 1, 2, 1, "N", "listed");
    run({listIs({"Bob Ray|" + dayFromToday(1) + "|" + dayFromToday(2) + "|1|N|listed"}), press(&List::getCloseButton)},
        [](tyxFrame& main) { openAdminScreen(AdminScreen::EmployeeTimeOff, &main); });
    EXPECT_TRUE(shown.empty());
}

} // namespace
