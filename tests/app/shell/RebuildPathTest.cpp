#include "app/shell/ConnectionSettings.h"
#include "app/shell/RebuildPath.h"

#include "ShellFixture.h"

#include "framework/core/GlobalObjects.h"
#include "framework/core/tyxIniFile.h"

#include <fstream>

class RebuildPathTest : public ShellFixture {
protected:
    std::string settingsFile() const { return folder + "/Vexa.ini"; }

    void writeSettings(const std::string& dialect, const std::string& databaseName) const
    {
        std::ofstream(settingsFile()) << "[CONNECTIONTYPE]\nSqlDialect=" << dialect
                                      << "\nRebuildDatabase=Y\n[Connection]\nDatabaseName=" << databaseName
                                      << "\nProvider=No Such Driver\nServer=127.0.0.1\nPort=1\n";
    }

    std::string rebuildFlag() const
    {
        std::ifstream in(settingsFile());
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("RebuildDatabase=", 0) == 0)
                return line.substr(16);
        return "<none>";
    }
};

TEST_F(RebuildPathTest, ReachableDatabaseGetsEveryTableAndTheFlagGoesBack)
{
    const std::string target = folder + "/new.db";
    writeSettings("SQLITE", target);
    const ConnectionSettings settings = ConnectionSettings::read(utf8ToWide(settingsFile()));
    ASSERT_EQ(settings.rebuildDatabase, 1);
    EXPECT_TRUE(runRebuildPath(settings, utf8ToWide(settingsFile())));
    EXPECT_EQ(rebuildFlag(), "N");

    sqlite3* made = nullptr;
    ASSERT_EQ(sqlite3_open_v2(target.c_str(), &made, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(made,
                                 "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'",
                                 -1, &statement, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), 63) << "the 62 of the list and the company table";
    sqlite3_finalize(statement);
    // The new database is as new as the program: the version check finds it current.
    ASSERT_EQ(sqlite3_prepare_v2(made, "SELECT group_concat(VersionNo) FROM DatabaseVersion WHERE isActive <> 'N'",
                                 -1, &statement, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    const unsigned char* version = sqlite3_column_text(statement, 0);
    EXPECT_EQ(version != nullptr ? std::string(reinterpret_cast<const char*>(version)) : std::string("<none>"),
              programVersion().toUtf8());
    sqlite3_finalize(statement);
    sqlite3_close(made);
    EXPECT_EQ(single("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Customer'"), "0")
        << "the application's own database is not touched";
}

// The build did not happen: the settings still ask for it, so the next start tries again
// (start-up ends after the box that gives the reason).
TEST_F(RebuildPathTest, UnreachableDatabaseCreatesNothingAndTheBuildIsStillAsked)
{
    struct Case {
        const char* dialect;
        std::string databaseName;
    };
    const Case cases[] = {
        {"SQLITE", folder + "/missing-folder/new.db"},
        {"SQLSERVER", "Shop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialect);
        writeSettings(c.dialect, c.databaseName);
        tyxString reason;
        EXPECT_FALSE(runRebuildPath(ConnectionSettings::read(utf8ToWide(settingsFile())), utf8ToWide(settingsFile()),
                                    &reason));
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_EQ(rebuildFlag(), "Y");
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "/missing-folder"));
}
