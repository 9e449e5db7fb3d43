/*
 * Drives a modal dialog from a test while the call that opened it is still blocking. The run
 * method stores the steps and the main frame in function-local statics, starts a timer on the
 * frame and then calls the action. While the dialog's loop dispatches timer ticks, each tick hands
 * one step the active window. The state is shared by the whole process, so one script must finish
 * before another starts.
 */
#pragma once
#include "WindowFixture.h"

#include "framework/platform/Timers.h"

#include <deque>
#include <functional>
#include <vector>

// Runs steps against the dialog a call opens: each step runs on a timer tick of the frame
// while the dialog's loop runs and finds the dialog through the active window.
class DialogScript {
public:
    using Step = std::function<void(tyxWindow& dialog, native::WindowHandle handle)>;

    static void run(tyxFrame& main, std::vector<Step> script, const std::function<void()>& action)
    {
        frame() = &main;
        steps().assign(script.begin(), script.end());
        native::setTimer(main.getHandle(), 1, 10, &tick);
        action();
        native::killTimer(main.getHandle(), 1);
        // A step is left over when the action returns before enough ticks found a dialog, so its
        // checks never ran.
        EXPECT_TRUE(steps().empty()) << "steps left: the dialog closed early";
        steps().clear();
        frame() = nullptr;
    }

    // A double click is four messages: down, up, double click, up. The second press arrives as the
    // double-click message instead of another button down.
    static void clickAt(native::WindowHandle handle, int x, int y, bool twice = false)
    {
        native::postInput(handle, press(native::MessageCode::leftButtonDown, x, y));
        native::postInput(handle, press(native::MessageCode::leftButtonUp, x, y));
        if (twice) {
            native::postInput(handle, press(native::MessageCode::leftButtonDoubleClick, x, y));
            native::postInput(handle, press(native::MessageCode::leftButtonUp, x, y));
        }
    }
    static void clickCentre(native::WindowHandle handle, const tyxRect& r, bool twice = false)
    {
        clickAt(handle, r.x + r.width / 2, r.y + r.height / 2, twice);
    }
    static void type(native::WindowHandle handle, const std::u16string& text)
    {
        // One message goes out per UTF-16 unit, so a character outside the basic plane arrives as
        // two messages.
        for (char16_t c : text) {
            native::Message message;
            message.code = native::MessageCode::character;
            message.keyCode = c;
            native::postInput(handle, message);
        }
    }

private:
    static native::Message press(native::MessageCode code, int x, int y)
    {
        native::Message message;
        message.code = code;
        message.x = x;
        message.y = y;
        message.clickCount = code == native::MessageCode::leftButtonDoubleClick ? 2 : 1;
        message.leftButtonDown = code == native::MessageCode::leftButtonDown;
        return message;
    }
    static std::deque<Step>& steps()
    {
        static std::deque<Step> queue;
        return queue;
    }
    static tyxFrame*& frame()
    {
        static tyxFrame* current = nullptr;
        return current;
    }
    static void tick(native::WindowHandle, std::uint64_t, std::uint64_t)
    {
        const native::WindowHandle handle = native::getActiveWindow();
        auto* window = static_cast<tyxWindow*>(native::getUserData(handle));
        // A tick that finds no window, or finds the main frame active, leaves the queue untouched,
        // so the step waits for a later tick.
        if (steps().empty() || window == nullptr || window == frame())
            return;
        // The step leaves the queue before it runs. If it opens a nested loop, the next tick goes
        // on with the following step instead of repeating this one.
        Step step = std::move(steps().front());
        steps().pop_front();
        step(*window, handle);
    }
};
