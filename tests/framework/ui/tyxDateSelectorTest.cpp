/*
 * Tests a date selector with month, day and year segments, which are stepped in three ways under
 * different rules: keys wrap month and day, buttons stop at their bounds, and the wheel wraps the
 * month. Results are read back as eight digits, year first. Taking the focus selects the month,
 * and start() relies on this to reach a given segment by pressing Right. The direction differs as
 * well: the Down key raises a value, while the up button does so for the mouse.
 */
#include "InputFieldFixture.h"

#include "framework/core/DateTimeText.h"
#include "framework/ui/tyxDateSelector.h"

namespace {

class DateSelector : public InputFieldFixture {
protected:
    void SetUp() override
    {
        InputFieldFixture::SetUp();
        place(selector, 10, 10, 240, 24);
        place(neighbour, 10, 50, 240, 24);
    }
    // Segment 0 is the month, 1 the day and 2 the year, one press of Right for each step.
    void start(const tyxString& date, int segment)
    {
        selector.setDate(date);
        focusAfresh(selector); // the month segment
        for (int i = 0; i < segment; ++i)
            press(native::vk::right);
    }
    // Presses the middle of the rectangle once or several times, calling the selector directly
    // without releases in between.
    void clickOn(const tyxRect& rect, int times = 1)
    {
        MouseEvent event;
        event.x = rect.x + rect.width / 2;
        event.y = rect.y + rect.height / 2;
        for (int i = 0; i < times; ++i)
            selector.mousePressed(event);
    }
    std::string date() const { return selector.getDate().toUtf8(); }

    tyxDateSelector selector;
    tyxDateSelector neighbour;
};

TEST_F(DateSelector, SetAndGetTheStoredForm)
{
    selector.setDate(u"20240315");
    EXPECT_EQ(selector.segmentText(tyxDateSelector::monthSegment).toUtf8(), " MAR");
    EXPECT_EQ(selector.segmentText(tyxDateSelector::daySegment).toUtf8(), " 15");
    EXPECT_EQ(selector.segmentText(tyxDateSelector::yearSegment).toUtf8(), " 2024");
    EXPECT_EQ(date(), "20240315");
    selector.setDate(u"");
    EXPECT_EQ(selector.getDate(), todayYYYYMMDD());
}

TEST_F(DateSelector, KeysWrapWithinTheMonth)
{
    using namespace native::vk;
    struct Case {
        const char* name;
        const char16_t* initial;
        int segment;
        std::vector<int> keys;
        const char* result;
    };
    // No step carries into another segment: December 2023 goes to January 2023. A day too large
    // for the new month is lowered to its last, 31 to 29 or 28. Page keys stop instead of
    // wrapping: day 25 + 10 ends at 29, and April less six ends at January.
    const std::vector<Case> cases = {
        {"Down on January 31 wraps to January 1", u"20240131", 1, {down}, "20240101"},
        {"Up on the 1st wraps to the month's end", u"20240401", 1, {up}, "20240430"},
        {"January 31 to February in a leap year", u"20240131", 0, {down}, "20240229"},
        {"January 31 to February in another year", u"20230131", 0, {down}, "20230228"},
        {"December wraps to January", u"20231215", 0, {down}, "20230115"},
        {"February 29 to another year", u"20240229", 2, {down}, "20250228"},
        {"Page Down moves the day by ten within the month", u"20240225", 1, {next}, "20240229"},
        {"Page Up moves the month by six, not below January", u"20240415", 0, {prior}, "20240115"},
        {"the year keeps four digits", u"00010101", 2, {up, prior}, "00010101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.initial, c.segment);
        for (int k : c.keys)
            press(k);
        EXPECT_EQ(date(), c.result);
    }
}

TEST_F(DateSelector, TabLeavesOnlyFromTheEnds)
{
    start(u"20240315", 0);
    press(native::vk::tab);
    EXPECT_EQ(selector.getSelectedSegment(), tyxDateSelector::daySegment);
    EXPECT_TRUE(selector.hasFocus());
    press(native::vk::tab);
    EXPECT_EQ(selector.getSelectedSegment(), tyxDateSelector::yearSegment);
    KeyEvent tab;
    // An answer of 1 means the selector used the key to change segment, and 0 leaves the key to
    // the window.
    EXPECT_EQ(selector.keyTab(tab), 0); // from the year the window moves the focus on
    tab.shiftDown = 1;
    // Two steps back, from year to day and from day to month.
    EXPECT_EQ(selector.keyTab(tab), 1);
    EXPECT_EQ(selector.keyTab(tab), 1);
    EXPECT_EQ(selector.getSelectedSegment(), tyxDateSelector::monthSegment);
    EXPECT_EQ(selector.keyTab(tab), 0); // Shift+Tab from the month leaves backwards
}

TEST_F(DateSelector, YearButtonsStopAtTheirBoundsTheKeysDoNot)
{
    start(u"99980601", 2);
    // Painted before the button rectangles are asked for, as the presses are aimed by them.
    selector.paintNow();
    // 9998 reaches 9999 with the first press; the other two change nothing.
    clickOn(selector.getUpButton(tyxDateSelector::yearSegment), 3);
    EXPECT_EQ(selector.getYear(), 9999);
    start(u"19010601", 2);
    clickOn(selector.getDownButton(tyxDateSelector::yearSegment), 3);
    EXPECT_EQ(selector.getYear(), 1900);
    // The lower bound of 1900 belongs to the button, so the key goes on to 1899.
    press(native::vk::up);
    EXPECT_EQ(selector.getYear(), 1899);

    // Month and day buttons stop too; the day button at the month's length.
    start(u"20240228", 0);
    // The month segment is selected here, yet the day changes: a button acts on its own segment.
    // Day 28 rises to 29 and stays there.
    clickOn(selector.getUpButton(tyxDateSelector::daySegment), 3);
    EXPECT_EQ(date(), "20240229");
    clickOn(selector.getDownButton(tyxDateSelector::monthSegment), 3);
    EXPECT_EQ(date(), "20240129");

    // The wheel steps the segment under the mouse: away from the user decreases.
    MouseEvent wheel;
    const tyxRect& monthRect = selector.getSegmentRect(tyxDateSelector::monthSegment);
    wheel.x = monthRect.x + 2;
    wheel.y = monthRect.y + 2;
    // Three notches in one event still make a single step, from January back to December of the
    // same year.
    wheel.wheelDelta = 360;
    selector.mouseWheel(wheel);
    EXPECT_EQ(date(), "20241229"); // one step per turn, wrapping
}

} // namespace
