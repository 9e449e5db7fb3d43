// The database layer's global objects and the order of their teardown.
#include "framework/database/ScratchDatabase.h"

#include "framework/core/App_Software.h"
#include "framework/core/DataFolders.h"
#include "framework/core/GlobalObjects.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/DatabaseFactory.h"
#include "framework/database/tyxDatabase.h"
#include "framework/database/tyxDatabaseCache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// What the main database object's deletion saw of the scratch database.
std::string scratchFileAtMainDeletion;
bool mainDeleted = false;

// Stands in for the factory's destroy function: it notes the state of the scratch file first, then
// passes the object on so that the deletion still happens.
void recordingDestroy(IDatabase* database)
{
    mainDeleted = true;
    // exists() is false for an empty path too, so "gone" also covers a path already cleared; the
    // test checks the file itself through its own copy of the path.
    scratchFileAtMainDeletion = fs::exists(scratchDatabasePath().toUtf8()) ? "still there" : "gone";
    destroyDatabaseObject(database);
}

TEST(ScratchDatabaseGlobals, ScratchClosesBeforeTheMainDatabaseGoes)
{
    // mkdtemp writes the folder's real name over the XXXXXX, so it needs a writable string, and
    // the name is copied only afterwards.
    std::string pattern = (fs::temp_directory_path() / "vexa-globals-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string folder = pattern;
    // The old values are copied into strings because setenv may invalidate the pointers getenv
    // returned.
    const char* oldTmp = std::getenv("TMPDIR");
    const std::string savedTmp = oldTmp ? oldTmp : "";
    const char* oldData = std::getenv("VEXAPOS_DATA_DIR");
    const std::string savedData = oldData ? oldData : "";
    ::setenv("TMPDIR", folder.c_str(), 1);
    ::setenv("VEXAPOS_DATA_DIR", folder.c_str(), 1);
    // Ends globals left by earlier tests in this process, so that the ones used below start under
    // the new folders.
    shutDownGlobalObjects();

    installDatabaseFactory();
    tyxApplication::DatabaseFactory factory = tyxApplication::getDatabaseFactory();
    // Only destroy changes in this local copy, which takes effect once it is handed back to the
    // application.
    factory.destroy = &recordingDestroy;
    tyxApplication::setDatabaseFactory(factory);
    std::ofstream(folder + "/VexaTest.ini") << "[CONNECTIONTYPE]\nSqlDialect=SQLITE\n";
    ASSERT_EQ(theApplication().openDatabase(utf8ToWide(folder + "/VexaTest.ini")), 1);
    IDatabase* main = theApplication().getDatabase();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getDatabaseType(), 1001);
    ASSERT_EQ(main->openDatabaseFile(utf8ToWide(folder + "/main.db")), 1);

    // The path stays empty until the first theScratchDatabase() call opens the file; later calls
    // return the same object.
    EXPECT_TRUE(scratchDatabasePath().isEmpty());
    tyxDatabaseCache& scratch = theScratchDatabase();
    ASSERT_EQ(scratch.isOpen(), 1);
    EXPECT_TRUE(scratchDatabasePath() == scratch.getFilePath());
    EXPECT_EQ(&theScratchDatabase(), &scratch);
    ASSERT_EQ(scratch.createTable(u"GridCacheDb1"), 1);
    // This recordset is never closed here, so the shutdown runs with it still open.
    int handle = 0;
    ASSERT_EQ(scratch.RecordsetCreate(handle), 1);
    ASSERT_EQ(scratch.RecordsetOpen(handle, u"GridCacheDb1", u"", 1), 1);
    const std::string scratchFile = scratchDatabasePath().toUtf8();
    ASSERT_TRUE(fs::exists(scratchFile));

    // Cleared so that a true value below can only come from the next shutdown.
    mainDeleted = false;
    shutDownGlobalObjects();
    EXPECT_TRUE(mainDeleted);
    EXPECT_EQ(scratchFileAtMainDeletion, "gone");
    EXPECT_FALSE(fs::exists(scratchFile));
    EXPECT_EQ(theApplication().getDatabase(), nullptr);

    shutDownGlobalObjects();
    // Puts the usual factory back, so that later tests do not delete through recordingDestroy.
    installDatabaseFactory();
    removePrivateTemporaryFolder();
    if (savedTmp.empty())
        ::unsetenv("TMPDIR");
    else
        ::setenv("TMPDIR", savedTmp.c_str(), 1);
    if (savedData.empty())
        ::unsetenv("VEXAPOS_DATA_DIR");
    else
        ::setenv("VEXAPOS_DATA_DIR", savedData.c_str(), 1);
    // With an error_code, remove_all reports a failed cleanup there instead of throwing.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace
