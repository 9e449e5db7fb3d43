#pragma once
#include "tests/framework/ui/ControlsFixture.h"

#include "framework/ui/KeyboardOpener.h"
#include "framework/ui/WindowProcedure.h"
#include "framework/widgets/OnScreenKeyboard.h"
#include "framework/ui/tyxFrame.h"

#include <memory>

// One widget placed in a frame's content panel at fixed bounds, painted onto the
// fixture's surface and driven by messages posted to the frame's window, which route
// them as the running program would (presses to the component under the point, keys to
// the focused one, wheel steps to the one under the pointer).
class WidgetFixture : public ControlsFixture {
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        installOnScreenKeyboard(); // as at start-up: fields open the real keyboard
        frame = std::make_unique<tyxFrame>();
        native::setUserData(frame->getHandle(), static_cast<tyxWindow*>(frame.get()));
        native::moveWindow(frame->getHandle(), native::Rect{0, 0, 1000, 800}, false);
    }
    void TearDown() override
    {
        frame.reset();
        setKeyboardOpener({});
        ControlsFixture::TearDown();
    }

    // The panel lays its children out at every paint of the frame: one cell of the
    // widget's size at the top left keeps the bounds as given.
    void host(tyxComponent& widget, int x, int y, int width, int height)
    {
        tyxTablePanel* panel = frame->getContentPanel();
        panel->setInsets(x, y, 0, 0);
        panel->addColumn(width);
        panel->addRow(height);
        frame->getContentPanel()->setSize(1000, 800); // the frame's paint would size it to the client
        frame->getContentPanel()->setParentShownFlag(1); // as when the frame opens
        frame->getContentPanel()->setVisible(1);
        widget.setParent(frame->getContentPanel());
        frame->getContentPanel()->add(&widget, 0, 0);
        widget.setLocation(x, y); // no layout runs here: the bounds stay as set
        widget.setSize(width, height);
        hosted = &widget;
    }
    void paint() { hosted->paint(&drawable, hosted->getBounds()); }
    void focus() { frame->setFocusTo(hosted); }

    void send(native::Message message)
    {
        post(*frame, message);
        drainQueue();
    }
    void press(int x, int y) { send(mouse(native::MessageCode::leftButtonDown, x, y)); }
    void release(int x, int y) { send(mouse(native::MessageCode::leftButtonUp, x, y)); }
    void clickAt(int x, int y)
    {
        press(x, y);
        release(x, y);
    }
    void clickIn(const tyxRect& rect) { clickAt(rect.x + rect.width / 2, rect.y + rect.height / 2); }
    void doubleClickAt(int x, int y)
    {
        send(mouse(native::MessageCode::leftButtonDown, x, y));
        send(mouse(native::MessageCode::leftButtonUp, x, y));
        send(mouse(native::MessageCode::leftButtonDoubleClick, x, y));
        send(mouse(native::MessageCode::leftButtonUp, x, y));
    }
    void rightClickAt(int x, int y) { send(mouse(native::MessageCode::rightButtonDown, x, y)); }
    void wheel(int x, int y, int delta)
    {
        native::Message message = mouse(native::MessageCode::mouseWheel, x, y);
        message.clickCount = 0;
        message.wheelDelta = delta;
        send(message);
    }
    void pressKey(int virtualKey, bool shift = false) { send(key(virtualKey, shift)); }
    void type(const std::string& ascii)
    {
        for (char c : ascii)
            send(character(c));
    }

    static std::string rgb(const tyxColor& color) { return color.toString().toUtf8(); }

    std::unique_ptr<tyxFrame> frame;
    tyxComponent* hosted = nullptr;
};
