// The payroll register: the entries of a date range, and their entry form.
#include "StaffFixture.h"

#include "app/staff/PayrollDialog.h"
#include "app/staff/PayrollEntryDialog.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/MessageHook.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/widgets/tyxCalendarDialog.h"

#include <ctime>
#include <string>
#include <vector>

namespace {

using Register = PayrollDialog;
using Entry = PayrollEntryDialog;

// Tests drive the payroll register and its entry form with scripted steps, then check what the
// widgets showed, which messages were collected and what the database holds. Each test builds a
// vector of Step values, and runRegister plays them while the register is open modally. The steps
// run in order against whichever dialog is active, so one for the entry form must follow the step
// that opens it, and scripts finish with close(). The small factories below make those steps,
// while addEntry, storedPairs and the inherited query helpers work on the tables directly. Cases
// in a loop share one database, hence the reset of PayrollRecord and of the collected messages
// where earlier cases would interfere.
class PayrollDialogTest : public StaffFixture {
protected:
    void SetUp() override
    {
        StaffFixture::SetUp();
        // A fatal assertion leaves only the function it stands in, so a failed base setup still
        // returns here. Without this check the insert would run on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        // E1 and E2 are active and fill the employee box. E3 is inactive and serves the test of
        // entries whose employee is no longer offered.
        exec("INSERT INTO Employee (tyxuid, FirstName, LastName, UserName, isactive) VALUES "
             "('E1', 'Ann', 'Lee', 'alee', 'Y'), ('E2', 'bob', 'Stone', 'bstone', 'Y'), "
             "('E3', 'Cy', 'Gone', 'cgone', 'N')");
    }

    // Today moved by some days, YYYYMMDD in local time as the program's dates are.
    static std::string day(int days)
    {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // The day may leave the month here; mktime below normalises it, so 31 January plus 1
        // becomes day 32 and then 1 February.
        local.tm_mday += days;
        // Noon keeps the date right when a daylight saving change lies between the two days: an
        // hour either way gives 11:00 or 13:00 of the same day, where an hour off midnight could
        // land on the day before.
        local.tm_hour = 12;
        std::mktime(&local);
        char text[16];
        std::strftime(text, sizeof text, "%Y%m%d", &local);
        return text;
    }
    static std::string today() { return day(0); }
    // Keeps the year and month digits and replaces the day, so 20240315 gives 20240301.
    static std::string firstOfMonth() { return today().substr(0, 6) + "01"; }
    // The day before the first of this month.
    static std::string lastOfPreviousMonth()
    {
        std::tm local{};
        // struct tm counts years from 1900 and months from 0, which is why both parsed numbers are
        // shifted.
        local.tm_year = std::stoi(today().substr(0, 4)) - 1900;
        local.tm_mon = std::stoi(today().substr(4, 2)) - 1;
        // Day 0 is normalised by mktime to the last day of the month before. 20240315 gives month
        // 2, day 0 and so 20240229; in January the result is 31 December of the previous year.
        local.tm_mday = 0;
        local.tm_hour = 12;
        std::mktime(&local);
        char text[16];
        std::strftime(text, sizeof text, "%Y%m%d", &local);
        return text;
    }

    // Inserts an active entry directly, past the entry form. Columns not named here, such as the
    // reference number and the deductions, are left to the table's defaults. The values are joined
    // into the SQL text unescaped, so keys and dates must not contain a quote.
    void addEntry(const std::string& key, const std::string& employee, const std::string& date, double gross = 100,
                  double net = 80)
    {
        exec("INSERT INTO PayrollRecord (tyxuid, EmployeeID, PaymentDate, GrossPay, NetPay, isactive) VALUES ('" + key +
             "', '" + employee + "', '" + date + "', " + std::to_string(gross) + ", " + std::to_string(net) + ", 'Y')");
    }

    int runRegister(std::vector<Step> script)
    {
        // Stays -1 if the callback never runs, which keeps that apart from the 0 expected after
        // Close.
        int result = -1;
        run(std::move(script), [&](tyxFrame& main) {
            Register dialog;
            dialog.showModal(&main);
            // Read before the dialog goes out of scope at the end of the callback, since the
            // dialog lives on its stack.
            result = dialog.result;
        });
        return result;
    }

