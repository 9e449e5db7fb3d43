#pragma once
#include "CalendarFixture.h"

#include "framework/platform/Timers.h"
#include "framework/widgets/tyxButtonGrid.h"

#include <deque>
#include <functional>
#include <string>

// Dialogs run modally over the fixture's frame while a script acts on them: each step
// runs on a timer tick of the frame, finds the open dialog through the active window and
// posts presses and keys to it, as the user would.
class DialogScriptFixture : public CalendarFixture {
protected:
    using Step = std::function<void(tyxWindow& dialog, native::WindowHandle handle)>;

    void SetUp() override
    {
        CalendarFixture::SetUp();
        native::moveWindow(frame->getHandle(), native::Rect{0, 0, 1000, 800}, false);
        native::showWindow(frame->getHandle(), native::ShowCommand::show);
        drainQueue();
    }

    // Runs show (which opens a dialog and returns when it closed) under the script, one
    // step every intervalMs.
    template <typename Show>
    auto run(std::vector<Step> script, Show show, unsigned intervalMs = 10)
    {
        steps().assign(script.begin(), script.end());
        host() = frame.get();
        native::setTimer(frame->getHandle(), 1, intervalMs, &tick);
        auto answer = show();
        native::killTimer(frame->getHandle(), 1);
        EXPECT_TRUE(steps().empty()) << "steps left: the dialog closed early";
        steps().clear();
        host() = nullptr;
        return answer;
    }

    static void clickRect(native::WindowHandle handle, const tyxRect& r)
    {
        const int x = r.x + r.width / 2;
        const int y = r.y + r.height / 2;
        native::postInput(handle, mouse(native::MessageCode::leftButtonDown, x, y));
        native::postInput(handle, mouse(native::MessageCode::leftButtonUp, x, y));
    }
    // The button of grid whose caption (else id) is text.
    static void pressButton(native::WindowHandle handle, const tyxButtonGrid& grid, const std::u16string& text)
    {
        for (const ButtonGridItem& item : grid.getButtons()) {
            const bool match = item.captionLines.empty() ? item.id == text.c_str()
                                                         : item.captionLines[0] == text.c_str();
            if (match) {
                ASSERT_GT(item.bounds.width, 0) << "button not painted";
                clickRect(handle, item.bounds);
                return;
            }
        }
        ADD_FAILURE() << "no button " << tyxString(text.c_str()).toUtf8();
    }
    template <typename Dialog>
    static Step with(std::function<void(Dialog&, native::WindowHandle)> action)
    {
        return [action](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Dialog*>(&w);
            ASSERT_NE(dialog, nullptr);
            action(*dialog, h);
        };
    }
    static Step closeBox()
    {
        return [](tyxWindow&, native::WindowHandle h) {
            native::Message close;
            close.code = native::MessageCode::close;
            native::postMessage(h, close);
        };
    }
    static Step pressKey(int virtualKey)
    {
        return [virtualKey](tyxWindow&, native::WindowHandle h) {
            const native::Message message = key(virtualKey);
            native::postInput(h, message);
            native::translateMessage(message);
        };
    }

private:
    static std::deque<Step>& steps()
    {
        static std::deque<Step> queue;
        return queue;
    }
    static tyxFrame*& host()
    {
        static tyxFrame* current = nullptr;
        return current;
    }
    static void tick(native::WindowHandle, std::uint64_t, std::uint64_t)
    {
        const native::WindowHandle handle = native::getActiveWindow();
        auto* window = static_cast<tyxWindow*>(native::getUserData(handle));
        if (steps().empty() || window == nullptr || window == host())
            return;
        Step step = std::move(steps().front());
        steps().pop_front();
        step(*window, handle);
    }
};
