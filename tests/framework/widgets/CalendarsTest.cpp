/*
 * Drives the horizontal, year-month and vertical calendars with posted mouse and key input in a
 * shown frame, and compares the dates they hold and report. A test sets a date where it needs one,
 * opens the calendar, which attaches the log and paints, and then presses the rectangles the
 * calendar hands out. The log keeps growing until it is cleared, so an expected list covers every
 * press since then, including those that must raise nothing.
 */
#include "CalendarFixture.h"

#include "framework/core/DateTimeText.h"
#include "framework/ui/LanguageService.h"
#include "framework/widgets/tyxHorizontalCalendar.h"
#include "framework/widgets/tyxVerticalCalendar.h"
#include "framework/widgets/tyxYearMonthCalendar.h"

#include <functional>

namespace {

std::string today() { return todayYYYYMMDD().toUtf8(); }

class Calendars : public CalendarFixture {
protected:
    // Shows the calendar, registers the log and paints it so its click areas exist.
    void open(tyxComponent& calendar, int width, int height)
    {
        // The log belongs to the fixture and so outlives the calendar, which is a local of the
        // test.
        calendar.setSelectionHandler(&log);
        showAlone(calendar, width, height);
    }
    // Delete goes first so that the digits replace the shown year. Each key is handled before the
    // next is posted, so the calendar passes through the shorter years on the way.
    void typeYear(const std::string& digits)
    {
        postKey(native::vk::deleteKey);
        for (char c : digits)
            postNow(character(c));
    }
    // Old and new text of each event in order, so that one comparison also catches a missing,
    // extra or swapped event.
    std::vector<std::pair<std::string, std::string>> events() const
    {
        std::vector<std::pair<std::string, std::string>> texts;
        for (const SelectionEvent& e : log.events)
            texts.emplace_back(e.previousText.toUtf8(), e.newText.toUtf8());
        return texts;
    }
    // Both callers run this before they build their calendar, so it is created and painted with
    // the mirrored setting already in force.
    void useRightToLeft()
    {
        openLanguageDatabase();
        addRow(u"language_settings", {{u"language_name", tyxString(u"ARABIC")}, {u"is_right_to_left", tyxString(u"Y")}});
        ASSERT_TRUE(isRightToLeft());
    }
    SelectionLog log;
};

// Each row holds three weeks, cells 0 to 20 and then from 21 on. With Saturday as the seventh
// column the 1st falls in cell 6, so day d sits in cell d + 5 and the 31st in cell 36.
TEST_F(Calendars, HorizontalLaysAMonthStartingOnSaturdayOverTwoRows)
{
    tyxHorizontalCalendar calendar;
    calendar.setSelectedDate(2025, 3, 1); // a Saturday, 31 days
    open(calendar, 900, 200);
    std::vector<int> shown;
    for (int i = 0; i < tyxHorizontalCalendar::cellCount; ++i)
        if (calendar.getCell(i).flag == 1)
            shown.push_back(i);
    ASSERT_EQ(shown.size(), 31u);
    EXPECT_EQ(shown.front(), 6);
    EXPECT_EQ(shown.back(), 36);
    EXPECT_EQ(calendar.getCell(20).rect.y, calendar.getCell(0).rect.y) << "day 15 ends the first row";
    EXPECT_GT(calendar.getCell(21).rect.y, calendar.getCell(20).rect.y) << "day 16 starts the second";

    pressIn(calendar.getCell(2).rect); // empty
    EXPECT_TRUE(log.events.empty());
    // Cell 21 is day 16.
    pressIn(calendar.getCell(21).rect);
    EXPECT_EQ(events(), (std::vector<std::pair<std::string, std::string>>{{"20250301", "20250316"}}));
}

// The cases share one calendar and run in order: the first needs it still on today, and the checks
// after the loop use what the last one left. Setting a date from code raises no event, so only the
// presses show up in the lists.
TEST_F(Calendars, HorizontalMouseChangesRaiseOneEventEach)
{
    tyxHorizontalCalendar calendar;
    open(calendar, 900, 200);
    EXPECT_EQ(calendar.getSelectedDate().toUtf8(), today());
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::pair<std::string, std::string>> events;
    };
    const std::vector<Case> cases = {
        {"Today on today", [&] { pressIn(calendar.getTodayButton()); }, {{today(), today()}}},
        {"the 31st, then February keeps the month's last day",
         [&] {
             calendar.setSelectedDate(2025, 1, 31);
             // Month buttons count from 0, so this is February. The 31st shrinks to the 28th, and
             // the step to March keeps 28 instead of going back to 31.
             pressIn(calendar.getMonthButton(1));
             pressIn(calendar.getMonthButton(2));
         },
         {{"20250131", "20250228"}, {"20250228", "20250328"}}},
        {"a leap day, then the next year",
         [&] {
             calendar.setSelectedDate(2024, 2, 29);
             pressIn(calendar.getYearUpArrow());
         },
         {{"20240229", "20250228"}}},
        {"the year stops at 0",
         [&] {
             calendar.setSelectedDate(0, 5, 5);
             pressIn(calendar.getYearDownArrow());
         },
         {}},
        {"the year stops at 9999",
         [&] {
             // The press up at 9999 is silent, so the single event comes from the press down.
             calendar.setSelectedDate(9999, 5, 5);
             pressIn(calendar.getYearUpArrow());
             pressIn(calendar.getYearDownArrow());
         },
         {{"99990505", "99980505"}}},
        {"typing the year raises nothing; the next click reports it",
         [&] {
             calendar.setSelectedDate(2024, 2, 29);
             // Four digits make 2027 and the fifth is ignored. The 29th becomes the 28th while
             // typing, so the click on February, already chosen, reports the same date as old and
             // new.
             typeYear("20275");
             pressIn(calendar.getMonthButton(1));
         },
         {{"20270228", "20270228"}}}, // never a day the month lacks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.events.clear();
        c.act();
        EXPECT_EQ(events(), c.events);
        for (const SelectionEvent& e : log.events)
            EXPECT_EQ(e.sourceId, calendar.getId());
    }
    EXPECT_EQ(calendar.getSelectedDate().toUtf8(), "20270228");
    // Backspace takes the last digit of 2027.
    postKey(native::vk::back);
    EXPECT_EQ(calendar.getYear(), 202);
}

