// REAL values read as SQLite itself spells them, and a cursor's text of every stored kind
// (integers, REALs, NULLs, text in a number column) as SQLite's text gives it.
#include "DatabaseFixture.h"
#include "framework/database/SqliteRealText.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

// SQLite's own text of the value, by a statement that reads it back.
std::string sqliteText(sqlite3* db, double value)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT ?1", -1, &statement, nullptr);
    sqlite3_bind_double(statement, 1, value);
    std::string text;
    if (sqlite3_step(statement) == SQLITE_ROW)
        if (const unsigned char* bytes = sqlite3_column_text(statement, 0))
            text = reinterpret_cast<const char*>(bytes);
    sqlite3_finalize(statement);
    return text;
}

std::string ourText(double value)
{
    char text[realTextCapacity];
    return std::string(text, sqliteRealText(value, text));
}

class SqliteRealTextTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK); }
    void TearDown() override { sqlite3_close(db); }
    sqlite3* db = nullptr;
};

} // namespace

TEST_F(SqliteRealTextTest, EdgesOfTheFixedFormAndOfFifteenDigits)
{
    const double values[] = {
        0.25, 5.0, 1000.0, -1000.25, 0.1 + 0.2, 1.0 / 3, 2.0 / 3, 0.1, 0.0001, 0.00012345, 0.00001,
        -0.00001, 1e14, 99999999999999.9, 123456789012345.0, 123456789012345.6, 1e15, 999999999999999.0,
        1234567890123456.0, 9.999999999999995, 0.30000000000000004, 1e20, 1e-300, 1e300, 4.94e-324,
        std::numeric_limits<double>::max(), std::numeric_limits<double>::min(), 0.0, -0.0,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), 12.345, 19.99,
        -19.995, 1.005, 2.675, 1e-4 * 3, 7e13 + 0.5, 4503599627370495.5, 9007199254740993.0,
    };
    for (double value : values)
        EXPECT_EQ(ourText(value), sqliteText(db, value)) << value;
}

TEST_F(SqliteRealTextTest, RandomValuesOfEveryScaleMatchSqlitesText)
{
    std::mt19937_64 random(20261229);
    std::uniform_int_distribution<std::uint64_t> bits;
    std::uniform_int_distribution<int> cents(-10000000, 10000000);
    std::uniform_int_distribution<int> scale(-8, 16);
    for (int i = 0; i < 20000; ++i) {
        // Arbitrary bit patterns, prices in cents and values of few digits at every scale.
        std::uint64_t pattern = bits(random);
        double arbitrary = 0;
        std::memcpy(&arbitrary, &pattern, sizeof arbitrary);
        const double price = cents(random) / 100.0;
        const double scaled = cents(random) * std::pow(10.0, scale(random));
        for (double value : {arbitrary, price, scaled}) {
            if (std::isnan(value))
                continue;
            ASSERT_EQ(ourText(value), sqliteText(db, value)) << value;
        }
    }
}

using StoredValueTextTest = DatabaseFixture;

// Every kind a window reads: the cursor's text is SQLite's text of the stored value, trimmed.
TEST_F(StoredValueTextTest, CursorTextsAreSqlitesTextsOfTheStoredValues)
{
    SQLITE_ONLY();
    auto* db = static_cast<sqlite3*>(database->getNativeHandle());
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE Kinds(n INTEGER, d DECIMAL(30,2), r REAL, t VARCHAR(40))", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    // Stored as given: numbers, whole numbers in a REAL column, text in number columns,
    // NULLs, the largest integers, blanks around numbers kept as text.
    const char* const rows[] = {
        "1, 2.5, 3.25, 'x'",
        "-9223372036854775808, 9223372036854775807, 5, '12.50'",
        "0, 0.0, 0.0, ' 7 '",
        "NULL, NULL, NULL, NULL",
        "'abc', 'def', 'ghi', 'jkl'",
        "' 42 ', '  1.10 ', '1e3', ''",
        "1e20, 1e-5, -0.0, 123456789012345.678",
        "2.0, 19.99, 100000000000000000000.0, 1000.25",
        "9007199254740993, 0.1, 1e15, 0.30000000000000004",
    };
    for (const char* row : rows)
        ASSERT_EQ(sqlite3_exec(db, (std::string("INSERT INTO Kinds VALUES(") + row + ")").c_str(), nullptr,
                               nullptr, nullptr),
                  SQLITE_OK)
            << row;
    const char* const select = "SELECT n, d, r, t, n * 1.5, r || '', d + 0 FROM Kinds ORDER BY rowid";
    sqlite3_stmt* raw = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, select, -1, &raw, nullptr), SQLITE_OK);
    ReadOnlyCursor cursor;
    ASSERT_EQ(cursor.execute(database->getNativeConnection(), database->getDatabaseType(), utf8ToWide(select)), 1);
    int row = 0;
    while (sqlite3_step(raw) == SQLITE_ROW) {
        ASSERT_EQ(cursor.next(), 1);
        for (int c = 0; c < sqlite3_column_count(raw); ++c) {
            const unsigned char* bytes = sqlite3_column_text(raw, c);
            tyxString expected = bytes ? utf8ToWide(reinterpret_cast<const char*>(bytes)) : tyxString();
            expected.trim();
            EXPECT_EQ(cursor.getFieldValueAt(c).toUtf8(), expected.toUtf8()) << "row " << row << " column " << c;
        }
        ++row;
    }
    sqlite3_finalize(raw);
    EXPECT_EQ(cursor.next(), 0);
    EXPECT_EQ(row, 9);
}
