/*
 * Drives a tyxTable over a database of customers and checks its cells, layout, input handling,
 * exports and printing. A typical test adds customers and columns, opens the table, places and
 * paints it, then sends mouse or key events and reads the state back. The order matters: look-up
 * entries load only while the table is open, and the areas that mouse positions are computed from
 * are laid out by a paint. Dialogs are answered from a queue, so answers are pushed before the
 * call that opens the dialog, and the texts of boxes and menus are collected in boxes. Rows are
 * read-only until a test clears databaseRowsReadOnly.
 */
#include "tests/support/PdfReader.h"
#include "AreaPaintCheck.h"
#include "TableFixture.h"
#include "WorkbookReadBack.h"

#include "framework/core/DateTimeText.h"
#include "framework/core/tyxPrinterRecordManager.h"

#include "framework/core/tyxTextUtils.h"
#include "framework/ui/tyxDataChangeHandler.h"
#include "framework/ui/tyxMouseHandler.h"
#include "framework/widgets/tyxExcel.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using TableTest = TableFixture;

// Keeps the details of the last click next to the count, so a test can tell a wrong cell from a
// missing call.
class ButtonClicks : public tyxTableListener {
public:
    void buttonCellClicked(tyxTable* table, std::int64_t row, const tyxString& column) override
    {
        ++count;
        lastTable = table;
        lastRow = row;
        lastColumn = column.toUtf8();
    }
    int count = 0;
    tyxTable* lastTable = nullptr;
    std::int64_t lastRow = -1;
    std::string lastColumn;
};

// Copies the event, because the reference passed in is not to be relied on after the handler
// returns.
class Changes : public tyxDataChangeHandler {
public:
    void dataChanged(ChangeEvent& event) override
    {
        ++count;
        last = event;
    }
    int count = 0;
    ChangeEvent last;
};

// Keeps the click count carried by the event, to show that the table hands the event on as it
// came.
class DoubleClicks : public tyxMouseHandler {
public:
    void mouseEvent(MouseEvent& event) override
    {
        ++count;
        clicks = event.clickCount;
    }
    int count = 0;
    int clicks = 0;
};

TEST_F(TableTest, ColumnsKeepVisibleOnesFirstAndStoreTheirTypeRules)
{
    tyxTable table;
    EXPECT_EQ(table.getTypeName().toUtf8(), "tyxTable");
    EXPECT_EQ(table.addColumn(u"firstname", u"First", 30, 0, false, 1), 0);
    EXPECT_EQ(table.addColumn(u"tyxuid", u"Key", 10, 0, false, 1, u"", 9, 2, tyxColor(), tyxColor(), false), 1);
    // A visible column after a hidden one goes before it; the result is the last index.
    EXPECT_EQ(table.addColumn(u"lastname", u"Last", 30, 0, false, 1), 2);
    // Names are found without regard to case. Lastname was added third but stands at 1, which
    // moved the hidden key to 2.
    EXPECT_EQ(table.findColumn(u"LASTNAME"), 1);
    EXPECT_EQ(table.findColumn(u"TYXUID"), 2);
    EXPECT_EQ(table.visibleColumnCount(), 2);
    // The weight of 10 passed for the hidden column is stored as 0, so it takes no share of the
    // header's width.
    EXPECT_EQ(table.getColumn(2)->widthWeight, 0);
    EXPECT_EQ(table.findColumn(u"nothing"), -1);
    tyxString name;
    EXPECT_FALSE(table.getColumnName(3, name));

    // The first three fields go into addColumn, the other four are what the column must hold
    // afterwards.
    struct Case {
        int type;
        bool editable;
        int alignment;
        int storedType;
        bool storedEditable;
        bool picker;
        int storedAlignment;
    };
    // The stored type can differ from the one passed (5 becomes 11), and for some types the
    // editable flag is dropped. Type 7 appears twice because the flag decides there between a date
    // picker and a plain date.
    const Case cases[] = {
        {5, true, 2, 11, true, false, 2},   // choice
        {7, true, 2, 7, false, true, 0},    // a date picker is never typed into and left-aligned
        {7, false, 2, 7, false, false, 2},  // a plain date
        {17, true, 4, 17, false, false, 4}, // button
        {19, true, 0, 19, false, false, 0}, // time
        {20, true, 0, 20, false, false, 0}, // timestamp
        {1, true, 2, 1, true, false, 2},    // text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        tyxTable typed;
        // addColumn takes the alignment before the flag and the type, unlike the order of fields
        // in Case.
        typed.addColumn(u"c", u"C", 1, c.alignment, c.editable, c.type);
        const tyxTable::ListBaseColumn* column = typed.getColumn(0);
        EXPECT_EQ(column->type, c.storedType);
        EXPECT_EQ(column->editable, c.storedEditable);
        EXPECT_EQ(column->datePicker, c.picker);
        EXPECT_EQ(column->alignment, c.storedAlignment);
        // These two values were not passed in: they are the defaults that every column type here
        // starts with.
        EXPECT_EQ(column->trueText.toUtf8(), "Y");
        EXPECT_EQ(column->maximumLength, 255);
    }
}

TEST_F(TableTest, OpensTheCustomerTableThroughFiltersAndReadsCells)
{
    // Numbers run from 0 to 11. "first1" leaves 1, 10 and 11, and each of their last names
    // contains a 1, so the second filter removes none of them.
    addCustomers(12);
    tyxTable table;
    addDashboardColumns(table);
    table.addFilter(u"firstname", u"StartsWith", u"first1");
    table.addFilter(u"lastname", u"Contains", u"1");
    ASSERT_TRUE(table.openTable(u"Customer", false));
    // A successful open uses the filters up; the next open would otherwise be narrowed by them as
    // well.
    EXPECT_TRUE(table.getFilters().empty());
    EXPECT_EQ(table.getRowCount(), 3); // First1, First10, First11
    EXPECT_EQ(cell(table, 0, u"firstname"), "First1");
    EXPECT_EQ(cell(table, 2, u"lastname"), "Last11");
    EXPECT_EQ(cell(table, 1, u"tyxuid"), "c10"); // any column of the recordset reads
    EXPECT_EQ(cell(table, 2, u"select"), "Select"); // a button gives its caption
    // Starts with text in it, so that the empty result below proves the failed call cleared it.
    // Row 3 is one past the end, and even a button's fixed caption is refused there.
    tyxString out = u"stale";
    EXPECT_FALSE(table.getCellText(3, u"select", out));
    EXPECT_TRUE(out.isEmpty());
    EXPECT_FALSE(table.getCellText(-1, u"firstname", out));

    // A failed open keeps the filters for the next attempt and shows no rows.
    table.addFilter(u"nosuchcolumn", u"=", u"x");
    EXPECT_FALSE(table.openTable(u"Customer", false));
    EXPECT_EQ(table.getFilters().size(), 1u);
    EXPECT_EQ(table.getRowCount(), 0);
    EXPECT_FALSE(table.getCellText(0, u"firstname", out));
    // The filter left over from the failed attempt survives a second failure of another kind.
    EXPECT_FALSE(table.openTable(u"NoSuchTable", false));
    EXPECT_EQ(table.getFilters().size(), 1u);
}

