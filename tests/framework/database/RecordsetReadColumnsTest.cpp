// A set told which columns its reader reads gives the rows, order and values a set of
// every column gives, also for columns read or written later that it was not told of.
#include "DatabaseFixture.h"

#include "framework/core/MessageHook.h"

#include <string>
#include <vector>

namespace {

class RecordsetReadColumns : public DatabaseFixture {
protected:
    // 130 rows: Code ties in groups of 4 and is NULL, empty or non-ASCII on some rows,
    // Note holds letters beyond ASCII or nothing, every 13th row is inactive.
    void makeRows()
    {
        makeProductTable(u"Item");
        ASSERT_EQ(database->addColumn(u"Item", u"Note", u"varchar", 80, 40), 1);
        const char* const codes[] = {"NULL", "''", "'b'", "'\xc3\xa9t\xc3\xa9'", "'a'", "'\xe6\x97\xa5'", "'a '"};
        std::string sql;
        for (int i = 0; i < 130; ++i) {
            const std::string code = codes[(i / 4) % 7];
            const std::string note = i % 3 == 0 ? "NULL" : i % 3 == 1 ? "'\xc3\x84rger " + std::to_string(i) + "'" : "''";
            sql += "INSERT INTO Item(tyxuid, Name, Code, Price, Note, isactive, lastupdatedate, lastupdatetime) "
                   "VALUES('k" + std::to_string(i) + "','Item " + std::to_string(1000 - i) + "'," + code + "," +
                   std::to_string(i % 17) + ".25," + note + "," + (i % 13 == 0 ? "'N'" : "'Y'") + ",'2026120" +
                   std::to_string(i % 3) + "','" + std::to_string(100000000 + (i * 7919) % 99999) + "');";
        }
        std::string error;
        ASSERT_TRUE(runRaw(sql, error)) << error;
    }

    int open(const std::vector<tyxString>& readColumns, const char16_t* order, int ascending)
    {
        int handle = 0;
        EXPECT_EQ(database->RecordsetCreate(handle), 1);
        if (!readColumns.empty()) {
            EXPECT_EQ(database->RecordsetSetReadColumns(handle, readColumns), 1);
        }
        EXPECT_EQ(database->RecordsetOpen(handle, u"Item", order, ascending), 1) << lastError();
        return handle;
    }

    // Every row's values of the columns, by row order; "<none>" where a read fails.
    std::vector<std::string> read(int handle, const std::vector<const char16_t*>& columns, bool backwards = false)
    {
        std::int64_t count = 0;
        EXPECT_EQ(database->RecordsetGetRecordCount(handle, count), 1);
        std::vector<std::string> rows(static_cast<std::size_t>(count));
        for (std::int64_t i = 0; i < count; ++i) {
            const std::int64_t row = backwards ? count - 1 - i : i;
            EXPECT_EQ(database->RecordsetMoveTo(handle, row), 1);
            std::string text;
            for (const char16_t* column : columns) {
                tyxString value;
                text += database->RecordsetGetFieldValue(handle, column, value) ? value.toUtf8() : "<none>";
                text += '|';
            }
            rows[static_cast<std::size_t>(row)] = text;
        }
        return rows;
    }
};

TEST_F(RecordsetReadColumns, GivesTheRowsOrderAndValuesOfASetOfEveryColumn)
{
    makeRows();
    // Columns read that were not named (Price, Note, the stamps) come by key.
    const std::vector<const char16_t*> shown = {u"NativeID", u"tyxuid", u"Name", u"Code", u"Price", u"Note",
                                                u"lastupdatedate", u"isactive"};
    struct Case {
        const char16_t* order;
        int ascending;
        std::vector<tyxString> readColumns;
        bool backwards;
    };
    const Case cases[] = {
        {u"Code", 1, {u"Name"}, false},
        {u"Code", 0, {u"name", u"CODE"}, true},
        {u"", 1, {u"Code", u"NoSuchColumn"}, false},
        {u"Name", 1, {u"Price"}, true},
        {u"Note", 0, {u"Name", u"Code", u"Price", u"Note"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.order).toUtf8() + (c.ascending ? " ascending" : " descending"));
        const int every = open({}, c.order, c.ascending);
        const std::vector<std::string> expected = read(every, shown, c.backwards);
        database->RecordsetClose(every);
        ASSERT_GT(expected.size(), 100u);

        const int narrow = open(c.readColumns, c.order, c.ascending);
        EXPECT_EQ(read(narrow, shown, c.backwards), expected);
        tyxString value;
        EXPECT_EQ(database->RecordsetGetFieldValue(narrow, u"NoSuchColumn", value), 0);
        database->RecordsetClose(narrow);
    }
}

TEST_F(RecordsetReadColumns, AColumnReadLateIsInTheLaterWindowsAndASortChangeKeepsTheValues)
{
    makeRows();
    const std::vector<const char16_t*> columns = {u"NativeID", u"Name", u"Code", u"Note"};
    const int every = open({}, u"Name", 1);
    const std::vector<std::string> byName = read(every, columns);
    ASSERT_EQ(database->RecordsetSetOrder(every, u"Note", 0), 1);
    const std::vector<std::string> byNote = read(every, columns);
    database->RecordsetClose(every);

    const int narrow = open({u"Name"}, u"Name", 1);
    // Note first asked for in the middle of the second window, then every row walked.
    ASSERT_EQ(database->RecordsetMoveTo(narrow, 70), 1);
    tyxString note;
    ASSERT_EQ(database->RecordsetGetFieldValue(narrow, u"Note", note), 1);
    EXPECT_EQ(note.toUtf8() + "|", byName[70].substr(byName[70].rfind('|', byName[70].size() - 2) + 1));
    EXPECT_EQ(read(narrow, columns), byName);
    // A sort on a column the set did not select, forwards and straight to the end.
    ASSERT_EQ(database->RecordsetSetOrder(narrow, u"Note", 0), 1);
    EXPECT_EQ(read(narrow, columns, true), byNote);
    EXPECT_EQ(read(narrow, columns), byNote);
    database->RecordsetClose(narrow);
}

TEST_F(RecordsetReadColumns, WritesAndNewRowsReachColumnsTheSetDidNotSelect)
{
    makeRows();
    const int narrow = open({u"Name"}, u"Name", 1);
    // Price is a number column: written as one, it reads back as the number.
    ASSERT_EQ(database->RecordsetMoveTo(narrow, 60), 1);
    tyxString key;
    ASSERT_EQ(database->RecordsetGetFieldValue(narrow, u"tyxuid", key), 1);
    ASSERT_EQ(database->RecordsetSetFieldValue(narrow, u"Price", u"12.50"), 1);
    ASSERT_EQ(database->RecordsetSetFieldValue(narrow, u"Note", u"\u00fcber"), 1);
    tyxString outKey, outId;
    ASSERT_EQ(database->RecordsetUpdate(narrow, outKey, outId), 1);
    EXPECT_EQ(outKey.toUtf8(), key.toUtf8());
    EXPECT_EQ(single("SELECT Price FROM Item WHERE tyxuid='" + key.toUtf8() + "'"), "12.5");
    EXPECT_EQ(single("SELECT Note FROM Item WHERE tyxuid='" + key.toUtf8() + "'"), "\xc3\xbc" "ber");

    // A new row through the same set takes any column of the table.
    ASSERT_EQ(database->RecordsetAddNew(narrow), 1);
    ASSERT_EQ(database->RecordsetSetFieldValue(narrow, u"Name", u"Added"), 1);
    ASSERT_EQ(database->RecordsetSetFieldValue(narrow, u"code", u"Z9"), 1);
    ASSERT_EQ(database->RecordsetSetFieldValue(narrow, u"Price", u"3"), 1);
    EXPECT_EQ(database->RecordsetSetFieldValue(narrow, u"NoSuchColumn", u"x"), 0);
    ASSERT_EQ(database->RecordsetUpdate(narrow, outKey, outId), 1) << lastError();
    EXPECT_EQ(single("SELECT Code FROM Item WHERE tyxuid='" + outKey.toUtf8() + "'"), "Z9");
    EXPECT_EQ(single("SELECT Price + 1 FROM Item WHERE tyxuid='" + outKey.toUtf8() + "'"), "4");

    // A delete of every row goes by the keys the narrowed select gives.
    ASSERT_EQ(database->RecordsetDeleteAll(narrow), 1) << lastError();
    std::int64_t count = -1;
    ASSERT_EQ(database->RecordsetGetRecordCount(narrow, count), 1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(single("SELECT count(*) FROM Item WHERE isactive <> 'N' OR isactive IS NULL"), "0");
    database->RecordsetClose(narrow);
}

TEST_F(RecordsetReadColumns, TheColumnsAreSetBeforeOpeningOnly)
{
    makeRows();
    const int handle = open({u"Name"}, u"Name", 1);
    std::vector<std::string> boxes;
    setMessageHook([&](const tyxString&, const tyxString& text, MessageBoxKind) {
        boxes.push_back(text.toUtf8());
        return static_cast<int>(AnswerOk);
    });
    EXPECT_EQ(database->RecordsetSetReadColumns(handle, {u"Code"}), 0);
    setMessageHook(nullptr);
    EXPECT_EQ(lastError(), "RecordsetSetReadColumns cannot be called after opening the recordset");
    EXPECT_EQ(boxes.size(), 1u);
    database->RecordsetClose(handle);
    EXPECT_EQ(database->RecordsetSetReadColumns(handle, {u"Code"}), 0);
}

} // namespace
