// The SQLite file's journal, lock waiting, and files the program may not write.
#include "DatabaseFixture.h"

#include "framework/core/tyxApplication.h"
#include "tests/support/ChildProcess.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A second connection to the same file, as another station or process would hold it.
class OtherConnection {
public:
    explicit OtherConnection(const std::string& path)
    {
        EXPECT_EQ(sqlite3_open(path.c_str(), &m_handle), SQLITE_OK);
    }
    ~OtherConnection() { sqlite3_close(m_handle); }
    int exec(const char* sql) { return sqlite3_exec(m_handle, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* m_handle = nullptr;
};

} // namespace

using SqliteLocking = DatabaseFixture;

TEST_F(SqliteLocking, FileRunsWithWriteAheadLogAndFullSync)
{
    EXPECT_EQ(single("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(single("PRAGMA synchronous"), "2");
    makeProductTable();
    insertProducts(1);
    EXPECT_TRUE(std::filesystem::exists(folder + "/main.db-wal"));
}

TEST_F(SqliteLocking, BusyTimeoutComesFromTheSettingsFile)
{
    struct Case {
        const char* fileText; // null: no settings file
        const char* milliseconds;
    };
    const Case cases[] = {
        {nullptr, "5000"},
        {"[Connection]\nBusyTimeout=2\n", "2000"},
        {"[Connection]\nBusyTimeout=0.25\n", "250"},
        {"[Connection]\nBusyTimeout=0\n", "0"},
        {"[Connection]\nBusyTimeout=soon\n", "5000"},
        {"[Connection]\nBusyTimeout=-3\n", "5000"},
        {"[Connection]\nDatabaseName=x.db\n", "5000"},
    };
    const std::string settings = folder + "/settings.ini";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileText ? c.fileText : "no file");
        std::filesystem::remove(settings);
        if (c.fileText)
            std::ofstream(settings) << c.fileText;
        theApplication().initFolders(utf8ToWide(folder), utf8ToWide(folder), utf8ToWide(settings));
        ASSERT_EQ(database->connect(path(u"main.db"), u"", u"", u"", u"", u"", 0), 1);
        EXPECT_EQ(std::to_string(database->getBusyTimeoutMilliseconds()), c.milliseconds);
    }
    // A value set on the object wins over the file.
    database->setBusyTimeoutSeconds(1);
    ASSERT_EQ(database->connect(path(u"main.db"), u"", u"", u"", u"", u"", 0), 1);
    EXPECT_EQ(database->getBusyTimeoutMilliseconds(), 1000);
    theApplication().initFolders(u"", u"", u"");
}

TEST_F(SqliteLocking, ASaveWaitsForAWriterThatFinishesInTime)
{
    makeProductTable();
    OtherConnection other(folder + "/main.db");
    // A reader in a transaction never holds a save up.
    ASSERT_EQ(other.exec("BEGIN; SELECT count(*) FROM Product;"), SQLITE_OK);
    EXPECT_EQ(insertProducts(1).size(), 1u);
    ASSERT_EQ(other.exec("COMMIT"), SQLITE_OK);

    // A writer that keeps the lock for a moment: the save waits for it, then succeeds.
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE; INSERT INTO Product(tyxuid, Name) VALUES('x', 'other');"), SQLITE_OK);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.exec("COMMIT");
    });
    ASSERT_EQ(database->beginTransaction(), 1) << lastError();
    EXPECT_EQ(insertProducts(2).size(), 2u);
    EXPECT_EQ(database->commitTransaction(), 1);
    release.join();
    EXPECT_EQ(single("SELECT count(*) FROM Product"), "4");
}