// The table keeps where each column sits in its set's rows: columns added after the open,
// a sort that changes the set's select and windows read by seeks and jumps must still give
// every cell of its own column and row.
TEST_F(TableTest, CellsFollowTheirColumnsWhenTheSetsColumnListChanges)
{
    // The rows tested below lie around 50 and 100, so a count well above 100 gives full windows
    // and a partly filled last one.
    constexpr int count = 120; // more than two windows
    addCustomers(count);
    tyxTable table;
    table.addColumn(u"firstname", u"First Name", 30, 0, false, tyxTable::textType);
    table.addColumn(u"lastname", u"Last Name", 30, 0, false, tyxTable::textType);
    ASSERT_TRUE(table.openTable(u"Customer", false));
    // Not among the columns the set was opened to read.
    table.addColumn(u"pin", u"PIN", 10, 0, false, tyxTable::textType);
    table.addColumn(u"birthday", u"Birthday", 10, 0, false, tyxTable::textType);
    // Takes the expected customer for every row, so the same checks serve any sort order. The row
    // list steps across the multiples of 50, jumps to the end and comes back to 60 and 0, which
    // makes the table read again rows it has already left.
    auto expectRows = [&](const std::vector<int>& customerAt, const char* when) {
        for (int row : {0, 1, 49, 50, 51, 99, 100, count - 1, 60, 0}) {
            const std::string n = std::to_string(customerAt[static_cast<std::size_t>(row)]);
            SCOPED_TRACE(std::string(when) + ", row " + std::to_string(row));
            EXPECT_EQ(cell(table, row, u"pin"), "pin" + n);
            EXPECT_EQ(cell(table, row, u"FIRSTNAME"), "First" + n);
            // Only the length is checked: a stored date has eight characters, and none of the
            // other columns read here gives eight for every row.
            EXPECT_EQ(cell(table, row, u"birthday").size(), 8u);
            EXPECT_EQ(cell(table, row, u"lastname"), "Last" + n);
            EXPECT_EQ(cell(table, row, u"tyxuid"), "c" + n);
            EXPECT_EQ(cell(table, row, u"phone"), "555000" + n); // not a column of the table
        }
    };
    std::vector<int> customerAt;
    for (int i = 0; i < count; ++i)
        customerAt.push_back(i); // newest update first: the times fall with the number
    expectRows(customerAt, "default order");

    ASSERT_TRUE(table.sortBy(u"pin", false));
    // The database sorts the PINs as text, so the expected order must too: pin99 comes first, pin9
    // follows pin90, and pin119 stands far down the list.
    std::sort(customerAt.begin(), customerAt.end(),
              [](int a, int b) { return "pin" + std::to_string(a) > "pin" + std::to_string(b); });
    expectRows(customerAt, "by PIN, descending");

    // The paint reads by the kept places too: what it draws matches the cells read by name.
    place(table);
    paintTable(table);
    // With no visible rows the scroll below would go to row 120, which is past the end and
    // ignored, and the second paint would test nothing new.
    ASSERT_GT(table.getVisibleRows(), 0);
    table.scrollTo(count - table.getVisibleRows());
    paintTable(table);
    expectRows(customerAt, "after paints");
}

// Two conditions guard a write: the global read-only flag and a row that exists. The column's
// editable flag alone does not allow one.
TEST_F(TableTest, WritesAreRefusedWhileRowsAreReadOnly)
{
    addCustomers(3);
    tyxTable table;
    table.addColumn(u"firstname", u"First", 1, 0, true, 1);
    table.addColumn(u"select", u"Select", 1, 0, false, 17);
    ASSERT_TRUE(table.openTable(u"Customer", false));
    EXPECT_TRUE(databaseRowsReadOnly);
    EXPECT_FALSE(table.setCellText(0, u"firstname", u"Changed"));
    // While rows are read-only even a button cell reports failure, though writing to it changes
    // nothing either way.
    EXPECT_FALSE(table.setCellText(0, u"select", u"x"));
    EXPECT_EQ(cell(table, 0, u"firstname"), "First0");
    databaseRowsReadOnly = false;
    EXPECT_TRUE(table.setCellText(1, u"firstname", u"Changed"));
    EXPECT_TRUE(table.setCellText(1, u"select", u"ignored")); // succeeds without effect
    // Writing is allowed by now; this fails because three rows end at index 2.
    EXPECT_FALSE(table.setCellText(3, u"firstname", u"x"));
    EXPECT_EQ(cell(table, 1, u"firstname"), "Changed");
    table.closeSource(); // the pending value is written when the recordset closes
    std::vector<std::vector<tyxString>> rows;
    // Reads the database directly instead of through the table, to show that the value was really
    // stored and not just held by the recordset.
    ASSERT_EQ(database->selectRows(u"Customer", {RecordsetFilter(u"tyxuid", u"=", u"c1")}, {u"firstname"}, u"", 1, 0,
                                   rows),
              1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toUtf8(), "Changed");
}

TEST_F(TableTest, CurrentCellRaisesASelectionOnlyWhenTheRowChanges)
{
    addCustomers(5);
    tyxTable table;
    addDashboardColumns(table);
    TableSelections selections;
    table.setSelectionHandler(&selections);
    ASSERT_TRUE(table.openTable(u"Customer", false));
    // Row 0 is current after the open, so only the column moves and the handler hears nothing.
    table.setCurrentCell(0, 2);
    EXPECT_EQ(selections.count, 0);
    EXPECT_EQ(table.getCurrentColumn(), 2);
    table.setCurrentCell(3, 2);
    EXPECT_EQ(selections.count, 1);
    EXPECT_EQ(selections.lastRow, 3);
    // One past the end and -1, for rows and for columns. The last two name a valid row, which
    // shows that a bad column refuses the whole request instead of moving the row alone.
    const struct {
        std::int64_t row;
        int column;
    } ignored[] = {{5, 0}, {-1, 0}, {1, 4}, {1, -1}};
    for (const auto& request : ignored) {
        table.setCurrentCell(request.row, request.column);
        EXPECT_EQ(table.getCurrentRow(), 3);
        EXPECT_EQ(table.getCurrentColumn(), 2);
    }
    EXPECT_EQ(selections.count, 1);
    std::int64_t row = -1;
    EXPECT_TRUE(table.moveFirst(row));
    EXPECT_EQ(row, 0);
    int steps = 0;
    // From row 0 of five rows there are four steps. The failing fifth call ends the loop and
    // leaves the current row at 4.
    while (table.moveNext(row))
        ++steps;
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(table.getCurrentRow(), 4);
}