    // The keys the list shows, in its order.
    static std::string listed(Register& d)
    {
        // Reads the grid rather than the table, so a list that was not reloaded still gives its
        // old keys. Two rows give "P1,P2" and an empty list gives an empty string.
        tyxGridDatabase& grid = d.getPanel().getGrid();
        std::string keys;
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            tyxString key;
            grid.getCellText(row, u"tyxuid", key);
            keys += (row ? "," : "") + key.toUtf8();
        }
        return keys;
    }
    static Step listIs(std::string expected)
    {
        // The expected text is captured by copy because the step runs long after this function has
        // returned.
        return with<Register>([expected](Register& d) { EXPECT_EQ(listed(d), expected); });
    }
    // The button is looked up by a lambda when the step runs, as the dialog does not exist yet
    // while the script is being built. The other click steps work the same way.
    static Step close() { return click<Register>([](Register& d) -> const tyxButton& { return d.getCloseButton(); }); }
    static Step filter()
    {
        return click<Register>([](Register& d) -> const tyxButton& { return d.getPanel().getFilterButton(); });
    }
    static Step startButton()
    {
        return click<Register>([](Register& d) -> const tyxButton& { return d.getPanel().getStartButton(); });
    }
    static Step endButton()
    {
        return click<Register>([](Register& d) -> const tyxButton& { return d.getPanel().getEndButton(); });
    }
    // In the open calendar: that YYYYMMDD day, then OK.
    static std::vector<Step> pickDay(const std::string& date)
    {
        // std::stoi reads base 10 by default, so a leading zero does no harm: "08" is 8.
        const int year = std::stoi(date.substr(0, 4)), month = std::stoi(date.substr(4, 2)),
                  dayOfMonth = std::stoi(date.substr(6, 2));
        // Two steps in a fixed order, the day first and OK second. They must come right after a
        // step that opens the calendar, such as startButton() or endButton().
        return {with<tyxCalendarDialog>([=](tyxCalendarDialog& d) {
                    d.getCalendar().setSelectedDate(year, month, dayOfMonth);
                }),
                click<tyxCalendarDialog>([](tyxCalendarDialog& d) -> const tyxButton& { return d.getOkButton(); })};
    }
    // A press and release on the menu entry with that key, where the menu last painted it.
    static Step menu(int key)
    {
        return [key](tyxWindow& w, native::WindowHandle h) {
            // A step receives whichever window is active, so the cast checks that it is the
            // register. The assertion returns from this lambda only; the rest of the script is not
            // stopped by it.
            auto* dialog = dynamic_cast<Register*>(&w);
            ASSERT_NE(dialog, nullptr) << "another dialog is active";
            for (const tyxButtonMenu::Item& item : dialog->getPanel().getCommandMenu().getItems()) {
                // Separators are passed over even if their key matches, so the click lands on a
                // real command.
                if (item.key.toInt() == key && !item.isSeparator) {
                    // An entry without a painted width has no place to click, and a click on an
                    // empty rectangle would fail later with a less clear cause.
                    ASSERT_GT(item.itemRect.width, 0) << "not painted";
                    clickAt(h, item.itemRect);
                    return;
                }
            }
            ADD_FAILURE() << "no menu entry " << key;
        };
    }
    static Step selectRow(std::int64_t row)
    {
        // Rows count from 0, so with P1 and P2 listed, row 1 is P2. The result is checked so that
        // a script does not go on with the wrong row selected.
        return with<Register>([row](Register& d) { EXPECT_TRUE(d.getPanel().getGrid().setSelectedRow(row)); });
    }
    static Step doubleClickRow(std::int64_t row)
    {
        return [row](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Register*>(&w);
            ASSERT_NE(dialog, nullptr) << "another dialog is active";
            // Painting first makes the cell areas match the rows as they are now; they are looked
            // up on the next line.
            dialog->paintNow();
            for (const tyxGridCellArea& area : dialog->getPanel().getGrid().getCellAreas())
                if (area.row == row && area.column == 0) {
                    // Column 0 alone stands for the row, so one double-click is sent and the
                    // search ends there.
                    doubleClickAt(h, area.rect);
                    return;
                }
            ADD_FAILURE() << "row not painted";
        };
    }
    static Step answer(int code)
    {
        // Queues the answer when the step runs. It has to stand before the step that raises the
        // question, because the question takes its answer from this queue and not from a later
        // step.
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }
    static Step ok() { return click<Entry>([](Entry& d) -> const tyxButton& { return d.getOkButton(); }); }
    static Step cancel() { return click<Entry>([](Entry& d) -> const tyxButton& { return d.getCancelButton(); }); }
    static Step fill(const char16_t* employee, const char16_t* gross, const char16_t* net)
    {
        // Captures the pointers, not the text, so the arguments must outlive the script. String
        // literals, which the callers pass, do.
        return with<Entry>([=](Entry& d) {
            // Fails when the name is not among the offered employees, for instance an inactive
            // one.
            EXPECT_TRUE(d.getEmployeeBox().setSelectedText(employee));
            d.getGrossField().setText(gross);
            d.getNetField().setText(net);
        });
    }

