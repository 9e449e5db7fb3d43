/*
 * Checks a grid made of sections, columns, fields and cells: how its rows are numbered, paged and
 * selected, which clicks send commands, and what it prints. All columns of a section share one
 * list of rows, and row numbers are positions in that list, so adding a cell can shift the rows of
 * later columns. The listener logs commands for the tests to compare. Clicks need a paint first,
 * since they aim at bounds taken from the grid.
 */
#include "WidgetFixture.h"

#include "framework/ui/tyxFont.h"
#include "framework/widgets/tyxMultiGrid.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>
#include "tests/support/PdfReader.h"

namespace {

const tyxColor blue(51, 102, 152);
const tyxColor white(255, 255, 255);

// One logged call. Comparing kind tells a command of the column header or a double click from one
// sent by a button inside a cell.
struct Command {
    std::string kind; // "grid" or "row"
    std::string name;
    std::string caption;
    int columnId;
    // The row's position in its section; Add is sent with -1 because it concerns no existing row.
    int row;
};

class Listener : public tyxMultiGridListener {
public:
    void onGridCommand(int gridId, const tyxString& command, const tyxString& caption, int columnId, int row) override
    {
        // Stored as plain strings, so the entries stay readable after the call has ended.
        calls.push_back(Command{"grid", command.toUtf8(), caption.toUtf8(), columnId, row});
        lastGridId = gridId;
    }
    void onGridRowCommand(int gridId, const tyxString& field, const tyxString& caption, int columnId,
                          int row) override
    {
        calls.push_back(Command{"row", field.toUtf8(), caption.toUtf8(), columnId, row});
        lastGridId = gridId;
    }
    std::vector<Command> calls;
    int lastGridId = 0;
};

using pdfReader::runOutput;

class MultiGrid : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        // The font is set before measuring, because the height of the window is worked out from
        // rowHeight. Measured in another font, the page might not hold ten rows.
        drawable.setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
        rowHeight = drawable.getTextHeight(u"W") + 8;
        // Ten rows fit under the 20-pixel top reserve and above the bottom reserve.
        host(grid, 0, 0, 400, 20 + 10 * rowHeight + rowHeight + 24 + 3);
        grid.setListener(&listener);
    }
    // One section with a list of fields Item, Amount and a Pay button, and `cells` cells.
    int list(int cells, int showButtons = 1)
    {
        // The header is row 0 and the caption row 1, so cell i ends up at row i + 2.
        const int section = grid.addSection(1);
        const int column = grid.addColumn(section, u"Repairs", 1, 1, 1, blue, white);
        grid.addColumnField(column, u"Item", 0, 2, 1);
        grid.addColumnField(column, u"Amount", 2, 1, 1);
        grid.addColumnField(column, u"Pay", 0, 1, tyxMultiGrid::buttonKind);
        for (int i = 0; i < cells; ++i) {
            // The returned row is needed straight away: values are stored by column id and row.
            const int row = grid.addCell(column, 0, showButtons);
            // The field names differ in case from those declared above and must still match. Cell
            // 2 gets "Screen 2" and "12.00", which the print test looks for.
            grid.setCellValue(column, row, u"item", tyxString(u"Screen ") + tyxString::fromInt(i));
            grid.setCellValue(column, row, u"AMOUNT", tyxString::fromInt(10 + i) + u".00");
        }
        return column;
    }
    // Returns a reference into the grid's own data, so fetch it again after rows are added or
    // removed.
    const tyxMultiGridRow& row(int r, int section = 0)
    {
        return grid.getSections().at(static_cast<std::size_t>(section)).rows.at(static_cast<std::size_t>(r));
    }
    const tyxMultiGridField& field(int k, int section = 0, int column = 0)
    {
        return grid.getSections()[static_cast<std::size_t>(section)]
            .columns[static_cast<std::size_t>(column)]
            .fields[static_cast<std::size_t>(k)];
    }

    tyxMultiGrid grid;
    Listener listener;
    int rowHeight = 0;
};

TEST_F(MultiGrid, PagesThroughTwentyFiveRowsTenAtATime)
{
    list(23); // header, caption and 23 cells
    paint();
    ASSERT_EQ(grid.getRowsPerPage(), 10);
    EXPECT_EQ(grid.getPageText().toUtf8(), "Page 1 of 3");
    EXPECT_EQ(row(0).bounds.y, 20) << "no title: the rows start 20 below the top";
    focus();
    struct Step {
        int key;
        int first;
        const char* page;
    };
    // With 25 rows and 10 to a page the last possible first row is 15. The keys give 1, 0, 15, 15
    // - 10 = 5, 15 and 14. A view that starts between two pages counts as the later one, so first
    // row 1 already reads page 2 and 14 reads page 3.
    const std::vector<Step> steps{
        {native::vk::down, 1, "Page 2 of 3"}, {native::vk::home, 0, "Page 1 of 3"},
        {native::vk::end, 15, "Page 3 of 3"}, {native::vk::prior, 5, "Page 2 of 3"},
        {native::vk::next, 15, "Page 3 of 3"}, {native::vk::up, 14, "Page 3 of 3"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.page);
        pressKey(step.key);
        paint();
        EXPECT_EQ(grid.getFirstVisibleRow(), step.first);
        EXPECT_EQ(grid.getPageText().toUtf8(), step.page);
    }
    // The last key left row 14 on top, and ten rows from there end at 23.
    EXPECT_EQ(grid.getLastVisibleRow(), 23);
    clickIn(grid.getFirstPageBounds());
    paint();
    EXPECT_EQ(grid.getFirstVisibleRow(), 0);
    // One wheel notch scrolls by a single row.
    wheel(100, 100, -120);
    EXPECT_EQ(grid.getFirstVisibleRow(), 1);
}

TEST_F(MultiGrid, ColumnsFieldsAndCellsKeepTheirRowOrder)
{
    const int left = grid.addSection(1);
    const int right = grid.addSection(1);
    EXPECT_EQ(grid.addColumn(5, u"Nowhere", 0, 0, 1, blue, white), -1) << "no such section";
    const int first = grid.addColumn(left, u"Repairs", 0, 0, 1, blue, white);
    EXPECT_EQ(first, 1) << "the refused column used no id";
    // Captions must be unique within a section, ignoring case; a repeated one is refused with -1.
    EXPECT_EQ(grid.addColumn(left, u"REPAIRS", 0, 0, 1, blue, white), -1);
    const int second = grid.addColumn(left, u"Airtime", 0, 0, 1, blue, white);
    EXPECT_GT(grid.addColumn(right, u"Repairs", 0, 0, 1, blue, white), second) << "another section may repeat it";
    EXPECT_EQ(grid.addColumnField(first, u"Item", 0, 1, 1), 0);
    // A repeated field is treated differently from a repeated column: the call returns the index
    // of the existing field, 0, and not -1.
    EXPECT_EQ(grid.addColumnField(first, u"ITEM", 2, 1, 1), 0);
    EXPECT_EQ(grid.addColumnField(99, u"Item", 0, 1, 1), -1);
    grid.addColumnField(second, u"Phone", 0, 1, 1);
    // Rows of the left section: header 1, caption 1, separator 2, header 2, caption 2.
    ASSERT_EQ(grid.getSections()[0].rows.size(), 5u);
    EXPECT_EQ(row(3).isHeader, 1);
    EXPECT_EQ(row(2).isSeparator, 1);

    const int tail = grid.addCell(second, 0, 0);
    EXPECT_EQ(tail, 5);
    paint();
    clickAt(100, row(5).bounds.y + 5);
    EXPECT_EQ(grid.getSelectedRow(), 5);
    // The new cell goes in at row 2, directly under its own column's caption. The second column's
    // cell moves from row 5 to 6, so tail + 1 is its position from here on.
    const int cell = grid.addCell(first, 0, 0); // before the second column's separator
    EXPECT_EQ(cell, 2);
    EXPECT_EQ(grid.getSelectedRow(), 6) << "the selection moves with its row";

    grid.setCellValue(first, cell, u"Item", u"Battery");
    // No field "ticket" was declared, yet the value is kept with the cell and can be read and
    // searched.
    grid.setCellValue(first, cell, u"ticket", u"T-17");
    grid.setCellValue(first, 0, u"Item", u"header"); // not a cell
    // The row belongs to the first column, so writing to it through the second must leave
    // "Battery" in place.
    grid.setCellValue(second, cell, u"Item", u"other column");
    tyxString value;
    grid.getCellValue(first, cell, u"ITEM", value);
    EXPECT_EQ(value.toUtf8(), "Battery");
    grid.getCellValue(first, cell, u"Ticket", value);
    EXPECT_EQ(value.toUtf8(), "T-17");
    grid.getCellValue(second, tail + 1, u"Phone", value);
    EXPECT_TRUE(value.isEmpty()) << "never set";
    int found = -1;
    EXPECT_TRUE(grid.findCell(first, u"ticket", u"T-17", &found));
    EXPECT_EQ(found, cell);
    EXPECT_TRUE(grid.findCell(second, u"Phone", u"", &found)) << "a missing line reads empty";
    EXPECT_EQ(found, tail + 1);
    int from = 0, to = 0;
    // The range covers the column's cells without header and caption. With one cell both ends are
    // 2.
    EXPECT_TRUE(grid.locateColumn(first, &from, &to));
    EXPECT_EQ(from, 2);
    EXPECT_EQ(to, 2);
    // Clearing also drops the selection, even though the selected row belonged to the other
    // column.
    grid.clearColumn(first);
    EXPECT_FALSE(grid.locateColumn(first, &from, &to));
    EXPECT_EQ(grid.getSelectedRow(), -1);
}

// Rows 2 and 3 are cells without buttons and row 4 has them. The Pay field has one set of bounds
// for the whole column, so the press takes x from the field and y from the row.
TEST_F(MultiGrid, ButtonsActOnlyWhereTheyAreShown)
{
    const int column = list(2, 0);
    grid.addCell(column, 0, 1);
    paint();
    const tyxMultiGridField& pay = field(2);
    const int x = pay.bounds.x + pay.bounds.width / 2;
    clickAt(x, row(2).bounds.y + 5); // a cell without buttons: nothing to press
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_EQ(grid.getSelectedRow(), 2) << "the press still selects";
    clickAt(x, row(4).bounds.y + 5);
    ASSERT_EQ(listener.calls.size(), 1u);
    EXPECT_EQ(listener.calls[0].kind, "row");
    EXPECT_EQ(listener.calls[0].name, "Pay");
    EXPECT_EQ(listener.calls[0].row, 4);
    EXPECT_EQ(listener.lastGridId, grid.getId());
}

TEST_F(MultiGrid, HeaderButtonsAndDoubleClicksSendCommands)
{
    const int column = list(2);
    paint();
    const tyxMultiGridColumn& repairs = grid.getSections()[0].columns[0];
    // An answer is queued before Edit is pressed with nothing selected; that press must send no
    // command.
    native::pushModalAnswer({1, {}});
    clickIn(repairs.editButtonBounds); // nothing selected yet
    EXPECT_TRUE(listener.calls.empty());
    clickIn(repairs.addButtonBounds);
    // Selects row 3, which the Edit button then reports. The double click further down needs no
    // such step and reports the row it hits, 2.
    clickAt(60, row(3).bounds.y + 5);
    clickIn(repairs.editButtonBounds);
    doubleClickAt(60, row(2).bounds.y + 5);
    ASSERT_EQ(listener.calls.size(), 3u);
    EXPECT_EQ(listener.calls[0].name, "Add");
    EXPECT_EQ(listener.calls[0].row, -1);
    EXPECT_EQ(listener.calls[1].name, "Edit");
    EXPECT_EQ(listener.calls[1].row, 3);
    EXPECT_EQ(listener.calls[1].columnId, column);
    EXPECT_EQ(listener.calls[2].name, "Edit");
    EXPECT_EQ(listener.calls[2].row, 2);
}

TEST_F(MultiGrid, PrintsTitleSectionsAndRowsToPdf)
{
    grid.setTitle(u"Customer Summary");
    list(3);
    const int other = grid.addSection(1);
    const int column = grid.addColumn(other, u"Payments", 0, 0, 1, blue, white);
    grid.addColumnField(column, u"Method", 0, 1, 1);
    // The inner addCell runs first and supplies the row that the value is written to.
    grid.setCellValue(column, grid.addCell(column, 0, 0), u"Method", u"Gift certificate");
    // Queued before print() is called, since the printing takes its choice of PDF from this
    // answer.
    native::pushModalAnswer({1, "PDF"});
    ASSERT_TRUE(grid.print());
    std::string pdf;
    // Keeps the path of the last entry found in the prints folder; it stays empty if nothing was
    // written, and the next check stops the test.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "prints"))
        pdf = entry.path().string();
    ASSERT_FALSE(pdf.empty());
    // The PDF is turned back into text that can be searched; error output is thrown away so it
    // cannot mix with it.
    const std::string text = runOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    for (const char* expected : {"Customer Summary", "Repairs", "Item", "Amount", "Screen 0", "Screen 2", "12.00",
                                 "Payments", "Gift certificate"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    EXPECT_LT(text.find("Screen 2"), text.find("Payments")) << "sections print one after the other";
    // Setting this environment variable to a path keeps a copy of the PDF for looking at by eye.
    if (const char* keep = std::getenv("VEXA_KEEP_PRINT"))
        std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);

    // A grid without sections returns false from print(), and no answer is queued for it.
    tyxMultiGrid empty;
    EXPECT_FALSE(empty.print()) << "nothing without sections";
}

} // namespace
