/*
 * Plays scripted clicks and keys against the modal pickers for dates, months, ranges, times and
 * numbers, then checks what the blocking ask functions hand back. A test gives run a list of steps
 * and a callable that opens the dialog; each step receives the open window and its native handle.
 * Steps store what they see in locals of the test, which are compared once the dialog has closed.
 * Answers for message boxes are queued beforehand, because such a box opens while a step's click
 * is being handled. One test reaches its dialog through a grid cell, and the last needs no dialog.
 */
#include "DialogScriptFixture.h"

#include "framework/core/DateTimeText.h"
#include "framework/widgets/PickDialogs.h"
#include "framework/widgets/tyxCalendarDialog.h"
#include "framework/widgets/tyxGetDateRangeDialog.h"
#include "framework/widgets/tyxGetTimeDialog.h"
#include "framework/widgets/tyxMonthlyCalendarDialog.h"
#include "framework/widgets/tyxPickNumberDialog.h"
#include "framework/ui/tyxDataChangeHandler.h"
#include "framework/widgets/tyxGridMemory.h"

namespace {

// Holds today's date and the steps shared by the tests. The calendars open on the current month,
// so expected texts are built from these fields and not from fixed dates.
class PickDialogs : public DialogScriptFixture {
protected:
    void SetUp() override
    {
        DialogScriptFixture::SetUp();
        getTodayParts(todayYear, todayMonth, todayDay);
    }

    static Step clickOk()
    {
        return [](tyxWindow& w, native::WindowHandle h) {
            // The cast goes to the base that the pickers share, so one step closes any of them. A
            // failed ASSERT leaves this lambda but not the test, which goes on to its own checks.
            auto* dialog = dynamic_cast<tyxValueDialog*>(&w);
            ASSERT_NE(dialog, nullptr);
            clickRect(h, dialog->getOkButton().getBounds());
        };
    }
    static Step clickCancel()
    {
        return [](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<tyxValueDialog*>(&w);
            ASSERT_NE(dialog, nullptr);
            clickRect(h, dialog->getCancelButton().getBounds());
        };
    }
    static Step readTitle(std::string& title)
    {
        // The title is captured by reference, so the caller's string has to outlive the run that
        // plays the step.
        return [&title](tyxWindow& w, native::WindowHandle) { title = w.getTitle().toUtf8(); };
    }
    // Year and month as six digits: for March 2026 the full text is "20260301" and its first six
    // characters are "202603". Tests append a two-digit day to it.
    std::string thisMonth() const { return makeYYYYMMDD(todayYear, todayMonth, 1).substring(0, 6).toUtf8(); }

