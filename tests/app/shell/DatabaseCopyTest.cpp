/*
 * Exercises the ways a copy of the open database is made: a direct SQLite export, the export
 * dialog for MariaDB or SQLite, and the backup. After an export the user may make the copy the
 * default, which rewrites the connection settings in the ini file; the tests read those settings
 * back, and one connects with them. Each test starts from a table Sample with two rows, so a good
 * copy yields "one;two;" or a count of 2. Message boxes take their answers from a queue filled
 * beforehand, and those without an answer are recorded in unansweredBoxes.
 */
#include "ShellFixture.h"

#include "app/shell/App_ExportDatabaseDialog.h"
#include "app/shell/StartUp.h"
#include "framework/core/App_Software.h"
#include "framework/core/tyxIniFile.h"

#include <sys/stat.h>

#include <filesystem>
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
        // Sets the data folder, where the folder dialog starts, and the ini file that the export
        // dialog rewrites. The tests write that file at the same path.
        theApplication().initFolders(utf8ToWide(folder), utf8ToWide(folder + "/images"),
                                     utf8ToWide(folder + "/VexaWholesale.ini"));
    }
    void TearDown() override
    {
        // The backup test installs a question that refers to its local variables, so it must be
        // removed before another test could call it.
        setBackupFolderQuestion(nullptr);
        ShellFixture::TearDown();
    }
    // Opens the copy through a connection of its own and joins the names in order, giving
    // "one;two;" for a full copy. Opening it read-only matters: a missing file is reported as an
    // empty result and not created by the check.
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
        // SQLite normally hands out a connection even when opening fails, so it is closed on both
        // paths; closing a null one does nothing.
        sqlite3_close(copy);
        return rows;
    }
    // Returns the permission bits alone, without the file type, and 0 for a file that cannot be
    // read, which never equals the expected 0600.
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
    // The copy holds the same data as the original, so only its owner may read or write it.
    EXPECT_EQ(modeOf(target), 0600u);

    const std::string other = folder + "/other.db";
    std::ofstream(other) << "keep";
    struct Case {
        std::string path;
        const char* reason;
    };
    // An existing file is refused whether it is an earlier export or something else entirely, like
    // the text file here. The last path fails because its folder does not exist, and no folder is
    // made for it.
    const Case cases[] = {{target, "exists already"}, {other, "exists already"}, {folder + "/no/such.db", "cannot be made"}};
    for (const Case& c : cases) {
        EXPECT_EQ(database->exportToSqliteFile(utf8ToWide(c.path)), 0) << c.path;
        tyxString error;
        database->getLastError(error);
        EXPECT_NE(utf8(error).find(c.reason), std::string::npos) << utf8(error);
    }
    EXPECT_EQ(rowsOf(target), "one;two;") << "the first copy is untouched";
    std::ifstream kept(other);
    // Reading the whole file back shows that the refusal came before anything was truncated or
    // written.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep");
}

TEST_F(DatabaseCopyTest, YesPointsTheSettingsAtTheCopy)
{
    const std::string settings = folder + "/VexaWholesale.ini";
    // The blanks around old.tdb are deliberate: the value is expected back without them.
    std::ofstream(settings) << "[CONNECTIONTYPE]\nSqlDialect=SQLITE\n[Connection]\nConnectionString= old.tdb \n";
    ASSERT_TRUE(useSqliteFileFromNextStart(utf8ToWide(settings), u"/data/copy.db"));
    tyxIniFile file;
    ASSERT_TRUE(file.load(utf8ToWide(settings)));
    struct Key {
        const char16_t* section;
        const char16_t* key;
        const char* value;
    };
    // The old connection string moves to TYXDBConnectionString before ConnectionString is
    // overwritten, so the way back to the former database is kept. The path of the copy then
    // appears under three keys.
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
    // A missing settings file is reported as a failure.
    EXPECT_FALSE(useSqliteFileFromNextStart(utf8ToWide(folder + "/missing.ini"), u"x.db"));
}

