// Row writing, keys, statements and transactions.
#include "DatabaseFixture.h"
#include "tests/support/FailingWrites.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <sstream>
#include <unistd.h>

using tyxDatabaseRows = DatabaseFixture;

namespace {

bool allDigits(const std::string& text)
{
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return !text.empty();
}

} // namespace

TEST_F(tyxDatabaseRows, KeysAreDateTimeAndCounterWithMatchingStamps)
{
    makeProductTable();
    const std::vector<tyxString> keys = insertProducts(3);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string key = keys[i].toUtf8();
        const std::string where = " FROM Product WHERE tyxuid='" + key + "'";
        const std::string date = single("SELECT lastupdatedate" + where);
        const std::string time = single("SELECT lastupdatetime" + where);
        EXPECT_EQ(date.size(), 8u);
        EXPECT_EQ(time.size(), 9u);
        EXPECT_TRUE(allDigits(date + time));
        // One clock reading gives key, stamps and creation date; the station part of this
        // object follows in eight digits, then the counter.
        char station[16];
        std::snprintf(station, sizeof station, "%08llu", static_cast<unsigned long long>(database->getStationPart()));
        EXPECT_EQ(key, date + time + station + std::to_string(i + 1));
        EXPECT_LE(key.size(), 40u);
        EXPECT_EQ(single("SELECT updatedatetime" + where), date + time);
        EXPECT_EQ(single("SELECT CreatedDate" + where), date);
        EXPECT_EQ(single("SELECT locationid || isactive" + where), "1Y");
    }
    EXPECT_NE(keys[0], keys[1]);
}

TEST_F(tyxDatabaseRows, StationsSavingAtOnceMakeDifferentKeysAndAClashIsTriedOnceMore)
{
    makeProductTable();
    // Two objects on one file draw their own station parts.
    tyxDatabase other;
    other.setDatabaseType(IDatabase::typeSqlite);
    ASSERT_EQ(other.connect(path(u"main.db"), u"", u"", u"", u"", u"", 0), 1);
    EXPECT_NE(other.getStationPart(), database->getStationPart());

    // Every key this object could make for its first insert in the next two seconds is
    // taken already: the insert is refused for its key, draws a new station part and
    // succeeds with a new key.
    database->setStationPart(4242);
    char station[16];
    std::snprintf(station, sizeof station, "%08d", 4242);
    const auto now = std::chrono::system_clock::now();
    ASSERT_EQ(database->beginTransaction(), 1);
    for (int millis = 0; millis < 2000; ++millis) {
        const auto at = std::chrono::system_clock::to_time_t(now + std::chrono::milliseconds(millis));
        const auto fraction = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  (now + std::chrono::milliseconds(millis)).time_since_epoch()).count() % 1000;
        std::tm local{};
        localtime_r(&at, &local);
        char key[64];
        std::snprintf(key, sizeof key, "%04d%02d%02d%02d%02d%02d%03d%s1", local.tm_year + 1900, local.tm_mon + 1,
                      local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(fraction), station);
        ASSERT_EQ(database->executeSql(u"INSERT INTO Product(tyxuid, Name) VALUES(?, 'taken')", {utf8ToWide(key)}), 1);
    }
    ASSERT_EQ(database->commitTransaction(), 1);
    const std::vector<tyxString> keys = insertProducts(1);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(single("SELECT count(*) FROM Product WHERE Name <> 'taken'"), "1");
    EXPECT_EQ(single("SELECT count(*) FROM Product WHERE tyxuid='" + keys[0].toUtf8() + "'"), "1");
    EXPECT_NE(database->getStationPart(), 4242u);
    EXPECT_EQ(keys[0].toUtf8().find(station, 17), std::string::npos);
}

TEST_F(tyxDatabaseRows, InsertWritesNoStandardColumnOfTheCaller)
{
    makeProductTable();
    int handle = 0;
    ASSERT_EQ(database->RecordsetCreate(handle), 1);
    ASSERT_EQ(database->RecordsetOpenNew(handle, u"Product"), 1);
    const std::vector<tyxStringPair> fields{{u"tyxuid", u"mine"},  {u"NativeID", u"777"}, {u"IsActive", u"N"},
                                            {u"CreatedDate", u"19000101"}, {u"LocationID", u"9"}, {u"Name", u"Soap"}};
    tyxString key, nativeId;
    ASSERT_EQ(database->insertRow(handle, u"Product", fields, key, nativeId), 1);
    EXPECT_EQ(single("SELECT tyxuid FROM Product"), key.toUtf8());
    EXPECT_EQ(single("SELECT NativeID FROM Product"), nativeId.toUtf8());
    EXPECT_NE(nativeId.toUtf8(), "777");
    EXPECT_EQ(single("SELECT isactive || locationid || Name FROM Product"), "Y1Soap");
    EXPECT_EQ(single("SELECT CreatedDate = lastupdatedate FROM Product"), "1");
    database->RecordsetClose(handle);
}

