/*
 * Exercises the application object against real files in a scratch folder: start values, folders,
 * log, connection settings and the rebuild flag. The tests write a settings or log file, call the
 * application and then look at the returned values, the file or the log. theApplication() is
 * shared, and destroyTheApplication() makes the next call start with a new object. The cipher key
 * and the database factory live outside that object and have to be put back separately.
 */
#include "CoreAppFixture.h"

#include "framework/core/DateTimeText.h"
#include "framework/core/FieldCipher.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

class tyxApplicationTest : public CoreAppFixture {
protected:
    void TearDown() override
    {
        // Some tests set a fixed cipher key. Going back to the key file here covers them even when
        // a test stops early at a failed assertion.
        useFieldCipherKeyFile();
        CoreAppFixture::TearDown();
    }

    struct Settings {
        tyxString databaseName, provider, server, port, userName, password, sqlDialect;
        // The reader sets both flags to 0 or 1, so -1 would show that it left one untouched.
        int windowsAuthentication = -1;
        int rebuild = -1;
    };

    // Reads a file that is expected to be readable. It uses EXPECT because gtest's ASSERT macros
    // cannot be used in a function that returns a value.
    Settings read(const tyxString& path)
    {
        Settings s;
        EXPECT_EQ(theApplication().readConnectionSettings(path, s.databaseName, s.provider, s.server, s.port, s.userName,
                                                          s.password, s.windowsAuthentication, s.sqlDialect, s.rebuild),
                  1);
        return s;
    }
};

TEST_F(tyxApplicationTest, StartsWithTheDesignedValues)
{
    // The fixture's application already has its folders set. Only a new object shows the start
    // values, such as the empty data folder.
    destroyTheApplication();
    tyxApplication& app = theApplication();
    EXPECT_EQ(app.getMainFrame(), nullptr);
    EXPECT_EQ(app.getDatabase(), nullptr);
    EXPECT_EQ(app.getPaymentGatewayHelper(), nullptr);
    EXPECT_EQ(app.getFocusedComponentId(), -1);
    EXPECT_EQ(app.isOnScreenKeyboardEnabled(), 1);
    EXPECT_EQ(app.getDisplayWidth(), 800);
    EXPECT_EQ(app.getDisplayHeight(), 600);
    EXPECT_TRUE(app.getDataFolder().isEmpty());
    EXPECT_TRUE(app.getCurrentEmployeeId().isEmpty());
    // Ids start at 1 and are not reused.
    EXPECT_EQ(app.nextComponentId(), 1);
    EXPECT_EQ(app.nextComponentId(), 2);
    EXPECT_EQ(app.nextComponentId(), 3);

    // The three texts are only outputs, and the first is used again for the phone mask and the
    // customer id.
    tyxString a, b, c;
    EXPECT_TRUE(app.getDatePartOrder(a, b, c));
    EXPECT_EQ(a, u"MONTH");
    EXPECT_EQ(b, u"DAY");
    EXPECT_EQ(c, u"YEAR");
    EXPECT_TRUE(app.getPhoneMask(a));
    EXPECT_EQ(a, u"(###) ###-####");
    EXPECT_TRUE(app.getWalkInCustomerId(a));
    EXPECT_EQ(a, u"99999999");
}

TEST_F(tyxApplicationTest, FoldersAndCurrentUser)
{
    tyxApplication& app = theApplication();
    tyxString data, images, settings;
    app.getFolders(data, images, settings);
    EXPECT_EQ(data, folder());
    EXPECT_EQ(images, folder() + u"/images");
    EXPECT_EQ(settings, folder() + u"/VexaRetail.ini");
    EXPECT_EQ(app.getPrinterSettingsPath(), folder() + u"/tyxPrinters.dat");
    EXPECT_EQ(app.getLogPath(), folder() + u"/VexaRetailLog.txt");
    EXPECT_EQ(app.defaultDatabasePath(), folder() + u"/VexaRetail.db");

    app.setCurrentUser(u"0", u"ADMIN", u"secret");
    EXPECT_EQ(app.getCurrentEmployeeId(), u"0");
    EXPECT_EQ(app.getCurrentUserName(), u"ADMIN");
    // A second call replaces the current user; the first need not be signed off.
    app.setCurrentUser(u"E17", u"mary", u"");
    EXPECT_EQ(app.getCurrentEmployeeId(), u"E17");
}