// Follows one column through its sources of text: the loaded entries, a query for a single code,
// and the remembered codes that had no match.
TEST_F(TableTest, LookupsAnswerFromMemoryAndResolveAMissingCodeOnce)
{
    addCustomers(6);
    tyxTable table;
    table.addColumn(u"firstname", u"First", 1, 0, false, 1);
    table.addColumn(u"identityemployeeno", u"Employee", 1, 0, false, 2);
    tyxString text;
    // Before any open only loaded entries of a look-up column answer.
    EXPECT_FALSE(table.lookupText(u"identityemployeeno", u"1", text));
    // Accepted before the open, but the entries stay empty, so the same call is repeated once the
    // table is open.
    EXPECT_TRUE(table.setLookupColumn(u"identityemployeeno", u"Employee", u"employeeno", u"firstname+lastname"));
    EXPECT_TRUE(table.getColumn(1)->lookupEntries.empty()); // nothing loads while closed
    ASSERT_TRUE(table.openTable(u"Customer", false));
    EXPECT_FALSE(table.setLookupColumn(u"nosuch", u"Employee", u"employeeno", u"firstname"));
    ASSERT_TRUE(table.setLookupColumn(u"identityemployeeno", u"Employee", u"employeeno", u"firstname+lastname"));
    EXPECT_EQ(table.getColumn(1)->lookupEntries.size(), 2u);

    // Codes of zero and below answer "Administrator" although neither is among the loaded
    // employees.
    for (const char16_t* code : {u"0", u"-3"}) {
        ASSERT_TRUE(table.lookupText(u"IDENTITYEMPLOYEENO", code, text));
        EXPECT_EQ(text.toUtf8(), "Administrator");
    }
    ASSERT_TRUE(table.lookupText(u"identityemployeeno", u"2", text));
    EXPECT_EQ(text.toUtf8(), "Bob Ray");

    // A code the table does not hold is asked once: after it is added to the look-up table
    // the table still answers the code itself, from its unresolved codes.
    ASSERT_TRUE(table.lookupText(u"identityemployeeno", u"7", text));
    EXPECT_EQ(text.toUtf8(), "7");
    ASSERT_EQ(table.getColumn(1)->unresolvedCodes.size(), 1u);
    // Adds 7, which has already been asked for, and 8, which has not. The two behave differently
    // until the next load.
    sql("INSERT INTO Employee(tyxuid, employeeno, firstname, lastname, isactive) VALUES('e7','7','Cy','Day','Y'),"
        "('e8','8','Di','Eve','Y')");
    ASSERT_TRUE(table.lookupText(u"identityemployeeno", u"7", text));
    EXPECT_EQ(text.toUtf8(), "7");
    EXPECT_EQ(table.getColumn(1)->unresolvedCodes.size(), 1u);
    // A code added after the load is found by its own keyed query and kept.
    ASSERT_TRUE(table.lookupText(u"identityemployeeno", u"8", text));
    EXPECT_EQ(text.toUtf8(), "Di Eve");
    EXPECT_EQ(table.getColumn(1)->lookupEntries.size(), 3u);
    // A reload empties the entries but keeps the unresolved codes.
    ASSERT_TRUE(table.setLookupColumn(u"identityemployeeno", u"Employee", u"employeeno", u"firstname"));
    // Employees 1 and 2 from the start plus the added 7 and 8. Code 7 is now among the entries and
    // among the unresolved codes at once.
    EXPECT_EQ(table.getColumn(1)->lookupEntries.size(), 4u);
    EXPECT_EQ(table.getColumn(1)->unresolvedCodes.size(), 1u);
    ASSERT_TRUE(table.lookupText(u"identityemployeeno", u"7", text));
    EXPECT_EQ(text.toUtf8(), "Cy"); // the loaded entries answer before the unresolved codes
    EXPECT_FALSE(table.lookupText(u"unknowncolumn", u"1", text));
}

// Weights are shares and not pixels: the header's width is divided among the visible columns in
// proportion to them.
TEST_F(TableTest, ColumnWidthsFollowTheWeightsAcrossTheHeader)
{
    addCustomers(3);
    tyxTable table;
    addDashboardColumns(table);
    ASSERT_TRUE(table.openTable(u"Customer", false));
    // Repeats the table's own measure of the row number column. Adding it and 8 pixels to the
    // width leaves exactly 450 for the header, so the expected widths are whole numbers.
    const int numberWidth = std::clamp(drawable.getTextWidth(u"4M"), 30, 80);
    place(table, 450 + numberWidth + 8, 300);
    paintTable(table);
    EXPECT_EQ(table.getHeaderArea().width, 450);
    // The shares stand as 3 : 3 : 2 : 1, nine parts of 50 pixels each.
    const int expected[] = {150, 150, 100, 50};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(table.getColumn(c)->width, expected[c]) << c;
    EXPECT_EQ(table.getLastVisibleColumn(), 3);
    EXPECT_EQ(table.getColumn(3)->headerCellArea.getRight(), table.getTableArea().getRight());

    // Uneven weights leave pixels over: the last header cell still reaches the edge.
    tyxTable uneven;
    uneven.addColumn(u"firstname", u"A", 1, 0, false, 1);
    uneven.addColumn(u"lastname", u"B", 1, 0, false, 1);
    uneven.addColumn(u"phone", u"C", 1, 0, false, 1);
    ASSERT_TRUE(uneven.openTable(u"Customer", false));
    place(uneven, 400, 300);
    paintTable(uneven);
    EXPECT_EQ(uneven.getColumn(2)->headerCellArea.getRight(), uneven.getTableArea().getRight());
}

// Runs one set of layout checks over tables that lack something or have something extra, with the
// expected sizes computed from the case's flags.
TEST_F(TableTest, PaintLayoutEdgeCases)
{
    addCustomers(30);
    struct Case {
        const char* name;
        bool columns, rows, lineBreak, title;
        int width, height;
    };
    const Case cases[] = {
        {"no rows: every slot, no numbers", true, false, false, false, 600, 300},
        {"no visible column: no header, no slots", false, true, false, false, 600, 300},
        {"a line break doubles the header", true, true, true, false, 600, 300},
        {"a title strip above the header", true, true, false, true, 600, 300},
        {"50 pixels: no menu button", true, true, false, false, 50, 300},
    };
    // A caption line is the text height plus a fifth of it in whole-number division. The
    // line-break case expects exactly twice this value.
    const int singleHeader = textHeight + textHeight / 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tyxTable table;
        if (c.columns) {
            table.addColumn(u"firstname", c.lineBreak ? u"First\nName" : u"First", 1, 0, false, 1);
            table.addColumn(u"lastname", u"Last", 1, 0, false, 1);
        } else {
            // The only column is hidden, so the recordset has rows but there is nothing to draw
            // them in.
            table.addColumn(u"firstname", u"First", 1, 0, false, 1, u"", 9, 2, tyxColor(), tyxColor(), false);
        }
        if (!c.rows)
            table.addFilter(u"firstname", u"=", u"nobody");
        if (c.title)
            table.setTitle(u"Customers");
        ASSERT_TRUE(table.openTable(u"Customer", false));
        place(table, c.width, c.height);
        paintTable(table);
        EXPECT_EQ(table.getHeaderArea().height, c.lineBreak ? 2 * singleHeader : singleHeader);
        // The case of 50 pixels sits just below the limit: the button needs a table at least 51
        // wide and is then 16 wide.
        EXPECT_EQ(table.getMenuButtonArea().width, c.width >= 51 ? 16 : 0);
        // The table area starts 6 pixels down, plus the title strip if there is one. The lambda
        // changes the font of the shared drawable to measure the strip, so it sets the plain font
        // again before it returns.
        EXPECT_EQ(table.getTableArea().y, c.title ? 6 + [&] {
            drawable.setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
            const int strip = drawable.getTextHeight(u"AAA") + 2;
            drawable.setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
            return strip;
        }() : 6);
        // Without a visible column there are no slots, and reading the first row rectangle further
        // down would run past an empty list.
        if (!c.columns) {
            EXPECT_TRUE(table.getRowRectangles().empty());
            continue;
        }
        EXPECT_GT(table.getVisibleRows(), 5);
        EXPECT_EQ(static_cast<int>(table.getRowRectangles().size()), table.getVisibleRows());
        // Slots are laid out to fill the height whether or not rows exist, so an empty table has
        // visible rows but a last visible row of -1.
        EXPECT_EQ(table.getLastVisibleRow(), c.rows ? table.getVisibleRows() - 1 : -1);
        EXPECT_EQ(table.getRowRectangles()[0].height, textHeight + 2);
        EXPECT_EQ(table.getRowsArea().y, table.getHeaderArea().getBottom() + 2);
    }
}

