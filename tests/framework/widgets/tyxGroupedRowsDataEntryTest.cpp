/*
 * Drives a grouped rows sheet through painting, mouse presses and keys, then reads its state back
 * to check typing, Tab and arrow moves, paging, row nesting, key lookup and reloads. The fixture
 * hosts one sheet and sends its change events to a recorder that keeps copies. Most tests fill the
 * sheet with build(), paint it, and press cells whose position comes from the sheet's own row and
 * column bounds. Rows are named in two ways that must not be mixed: ids returned by addRow go to
 * the cell and property calls, while presses and getCurrentRow use the position in getRows.
 */
#include "WidgetFixture.h"

#include "framework/ui/tyxDataChangeHandler.h"
#include "framework/widgets/tyxGroupedRowsDataEntry.h"

#include <string>
#include <vector>

namespace {

const tyxColor grey(200, 200, 200);
const tyxColor black(0, 0, 0);

class ChangeRecorder : public tyxDataChangeHandler {
public:
    // The event arrives by reference, so a copy is stored and the tests can read it after the
    // sheet has finished with the original.
    void dataChanged(ChangeEvent& event) override { events.push_back(event); }
    std::vector<ChangeEvent> events;
};

class GroupedRows : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        host(sheet, 0, 0, 400, 300);
        sheet.setDataChangeHandler(&changes);
    }
    // Columns Gallons (editable), Price (read only) and Amount (editable); a group row
    // "Tanks" holding two data rows, then a top-level row.
    void build()
    {
        // The <BR> splits the caption into two lines; RowsNestAndKeepTheirProperties relies on the
        // second one being "Sold".
        sheet.addColumn(u"Gallons", u"Gallons<BR>Sold", 1, 6, 100);
        sheet.addColumn(u"Price", u"Price", 0, 6, 100);
        sheet.addColumn(u"Amount", u"Amount", 1, 6, 100);
        // Parent 0 means top level, and the returned id is what the next two rows pass as their
        // parent. The resulting positions are Tanks 0, Regular 1, Premium 2 and Store 3, which the
        // presses below depend on.
        tanks = sheet.addRow(u"T", u"Tanks", 0, grey, black);
        regular = sheet.addRow(u"R", u"Regular", tanks, grey, black);
        premium = sheet.addRow(u"P", u"Premium", tanks, grey, black);
        store = sheet.addRow(u"S", u"Store", 0, grey, black);
        // The column key is spelled in other cases on purpose: both values must still reach the
        // Gallons column, where the tests read back "20" and "30".
        sheet.setCellText(regular, u"gallons", u"20");
        sheet.setCellText(premium, u"GALLONS", u"30");
    }
    // Takes positions, not row ids. The row's bounds give the height of the press and the column's
    // bounds give its left-right place, so the tests paint first and press afterwards.
    void pressCell(int rowIndex, int column)
    {
        const tyxRect& row = sheet.getRows().at(static_cast<std::size_t>(rowIndex)).bounds;
        const tyxRect& cell = sheet.getColumns().at(static_cast<std::size_t>(column)).bounds;
        clickAt(cell.x + cell.width / 2, row.y + row.height / 2);
    }
    // Takes a row id, unlike pressCell. The key and caption that getRowValues also hands out are
    // dropped.
    std::string cell(int rowId, const char16_t* column)
    {
        tyxString key, caption, text;
        sheet.getRowValues(rowId, column, key, caption, text);
        return text.toUtf8();
    }
    // Builds the event for calling keyTab directly, which lets a test see the return value: 1 when
    // the sheet used the key, 0 when it did not.
    KeyEvent tab(bool shift = false)
    {
        KeyEvent event;
        event.shiftDown = shift ? 1 : 0;
        return event;
    }

    tyxGroupedRowsDataEntry sheet;
    ChangeRecorder changes;
    // Row ids, filled in by build(). Tests that don't call it must not use them, since 0 is also
    // the parent value for a top-level row.
    int tanks = 0, regular = 0, premium = 0, store = 0;
};

