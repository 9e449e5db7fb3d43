/*
 * Drives modal dialogs from inside their own message loops: the constructor queues the steps and
 * starts a timer on the frame, and each tick hands the active window to the next step. The timer
 * callback is a static function without an object, so the queue, the frame handle and the idle
 * count are statics shared by all scripts; one script must be gone before the next is made. The
 * destructor stops the timer and fails the test if steps are left.
 */
#pragma once
#include "framework/platform/Timers.h"
#include "framework/platform/Window.h"
#include "framework/ui/tyxWindow.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

// Acts inside the modal dialogs a call opens: each step runs on a tick of a timer of the
// frame, on the window that is active then (never the frame itself).
class DialogScript {
public:
    using Step = std::function<void(tyxWindow& dialog)>;

    DialogScript(native::WindowHandle frameWindow, std::vector<Step> script) : frame(frameWindow)
    {
        steps().assign(script.begin(), script.end());
        frameHandle() = frame;
        idleTicks() = 0;
        native::setTimer(frame, timerId, 10, &tick);
    }
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;
    ~DialogScript()
    {
        native::killTimer(frame, timerId);
        EXPECT_TRUE(steps().empty()) << "steps left: a dialog did not open";
        steps().clear();
    }

    // Wraps an action meant for one dialog type. If a window of another type is active, the test
    // fails and the action is not run, but the step is used up.
    template <typename Dialog>
    static Step with(std::function<void(Dialog&)> action)
    {
        return [action](tyxWindow& window) {
            auto* dialog = dynamic_cast<Dialog*>(&window);
            ASSERT_NE(dialog, nullptr) << "another window is active";
            action(*dialog);
        };
    }

private:
    static constexpr std::uint64_t timerId = 77;

    static std::deque<Step>& steps()
    {
        static std::deque<Step> queue;
        return queue;
    }
    static int& idleTicks()
    {
        static int count = 0;
        return count;
    }
    static native::WindowHandle& frameHandle()
    {
        static native::WindowHandle handle = native::noWindow;
        return handle;
    }
    static void tick(native::WindowHandle, std::uint64_t, std::uint64_t)
    {
        const native::WindowHandle active = native::getActiveWindow();
        auto* window = static_cast<tyxWindow*>(native::getUserData(active));
        if (window == nullptr || active == frameHandle())
            return;
        // At 10 ms a tick, the 500 idle ticks come to about five seconds of timer time.
        if (steps().empty()) {
            // A dialog the script did not expect would otherwise hang the test.
            if (++idleTicks() == 500) {
                ADD_FAILURE() << "a window stayed open after the script: " << window->getTitle().toUtf8();
                window->onCancel();
                idleTicks() = 0;
            }
            return;
        }
        idleTicks() = 0;
        // Taken off the queue before it runs: a step may open another dialog, whose loop ticks
        // into this function again and must find the next step at the front.
        Step step = std::move(steps().front());
        steps().pop_front();
        step(*window);
    }

    native::WindowHandle frame;
};
