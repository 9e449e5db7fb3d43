// Filter conditions becoming bound SQL.
#include "framework/database/tyxDatabase.h"

#include <gtest/gtest.h>

namespace {

// Only the name is filled in; the other fields keep their defaults. A test that needs a number
// column sets numeric afterwards, by index.
std::vector<ColumnInfo> columnsNamed(std::initializer_list<const char16_t*> names)
{
    std::vector<ColumnInfo> columns;
    for (const char16_t* name : names) {
        ColumnInfo column;
        column.name = name;
        columns.push_back(column);
    }
    return columns;
}

} // namespace

// These cases leave out the last argument of buildWhereClause and so get the general form, in
// which both sides are upper-cased. The values travel as parameters, and the text holds only a ?
// for each.
TEST(RecordsetFilterText, FiltersBecomeConditionsWithParameters)
{
    const std::vector<ColumnInfo> columns =
        columnsNamed({u"NativeID", u"tyxuid", u"isactive", u"Name", u"Code", u"Price"});
    // The parameters are listed in the order of the question marks in the text.
    struct Case {
        std::vector<RecordsetFilter> filters;
        const char* text;
        std::vector<const char*> parameters;
    };
    // "contains", "endsWith" and "startsWith" put the % around, before or after the value, and "%"
    // works as startsWith does: 7 becomes 7%. A <> also takes rows where the column is NULL, which
    // SQL would otherwise drop. For "1_2" UPPER stays, because _ sorts between Z and a: a stored
    // "a" lies above it, its upper case below. A last member of 1 makes the value a column name,
    // which goes into the text and adds no parameter. No filters give an empty text and still
    // succeed.
    const Case cases[] = {
        {{{u"Name", u"=", u"smith"}}, "UPPER(Name)=?", {"SMITH"}},
        {{{u"Name", u"contains", u"ab"}}, "UPPER(Name) LIKE ? ESCAPE '!'", {"%AB%"}},
        {{{u"NativeID", u">", u"10"}}, "NativeID>?", {"10"}},
        {{{u"isActive", u"<>", u"N"}}, "(UPPER(isActive)<>? or isActive IS NULL  )", {"N"}},
        {{{u"Name", u"ENDSWITH", u"son"}, {u"NativeID", u"<>", u"3"}},
         "UPPER(Name) LIKE ? ESCAPE '!' and (NativeID<>? or NativeID IS NULL  )",
         {"%SON", "3"}},
        {{{u"Code", u"startsWith", u"12"}, {u"Code", u"%", u"7"}}, "UPPER(Code) LIKE ? ESCAPE '!' and UPPER(Code) LIKE ? ESCAPE '!'", {"12%", "7%"}},
        // Without letters an equality needs no UPPER, so the column's index serves.
        {{{u"tyxuid", u"=", u"20260101120000000017"}}, "tyxuid=?", {"20260101120000000017"}},
        {{{u"Code", u"<>", u"0042"}}, "(Code<>? or Code IS NULL  )", {"0042"}},
        // Nor does an order comparison with a value that sorts before the letters.
        {{{u"Price", u"<", u"5"}}, "Price<?", {"5"}},
        {{{u"Code", u">=", u"20260301"}, {u"Code", u"<=", u"20260331"}}, "Code>=? and Code<=?", {"20260301", "20260331"}},
        {{{u"Code", u">", u"1_2"}}, "UPPER(Code)>?", {"1_2"}},
        {{{u"Code", u"<", u"12a"}}, "UPPER(Code)<?", {"12A"}},
        {{{u"Name", u"=", u"Code", 0, 1}}, "UPPER(Name)=UPPER(Code)", {}},
        {{{u"NativeID", u"contains", u"Code", 0, 1}}, "NativeID LIKE Code", {}},
        {{}, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        tyxString text, error;
        SqlParameters parameters;
        // On a refusal the reason is in error, so it is printed with the failed assertion.
        ASSERT_TRUE(tyxDatabase::buildWhereClause(c.filters, columns, text, parameters, error)) << error;
        EXPECT_EQ(text.toUtf8(), c.text);
        // The sizes have to agree before the loop, which uses one index for both lists.
        ASSERT_EQ(parameters.size(), c.parameters.size());
        for (std::size_t i = 0; i < parameters.size(); ++i)
            EXPECT_EQ(parameters[i].text().toUtf8(), c.parameters[i]);
    }
}

// SQLite's form: equalities and patterns ignore case by NOCASE on the bare column, so an
// index declared COLLATE NOCASE serves them; the order comparisons keep UPPER.
TEST(RecordsetFilterText, SqliteComparesWithTheNocaseCollation)
{
    std::vector<ColumnInfo> columns = columnsNamed({u"NativeID", u"tyxuid", u"isactive", u"Name", u"Code", u"Price"});
    // Index 5 is Price, the one column marked as a number here.
    columns[5].numeric = 1;
    // A null parameter means that the condition compares two columns and binds nothing.
    struct Case {
        RecordsetFilter filter;
        const char* text;
        const char* parameter;
    };
    // With NOCASE the database ignores the case of ASCII letters, so "smith" and "Café 7" are
    // bound as given. LIKE needs no collation, as SQLite's LIKE ignores ASCII case by default.
    // Only the order comparison upper-cases its value: a_b is bound as A_B, to match UPPER on the
    // column.
    const Case cases[] = {
        {{u"Name", u"=", u"smith"}, "Name=? COLLATE NOCASE", "smith"},
        {{u"Name", u"=", u"Café 7"}, "Name=? COLLATE NOCASE", "Café 7"},
        {{u"isActive", u"<>", u"N"}, "(isActive<>? COLLATE NOCASE or isActive IS NULL  )", "N"},
        {{u"Name", u"contains", u"ab"}, "Name LIKE ? ESCAPE '!'", "%ab%"},
        {{u"Name", u"startsWith", u"Ab"}, "Name LIKE ? ESCAPE '!'", "Ab%"},
        {{u"Code", u"endsWith", u"x"}, "Code LIKE ? ESCAPE '!'", "%x"},
        // Without letters the bare column's plain index serves, as on a server.
        {{u"tyxuid", u"=", u"20260101120000000017"}, "tyxuid=?", "20260101120000000017"},
        {{u"Name", u">", u"a_b"}, "UPPER(Name)>?", "A_B"},
        {{u"Price", u"=", u"5"}, "Price=?", "5"},
        {{u"Name", u"=", u"Code", 0, 1}, "Name=Code COLLATE NOCASE", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        tyxString text, error;
        SqlParameters parameters;
        // The final true chooses SQLite's form; without it the same filters give the UPPER form of
        // the test above.
        ASSERT_TRUE(tyxDatabase::buildWhereClause({c.filter}, columns, text, parameters, error, true)) << error;
        EXPECT_EQ(text.toUtf8(), c.text);
        ASSERT_EQ(parameters.size(), c.parameter ? 1u : 0u);
        if (c.parameter) {
            EXPECT_EQ(parameters[0].text().toUtf8(), c.parameter);
        }
    }
}

// Column names and operators cannot be bound and become part of the SQL text, so both must come
// from a known list. A filter outside it makes the whole call fail with a message naming the
// culprit.
TEST(RecordsetFilterText, RefusesWhatIsNotTheTablesOrAKnownOperator)
{
    const std::vector<ColumnInfo> columns = columnsNamed({u"Name", u"Code"});
    struct Case {
        RecordsetFilter filter;
        const char* error;
    };
    // The third case has a valid column and operator, but its last member of 1 declares the value
    // a column name, so the value is looked up among the columns too.
    const Case cases[] = {
        {{u"Nope", u"=", u"x"}, "The filter column Nope is not a column of the table"},
        {{u"Name", u"like", u"x"}, "The filter operator like is not a known comparison"},
        {{u"Name", u"=", u"1); DROP TABLE Name; --", 0, 1},
         "The filter on Name compares with 1); DROP TABLE Name; --, which is not a column of the table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        tyxString text, error;
        SqlParameters parameters;
        EXPECT_FALSE(tyxDatabase::buildWhereClause({c.filter}, columns, text, parameters, error));
        EXPECT_EQ(error.toUtf8(), c.error);
    }
    // Letter case and blanks around an operator do not matter: STARTSWITH and " = " are both
    // known.
    for (const char16_t* op : {u"=", u"<>", u"<", u">", u"<=", u">=", u"contains", u"STARTSWITH", u"endsWith", u"%", u" = "})
        EXPECT_TRUE(RecordsetFilter::isKnownOperator(op)) << tyxString(op);
    // The whole operator has to match, not just its beginning: "= OR 1=1" starts with a known one
    // and is refused, and so is an empty one.
    for (const char16_t* op : {u"", u"==", u"!=", u"IS", u"LIKE", u"= OR 1=1", u"IN"})
        EXPECT_FALSE(RecordsetFilter::isKnownOperator(op)) << tyxString(op);
}

// A number column is compared bare: UPPER would turn it into text compared by character.
TEST(RecordsetFilterText, NumberColumnsAreNotUpperCased)
{
    std::vector<ColumnInfo> columns = columnsNamed({u"Name", u"Price", u"Cost"});
    // Price and Cost are marked as numbers, and Name stays text for contrast.
    columns[1].numeric = 1;
    columns[2].numeric = 1;
    struct Case {
        RecordsetFilter filter;
        const char* text;
    };
    // Compared as text, "20" would pass for greater than "100", since 2 sorts after 1. The
    // lower-case "price" still finds the number column Price, and the condition keeps the spelling
    // of the filter.
    const Case cases[] = {
        {{u"Price", u">", u"100"}, "Price>?"},
        {{u"price", u"<>", u"5"}, "(price<>? or price IS NULL  )"},
        {{u"Price", u"contains", u"5"}, "Price LIKE ? ESCAPE '!'"},
        {{u"Price", u"<", u"Cost", 0, 1}, "Price<Cost"},
        {{u"Name", u">", u"a"}, "UPPER(Name)>?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        tyxString text, error;
        SqlParameters parameters;
        // This is the form without SQLite's collation, where text columns do get UPPER, as the
        // case on Name shows.
        ASSERT_TRUE(tyxDatabase::buildWhereClause({c.filter}, columns, text, parameters, error)) << error;
        EXPECT_EQ(text.toUtf8(), c.text);
    }
}
