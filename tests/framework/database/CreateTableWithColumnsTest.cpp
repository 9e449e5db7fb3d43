/*
 * Holds createTableWithColumns against the longer route of createTable followed by addColumn for
 * each column. The resulting columns and indexes are read back from SQLite's own catalogue as text
 * and compared. Further cases give it a table that exists already and columns that are refused.
 */
#include "DatabaseFixture.h"

class CreateTableWithColumnsTest : public DatabaseFixture {
protected:
    // One text per column in declared order, such as "Name|varchar(40)|0", so a change of order,
    // type or primary key shows. The table name is pasted into the SQL and must be a plain one.
    std::vector<std::string> describe(const std::string& table) const
    {
        return rows("SELECT name, type, pk FROM pragma_table_info('" + table + "') ORDER BY cid");
    }
    std::vector<std::string> indexes(const std::string& table) const
    {
        // The table's name taken out, so two tables can be compared.
        return rows("SELECT replace(name || ' ' || sql, '" + table +
                    "', 'T') FROM sqlite_master WHERE type = 'index' AND tbl_name = '" + table + "' ORDER BY name");
    }
};

TEST_F(CreateTableWithColumnsTest, NewTableInOneStatementIsTheSameAsColumnByColumn)
{
    const std::vector<IDatabase::ColumnSpec> columns = {
        {u"Name", u"varchar", 40}, {u"Price", u"decimal", 0}, {u"Code", u"VARCHAR", 5}};
    ASSERT_EQ(database->createTableWithColumns(u"Fast", columns), 1);
    ASSERT_EQ(database->createTable(u"Slow"), 1);
    for (const IDatabase::ColumnSpec& column : columns)
        ASSERT_EQ(database->addColumn(u"Slow", column.name, column.type, 80, column.length), 1);

    EXPECT_EQ(describe("Fast"), describe("Slow"));
    // Eight columns come with every new table (cid 0 to 7), and three are added here.
    EXPECT_EQ(describe("Fast").size(), 11u);
    EXPECT_EQ(indexes("Fast"), indexes("Slow"));
    // Two empty lists would also be equal; the size rules that out.
    EXPECT_EQ(indexes("Fast").size(), 2u);
}

TEST_F(CreateTableWithColumnsTest, ExistingTableGetsOnlyWhatItLacksAndKeepsItsRows)
{
    makeProductTable(u"Product");
    insertProducts(2);
    // Name is there from makeProductTable and is passed over, Colour is new.
    ASSERT_EQ(database->createTableWithColumns(u"Product", {{u"Name", u"varchar", 40}, {u"Colour", u"varchar", 15}}),
              1);
    EXPECT_EQ(single("SELECT COUNT(*) FROM Product"), "2");
    EXPECT_EQ(single("SELECT COUNT(*) FROM pragma_table_info('Product') WHERE name IN ('Name', 'Colour')"), "2");
}

TEST_F(CreateTableWithColumnsTest, AColumnAddColumnRefusesIsRefusedTheSameWay)
{
    // A varchar without a length cannot be declared: the table comes without it.
    EXPECT_EQ(database->createTableWithColumns(u"Odd", {{u"Name", u"varchar", 0}, {u"Code", u"varchar", 5}}), 1);
    EXPECT_EQ(rows("SELECT name FROM pragma_table_info('Odd') WHERE cid >= 8"), std::vector<std::string>{"Code"});
    // SQLite ignores case in column names, so "code" collides with "Code". The first keeps its
    // type, the second is left out, and the call still returns 1.
    EXPECT_EQ(database->createTableWithColumns(u"Twice", {{u"Code", u"varchar", 5}, {u"code", u"decimal", 0}}), 1);
    EXPECT_EQ(rows("SELECT name || ' ' || type FROM pragma_table_info('Twice') WHERE cid >= 8"),
              std::vector<std::string>{"Code varchar(5)"});
}
