#include "WindowFixture.h"

#include "framework/ui/WindowProcedure.h"

namespace {

class AcceptingFrame : public tyxFrame {
public:
    void onAccept() override { ++accepted; }
    void onCancel() override { ++cancelled; }
    int accepted = 0;
    int cancelled = 0;
};

// A frame on a 401 x 301 client laid out as three columns of 100 and two rows of 30:
// a, b and a disabled c on the first row, a label that takes no focus and d below.
class WindowRouting : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        frame = std::make_unique<AcceptingFrame>();
        handle = frame->getHandle();
        native::moveWindow(handle, native::Rect{0, 0, 400, 300}, false);
        native::setUserData(handle, static_cast<tyxWindow*>(frame.get()));
        native::setFocus(handle);
        tyxTablePanel* content = frame->getContentPanel();
        for (int i = 0; i < 3; ++i)
            content->addColumn(100);
        content->addRow(30);
        content->addRow(30);
        content->add(&a, 0, 0);
        content->add(&b, 1, 0);
        content->add(&c, 2, 0);
        content->add(&label, 0, 1);
        content->add(&d, 1, 1);
        c.setEnabled(0);
        label.setFocusable(0);
        send(sizeMessage());
    }

    static native::Message sizeMessage()
    {
        native::Message size;
        size.code = native::MessageCode::size;
        return size;
    }

    void send(native::Message message)
    {
        message.window = handle;
        windowProcedure(message);
    }

    void focus(tyxComponent& component) { frame->setFocusTo(&component); }
    int focusedId() const { return theApplication().getFocusedComponentId(); }

    std::unique_ptr<AcceptingFrame> frame;
    native::WindowHandle handle = native::noWindow;
    RecordingComponent a, b, c, label, d;
};

TEST_F(WindowRouting, LayoutPutsTheChildrenInTheirCells)
{
    EXPECT_EQ(a.getX(), 1);
    EXPECT_EQ(b.getX(), 102);
    EXPECT_EQ(d.getY(), 32);
    EXPECT_GT(a.paints, 0);
}

TEST_F(WindowRouting, ThePressedComponentGetsTheMovesAndTheReleaseWherever)
{
    send(mouse(native::MessageCode::leftButtonDown, 20, 10));
    send(mouse(native::MessageCode::mouseMove, 150, 10));
    send(mouse(native::MessageCode::mouseMove, -5, -7));
    send(mouse(native::MessageCode::leftButtonUp, 150, 10));
    EXPECT_EQ(a.calls, (std::vector<std::string>{"pressed", "moved", "moved", "released"}));
    EXPECT_EQ(a.last.x, 150);
    EXPECT_TRUE(b.calls.empty());

    send(mouse(native::MessageCode::mouseMove, 150, 10));
    EXPECT_EQ(b.calls, (std::vector<std::string>{"moved"})) << "without a press the move goes to what is under it";
}

TEST_F(WindowRouting, PressesFollowTheStackingRule)
{
    RecordingComponent over;
    frame->getContentPanel()->add(&over, 0, 0);
    send(sizeMessage());
    send(mouse(native::MessageCode::leftButtonDown, 20, 10));
    send(mouse(native::MessageCode::leftButtonUp, 20, 10));
    EXPECT_EQ(over.count("pressed"), 1) << "the one added later lies on top";
    EXPECT_EQ(a.count("pressed"), 0);

    send(mouse(native::MessageCode::leftButtonDown, 250, 10));
    EXPECT_EQ(c.count("pressed"), 1) << "a disabled control still hears the press";
    send(mouse(native::MessageCode::leftButtonUp, 250, 10));
    send(mouse(native::MessageCode::leftButtonDoubleClick, 250, 10));
    EXPECT_EQ(c.count("double"), 0) << "but no double click";

    send(mouse(native::MessageCode::leftButtonDown, 350, 250));
    send(mouse(native::MessageCode::leftButtonUp, 350, 250));
    for (RecordingComponent* component : {&a, &b, &c, &label, &d, &over})
        EXPECT_EQ(component->count("pressed") + component->count("released"),
                  component == &over ? 2 : (component == &c ? 2 : 0));
}

TEST_F(WindowRouting, TabAndShiftTabSkipWhatCannotTakeTheFocus)
{
    focus(a);
    const struct {
        bool shift;
        tyxComponent* expected;
    } steps[] = {{false, &b}, {false, &d}, {false, &a}, {true, &d}, {true, &b}, {true, &a}};
    for (const auto& step : steps) {
        send(key(native::vk::tab, step.shift));
        EXPECT_EQ(focusedId(), step.expected->getId());
    }
    EXPECT_EQ(a.count("focusGained"), 3);
    EXPECT_EQ(b.count("focusLost"), 2);
    EXPECT_EQ(c.count("focusGained") + label.count("focusGained"), 0);
}

TEST_F(WindowRouting, TabWithNothingFocusableLeavesTheFocus)
{
    focus(a);
    for (RecordingComponent* component : {&b, &d})
        component->setEnabled(0);
    a.setFocusable(0);
    send(key(native::vk::tab));
    EXPECT_EQ(focusedId(), a.getId());
}

TEST_F(WindowRouting, KeysGoToTheFocusedComponentUnderTheirConditions)
{
    focus(a);
    send(character('x'));
    send(character(0x20AC)); // not printable ASCII: nobody gets it
    send(character(26, true)); // Ctrl+Z
    EXPECT_EQ(a.calls, (std::vector<std::string>{"focusGained", "typed", "typed"}));
    EXPECT_EQ(a.last.keyCode, 'Z');
    EXPECT_EQ(a.last.ctrlDown, 1);

    frame->setEnterAccepts(1);
    frame->setEscapeCancels(1);
    send(key(native::vk::returnKey));
    send(key(native::vk::escape));
    EXPECT_EQ(frame->accepted, 1);
    EXPECT_EQ(frame->cancelled, 1);
    EXPECT_EQ(a.count("enter") + a.count("escape"), 0);

    frame->setEnterAccepts(0);
    send(key(native::vk::returnKey));
    EXPECT_EQ(a.count("enter"), 1);

    a.setEnabled(0);
    send(key(native::vk::up));
    send(character('y'));
    EXPECT_EQ(a.count("up"), 1) << "a disabled component still gets the arrows";
    EXPECT_EQ(a.count("typed"), 2) << "but no typed characters";
}

TEST_F(WindowRouting, NativeFocusGivesTheFocusToTheFirstFocusableComponent)
{
    theApplication().setFocusedComponentId(-1);
    native::Message setFocus;
    setFocus.code = native::MessageCode::setFocus;
    send(setFocus);
    EXPECT_EQ(focusedId(), a.getId());
    EXPECT_EQ(a.count("focusGained"), 1);
}

} // namespace