TEST_F(SqliteLocking, ASaveGetsTheLockBetweenTheWritesOfABusyStation)
{
    makeProductTable();
    database->setBusyTimeoutSeconds(1);
    ASSERT_EQ(database->connect(path(u"main.db"), u"", u"", u"", u"", u"", 0), 1);
    // Another station writing back to back: it holds the file 20 ms, lets go for a moment.
    std::atomic<bool> busy{true};
    std::thread station([&] {
        OtherConnection other(folder + "/main.db");
        while (busy) {
            if (other.exec("BEGIN IMMEDIATE") != SQLITE_OK)
                continue;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            other.exec("COMMIT");
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    int refused = 0;
    double longest = 0;
    for (int i = 0; i < 20; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (database->beginTransaction() != 1) {
            ++refused;
            continue;
        }
        longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                                        .count());
        insertProducts(1);
        database->commitTransaction();
    }
    busy = false;
    station.join();
    EXPECT_EQ(refused, 0) << "saves that waited out the whole second";
    std::printf("the longest wait for the busy station's lock: %.1f ms\n", longest);
}

TEST_F(SqliteLocking, ASaveThatCannotGetTheLockFailsWholeWithSqlitesText)
{
    makeProductTable();
    database->setBusyTimeoutSeconds(0.2);
    ASSERT_EQ(database->connect(path(u"main.db"), u"", u"", u"", u"", u"", 0), 1);
    {
        OtherConnection other(folder + "/main.db");
        ASSERT_EQ(other.exec("BEGIN IMMEDIATE; INSERT INTO Product(tyxuid, Name) VALUES('x', 'other');"), SQLITE_OK);

        // A transaction of several rows cannot begin.
        EXPECT_EQ(database->beginTransaction(), 0);
        EXPECT_EQ(lastError(), "database is locked");
        // A single insert is refused the same way.
        int handle = 0;
        ASSERT_EQ(database->RecordsetCreate(handle), 1);
        ASSERT_EQ(database->RecordsetOpenNew(handle, u"Product"), 1);
        ASSERT_EQ(database->RecordsetAddNew(handle), 1);
        ASSERT_EQ(database->RecordsetSetFieldValue(handle, u"Name", u"Soap"), 1);
        tyxString key, number;
        EXPECT_EQ(database->RecordsetUpdate(handle, key, number), 0);
        EXPECT_EQ(lastError(), "database is locked");
        database->RecordsetClose(handle);
        ASSERT_EQ(other.exec("ROLLBACK"), SQLITE_OK);
        EXPECT_EQ(single("SELECT count(*) FROM Product"), "0");
    }

    // With a rollback journal (a file another program switched back) a writer keeps even
    // readers out: the column listing then says the file is locked, never that the table
    // is invalid.
    ASSERT_EQ(database->executeSql(u"PRAGMA journal_mode=DELETE"), 1) << lastError();
    OtherConnection other(folder + "/main.db");
    ASSERT_EQ(other.exec("BEGIN EXCLUSIVE; INSERT INTO Product(tyxuid, Name) VALUES('x', 'other');"), SQLITE_OK);
    int handle = 0;
    ASSERT_EQ(database->RecordsetCreate(handle), 1);
    EXPECT_EQ(database->RecordsetOpenNew(handle, u"Product"), 0);
    EXPECT_EQ(lastError(), "database is locked");
    database->RecordsetClose(handle);
    ASSERT_EQ(other.exec("COMMIT"), SQLITE_OK);
}

TEST_F(SqliteLocking, AFileTheProgramMayNotWriteIsRefusedAtConnect)
{
    makeProductTable();
    insertProducts(2);
    database->disconnect();
    const std::string file = folder + "/main.db";
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    // Run as a user the file does not let write (root may write anything).
    ChildProcess child([&file](auto) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(10);
        tyxDatabase readOnly;
        readOnly.setDatabaseType(IDatabase::typeSqlite);
        if (readOnly.connect(utf8ToWide(file), u"", u"", u"", u"", u"", 0) != 0)
            ::_exit(11);
        tyxString error;
        readOnly.getLastError(error);
        ::_exit(error == u"attempt to write a readonly database" && !readOnly.isConnected() ? 0 : 12);
    });
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.wait());
    ASSERT_TRUE(WIFEXITED(child.status()));
    EXPECT_EQ(WEXITSTATUS(child.status()), 0) << "10: no other user, 11: connected, 12: wrong message";
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
}
