/*
 * Gives window tests a headless platform with a virtual clock, and helpers that put made-up input
 * into its message queue. SetUp redirects the data and temporary folders before it starts the
 * platform, and TearDown undoes this in a fixed order, so tests in one process do not affect each
 * other. Posted input reaches a window only when messages are dispatched, for example by
 * drainQueue. A scripted dialog and a recording component then show which events arrived, how
 * often and in what order.
 */
#pragma once
#include "framework/core/FileChooserHook.h"
#include "framework/core/MessageHook.h"
#include "framework/core/tyxApplication.h"
#include "framework/platform/Desktop.h"
#include "framework/platform/MessageQueue.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/platform/VirtualKey.h"
#include "framework/platform/Window.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFileDialog.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxTablePanel.h"
#include "tests/support/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// A fresh headless platform and application object per test, a private data and
// temporary folder, and any box the test did not queue an answer for fails it.
class WindowFixture : public ::testing::Test {
protected:
    // Before the members of a derived fixture are made, so their ids start afresh too.
    WindowFixture() { destroyTheApplication(); }

    void SetUp() override
    {
        // The path is worked out before TMPDIR is changed below, so it lies in the regular
        // temporary folder. Process id and test name keep test processes running side by side
        // apart.
        folder = std::filesystem::temp_directory_path() /
                 ("vexa-windows-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        dataFolderVariable.set(folder.string());
        temporaryFolderVariable.set(folder.string());
        native::useVirtualClock(true); // timers fire at once, the tests never wait
        // A failure here skips the test body, but TearDown still runs, so it must cope with a
        // platform that did not start.
        ASSERT_TRUE(native::initialize(native::BackendKind::headless));
        // ADD_FAILURE marks the test as failed without stopping it, so the code that opened the
        // box carries on.
        native::setUnexpectedBoxHandler([](const std::string& text) { ADD_FAILURE() << "unexpected box: " << text; });
        native::clearModalAnswers();
        installFileChooserHook();
    }

    void TearDown() override
    {
        // Must come before the answers are cleared, or a queued answer that no box asked for would
        // go unnoticed.
        EXPECT_EQ(native::pendingModalAnswers(), 0) << "answers left unused";
        native::clearModalAnswers();
        // Runs before the members of a derived fixture are destroyed. Windows held as such members
        // outlive both the platform and the application, and their destructors must allow for
        // that.
        native::shutdown();
        destroyTheApplication();
        setMessageHook({});
        setFileChooserHook({});
        // The next test of this process must find the folders it started with.
        dataFolderVariable.restore();
        temporaryFolderVariable.restore();
        // With an error code remove_all does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Only a press carries leftButtonDown; a move or a double click has it false. A test that
    // drags must set the flag on the message itself.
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

    // Takes shift before ctrl, while character takes ctrl before shift. Both are plain bools, so a
    // mix-up compiles silently.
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

    // Only queues the message. The assertion leaves just this helper when it fails, so the calling
    // test is marked as failed but keeps running.
    static void post(const tyxWindow& window, const native::Message& message)
    {
        ASSERT_TRUE(native::postInput(window.getHandle(), message));
    }

    static void click(const tyxWindow& window, int x, int y)
    {
        post(window, mouse(native::MessageCode::leftButtonDown, x, y));
        post(window, mouse(native::MessageCode::leftButtonUp, x, y));
    }

    // Handles what is queued now, without waiting for timers.
    static void drainQueue()
    {
        native::Message message;
        // Messages that handlers post while the loop runs are handled too. A quit message is taken
        // out and ends the loop, leaving whatever is queued behind it.
        while (native::peekMessage(message, native::PeekMode::remove)) {
            if (message.code == native::MessageCode::quit)
                break;
            native::translateMessage(message);
            native::dispatchMessage(message);
        }
    }

    std::filesystem::path folder;
    ScopedEnvironmentVariable dataFolderVariable{"VEXAPOS_DATA_DIR"};
    ScopedEnvironmentVariable temporaryFolderVariable{"TMPDIR"};
};

// A dialog run by a script: each hook runs at its moment of the dialog's life, and the
// counts tell what the dialog saw.
class ScriptedDialog : public tyxDialog {
public:
    void windowOpened(WindowEvent& event) override
    {
        // Counters rise before the hook runs, so a script that reads them sees the current event
        // included. This also holds for activation and for the question whether to close.
        ++opened;
        openedEventId = event.getId();
        if (onOpened)
            onOpened(*this);
    }
    void windowActivated(WindowEvent&) override
    {
        ++activated;
        if (onActivated)
            onActivated(*this);
    }
    int mayClose(WindowEvent&) override
    {
        ++mayCloseAsked;
        // The hook's result is passed on unchanged; without a hook the answer is 1.
        return onMayClose ? onMayClose(*this) : 1;
    }
    void windowClosed(WindowEvent&) override { ++closed; }

    std::function<void(ScriptedDialog&)> onOpened;
    std::function<void(ScriptedDialog&)> onActivated;
    std::function<int(ScriptedDialog&)> onMayClose;
    int opened = 0;
    int activated = 0;
    int mayCloseAsked = 0;
    int closed = 0;
    std::int64_t openedEventId = 0;
};

// A plain component that writes down what reached it.
class RecordingComponent : public tyxComponent {
public:
    explicit RecordingComponent(const char16_t* kind = u"Recorder") { typeName = kind; }

    void paint(tyxDrawable*, const tyxRect& rect) override
    {
        ++paints;
        lastPaintRect = rect;
    }
    void mousePressed(MouseEvent& event) override { note("pressed", event); }
    void mouseReleased(MouseEvent& event) override { note("released", event); }
    void mouseMoved(MouseEvent& event) override { note("moved", event); }
    void mouseDoubleClicked(MouseEvent& event) override { note("double", event); }
    void rightMousePressed(MouseEvent& event) override { note("right", event); }
    void mouseWheel(MouseEvent& event) override { note("wheel", event); }
    void keyTyped(KeyEvent& event) override { note("typed", event); }
    void keyEnter(KeyEvent& event) override { note("enter", event); }
    void keyUp(KeyEvent& event) override { note("up", event); }
    void keyEscape(KeyEvent& event) override { note("escape", event); }
    void focusGained(FocusEvent& event) override { note("focusGained", event); }
    void focusLost(FocusEvent& event) override { note("focusLost", event); }

    void note(const char* what, const Event& event)
    {
        calls.push_back(what);
        // Keeps only the Event part; whatever a derived event type adds is not stored.
        last = event;
    }
    // Compares whole names as passed to note, such as "focusGained"; a misspelt name simply counts
    // 0.
    int count(const std::string& what) const
    {
        int found = 0;
        for (const std::string& call : calls)
            found += call == what ? 1 : 0;
        return found;
    }

    std::vector<std::string> calls;
    Event last;
    int paints = 0;
    tyxRect lastPaintRect;
};
