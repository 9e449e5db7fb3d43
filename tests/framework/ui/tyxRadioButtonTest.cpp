#include "InputFieldFixture.h"

#include "framework/ui/tyxRadioButton.h"

namespace {

class RadioGroup : public InputFieldFixture {
protected:
    void SetUp() override
    {
        InputFieldFixture::SetUp();
        group.setParent(frame->getContentPanel());
        group.setLocation(0, 0);
        group.setSize(300, 40);
        group.setActionHandler(&actions);
    }
    void paint() { group.paint(&drawable, group.getBounds()); }
    void pressOption(int index)
    {
        const tyxRect& r = group.getOption(index).rectangle;
        MouseEvent event;
        event.x = r.x + 3;
        event.y = r.y + r.height / 2;
        event.clickCount = 1;
        group.mousePressed(event);
    }
    void keys(void (tyxRadioButton::*slot)(KeyEvent&), int times)
    {
        for (int i = 0; i < times; ++i) {
            KeyEvent event;
            (group.*slot)(event);
            paint();
        }
    }

    tyxRadioButton group;
    ActionRecorder actions;
};

} // namespace

TEST_F(RadioGroup, EmptyGroupPaintsOnlyItsBackground)
{
    paint();
    const native::Color background = at(5, 5);
    EXPECT_EQ(count(background, 0, 0, 299, 39), 299 * 39);
    MouseEvent press;
    press.x = 30;
    press.y = 20;
    group.mousePressed(press);
    keys(&tyxRadioButton::keyDown, 1);
    EXPECT_EQ(actions.count, 0);
    EXPECT_EQ(group.getSelectedIndex(), -1);
    EXPECT_TRUE(group.getSelectedText().isEmpty());
}

TEST_F(RadioGroup, PressesSelectAndRaiseEveryTime)
{
    group.setSize(300, 120);
    group.addOption(u"Serial Port", 1);
    group.addOption(u"USB Port", 2);
    paint();
    EXPECT_EQ(group.getLastVisible(), 1);
    pressOption(1);
    pressOption(1);
    ASSERT_EQ(actions.count, 2);
    EXPECT_EQ(actions.last.id, 2);
    EXPECT_EQ(actions.last.text, u"USB Port");
    EXPECT_EQ(actions.last.sourceId, group.getId());
    EXPECT_EQ(group.getSelectedText(), u"USB Port");
    EXPECT_EQ(frame->isDataChanged(), 1);

    frame->setDataChanged(0);
    group.setSelectedText(u"no such port");
    EXPECT_EQ(group.getSelectedIndex(), 1);
    EXPECT_EQ(frame->isDataChanged(), 0);
    group.setSelectedText(u"serial PORT");
    EXPECT_EQ(group.getSelectedIndex(), 0);
    EXPECT_EQ(frame->isDataChanged(), 1);
    EXPECT_EQ(actions.count, 2); // no event for a selection set by code

    // A disabled group takes no press.
    group.setEnabled(0);
    pressOption(1);
    EXPECT_EQ(actions.count, 2);
}

TEST_F(RadioGroup, RequiredGroupWantsAnyOption)
{
    struct Case {
        const char* name;
        bool required;
        const char16_t* chosen;
        int valid;
    };
    for (const Case& c : {Case{"not required, nothing chosen", false, nullptr, 1},
                          Case{"required, nothing chosen", true, nullptr, 0},
                          Case{"required, the first option", true, u"Serial Port", 1},
                          Case{"required, the second option", true, u"USB Port", 1}}) {
        SCOPED_TRACE(c.name);
        tyxRadioButton fresh;
        fresh.addOption(u"Serial Port", 1);
        fresh.addOption(u"USB Port", 2);
        fresh.setRequired(c.required ? 1 : 0);
        if (c.chosen != nullptr)
            fresh.setSelectedText(c.chosen);
        EXPECT_EQ(fresh.validate(), c.valid);
        EXPECT_EQ(fresh.isValidated(), 1);
    }
}

TEST_F(RadioGroup, ArrowKeysScrollTheOptionsThatDoNotFit)
{
    struct Case {
        const char* name;
        bool horizontal;
        int width;
        int height;
        void (tyxRadioButton::*forward)(KeyEvent&);
        void (tyxRadioButton::*back)(KeyEvent&);
        void (tyxRadioButton::*ignored)(KeyEvent&);
    };
    for (const Case& c : {Case{"row", true, 260, 40, &tyxRadioButton::keyRight, &tyxRadioButton::keyLeft,
                               &tyxRadioButton::keyDown},
                          Case{"column", false, 200, 60, &tyxRadioButton::keyDown, &tyxRadioButton::keyUp,
                               &tyxRadioButton::keyRight}}) {
        SCOPED_TRACE(c.name);
        tyxRadioButton fresh;
        fresh.setParent(frame->getContentPanel());
        fresh.setLocation(0, 0);
        fresh.setSize(c.width, c.height);
        fresh.setHorizontal(c.horizontal);
        for (int i = 0; i < 8; ++i)
            fresh.addOption(u"Option " + tyxString::fromInt(i), i);
        fresh.paint(&drawable, fresh.getBounds());
        const int shown = fresh.getLastVisible() + 1;
        ASSERT_GT(shown, 0);
        ASSERT_LT(shown, 8);
        KeyEvent event;
        (fresh.*c.ignored)(event);
        EXPECT_EQ(fresh.getFirstVisible(), 0);
        for (int step = 1; step <= 20; ++step) {
            (fresh.*c.forward)(event);
            fresh.paint(&drawable, fresh.getBounds());
            EXPECT_LE(fresh.getFirstVisible(), step);
        }
        EXPECT_EQ(fresh.getLastVisible(), 7);
        EXPECT_EQ(fresh.getFirstVisible(), 8 - shown);
        for (int step = 0; step < 20; ++step) {
            (fresh.*c.back)(event);
            fresh.paint(&drawable, fresh.getBounds());
        }
        EXPECT_EQ(fresh.getFirstVisible(), 0);
        EXPECT_EQ(fresh.getLastVisible(), shown - 1);
    }
}

TEST_F(RadioGroup, RightToLeftRowStartsAtTheRight)
{
    openLanguageDatabase();
    addRow(u"language_settings", {{u"language_name", u"Arabic"}, {u"is_right_to_left", u"Y"}});
    ASSERT_TRUE(isRightToLeft());
    group.setHorizontal(true);
    group.addOption(u"Serial Port", 1);
    group.addOption(u"USB Port", 2);
    paint();
    ASSERT_EQ(group.getLastVisible(), 1);
    const tyxRect first = group.getOption(0).rectangle;
    const tyxRect second = group.getOption(1).rectangle;
    EXPECT_EQ(first.x + first.width, 300 - 1 - 22);
    EXPECT_LT(second.x + second.width, first.x);
    pressOption(0);
    EXPECT_EQ(group.getSelectedText(), u"Serial Port");
}