// The view follows the current row when a cell is set, and the current row follows the view when
// the table is scrolled.
TEST_F(TableTest, PaintKeepsTheCurrentRowOnScreenAndValid)
{
    addCustomers(100);
    tyxTable table;
    addDashboardColumns(table);
    ASSERT_TRUE(table.openTable(u"Customer", false));
    place(table, 600, 300);
    paintTable(table);
    const int slots = table.getVisibleRows();
    ASSERT_GT(slots, 3);
    table.setCurrentCell(50, 0);
    paintTable(table);
    // The view moves just far enough: with 12 slots, row 50 at the bottom puts row 39 at the top.
    EXPECT_EQ(table.getFirstVisibleRow(), 50 - slots + 1); // the current row in the bottom slot
    EXPECT_EQ(table.getLastVisibleRow(), 50);
    // Row 98 cannot be the top row while slots below it stay empty, so the view stops at 100 -
    // slots. Row 50 is then out of sight, and the current row becomes the first visible one.
    table.scrollTo(98);
    EXPECT_EQ(table.getFirstVisibleRow(), 100 - slots);
    EXPECT_EQ(table.getCurrentRow(), 100 - slots);
    table.scrollTo(100); // beyond the rows: ignored
    EXPECT_EQ(table.getFirstVisibleRow(), 100 - slots);

    // Every open starts again at row 0, also one that finds no rows.
    table.setCurrentCell(99, 2);
    // The open lists active customers only, so this leaves it nothing to find although all the
    // rows are still in the table.
    sql("UPDATE Customer SET isactive = 'N'");
    table.openTable(u"Customer", false);
    EXPECT_EQ(table.getRowCount(), 0);
    EXPECT_EQ(table.getCurrentRow(), 0);
    EXPECT_EQ(table.getFirstVisibleRow(), 0);
}

