#include "ShellFixture.h"

#include "app/shell/App_ExportDatabaseDialog.h"
#include "app/shell/StartUp.h"
#include "framework/core/App_Software.h"
#include "framework/core/tyxIniFile.h"

#include <sys/stat.h>

#include <fstream>

namespace {

class DatabaseCopyTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        if (HasFatalFailure())
            return;
        App_Software::instance()->setWholesaleEdition();
        exec("CREATE TABLE Sample (name TEXT)");
        exec("INSERT INTO Sample VALUES ('one'), ('two')");
        theApplication().initFolders(utf8ToWide(folder), utf8ToWide(folder + "/images"),
                                     utf8ToWide(folder + "/VexaWholesale.ini"));
    }
    void TearDown() override
    {
        setBackupFolderQuestion(nullptr);
        ShellFixture::TearDown();
    }
    static std::string rowsOf(const std::string& file)
    {
        sqlite3* copy = nullptr;
        std::string rows;
        if (sqlite3_open_v2(file.c_str(), &copy, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(copy, "SELECT name FROM Sample ORDER BY name", -1, &statement, nullptr) == SQLITE_OK)
                while (sqlite3_step(statement) == SQLITE_ROW)
                    rows += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)) + std::string(";");
            sqlite3_finalize(statement);
        }
        sqlite3_close(copy);
        return rows;
    }
    static unsigned modeOf(const std::string& file)
    {
        struct stat info {};
        return ::stat(file.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
    }
};

TEST_F(DatabaseCopyTest, ExportWritesANewPrivateFileAndNeverOverAnExistingOne)
{
    const std::string target = folder + "/copy.db";
    ASSERT_EQ(database->exportToSqliteFile(utf8ToWide(target)), 1);
    EXPECT_EQ(rowsOf(target), "one;two;");
    EXPECT_EQ(modeOf(target), 0600u);

    const std::string other = folder + "/other.db";
    std::ofstream(other) << "keep";
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {{target, "exists already"}, {other, "exists already"}, {folder + "/no/such.db", "cannot be made"}};
    for (const Case& c : cases) {
        EXPECT_EQ(database->exportToSqliteFile(utf8ToWide(c.path)), 0) << c.path;
        tyxString error;
        database->getLastError(error);
        EXPECT_NE(utf8(error).find(c.reason), std::string::npos) << utf8(error);
    }
    EXPECT_EQ(rowsOf(target), "one;two;") << "the first copy is untouched";
    std::ifstream kept(other);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep");
}

TEST_F(DatabaseCopyTest, YesPointsTheSettingsAtTheCopy)
{
    const std::string settings = folder + "/VexaWholesale.ini";
    std::ofstream(settings) << "[CONNECTIONTYPE]\nSqlDialect=SQLITE\n[Connection]\nConnectionString= old.tdb \n";
    ASSERT_TRUE(useSqliteFileFromNextStart(utf8ToWide(settings), u"/data/copy.db"));
    tyxIniFile file;
    ASSERT_TRUE(file.load(utf8ToWide(settings)));
    struct Key {
        const char16_t* section;
        const char16_t* key;
        const char* value;
    };
    const Key keys[] = {
        {u"CONNECTIONTYPE", u"SqlDb", "Y"},
        {u"CONNECTIONTYPE", u"Multiuser", "N"},
        {u"CONNECTIONTYPE", u"SqlDialect", "SQLITE"},
        {u"Connection", u"TYXDBConnectionString", "old.tdb"},
        {u"Connection", u"SQLITEConnectionString", "/data/copy.db"},
        {u"Connection", u"ConnectionString", "/data/copy.db"},
        {u"Connection", u"DatabaseName", "/data/copy.db"},
    };
    for (const Key& k : keys)
        EXPECT_EQ(utf8(file.getValue(k.section, k.key)), k.value) << utf8(tyxString(k.key));
    EXPECT_FALSE(useSqliteFileFromNextStart(utf8ToWide(folder + "/missing.ini"), u"x.db"));
}

TEST_F(DatabaseCopyTest, BackupGoesIntoTheChosenFolderAndSaysTheKeyBelongsWithIt)
{
    int asked = 0;
    setBackupFolderQuestion([&](tyxString&) {
        ++asked;
        return false;
    });
    backupDatabase(database.get());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(unansweredBoxes.empty()) << "a cancelled choice does nothing";

    const std::string into = folder + "/backups";
    std::filesystem::create_directories(into);
    setBackupFolderQuestion([&](tyxString& chosen) {
        chosen = utf8ToWide(into + "/");
        return true;
    });
    backupDatabase(database.get());
    ASSERT_EQ(unansweredBoxes.size(), 1u);
    EXPECT_NE(unansweredBoxes[0].find("field.key"), std::string::npos) << unansweredBoxes[0];
    std::vector<std::string> made;
    for (const auto& entry : std::filesystem::directory_iterator(into))
        made.push_back(entry.path().filename().string());
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].rfind("VexaWholesale-", 0), 0u) << made[0];
    EXPECT_EQ(made[0].size(), std::string("VexaWholesale-20260101120000.db").size()) << made[0];
    EXPECT_EQ(rowsOf(into + "/" + made[0]), "one;two;");
    EXPECT_EQ(modeOf(into + "/" + made[0]), 0600u);

    // A server database is not copied here.
    tyxDatabase server;
    server.setDatabaseType(IDatabase::typeOdbc);
    unansweredBoxes.clear();
    backupDatabase(&server);
    ASSERT_EQ(unansweredBoxes.size(), 1u);
    EXPECT_NE(unansweredBoxes[0].find("not backed up"), std::string::npos) << unansweredBoxes[0];
}

} // namespace
