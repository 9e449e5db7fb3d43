#include "InputFieldFixture.h"

#include "framework/ui/tyxSpinner.h"

#include <functional>

namespace {

class Spinner : public InputFieldFixture {
protected:
    void SetUp() override
    {
        InputFieldFixture::SetUp();
        place(spinner, 10, 10, 120, 24);
        spinner.setDataChangeHandler(&changes);
    }
    std::string value() const { return spinner.getText().toUtf8(); }
    void wheel(int delta)
    {
        MouseEvent event;
        event.wheelDelta = delta;
        spinner.mouseWheel(event);
    }
    void pressAt(const tyxRect& button)
    {
        MouseEvent event;
        event.x = button.x + button.width / 2;
        event.y = button.y + button.height / 2;
        spinner.mousePressed(event);
        spinner.mouseReleased(event);
    }

    tyxSpinner spinner;
    ChangeLog changes;
};

TEST_F(Spinner, StepsWithinTheRange)
{
    struct Case {
        const char* name;
        std::function<void(tyxSpinner&)> act;
        const char* value;
        int events;
    };
    const std::vector<Case> cases = {
        {"a new spinner reads as empty", [](tyxSpinner&) {}, "", 0},
        {"the first increase sets the step", [](tyxSpinner& s) { s.increase(); }, "1", 1},
        {"the first decrease does nothing", [](tyxSpinner& s) { s.decrease(); }, "", 0},
        {"an increase stops at the maximum",
         [](tyxSpinner& s) {
             s.setRange(0, 50, 5);
             s.setValue(48);
             s.increase();
         },
         "50", 2},
        {"at the maximum nothing happens",
         [](tyxSpinner& s) {
             s.setRange(0, 50, 5);
             s.setValue(50);
             s.increase();
         },
         "50", 1},
        {"setText does not clamp; increase then does nothing and decrease steps",
         [](tyxSpinner& s) {
             s.setRange(0, 50, 5);
             s.setText(u"200");
             s.increase();
             s.decrease();
         },
         "195", 2},
        {"a text that is no number sets 0", [](tyxSpinner& s) {
             s.setValue(7);
             s.setText(u"abc");
         },
         "0", 2},
        {"the value already shown raises nothing", [](tyxSpinner& s) {
             s.setValue(7);
             s.setValue(7);
         },
         "7", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tyxSpinner fresh;
        fresh.setParent(frame->getContentPanel());
        ChangeLog log;
        fresh.setDataChangeHandler(&log);
        c.act(fresh);
        EXPECT_EQ(fresh.getText().toUtf8(), c.value);
        EXPECT_EQ(static_cast<int>(log.events.size()), c.events);
        for (const ChangeEvent& event : log.events) {
            EXPECT_EQ(event.sourceId, fresh.getId());
            EXPECT_TRUE(event.oldText.isEmpty());
        }
    }
}

TEST_F(Spinner, TypingCommitsOnceItDiffersAndMarksTheWindow)
{
    struct Case {
        const char* name;
        const char16_t* initial;
        int caretMoves; // from the start, this many Right presses; -1: to the end
        std::vector<int> keys; // characters, or negative virtual keys
        const char* value;
        int events;
    };
    using namespace native::vk;
    const std::vector<Case> cases = {
        {"a digit at the end of the maximum is dropped", u"99999", -1, {'9'}, "99999", 0},
        {"a digit at the start replaces", u"123", 0, {'5'}, "523", 1},
        {"digits appended", u"1", -1, {'2', '3'}, "123", 2},
        {"letters are ignored", u"12", -1, {'a'}, "12", 0},
        {"backspace", u"123", -1, {-back}, "12", 1},
        {"backspace to empty", u"7", -1, {-back}, "", 1},
        {"delete", u"123", 0, {-deleteKey}, "23", 1},
        {"a leading zero is no change", u"5", 0, {-deleteKey, '0', '5'}, "05", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spinner.setText(c.initial);
        focusAfresh(spinner);
        for (int i = 0; i < 10; ++i)
            press(left);
        for (int i = 0; i < (c.caretMoves < 0 ? 10 : c.caretMoves); ++i)
            press(right);
        changes.events.clear();
        frame->setDataChanged(0);
        for (int k : c.keys) {
            if (k < 0)
                press(-k);
            else
                type(std::string(1, static_cast<char>(k)));
        }
        EXPECT_EQ(value(), c.value);
        EXPECT_EQ(static_cast<int>(changes.events.size()), c.events);
        EXPECT_EQ(frame->isDataChanged(), c.events > 0 ? 1 : 0);
        if (!changes.events.empty()) {
            EXPECT_EQ(changes.events.back().newText.toUtf8(), c.value);
        }
    }
}

TEST_F(Spinner, WheelKeysAndButtons)
{
    spinner.setValue(10);
    wheel(60);
    EXPECT_EQ(value(), "10");
    wheel(60);
    EXPECT_EQ(value(), "11");
    wheel(-240);
    EXPECT_EQ(value(), "9");

    focusAfresh(spinner);
    press(native::vk::up);
    EXPECT_EQ(value(), "10");
    press(native::vk::down);
    EXPECT_EQ(value(), "9");

    pressAt(spinner.getIncreaseButton());
    EXPECT_EQ(value(), "10");
    pressAt(spinner.getDecreaseButton());
    EXPECT_EQ(value(), "9");

    // Not editable: typing is ignored, stepping still works.
    spinner.setEditable(false);
    type("5");
    EXPECT_EQ(value(), "9");
    press(native::vk::up);
    pressAt(spinner.getIncreaseButton());
    wheel(120);
    EXPECT_EQ(value(), "12");

    // Disabled: the buttons do nothing.
    spinner.setEnabled(0);
    pressAt(spinner.getIncreaseButton());
    pressAt(spinner.getDecreaseButton());
    EXPECT_EQ(value(), "12");
}

TEST_F(Spinner, AHeldButtonRepeatsUntilReleased)
{
    spinner.setValue(0);
    spinner.paintNow();
    MouseEvent event;
    event.x = spinner.getIncreaseButton().x + 2;
    event.y = spinner.getIncreaseButton().y + 2;
    spinner.mousePressed(event);
    EXPECT_EQ(value(), "1");
    spinner.timerFired(tyxSpinner::increaseTimerId);
    spinner.timerFired(tyxSpinner::increaseTimerId);
    EXPECT_EQ(value(), "3");
    spinner.mouseReleased(event);
    drainQueue();
    EXPECT_EQ(value(), "3");
}

} // namespace
