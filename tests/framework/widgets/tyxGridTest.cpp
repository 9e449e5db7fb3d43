/*
 * Checks the grid widgets by driving them as a user would: fill a grid from a table, from memory
 * or from a cache table, paint it, send mouse or key events, then read back selection, text, boxes
 * or pixels. The order matters, because button and cell areas are read from the grid after a paint
 * and have to be read again once a press has changed the page. Events reach recorders installed as
 * handlers, and the tests count them to tell user-driven changes from silent ones. Look-up tests
 * add a statement counter on the database connection, so they check how often a table is read as
 * well as what is shown.
 */
#include "GridFixture.h"

#include "framework/database/ScratchDatabase.h"
#include "framework/database/tyxDatabaseCache.h"
#include "framework/widgets/tyxGridCache.h"
#include "framework/widgets/tyxGridDatabase.h"
#include "framework/widgets/tyxGridMemory.h"

#include <functional>

namespace {

using GridTest = GridFixture;

// Name becomes column 0 and Code column 1, and tests rely on those positions when they call
// getColumn. The false argument makes both columns refuse typing.
void addNameColumns(tyxGrid& grid)
{
    grid.addColumn(u"Name", u"Name", 2, 0, false, tyxGridColumn::text);
    grid.addColumn(u"Code", u"Code", 1, 2, false, tyxGridColumn::text);
}

// The result of getCellText is ignored, so a read that fails and leaves the string untouched comes
// back as "". Tests of missing cells compare with "" for that reason.
std::string text(tyxGrid& grid, std::int64_t row, const char16_t* column)
{
    tyxString out;
    grid.getCellText(row, column, out);
    return out.toUtf8();
}

// With 25 rows and ten to a page, the first press of Next moves the selection from 0 to 9 without
// turning the page. The second turns to rows 10 to 19 and selects 19, and Last selects 24. Ten
// rows fit on one page exactly, which is the boundary where the page controls must be absent.
TEST_F(GridTest, PagesThroughADatabaseTable)
{
    openDatabase();
    struct Case {
        int rows;
        const char* firstPage; // "" when the bar shows no page controls
        std::int64_t afterNext, afterNextSelected;
        std::int64_t secondFirst, secondSelected;
        const char* lastPage;
    };
    const Case cases[] = {
        {25, "Page 1 of 3", 0, 9, 10, 19, "Page 3 of 3"},
        {10, "", 0, 9, 0, 9, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        // The row count goes into the table name, giving Paged25 and Paged10, because both cases
        // share the database opened above.
        const std::u16string table = std::u16string(u"Paged") + std::u16string(tyxString::fromInt(c.rows).view());
        makeItems(table.c_str(), c.rows);
        tyxGridDatabase grid;
        addNameColumns(grid);
        SelectionRecorder selections;
        grid.setSelectionHandler(&selections);
        ASSERT_TRUE(grid.openTable(table.c_str(), u"Name", true));
        const int height = heightFor(10);
        paint(grid, height);
        EXPECT_EQ(grid.getLastShownRow(), 9);
        EXPECT_EQ(grid.getPageText().toUtf8(), c.firstPage);
        if (std::string(c.firstPage).empty()) {
            EXPECT_EQ(grid.getNextPageArea().width, 0);
            // The remaining steps press page buttons, which have no area when the rows fit on one
            // page.
            continue;
        }
        EXPECT_EQ(grid.getSelectedRow(), 0); // the first paint selects row 0, without an event
        EXPECT_EQ(selections.count, 0);
        MouseEvent next = centre(grid.getNextPageArea());
        grid.mousePressed(next);
        paint(grid, height);
        EXPECT_EQ(grid.getFirstVisibleRow(), c.afterNext);
        EXPECT_EQ(grid.getSelectedRow(), c.afterNextSelected);
        // The area is fetched again after the paint instead of reusing the earlier event, since
        // the bar may be laid out differently once the page text changes.
        next = centre(grid.getNextPageArea());
        grid.mousePressed(next);
        paint(grid, height);
        EXPECT_EQ(grid.getFirstVisibleRow(), c.secondFirst);
        EXPECT_EQ(grid.getSelectedRow(), c.secondSelected);
        // The zero-padded numbers make name order equal to creation order, so row 10 in the Name
        // sort must be item 10.
        EXPECT_EQ(text(grid, grid.getFirstVisibleRow(), u"Name"), "Item 010");
        MouseEvent last = centre(grid.getLastPageArea());
        grid.mousePressed(last);
        paint(grid, height);
        EXPECT_EQ(grid.getSelectedRow(), c.rows - 1);
        EXPECT_EQ(grid.getPageText().toUtf8(), c.lastPage);
        EXPECT_EQ(text(grid, c.rows - 1, u"Name"), "Item 024");
        // Three presses give three events: 0 to 9, 9 to 19 and 19 to 24. The selection made by the
        // first paint adds none.
        EXPECT_EQ(selections.count, 3);
        EXPECT_EQ(selections.lastRow, c.rows - 1);
    }
}

// The grid's set reads the grid's columns; a column the grid does not show (a key, a
// stamp, one a screen reads for the selected row) still reads right on any page and
// after a sort change, with NULL, empty and non-ASCII values among them.
TEST_F(GridTest, ColumnsTheGridDoesNotShowReadAsTheTableHoldsThemOnEveryPage)
{
    openDatabase();
    makeItems(u"Item", 130);
    // The remainders by 9 split the rows into NULL, empty, accented and untouched codes, so the
    // different kinds of value are mixed within a page instead of lying in blocks.
    sql("UPDATE Item SET Code = NULL WHERE NativeID % 9 = 0");
    sql("UPDATE Item SET Code = '' WHERE NativeID % 9 = 1");
    // The bytes are the UTF-8 form of an accented word. The letter t is not a hexadecimal digit,
    // so it ends the escape before it and needs no split in the literal.
    sql("UPDATE Item SET Code = '\xc3\xa9t\xc3\xa9 ' || NativeID WHERE NativeID % 9 = 2");
    // Every eleventh row gets the same name, so a sort by Name alone leaves ties. Without a fixed
    // second key, two queries could return the tied rows in different orders and pages could
    // repeat or lose a row.
    sql("UPDATE Item SET Name = 'Item 005' WHERE NativeID % 11 = 0");
    struct Case {
        const char16_t* order;
        bool ascending;
        // The tie-break runs in the same direction as the sort, so a descending order is the exact
        // reverse of the ascending one.
        const char* sqlOrder;
    };
    const Case cases[] = {
        {u"Name", true, "Name ASC, NativeID ASC"},
        {u"Name", false, "Name DESC, NativeID DESC"},
        {u"Price", true, "Price ASC, NativeID ASC"},
        {u"Code", false, "Code DESC, NativeID DESC"},
    };
    tyxGridDatabase grid;
    // Name is the one column added here. Code, Price and tyxuid are read below by name, although
    // the grid has no column for them.
    grid.addColumn(u"Name", u"Name", 2, 0, false, tyxGridColumn::text);
    ASSERT_TRUE(grid.openTable(u"Item", u"Name", true));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sqlOrder);
        ASSERT_TRUE(grid.sortBy(c.order, c.ascending));
        // Builds the expected rows with a plain SQLite query on the same connection, bypassing the
        // grid, so a mistake in the grid's paging or column list can't appear on both sides of the
        // comparison.
        const std::vector<std::string> expected = [&] {
            std::vector<std::string> rows;
            sqlite3_stmt* statement = nullptr;
            const std::string query = std::string("SELECT Name, Code, Price, tyxuid FROM Item ORDER BY ") + c.sqlOrder;
            // This has to be EXPECT and not ASSERT: a failing ASSERT returns without a value,
            // which does not compile in a lambda that returns a vector.
            EXPECT_EQ(sqlite3_prepare_v2(static_cast<sqlite3*>(database->getNativeHandle()), query.c_str(), -1,
                                         &statement, nullptr),
                      SQLITE_OK);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                std::string row;
                for (int i = 0; i < 4; ++i) {
                    // SQLite returns a null pointer for NULL, and the text it returns otherwise
                    // lasts only until the next step, so it is copied at once. NULL and empty both
                    // become "".
                    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                    std::string cell = value ? value : "";
                    // Trailing spaces are cut from the expected side alone, so a grid that
                    // returned padded text would fail the comparison.
                    while (!cell.empty() && cell.back() == ' ')
                        cell.pop_back();
                    // The bar keeps neighbouring cells apart; without it "ab" beside "" would
                    // equal "a" beside "b".
                    row += cell + "|";
                }
                rows.push_back(row);
            }
            sqlite3_finalize(statement);
            return rows;
        }();
        ASSERT_EQ(grid.getRowCount(), 130);
        // The loops below index this vector by row number, so a short result has to end the test
        // here.
        ASSERT_EQ(expected.size(), 130u);
        // The last page straight from the first, then the first again, then every row.
        for (std::int64_t row : {std::int64_t{0}, std::int64_t{129}, std::int64_t{100}, std::int64_t{3}}) {
            EXPECT_EQ(text(grid, row, u"Name") + "|" + text(grid, row, u"Code") + "|" + text(grid, row, u"Price") +
                          "|" + text(grid, row, u"tyxuid") + "|",
                      expected[static_cast<std::size_t>(row)])
                << row;
        }
        for (std::int64_t row = 0; row < 130; ++row)
            EXPECT_EQ(text(grid, row, u"Name") + "|" + text(grid, row, u"Code") + "|" + text(grid, row, u"Price") +
                          "|" + text(grid, row, u"tyxuid") + "|",
                      expected[static_cast<std::size_t>(row)])
                << row;
        EXPECT_EQ(text(grid, 0, u"NoSuchColumn"), "");
    }
}

