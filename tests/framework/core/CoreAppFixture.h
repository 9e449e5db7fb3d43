/*
 * Redirects the process-wide state that application tests touch into one scratch folder: TMPDIR,
 * the data folder and the folders of the application object. SetUp remembers the old TMPDIR before
 * overwriting it, and TearDown restores it or unsets it again. The application object is destroyed
 * at both ends, so an instance never passes from one test to the next.
 */
#pragma once
#include "ScratchFolder.h"

#include "framework/core/App_Software.h"
#include "framework/core/DataFolders.h"
#include "framework/core/tyxApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

// A scratch data folder and temporary folder, a fresh application object whose folders
// point there, and the retail edition (so the log is "VexaRetailLog.txt").
class CoreAppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(scratch.path().empty());
        if (const char* old = std::getenv("TMPDIR"))
            savedTmpDir = old;
        ::setenv("TMPDIR", scratch.path().c_str(), 1);
        scratch.useAsDataFolder(scratch.path());
        App_Software::instance()->setEditionForTesting(u"VexaRetail");
        destroyTheApplication();
        theApplication().initFolders(folder(), folder() + u"/images", folder() + u"/VexaRetail.ini");
    }

    void TearDown() override
    {
        destroyTheApplication();
        removePrivateTemporaryFolder();
        if (savedTmpDir)
            ::setenv("TMPDIR", savedTmpDir->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

    tyxString folder() const { return utf8ToWide(scratch.path()); }
    tyxString file(const char* name) const { return utf8ToWide(scratch.file(name)); }
    std::string logText() const { return ScratchFolder::readBytes(scratch.file("VexaRetailLog.txt")); }

    ScratchFolder scratch;

private:
    // Empty when TMPDIR was not set, which TearDown must tell apart from a variable set to empty
    // text.
    std::optional<std::string> savedTmpDir;
};
