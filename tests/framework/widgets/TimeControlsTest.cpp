/*
 * Checks the two time controls, a field and a selector, for the same four-digit 24-hour text while
 * they show a 12-hour time with AM or PM. Texts are set directly first; then the controls are
 * shown and driven by presses, keys, wheel and clipboard. Most steps build on the state the
 * previous one left, so their order matters.
 */
#include "CalendarFixture.h"

#include "framework/core/tyxTextUtils.h"
#include "framework/widgets/tyxTimeField.h"
#include "framework/widgets/tyxTimeSelector.h"

namespace {

class TimeControls : public CalendarFixture {
protected:
    std::string fieldTime(const tyxTimeField& field) const
    {
        tyxString text;
        field.getTime(text);
        return text.toUtf8();
    }
};

TEST_F(TimeControls, TextsRoundTripAndImpossibleOnesAreIgnored)
{
    struct Case {
        const char16_t* text;
        const char* shown; // hour, minute and half of the day after it
        const char* read;
    };
    // Both controls are kept across the rows, so a refused text shows the time of the row before:
    // "0930" has to stand ahead of the refused ones. "2575" and "1260" are out of range, and "930"
    // and "09300" have the wrong length. "ab1x" has four characters and is taken, as hour 0 and
    // minute 1.
    const std::vector<Case> cases = {
        {u"0000", "12:00 AM", "0000"}, {u"1300", "1:00 PM", "1300"},   {u"1330", "1:30 PM", "1330"},
        {u"0005", "12:05 AM", "0005"}, {u"1200", "12:00 PM", "1200"},  {u"2359", "11:59 PM", "2359"},
        {u"0930", "9:30 AM", "0930"},  {u"2575", "9:30 AM", "0930"},   {u"2400", "9:30 AM", "0930"},
        {u"1260", "9:30 AM", "0930"},  {u"930", "9:30 AM", "0930"},    {u"09300", "9:30 AM", "0930"},
        {u"", "9:30 AM", "0930"},      {u"ab1x", "12:01 AM", "0001"},
    };
    tyxTimeField field;
    tyxTimeSelector selector;
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.text).toUtf8());
        field.setTimeText(c.text);
        selector.setTimeText(c.text);
        // The minute is padded to two digits and the hour is not, so five past midnight reads
        // "12:05 AM".
        const std::string fieldShown = std::to_string(field.getHour()) + ":" +
                                       (field.getMinute() < 10 ? "0" : "") + std::to_string(field.getMinute()) + " " +
                                       field.getHalf().toUtf8();
        EXPECT_EQ(fieldShown, c.shown);
        EXPECT_EQ(fieldTime(field), c.read);
        EXPECT_EQ(selector.getTime().toUtf8(), c.read);
    }
}

TEST_F(TimeControls, SelectorSetTimeAndItsLimits)
{
    tyxTimeSelector selector;
    EXPECT_EQ(selector.getTime().toUtf8(), "0000");
    struct Case {
        int hour, minute;
        const char* read;
    };
    // Unlike a text, a minute out of range is not refused here but limited: 9 and 75 read as
    // "0959".
    const std::vector<Case> cases = {{0, 0, "0000"}, {12, 30, "1230"}, {23, 59, "2359"}, {9, 75, "0959"}, {13, 5, "1305"}};
    for (const Case& c : cases) {
        selector.setTime(c.hour, c.minute);
        EXPECT_EQ(selector.getTime().toUtf8(), c.read) << c.hour << ":" << c.minute;
    }

    showAlone(selector, 240, 40);
    selector.setTime(1, 58);
    pressIn(selector.getHourBox());
    EXPECT_EQ(selector.getFocusedPart(), 0);
    // In the hour box the Up key lowers the value, from 1 to 0, and Page Down raises it.
    postKey(native::vk::up);
    postKey(native::vk::up); // stops at 0
    EXPECT_EQ(selector.getHour(), 0);
    EXPECT_EQ(selector.getTime().toUtf8(), "0058");
    postKey(native::vk::next);
    postKey(native::vk::next);
    postKey(native::vk::next);
    postKey(native::vk::next);
    postKey(native::vk::next);
    EXPECT_EQ(selector.getHour(), 12) << "Page Down stops at 12";
    postKey(native::vk::right);
    // From 58 the first press gives 59 and the second changes nothing.
    pressIn(selector.getMinuteUp());
    pressIn(selector.getMinuteUp());
    EXPECT_EQ(selector.getMinute(), 59) << "no wrap";
    const tyxRect& half = selector.getHalfBox();
    wheelAt(half.x + 2, half.y + 2, -120);
    EXPECT_EQ(selector.getHalf().toUtf8(), "PM");
    // Hour 12 with PM is noon, so the text keeps 12 and does not become 24.
    EXPECT_EQ(selector.getTime().toUtf8(), "1259");
    selector.setEnabled(0);
    pressIn(selector.getHourDown());
    EXPECT_EQ(selector.getHour(), 12) << "a disabled selector only moves the focus";
    EXPECT_EQ(selector.getFocusedPart(), 0);
    KeyEvent tab;
    // keyTab returns 1 while the focus moves on inside the control: from the hour to the minute,
    // then to AM/PM. The third call finds no further part and returns 0, but Shift+Tab can still
    // go back from there.
    EXPECT_EQ(selector.keyTab(tab), 1);
    EXPECT_EQ(selector.keyTab(tab), 1);
    EXPECT_EQ(selector.keyTab(tab), 0) << "Tab leaves from AM/PM";
    tab.shiftDown = 1;
    EXPECT_EQ(selector.keyTab(tab), 1);
}

