/*
 * Gives each platform test its own headless platform, started in SetUp and shut down in TearDown,
 * with a data folder named after the process and the test. Windows from makeWindow belong to a
 * class whose procedure, record, appends each message to one static list and then passes it to the
 * default procedure. A test makes a window, causes some messages, calls drainQueue to dispatch
 * what is queued and asks codesFor what that window got, in order of arrival. The list outlives a
 * single test, so SetUp empties it.
 */
#pragma once
#include "framework/platform/MessageQueue.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Window.h"
#include "tests/support/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <string>
#include <vector>

// A fresh headless platform per test, a class "Recorder" whose procedure writes down
// every message it gets, and a private temporary folder.
class HeadlessFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("vexa-platform-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        dataFolderVariable.set(folder.string());
        native::useVirtualClock(true); // timers fire at once, the tests never wait
        ASSERT_TRUE(native::initialize(native::BackendKind::headless));
        native::setUnexpectedBoxHandler([](const std::string& text) { ADD_FAILURE() << "unexpected box: " << text; });
        received().clear();
        ASSERT_TRUE(native::registerClass({"Recorder", &record, native::classStyle::doubleClicks}));
    }

    void TearDown() override
    {
        // The platform goes down before its folder is removed. With the error_code remove_all
        // reports a failure instead of throwing, so a leftover folder fails no test.
        native::shutdown();
        dataFolderVariable.restore();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // The window procedure is a static function without a fixture object, so the list it fills has
    // to be static too.
    static std::vector<native::Message>& received()
    {
        static std::vector<native::Message> messages;
        return messages;
    }

    static std::int64_t record(const native::Message& message)
    {
        received().push_back(message);
        return native::defaultWindowProcedure(message);
    }

    static std::vector<native::MessageCode> codesFor(native::WindowHandle window)
    {
        std::vector<native::MessageCode> codes;
        for (const native::Message& message : received())
            if (message.window == window)
                codes.push_back(message.code);
        return codes;
    }

    native::WindowHandle makeWindow(native::WindowHandle owner = native::noWindow,
                                    native::Rect bounds = {100, 100, 400, 300})
    {
        return native::createWindow("Recorder", "Test", native::windowStyle::popup, owner, bounds);
    }

    // Runs the loop until it has nothing but timers left.
    void drainQueue()
    {
        native::Message message;
        while (native::peekMessage(message, native::PeekMode::remove)) {
            // quit ends the loop undispatched, and messages behind it stay in the queue.
            if (message.code == native::MessageCode::quit)
                break;
            native::translateMessage(message);
            native::dispatchMessage(message);
        }
    }

    std::filesystem::path folder;
    ScopedEnvironmentVariable dataFolderVariable{"VEXAPOS_DATA_DIR"};
};