// With 25 rows and ten shown, the keys are traced through both ends of the grid. Moves that leave
// the selection where it is must raise no event, so the counts are checked next to the positions.
TEST_F(GridTest, KeysAndWheelMoveTheSelection)
{
    tyxGridMemory grid;
    addNameColumns(grid);
    SelectionRecorder selections;
    grid.setSelectionHandler(&selections);
    for (int i = 0; i < 25; ++i)
        grid.setCellText(grid.addRow(), u"Name", tyxString::fromInt(i));
    // The grid is filled, emptied and filled again to show that it can be reused. Rows surviving
    // the removal would make Ctrl+End land beyond row 24.
    grid.removeAllRows(); // empties a memory grid
    EXPECT_EQ(grid.getRowCount(), 0);
    for (int i = 0; i < 25; ++i)
        grid.setCellText(grid.addRow(), u"Name", tyxString::fromInt(i));
    const int height = heightFor(10);
    // The handler is already installed, and the count is still expected to be 0 after this call,
    // the paint and the Up key. Selecting a row from code therefore counts as silent.
    grid.setSelectedRow(0);
    paint(grid, height);
    KeyEvent key;
    grid.keyUp(key); // already on row 0: nothing, no event
    EXPECT_EQ(selections.count, 0);
    grid.keyDown(key);
    EXPECT_EQ(grid.getSelectedRow(), 1);
    MouseEvent wheel;
    // One wheel step of 120 moves the selection by a single row, from 1 to 2 here and back again
    // with the opposite sign.
    wheel.wheelDelta = -120; // towards the user: down
    grid.mouseWheel(wheel);
    EXPECT_EQ(grid.getSelectedRow(), 2);
    wheel.wheelDelta = 120;
    grid.mouseWheel(wheel);
    EXPECT_EQ(grid.getSelectedRow(), 1);
    // With Ctrl held, End and Home go to the ends of the whole grid, which here means leaving the
    // shown page.
    key.ctrlDown = 1;
    grid.keyEnd(key);
    paint(grid, height);
    EXPECT_EQ(grid.getSelectedRow(), 24);
    // Row 24 becomes the last of ten shown rows, so the first is 24 - 9 = 15.
    EXPECT_EQ(grid.getFirstVisibleRow(), 15);
    const int before = selections.count;
    key.ctrlDown = 0;
    grid.keyPageDown(key); // the last row is shown and selected: nothing
    EXPECT_EQ(selections.count, before);
    // Page Up first goes to the top row of the shown page, so the selection moves from 24 to 15
    // while the page stays. It mirrors the Next button, whose first press goes to the page's
    // bottom row.
    grid.keyPageUp(key);
    EXPECT_EQ(grid.getSelectedRow(), 15);
    key.ctrlDown = 1;
    grid.keyHome(key);
    EXPECT_EQ(grid.getSelectedRow(), 0);
    EXPECT_EQ(grid.getFirstVisibleRow(), 0);
}