TEST_F(TimeControls, FieldStepsWithArrowsKeysAndWheel)
{
    tyxTimeField field;
    showAlone(field, 240, 40);
    field.setTimeText(u"0100");
    // The first press takes the hour from 1 to 0, and the second must leave it there.
    pressIn(field.getDownRect(tyxTimeField::hourPart));
    pressIn(field.getDownRect(tyxTimeField::hourPart));
    EXPECT_EQ(field.getHour(), 0);
    EXPECT_EQ(fieldTime(field), "0000");
    pressIn(field.getUpRect(tyxTimeField::halfPart));
    EXPECT_EQ(fieldTime(field), "1200") << "hour 0 with PM reads as noon";
    postKey(native::vk::up); // the half of the day is active: Up turns PM into AM
    EXPECT_EQ(field.getHalf().toUtf8(), "AM");
    // Left goes from the half of the day to the minute, so the next Up raises the minute from 0 to
    // 1.
    postKey(native::vk::left);
    postKey(native::vk::up);
    EXPECT_EQ(field.getMinute(), 1);
    const tyxRect& minute = field.getPartRect(tyxTimeField::minutePart);
    wheelAt(minute.x + 2, minute.y + 2, -120);
    wheelAt(minute.x + 2, minute.y + 2, -120);
    EXPECT_EQ(field.getMinute(), 0) << "stops at 0";

    field.setEnabled(0);
    pressIn(field.getUpRect(tyxTimeField::hourPart));
    EXPECT_EQ(field.getHour(), 0) << "disabled: the arrows only pick the part";
    EXPECT_EQ(field.getActivePart(), tyxTimeField::hourPart);
    // The refused press above still made the hour the active part, which is why this key changes
    // the hour.
    postKey(native::vk::up);
    EXPECT_EQ(field.getHour(), 1) << "keys still step";
}

TEST_F(TimeControls, FieldCopiesAndPastesThroughTheClipboard)
{
    std::vector<std::string> menus;
    native::setUnexpectedBoxHandler([&menus](const std::string& text) { menus.push_back(text); });
    tyxTimeField field;
    showAlone(field, 240, 40);
    focus(field);
    field.setTimeText(u"1545");
    typeCtrl('c');
    tyxString clip;
    ASSERT_TRUE(getClipboardText(clip));
    EXPECT_EQ(clip.toUtf8(), "1545");

    struct Case {
        const char16_t* clipboard;
        const char* read;
    };
    // The first row sets 0730 and the others must leave it standing, so their order matters.
    const std::vector<Case> cases = {{u"0730", "0730"}, {u"730", "0730"}, {u"2575", "0730"}, {u"12345", "0730"}};
    for (const Case& c : cases) {
        setClipboardText(c.clipboard);
        typeCtrl('v');
        EXPECT_EQ(fieldTime(field), c.read) << tyxString(c.clipboard).toUtf8();
    }
    setClipboardText(u"2210");
    // Queued before the right press, since the menu opens while that press is handled.
    native::pushModalAnswer({2, ""});
    rightPressAt(field.getX() + 5, field.getY() + 5);
    EXPECT_EQ(fieldTime(field), "2210") << "the menu's Paste";

    field.setEnabled(0);
    rightPressAt(field.getX() + 5, field.getY() + 5);
    // The whole list is compared: the enabled field's menu had a queued answer and was not
    // recorded, so the one entry is the disabled field's menu, which offers no Paste.
    EXPECT_EQ(menus, std::vector<std::string>{"popup menu: [Copy]"});
    setClipboardText(u"0101");
    typeCtrl('v');
    KeyEvent insert;
    // Shift+Insert is the other keyboard paste, so both ways are tried before the time is
    // compared.
    insert.shiftDown = 1;
    field.keyInsert(insert);
    EXPECT_EQ(fieldTime(field), "2210") << "a disabled field takes no paste";
}

} // namespace