    // The nine deduction rows of the entry form as "name=amount", empty rows as "=".
    static std::vector<std::string> deductionRows(Entry& d)
    {
        // Amounts are taken as the cell text. A row with neither part set reads "=", unlike
        // storedPairs, where the same pair reads "=0.00".
        std::vector<std::string> rows;
        tyxGridMemory& grid = d.getDeductionGrid();
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            tyxString name, amount;
            grid.getCellText(row, u"DeductionName", name);
            grid.getCellText(row, u"DeductionAmount", amount);
            rows.push_back(name.toUtf8() + "=" + amount.toUtf8());
        }
        return rows;
    }
    // The nine stored pairs of an entry as "name=amount".
    std::vector<std::string> storedPairs(const std::string& where) const
    {
        // Runs one query per pair, building the column names from the number: n = 3 reads
        // Deduction3Name and Deduction3Amount. The condition should match a single entry, and a
        // NULL name is read as empty.
        std::vector<std::string> pairs;
        for (int n = 1; n <= 9; ++n) {
            const std::string number = std::to_string(n);
            pairs.push_back(single("SELECT COALESCE(Deduction" + number + "Name, '') || '=' || " +
                                   "printf('%.2f', Deduction" + number + "Amount) FROM PayrollRecord WHERE " + where));
        }
        return pairs;
    }
};