TEST_F(GridTest, HeaderDoubleClickSortsAscendingDescendingAscendingAndAMemoryGridNever)
{
    openDatabase();
    makeItems(u"Item", 30);
    tyxGridDatabase grid;
    addNameColumns(grid);
    // Lists Name but not Code, and in a different case from the column's own name. The
    // double-clicks below sort by Name and ignore Code, so the match must not depend on case.
    grid.addListText(u"name");
    // The empty order leaves no column sorted by the user yet, which is why the first double-click
    // is expected to give ascending.
    ASSERT_TRUE(grid.openTable(u"Item", u"", true));
    const int height = heightFor(10);
    paint(grid, height);
    std::int64_t count = grid.getRowCount();
    const tyxGridColumn* name = grid.getColumn(0);
    // The point is taken from the painted layout and is reused for the three double-clicks, so a
    // sort must leave the header where it was.
    MouseEvent header = at(name->x + 30, grid.getHeaderArea().y + 5);
    const struct {
        bool ascending;
        const char* first;
    } steps[] = {{true, "Item 000"}, {false, "Item 029"}, {true, "Item 000"}};
    for (const auto& step : steps) {
        grid.mouseDoubleClicked(header);
        EXPECT_EQ(grid.getSortColumn().toUtf8(), "Name");
        EXPECT_EQ(grid.isSortAscending(), step.ascending);
        EXPECT_EQ(text(grid, 0, u"Name"), step.first);
        EXPECT_EQ(grid.getRowCount(), count); // reordered, not counted again
        paint(grid, height);
    }
    // Code is not sortable: nothing changes.
    MouseEvent code = at(grid.getColumn(1)->x + 10, grid.getHeaderArea().y + 5);
    grid.mouseDoubleClicked(code);
    EXPECT_EQ(grid.getSortColumn().toUtf8(), "Name");

    // The rows are entered as b then a, so any sort by Name would swap them. Name is listed here
    // too, which leaves the kind of grid as the reason nothing moves.
    tyxGridMemory memory;
    addNameColumns(memory);
    memory.addListText(u"Name");
    memory.setCellText(memory.addRow(), u"Name", u"b");
    memory.setCellText(memory.addRow(), u"Name", u"a");
    paint(memory, height);
    MouseEvent memoryHeader = at(memory.getColumn(0)->x + 30, memory.getHeaderArea().y + 5);
    memory.mouseDoubleClicked(memoryHeader);
    EXPECT_TRUE(memory.getSortColumn().isEmpty());
    EXPECT_EQ(text(memory, 0, u"Name"), "b");
}