TEST_F(Calendars, HorizontalMirrorsForRightToLeft)
{
    useRightToLeft();
    tyxHorizontalCalendar calendar;
    calendar.setSelectedDate(2025, 3, 1);
    open(calendar, 900, 200);
    EXPECT_GT(calendar.getMonthButton(0).x, calendar.getMonthButton(11).x) << "January is the rightmost";
    // Cells 6 and 7 are the 1st and 2nd of March, neighbours in one row, so their x shows the
    // direction alone.
    EXPECT_GT(calendar.getCell(6).rect.x, calendar.getCell(7).rect.x) << "days run right to left";
}

TEST_F(Calendars, YearMonthStopsAt1583AndTakesTypedYears)
{
    tyxYearMonthCalendar calendar;
    open(calendar, 320, 260);
    tyxString text;
    int year = 0, month = 0;
    calendar.getSelection(text, year, month);
    EXPECT_EQ(text.toUtf8(), today().substr(0, 6));

    calendar.setSelection(1584, 3);
    // Four presses give three events: the second step back, already at 1583, is silent, while
    // March, already chosen, still reports itself.
    pressIn(calendar.getPreviousYearButton());
    pressIn(calendar.getPreviousYearButton());
    pressIn(calendar.getMonthRect(2));
    pressIn(calendar.getMonthRect(11));
    EXPECT_EQ(events(), (std::vector<std::pair<std::string, std::string>>{
                            {"158403", "158303"}, {"158303", "158303"}, {"158303", "158312"}}));

    log.events.clear();
    typeYear("20245");
    calendar.getSelection(text, year, month);
    EXPECT_EQ(year, 2024);
    // Three backspaces turn 2024 into 202, 20 and 2; December stays from the earlier press, hence
    // 000212.
    postKey(native::vk::back);
    postKey(native::vk::back);
    postKey(native::vk::back);
    calendar.getSelection(text, year, month);
    EXPECT_EQ(text.toUtf8(), "000212") << "a typed year may lie below the floor";
    // Below the floor the step back does nothing and the step forward goes to year 3, so one event
    // is left.
    pressIn(calendar.getPreviousYearButton());
    pressIn(calendar.getNextYearButton());
    calendar.getSelection(text, year, month);
    EXPECT_EQ(year, 3);
    EXPECT_EQ(events(), (std::vector<std::pair<std::string, std::string>>{{"000212", "000312"}}));
}

TEST_F(Calendars, VerticalKeepsRealDatesAndRaisesOneEventPerClick)
{
    tyxVerticalCalendar calendar;
    open(calendar, 360, 360);
    EXPECT_EQ(calendar.getSelectedDate().toUtf8(), today());

    calendar.setSelectedDate(2025, 3, 31); // starts on a Saturday: six week rows
    // The day rectangles come from painting, so the new month is painted before they are read.
    frame->paintNow();
    EXPECT_EQ(calendar.getValidDayCount(), 31);
    EXPECT_GT(calendar.getDayRect(0).x, calendar.getDayRect(1).x) << "the 1st sits in the last column";
    // Day rectangles count from 0 for the 1st. Six blank places come before it, so the 24th is at
    // place 29 in the fifth row and the 31st at place 36 in the sixth.
    EXPECT_GT(calendar.getDayRect(30).y, calendar.getDayRect(23).y) << "the 31st opens the sixth week";

    pressIn(calendar.getMonthButton(3));   // April has 30 days
    pressIn(calendar.getDayRect(9));       // the 10th
    pressIn(calendar.getMonthButton(1));   // February of 2025
    // Set without an event, which is why the last pair starts at 20240229 and not at the 20250210
    // before it.
    calendar.setSelectedDate(2024, 2, 29);
    pressIn(calendar.getNextYearButton());
    EXPECT_EQ(events(), (std::vector<std::pair<std::string, std::string>>{
                            {"20250331", "20250430"}, {"20250430", "20250410"}, {"20250410", "20250210"},
                            {"20240229", "20250228"}}));
    int y = 0, m = 0, d = 0;
    calendar.getSelectedDateParts(y, m, d);
    EXPECT_EQ(d, 28);

    log.events.clear();
    // Typing changes the date at once but raises nothing.
    typeYear("1999");
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(calendar.getSelectedDate().toUtf8(), "19990228");
    calendar.setSelectedDate(1584, 6, 1);
    // The second press finds the year at 1583 and is silent, so the next event is the one from
    // Today.
    pressIn(calendar.getPreviousYearButton());
    pressIn(calendar.getPreviousYearButton());
    pressIn(calendar.getTodayButton());
    EXPECT_EQ(events(), (std::vector<std::pair<std::string, std::string>>{{"15840601", "15830601"},
                                                                         {"15830601", today()}}));
}

TEST_F(Calendars, VerticalMirrorsForRightToLeft)
{
    useRightToLeft();
    tyxVerticalCalendar calendar;
    calendar.setSelectedDate(2026, 2, 1); // a Sunday
    open(calendar, 360, 360);
    // The 1st and 2nd share the first week row, so only the direction decides.
    EXPECT_GT(calendar.getDayRect(0).x, calendar.getDayRect(1).x) << "Sunday is the rightmost column";
}

} // namespace
