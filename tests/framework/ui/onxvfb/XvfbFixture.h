/*
 * Gives a test the SDL backend on a live X server, with the data folder and TMPDIR both pointing
 * at one directory of its own. SetUp makes the directory, then sets the variables, then starts the
 * backend, so whatever reads them during start finds the new values; TearDown stops the backend
 * and the application before it restores them and deletes the directory.
 */
#pragma once
#include "framework/core/tyxApplication.h"
#include "framework/platform/Platform.h"
#include "tests/support/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// The real SDL backend on the X server ctest started for the test, with a data and
// temporary folder of the test's own, removed afterwards.
class XvfbFixture : public ::testing::Test {
protected:
    XvfbFixture() { destroyTheApplication(); }

    void SetUp() override
    {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests need an X server (ctest runs them on one of their own)";
        // The process id and test name keep tests running side by side out of each other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("vexa-xvfb-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        dataFolderVariable.set(folder.string());
        temporaryFolderVariable.set(folder.string());
        native::useVirtualClock(false);
        ASSERT_TRUE(native::initialize(native::BackendKind::sdl)) << native::getLastErrorText();
    }

    void TearDown() override
    {
        native::shutdown();
        destroyTheApplication();
        dataFolderVariable.restore();
        temporaryFolderVariable.restore();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    ScopedEnvironmentVariable dataFolderVariable{"VEXAPOS_DATA_DIR"};
    ScopedEnvironmentVariable temporaryFolderVariable{"TMPDIR"};
};