TEST_F(DatabaseCopyTest, MariaDbExportWritesTheKeysStartUpReadsWithThePasswordEnciphered)
{
    const std::string settings = folder + "/VexaWholesale.ini";
    std::ofstream(settings) << "[CONNECTIONTYPE]\nSqlDialect=SQLITE\n[Connection]\nConnectionString=old.tdb\n";
    // The semicolon and the quote have a meaning in connection strings and SQL, so the password
    // shows whether such characters survive being stored and read.
    const tyxString password = u"s3cret;'x";

    // The dialog checks what it needs before it asks the server.
    App_ExportDatabaseDialog dialog(2);
    EXPECT_EQ(utf8(dialog.getTitle()), "MariaDB Connection Parameters...");
    dialog.getDatabaseNameField().setText(u"shop");
    struct Refusal {
        const char16_t* host;
        const char16_t* port;
        const char* box;
    };
    // The first host is a blank, which counts as missing although its port is good. The second
    // port has the letter o in place of a zero. Each must end in exactly one box, so the dialog
    // stops at the first problem.
    for (const Refusal& r : {Refusal{u" ", u"3306", "Please enter the server name!"},
                             Refusal{u"db1", u"33o6", "The port must be a number"}}) {
        dialog.getHostField().setText(r.host);
        dialog.getPortField().setText(r.port);
        unansweredBoxes.clear();
        EXPECT_FALSE(dialog.exportDatabase());
        ASSERT_EQ(unansweredBoxes.size(), 1u);
        EXPECT_NE(unansweredBoxes[0].find(r.box), std::string::npos) << unansweredBoxes[0];
    }

    ASSERT_TRUE(useMariaDbFromNextStart(utf8ToWide(settings), u"db.shop.lan", u"3307", u"shop", u"clerk", password));
    tyxIniFile file;
    ASSERT_TRUE(file.load(utf8ToWide(settings)));
    EXPECT_EQ(utf8(file.getValue(u"Connection", u"TYXDBConnectionString")), "old.tdb");
    EXPECT_EQ(utf8(file.getValue(u"Connection", u"ServerIPAddress")), "db.shop.lan");
    EXPECT_EQ(utf8(file.getValue(u"Connection", u"MARIADBConnectionString")), "shop");
    const tyxString stored = file.getValue(u"Connection", u"Password");
    EXPECT_FALSE(stored.isEmpty());
    // Only the absence of the readable text is checked here; that the stored value can be turned
    // back into the password is shown below.
    EXPECT_EQ(utf8(stored).find("s3cret"), std::string::npos) << "never in the clear";

    // What start-up reads now opens the exported database.
    tyxString name, provider, server, port, user, readPassword, dialect;
    int windows = 1, rebuild = 1;
    // Uses the same function as start-up, so the keys written by the export and the keys read at
    // the start cannot drift apart unnoticed. The provider was not passed to
    // useMariaDbFromNextStart, yet it must come back as the MariaDB one.
    ASSERT_EQ(theApplication().readConnectionSettings(utf8ToWide(settings), name, provider, server, port, user,
                                                      readPassword, windows, dialect, rebuild),
              1);
    EXPECT_EQ(utf8(name), "shop");
    EXPECT_EQ(utf8(provider), "MariaDB Unicode");
    EXPECT_EQ(utf8(server), "db.shop.lan");
    EXPECT_EQ(utf8(port), "3307");
    EXPECT_EQ(utf8(user), "clerk");
    EXPECT_TRUE(readPassword == password);
    // The dialect text from the file decides which kind of database is opened.
    EXPECT_EQ(tyxApplication::databaseKindFor(dialect), IDatabase::typeMariaDb);
    EXPECT_FALSE(useMariaDbFromNextStart(utf8ToWide(folder + "/missing.ini"), u"h", u"", u"d", u"u", u"p"));
}