TEST_F(tyxDatabaseRows, TextsAreStoredExactlyAndNumbersAsNumbers)
{
    makeProductTable();
    struct Case {
        const char16_t* column;
        const char16_t* value;
        const char* stored;
        const char* type;
    };
    const Case cases[] = {
        {u"Name", u"O'Neil", "O'Neil", "text"},
        {u"Name", u"say \"hi\"", "say \"hi\"", "text"},
        {u"Name", u"x'); DROP TABLE Product; --", "x'); DROP TABLE Product; --", "text"},
        {u"Name", u"Ærø 日本 😀", "Ærø 日本 😀", "text"},
        {u"Price", u"12.5", "12.5", "real"},
        {u"Price", u"abc", "0", "integer"}, // NUMERIC affinity keeps 0.0 as 0
        {u"Price", u"", "0", "integer"},
    };
    int handle = 0;
    ASSERT_EQ(database->RecordsetCreate(handle), 1);
    ASSERT_EQ(database->RecordsetOpenNew(handle, u"Product"), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.value).toUtf8());
        tyxString key, nativeId;
        ASSERT_EQ(database->insertRow(handle, u"Product", {{c.column, c.value}}, key, nativeId), 1);
        const std::string column = tyxString(c.column).toUtf8();
        const std::string where = " FROM Product WHERE tyxuid='" + key.toUtf8() + "'";
        EXPECT_EQ(single("SELECT " + column + where), c.stored);
        EXPECT_EQ(single("SELECT typeof(" + column + ")" + where), c.type);
    }
    database->RecordsetClose(handle);
}

TEST_F(tyxDatabaseRows, UpdateRewritesStampsAndMaySetIsActive)
{
    makeProductTable();
    const tyxString key = insertProducts(1).front();
    ASSERT_EQ(database->executeSql(u"UPDATE Product SET lastupdatedate='0', lastupdatetime='0', updatedatetime='0'"), 1);
    int handle = 0;
    ASSERT_EQ(database->RecordsetCreate(handle), 1);
    ASSERT_EQ(database->RecordsetOpenNew(handle, u"Product"), 1);

    ASSERT_EQ(database->updateRow(handle, u"Product", key, {}), 1);
    EXPECT_EQ(single("SELECT updatedatetime = lastupdatedate || lastupdatetime AND length(updatedatetime) = 17 FROM Product"),
              "1");
    ASSERT_EQ(database->updateRow(handle, u"Product", key, {{u"isactive", u"N"}, {u"tyxuid", u"other"}}), 1);
    EXPECT_EQ(single("SELECT isactive FROM Product WHERE tyxuid='" + key.toUtf8() + "'"), "N");
    // A key that matches no row is still a success.
    EXPECT_EQ(database->updateRow(handle, u"Product", u"missing", {{u"Name", u"x"}}), 1);
    database->RecordsetClose(handle);
}

