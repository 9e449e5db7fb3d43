// Recordset filters, distinct and order columns from any column names, operators and
// values, on a real SQLite table: a call either succeeds or fails with a last error;
// values only ever reach SQL bound, a name that is no column of the table never reaches
// SQL at all, an operator accepted is one of the fixed list; the rows stay as they were.
#include "FuzzInput.h"

#include "framework/database/tyxDatabase.h"

#include <sqlite3.h>

#include <memory>
#include <vector>

namespace {

// Marks put on every fuzzed value and on every name that is not a column: neither may
// ever stand in the text of a statement.
constexpr char16_t valueMark = u'\uE000';
constexpr char16_t nameMark = u'\uE001';
// The same two marks as UTF-8 bytes, since SQLite hands its statements over as UTF-8. Each pair
// must change together, or the search at the end would look for bytes that are never written.
const char* const valueMarkUtf8 = "\xEE\x80\x80";
const char* const nameMarkUtf8 = "\xEE\x80\x81";

const char16_t* const table = u"Product";

// Shared by all inputs of a process: columns and rows are filled once at set-up, while statements
// is a log that the trace callback extends and each input clears.
struct Fixture {
    std::unique_ptr<tyxDatabase> database;
    std::vector<tyxString> columns;
    std::string rows;
    std::vector<std::string> statements;
};

// Rows come in rowid order, so two snapshots of an unchanged table are equal as strings. NULL is
// written as "<null>" to tell it from an empty text.
std::string allRows(sqlite3* db)
{
    std::string text;
    sqlite3_stmt* statement = nullptr;
    FUZZ_CHECK(sqlite3_prepare_v2(db, "SELECT * FROM Product ORDER BY rowid", -1, &statement, nullptr) == SQLITE_OK);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            const unsigned char* value = sqlite3_column_text(statement, i);
            text += value ? reinterpret_cast<const char*>(value) : "<null>";
            text += '|';
        }
        text += '\n';
    }
    sqlite3_finalize(statement);
    return text;
}

// For this event SQLite passes the unexpanded SQL, where bound parameters are still placeholders.
// A mark found in it was therefore pasted into the statement, not bound.
int traceStatement(unsigned type, void* context, void*, void* sql)
{
    if (type == SQLITE_TRACE_STMT && sql)
        static_cast<Fixture*>(context)->statements.emplace_back(static_cast<const char*>(sql));
    return 0;
}

// Built on the first call and never deleted, because the open connection keeps the pointer as its
// trace context.
Fixture& fixture()
{
    static Fixture* made = [] {
        auto* f = new Fixture;
        f->database = std::make_unique<tyxDatabase>();
        f->database->setDatabaseType(IDatabase::typeSqlite);
        FUZZ_CHECK(f->database->connect(utf8ToWide(fuzzScratchFolder() + "/filters.db"), u"", u"", u"", u"", u"", 0) == 1);
        FUZZ_CHECK(f->database->createTable(table) == 1);
        FUZZ_CHECK(f->database->addColumn(table, u"Name", u"varchar", 80, 40) == 1);
        FUZZ_CHECK(f->database->addColumn(table, u"Code", u"varchar", 80, 20) == 1);
        FUZZ_CHECK(f->database->addColumn(table, u"Price", u"decimal", 80, 0) == 1);
        // Quotes, pattern characters, an empty text and a non-ASCII letter. The number of names is
        // also the upper limit of the record count checked after an open.
        const char16_t* const names[] = {u"Bread", u"O'Brien's \"best\"", u"%_[x]", u"", u"caf\u00E9"};
        int handle = 0;
        FUZZ_CHECK(f->database->RecordsetCreate(handle) == 1);
        FUZZ_CHECK(f->database->RecordsetOpenNew(handle, table) == 1);
        int code = 0;
        for (const char16_t* name : names) {
            FUZZ_CHECK(f->database->RecordsetAddNew(handle) == 1);
            FUZZ_CHECK(f->database->RecordsetSetFieldValue(handle, u"Name", name) == 1);
            FUZZ_CHECK(f->database->RecordsetSetFieldValue(handle, u"Code", tyxString::fromInt(code++)) == 1);
            // code has already moved on here: the first row gets Code 0 and Price 3, the last Code
            // 4 and Price 15.
            FUZZ_CHECK(f->database->RecordsetSetFieldValue(handle, u"Price", tyxString::fromInt(code * 3)) == 1);
            tyxString key, nativeId;
            FUZZ_CHECK(f->database->RecordsetUpdate(handle, key, nativeId) == 1);
        }
        FUZZ_CHECK(f->database->RecordsetClose(handle) == 1);
        // Read back from the database, so any column that createTable makes by itself is included.
        // columnName divides by this list's size, hence the check that it is not empty.
        for (const ColumnInfo& column : f->database->getColumnNames(table))
            f->columns.push_back(column.name);
        FUZZ_CHECK(!f->columns.empty());
        sqlite3* db = static_cast<sqlite3*>(f->database->getNativeHandle());
        // The snapshot is taken before tracing starts, so neither it nor the set-up statements
        // enter the log.
        f->rows = allRows(db);
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, traceStatement, f);
        return f;
    }();
    return *made;
}