TEST_F(DatabaseCopyTest, MariaDbExportThroughTheDialogAndYesMakesItTheDatabaseOfTheNextStart)
{
    const odbctest::MariaDbServer target = odbctest::MariaDbServer::fromEnvironment();
    // Without a test server the test ends here as skipped, before anything is written or
    // connected.
    if (!target.available())
        GTEST_SKIP() << target.reason;
    // The driver is given to the open database for the export, and also written to the settings
    // below for the next start.
    database->setMariaDbDriver(utf8ToWide(odbctest::mariaDbDriver));
    const std::string settings = folder + "/VexaWholesale.ini";
    std::ofstream(settings) << "[CONNECTIONTYPE]\nSqlDialect=SQLITE\n[Connection]\nMariaDBDriver="
                            << odbctest::mariaDbDriver << "\n";
    // A unique name keeps runs that share a server from exporting into each other's database.
    const std::string exported = odbctest::uniqueName("vexa_shell_");
    App_ExportDatabaseDialog dialog(2);
    dialog.getDatabaseNameField().setText(utf8ToWide(exported));
    dialog.getHostField().setText(u"127.0.0.1");
    dialog.getPortField().setText(utf8ToWide(target.port));
    dialog.getUserField().setText(utf8ToWide(target.user));
    dialog.getPasswordField().setText(utf8ToWide(target.password));
    // Answers are used up in the order the boxes appear, so both have to be queued before the
    // export begins.
    native::pushModalAnswer({1, ""}); // yes, make it the default
    native::pushModalAnswer({1, ""}); // restart notice
    EXPECT_TRUE(dialog.exportDatabase());
    // The text after the check is evaluated only when it fails, so the first element is not
    // touched while the list is empty.
    EXPECT_TRUE(unansweredBoxes.empty()) << unansweredBoxes[0];

    // The next start connects to the server database and finds the rows.
    tyxDatabase next;
    // A second database object plays the restarted program: it gets its kind from the dialect and
    // everything else from the settings file.
    next.setDatabaseType(tyxApplication::databaseKindFor(u"MARIADB"));
    tyxString name, provider, server, port, user, password, dialect;
    int windows = 0, rebuild = 0;
    ASSERT_EQ(theApplication().readConnectionSettings(utf8ToWide(settings), name, provider, server, port, user,
                                                      password, windows, dialect, rebuild),
              1);
    EXPECT_EQ(utf8(dialect), "MARIADB");
    ASSERT_EQ(next.connect(name, provider, server, port, user, password, windows), 1);
    ReadOnlyCursor cursor;
    ASSERT_EQ(cursor.execute(next.getNativeConnection(), next.getDatabaseType(), u"SELECT COUNT(*) FROM Sample"), 1);
    ASSERT_EQ(cursor.next(), 1);
    EXPECT_EQ(utf8(cursor.getFieldValueAt(0)), "2");
    // The cursor uses the connection, so it is closed before the connection goes.
    cursor.close();
    next.disconnect();
    // The database stays until the run throws the test server away: dropping databases while
    // other tests read the server's catalogue upsets this server.
}