TEST_F(tyxDatabaseRows, WritesOfOneShapeStayRightAcrossTablesRecordsetsAndSchemaChanges)
{
    // Two tables with the same field names, Price a number in one and a text in the other,
    // written in turns through new recordsets each time: every write binds by its own table.
    makeProductTable();
    ASSERT_EQ(database->createTable(u"Other"), 1);
    ASSERT_EQ(database->addColumn(u"Other", u"Name", u"varchar", 80, 40), 1);
    ASSERT_EQ(database->addColumn(u"Other", u"Price", u"varchar", 80, 20), 1);
    struct Write {
        const char16_t* table;
        const char* type;
    };
    const Write writes[] = {{u"Product", "real"}, {u"Other", "text"}, {u"Product", "real"}, {u"Other", "text"}};
    std::vector<std::pair<const char16_t*, tyxString>> written;
    for (const Write& write : writes) {
        SCOPED_TRACE(tyxString(write.table).toUtf8());
        int handle = 0;
        ASSERT_EQ(database->RecordsetCreate(handle), 1);
        ASSERT_EQ(database->RecordsetOpenNew(handle, write.table), 1);
        tyxString key, nativeId;
        ASSERT_EQ(database->insertRow(handle, write.table, {{u"Name", u"n"}, {u"Price", u"2.5"}}, key, nativeId), 1);
        ASSERT_EQ(database->updateRow(handle, write.table, key, {{u"Price", u"3.25"}}), 1);
        database->RecordsetClose(handle);
        const std::string where = " FROM " + tyxString(write.table).toUtf8() + " WHERE tyxuid='" + key.toUtf8() + "'";
        EXPECT_EQ(single("SELECT Name || '|' || Price || '|' || typeof(Price)" + where),
                  std::string("n|3.25|") + write.type);
        written.emplace_back(write.table, key);
    }
    EXPECT_EQ(single("SELECT COUNT(*) FROM Product"), "2");
    EXPECT_EQ(single("SELECT COUNT(*) FROM Other"), "2");

    // A column added later is written by the next insert and update of a new shape, and
    // the shapes made before still write what they wrote.
    ASSERT_EQ(database->addColumn(u"Other", u"Weight", u"decimal", 80, 0), 1);
    int handle = 0;
    ASSERT_EQ(database->RecordsetCreate(handle), 1);
    ASSERT_EQ(database->RecordsetOpenNew(handle, u"Other"), 1);
    tyxString key, nativeId;
    ASSERT_EQ(database->insertRow(handle, u"Other", {{u"Name", u"w"}, {u"Price", u"1"}, {u"Weight", u"7.5"}}, key,
                                  nativeId),
              1);
    ASSERT_EQ(database->updateRow(handle, u"Other", written[1].second, {{u"Weight", u"1.5"}, {u"Name", u"m"}}), 1);
    ASSERT_EQ(database->insertRow(handle, u"Other", {{u"Name", u"x"}, {u"Price", u"4"}}, key, nativeId), 1);
    database->RecordsetClose(handle);
    EXPECT_EQ(single("SELECT group_concat(Name || '|' || Price || '|' || COALESCE(Weight, '-') || '|' || "
                     "typeof(Weight), ' ') FROM (SELECT * FROM Other ORDER BY NativeID)"),
              "m|3.25|1.5|real n|3.25|-|null w|1|7.5|real x|4|-|null");
}

TEST_F(tyxDatabaseRows, SelectByUidAndSelectActive)
{
    makeProductTable();
    const std::vector<tyxString> keys = insertProducts(2);
    ASSERT_EQ(database->executeSql(u"UPDATE Product SET Name='  padded  ', isactive='N' WHERE tyxuid=?", {keys[1]}), 1);

    std::vector<tyxStringPair> fields{{u"NAME", u""}, {u"Nope", u"kept?"}};
    ASSERT_EQ(database->selectByUid(u"Product", keys[1], fields), 1);
    EXPECT_EQ(fields[0].value.toUtf8(), "padded");
    EXPECT_TRUE(fields[1].value.isEmpty());
    EXPECT_EQ(database->selectByUid(u"Product", u"missing", fields), 0);
    std::vector<tyxStringPair> none;
    EXPECT_EQ(database->selectByUid(u"Product", keys[0], none), 0);

    struct Case {
        std::vector<tyxString> columns;
        std::vector<tyxString> values;
        int expected;
    };
    const Case cases[] = {
        {{u"Code"}, {u"0"}, 1},
        {{u"Code"}, {u"1"}, 0},                 // only an inactive row matches
        {{u"Code", u"isactive"}, {u"1", u"N"}, 1}, // unless the caller asks for isactive
        {{u"Name"}, {u"item 000"}, 0},          // plain equality: case counts
        {{u"Code"}, {}, 0},
        {{}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns.empty() ? std::string("none") : c.columns[0].toUtf8());
        EXPECT_EQ(database->selectActive(u"Product", c.columns, c.values), c.expected);
    }
}

TEST_F(tyxDatabaseRows, DeleteByKeyAndByPage)
{
    makeProductTable();
    const std::vector<tyxString> keys = insertProducts(4);
    EXPECT_EQ(database->deleteByUid(u"Product", keys[0]), 1);
    EXPECT_EQ(single("SELECT count(*) FROM Product"), "3");

    int handle = 0;
    ASSERT_EQ(database->RecordsetCreate(handle), 1);
    ASSERT_EQ(database->RecordsetOpen(handle, u"Product", u"Name", 1), 1);
    EXPECT_EQ(database->deleteRecords(handle, 0, 0), 1);
    EXPECT_EQ(database->deleteRecords(handle, -1, 5), 0);
    EXPECT_EQ(single("SELECT count(*) FROM Product"), "3");
    EXPECT_EQ(database->deleteRecords(handle, 0, 2), 1);
    EXPECT_EQ(single("SELECT count(*) FROM Product"), "1");
    database->RecordsetClose(handle);
}

