#pragma once
#include "framework/platform/MessageQueue.h"
#include "framework/platform/Timers.h"
#include "framework/platform/Window.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxFrame.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Runs a modal dialog with a script over any fixture: each step acts on the active dialog on
// a timer tick of the frame while the dialog's loop runs (clicks and keys are posted to its
// window). Boxes shown by the dialogs are recorded as "caption: text" and answered as closed.
template <typename Base>
class DialogScriptOver : public Base {
protected:
    using Step = std::function<void(tyxWindow& dialog, native::WindowHandle handle)>;

    static native::Message mouse(native::MessageCode code, int x, int y)
    {
        native::Message message;
        message.code = code;
        message.x = x;
        message.y = y;
        message.clickCount = code == native::MessageCode::leftButtonDoubleClick ? 2 : 1;
        message.leftButtonDown = code == native::MessageCode::leftButtonDown;
        return message;
    }
    static native::Message key(int virtualKey, bool shift = false, bool ctrl = false)
    {
        native::Message message;
        message.code = native::MessageCode::keyDown;
        message.keyCode = virtualKey;
        message.shiftDown = shift;
        message.ctrlDown = ctrl;
        return message;
    }
    static native::Message character(int code, bool ctrl = false, bool shift = false)
    {
        native::Message message;
        message.code = native::MessageCode::character;
        message.keyCode = code;
        message.ctrlDown = ctrl;
        message.shiftDown = shift;
        return message;
    }

    void SetUp() override
    {
        Base::SetUp();
        if (this->HasFatalFailure())
            return;
        native::setUnexpectedBoxHandler([this](const std::string& text) { shown.push_back(text); });
    }

    static std::deque<Step>& steps()
    {
        static std::deque<Step> queue;
        return queue;
    }
    static std::vector<native::WindowHandle>& openedWindows()
    {
        static std::vector<native::WindowHandle> handles;
        return handles;
    }
    static int& idleTicks()
    {
        static int count = 0;
        return count;
    }
    static tyxFrame*& frame()
    {
        static tyxFrame* current = nullptr;
        return current;
    }
    static void tick(native::WindowHandle, std::uint64_t, std::uint64_t)
    {
        native::WindowHandle handle = native::getActiveWindow();
        // The headless backend activates no window when a nested dialog closes: the
        // dialog beneath it is then the one the script goes on with.
        auto& seen = openedWindows();
        if (handle != native::noWindow && native::getUserData(handle) != nullptr &&
            (seen.empty() || seen.back() != handle))
            seen.push_back(handle);
        if (handle == native::noWindow || native::getUserData(handle) == nullptr) {
            while (!seen.empty() && native::getUserData(seen.back()) == nullptr)
                seen.pop_back();
            if (seen.empty())
                return;
            handle = seen.back();
        }
        auto* window = static_cast<tyxWindow*>(native::getUserData(handle));
        if (window == nullptr || window == frame())
            return;
        if (steps().empty()) {
            // A dialog still open long after the script ended would hang the test.
            if (++idleTicks() == 500) {
                ADD_FAILURE() << "the dialog stayed open after the script";
                native::Message close;
                close.code = native::MessageCode::close;
                native::postMessage(handle, close);
                idleTicks() = 0;
            }
            return;
        }
        idleTicks() = 0;
        Step step = std::move(steps().front());
        steps().pop_front();
        step(*window, handle);
    }

    // Runs open (which shows the dialog modally over the frame it is given) with the script.
    void run(std::vector<Step> script, const std::function<void(tyxFrame&)>& open)
    {
        tyxFrame main;
        frame() = &main;
        steps().assign(script.begin(), script.end());
        openedWindows().clear();
        idleTicks() = 0;
        native::setTimer(main.getHandle(), 1, 10, &tick);
        open(main);
        native::killTimer(main.getHandle(), 1);
        EXPECT_TRUE(steps().empty()) << "steps left: the dialog closed early";
        steps().clear();
        frame() = nullptr;
    }

    static void clickAt(native::WindowHandle handle, const tyxRect& r)
    {
        native::postInput(handle, mouse(native::MessageCode::leftButtonDown, r.x + r.width / 2, r.y + r.height / 2));
        native::postInput(handle, mouse(native::MessageCode::leftButtonUp, r.x + r.width / 2, r.y + r.height / 2));
    }
    static void doubleClickAt(native::WindowHandle handle, const tyxRect& r)
    {
        clickAt(handle, r);
        native::postInput(handle,
                          mouse(native::MessageCode::leftButtonDoubleClick, r.x + r.width / 2, r.y + r.height / 2));
        native::postInput(handle, mouse(native::MessageCode::leftButtonUp, r.x + r.width / 2, r.y + r.height / 2));
    }
    // A click in the middle of a control the dialog has laid out.
    template <typename Dialog>
    static Step click(std::function<const tyxComponent&(Dialog&)> target)
    {
        return [target](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Dialog*>(&w);
            ASSERT_NE(dialog, nullptr) << "another dialog is active";
            const tyxRect bounds = target(*dialog).getBounds();
            ASSERT_GT(bounds.width, 0) << "not laid out";
            clickAt(h, bounds);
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
    static Step type(const std::u16string& text)
    {
        return [text](tyxWindow&, native::WindowHandle h) {
            for (char16_t c : text)
                native::postInput(h, character(c));
        };
    }
    // A letter typed with Control held: its control code, as the keyboard sends it.
    static Step typeWithCtrl(char16_t letter)
    {
        return [letter](tyxWindow&, native::WindowHandle h) { native::postInput(h, character(letter & 0x1F, true)); };
    }
    template <typename Dialog>
    static Step with(std::function<void(Dialog&)> action)
    {
        return [action](tyxWindow& w, native::WindowHandle) {
            auto* dialog = dynamic_cast<Dialog*>(&w);
            ASSERT_NE(dialog, nullptr) << "another dialog is active";
            action(*dialog);
        };
    }

    // Writes the active dialog as "<name>.png" into the screenshot folder, to be looked at.
    static Step snapshot(const std::string& name)
    {
        return [name](tyxWindow& w, native::WindowHandle h) {
            const std::string folder = screenshotFolder();
            std::error_code ignored;
            std::filesystem::create_directories(folder, ignored);
            w.paintNow();
            EXPECT_TRUE(native::writeWindowPng(h, folder + "/" + name + ".png"));
        };
    }

    std::vector<std::string> shown;
};