    int todayYear = 0;
    int todayMonth = 0;
    int todayDay = 0;
};

TEST_F(PickDialogs, DatesAndMonthsComeBackAsTheDigitTexts)
{
    // The day clicked, whatever date and title the caller passed; the calendar opens on today.
    std::string title;
    // A date far from today on purpose: if the dialog opened at the caller's date, the result
    // would start with 199901 and not with the current month.
    tyxString date = u"19990101";
    int day = 1, month = 1, year = 1999;
    const int answer = run({readTitle(title), with<tyxCalendarDialog>([](tyxCalendarDialog& d, native::WindowHandle h) {
                                // Day rectangles are indexed from zero, so 14 is the 15th, a day
                                // that exists in every month.
                                clickRect(h, d.getCalendar().getDayRect(14));
                            }),
                            clickOk()},
                           [&] { return askDate(nullptr, date, &day, &month, &year, u"Delivery"); });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(title, "Calendar");
    EXPECT_EQ(date.toUtf8(), thisMonth() + "15");
    EXPECT_EQ(day, 15);
    EXPECT_EQ(month, todayMonth);
    EXPECT_EQ(year, todayYear);

    // March of the year shown.
    tyxString yearMonth;
    int pickedMonth = 0, pickedYear = 0;
    EXPECT_EQ(run({readTitle(title),
                   with<tyxMonthlyCalendarDialog>([](tyxMonthlyCalendarDialog& d, native::WindowHandle h) {
                       // Months are indexed from zero too: 2 is March, which comes back as "03" in
                       // the text and as 3 in the number.
                       clickRect(h, d.getPicker().getMonthRect(2));
                   }),
                   clickOk()},
                  [&] { return askMonth(nullptr, yearMonth, &pickedMonth, &pickedYear, u"Report month"); }),
              1);
    EXPECT_EQ(title, "Report month");
    EXPECT_EQ(yearMonth.toUtf8(), std::to_string(todayYear) + "03");
    EXPECT_EQ(pickedMonth, 3);
    EXPECT_EQ(pickedYear, todayYear);

    // Cancelled: nothing written.
    date = u"19990101";
    // The date is set back first because the accepted run above has overwritten it; otherwise a
    // kept value could not be told from a written one.
    EXPECT_EQ(run({clickCancel()}, [&] { return askDate(nullptr, date, &day, &month, &year, u""); }), 0);
    EXPECT_EQ(date.toUtf8(), "19990101");
}

TEST_F(PickDialogs, ADateRangeMayNotStartAfterItsEnd)
{
    auto pickDays = [](int startIndex, int endIndex) {
        // Both indexes are copied into the step, since it runs long after pickDays has returned.
        return with<tyxGetDateRangeDialog>([=](tyxGetDateRangeDialog& d, native::WindowHandle h) {
            clickRect(h, d.getStartCalendar().getDayRect(startIndex));
            clickRect(h, d.getEndCalendar().getDayRect(endIndex));
        });
    };
    std::string title;
    tyxString start = u"old", end = u"old";
    // Has to be queued before run: the box opens inside the first OK click, and the script cannot
    // go on until it is answered.
    native::pushModalAnswer({3, ""}); // "Invalid date range: Start date cannot be after the end date"
    // The first pick is the 20th to the 10th, which OK refuses while the dialog stays open. The
    // second is the 20th to the 20th, which the next OK accepts, so both attempts belong to one
    // call.
    const bool answer = run({readTitle(title), pickDays(19, 9), clickOk(), pickDays(19, 19), clickOk()},
                            [&] { return askDateRange(nullptr, start, end, u"Sales report"); });
    EXPECT_TRUE(answer);
    EXPECT_EQ(title, "Please select the start and end dates");
    EXPECT_EQ(start.toUtf8(), thisMonth() + "20");
    EXPECT_EQ(end.toUtf8(), start.toUtf8()) << "one day on both sides is a range";

    start = u"old";
    // The picked range, 1st to 2nd, is valid, so it is Cancel and not the range check that keeps
    // the old text.
    EXPECT_FALSE(run({pickDays(0, 1), clickCancel()}, [&] { return askDateRange(nullptr, start, end, u""); }));
    EXPECT_EQ(start.toUtf8(), "old");
}

TEST_F(PickDialogs, TheTimeOpensAtAFourCharacterTimeOnly)
{
    struct Case {
        const char* given;
        int hour; // shown on opening
        int minute;
        const char* half;
        const char* answer; // after one step up of the minute
    };
    // "1745" shows as 5:45 PM and one minute up gives "1746". "930" has three characters and is
    // not taken, so the picker stays at 12:00 AM and the same click gives "0001".
    const Case cases[] = {
        {"0930", 9, 30, "AM", "0931"},
        {"930", 12, 0, "AM", "0001"}, // the picker keeps its start
        {"1745", 5, 45, "PM", "1746"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        tyxString time;
        time.fromUtf8(c.given);
        std::string title, half;
        // No picker shows -1, so a step that did not run is noticed in the comparisons below.
        int hour = -1, minute = -1;
        const bool answer = run(
            {readTitle(title), with<tyxGetTimeDialog>([&](tyxGetTimeDialog& d, native::WindowHandle h) {
                 // The three values are read before the click, so they show how the dialog opened;
                 // the click's effect is seen in the returned text.
                 hour = d.getSelector().getHour();
                 minute = d.getSelector().getMinute();
                 half = d.getSelector().getHalf().toUtf8();
                 clickRect(h, d.getSelector().getMinuteUp());
             }),
             clickOk()},
            [&] { return askTime(nullptr, u"Start time:", time, u"Appointment"); });
        EXPECT_TRUE(answer);
        EXPECT_EQ(title, "Appointment");
        EXPECT_EQ(hour, c.hour);
        EXPECT_EQ(minute, c.minute);
        EXPECT_EQ(half, c.half);
        EXPECT_EQ(time.toUtf8(), c.answer);
    }
    tyxString kept = u"0930";
    // Escape counts as a cancel: the call returns false and the caller's time stays as it was.
    EXPECT_FALSE(run({pressKey(native::vk::escape)}, [&] { return askTime(nullptr, u"", kept, u""); }));
    EXPECT_EQ(kept.toUtf8(), "0930");
}

// The grid opens the time dialog from the press itself, inside the press's dispatch, so
// the dialog's nested loop runs before anything queued after the press. The press is
// therefore posted alone and its release only once the dialog has closed: a release
// queued with it would be dispatched by the nested loop, to the frame below the dialog,
// while the script's first presses on the dialog wait behind it.
TEST_F(PickDialogs, AGridTimeColumnEditsThroughTheTimeDialog)
{
    // Writes each change as "row:column old>new", so one comparison covers the place, both texts
    // and the number of notifications.
    struct Changes : tyxDataChangeHandler {
        void dataChanged(ChangeEvent& event) override
        {
            seen.push_back(std::to_string(event.row) + ":" + std::to_string(event.column) + " " +
                           event.oldText.toUtf8() + ">" + event.newText.toUtf8());
        }
        std::vector<std::string> seen;
    } changes;
    tyxGridMemory grid;
    grid.addColumn(u"Name", u"Name", 1, 0, false, 1);
    grid.addColumn(u"Start", u"Start", 1, 0, true, tyxGridColumn::time);
    ASSERT_EQ(grid.addRow(), 0);
    grid.setCellText(0, u"Name", u"Ann");
    grid.setCellText(0, u"Start", u"0930");
    // Attached after the cells are filled, so seen can hold nothing from the setup above.
    grid.setDataChangeHandler(&changes);
    showAlone(grid, 600, 300);
    tyxRect cell;
    // The cell's position is taken from the painted areas, so the grid has to be shown first.
    for (const tyxGridCellArea& area : grid.getCellAreas())
        if (area.row == 0 && area.column == 1)
            cell = area.rect;
    ASSERT_GT(cell.width, 0) << "the time cell was not painted";
    const int x = cell.x + cell.width / 2;
    const int y = cell.y + cell.height / 2;
    // The true returned here tells nothing about how the dialog ended; the tests below read that
    // from the grid and from the handler.
    auto pressCell = [&] {
        postNow(mouse(native::MessageCode::leftButtonDown, x, y)); // returns when the dialog has closed
        postNow(mouse(native::MessageCode::leftButtonUp, x, y));
        return true;
    };

    std::string title;
    int hour = -1, minute = -1;
    run({readTitle(title), with<tyxGetTimeDialog>([&](tyxGetTimeDialog& d, native::WindowHandle h) {
             hour = d.getSelector().getHour();
             minute = d.getSelector().getMinute();
             clickRect(h, d.getSelector().getHourUp());
             clickRect(h, d.getSelector().getMinuteUp());
         }),
         clickOk()},
        pressCell);
    EXPECT_EQ(title, "Start");
    EXPECT_EQ(hour, 9) << "the dialog opens at the cell's time";
    EXPECT_EQ(minute, 30);
    tyxString text;
    EXPECT_TRUE(grid.getCellText(0, u"Start", text));
    // One step up in each part turns 0930 into 10 and 31, written back as "1031" in the same
    // four-digit form.
    EXPECT_EQ(text.toUtf8(), "1031");
    EXPECT_EQ(changes.seen, (std::vector<std::string>{"0:1 0930>1031"}));

    // Cancelled, or accepted unchanged: the cell keeps its time and nobody is told.
    run({with<tyxGetTimeDialog>([](tyxGetTimeDialog& d, native::WindowHandle h) {
             // Moves the minute from 31 to 30 so that Cancel has a change to discard; without it
             // the kept text would prove nothing.
             clickRect(h, d.getSelector().getMinuteDown());
         }),
         clickCancel()},
        pressCell);
    run({clickOk()}, pressCell);
    EXPECT_TRUE(grid.getCellText(0, u"Start", text));
    EXPECT_EQ(text.toUtf8(), "1031");
    // Still the single entry of the first edit, after one cancelled and one unchanged dialog.
    EXPECT_EQ(changes.seen.size(), 1u);
}

TEST_F(PickDialogs, PickNumberNeedsAChoiceWithinTheRange)
{
    struct Case {
        const char* name;
        int minimum, maximum;
        const char16_t* title;
        int buttons, columns, rows;
        const char* warning; // queued for OK before a choice; empty: none
        const char16_t* pressed;
        int answer, value;
    };
    // The second row shows the cap: a range of 150 numbers offers 100 buttons in 10 by 10. The
    // first and last rows press OK before choosing, and the warning names the title, or "number"
    // when the title is empty.
    const Case cases[] = {
        {"1 to 12", 1, 12, u"Table", 12, 4, 3, "Nothing selected: Please select a Table", u"7", 1, 7},
        {"1 to 150 offers 1 to 100", 1, 150, u"Guest", 100, 10, 10, "", u"100", 1, 100},
        {"5 to 5", 5, 5, u"Seat", 1, 1, 1, "", u"5", 1, 5},
        {"no title names a number", 1, 3, u"", 3, 2, 2, "Nothing selected: Please select a number", u"2", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> captions;
        int buttons = -1, columns = -1, rows = -1;
        std::vector<Step> script = {with<tyxPickNumberDialog>([&](tyxPickNumberDialog& d, native::WindowHandle) {
            // Counted while the dialog is open, because askPickNumber hands back just the chosen
            // value.
            buttons = static_cast<int>(d.getGrid().getButtons().size());
            columns = d.getColumnCount();
            rows = d.getRowCount();
            for (const ButtonGridItem& item : d.getGrid().getButtons())
                captions.push_back(item.captionLines[0].toUtf8());
        })};
        // A row with a warning gets an extra OK ahead of the choice. The refused OK must leave the
        // dialog open, or the number press that follows would have no dialog to act on.
        if (*c.warning) {
            native::pushModalAnswer({3, ""});
            script.push_back(clickOk());
        }
        script.push_back(with<tyxPickNumberDialog>([&](tyxPickNumberDialog& d, native::WindowHandle h) {
            pressButton(h, d.getGrid(), c.pressed);
        }));
        script.push_back(clickOk());
        // Outside every range of the table, so a value that was not written fails the comparison.
        int value = -1;
        std::vector<std::string> shown;
        native::setUnexpectedBoxHandler([&](const std::string& text) { shown.push_back(text); });
        EXPECT_EQ(run(script, [&] { return askPickNumber(nullptr, c.minimum, c.maximum, &value, c.title); }), c.answer);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(buttons, c.buttons);
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(rows, c.rows);
        ASSERT_FALSE(captions.empty());
        EXPECT_EQ(captions.front(), std::to_string(c.minimum));
        // The buttons run from the minimum up to the maximum or 100, whichever is smaller: 12 for
        // "1 to 12", 100 for "1 to 150".
        EXPECT_EQ(captions.back(), std::to_string(std::min(c.maximum, 100)));
        EXPECT_TRUE(shown.empty());
    }
    // The warning is the one queued: an unqueued box would have been recorded above. Its
    // text is checked here on its own.
    std::vector<std::string> shown;
    native::setUnexpectedBoxHandler([&](const std::string& text) { shown.push_back(text); });
    int value = -1;
    // No answer is queued this time, so the box's text goes to the handler and can be compared. OK
    // leaves the dialog open, Cancel then closes it with 0, and value keeps its -1.
    EXPECT_EQ(run({clickOk(), clickCancel()}, [&] { return askPickNumber(nullptr, 1, 12, &value, u"Table"); }), 0);
    EXPECT_EQ(shown, std::vector<std::string>{"Nothing selected: Please select a Table"});
    EXPECT_EQ(value, -1);
}

TEST_F(PickDialogs, TheGridIsTheSmallestShapeForTheCount)
{
    // The expected columns are the square root of the count rounded up, and the rows just enough
    // to hold it: 50 gives 8 columns and 7 rows, 56 places, while 10 gives 4 and 3. A count of 101
    // gets the shape of 100, the most that is offered.
    struct {
        int count, columns, rows;
    } cases[] = {{2, 2, 1},   {3, 2, 2},   {5, 3, 2},   {10, 4, 3},   {12, 4, 3},   {16, 4, 4},
                 {20, 5, 4},  {31, 6, 6},  {50, 8, 7},  {99, 10, 10}, {100, 10, 10}, {101, 10, 10}};
    for (const auto& c : cases) {
        int columns = 0, rows = 0;
        tyxPickNumberDialog::gridShapeFor(c.count, columns, rows);
        EXPECT_EQ(columns, c.columns) << c.count << " numbers";
        EXPECT_EQ(rows, c.rows) << c.count << " numbers";
    }
}

} // namespace