TEST_F(GridTest, RowButtonsRaiseTheirActionsOnlyWithACaption)
{
    tyxGridMemory grid;
    addNameColumns(grid);
    grid.setAddRowButtonVisible(true);
    grid.setEditRowButtonVisible(true);
    grid.setDeleteRowButtonVisible(true);
    grid.addRow();
    paint(grid, heightFor(5));
    EXPECT_EQ(grid.getAddButtonArea().width, 0); // no caption, no buttons
    grid.setCaption(u"Items");
    paint(grid, heightFor(5, true));
    ActionRecorder actions;
    grid.setActionHandler(&actions);
    // These point at the grid's own rectangles and are not copies, so the loop sees the current
    // areas. They are taken after the paint with a caption, as the earlier paint left the add
    // button with no width.
    const tyxRect* areas[] = {&grid.getAddButtonArea(), &grid.getEditButtonArea(), &grid.getDeleteButtonArea()};
    const char* commands[] = {"ADDROW", "EDITROW", "DELETEROW"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(commands[i]);
        ASSERT_GT(areas[i]->width, 0);
        MouseEvent press = centre(*areas[i]);
        grid.mousePressed(press);
        EXPECT_EQ(actions.last.actionCommand.toUtf8(), commands[i]);
    }
    EXPECT_LT(grid.getAddButtonArea().x, grid.getEditButtonArea().x);
    EXPECT_LT(grid.getEditButtonArea().x, grid.getDeleteButtonArea().x);
    // Action names compare ignoring case. Once the grid is disabled, even the exact name is
    // refused.
    EXPECT_TRUE(grid.isAddRowAction(u"addrow"));
    grid.setEnabled(0);
    EXPECT_FALSE(grid.isAddRowAction(u"ADDROW"));
}

// Each case presses a cell, types one character at a time and reads the cell without Enter or
// leaving it, so the filter has to work on each key and the text has to reach the cell straight
// away.
TEST_F(GridTest, TypingFollowsTheColumnType)
{
    struct Case {
        int type;
        const char16_t* start;
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        {tyxGridColumn::text, u"old", "ab", "ab"}, // the first character replaces, the next inserts
        {tyxGridColumn::number, u"", "1.5.2x", "1.52"},
        {tyxGridColumn::amount, u"", "12.3.", "12.3"},
        {tyxGridColumn::date, u"", "2026ab1224", "20261224"},
        {tyxGridColumn::restrictedText, u"", "a.b@c.d@e f!", "a.b@cdef"},
        {tyxGridColumn::password, u"", "p w", "p w"},
        {tyxGridColumn::check, u"N", "Y", "N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A new grid for each case keeps the column type, the caret and the modified state of one
        // case out of the next.
        tyxGridMemory grid;
        grid.addColumn(u"Value", u"Value", 1, 0, true, c.type);
        grid.setCellText(grid.addRow(), u"Value", c.start);
        paint(grid, heightFor(3));
        MouseEvent press = centre(grid.getCellAreas().front().rect);
        grid.mousePressed(press);
        for (const char* p = c.typed; *p; ++p) {
            KeyEvent key = KeyEvent::typedCharacter(*p, false, false);
            grid.keyTyped(key);
        }
        EXPECT_EQ(text(grid, 0, u"Value"), c.expected);
    }
    // Left first keeps the text and inserts at the caret.
    tyxGridMemory grid;
    grid.addColumn(u"Value", u"Value", 1, 0, true, tyxGridColumn::text);
    grid.setCellText(grid.addRow(), u"Value", u"bc");
    paint(grid, heightFor(3));
    MouseEvent press = centre(grid.getCellAreas().front().rect);
    grid.mousePressed(press);
    KeyEvent left;
    grid.keyLeft(left);
    KeyEvent a = KeyEvent::typedCharacter('a', false, false);
    grid.keyTyped(a);
    // This result fixes where Left puts the caret: at the start of the text. One place further
    // right would have given "bac".
    EXPECT_EQ(text(grid, 0, u"Value"), "abc");
    EXPECT_TRUE(grid.isModified());
}

// The employee look-up has four pairs for three rows because a built-in pair comes first. The
// supplier look-up has no such pair, so its count equals the 300 rows of its table.
TEST_F(GridTest, LookUpsStartWithTheBuiltInPairsAndReadEveryRow)
{
    openDatabase();
    makeItems(u"EmployeeList", 3);
    makeItems(u"Supplier", 300);
    tyxGridMemory grid;
    grid.addColumn(u"Who", u"Who", 1, 0, false, tyxGridColumn::lookup);
    grid.addColumn(u"From", u"From", 1, 0, false, tyxGridColumn::lookup);
    // The plus sign joins two display columns into one text, so both the name and the price have
    // to be found in the pair's value.
    grid.setLookupColumn(u"Who", u"EmployeeList", u"Code", u"Name+Price");
    grid.setLookupColumn(u"From", u"Supplier", u"Code", u"Name");
    const tyxGridColumn* who = grid.getColumn(0);
    ASSERT_EQ(who->lookupPairs.size(), 4u);
    EXPECT_EQ(who->lookupPairs[0].name.toUtf8(), "0");
    EXPECT_EQ(who->lookupPairs[0].value.toUtf8(), "Administrator");
    // Searching backwards from position 0 can match only at position 0, which makes this a test
    // for a prefix.
    EXPECT_EQ(who->lookupPairs[1].value.toUtf8().rfind("Item 00", 0), 0u);
    EXPECT_NE(who->lookupPairs[1].value.toUtf8().find(".5"), std::string::npos); // both display columns
    EXPECT_EQ(grid.getColumn(1)->lookupPairs.size(), 300u);

    // A pair added by hand goes after the loaded rows, so the check below looks for it at the
    // back.
    grid.addLookupPair(u"From", u"W", u"Walk-in");
    grid.setCellText(grid.addRow(), u"From", u"w");
    grid.setCellText(0, u"Who", u"nobody");
    paint(grid, heightFor(3));
    // A code with a pair shows its text; one without shows the code.
    EXPECT_EQ(grid.getColumn(1)->lookupPairs.back().value.toUtf8(), "Walk-in");
}

// Over a table of more rows than a look-up keeps, a column that takes no typing reads no
// rows at once: each code it shows is read by its key. One that takes typing lists every
// row in its menu.
TEST_F(GridTest, AShownOnlyLookUpOverALargeTableReadsTheCodesItShowsByKey)
{
    openDatabase();
    // This is above the number of rows loaded for a column that takes no typing. The look-up over
    // 1000 rows in a later test is still loaded whole, so the limit lies from 1000 up to 2000.
    makeItems(u"Supplier", 2001);
    tyxGridMemory grid;
    grid.addColumn(u"From", u"From", 1, 0, false, tyxGridColumn::lookup);
    grid.addColumn(u"Pick", u"Pick", 1, 0, true, tyxGridColumn::lookup);
    grid.setLookupColumn(u"From", u"Supplier", u"Code", u"Name");
    grid.setLookupColumn(u"Pick", u"Supplier", u"Code", u"Name");
    EXPECT_TRUE(grid.getColumn(0)->lookupPairs.empty());
    EXPECT_EQ(grid.getColumn(1)->lookupPairs.size(), 2001u);
    struct Case {
        const char16_t* code;
        const char* shown;
    };
    // Takes the first code, the last one and one the table lacks. A missing code still returns
    // true and gives the code itself as the text, so callers can't use the result to tell whether
    // it was found.
    for (const Case& c : {Case{u"0", "Item 000"}, Case{u"2000", "Item 2000"}, Case{u"nobody", "nobody"}}) {
        tyxString text;
        ASSERT_TRUE(grid.lookupText(u"From", c.code, text));
        EXPECT_EQ(text.toUtf8(), c.shown);
    }
    const std::int64_t row = grid.addRow();
    grid.setCellText(row, u"From", u"1999");
    paint(grid, heightFor(3));
    tyxString code, text;
    grid.getCellText(row, u"From", code);
    grid.lookupText(u"From", code, text);
    EXPECT_EQ(text.toUtf8(), "Item 1999");
}

// Counts the statements the application database runs that name one table.
class StatementCounter {
public:
    // SQLite keeps one trace callback per connection, so a second counter on the same connection
    // would replace this one. The hook is set in the body, after the table name has been stored,
    // because the callback reads it.
    StatementCounter(sqlite3* traced, std::string tableName) : db(traced), table(std::move(tableName))
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &StatementCounter::seen, this);
    }
    // An empty mask and a null callback remove the hook. Without this, later statements on the
    // connection would call back into a destroyed counter.
    ~StatementCounter() { sqlite3_trace_v2(db, 0, nullptr, nullptr); }
    // SQLite holds the address of this object, so a copy would not be the one being counted into,
    // and its destructor would switch off the original's trace.
    StatementCounter(const StatementCounter&) = delete;
    StatementCounter& operator=(const StatementCounter&) = delete;
    int count = 0;

