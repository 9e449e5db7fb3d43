/*
 * Checks a text grid through its public calls and, where layout or clipping matters, through
 * painting. Column widths are read back after a paint, cell defaults and padding come straight
 * from the stored rows, and row clipping shows in the pixels of a hosted grid. The tests using the
 * hosted grid add columns before rows and fill cells last.
 */
#include "WidgetFixture.h"

#include "framework/widgets/tyxTextGrid.h"

#include <vector>

namespace {

const tyxColor white(255, 255, 255);
const tyxColor black(0, 0, 0);

class TextGrid : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        host(grid, 0, 0, 400, 300);
    }
    tyxTextGrid grid;
};

TEST_F(TextGrid, ColumnWidthsFollowTheWeights)
{
    struct Case {
        int width;
        std::vector<int> weights;
        std::vector<int> widths;
    };
    // The widths share out the grid's width less 20: 420 leaves 400, so weights 1, 2, 1 give 100,
    // 200, 100. 310 leaves 290, and a third is cut to 96, with the 2 left over given to no column.
    const std::vector<Case> cases{
        {420, {1, 2, 1}, {100, 200, 100}},
        {310, {1, 1, 1}, {96, 96, 96}},
        {300, {0, 0}, {0, 0}}, // nothing drawn: the widths are never computed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        tyxTextGrid sized;
        sized.setSize(c.width, 100);
        for (int weight : c.weights)
            sized.addColumn(weight);
        sized.paint(&drawable, sized.getBounds());
        std::vector<int> widths;
        for (const TextGridColumn& column : sized.getColumns())
            widths.push_back(column.width);
        EXPECT_EQ(widths, c.widths);
    }
}

TEST_F(TextGrid, CellsArePaddedAndGetTheirBlanksAndFonts)
{
    grid.addColumn(1);
    grid.addColumn(1);
    grid.addColumn(1);
    grid.addRow(0);
    grid.setCell(0, 1, u"Left", 0, 0, 0, u"", 0, 0, white, black);
    grid.setCell(0, 2, u"Right", 2, 1, 0, u"Courier", 14, 1, white, black);
    // Row 1 and, below, column 3 are one past the end; such calls must add nothing, hence the size
    // checks.
    grid.setCell(1, 0, u"no row", 0, 0, 0, u"", 0, 0, white, black);
    grid.setCell(0, 3, u"no column", 0, 0, 0, u"", 0, 0, white, black);
    ASSERT_EQ(grid.getRows().size(), 1u);
    const std::vector<TextGridCell>& cells = grid.getRows()[0].cells;
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].fontName.toUtf8(), "Arial");
    EXPECT_EQ(cells[0].fontSize, 12) << "a cell never set";
    EXPECT_EQ(cells[1].text.toUtf8(), " Left");
    EXPECT_EQ(cells[1].fontSize, 10);
    EXPECT_EQ(cells[2].text.toUtf8(), "Right ");
    EXPECT_EQ(cells[2].fontName.toUtf8(), "Courier");
}

TEST_F(TextGrid, RowsPassingTheBottomAreNotDrawn)
{
    grid.setSize(400, 100); // inner 80 high, from y 10
    grid.addColumn(1);
    const tyxColor green(0, 160, 0);
    // The inner area ends at y 90. The first row fills 10 to 50, while the second would run from
    // 50 to 100.
    for (int height : {40, 50, 10}) {
        const int row = grid.addRow(height);
        grid.setCell(row, 0, u"", 0, 0, 0, u"", 0, 0, green, black);
    }
    paint();
    EXPECT_EQ(at(200, 30), (native::Color{0, 160, 0})) << "the first row";
    EXPECT_NE(at(200, 70), (native::Color{0, 160, 0})) << "the second would end at 100";
    EXPECT_NE(at(200, 85), (native::Color{0, 160, 0})) << "nor is the third drawn";
}

} // namespace