TEST_F(TableTest, CellsShowTheirTypeAndAPasswordOnlyAsItsMask)
{
    addCustomers(3);
    tyxTable table;
    table.addColumn(u"pin", u"Pin", 1, 0, false, tyxTable::passwordType);
    table.addColumn(u"phone", u"Phone", 1, 0, false, tyxTable::textType);
    table.addColumn(u"balance", u"Balance", 1, 2, false, tyxTable::numberType);
    table.addColumn(u"birthday", u"Birthday", 1, 0, false, tyxTable::dateType);
    table.addColumn(u"lastname", u"Masked", 1, 0, false, tyxTable::maskedType, u"**-**");
    ASSERT_TRUE(table.openTable(u"Customer", false));
    // An empty number stays empty and does not turn into 0.00. The mask takes four characters and
    // adds its dash, so the fifth character of "Last1" is not shown.
    const struct {
        int column;
        const char* value;
        const char* shown;
    } cases[] = {
        {0, "pin7", "****"}, {2, "12.5", "12.50"}, {2, "", ""}, {3, "20001231", "12/31/2000"}, {4, "Last1", "La-st"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(table.displayText(*table.getColumn(c.column), utf8ToWide(c.value)).toUtf8(), c.shown);
    }

    // On screen the password cell holds exactly the ink of a text cell showing "****".
    sql("UPDATE Customer SET pin = 'abcd', phone = '****'");
    ASSERT_TRUE(table.openTable(u"Customer", false));
    place(table, 700, 200);
    paintTable(table);
    const tyxRect& row = table.getRowRectangles()[1]; // not the current row
    const tyxRect& pin = table.getColumn(0)->headerCellArea;
    const tyxRect& phone = table.getColumn(1)->headerCellArea;
    // The loop below compares the two cells at equal offsets, which makes sense only if they are
    // equally wide.
    ASSERT_EQ(pin.width, phone.width);
    int differing = 0;
    int ink = 0;
    // Leaves out the bottom pixel line and two pixels at either side, so that the lines around the
    // cells do not take part in the comparison.
    for (int y = row.y; y < row.y + row.height - 1; ++y)
        for (int dx = 2; dx < pin.width - 2; ++dx) {
            const native::Color a = big.pixel(pin.x + dx, y);
            differing += a == big.pixel(phone.x + dx, y) ? 0 : 1;
            ink += a.red < 128 ? 1 : 0;
        }
    EXPECT_EQ(differing, 0);
    // Two blank cells would also be equal. The count of dark pixels rules that out.
    EXPECT_GT(ink, 10);
}

TEST_F(TableTest, HeaderDoubleClicksAlternateTheSortAndButtonsCannotSort)
{
    addCustomers(15);
    tyxTable table;
    addDashboardColumns(table);
    ASSERT_TRUE(table.openTable(u"Customer", false));
    place(table);
    paintTable(table);
    // Looks the area up at every call, since each sort is followed by a paint that may lay the
    // header out again.
    auto header = [&](int c) { return centre(table.getColumn(c)->headerCellArea, 2); };
    // Repeated double-clicks on one header switch between the directions, and a different header
    // starts again with 'A'. The order is by text, so among 15 customers the descending sort
    // begins with First9 and not First14.
    const struct {
        int column;
        char direction;
        const char* first;
    } steps[] = {{0, 'A', "First0"}, {0, 'D', "First9"}, {0, 'A', "First0"}, {1, 'A', "Last0"}, {1, 'D', "Last9"}};
    for (const auto& step : steps) {
        MouseEvent click = header(step.column);
        table.mouseDoubleClicked(click);
        EXPECT_EQ(table.getSortDirection(), step.direction);
        EXPECT_EQ(cell(table, 0, table.getColumn(step.column)->name.view().data()), step.first);
        paintTable(table);
        // The mark sits in the sorted header only.
        EXPECT_GT(table.getColumn(step.column)->sortMarkArea.width, 0);
    }
    // Moves off row 0 first, so that a refused sort which still reset the current row would be
    // noticed.
    table.setCurrentCell(4, 1);
    EXPECT_FALSE(table.sortBy(u"select", true));
    EXPECT_FALSE(table.sortBy(u"nosuch", true));
    EXPECT_EQ(table.getCurrentRow(), 4);
    EXPECT_EQ(table.getSortColumn().toUtf8(), "lastname");
    // The rows keep the descending order of the last successful sort.
    EXPECT_EQ(cell(table, 0, u"lastname"), "Last9");
}

// In the default order row n holds customer n, which is why row 5 can be checked against key "c5".
TEST_F(TableTest, PressesMoveTheCellAndButtonCellsTellTheListener)
{
    addCustomers(8);
    tyxTable table;
    addDashboardColumns(table);
    ASSERT_TRUE(table.openTable(u"Customer", false));
    place(table);
    paintTable(table);
    MouseEvent press = cellPoint(table, 3, 2);
    table.mousePressed(press); // no listener: nothing to tell
    EXPECT_EQ(table.getCurrentRow(), 2);
    EXPECT_EQ(table.getCurrentColumn(), 0); // a button keeps the current column
    ButtonClicks clicks;
    table.setListener(&clicks);
    // The same column in another row, now with a listener: the call carries the table, the row and
    // the column's name.
    press = cellPoint(table, 3, 5);
    table.mousePressed(press);
    EXPECT_EQ(clicks.count, 1);
    EXPECT_EQ(clicks.lastTable, &table);
    EXPECT_EQ(clicks.lastRow, 5);
    EXPECT_EQ(clicks.lastColumn, "select");
    EXPECT_EQ(cell(table, clicks.lastRow, u"tyxuid"), "c5"); // as the dashboard reads it
    press = cellPoint(table, 1, 3);
    table.mousePressed(press);
    EXPECT_EQ(table.getCurrentRow(), 3);
    EXPECT_EQ(table.getCurrentColumn(), 1);
    // A small rectangle in the row number area, whose centre falls inside row 6. A press there
    // changes the row and keeps the column.
    press = centre(tyxRect(table.getRowNumberArea().x, table.getRowRectangles()[6].y, 10, 4));
    table.mousePressed(press);
    EXPECT_EQ(table.getCurrentRow(), 6);
    EXPECT_EQ(table.getCurrentColumn(), 1);

    DoubleClicks doubles;
    table.setMouseHandler(&doubles);
    MouseEvent twice = cellPoint(table, 0, 1, 2);
    // The double-click moves the current row as well as reaching the handler.
    table.mouseDoubleClicked(twice);
    EXPECT_EQ(doubles.count, 1);
    EXPECT_EQ(doubles.clicks, 2);
    EXPECT_EQ(table.getCurrentRow(), 1);
}

// The table is opened and painted, so the slots and the menu button have areas to press. What is
// missing is rows, and that alone makes the presses do nothing.
TEST_F(TableTest, AnEmptyTableTakesNoPressNotEvenTheMenuButton)
{
    tyxTable table;
    addDashboardColumns(table);
    table.addFilter(u"firstname", u"=", u"nobody");
    ASSERT_TRUE(table.openTable(u"Customer", false));
    place(table);
    paintTable(table);
    ButtonClicks clicks;
    table.setListener(&clicks);
    MouseEvent press = centre(table.getMenuButtonArea());
    table.mousePressed(press);
    press = cellPoint(table, 3, 0);
    // The press lands on a slot of the button column that has no row behind it, so the listener
    // must not be called.
    table.mousePressed(press);
    EXPECT_TRUE(boxes.empty()); // no menu was shown
    EXPECT_EQ(clicks.count, 0);
    // Refused before any dialog: no answer is queued for one here.
    EXPECT_FALSE(table.print());
}

// The expected rows are given in terms of slots, because the number of rows that fit depends on
// the font.
TEST_F(TableTest, KeysWheelAndTabMoveTheCurrentCell)
{
    addCustomers(40);
    tyxTable table;
    addDashboardColumns(table);
    TableSelections selections;
    table.setSelectionHandler(&selections);
    ASSERT_TRUE(table.openTable(u"Customer", false));
    place(table, 600, 300);
    paintTable(table);
    const int slots = table.getVisibleRows();
    KeyEvent key;
    table.keyUp(key); // row 0: nothing
    EXPECT_EQ(selections.count, 0);
    table.keyDown(key);
    EXPECT_EQ(table.getCurrentRow(), 1);
    // Moves by one full page, from 1 to 1 + slots. For that to be the bottom row, the top one has
    // to be 2.
    table.keyPageDown(key);
    EXPECT_EQ(table.getCurrentRow(), 1 + slots);
    EXPECT_EQ(table.getFirstVisibleRow(), 2); // the row is the bottom row
    // Row 1 lies above the view, so this time it becomes the top row.
    table.keyPageUp(key);
    EXPECT_EQ(table.getCurrentRow(), 1);
    EXPECT_EQ(table.getFirstVisibleRow(), 1);
    table.keyEnd(key);
    EXPECT_EQ(table.getCurrentRow(), 39);
    EXPECT_EQ(table.getFirstVisibleRow(), 40 - slots);
    table.keyHome(key);
    EXPECT_EQ(table.getCurrentRow(), 0);
    EXPECT_EQ(table.getFirstVisibleRow(), 0);

    // Wheel: 60 units do nothing; a second 60 make one notch toward row 0.
    table.setCurrentCell(5, 0);
    MouseEvent wheel = cellPoint(table, 0, 3);
    // One notch is 120 units. The first 60 are kept and count towards the next event, and -360
    // then makes three notches the other way, from row 4 to row 7.
    wheel.wheelDelta = 60;
    table.mouseWheel(wheel);
    EXPECT_EQ(table.getCurrentRow(), 5);
    table.mouseWheel(wheel);
    EXPECT_EQ(table.getCurrentRow(), 4);
    wheel.wheelDelta = -360;
    table.mouseWheel(wheel);
    EXPECT_EQ(table.getCurrentRow(), 7);

    // Tab walks the visible columns; from the last column of the last row it goes back to
    // the first column of the same row. Shift+Tab at the first cell gives the key away.
    table.setCurrentCell(39, 2);
    // The result tells the caller whether the table used the key: 1 here, and 0 for Shift+Tab at
    // the first cell, where focus may move on.
    EXPECT_EQ(table.keyTab(key), 1);
    EXPECT_EQ(table.getCurrentColumn(), 3);
    table.keyTab(key);
    EXPECT_EQ(table.getCurrentRow(), 39);
    EXPECT_EQ(table.getCurrentColumn(), 0);
    // In any row but the last, Tab from the last column goes to the start of the next row, and
    // Shift+Tab takes the same step back.
    table.setCurrentCell(10, 3);
    table.keyTab(key);
    EXPECT_EQ(table.getCurrentRow(), 11);
    EXPECT_EQ(table.getCurrentColumn(), 0);
    key.shiftDown = 1;
    table.keyTab(key);
    EXPECT_EQ(table.getCurrentRow(), 10);
    EXPECT_EQ(table.getCurrentColumn(), 3);
    table.setCurrentCell(0, 0);
    EXPECT_EQ(table.keyTab(key), 0);
}

TEST_F(TableTest, ADraggedBorderKeepsTheColumnAtLeastElevenPixels)
{
    addCustomers(3);
    tyxTable table;
    addDashboardColumns(table);
    ASSERT_TRUE(table.openTable(u"Customer", false));
    place(table);
    paintTable(table);
    // A copy and not a reference, since the drag changes the header area and the later positions
    // are measured from where it began.
    const tyxRect first = table.getColumn(0)->headerCellArea;
    // One pixel to the right of the cell is close enough to grab the border instead of the header
    // itself.
    MouseEvent press = at(first.getRight() + 1, first.y + 3);
    table.mousePressed(press);
    ASSERT_TRUE(table.isResizing());
    MouseEvent move = at(first.x + 2, first.y + 3);
    table.mouseMoved(move);
    // While dragging, the line stops 5 pixels into the column although the mouse is at 2. The
    // minimum width of 11 is applied on release.
    EXPECT_EQ(table.getResizeX(), first.x + 5);
    MouseEvent release = at(first.x + 2, first.y + 3);
    table.mouseReleased(release);
    EXPECT_FALSE(table.isResizing());
    EXPECT_EQ(table.getColumn(0)->width, 11);
    // The weight becomes the width in pixels. Since the next paint gives about 11 pixels again,
    // the weights of the other columns must be on the same scale by then.
    EXPECT_EQ(table.getColumn(0)->widthWeight, 11);
    paintTable(table); // the next paint keeps the new proportions
    // Widths are divided anew from the weights, and rounding can shift the result by one pixel.
    EXPECT_NEAR(table.getColumn(0)->width, 11, 1);
}

// Each right press runs its menu to the end before it returns, using the answer queued just before
// it. An answer left in the queue would be taken by a later dialog.
TEST_F(TableTest, CellMenuShowsCopiesAndRefusesAPassword)
{
    addCustomers(4);
    tyxTable table;
    table.addColumn(u"firstname", u"First", 1, 0, false, 1);
    table.addColumn(u"identityemployeeno", u"Employee", 1, 0, false, 2);
    table.addColumn(u"pin", u"Pin", 1, 0, false, 15);
    ASSERT_TRUE(table.openTable(u"Customer", false));
    ASSERT_TRUE(table.setLookupColumn(u"identityemployeeno", u"Employee", u"employeeno", u"firstname+lastname"));
    place(table);
    paintTable(table);

    // "Show full cell value" is an information box with the stored value.
    native::pushModalAnswer({tyxTable::showFullValueCommand, {}});
    MouseEvent right = cellPoint(table, 0, 2);
    table.rightMousePressed(right);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Full Cell Value: First2");
    EXPECT_EQ(table.getCurrentRow(), 2);

    // "Copy" on a look-up cell copies the stored code, not the text shown.
    native::pushModalAnswer({tyxTable::copyCommand, {}});
    // Row 1 belongs to the customer with code 1, so the code and the employee's name are easy to
    // tell apart on the clipboard.
    right = cellPoint(table, 1, 1);
    table.rightMousePressed(right);
    tyxString clipboard;
    ASSERT_TRUE(getClipboardText(clipboard));
    EXPECT_EQ(clipboard.toUtf8(), "1");

    // A password cell offers its items greyed: nothing is shown, copied or pasted.
    for (int command : {tyxTable::showFullValueCommand, tyxTable::copyCommand, tyxTable::pasteCommand}) {
        native::pushModalAnswer({command, {}});
        right = cellPoint(table, 2, 3);
        table.rightMousePressed(right);
    }
    // Still the one box from the text cell, and the clipboard still has the code copied earlier.
    EXPECT_EQ(boxes.size(), 1u);
    ASSERT_TRUE(getClipboardText(clipboard));
    EXPECT_EQ(clipboard.toUtf8(), "1");
    // Each queued answer was used, so the menu did open for the password cell each time.
    EXPECT_EQ(native::pendingModalAnswers(), 0);

    // Paste writes only while rows may be written.
    setClipboardText(u"Pasted");
    native::pushModalAnswer({tyxTable::pasteCommand, {}});
    right = cellPoint(table, 0, 0);
    table.rightMousePressed(right);
    EXPECT_EQ(cell(table, 0, u"firstname"), "First0");
    databaseRowsReadOnly = false;
    // The same press with the same answer as before; only the read-only flag has changed, and now
    // the text is written.
    native::pushModalAnswer({tyxTable::pasteCommand, {}});
    table.rightMousePressed(right);
    EXPECT_EQ(cell(table, 0, u"firstname"), "Pasted");
}

// Three places, two menus: a header cell and the title bring up the caption's menu, a data cell
// its own.
TEST_F(TableTest, RightClickOnACaptionEditsItsTranslationInstead)
{
    addCustomers(2);
    tyxTable table;
    addDashboardColumns(table);
    table.setTitle(u"Customers");
    ASSERT_TRUE(table.openTable(u"Customer", false));
    place(table);
    paintTable(table);
    MouseEvent right = centre(table.getColumn(1)->headerCellArea);
    table.rightMousePressed(right);
    // Three pixels above the header lies inside the title strip.
    right = at(300, table.getHeaderArea().y - 3);
    table.rightMousePressed(right);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "popup menu: [Change Text] [Reset To Default Text]");
    EXPECT_EQ(boxes[1], "popup menu: [Change Text] [Reset To Default Text]");
    right = cellPoint(table, 1, 0);
    table.rightMousePressed(right);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[2], "popup menu: [Show full cell value] [Copy] [Paste]");
}