// The first character typed after a press replaces the old "20" and later ones append, giving "1",
// "1." and "1.5". The second point is refused, so four keys raise three events.
TEST_F(GroupedRows, TypingReplacesAFreshCellThenAppends)
{
    build();
    paint();
    focus();
    pressCell(1, 0);
    ASSERT_EQ(sheet.getCurrentRow(), 1);
    type("1.5.");
    EXPECT_EQ(cell(regular, u"Gallons"), "1.5");
    ASSERT_EQ(changes.events.size(), 3u) << "the refused point raises nothing";
    EXPECT_EQ(changes.events[0].text.toUtf8(), "Gallons");
    // value1 carries the row id, not the position 1 that was pressed.
    EXPECT_EQ(changes.events[0].value1, regular);
    EXPECT_EQ(changes.events[0].value2, 0);
    EXPECT_EQ(changes.events[0].getSourceId(), sheet.getId());
    type("x");
    EXPECT_EQ(changes.events.size(), 3u) << "a letter changes nothing";

    struct Case {
        const char* what;
        bool pressAgain;
        int key;
        const char* left;
    };
    // A first press leaves the cell fresh, so either delete key clears it whole. A second press on
    // the same cell puts editing at the end of "30": backspace takes the 0, and delete finds
    // nothing after it.
    const std::vector<Case> cases{
        {"backspace on a fresh cell empties it", false, native::vk::back, ""},
        {"backspace after a second press removes one", true, native::vk::back, "3"},
        {"delete on a fresh cell empties it", false, native::vk::deleteKey, ""},
        {"delete after a second press does nothing", true, native::vk::deleteKey, "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case changes the cell, so the text is put back to "30" before the next one starts.
        sheet.setCellText(premium, u"Gallons", u"30");
        pressCell(0, 0); // somewhere else first, so the next press selects afresh
        pressCell(2, 0);
        if (c.pressAgain)
            pressCell(2, 0);
        pressKey(c.key);
        EXPECT_EQ(cell(premium, u"Gallons"), c.left);
    }
}

// Positions walked as (row, column): (1,0), (1,2), (2,0), back to (1,2), then (2,0), (2,2), (3,0),
// (3,2). Column 1 is read only and row 0 is a group row, so neither is ever a stop.
TEST_F(GroupedRows, TabWalksTheEditableCellsOfDataRows)
{
    build();
    paint();
    focus();
    pressCell(1, 0);
    KeyEvent forward = tab();
    EXPECT_EQ(sheet.keyTab(forward), 1);
    EXPECT_EQ(sheet.getCurrentColumn(), 2) << "the read-only column is skipped";
    EXPECT_EQ(sheet.keyTab(forward), 1);
    EXPECT_EQ(sheet.getCurrentRow(), 2);
    EXPECT_EQ(sheet.getCurrentColumn(), 0);
    KeyEvent backward = tab(true);
    EXPECT_EQ(sheet.keyTab(backward), 1);
    EXPECT_EQ(sheet.getCurrentRow(), 1);
    EXPECT_EQ(sheet.getCurrentColumn(), 2);
    EXPECT_EQ(sheet.keyTab(forward), 1);
    EXPECT_EQ(sheet.keyTab(forward), 1);
    EXPECT_EQ(sheet.keyTab(forward), 1);
    EXPECT_EQ(sheet.getCurrentRow(), 3);
    EXPECT_EQ(sheet.keyTab(forward), 1);
    // The refused Tab leaves the current cell at (3,2), which is why the Up key that follows lands
    // on (2,2).
    EXPECT_EQ(sheet.keyTab(forward), 0) << "the last cell leaves the grid";
    pressKey(native::vk::up);
    EXPECT_EQ(sheet.getCurrentRow(), 2) << "up skips to the data row above in the same column";
    EXPECT_EQ(sheet.getCurrentColumn(), 2);

    // A separate sheet with one row and one editable column, so Tab has no other cell to go to. It
    // is not hosted in the window, so it is painted and pressed by calling its methods directly.
    tyxGroupedRowsDataEntry single;
    single.addColumn(u"A", u"A", 1, 6, 100);
    single.addColumn(u"B", u"B", 0, 6, 100);
    single.addRow(u"1", u"One", 0, grey, black);
    single.setSize(400, 300);
    single.paint(&drawable, single.getBounds());
    MouseEvent press;
    press.x = single.getColumns()[0].bounds.x + 5;
    press.y = single.getRows()[0].bounds.y + 5;
    single.mousePressed(press);
    ASSERT_EQ(single.getCurrentColumn(), 0);
    EXPECT_EQ(single.keyTab(forward), 0) << "one editable column: the key is not used";
}

// Paging moves the view without carrying the current cell along: the position becomes -1 while the
// first visible row grows. Home then brings the view back to row 0.
TEST_F(GroupedRows, PagingClearsTheCurrentCell)
{
    sheet.addColumn(u"Qty", u"Qty", 1, 6, 100);
    // Forty rows are more than the 300-pixel sheet can show, so there is something to page
    // through.
    for (int i = 0; i < 40; ++i)
        sheet.addRow(tyxString::fromInt(i), tyxString(u"Row ") + tyxString::fromInt(i), 0, grey, black);
    paint();
    focus();
    pressCell(0, 0);
    pressKey(native::vk::down);
    EXPECT_EQ(sheet.getCurrentRow(), 1);
    EXPECT_EQ(sheet.getCurrentColumn(), 0);
    pressKey(native::vk::next);
    EXPECT_EQ(sheet.getCurrentRow(), -1);
    EXPECT_GT(sheet.getFirstVisibleRow(), 0);
    pressKey(native::vk::home);
    EXPECT_EQ(sheet.getFirstVisibleRow(), 0);
}

// After the reload a new row sits at position 3 again. If the old current position survived
// removeAllRows, the typed 7 would land in "Oil", a row the user never pressed.
TEST_F(GroupedRows, AReloadLeavesNoCurrentCellBehind)
{
    build();
    paint();
    focus();
    pressCell(3, 0);
    ASSERT_EQ(sheet.getCurrentRow(), 3);
    sheet.removeAllRows();
    const int first = sheet.addRow(u"A", u"Diesel", 0, grey, black);
    sheet.addRow(u"B", u"Kerosene", 0, grey, black);
    sheet.addRow(u"C", u"Propane", 0, grey, black);
    const int fourth = sheet.addRow(u"D", u"Oil", 0, grey, black);
    paint();
    // Typed without a press after the reload, so no cell is current and no change event may be
    // raised.
    type("7");
    EXPECT_EQ(cell(fourth, u"Gallons"), "") << "the number went nowhere";
    EXPECT_EQ(cell(first, u"Gallons"), "");
    EXPECT_TRUE(changes.events.empty());
    EXPECT_EQ(sheet.getCurrentRow(), -1);
}

TEST_F(GroupedRows, RowsNestAndKeepTheirProperties)
{
    build();
    // Giving Premium a child turns it into a group row, although it already held a cell text.
    const int grandchild = sheet.addRow(u"G", u"Premium plus", premium, grey, black);
    // A later child goes behind the parent's whole subtree, so Diesel follows the grandchild
    // rather than Premium.
    const int third = sheet.addRow(u"X", u"Diesel", tanks, grey, black);
    // No row has the id 999; the row is still added, at the end and on level 0.
    const int orphan = sheet.addRow(u"O", u"Orphan", 999, grey, black);
    std::vector<int> order;
    for (const tyxGroupedRow& row : sheet.getRows())
        order.push_back(row.id);
    EXPECT_EQ(order, (std::vector<int>{tanks, regular, premium, grandchild, third, store, orphan}));
    EXPECT_EQ(sheet.getRows()[2].hasChildren, 1);
    EXPECT_EQ(sheet.getRows()[6].level, 0);
    std::vector<int> data;
    // Rows with children are left out, so Tanks and Premium are missing from this list.
    sheet.getDataRowIds(data);
    EXPECT_EQ(data, (std::vector<int>{regular, grandchild, third, store, orphan}));
    EXPECT_FALSE(sheet.setCellText(premium, u"Gallons", u"1")) << "a group row has no cells";

    // Property names ignore case, so the second call overwrites the first value and the row keeps
    // a single property. An unknown row id is refused.
    EXPECT_TRUE(sheet.setRowProperty(regular, u"TankKey", u"first"));
    EXPECT_TRUE(sheet.setRowProperty(regular, u"tankkey", u"second"));
    EXPECT_FALSE(sheet.setRowProperty(999, u"TankKey", u"x"));
    tyxString value;
    ASSERT_TRUE(sheet.getRowProperty(regular, u"TANKKEY", value));
    EXPECT_EQ(value.toUtf8(), "second");
    EXPECT_EQ(sheet.getRows()[1].properties.size(), 1u);
    int found = 0;
    EXPECT_TRUE(sheet.findRowIdByKey(u"s", &found));
    EXPECT_EQ(found, store);
    ASSERT_EQ(sheet.getColumns()[0].captionLines.size(), 2u);
    EXPECT_EQ(sheet.getColumns()[0].captionLines[1].toUtf8(), "Sold");
}

// The four columns ask for 100 pixels and are drawn 92 wide. They are placed against the right
// side: the last one starts at 5 + 599 - 92 = 512.
TEST_F(GroupedRows, ColumnsShareTheRightPartAndASheetWithoutColumnsPaints)
{
    tyxGroupedRowsDataEntry wide;
    wide.setSize(610, 300); // 600 pixels inside
    for (int i = 0; i < 4; ++i)
        wide.addColumn(tyxString::fromInt(i), u"C", 1, 6, 100);
    wide.addRow(u"1", u"One", 0, grey, black);
    wide.paint(&drawable, wide.getBounds());
    for (const tyxGroupedRowsColumn& column : wide.getColumns())
        EXPECT_EQ(column.drawWidth, 92);
    EXPECT_EQ(wide.getColumns()[3].bounds.x, 5 + 599 - 92);

    // The fixture's sheet has had no columns added here, yet painting must still lay out the row
    // and count it as visible.
    sheet.addRow(u"1", u"Only captions", 0, grey, black);
    paint();
    EXPECT_EQ(sheet.getLastVisibleRow(), 0);
}

TEST_F(GroupedRows, KeysAreFoundIgnoringCaseAndTheFirstRowOfAKeyWins)
{
    build();
    const int first = sheet.addRow(u"Prod-a1", u"Oil", 0, grey, black);
    // Differs from the row before it only in case. Both rows are added, but a lookup by this key
    // returns the first.
    sheet.addRow(u"PROD-A1", u"Oil again", 0, grey, black);
    const int accented = sheet.addRow(u"\u00c9clair", u"Pastry", 0, grey, black);
    const int nested = sheet.addRow(u"N", u"Diesel", tanks, grey, black);
    const struct {
        const char16_t* key;
        int expected; // 0: not found
    } cases[] = {
        {u"prod-A1", first},      {u"PROD-A1", first}, {u"\u00c9CLAIR", accented},
        {u"\u00e9clair", 0},      // only A-Z fold
        {u"n", nested},           {u"r", regular},     {u"Prod-a", 0},
        {u"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(tyxString(c.key).toUtf8());
        int found = -1;
        // An expected id of 0 stands for "not found", so the return value is checked for every
        // case and the id only where there is one to compare.
        EXPECT_EQ(sheet.findRowIdByKey(c.key, &found), c.expected != 0);
        if (c.expected != 0) {
            EXPECT_EQ(found, c.expected);
        }
    }

    // The reload must drop the key lookup along with the rows; otherwise the old key would still
    // lead to a removed row's id.
    sheet.removeAllRows();
    int found = -1;
    EXPECT_FALSE(sheet.findRowIdByKey(u"prod-a1", &found)) << "a reload forgets the old keys";
    const int again = sheet.addRow(u"prod-A1", u"Oil", 0, grey, black);
    EXPECT_TRUE(sheet.findRowIdByKey(u"PROD-a1", &found));
    EXPECT_EQ(found, again);
}

TEST_F(GroupedRows, CellsReachTheirRowsAfterRowsWentInBetweenAndAfterAReload)
{
    build();
    // A child goes in before the top-level row "S": every row after it moved down one.
    const int diesel = sheet.addRow(u"D", u"Diesel", tanks, grey, black);
    EXPECT_TRUE(sheet.setCellText(store, u"Amount", u"5"));
    EXPECT_TRUE(sheet.setCellText(diesel, u"Amount", u"6"));
    const int last = sheet.addRow(u"L", u"Last", 0, grey, black);
    EXPECT_TRUE(sheet.setCellText(last, u"Amount", u"7"));
    // A parent id that is the new row's own goes to the end, as an unknown parent does.
    const int own = sheet.addRow(u"W", u"Own parent", last + 1, grey, black);
    EXPECT_EQ(own, last + 1);
    EXPECT_EQ(sheet.getRows().back().id, own);
    EXPECT_EQ(sheet.getRows().back().level, 0);
    // A "-" marks a row whose cells don't reach column 2. Tanks and the own-parent row never had a
    // text set, while Regular and Premium have an empty Amount because setting Gallons gave them
    // cells.
    std::vector<std::string> amounts;
    for (const tyxGroupedRow& row : sheet.getRows())
        amounts.push_back(row.cells.size() > 2 ? row.cells[2].toUtf8() : "-");
    EXPECT_EQ(amounts, (std::vector<std::string>{"-", "", "", "6", "5", "7", "-"}));
    EXPECT_EQ(cell(regular, u"Gallons"), "20");
    EXPECT_EQ(cell(premium, u"Gallons"), "30");

    sheet.removeAllRows();
    // Ids are not handed out again after a reload, so an id kept from before is refused instead of
    // reaching a new row. The columns stay, which is why Amount works for the fresh row.
    EXPECT_FALSE(sheet.setCellText(store, u"Amount", u"1")) << "an id of the rows before the reload";
    EXPECT_FALSE(sheet.setRowProperty(own, u"TankKey", u"x"));
    EXPECT_FALSE(sheet.setCellText(0, u"Amount", u"1"));
    const int fresh = sheet.addRow(u"F", u"Fresh", 0, grey, black);
    EXPECT_GT(fresh, own);
    EXPECT_TRUE(sheet.setCellText(fresh, u"Amount", u"8"));
    EXPECT_EQ(cell(fresh, u"Amount"), "8");
    EXPECT_FALSE(sheet.setCellText(fresh + 1, u"Amount", u"1")) << "no such row yet";
}

} // namespace
