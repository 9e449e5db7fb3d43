#include "InputFieldFixture.h"

#include "framework/platform/Desktop.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxTooltip.h"

#include <functional>

namespace {

class Tooltip : public InputFieldFixture {
protected:
    void SetUp() override
    {
        InputFieldFixture::SetUp();
        native::setHeadlessScreenSize(1024, 768);
    }
    void TearDown() override
    {
        native::setHeadlessScreenSize(1280, 1024);
        InputFieldFixture::TearDown();
    }

    // The client point of the frame that lies at that screen point.
    tyxPoint clientPointAt(int screenX, int screenY)
    {
        native::Point point{screenX, screenY};
        native::screenToClient(frame->getHandle(), point);
        return tyxPoint(point.x, point.y);
    }

    native::Rect tipBounds(const tyxTooltip& tip)
    {
        native::Rect bounds;
        EXPECT_TRUE(native::getWindowRect(tip.getWindowHandle(), bounds));
        return bounds;
    }
};

} // namespace

TEST_F(Tooltip, OpensOnTheScreenAndStaysUntilDismissed)
{
    struct Case {
        const char* name;
        int screenX;
        int screenY;
        int left;
        int top;
    };
    for (const Case& c : {Case{"bottom-right corner", 1023, 767, 724, 429}, Case{"room enough", 100, 50, 100, 50},
                          Case{"just above the allowance", 10, 428, 10, 428}}) {
        SCOPED_TRACE(c.name);
        const tyxPoint at = clientPointAt(c.screenX, c.screenY);
        frame->showTip(at.x, at.y, u"Pressing F2 opens the customer's notes.");
        tyxTooltip& tip = frame->getTooltip();
        ASSERT_TRUE(tip.isOpen());
        const native::Rect bounds = tipBounds(tip);
        EXPECT_EQ(bounds.left, c.left);
        EXPECT_EQ(bounds.top, c.top);
        EXPECT_EQ(bounds.right - bounds.left, 300);
        EXPECT_EQ(bounds.bottom - bounds.top, 300);
        // The text is drawn: some dark ink on the white face.
        native::Surface* surface = native::getWindowSurface(tip.getWindowHandle());
        ASSERT_NE(surface, nullptr);
        int ink = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x)
                ink += surface->pixel(x, y).red < 100 ? 1 : 0;
        EXPECT_GT(ink, 20);
        const native::WindowHandle open = tip.getWindowHandle();
        tip.close();
        EXPECT_FALSE(native::isWindow(open));
    }

    // A second show while open changes nothing: same window, same place.
    frame->showTip(10, 10, u"first");
    const native::WindowHandle first = frame->getTooltip().getWindowHandle();
    const native::Rect before = tipBounds(frame->getTooltip());
    frame->showTip(200, 200, u"second");
    EXPECT_EQ(frame->getTooltip().getWindowHandle(), first);
    const native::Rect after = tipBounds(frame->getTooltip());
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);

    // Dismissed by a press elsewhere and by Escape; the window goes each time.
    const std::vector<std::pair<const char*, native::Message>> closers = {
        {"press elsewhere", mouse(native::MessageCode::leftButtonDown, 390, 300)},
        {"Escape", key(native::vk::escape)}};
    frame->getTooltip().close();
    for (const auto& [name, message] : closers) {
        SCOPED_TRACE(name);
        frame->showTip(10, 10, u"tip");
        const native::WindowHandle open = frame->getTooltip().getWindowHandle();
        ASSERT_TRUE(native::isWindow(open));
        send(message);
        EXPECT_FALSE(frame->getTooltip().isOpen());
        EXPECT_FALSE(native::isWindow(open));
        EXPECT_EQ(frame->getOpenPopup(), nullptr);
    }
}

TEST_F(Tooltip, FocusOnTheTipKeepsItAndFocusElsewhereClosesIt)
{
    tyxFrame other;
    struct Case {
        const char* name;
        std::function<native::WindowHandle()> target; // where the focus goes from the tip
    };
    for (const Case& c : {Case{"back to its window", [&] { return frame->getHandle(); }},
                          Case{"another window", [&] { return other.getHandle(); }}}) {
        SCOPED_TRACE(c.name);
        native::setFocus(frame->getHandle());
        frame->showTip(10, 10, u"tip");
        const native::WindowHandle open = frame->getTooltip().getWindowHandle();
        // The display may focus the tip as it appears: the tip stays.
        native::setFocus(open);
        EXPECT_TRUE(frame->getTooltip().isOpen());
        native::setFocus(c.target());
        EXPECT_FALSE(frame->getTooltip().isOpen());
        EXPECT_FALSE(native::isWindow(open));
    }
    // The frame losing the focus to another window closes the tip too.
    native::setFocus(frame->getHandle());
    frame->showTip(10, 10, u"tip");
    native::setFocus(other.getHandle());
    EXPECT_FALSE(frame->getTooltip().isOpen());
}

TEST_F(Tooltip, AnOpenListTheDisplayFocusesStaysOpen)
{
    tyxComboBox box;
    place(box, 10, 10, 120, 24);
    for (int i = 0; i < 25; ++i)
        box.addItem(tyxString::fromInt(i), u"", 0);
    native::setFocus(frame->getHandle());
    MouseEvent press;
    press.x = 15;
    press.y = 15;
    box.mousePressed(press);
    ASSERT_TRUE(box.getList().isOpen());
    native::setFocus(box.getList().getWindowHandle());
    EXPECT_TRUE(box.getList().isOpen());
    native::setFocus(frame->getHandle());
    EXPECT_FALSE(box.getList().isOpen());
}

TEST_F(Tooltip, DestroyingTheTipOrItsWindowClosesThePopup)
{
    native::WindowHandle open = native::noWindow;
    {
        tyxTooltip tip;
        tip.setText(u"short-lived");
        tip.show(frame.get(), 10, 10, 300, 300, 1);
        open = tip.getWindowHandle();
        ASSERT_TRUE(native::isWindow(open));
        EXPECT_EQ(frame->getOpenPopup(), &tip);
    }
    EXPECT_FALSE(native::isWindow(open));
    EXPECT_EQ(frame->getOpenPopup(), nullptr);

    frame->showTip(10, 10, u"tip");
    open = frame->getTooltip().getWindowHandle();
    ASSERT_TRUE(native::isWindow(open));
    frame.reset();
    EXPECT_FALSE(native::isWindow(open));
}
