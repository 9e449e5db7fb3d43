/*
 * Lays out table panels at sizes chosen for easy arithmetic and compares the resulting column, row
 * and child bounds with numbers worked out by hand. Columns, rows and children go in first, then
 * layoutChildren gets x, y, width and height, and the bounds are read after that call. One pixel
 * stays free between neighbouring columns or rows, so n columns share the width less n - 1.
 */
#include "WindowFixture.h"

#include "framework/ui/tyxTablePanel.h"

#include <vector>

namespace {

struct Axis {
    int size;     // requested width; negative fills
    // 0 means no cap: the fill in the first case grows to 399.
    int maxFill;  // cap of a filling column
};

struct LayoutCase {
    const char* name;
    int width;
    std::vector<Axis> columns;
    std::vector<int> expectedSizes;
    std::vector<int> expectedPositions; // empty: not checked
};

class TablePanelLayout : public WindowFixture {};

TEST_F(TablePanelLayout, ColumnsShareTheWidthAsDesigned)
{
    // 501 with three fills leaves 499 after two gaps: 166 each, and the pixel left over goes to
    // the first. 402 leaves 400: two fills stop at 50 and the uncapped one takes 300. 401 leaves
    // 400 for the 500 that two fixed columns ask for, so each shrinks to four fifths, 240 and 160,
    // and the second starts at 240 + 1.
    const std::vector<LayoutCase> cases = {
        {"fixed and fill", 500, {{100, 0}, {-1, 0}}, {100, 399}, {0, 101}},
        {"three fills", 500, {{-1, 0}, {-1, 0}, {-1, 0}}, {166, 166, 166}, {}},
        {"leftover pixel to the first fill", 501, {{-1, 0}, {-1, 0}, {-1, 0}}, {167, 166, 166}, {}},
        {"caps honoured beside an uncapped fill", 402, {{-1, 50}, {-1, 50}, {-1, 0}}, {50, 50, 300}, {}},
        {"caps ignored when every fill is capped", 401, {{-1, 50}, {-1, 50}}, {200, 200}, {}},
        {"fixed columns shrink in proportion", 401, {{300, 0}, {200, 0}}, {240, 160}, {0, 241}},
        {"the fill marker as a width fills", 300, {{2258, 0}, {100, 0}}, {199, 100}, {}},
    };
    for (const LayoutCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        tyxTablePanel panel;
        for (const Axis& column : entry.columns)
            panel.addColumn(column.size, column.maxFill);
        panel.addRow(20);
        panel.addRow(-1);
        panel.layoutChildren(0, 0, entry.width, 100);
        ASSERT_EQ(panel.getColumns().size(), entry.expectedSizes.size());
        for (std::size_t i = 0; i < entry.expectedSizes.size(); ++i) {
            EXPECT_EQ(panel.getColumns()[i].size, entry.expectedSizes[i]) << "column " << i;
            if (!entry.expectedPositions.empty()) {
                EXPECT_EQ(panel.getColumns()[i].position, entry.expectedPositions[i]) << "column " << i;
            }
        }
    }
}

TEST_F(TablePanelLayout, RowsFollowTheSameRulesWithInsets)
{
    tyxTablePanel panel;
    // The order is left, top, right, bottom. The column starts at 100 + 5 and keeps 200 - 5 - 7 =
    // 188; the first row starts at 50 + 10, the second at 60 + 30 + 1 = 91.
    panel.setInsets(5, 10, 7, 4);
    panel.addColumn(-1);
    panel.addRow(30);
    panel.addRow(-1);
    panel.layoutChildren(100, 50, 200, 145);
    // available = 145 - 1 - 4 - 10 = 130: the fill row gets 100.
    EXPECT_EQ(panel.getRows()[0].position, 60);
    EXPECT_EQ(panel.getRows()[0].size, 30);
    EXPECT_EQ(panel.getRows()[1].position, 91);
    EXPECT_EQ(panel.getRows()[1].size, 100);
    EXPECT_EQ(panel.getColumns()[0].position, 105);
    EXPECT_EQ(panel.getColumns()[0].size, 188);
}

TEST_F(TablePanelLayout, ChildrenGetTheirCellsClampedAndInputFieldsCapped)
{
    tyxTablePanel panel;
    panel.addColumn(100);
    panel.addColumn(-1);
    panel.addRow(40);
    panel.addRow(-1);
    RecordingComponent label(u"tyxLabel");
    RecordingComponent field(u"tyxTextField");
    RecordingComponent outside(u"tyxLabel");
    RecordingComponent spanning(u"tyxLabel");
    RecordingComponent hidden(u"tyxLabel");
    panel.add(&label, 0, 0);
    panel.add(&field, 1, 0);
    panel.add(&outside, 5, 1);
    // Column and row come first, then the column span and row span. Four columns from column 0 are
    // cut to the two that exist: 100 + 1 + 200 = 301.
    panel.add(&spanning, 0, 1, 4, 1);
    panel.add(&hidden, 0, 1);
    hidden.setVisible(0);
    panel.layoutChildren(0, 0, 301, 200);

    EXPECT_EQ(label.getHeight(), 40);
    EXPECT_EQ(field.getHeight(), 30) << "text fields stay at the top of a tall cell, 30 high";
    EXPECT_EQ(field.getX(), 101);
    EXPECT_EQ(field.getWidth(), 200);
    EXPECT_EQ(outside.getX(), 101) << "column 5 of two columns is the last column";
    EXPECT_EQ(outside.getWidth(), 200);
    EXPECT_EQ(spanning.getX(), 0);
    EXPECT_EQ(spanning.getWidth(), 301) << "a span covers the gap between its columns";
    EXPECT_EQ(hidden.getWidth(), 0);
}

TEST_F(TablePanelLayout, SingleFillCellGivesItsOnlyChildEverythingEvenHidden)
{
    tyxTablePanel panel;
    panel.setInsets(2, 3, 4, 5);
    panel.addColumn(-1);
    panel.addRow(-1);
    RecordingComponent only;
    panel.add(&only, 0, 0);
    // Unlike the hidden child in the larger grid above, this one still gets its bounds: 300 - 2 -
    // 4 = 294 wide and 200 - 3 - 5 = 192 high.
    only.setVisible(0);
    panel.layoutChildren(10, 20, 300, 200);
    EXPECT_EQ(only.getX(), 12);
    EXPECT_EQ(only.getY(), 23);
    EXPECT_EQ(only.getWidth(), 294);
    EXPECT_EQ(only.getHeight(), 192);
}

TEST_F(TablePanelLayout, AddingTwiceOrWithoutGridChangesNothing)
{
    tyxTablePanel panel;
    RecordingComponent child;
    panel.add(&child, 1, 1);
    // The second add neither moves the child nor lists it again, so its layout column stays 1.
    panel.add(&child, 0, 0);
    ASSERT_EQ(panel.getChildren().size(), 1u);
    EXPECT_EQ(child.getLayoutColumn(), 1);
    EXPECT_EQ(child.getParent(), &panel);
    panel.add(nullptr, 0, 0);
    EXPECT_EQ(panel.getChildren().size(), 1u);

    child.setSize(50, 50);
    panel.layoutChildren(5, 6, 100, 100);
    EXPECT_EQ(child.getWidth(), 0) << "without columns and rows every child has no size";
    EXPECT_EQ(child.getX(), 5);
}

} // namespace
