/*
 * Checks a row of option buttons of which one is selected: how entries are accepted, how the width
 * is shared out, and when a click reports an action. Entries are added first, then a paint places
 * their rectangles, and clicks aim at those. The recorder shows that an action follows a change of
 * selection, not every click.
 */
#include "WidgetFixture.h"

#include "framework/ui/DefaultColors.h"
#include "framework/widgets/tyxButtonSelector.h"

namespace {

class ButtonSelector : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        host(selector, 0, 0, 100, 30);
        selector.setActionHandler(&recorder);
    }
    tyxButtonSelector selector;
    ActionRecorder recorder;
};

TEST_F(ButtonSelector, TheFirstEntryIsSelectedAndEmptyValuesAreRefused)
{
    // Filled beforehand, so the checks can tell that a failed getSelected empties both texts.
    tyxString caption = u"x", value = u"y";
    EXPECT_FALSE(selector.getSelected(caption, value));
    EXPECT_TRUE(caption.isEmpty());
    EXPECT_TRUE(value.isEmpty());
    // Refused for its empty value. It neither counts as an entry nor becomes the first, selected
    // one.
    selector.addOption(u"Nothing", u"");
    for (const char16_t* day : {u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"})
        selector.addOption(day, day);
    EXPECT_EQ(selector.getEntries().size(), 7u);
    ASSERT_TRUE(selector.getSelected(caption, value));
    EXPECT_EQ(caption.toUtf8(), "Sunday");
    EXPECT_EQ(value.toUtf8(), "Sunday");
}

TEST_F(ButtonSelector, SevenEntriesShareAHundredPixelsAndEachChangeFiresOnce)
{
    for (const char16_t* day : {u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"})
        selector.addOption(day, day);
    selector.addOption(u"Eight", u"8"); // eight now: 12 pixels each, 4 left over
    paint();
    for (std::size_t i = 0; i < selector.getEntries().size(); ++i) {
        EXPECT_EQ(selector.getEntries()[i].rect.x, static_cast<int>(i) * 12);
        EXPECT_EQ(selector.getEntries()[i].rect.width, 12);
    }
    clickIn(selector.getEntries()[0].rect); // already selected
    EXPECT_EQ(recorder.count, 0);
    clickIn(selector.getEntries()[2].rect);
    ASSERT_EQ(recorder.count, 1);
    EXPECT_EQ(recorder.last.actionCommand.toUtf8(), "Tuesday");
    EXPECT_EQ(recorder.last.text.toUtf8(), "Tuesday");
    // The id is the value read as a number, or 0 for a value such as a weekday's name; the entry
    // "8" gives 8.
    EXPECT_EQ(recorder.last.id, 0);
    EXPECT_EQ(recorder.last.sourceId, selector.getId());
    clickIn(selector.getEntries()[7].rect);
    ASSERT_EQ(recorder.count, 2);
    EXPECT_EQ(recorder.last.id, 8);
    tyxString caption, value;
    ASSERT_TRUE(selector.getSelected(caption, value));
    EXPECT_EQ(value.toUtf8(), "8");
}

TEST_F(ButtonSelector, SevenButtonsAreFourteenWideAndLeaveTwoPixels)
{
    // An empty caption is accepted as long as the value is not empty.
    for (int i = 0; i < 7; ++i)
        selector.addOption(u"", tyxString::fromInt(i + 1));
    paint();
    // 100 / 7 = 14, so the seventh button starts at 6 * 14 = 84 and ends at 98.
    EXPECT_EQ(selector.getEntries()[6].rect.x, 84);
    EXPECT_EQ(selector.getEntries()[6].rect.width, 14);
    const tyxColor background = defaultBackgroundColor();
    // Pixel 98 is the first one past the last button. The casts are there because braces do not
    // allow a narrowing conversion.
    EXPECT_EQ(at(98, 15), (native::Color{static_cast<std::uint8_t>(background.red),
                                         static_cast<std::uint8_t>(background.green),
                                         static_cast<std::uint8_t>(background.blue)}));
}

} // namespace