TEST_F(DatabaseCopyTest, SqliteExportGoesIntoTheChosenFolderAsADbFileAndNamesItsPath)
{
    const std::string settings = folder + "/VexaWholesale.ini";
    std::ofstream(settings) << "[CONNECTIONTYPE]\nSqlDialect=SQLITE\n[Connection]\nDatabaseName=" << folder
                            << "/shop.db\n";
    // The target is a separate, empty folder, so anything that lands in it or outside it can be
    // told apart from the test's own files.
    const std::string chosen = folder + "/chosen";
    std::filesystem::create_directories(chosen);
    App_ExportDatabaseDialog dialog(4);

    // The folder dialog starts in the data folder; cancelled, nothing is written.
    dialog.getDatabaseNameField().setText(u" shop copy ");
    // No answer is queued, so the folder question counts as cancelled and is recorded together
    // with the folder it starts from.
    EXPECT_FALSE(dialog.exportDatabase());
    EXPECT_EQ(unansweredBoxes, std::vector<std::string>{"Browse: choose the export folder, from " + folder});
    EXPECT_TRUE(std::filesystem::is_empty(chosen));

    // A file name only: the folder is chosen, never typed.
    unansweredBoxes.clear();
    dialog.getDatabaseNameField().setText(u"../elsewhere");
    EXPECT_FALSE(dialog.exportDatabase());
    // The error is the only box: a name with a path in it is refused before the folder is asked
    // for.
    EXPECT_EQ(unansweredBoxes, std::vector<std::string>{"Error: Please enter the file name only: the folder is chosen next."});

    struct Case {
        const char16_t* typed;
        std::string file;
        bool makeDefault;
    };
    // The typed name is trimmed and gets ".db" unless it already ends so in any case: " shop copy
    // " becomes "shop copy.db", while Second.DB stays as typed.
    const Case cases[] = {{u" shop copy ", "shop copy.db", false}, {u"Second.DB", "Second.DB", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        unansweredBoxes.clear();
        dialog.getDatabaseNameField().setText(c.typed);
        // The folder question comes first and takes the path as its answer; the questions about
        // the default follow only after the copy is made.
        native::pushModalAnswer({1, chosen});
        if (c.makeDefault) {
            native::pushModalAnswer({1, ""}); // yes, make it the default
            native::pushModalAnswer({1, ""}); // restart notice
        }
        // Without an answer the question is recorded: it names the whole path.
        EXPECT_TRUE(dialog.exportDatabase());
        const std::string path = chosen + "/" + c.file;
        EXPECT_EQ(rowsOf(path), "one;two;");
        const std::string question = "Change database connection?: The database was exported to " + path +
                                     ".\nWould you like to make this database the default database this program "
                                     "will connect to in the future?";
        // When the default question is answered, nothing is left over. Otherwise the full text is
        // compared, so the path in it must be exactly that of the file just checked.
        EXPECT_EQ(unansweredBoxes, c.makeDefault ? std::vector<std::string>{} : std::vector<std::string>{question});
    }
    tyxIniFile file;
    ASSERT_TRUE(file.load(utf8ToWide(settings)));
    // The first export left the default question unanswered and the second said yes, so the
    // settings name the second file.
    EXPECT_EQ(utf8(file.getValue(u"Connection", u"DatabaseName")), chosen + "/Second.DB");
    // A relative path here means the current folder of the process, where a name used without the
    // chosen folder would have ended up.
    EXPECT_FALSE(std::filesystem::exists("shop copy")) << "nothing in the folder the program was started from";
}

TEST_F(DatabaseCopyTest, BackupGoesIntoTheChosenFolderAndSaysTheKeyBelongsWithIt)
{
    int asked = 0;
    // Returning false stands for a cancelled choice. The counter proves that the question was
    // really asked, since an untouched message list alone would not show it.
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
    // One box reports the result, and it has to mention field.key, because enciphered fields in
    // the backup cannot be read without their key.
    ASSERT_EQ(unansweredBoxes.size(), 1u);
    EXPECT_NE(unansweredBoxes[0].find("field.key"), std::string::npos) << unansweredBoxes[0];
    std::vector<std::string> made;
    for (const auto& entry : std::filesystem::directory_iterator(into))
        made.push_back(entry.path().filename().string());
    ASSERT_EQ(made.size(), 1u);
    // Searching backwards from position 0 finds the prefix only at the very start of the name.
    EXPECT_EQ(made[0].rfind("VexaWholesale-", 0), 0u) << made[0];
    // The time in the name changes with each run, so only the length is compared: 14 characters of
    // prefix, 14 digits and 3 for the ending make 31.
    EXPECT_EQ(made[0].size(), std::string("VexaWholesale-20260101120000.db").size()) << made[0];
    EXPECT_EQ(rowsOf(into + "/" + made[0]), "one;two;");
    EXPECT_EQ(modeOf(into + "/" + made[0]), 0600u);

    // A server database is not copied here.
    tyxDatabase server;
    // This database is never connected; its type alone is enough to have the backup refused with a
    // message.
    server.setDatabaseType(IDatabase::typeOdbc);
    unansweredBoxes.clear();
    backupDatabase(&server);
    ASSERT_EQ(unansweredBoxes.size(), 1u);
    EXPECT_NE(unansweredBoxes[0].find("not backed up"), std::string::npos) << unansweredBoxes[0];
}

} // namespace