// A column of the table (in another case, with blanks around), or any other text marked
// as no column.
tyxString columnName(FuzzInput& input, const Fixture& f)
{
    // Below 160 the byte picks a real column, with bit 0x10 for upper case and 0x20 for blanks
    // around it: 0x31 sets both. 160 to 169 give an empty name, the rest a marked one.
    const std::uint8_t how = input.byte();
    if (how < 160) {
        tyxString name = f.columns[how % f.columns.size()];
        if (how & 0x10)
            name.toUpperCase();
        if (how & 0x20)
            name = u" " + name + u" ";
        return name;
    }
    if (how < 170)
        return tyxString();
    // The mark also keeps fuzzed text that happens to spell a real column, such as "Name", from
    // being one.
    return input.text() + nameMark;
}

tyxString operatorText(FuzzInput& input)
{
    const char16_t* const known[] = {u"=", u"<>", u"<", u">", u"<=", u">=", u"contains", u"STARTSWITH", u" endsWith ", u"%"};
    const std::uint8_t how = input.byte();
    // The 10 must match the number of entries in known. A byte of 137 gives entry 7, "STARTSWITH".
    if (how < 200)
        return known[how % 10];
    return input.text();
}

// A result of zero is allowed as long as the database can say why.
void checkFailure(const Fixture& f, int result)
{
    if (result)
        return;
    tyxString error;
    f.database->getLastError(error);
    FUZZ_CHECK(!error.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fixture& f = fixture();
    IDatabase& database = *f.database;
    FuzzInput input(data, size);
    // The allRows call that ended the previous input was traced as well. Left in the log, its
    // SELECT would satisfy the later check that an open ran statements.
    f.statements.clear();

    int handle = 0;
    FUZZ_CHECK(database.RecordsetCreate(handle) == 1);
    const int filters = input.number(0, 3);
    for (int i = 0; i < filters; ++i) {
        const tyxString column = columnName(input, f);
        const tyxString op = operatorText(input);
        const bool expression = input.byte() % 4 == 0;
        // An expression compares with another column, so its right side is a column name and
        // carries the name mark when it is none. A plain value always carries the value mark.
        const tyxString value = expression ? columnName(input, f) : input.text() + valueMark;
        const int result = database.RecordsetAddFilterColumn(handle, column, op, value, 0, expression ? 1 : 0);
        // Only accepted filters are checked: a known operator may still be refused because of its
        // column.
        if (result)
            FUZZ_CHECK(RecordsetFilter::isKnownOperator(op));
        checkFailure(f, result);
    }
    if (input.byte() % 4 == 0) {
        tyxString distinct = columnName(input, f);
        if (input.byte() % 2)
            distinct += u"," + columnName(input, f);
        checkFailure(f, database.RecordsetSetDistinctClause(handle, distinct));
    }
    const tyxString order = columnName(input, f);
    const int opened = database.RecordsetOpen(handle, table, order, input.byte() % 2);
    checkFailure(f, opened);
    if (opened) {
        // An open counts and reads its rows: it ran statements (and the trace saw them).
        FUZZ_CHECK(!f.statements.empty());
        std::int64_t count = 0;
        FUZZ_CHECK(database.RecordsetGetRecordCount(handle, count) == 1);
        // The table holds five rows, and filters or a distinct clause can only reduce them.
        FUZZ_CHECK(count >= 0 && count <= 5);
        for (std::int64_t row = 0; row < count; ++row) {
            tyxString value;
            // The result is ignored, since the name may be no column of the recordset.
            database.RecordsetGetFieldValue(handle, columnName(input, f), value);
            database.RecordsetMoveNext(handle);
        }
        checkFailure(f, database.RecordsetSetOrder(handle, columnName(input, f), input.byte() % 2));
        checkFailure(f, database.RecordsetRequery(handle));
    }
    // Closed even when the open was refused, as the database outlives this input.
    FUZZ_CHECK(database.RecordsetClose(handle) == 1);

    // Searched after the close, so the statements of the reorder and the requery are covered too.
    for (const std::string& sql : f.statements) {
        if (sql.find(valueMarkUtf8) != std::string::npos || sql.find(nameMarkUtf8) != std::string::npos) {
            std::fprintf(stderr, "statement with fuzzed text: %s\n", sql.c_str());
            FUZZ_CHECK(false);
        }
    }
    f.statements.clear();
    FUZZ_CHECK(allRows(static_cast<sqlite3*>(database.getNativeHandle())) == f.rows);
    return 0;
}