// Goes through the gestures in order and counts the changes raised so far, so a gesture that
// writes twice or not at all shows at the next count.
TEST_F(TableTest, EditableCellsWriteThroughTheirGesturesAndRaiseAChange)
{
    databaseRowsReadOnly = false;
    addCustomers(10);
    // Gives the check column a known starting value, since the PINs made by addCustomers are
    // neither of its two states.
    sql("UPDATE Customer SET pin = 'Y'");
    tyxTable table;
    table.addColumn(u"firstname", u"First", 1, 0, true, 1);
    table.addColumn(u"pin", u"Check", 1, 0, true, tyxTable::checkType);
    table.addColumn(u"identityemployeeno", u"Employee", 1, 0, true, tyxTable::lookupType);
    Changes changes;
    table.setDataChangeHandler(&changes);
    ASSERT_TRUE(table.openTable(u"Customer", false));
    ASSERT_TRUE(table.setLookupColumn(u"identityemployeeno", u"Employee", u"employeeno", u"firstname"));
    place(table, 600, 400);
    paintTable(table);

    // A check cell toggles on a press once it is current.
    MouseEvent press = cellPoint(table, 1, 1);
    table.mousePressed(press);
    EXPECT_EQ(changes.count, 0);
    table.mousePressed(press);
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(changes.last.oldText.toUtf8(), "Y");
    EXPECT_EQ(changes.last.newText.toUtf8(), "N");
    EXPECT_EQ(changes.last.row, 1);
    EXPECT_EQ(changes.last.column, 1);

    // The look-up list opens on the button part of the cell and writes the picked code.
    const tyxRect& lookup = table.getColumn(2)->headerCellArea;
    const tyxRect& row = table.getRowRectangles()[0];
    // Five pixels in from the right edge hits the cell's button. Unlike the check cell, the list
    // opens on the first press, without the cell being current beforehand.
    MouseEvent button = at(lookup.getRight() - 5, row.y + row.height / 2);
    table.mousePressed(button);
    ASSERT_TRUE(table.isDropDownOpen());
    // The entries' bounds, used below to aim the pick, are worked out when the open list is
    // painted.
    paintTable(table);
    const tyxRect list = table.getDropDownArea();
    EXPECT_EQ(list.y, row.getBottom() + 1); // room below: under the cell
    EXPECT_EQ(list.height, 2 * (textHeight + 2));
    EXPECT_GE(list.width, 200);
    const tyxProperty& second = table.getColumn(2)->lookupEntries[1];
    MouseEvent pick = centre(second.bounds);
    table.mousePressed(pick);
    EXPECT_FALSE(table.isDropDownOpen());
    // An entry's name is the code, and the code is what is stored in the cell.
    EXPECT_EQ(cell(table, 0, u"identityemployeeno"), second.name.toUtf8());
    EXPECT_EQ(changes.count, 2);
    // F4 opens it again on the current code, Up and Enter pick the entry above.
    KeyEvent key;
    table.keyF4(key);
    ASSERT_TRUE(table.isDropDownOpen());
    // The second entry was picked with the mouse, so the list comes up with index 1 highlighted,
    // and one step up leads to index 0.
    EXPECT_EQ(table.getDropDownHighlightedItem(), 1);
    table.keyUp(key);
    table.keyEnter(key);
    EXPECT_EQ(cell(table, 0, u"identityemployeeno"), table.getColumn(2)->lookupEntries[0].name.toUtf8());
    EXPECT_EQ(changes.count, 3);
    table.keyF4(key);
    table.keyEscape(key);
    EXPECT_FALSE(table.isDropDownOpen());

    // Near the bottom with three entries the list opens above the cell, three rows high.
    sql("INSERT INTO Employee(tyxuid, employeeno, firstname, lastname, isactive) VALUES('e3','3','Cy','Day','Y')");
    ASSERT_TRUE(table.setLookupColumn(u"identityemployeeno", u"Employee", u"employeeno", u"firstname"));
    // The height is the sum of the top margin, the header, its gap, seven rows and 8 pixels. A
    // list of three rows has no room under the last row but enough above it.
    place(table, 600, 6 + textHeight + textHeight / 5 + 2 + 7 * (textHeight + 2) + 8);
    paintTable(table);
    const int lastSlot = static_cast<int>(table.getLastVisibleRow() - table.getFirstVisibleRow());
    // At least three rows have to lie above the pressed one, or the list would not fit there
    // either.
    ASSERT_GE(lastSlot, 3);
    const tyxRect& bottomRow = table.getRowRectangles()[static_cast<std::size_t>(lastSlot)];
    // lookup refers to the column's own header area, so it already gives the position from the
    // paint just done.
    button = at(lookup.getRight() - 5, bottomRow.y + bottomRow.height / 2);
    table.mousePressed(button);
    ASSERT_TRUE(table.isDropDownOpen());
    paintTable(table);
    EXPECT_EQ(table.getDropDownArea().height, 3 * (textHeight + 2));
    // The list ends just above the row and leaves the edited cell in view.
    EXPECT_EQ(table.getDropDownArea().getBottom(), bottomRow.y - 2);
    // Focus loss closes the list and ends editing.
    FocusEvent lost;
    table.focusLost(lost);
    EXPECT_FALSE(table.isDropDownOpen());
    EXPECT_FALSE(table.isEditing());
}

} // namespace