TEST_F(tyxDatabaseRows, TransactionsDoNotNestAndRollbackLeavesNothing)
{
    makeProductTable();
    ASSERT_EQ(database->beginTransaction(), 1);
    EXPECT_EQ(database->beginTransaction(), 0);
    EXPECT_EQ(lastError(), "cannot start a transaction within a transaction");
    insertProducts(2);
    ASSERT_EQ(database->commitTransaction(), 1);
    EXPECT_EQ(single("SELECT count(*) FROM Product"), "2");

    ASSERT_EQ(database->beginTransaction(), 1);
    insertProducts(3);
    ASSERT_EQ(database->executeSql(u"DELETE FROM Product WHERE Code=?", {u"0"}), 1);
    ASSERT_EQ(database->rollbackTransaction(), 1);
    EXPECT_EQ(single("SELECT count(*) FROM Product"), "2");
    EXPECT_EQ(database->commitTransaction(), 0);
}

TEST_F(tyxDatabaseRows, ExecuteSqlRunsScriptsButBindsOnlyLoneStatements)
{
    EXPECT_EQ(database->executeSql(u"CREATE TABLE A(x); CREATE TABLE B(y); INSERT INTO A VALUES(1);"), 1);
    EXPECT_EQ(single("SELECT count(*) FROM sqlite_master WHERE name IN ('A','B')"), "2");
    // The first failure ends a script.
    EXPECT_EQ(database->executeSql(u"INSERT INTO A VALUES(2); INSERT INTO Nope VALUES(3); INSERT INTO A VALUES(4)"), 0);
    EXPECT_EQ(lastError(), "no such table: Nope");
    EXPECT_EQ(single("SELECT group_concat(x) FROM A"), "1,2");
    EXPECT_EQ(database->executeSql(u"INSERT INTO A VALUES(?); DROP TABLE B", {u"5"}), 0);
    EXPECT_EQ(single("SELECT count(*) FROM sqlite_master WHERE name='B'"), "1");
    EXPECT_EQ(database->executeSql(u"UPDATE A SET x=? WHERE x=?", {u"9", u"404"}), 1);
    EXPECT_EQ(database->getLastChangeCount(), 0);

    // Not connected: 0, and the last error stays.
    const std::string before = lastError();
    database->disconnect();
    EXPECT_EQ(database->executeSql(u"DELETE FROM A"), 0);
    EXPECT_EQ(lastError(), before);
}

// A save refused for lack of room says that the disk, named by the database's folder, is
// full (here a file-size limit: SQLite keeps no system reason for that write, the check must
// not need one); the commit and the rollback that follow tell that same error, never one of
// their own.
TEST_F(tyxDatabaseRows, ASaveRefusedForLackOfRoomNamesTheFullDiskAndNoSecondError)
{
    SQLITE_ONLY();
    database.reset();
    const std::string store = folder + "/store";
    // The file-size limit stands for the full disk: the small file system of the other way
    // has no room for a database with its log.
    std::filesystem::create_directories(store);
    // The child tells through a pipe: the limit that fails its saves would cut a file.
    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    const tyxString file = utf8ToWide(store + "/shop.db");
    // Connected before the writes fail, as a till is when the disk fills up.
    tyxDatabase station;
    const WriteFailureRun run = runWithFailingWrites(
        WriteFailure::sizeLimit, store,
        [&](const std::string&) {
            station.setDatabaseType(IDatabase::typeSqlite);
            return station.connect(file, u"", u"", u"", u"", u"", 0) == 1 &&
                   station.executeSql(u"CREATE TABLE Payment(Amount TEXT)", {}) == 1;
        },
        [&](const std::string&) {
            std::string texts;
            tyxString error;
            const auto note = [&](int result) {
                station.getLastError(error);
                texts += std::to_string(result) + " " + error.toUtf8() + "\n";
            };
            note(station.beginTransaction());
            const tyxString big(std::u16string(300000, u'x'));
            // Held in the page cache: the commit's write of the log is refused.
            note(station.executeSql(u"INSERT INTO Payment(Amount) VALUES(?)", {big}));
            note(station.commitTransaction());
            note(station.rollbackTransaction());
            return ::write(told[1], texts.data(), texts.size()) == static_cast<ssize_t>(texts.size()) ? 0 : 3;
        });
    ::close(told[1]);
    std::string texts;
    char buffer[4096];
    for (ssize_t got; (got = ::read(told[0], buffer, sizeof buffer)) > 0;)
        texts.append(buffer, static_cast<std::size_t>(got));
    ::close(told[0]);
    ASSERT_EQ(run.exitCode, 0) << run.signal;
    std::istringstream in(texts);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(0, 2), "1 ");
    EXPECT_EQ(lines[1].substr(0, 2), "1 ");
    EXPECT_EQ(lines[2], "0 The disk holding " + store +
                            " is full (disk I/O error). Nothing was saved; make room on it, then try again.");
    EXPECT_EQ(lines[3].substr(2), lines[2].substr(2)) << "the rollback adds no second error";
}