private:
    static int seen(unsigned, void* self, void* statement, void*)
    {
        auto* counter = static_cast<StatementCounter*>(self);
        // This is the statement's text as it was prepared, without bound values, so a code that is
        // passed as a parameter can't cause a match. The table name is sought as a case-sensitive
        // substring.
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        if (sql && std::string(sql).find(counter->table) != std::string::npos)
            ++counter->count;
        return 0;
    }
    sqlite3* db;
    std::string table;
};

// Paints every page from the first to the last, each twice, through the next-page button
// (its first press only moves the selection to the page's last row).
void paintEveryPage(tyxGrid& grid, const std::function<void()>& paint)
{
    // A failed ASSERT here leaves this function but not the test that called it; the test goes on
    // and is reported as failed.
    ASSERT_TRUE(grid.setSelectedRow(0));
    paint();
    // The second paint shows the same page again, so a code that was looked up again on repainting
    // would raise the statement count.
    paint();
    while (grid.getLastShownRow() < grid.getRowCount() - 1) {
        const std::int64_t before = grid.getFirstVisibleRow();
        // Two presses are allowed: one may only move the selection to the bottom row, and the next
        // turns the page. The loop stops as soon as the first visible row changes, so no page is
        // skipped.
        for (int press = 0; press < 2 && grid.getFirstVisibleRow() == before; ++press) {
            const tyxRect& area = grid.getNextPageArea();
            MouseEvent next;
            next.x = area.x + area.width / 2;
            next.y = area.y + area.height / 2;
            next.clickCount = 1;
            grid.mousePressed(next);
            paint();
            paint();
        }
        // If two presses did not turn the page, the outer loop would run for ever; this ends it
        // with a failure.
        ASSERT_GT(grid.getFirstVisibleRow(), before);
    }
}