namespace {

// The exports write the visible columns only, a password as its mask, look-ups as codes.
TEST_F(TableTest, ExportsWriteVisibleColumnsOnlyAndMaskThePassword)
{
    // The same open table is exported twice, as piped text and as a workbook. The expected values
    // follow from the customer's number n: name Firstn, code n, balance n.5.
    addCustomers(3);
    tyxTable table;
    table.addColumn(u"firstname", u"First", 1, 0, false, tyxTable::textType);
    table.addColumn(u"tyxuid", u"Key", 1, 0, false, tyxTable::textType, u"", 9, 2, tyxColor(), tyxColor(), false);
    table.addColumn(u"identityemployeeno", u"Employee", 1, 0, false, tyxTable::lookupType);
    table.addColumn(u"pin", u"Pin", 1, 0, false, tyxTable::passwordType);
    table.addColumn(u"balance", u"Balance", 1, 2, false, tyxTable::numberType);
    ASSERT_TRUE(table.openTable(u"Customer", false));
    ASSERT_TRUE(table.setLookupColumn(u"identityemployeeno", u"Employee", u"employeeno", u"firstname"));
    place(table);
    const std::string out = (folder / "out").string();
    std::filesystem::create_directories(out);

    // The export asks two questions, first for the folder and then whether to open it, and the
    // answers are taken in that order.
    native::pushModalAnswer({1, out}); // the folder
    native::pushModalAnswer({2, ""});  // do not open it
    table.exportToPipeText();
    std::ifstream in(out + "/TableData_Piped.txt", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::u16string text;
    // The file holds two bytes for each character, the low one first. Reading through unsigned
    // char keeps bytes above 127 from spreading their sign into the high half.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                             static_cast<unsigned char>(bytes[i + 1]) << 8));
    // The balance is written as stored, 0.5, and not with the two decimals shown on screen. Lines
    // end in a carriage return and a line feed, the last one too.
    EXPECT_EQ(tyxString(text.c_str()).toUtf8(), "First|Employee|Pin|Balance\r\nFirst0|0|****|0.5\r\n"
                                                "First1|1|****|1.5\r\nFirst2|2|****|2.5\r\n");

    native::pushModalAnswer({1, out});
    native::pushModalAnswer({2, ""});
    table.exportToExcel();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), "Export completed: 1 file(s) exported to folder: " + out + "/");
    tyxExcel book;
    ASSERT_TRUE(book.load(utf8ToWide(out + "/output_1.xlsx")));
    const tyxString sheet = book.getSheetName(0);
    EXPECT_EQ(book.getColumnCount(sheet), 4);
    // The heading row plus three customers.
    EXPECT_EQ(book.getRowCount(sheet), 4);
    tyxString value;
    // Row and column count from 0, and row 0 holds the headings. Row 3 is therefore customer 2,
    // with a balance of 2.5.
    book.getCellText(value, sheet, 2, 2);
    EXPECT_EQ(value.toUtf8(), "****");
    book.getCellText(value, sheet, 3, 3);
    EXPECT_EQ(value.toUtf8(), "2.5"); // a number column is a numeric cell
    book.getCellText(value, sheet, 0, 1);
    EXPECT_EQ(value.toUtf8(), "Employee");
}

// The table's workbook cells by their column types, as a spreadsheet program reads them.
TEST_F(TableTest, ExportedCellsKeepTheirColumnsTypes)
{
    addCustomers(3);
    tyxTable table;
    // The tag in the caption stands for a line break, and the workbook has to hold a real one; the
    // reader gives it back as a backslash and an n.
    table.addColumn(u"firstname", u"First<br>name", 1, 0, false, tyxTable::textType);
    table.addColumn(u"birthday", u"Born", 1, 0, false, tyxTable::dateType);
    table.addColumn(u"balance", u"Balance", 1, 2, false, tyxTable::amountType);
    table.addColumn(u"lastupdatedate", u"Changed", 1, 0, false, tyxTable::timestampType);
    table.addColumn(u"phone", u"Phone", 1, 0, false, tyxTable::phoneType, u"(###) ###-####");
    table.addColumn(u"isactive", u"Active", 1, 0, false, tyxTable::checkType);
    ASSERT_TRUE(table.openTable(u"Customer", false));
    place(table);
    const std::string out = (folder / "out").string();
    std::filesystem::create_directories(out);
    native::pushModalAnswer({1, out});
    native::pushModalAnswer({2, ""}); // do not open it
    table.exportToExcel();
    // Reading the file with another library catches cells that tyxExcel would accept from itself
    // but that a spreadsheet would take for another type.
    const ReadBooks books = readWithOpenpyxl({out + "/output_1.xlsx"});
    ASSERT_EQ(books.error, "");
    ASSERT_EQ(books.files.size(), 1u);
    const ReadFile& file = books.files[0];
    EXPECT_EQ(file.at(1, 1).value, "First\\nname");
    double sum = 0;
    // This reader counts from 1, so the data starts at row 2 and row r holds customer r - 2. For r
    // = 3 that is First1, 1.5 and the second day of January.
    for (int r = 2; r <= 4; ++r) {
        SCOPED_TRACE(r);
        const std::string n = std::to_string(r - 2);
        // Dates must arrive as dates and the amount as a number. The phone stays text without its
        // mask, and the check column is the text Y.
        const std::string cells[] = {"text First" + n, "datetime 2000-01-0" + std::to_string(r - 1) + "T00:00:00",
                                     "number " + n + ".5", "datetime 2026-12-01T00:00:00", "text 555000" + n, "text Y"};
        for (int c = 1; c <= 6; ++c)
            EXPECT_EQ(file.at(r, c).kind + " " + file.at(r, c).value, cells[c - 1]);
        sum += std::stod(file.at(r, 3).value);
    }
    // 0.5 + 1.5 + 2.5. A sum like this works in a spreadsheet only if the cells are numbers.
    EXPECT_DOUBLE_EQ(sum, 4.5);
}

