#pragma once
#include "tests/framework/ui/InputFieldFixture.h"

#include "framework/platform/Surface.h"
#include "framework/platform/Window.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/KeyboardOpener.h"
#include "framework/widgets/OnScreenKeyboard.h"

// A shown frame whose content panel holds the control under test alone, filling it;
// input is posted to the frame and handled as the program's loop would.
class CalendarFixture : public InputFieldFixture {
protected:
    void SetUp() override
    {
        InputFieldFixture::SetUp();
        installOnScreenKeyboard(); // as at start-up: fields open the real keyboard
    }
    void TearDown() override
    {
        setKeyboardOpener({});
        InputFieldFixture::TearDown();
    }
    void showAlone(tyxComponent& control, int width, int height)
    {
        tyxTablePanel* panel = frame->getContentPanel();
        panel->addColumn(-1);
        panel->addRow(-1);
        control.setParent(panel);
        panel->add(&control, 0, 0);
        native::moveWindow(frame->getHandle(), native::Rect{0, 0, width, height}, false);
        native::showWindow(frame->getHandle(), native::ShowCommand::show);
        drainQueue();
        frame->paintNow();
    }
    void postNow(native::Message message)
    {
        post(*frame, message);
        drainQueue();
    }
    void pressAt(int x, int y)
    {
        postNow(mouse(native::MessageCode::leftButtonDown, x, y));
        postNow(mouse(native::MessageCode::leftButtonUp, x, y));
    }
    void pressIn(const tyxRect& r) { pressAt(r.x + r.width / 2, r.y + r.height / 2); }
    void doubleClickAt(int x, int y)
    {
        pressAt(x, y);
        postNow(mouse(native::MessageCode::leftButtonDoubleClick, x, y));
        postNow(mouse(native::MessageCode::leftButtonUp, x, y));
    }
    void rightPressAt(int x, int y)
    {
        native::Message message = mouse(native::MessageCode::rightButtonDown, x, y);
        postNow(message);
        postNow(mouse(native::MessageCode::rightButtonUp, x, y));
    }
    void wheelAt(int x, int y, int delta)
    {
        native::Message message = mouse(native::MessageCode::mouseWheel, x, y);
        message.wheelDelta = delta;
        postNow(message);
    }
    // Paints the control at its bounds on a canvas as large as the frame and returns the
    // colour of one pixel as "r,g,b".
    void paintOnCanvas(tyxComponent& control)
    {
        if (canvas.width() == 0) {
            ASSERT_TRUE(canvas.create(1000, 900));
            canvasDrawable.getNativeGraphic()->attachDC(&canvas);
        }
        control.paint(&canvasDrawable, control.getBounds());
    }
    std::string canvasPixel(int x, int y) const
    {
        const native::Color p = canvas.pixel(x, y);
        return std::to_string(p.red) + "," + std::to_string(p.green) + "," + std::to_string(p.blue);
    }
    static std::string rgb(const tyxColor& c) { return c.toString().toUtf8(); }

    native::Surface canvas;
    tyxDrawable canvasDrawable;

    void postKey(int virtualKey, bool shift = false, bool ctrl = false) { postNow(key(virtualKey, shift, ctrl)); }
};