TEST_F(GridTest, AThousandCodesShowTheirNamesAndACodeMissedIsReadByItsKeyOnce)
{
    openDatabase();
    makeItems(u"Supplier", 1000); // keys k0..k999, names "Item 000"..
    tyxGridMemory grid;
    grid.addColumn(u"From", u"From", 2, 0, false, tyxGridColumn::lookup);
    grid.setLookupColumn(u"From", u"Supplier", u"tyxuid", u"Name");
    ASSERT_EQ(grid.getColumn(0)->lookupPairs.size(), 1000u);
    // Every key, a key the table does not hold on every hundredth row, and a key that
    // would read every row if it reached SQL as text.
    std::vector<std::string> shown;
    // Adds "gone" at 0, 100 and so on up to 900, ten times in all. With the 1000 keys and the code
    // pushed afterwards the grid has 1011 rows.
    for (int i = 0; i < 1000; ++i) {
        if (i % 100 == 0)
            shown.push_back("gone");
        shown.push_back("k" + std::to_string(i));
    }
    const std::string pasted = "k1' OR tyxuid <> '";
    shown.push_back(pasted);
    for (const std::string& code : shown)
        ASSERT_TRUE(grid.setCellText(grid.addRow(), u"From", utf8ToWide(code)));
    const int height = heightFor(20);
    // The counter starts after setLookupColumn has loaded the pairs, so that load is not part of
    // the count.
    StatementCounter reads(static_cast<sqlite3*>(database->getNativeHandle()), "Supplier");
    paintEveryPage(grid, [&] { paint(grid, height); });
    // Only the two codes the table does not hold are asked for, once each over all the pages.
    EXPECT_EQ(reads.count, 2);

    reads.count = 0;
    tyxString text;
    // Matches are added up and checked once, so a broken look-up gives one failure with a number
    // instead of up to a thousand messages.
    int named = 0;
    for (int i = 0; i < 1000; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Item %03d", i);
        ASSERT_TRUE(grid.lookupText(u"from", utf8ToWide("k" + std::to_string(i)), text));
        named += text.toUtf8() == name ? 1 : 0;
    }
    EXPECT_EQ(named, 1000);
    // Both codes were already found missing while painting. That answer has to be remembered too,
    // or these calls would read the table again.
    for (const std::string& unknown : {std::string("gone"), pasted}) {
        ASSERT_TRUE(grid.lookupText(u"From", utf8ToWide(unknown), text));
        EXPECT_EQ(text.toUtf8(), unknown);
    }
    ASSERT_TRUE(grid.lookupText(u"From", u"K999", text)); // pairs compare ignoring case
    EXPECT_EQ(text.toUtf8(), "Item 999");
    EXPECT_EQ(reads.count, 0) << "the painted pages left every code known";
    // An unknown column returns false, whereas an unknown code in a known column returns true.
    EXPECT_FALSE(grid.lookupText(u"Nowhere", u"k1", text));
    // A key column the table lacks finds nothing and shows the code, without a box.
    grid.addColumn(u"Other", u"Other", 1, 0, false, tyxGridColumn::lookup);
    grid.setLookupColumn(u"Other", u"Supplier", u"NoSuchKey", u"Name");
    ASSERT_TRUE(grid.lookupText(u"Other", u"k5", text));
    EXPECT_EQ(text.toUtf8(), "k5");

    // A row added to the look-up table after the grid loaded is found when a row shows it;
    // a pair added later names a code that was missing.
    sql("INSERT INTO Supplier(tyxuid, Name, Code, isactive, lastupdatedate, lastupdatetime) "
        "VALUES('k1000', 'Item 1000', '1000', 'Y', '20261202', '000000001')");
    // The last row is used because the walk through the pages ended on the last page, so the next
    // paint shows this row.
    ASSERT_TRUE(grid.setCellText(grid.getRowCount() - 1, u"From", u"k1000"));
    // The reset has to follow the INSERT, whose text names the table and would be counted as well.
    reads.count = 0;
    grid.addLookupPair(u"From", u"gone", u"Returned");
    paint(grid, height);
    // The one read is for k1000. The other rows on this page, k981 to k999, have their keys among
    // the loaded pairs.
    EXPECT_EQ(reads.count, 1);
    ASSERT_TRUE(grid.lookupText(u"From", u"k1000", text));
    EXPECT_EQ(text.toUtf8(), "Item 1000");
    // That is 1000 loaded pairs plus the one added for "gone".
    EXPECT_EQ(grid.getColumn(0)->lookupPairs.size(), 1001u) << "a code read by its key does not join the menu";
    ASSERT_TRUE(grid.lookupText(u"From", u"gone", text));
    EXPECT_EQ(text.toUtf8(), "Returned");
    // The message after << is evaluated only when the check fails, and then there is at least one
    // box for front() to return.
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

TEST_F(GridTest, AWalkInCustomerLookUpStartsWithItsPair)
{
    openDatabase();
    makeItems(u"Customer", 2);
    tyxString walkIn;
    // The pair depends on an id the application supplies, so without one there is nothing to check
    // and the test is skipped, not failed.
    if (!theApplication().getWalkInCustomerId(walkIn))
        GTEST_SKIP() << "no walk-in customer in a fresh data folder";
    tyxGridMemory grid;
    grid.addColumn(u"Customer", u"Customer", 1, 0, false, tyxGridColumn::lookup);
    grid.setLookupColumn(u"Customer", u"Customer", u"Code", u"Name");
    ASSERT_GE(grid.getColumn(0)->lookupPairs.size(), 1u);
    EXPECT_EQ(grid.getColumn(0)->lookupPairs[0].value.toUtf8(), "Walk-in Customer");
}

TEST_F(GridTest, AMissingTableShowsTheDatabasesReason)
{
    openDatabase();
    tyxGridDatabase grid;
    addNameColumns(grid);
    // A failed open must return false, show exactly one box that names the table, and leave an
    // empty grid that can still be painted.
    EXPECT_FALSE(grid.openTable(u"Nowhere", u"", true));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Database Error: ", 0), 0u) << boxes[0];
    EXPECT_NE(boxes[0].find("Nowhere"), std::string::npos) << boxes[0];
    EXPECT_EQ(grid.getRowCount(), 0);
    paint(grid, heightFor(3));
    // Painting a filled grid selects row 0; with no rows it has to leave the selection at -1.
    EXPECT_EQ(grid.getSelectedRow(), -1);
}

TEST_F(GridTest, ActiveRowsShowNewestUpdateFirstAcrossDays)
{
    openDatabase();
    // Zero rows give the table without data, so the four rows inserted below are the whole
    // content.
    makeItems(u"Item", 0);
    // Row a has the latest time but the earliest date, so comparing times alone would put it
    // first. Row c has the newest date but is inactive; it would lead the list if inactive rows
    // were shown.
    sql("INSERT INTO Item(tyxuid, Name, isactive, lastupdatedate, lastupdatetime) VALUES"
        "('a', 'yesterday late', 'Y', '20261224', '230000000'),"
        "('b', 'today early', 'Y', '20261225', '090000000'),"
        "('c', 'gone', 'N', '20261226', '090000000'),"
        "('d', 'today too', 'Y', '20261225', '090000000')");
    tyxGridDatabase grid;
    addNameColumns(grid);
    // With no order column given, the grid falls back to the newest update first and breaks ties
    // by the later row.
    ASSERT_TRUE(grid.openTable(u"Item", u"", true));
    ASSERT_EQ(grid.getRowCount(), 3);
    EXPECT_EQ(text(grid, 0, u"Name"), "today too"); // ties on the stamp: the later row first
    EXPECT_EQ(text(grid, 1, u"Name"), "today early");
    EXPECT_EQ(text(grid, 2, u"Name"), "yesterday late");
}

TEST_F(GridTest, CacheGridsGetTablesOfTheirOwnAndLeaveNoneBehind)
{
    tyxDatabaseCache& scratch = theScratchDatabase();
    // Tests whether a table exists by trying to open a recordset on it. The handle is closed
    // whether or not the open succeeded, so repeated probes leave none behind.
    auto opens = [&](const tyxString& table) {
        int handle = 0;
        scratch.RecordsetCreate(handle);
        const int opened = scratch.RecordsetOpen(handle, table, u"", 1);
        scratch.RecordsetClose(handle);
        return opened == 1;
    };
    // The names are kept outside the block below because they are needed after both grids have
    // been destroyed, when their tables should be gone.
    tyxString first, second, replaced;
    {
        tyxGridCache a, b;
        addNameColumns(a);
        addNameColumns(b);
        ASSERT_TRUE(a.createCacheTable());
        ASSERT_TRUE(b.createCacheTable());
        first = a.getCacheTableName();
        second = b.getCacheTableName();
        EXPECT_NE(first, second);
        EXPECT_TRUE(first.startsWith(u"GridCacheDb", 1));
        const std::int64_t row = a.addRow();
        EXPECT_TRUE(a.setCellText(row, u"Name", u"kept"));
        EXPECT_EQ(text(a, row, u"Name"), "kept");
        // Creating the table again on the same grid replaces it: the new one starts empty, and the
        // row stored above goes with the old table.
        ASSERT_TRUE(a.createCacheTable());
        replaced = a.getCacheTableName();
        EXPECT_FALSE(opens(first)); // the earlier table was dropped
        EXPECT_EQ(a.getRowCount(), 0);
        EXPECT_TRUE(opens(replaced));
    }
    // Starts the list of boxes afresh. Exactly one is expected further down, so the two failing
    // probes that follow must not add any.
    boxes.clear();
    EXPECT_FALSE(opens(replaced));
    EXPECT_FALSE(opens(second));

    tyxGridCache empty;
    EXPECT_FALSE(empty.createCacheTable());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Grid contains no columns: You did not add any columns to the grid");
}

TEST_F(GridTest, ACheckColumnIsCrossedWhateverItsAlignment)
{
    for (int alignment : {0, 2, 4}) {
        SCOPED_TRACE(alignment);
        tyxGridMemory grid;
        grid.setRowNumbersVisible(false);
        grid.addColumn(u"On", u"On", 1, alignment, false, tyxGridColumn::check);
        grid.setCellText(grid.addRow(), u"On", u"N");
        grid.setCellText(grid.addRow(), u"On", u"Y");
        grid.setCellText(grid.addRow(), u"On", u"N");
        // Selects the third row so that the two rows being compared are both drawn unselected;
        // otherwise the highlight alone would make them differ.
        grid.setSelectedRow(2);
        // The drawing surface is reused from one alignment to the next, so it is wiped to keep
        // earlier pixels out of the comparison.
        big.fillRect(native::Rect{0, 0, gridWidth, 700}, native::Color{255, 255, 255});
        paint(grid, heightFor(3));
        const tyxRect off = grid.getCellAreas()[0].rect;
        const tyxRect on = grid.getCellAreas()[1].rect;
        int differing = 0;
        // Leaves out a margin of one pixel, so the cell borders don't take part. Pixels are
        // compared at equal offsets within the two cells.
        for (int y = 1; y < off.height - 1; ++y)
            for (int x = 1; x < off.width - 1; ++x)
                differing += big.pixel(off.x + x, off.y + y) == big.pixel(on.x + x, on.y + y) ? 0 : 1;
        EXPECT_GT(differing, 4);
    }
}

// A time cell draws exactly what a text cell holding its hours and minutes draws, and
// nothing at all while no time is set.
TEST_F(GridTest, TimesAndAmountsShowTheirFormAndNothingWhenNotSet)
{
    // The blank cases include strings of spaces, which count as not set just like empty ones. A
    // number gets two decimals, so 12.5 has to look like the text 12.50.
    const struct {
        int type;
        const char* stored;
        const char* asText;
    } cases[] = {{tyxGridColumn::time, "1430", "14:30"}, {tyxGridColumn::time, "0905", "09:05"},
                 {tyxGridColumn::time, "", ""},        {tyxGridColumn::time, "  ", ""},
                 {tyxGridColumn::number, "12.5", "12.50"},
                 {tyxGridColumn::number, "", ""},       {tyxGridColumn::amount, " ", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " of kind " + std::to_string(c.type));
        tyxGridMemory grid;
        grid.setRowNumbersVisible(false);
        grid.addColumn(u"Time", u"Time", 1, 4, false, c.type);
        grid.addColumn(u"Text", u"Text", 1, 4, false, tyxGridColumn::text);
        const std::int64_t row = grid.addRow();
        grid.setCellText(row, u"Time", utf8ToWide(c.stored));
        grid.setCellText(row, u"Text", utf8ToWide(c.asText));
        grid.setSelectedRow(grid.addRow()); // the row compared is drawn unselected
        big.fillRect(native::Rect{0, 0, gridWidth, 700}, native::Color{255, 255, 255});
        paint(grid, heightFor(2));
        tyxRect time, text;
        // Both cells lie in the same row, and the column number decides which of the two
        // rectangles receives the area.
        for (const tyxGridCellArea& area : grid.getCellAreas())
            if (area.row == row)
                (area.column == 0 ? time : text) = area.rect;
        // A cell that was not found has to stop the case here: without a width the loops below
        // would compare nothing and report no difference.
        ASSERT_GT(time.width, 0);
        ASSERT_GT(text.width, 0);
        // The two columns need not be equally wide, so the comparison stays within the narrower
        // one.
        const int width = std::min(time.width, text.width);
        int differing = 0;
        for (int y = 1; y < time.height - 1; ++y)
            for (int x = 1; x < width - 1; ++x)
                differing += big.pixel(time.x + x, time.y + y) == big.pixel(text.x + x, text.y + y) ? 0 : 1;
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(GridTest, MemoryCellsPadAndDeletingMovesTheSelection)
{
    tyxGridMemory grid;
    for (const char16_t* name : {u"A", u"B", u"C", u"D"})
        grid.addColumn(name, name, 1, 0, true, tyxGridColumn::text);
    grid.addColumn(u"Hidden", u"Hidden", 1, 0, false, tyxGridColumn::text, u"", 9, 2, tyxColor(), tyxColor(), false);
    grid.addColumn(u"E", u"E", 1, 0, true, tyxGridColumn::text);
    EXPECT_EQ(grid.getColumn(4)->name.toUtf8(), "E"); // visible columns before hidden ones
    EXPECT_EQ(grid.getVisibleColumnCount(), 5);
    const std::int64_t row = grid.addRow();
    // Writes the fourth column of a new row first. The cells before it have to exist and read as
    // empty.
    EXPECT_TRUE(grid.setCellText(row, u"D", u"x"));
    EXPECT_EQ(text(grid, row, u"C"), "");
    EXPECT_FALSE(grid.setCellText(row, u"missing", u"x"));
    // One row exists at this point, so row 5 is out of range; the write must be refused and must
    // not add rows.
    EXPECT_FALSE(grid.setCellText(5, u"A", u"x"));
    grid.addRow();
    grid.addRow();
    SelectionRecorder selections;
    grid.setSelectionHandler(&selections);
    grid.setSelectedRow(2);
    EXPECT_TRUE(grid.deleteRow(2));
    EXPECT_EQ(grid.getSelectedRow(), 1);
    // One event covers both the selection from code and the deletion that moves it from row 2 to
    // row 1.
    EXPECT_EQ(selections.count, 1);
    EXPECT_TRUE(grid.deleteRow(1));
    EXPECT_TRUE(grid.deleteRow(0));
    // With the last row gone there is nothing left to select, so the selection becomes -1 and does
    // not stay at 0.
    EXPECT_EQ(grid.getSelectedRow(), -1);
}

} // namespace