TEST_F(tyxApplicationTest, DefaultFoldersComeFromTheDataFolder)
{
    // The folder does not exist yet, so the checks below also prove that initDefaultFolders
    // creates it, with a log file inside.
    const std::string data = scratch.path() + "/fresh";
    scratch.useAsDataFolder(data);
    theApplication().initDefaultFolders();
    EXPECT_EQ(theApplication().getDataFolder(), utf8ToWide(data));
    EXPECT_EQ(theApplication().getSettingsPath(), utf8ToWide(data + "/VexaRetail.ini"));
    EXPECT_TRUE(std::filesystem::is_directory(data));
    EXPECT_TRUE(std::filesystem::exists(data + "/VexaRetailLog.txt"));
}

TEST_F(tyxApplicationTest, LogLinesAreStampedAndTrimmed)
{
    tyxApplication& app = theApplication();
    struct Case {
        const char16_t* text;
        const char* written; // nullptr: nothing written
    };
    // Spaces in front go and spaces at the end stay, while line breaks at the end are dropped.
    // Inside the text each line break character becomes one space, so "\r\n" turns into two. A
    // text with nothing left after that writes no line.
    const std::vector<Case> cases = {
        {u"  disk full  \r\n", "disk full  "},
        {u"\r\n", nullptr},
        {u"   ", nullptr},
        {u"", nullptr},
        {u"Caf\u00e9 \u20ac", "Caf\xc3\xa9 \xe2\x82\xac"},
        {u"two\nlines\n\n", "two lines"},
        // Outside text cannot forge a stamped line of its own.
        {u"user x\r\n20260101000000: logged in as ADMIN", "user x  20260101000000: logged in as ADMIN"},
        {u"a\u2028b\u0085c", "a b c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.text).toUtf8());
        // Emptied for each case, so that the log holds at most the one line under test.
        ScratchFolder::writeBytes(scratch.file("VexaRetailLog.txt"), "");
        // Taken on both sides of the call, because the clock may move on between them. The stamps
        // have a fixed width of 14 digits, so comparing them as text also compares them by time.
        const tyxString before = nowStamp();
        app.writeLog(c.text);
        const tyxString after = nowStamp();
        const std::string log = logText();
        if (!c.written) {
            EXPECT_EQ(log, "");
            continue;
        }
        // A line has at least the 14 digits and ": ", and the substr calls below rely on that
        // length.
        ASSERT_GE(log.size(), 16u);
        const tyxString stamp = utf8ToWide(log.substr(0, 14));
        EXPECT_TRUE(before.compare(stamp) <= 0 && stamp.compare(after) <= 0) << log;
        EXPECT_EQ(log.substr(14), std::string(": ") + c.written + "\n");
    }
}

TEST_F(tyxApplicationTest, InitFoldersStartsANewLogAndKeepsTheLastRunsAsOne)
{
    const std::string kept = scratch.file("VexaRetailLog.txt.1");
    // Stands for a program start: initFolders sets the paths and moves the log of the run before
    // out of the way.
    const auto start = [this] {
        theApplication().initFolders(folder(), folder() + u"/images", folder() + u"/VexaRetail.ini");
    };
    theApplication().writeLog(u"from the last run");
    const std::string lastRun = logText();
    ASSERT_FALSE(lastRun.empty());
    // An older kept log, which has to be replaced and not extended.
    ScratchFolder::writeBytes(kept, "from the run before\n");
    start();
    EXPECT_EQ(logText(), "");
    EXPECT_EQ(ScratchFolder::readBytes(kept), lastRun) << "one generation, the older one replaced";
    theApplication().writeLog(u"this run");
    EXPECT_NE(logText().find(": this run\n"), std::string::npos);

    // A run that wrote nothing leaves the trace before it in place; a missing log is made.
    start();
    // The call before this one moved "this run" into the kept file and left the log empty. Moving
    // that empty log as well would wipe out the only trace of the last run that wrote something.
    start();
    EXPECT_NE(ScratchFolder::readBytes(kept).find(": this run\n"), std::string::npos);
    // With no log to move, the start must create one and still leave the kept file alone.
    std::filesystem::remove(scratch.file("VexaRetailLog.txt"));
    start();
    EXPECT_TRUE(std::filesystem::exists(scratch.file("VexaRetailLog.txt")));
    EXPECT_NE(ScratchFolder::readBytes(kept).find(": this run\n"), std::string::npos);
}

TEST_F(tyxApplicationTest, NoLogBeforeTheFoldersAreKnown)
{
    // A new application has no folders, so writeLog has no path to write to and must drop the text
    // quietly.
    destroyTheApplication();
    theApplication().writeLog(u"too early");
    EXPECT_EQ(logText(), "");
}

TEST_F(tyxApplicationTest, ConnectionSettings)
{
    const unsigned char key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // encryptField below and the reader must work with the same key, or the password would not
    // come back as plain text.
    setFieldCipherKey(key);
    const std::string path = scratch.file("VexaRetail.ini");
    // DatabaseName, Provider and Server are present but empty, which is what brings in the
    // defaults checked below. Port has a value and is kept.
    ScratchFolder::writeBytes(path, "[CONNECTIONTYPE]\nSqlDialect=sqlite\nRebuildDatabase=TRUE\n"
                                    "[Connection]\nDatabaseName=\nProvider=\nServer=\nPort=3306\n"
                                    "WindowsAuthentication=y\nUserName=pos\nPassword="
                                        + encryptField(u"s3cret") + "\n");
    Settings s = read(utf8ToWide(path));
    EXPECT_EQ(s.sqlDialect, u"sqlite");
    EXPECT_EQ(s.rebuild, 1);
    EXPECT_EQ(s.databaseName, folder() + u"/VexaRetail.db");
    EXPECT_EQ(s.provider, u"{SQL Server}");
    EXPECT_EQ(s.server, u"127.0.0.1");
    EXPECT_EQ(s.port, u"3306");
    EXPECT_EQ(s.windowsAuthentication, 1);
    EXPECT_EQ(s.userName, u"pos");
    EXPECT_EQ(s.password, u"s3cret");

    // A hand-typed password is taken as it stands.
    ScratchFolder::writeBytes(path, "[Connection]\nPassword=plain words\nServer=db.local\n");
    s = read(utf8ToWide(path));
    EXPECT_EQ(s.password, u"plain words");
    EXPECT_EQ(s.server, u"db.local");
    // This file has no [CONNECTIONTYPE] section, and a flag that is absent reads as 0.
    EXPECT_EQ(s.rebuild, 0);

    // A missing file leaves the texts as passed and clears both flags.
    Settings missing;
    // Stands for a value the caller already had; the read must not replace it with the default
    // path used for an empty entry.
    missing.databaseName = u"kept";
    EXPECT_EQ(theApplication().readConnectionSettings(file("none.ini"), missing.databaseName, missing.provider,
                                                      missing.server, missing.port, missing.userName, missing.password,
                                                      missing.windowsAuthentication, missing.sqlDialect, missing.rebuild),
              1);
    EXPECT_EQ(missing.databaseName, u"kept");
    EXPECT_EQ(missing.windowsAuthentication, 0);
    EXPECT_EQ(missing.rebuild, 0);
}

TEST_F(tyxApplicationTest, FlagsAndDatabaseKinds)
{
    struct FlagCase {
        const char* value;
        int flag;
    };
    const std::string path = scratch.file("flags.ini");
    // Of these values only "TRUE" and "y", in either case, switch the flag on. "1" and "yes" look
    // like consent but read as 0, so the database is not rebuilt on them.
    for (const FlagCase& c : std::vector<FlagCase>{{"TRUE", 1}, {"y", 1}, {"Y", 1}, {"true", 1}, {"1", 0}, {"yes", 0}, {"", 0}}) {
        SCOPED_TRACE(c.value);
        ScratchFolder::writeBytes(path, std::string("[CONNECTIONTYPE]\nRebuildDatabase=") + c.value + "\n");
        EXPECT_EQ(read(utf8ToWide(path)).rebuild, c.flag);
    }
    struct KindCase {
        const char16_t* dialect;
        int kind;
    };
    // The kind comes from the dialect name alone, without regard to case. "mssql" and an empty
    // name both give 1003.
    for (const KindCase& c : std::vector<KindCase>{{u"sqlite", 1001}, {u"SQLite", 1001}, {u"MariaDB", 1002},
                                                   {u"mssql", 1003}, {u"", 1003}}) {
        SCOPED_TRACE(tyxString(c.dialect).toUtf8());
        EXPECT_EQ(tyxApplication::databaseKindFor(c.dialect), c.kind);
    }
}

TEST_F(tyxApplicationTest, RebuildFlagIsWrittenOnlyIntoAnExistingFile)
{
    const std::string path = scratch.file("VexaRetail.ini");
    ScratchFolder::writeBytes(path, "[CONNECTIONTYPE]\nSqlDialect=SQLITE\nRebuildDatabase=Y\n");
    EXPECT_TRUE(theApplication().writeRebuildDatabaseFlag(utf8ToWide(path), 0));
    EXPECT_EQ(read(utf8ToWide(path)).rebuild, 0);
    // Changing the flag must not disturb its neighbours in the same section.
    EXPECT_EQ(read(utf8ToWide(path)).sqlDialect, u"SQLITE");
    EXPECT_TRUE(theApplication().writeRebuildDatabaseFlag(utf8ToWide(path), 1));
    EXPECT_EQ(read(utf8ToWide(path)).rebuild, 1);

    EXPECT_FALSE(theApplication().writeRebuildDatabaseFlag(file("absent.ini"), 1));
    // The refused write must not leave a new file behind either, since that file would hold
    // nothing but the flag.
    EXPECT_FALSE(std::filesystem::exists(scratch.file("absent.ini")));
}

namespace {

// A file nobody may write, root included (the immutable flag where chmod does not bind).
bool makeUnwritable(const std::string& path, bool unwritable)
{
    // For an ordinary user the permission bits are enough. Root writes past them, so it needs the
    // immutable flag below.
    if (::geteuid() != 0)
        return ::chmod(path.c_str(), unwritable ? 0444 : 0644) == 0;
    // Reading is enough to change the flags, and an immutable file could not be opened for writing
    // when the flag has to come off again.
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // Changes one bit in the flags just read, so that the file's other attributes survive.
    flags = unwritable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

} // namespace

TEST_F(tyxApplicationTest, RebuildFlagThatCannotBeWrittenIsReported)
{
    const std::string path = scratch.file("VexaRetail.ini");
    ScratchFolder::writeBytes(path, "[CONNECTIONTYPE]\nSqlDialect=SQLITE\nRebuildDatabase=Y\n");
    if (!makeUnwritable(path, true))
        GTEST_SKIP() << "no way to make a file unwritable here";
    // The result is kept and checked later, so that the protection comes off first whatever the
    // outcome.
    const bool written = theApplication().writeRebuildDatabaseFlag(utf8ToWide(path), 0);
    // Must come before the checks and the end of the test: an immutable file cannot be deleted,
    // and the scratch folder could not be removed.
    makeUnwritable(path, false);
    EXPECT_FALSE(written);
    // The failed write must leave the old value whole, so the Y in the file still reads as 1.
    EXPECT_EQ(read(utf8ToWide(path)).rebuild, 1);
    EXPECT_NE(logText().find("RebuildDatabase"), std::string::npos) << logText();
    // The log has to name both the entry and the file, so that someone reading it can find what to
    // change.
    EXPECT_NE(logText().find(path), std::string::npos) << logText();
}

TEST_F(tyxApplicationTest, SettingsFileWithoutSectionsIsReported)
{
    // The bracket is not at the start of its line, so the reader does not take it as a section.
    const std::string indented = "  [CONNECTIONTYPE]\n  SqlDialect=SQLITE\n";
    // The two bytes are the UTF-16 little-endian mark. The loop puts a zero byte after each ASCII
    // character, which gives the same settings in that encoding.
    std::string utf16 = "\xFF\xFE";
    for (const char c : std::string("[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n")) {
        utf16 += c;
        utf16 += '\0';
    }
    for (const std::string& content : {indented, utf16}) {
        const std::string path = scratch.file("VexaRetail.ini");
        ScratchFolder::writeBytes(path, content);
        // The log is emptied for each content, so that the count of one line below belongs to this
        // read alone.
        ScratchFolder::writeBytes(scratch.file("VexaRetailLog.txt"), "");
        Settings s;
        tyxString problem;
        // Unlike a missing file, which returns 1, a file that exists but has no section returns 0
        // and fills the optional problem text.
        EXPECT_EQ(theApplication().readConnectionSettings(utf8ToWide(path), s.databaseName, s.provider, s.server, s.port,
                                                          s.userName, s.password, s.windowsAuthentication,
                                                          s.sqlDialect, s.rebuild, &problem),
                  0);
        EXPECT_TRUE(problem.contains(utf8ToWide(path), 1)) << problem;
        const std::string log = logText();
        EXPECT_NE(log.find(path + " holds no section"), std::string::npos) << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << "one line";
        // Nothing is written over a file that could not be read.
        EXPECT_FALSE(theApplication().writeRebuildDatabaseFlag(utf8ToWide(path), 1));
        EXPECT_FALSE(theApplication().writeDatabaseLoginPassword(utf8ToWide(path), u""));
        // Compared byte for byte, because the refused writes must not have touched a file that its
        // owner may still want to repair.
        EXPECT_EQ(ScratchFolder::readBytes(path), content);
    }
}

namespace {
int destroyedCount = 0;
// Only fills the factory's first place. The test hands its databases over through setDatabase and
// never asks the factory to make one.
IDatabase* fakeDatabase(int) { return nullptr; }
void countDestroy(IDatabase*) { ++destroyedCount; }
} // namespace

TEST_F(tyxApplicationTest, OwnedDatabaseIsDeletedThroughTheFactory)
{
    const tyxApplication::DatabaseFactory saved = tyxApplication::getDatabaseFactory();
    tyxApplication::setDatabaseFactory({fakeDatabase, countDestroy});
    destroyedCount = 0;
    // Any distinct non-null addresses do: the deleter only counts.
    int first = 0;
    int second = 0;
    IDatabase* a = reinterpret_cast<IDatabase*>(&first);
    IDatabase* b = reinterpret_cast<IDatabase*>(&second);

    // The second argument says whether the application owns the object. a is not owned, so
    // replacing it with b deletes nothing.
    theApplication().setDatabase(a, false);
    theApplication().setDatabase(b, true);
    EXPECT_EQ(destroyedCount, 0);
    // Deleting the old object before comparing would leave the application holding a deleted one.
    theApplication().setDatabase(b, true); // the same object again is not deleted
    EXPECT_EQ(destroyedCount, 0);
    EXPECT_EQ(theApplication().getDatabase(), b);
    // b is owned and goes with the application, which makes the count 1; a was never counted.
    destroyTheApplication();
    EXPECT_EQ(destroyedCount, 1);
    // Only after the application is gone: the real deleter must never get b, which is the address
    // of a local int.
    tyxApplication::setDatabaseFactory(saved);
}
