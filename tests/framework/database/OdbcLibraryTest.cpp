// The ODBC driver manager opened at the first connect to a server, not at start.
#include "framework/database/ODBCConnection.h"
#include "framework/database/OdbcLibrary.h"
#include "framework/database/tyxDatabase.h"
#include "framework/platform/SharedLibrary.h"

#include "OdbcTestDrivers.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/MappedLibraries.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

// A fresh process: a database object on a SQLite file never maps libodbc; the first connect
// through ODBC does, and works.
TEST(OdbcLibrary, TheDriverManagerIsMappedAtTheFirstConnect)
{
    if (isMapped("libodbc.so"))
        GTEST_SKIP() << "an earlier test of this process connected through ODBC (ctest runs each test alone)";
    const std::string file = odbctest::privateFolder() + "/" + odbctest::uniqueName("lazy") + ".db";
    ChildProcess child([&file](auto tell) {
        {
            tyxDatabase database;
            const bool opened = database.connect(utf8ToWide(file), u"", u"", u"", u"", u"", 0) == 1;
            tell(opened ? 'o' : '?');
            ODBCConnection unconnected;
            unconnected.execute(u"SELECT 1", {});
            tell(isMapped("libodbc.so") ? 'y' : 'n');
        }
        ODBCConnection odbc;
        const bool connected = odbc.connectWithString(odbctest::sqliteConnectionString("lazy-odbc.db"));
        tyxString value;
        tell(connected && odbc.queryValue(u"SELECT 6 * 7", {}, value) && value == u"42" ? 'c' : '?');
        tell(isMapped("libodbc.so") ? 'y' : 'n');
    });
    ASSERT_TRUE(child.started());
    EXPECT_EQ(child.nextReport(), 'o');
    EXPECT_EQ(child.nextReport(), 'n');
    EXPECT_EQ(child.nextReport(), 'c');
    EXPECT_EQ(child.nextReport(), 'y');
    ASSERT_TRUE(child.wait());
    EXPECT_TRUE(WIFEXITED(child.status()) && WEXITSTATUS(child.status()) == 0);
}

// What a till without unixODBC (or with one too old) is told: the library, or the function
// it lacks, by name.
TEST(OdbcLibrary, AMissingLibraryOrFunctionIsNamed)
{
    const struct {
        const char* file;
        const char* expected;
    } cases[] = {
        {"libvexa-no-odbc.so.2", "The ODBC driver manager (unixODBC) is not installed (libvexa-no-odbc.so.2"},
        {"libm.so.6", "(libm.so.6) lacks SQLAllocHandle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        native::SharedLibrary library(c.file, odbcLibraryName);
        OdbcFunctions functions;
        EXPECT_FALSE(resolveOdbcFunctions(library, functions));
        EXPECT_NE(library.error().find(c.expected), std::string::npos) << library.error();
    }
    native::SharedLibrary real(odbcLibraryFile, odbcLibraryName);
    OdbcFunctions functions;
    EXPECT_TRUE(resolveOdbcFunctions(real, functions)) << real.error();
    EXPECT_NE(functions.SQLTablesW, nullptr);
}