// The list opens on the current month; picked dates show at once but reach the list only
// through Filter.
TEST_F(PayrollDialogTest, RangeStartsAtTheMonthAndReloadsOnFilter)
{
    // The dates are worked out once, so the entries, the picks and the expected texts of all cases
    // agree with each other.
    const std::string first = firstOfMonth(), now = today(), before = lastOfPreviousMonth(), tomorrow = day(1);
    addEntry("P-before", "E1", before);
    addEntry("P-first", "E1", first);
    addEntry("P-tomorrow", "E1", tomorrow);
    // On the first of the month today and the first are the same date, and P-first already covers
    // it. A second entry there would make the expected order depend on how equal dates are sorted.
    if (now != first)
        addEntry("P-today", "E2", now);
    const std::string month = now == first ? "P-first" : "P-first,P-today";
    auto display = [](const std::string& date) { return formatDateForDisplay(utf8ToWide(date)).toUtf8(); };

    struct Case {
        const char* name;
        std::string start, end; // picked; empty leaves that date as it is
        std::string listed;     // after Filter
    };
    // The expected lists run in date order. "one day" shows that both ends of the range are
    // included, and "start after end" that a reversed range gives an empty list and no message.
    const Case cases[] = {
        {"nothing picked", "", "", month},
        {"widened both ways", before, tomorrow, "P-before," + month + ",P-tomorrow"},
        {"one day", before, before, "P-before"},
        {"start after end", tomorrow, before, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages pile up in this shared vector, so each case starts from an empty one.
        shown.clear();
        // These lambdas capture by reference, which holds because runRegister plays the whole
        // script before the loop body ends.
        std::vector<Step> script{with<Register>([&](Register& d) {
                                     EXPECT_EQ(d.getTitle().toUtf8(), "Payroll Register");
                                     PayrollPanel& panel = d.getPanel();
                                     EXPECT_EQ(panel.getStartDate().toUtf8(), first);
                                     EXPECT_EQ(panel.getEndDate().toUtf8(), now);
                                     EXPECT_EQ(panel.getStartField().getText().toUtf8(), display(first));
                                     EXPECT_EQ(panel.getGrid().getCaption().toUtf8(),
                                               "P A Y R O L L   R E C O R D S  -  " + display(first) + "-" +
                                                   display(now));
                                 }),
                                 listIs(month)};
        if (!c.start.empty()) {
            script.push_back(startButton());
            for (Step& step : pickDay(c.start))
                script.push_back(std::move(step));
        }
        if (!c.end.empty()) {
            script.push_back(endButton());
            for (Step& step : pickDay(c.end))
                script.push_back(std::move(step));
        }
        // The range expected after the picks: a side left empty in the case keeps the opening
        // date, the first of the month or today.
        const std::string start = c.start.empty() ? first : c.start, end = c.end.empty() ? now : c.end;
        script.push_back(with<Register>([&](Register& d) {
            EXPECT_EQ(d.getPanel().getStartField().getText().toUtf8(), display(start));
            EXPECT_EQ(d.getPanel().getEndField().getText().toUtf8(), display(end));
        }));
        // Checked between the picks and Filter, so a list that reloaded as soon as a date was
        // picked would fail here in the cases that widen or move the range.
        script.push_back(listIs(month));
        script.push_back(filter());
        script.push_back(listIs(c.listed));
        script.push_back(with<Register>([&](Register& d) {
            EXPECT_EQ(d.getPanel().getGrid().getCaption().toUtf8(),
                      "P A Y R O L L   R E C O R D S  -  " + display(start) + "-" + display(end));
        }));
        script.push_back(close());
        EXPECT_EQ(runRegister(std::move(script)), 0);
        EXPECT_EQ(shown, std::vector<std::string>{});
    }
}

// Adding stores the entry whatever the range; only one the range holds reloads the list, so
// after one outside it the list and its selection stay as they were.
TEST_F(PayrollDialogTest, AddedEntriesAreStoredAndListedWhenTheRangeHoldsThem)
{
    const std::string before = lastOfPreviousMonth();
    struct Case {
        const char* name;
        std::string date; // set on the selector; empty leaves it untouched
        std::string storedDate;
        bool listedAtOnce;
    };
    const Case cases[] = {
        {"selector untouched: today", "", today(), true},
        {"dated before the range", before, before, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the entry the previous case added, so the row counts of 2 and 3 below hold for
        // each case.
        exec("DELETE FROM PayrollRecord");
        addEntry("P1", "E1", today());
        addEntry("P2", "E2", today());
        shown.clear();
        // Row 1 is selected as a marker. A reload selects the first row again, so finding row 1
        // still selected later shows that the list was left alone.
        std::vector<Step> script{listIs("P1,P2"), selectRow(1), menu(PayrollPanel::addCommand),
                                 with<Entry>([&](Entry& d) {
                                     EXPECT_EQ(d.getTitle().toUtf8(), "Payroll Entry");
                                     EXPECT_EQ(d.getDateSelector().getDate().toUtf8(), today());
                                     EXPECT_EQ(d.getGrossField().getText().toUtf8(), "0.00");
                                     // No employee is preselected in a new entry, which is why
                                     // fill() must choose one before OK.
                                     EXPECT_EQ(d.getEmployeeBox().getSelectedIndex(), -1);
                                     if (!c.date.empty())
                                         d.getDateSelector().setDate(utf8ToWide(c.date));
                                     d.getReferenceField().setText(u"CHQ-17");
                                 }),
                                 fill(u"Ann Lee", u"1250.5", u"990.25"), ok(),
                                 with<Register>([&](Register& d) {
                                     tyxGridDatabase& grid = d.getPanel().getGrid();
                                     // The two seeded entries, plus the new one when its date lies
                                     // inside the range.
                                     EXPECT_EQ(grid.getRowCount(), c.listedAtOnce ? 3 : 2);
                                     if (!c.listedAtOnce) {
                                         EXPECT_EQ(grid.getSelectedRow(), 1) << "the list was reloaded";
                                     }
                                 })};
        // An entry dated the day before the range is stored but not listed; moving the start back
        // to its date and filtering must bring it in as the third row.
        if (!c.listedAtOnce) {
            script.push_back(startButton());
            for (Step& step : pickDay(c.storedDate))
                script.push_back(std::move(step));
            script.push_back(filter());
            script.push_back(with<Register>([](Register& d) { EXPECT_EQ(d.getPanel().getGrid().getRowCount(), 3); }));
        }
        script.push_back(close());
        runRegister(std::move(script));
        EXPECT_EQ(shown, std::vector<std::string>{});
        // The key of the new entry is not known to the test, so it is found by leaving out the two
        // seeded keys. The typed 1250.5 comes back as 1250.50 through printf.
        EXPECT_EQ(rows("SELECT EmployeeID, PaymentDate, ReferenceNumber, printf('%.2f', GrossPay), "
                       "printf('%.2f', NetPay) FROM PayrollRecord WHERE tyxuid NOT IN ('P1', 'P2')"),
                  std::vector<std::string>{"E1|" + c.storedDate + "|CHQ-17|1250.50|990.25"});
    }
}

// Row n of the form is pair n of the entry; a row shows when its name or its amount is set,
// and an empty row is stored as an empty name and 0.
TEST_F(PayrollDialogTest, NineDeductionPairsRoundTrip)
{
    addEntry("P1", "E1", today(), 2000, 1500);
    // Covers each kind of pair: both parts set (1 and 9), both empty (2), an amount only (3) and a
    // name only (4). Pairs 5 to 8 are left as inserted, and pair 9 checks the last row.
    exec("UPDATE PayrollRecord SET Deduction1Name = 'Income tax', Deduction1Amount = 300.5, "
         "Deduction2Name = '', Deduction2Amount = 0, Deduction3Name = '', Deduction3Amount = 12.25, "
         "Deduction4Name = 'Union', Deduction4Amount = 0, Deduction9Name = 'Pension', Deduction9Amount = 40 "
         "WHERE tyxuid = 'P1'");
    runRegister({selectRow(0), menu(PayrollPanel::editCommand),
                 with<Entry>([](Entry& d) {
                     // A name alone shows its zero amount, "Union=0.00", and an amount alone shows
                     // an empty name, "=12.25"; with neither, the amount cell stays blank instead
                     // of showing 0.00.
                     EXPECT_EQ(deductionRows(d), (std::vector<std::string>{"Income tax=300.50", "=", "=12.25",
                                                                           "Union=0.00", "=", "=", "=", "=",
                                                                           "Pension=40.00"}));
                     EXPECT_EQ(d.getGrossField().getText().toUtf8(), "2000.00");
                     EXPECT_EQ(d.getNetField().getText().toUtf8(), "1500.00");
                     EXPECT_EQ(d.getEmployeeBox().getSelectedValue().toUtf8(), "E1");
                 }),
                 snapshot("payroll-entry"),
                 with<Entry>([](Entry& d) {
                     // Grid rows count from 0 and the stored pairs from 1, so rows 1, 3 and 7 are
                     // pairs 2, 4 and 8. The edits fill an empty pair, clear a pair that had only
                     // a name, and fill one further down with empty rows before it.
                     tyxGridMemory& grid = d.getDeductionGrid();
                     grid.setCellText(1, u"DeductionName", u"Health");
                     grid.setCellText(1, u"DeductionAmount", u"55.10");
                     grid.setCellText(3, u"DeductionName", u"");
                     grid.setCellText(3, u"DeductionAmount", u"");
                     grid.setCellText(7, u"DeductionName", u"Loan");
                     grid.setCellText(7, u"DeductionAmount", u"20");
                     // The net pay is as typed, not the gross less the deductions.
                     d.getNetField().setText(u"1234.56");
                 }),
                 ok(), close()});
    EXPECT_EQ(shown, std::vector<std::string>{});
    // The untouched pairs 1, 3 and 9 come back unchanged, and the gaps stay where they were: pairs
    // are not moved up to close them.
    EXPECT_EQ(storedPairs("tyxuid = 'P1'"),
              (std::vector<std::string>{"Income tax=300.50", "Health=55.10", "=12.25", "=0.00", "=0.00", "=0.00",
                                        "=0.00", "Loan=20.00", "Pension=40.00"}));
    // The deductions now add up to 427.85, so a computed net pay would be 1572.15; the stored
    // 1234.56 is the typed one. The query has no condition because P1 is the only entry.
    EXPECT_EQ(single("SELECT printf('%.2f', GrossPay) || '|' || printf('%.2f', NetPay) FROM PayrollRecord"),
              "2000.00|1234.56");

    // A new entry: rows one and nine typed, the rest stored empty.
    exec("DELETE FROM PayrollRecord");
    runRegister({menu(PayrollPanel::addCommand), fill(u"bob Stone", u"10", u"9"),
                 with<Entry>([](Entry& d) {
                     // Asserted before row 8 is written to, as the step is left at once if the
                     // form does not have nine rows.
                     ASSERT_EQ(d.getDeductionGrid().getRowCount(), 9);
                     EXPECT_EQ(deductionRows(d), std::vector<std::string>(9, "="));
                     d.getDeductionGrid().setCellText(0, u"DeductionName", u"First");
                     d.getDeductionGrid().setCellText(0, u"DeductionAmount", u"0.5");
                     d.getDeductionGrid().setCellText(8, u"DeductionName", u"Ninth");
                     d.getDeductionGrid().setCellText(8, u"DeductionAmount", u"0.25");
                 }),
                 ok(), with<Register>([](Register& d) { EXPECT_EQ(d.getPanel().getGrid().getRowCount(), 1); }),
                 close()});
    // The new entry's key is not known, so it is found by its employee; the table was emptied
    // before, so this is the only one.
    EXPECT_EQ(storedPairs("EmployeeID = 'E2'"),
              (std::vector<std::string>{"First=0.50", "=0.00", "=0.00", "=0.00", "=0.00", "=0.00", "=0.00", "=0.00",
                                        "Ninth=0.25"}));
}

// Edit and Delete act on the selected row: none selected (the grid selects its first row
// when it has rows, so the list is empty then) gives their message and asks nothing, and a
// row whose entry has gone since it was listed says so; a double-click edits the row clicked.
TEST_F(PayrollDialogTest, CommandsNeedASelectedRow)
{
    struct Case {
        const char* name;
        // The steps particular to the case; the loop puts the opening list check before them and
        // close() after them.
        std::vector<Step> steps;
        std::vector<std::string> shown;
        // Answers queued and not taken. A box with no answer queued is recorded in shown,
        // so a question asked where none should be fails too.
        int unasked;
        std::string left; // stored keys afterwards
    };
    std::vector<Case> cases;
    // Nothing is paid tomorrow.
    const Step emptyList = with<Register>([](Register& d) {
        d.getPanel().setRange(utf8ToWide(day(1)), utf8ToWide(day(1)));
        d.getPanel().refresh();
        EXPECT_EQ(d.getPanel().getGrid().getSelectedRow(), -1);
    });
    cases.push_back({"edit, none selected", {emptyList, menu(PayrollPanel::editCommand)},
                     {": Please select the payroll entry you wish to modify"}, 0, "P1,P2"});
    cases.push_back({"delete, none selected", {emptyList, menu(PayrollPanel::deleteCommand)},
                     {": Please select the payroll entry you wish to delete"}, 0, "P1,P2"});
    // The entry is deleted behind the open list, which still shows P1 in row 0. The edit command
    // therefore starts with a valid selection and fails only when it reads the entry.
    cases.push_back({"edit, entry deleted since it was listed",
                     {selectRow(0),
                      with<Register>([this](Register&) { exec("DELETE FROM PayrollRecord WHERE tyxuid = 'P1'"); }),
                      menu(PayrollPanel::editCommand)},
                     {": Error retrieving the selected payroll record from the database"}, 0, "P2"});
    // An unasked count of 0 matters here: it shows the question was put and took the No, so the
    // entry was kept by the answer and not because the command did nothing.
    cases.push_back(
        {"delete answered no", {selectRow(1), answer(AnswerNo), menu(PayrollPanel::deleteCommand)}, {}, 0, "P1,P2"});
    cases.push_back({"delete answered yes",
                     {selectRow(1), answer(AnswerYes), menu(PayrollPanel::deleteCommand), listIs("P1")},
                     {}, 0, "P1"});
    // The grid opens with row 0 selected, so seeing the values of P2 proves the clicked row is
    // edited and not the one selected before. This case has to stay last, since the check after
    // the loop reads the entries it leaves.
    cases.push_back({"double-click edits that row",
                     {doubleClickRow(1),
                      with<Entry>([](Entry& d) {
                          EXPECT_EQ(d.getReferenceField().getText().toUtf8(), "REF-P2");
                          EXPECT_EQ(d.getEmployeeBox().getSelectedText().toUtf8(), "bob Stone");
                          EXPECT_EQ(d.getGrossField().getText().toUtf8(), "700.00");
                          d.getReferenceField().setText(u"changed");
                      }),
                      ok()},
                     {},
                     0,
                     "P1,P2"});
    // Not const, because the loop adds to the steps of each case and then moves them out.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM PayrollRecord");
        addEntry("P1", "E1", today(), 100, 90);
        addEntry("P2", "E2", today(), 700, 600);
        // Gives each entry a reference built from its key, REF-P1 and REF-P2, so that the form
        // shows which entry it loaded.
        exec("UPDATE PayrollRecord SET ReferenceNumber = 'REF-' || tyxuid");
        shown.clear();
        c.steps.insert(c.steps.begin(), listIs("P1,P2"));
        c.steps.push_back(close());
        runRegister(std::move(c.steps));
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(native::pendingModalAnswers(), c.unasked) ;
        // An answer left over from a failing case would otherwise be taken by the next case's
        // question.
        native::clearModalAnswers();
        const std::vector<std::string> keys = query("SELECT tyxuid FROM PayrollRecord ORDER BY tyxuid");
        std::string left;
        for (const std::string& key : keys)
            left += (left.empty() ? "" : ",") + key;
        EXPECT_EQ(left, c.left);
    }
    EXPECT_EQ(rows("SELECT tyxuid, ReferenceNumber FROM PayrollRecord ORDER BY tyxuid"),
              (std::vector<std::string>{"P1|REF-P1", "P2|changed"}));
}

// A write the database refuses says why after the command's own words; the entry stays as
// stored and the list as it was.
TEST_F(PayrollDialogTest, RefusedWritesShowTheDatabaseText)
{
    struct Case {
        const char* name;
        // The SQL operation the trigger refuses; it is inserted into the CREATE TRIGGER text.
        const char* when;
        std::vector<Step> steps;
        std::string message;
    };
    std::vector<Case> cases;
    cases.push_back({"add", "INSERT", {menu(PayrollPanel::addCommand), fill(u"Ann Lee", u"5", u"4"), ok()},
                     ": Error adding entry to the database: "});
    cases.push_back({"edit", "UPDATE",
                     {selectRow(0), menu(PayrollPanel::editCommand),
                      with<Entry>([](Entry& d) { d.getGrossField().setText(u"999"); }), ok()},
                     ": Error updating the payroll entry: "});
    cases.push_back({"delete", "DELETE", {selectRow(0), answer(AnswerYes), menu(PayrollPanel::deleteCommand)},
                     ": Error deleting the payroll entry: "});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM PayrollRecord");
        addEntry("P1", "E1", today());
        // RAISE(ABORT) makes the statement fail with this text and undoes its changes. The trigger
        // is created after the entry is seeded, or the INSERT case would refuse the seed itself.
        exec(std::string("CREATE TRIGGER refused BEFORE ") + c.when +
             " ON PayrollRecord BEGIN SELECT RAISE(ABORT, 'payroll is locked'); END");
        shown.clear();
        c.steps.push_back(listIs("P1"));
        c.steps.push_back(close());
        runRegister(std::move(c.steps));
        // Dropped before the assertions, because a remaining trigger would refuse the next case's
        // DELETE or seed and make its CREATE TRIGGER fail on the same name.
        exec("DROP TRIGGER refused");
        // Fatal, as the lines below read the first element and there must be one.
        ASSERT_EQ(shown.size(), 1U);
        // rfind with position 0 can match only at the start, so this tests that the message begins
        // with the command's own words.
        EXPECT_EQ(shown[0].rfind(c.message, 0), 0U) << shown[0];
        EXPECT_NE(shown[0].find("payroll is locked"), std::string::npos) << shown[0];
        // One row with the seeded gross pay covers all three cases: nothing added, 999 not
        // written, nothing deleted.
        EXPECT_EQ(rows("SELECT tyxuid, printf('%.2f', GrossPay) FROM PayrollRecord"),
                  std::vector<std::string>{"P1|100.00"});
    }
}

// Only active employees are offered, sorted without regard to case; an entry of one made
// inactive lists its key and must be given an active employee to be saved again.
TEST_F(PayrollDialogTest, InactiveEmployeesAreNeitherOfferedNorResolved)
{
    addEntry("P1", "E1", today());
    addEntry("P3", "E3", today(), 50, 40);
    runRegister({with<Register>([](Register& d) {
                     tyxGridDatabase& grid = d.getPanel().getGrid();
                     std::string names;
                     for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
                         tyxString code, name;
                         grid.getCellText(row, u"EmployeeID", code);
                         // Turns the stored employee key into the text the list displays. For E3,
                         // who is inactive, the lookup has no name to give and the key itself
                         // comes back, hence "Ann,E3".
                         grid.lookupText(u"EmployeeID", code, name);
                         names += (row ? "," : "") + name.toUtf8();
                     }
                     EXPECT_EQ(names, "Ann,E3");
                 }),
                 snapshot("payroll-list"), selectRow(1), menu(PayrollPanel::editCommand),
                 with<Entry>([](Entry& d) {
                     tyxComboBox& box = d.getEmployeeBox();
                     std::string offered;
                     for (int i = 0; i < box.getItemCount(); ++i) {
                         tyxString text, value;
                         box.getItem(i, text, value);
                         offered += (i ? "," : "") + text.toUtf8() + "=" + value.toUtf8();
                     }
                     EXPECT_EQ(offered, "Ann Lee=E1,bob Stone=E2");
                     // E3 is not among the items, so the form opens with no employee chosen
                     // instead of falling back to another one.
                     EXPECT_EQ(box.getSelectedIndex(), -1);
                 }),
                 ok(), fill(u"Ann Lee", u"50", u"40"), ok(), close()});
    // The script presses OK twice. The first press, with no employee, gives this message and
    // leaves the form open for fill(); the second saves without another message.
    EXPECT_EQ(shown, std::vector<std::string>{": Please select an employee"});
    EXPECT_EQ(single("SELECT EmployeeID FROM PayrollRecord WHERE tyxuid = 'P3'"), "E1");
}

// The administration panel's opener shows this screen, laid out.
TEST_F(PayrollDialogTest, AdministrationOpensIt)
{
    // Uses run() directly, because here the opener creates and shows the register, where
    // runRegister would make its own.
    run({with<Register>([](Register& d) {
             EXPECT_EQ(d.getTitle().toUtf8(), "Payroll Register");
             // Close stands under the command menu, as wide as it (to a pixel of rounding).
             const tyxRect menu = d.getPanel().getCommandMenu().getBounds(), button = d.getCloseButton().getBounds();
             EXPECT_NEAR(button.x, menu.x, 1);
             EXPECT_NEAR(button.width, menu.width, 1);
             // Strictly below: touching the menu's lower edge is not enough, there must be a gap.
             EXPECT_GT(button.y, menu.y + menu.height);
         }),
         close()},
        [](tyxFrame& main) { openAdminScreen(AdminScreen::PayrollEntries, &main); });
    EXPECT_EQ(shown, std::vector<std::string>{});
}

} // namespace