// The table menu behind the small button runs the export the user picks.
TEST_F(TableTest, TheTableMenuRunsTheChosenExport)
{
    addCustomers(2);
    tyxTable table;
    addDashboardColumns(table);
    ASSERT_TRUE(table.openTable(u"Customer", false));
    place(table);
    paintTable(table);
    // The first answer picks the menu item, the second cancels the folder prompt which that item
    // opens.
    native::pushModalAnswer({tyxTable::exportPipeCommand, {}});
    native::pushModalAnswer({2, ""}); // the folder prompt cancelled
    MouseEvent press = centre(table.getMenuButtonArea());
    table.mousePressed(press);
    // Both answers are gone, so the export really started, and the empty boxes show that a
    // cancelled export reports nothing.
    EXPECT_EQ(native::pendingModalAnswers(), 0);
    EXPECT_TRUE(boxes.empty());
}

} // namespace

namespace {

// Printing walks every row and every column through the generic report, onto "PDF".
TEST_F(TableTest, PrintsEveryRowAndColumnOverPagesWithThePasswordMasked)
{
    // Points the application's folders at the test's own, so the printer record saved below and
    // the print itself stay inside it.
    const tyxString data = utf8ToWide(folder.string());
    theApplication().initFolders(data, data + u"/images", data + u"/VexaRetail.ini");
    // Deep top and bottom margins leave room for about twenty rows a page.
    tyxPrinterRecord reports;
    reports.resetToDefaults();
    reports.kind = tyxPrinterRecord::reportKind;
    reports.printerName = u"PDF";
    reports.marginTop = 20;
    reports.marginBottom = 20;
    // The record has to be saved before print is called, since the margins and the printer reach
    // the report through the stored printers.
    ASSERT_TRUE(tyxPrinterRecordManager().savePrinters({reports}));

    addCustomers(30);
    tyxTable table;
    table.setTitle(u"Customer List");
    table.addColumn(u"firstname", u"First", 2, 0, false, tyxTable::textType);
    table.addColumn(u"identityemployeeno", u"Employee", 2, 0, false, tyxTable::lookupType);
    table.addColumn(u"pin", u"Pin", 1, 0, false, tyxTable::passwordType);
    table.addColumn(u"birthday", u"Born", 2, 0, false, tyxTable::dateType);
    // The last argument makes this a totals column, whose cells are expected to come out empty
    // further down.
    table.addColumn(u"balance", u"Total", 1, 2, false, tyxTable::numberType, u"", 9, 2, tyxColor(), tyxColor(), true,
                    0, 0, 1, true);
    table.addColumn(u"tyxuid", u"Key", 1, 0, false, tyxTable::textType, u"", 9, 2, tyxColor(), tyxColor(), false);
    TableSelections selections;
    table.setSelectionHandler(&selections);
    ASSERT_TRUE(table.openTable(u"Customer", false));
    ASSERT_TRUE(table.setLookupColumn(u"identityemployeeno", u"Employee", u"employeeno", u"firstname+lastname"));
    place(table);

    native::pushModalAnswer({1, "PDF"});
    ASSERT_TRUE(table.print());
    // The current row is 0 before the walk, so 30 rows mean 29 changes. The row is not put back
    // afterwards, as the next check shows.
    EXPECT_EQ(selections.count, 29); // the walk moves the current row through every row
    EXPECT_EQ(table.getCurrentRow(), 29);
    std::vector<std::filesystem::path> prints;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "prints"))
        prints.push_back(entry.path());
    // One print makes one file. The check also protects the access to the first entry that
    // follows.
    ASSERT_EQ(prints.size(), 1u);
    const std::string pdf = prints[0].string();
    // The loop below reads pages 1 and 2 by number, so any other count has to stop the test here.
    ASSERT_EQ(pdfReader::pageCount(pdf), 2);
    // If this environment variable names a path, the PDF is copied there to be looked at after the
    // run.
    if (const char* keep = std::getenv("VEXA_KEEP_TABLE_PRINT"))
        std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
    std::string all;
    for (int page = 1; page <= 2; ++page) {
        const std::string text = pdfReader::pageText(pdf, page);
        // The title and the column headings are repeated on both pages, as is the day's date
        // below.
        for (const char* expected : {"Customer List", "First", "Employee", "Pin", "Born", "Total"})
            EXPECT_NE(text.find(expected), std::string::npos) << expected << " on page " << page;
        EXPECT_NE(text.find(formatDateForDisplay(todayYYYYMMDD()).toUtf8()), std::string::npos);
        all += text;
    }
    EXPECT_NE(all.find("First0"), std::string::npos);
    EXPECT_NE(all.find("First29"), std::string::npos);
    EXPECT_NE(all.find("Administrator"), std::string::npos);
    EXPECT_NE(all.find("Ann Lee"), std::string::npos);
    // Customer n was born on day n + 1 of January, so this is customer 4, with the date in its
    // display form.
    EXPECT_NE(all.find("01/05/2000"), std::string::npos);
    EXPECT_NE(all.find("****"), std::string::npos);
    // The stored PINs begin with a small "pin". The search minds the case, so the heading "Pin"
    // does not set it off.
    EXPECT_EQ(all.find("pin"), std::string::npos);   // never the password
    // Customer 12 has this balance and the key searched for next, so both would be found if those
    // columns were printed.
    EXPECT_EQ(all.find("12.5"), std::string::npos);  // a totals column prints empty
    EXPECT_EQ(all.find("c12"), std::string::npos);   // a hidden column has no width

    // A cancelled print dialog prints nothing and asks only once.
    native::pushModalAnswer({0, ""});
    EXPECT_FALSE(table.print());
    EXPECT_EQ(native::pendingModalAnswers(), 0);
}

// The table fills its area once per paint (its own paint, not the base's too; the part
// left of where a scroll bar goes is counted), and its pixels do not depend on what was there: with and without a scroll bar and a title.
TEST_F(TableTest, FillsItsAreaOnceWithPixelsIndependentOfWhatWasUnder)
{
    addCustomers(60);
    struct Case {
        const char* name;
        int height;
        bool title;
    };
    const Case cases[] = {{"every row fits", 600, false}, {"a scroll bar beside the rows", 300, false},
                          {"a title strip", 300, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tyxTable table;
        addDashboardColumns(table);
        if (c.title)
            table.setTitle(u"Customers");
        ASSERT_TRUE(table.openTable(u"Customer", false));
        place(table, 600, c.height);
        // The checked paints below should find the layout settled, so that they differ in nothing
        // but the colour underneath.
        table.paintAll(&drawable); // the first paint lays the rows out
        tyxRect rows = table.getBounds();
        // The scroll bar paints its own strip, so a fill that stops short of it still counts as
        // covering the whole area.
        rows.width -= tyxComponent::scrollBarWidth;
        AreaPaintCheck check(big, table.getBounds(), rows);
        const auto overWhite = check.paintOver(native::Color{255, 255, 255}, [&] { table.paintAll(&drawable); });
        EXPECT_EQ(check.wholeFills, 1);
        // The same paint over a strongly different colour: a pixel the table leaves untouched
        // would come out white in one picture and magenta in the other.
        const auto overMagenta = check.paintOver(native::Color{255, 0, 255}, [&] { table.paintAll(&drawable); });
        EXPECT_EQ(check.wholeFills, 1);
        // -1 means that no pixel differs.
        EXPECT_EQ(AreaPaintCheck::firstDifference(overWhite, overMagenta), -1);
    }
}

} // namespace
