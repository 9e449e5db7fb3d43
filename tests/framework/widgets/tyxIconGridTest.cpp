/*
 * Checks the icon grid's layout and its two ways of taking input. Outside design mode a click
 * becomes an action that the recorder keeps; in design mode clicks and keys become proposals to a
 * listener, and the grid changes only if the listener answers true. The scripted listener logs the
 * proposals as text, so one test can compare the whole sequence at its end. Tests paint before
 * they click because they aim at the bounds of icons and cells.
 */
#include "WidgetFixture.h"

#include "framework/ui/DefaultColors.h"
#include "framework/widgets/tyxIconGrid.h"

#include <string>
#include <vector>

namespace {

const tyxColor black(0, 0, 0);
const tyxColor green(0, 160, 0);

// Stands in for the design editor: it logs what the grid proposes, fills in new values through the
// reference parameters and returns the answer the test has set.
class DesignListener : public tyxIconGridDesignListener {
public:
    bool addIcon(int row, int column, IconGridIcon&, tyxString& caption, tyxString& command, tyxString&, tyxColor&,
                 tyxColor&, int& columnSpan, int&) override
    {
        calls.push_back("add " + std::to_string(row) + "," + std::to_string(column));
        caption = u"Table 9";
        command = u"T9";
        // The new icon must take over what is written here: the design test expects the caption
        // "Table 9" and a span of 2.
        columnSpan = 2;
        return answer;
    }
    bool editIcon(int row, int column, IconGridIcon&, tyxString& caption, tyxString&, tyxString&, tyxColor&,
                  tyxColor&, int&, int&) override
    {
        calls.push_back("edit " + std::to_string(row) + "," + std::to_string(column));
        // Both edited icons get this caption, so the later delete is logged as "delete Edited".
        caption = u"Edited";
        return answer;
    }
    bool deleteIcon(int row, int column, IconGridIcon&, const tyxString& caption, const tyxString&) override
    {
        calls.push_back("delete " + caption.toUtf8());
        return answer;
    }
    // Moves and size changes both arrive here, logged as row,column and then columns x rows. "move
    // 0,1 2x1" is an icon at row 0, column 1, two columns wide.
    bool moveIcon(int row, int column, IconGridIcon&, int columnSpan, int rowSpan) override
    {
        calls.push_back("move " + std::to_string(row) + "," + std::to_string(column) + " " +
                        std::to_string(columnSpan) + "x" + std::to_string(rowSpan));
        return answer;
    }
    std::vector<std::string> calls;
    // Set to false to make the grid drop the proposed change; the call is logged either way.
    bool answer = true;
};

class IconGrid : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        host(grid, 0, 0, 310, 210);
        grid.setActionHandler(&recorder);
        grid.setHorizontalGap(5);
        grid.setVerticalGap(5);
    }
    const IconGridIcon& icon(int index) { return grid.getIcons().at(static_cast<std::size_t>(index)); }
    // Cells are stored row by row in a layout of 3 columns, so cell (3,2) is index 3 * 3 + 2 = 11.
    const tyxRect& cell(int row, int column)
    {
        return grid.getCells().at(static_cast<std::size_t>(row * 3 + column)).bounds;
    }

    tyxIconGrid grid;
    ActionRecorder recorder;
    DesignListener listener;
};

TEST_F(IconGrid, CellsAndSpansStayInsideTheLayout)
{
    grid.addIcon(u"t1", u"Table 1", u"T1", 0, 0, 1, 1, u"", black, black);
    // The column comes before the row here, while the listener gets the row first. From column 2
    // of 3 a span of 3 has room for one column, so it is cut to 1.
    grid.addIcon(u"t2", u"Table 2", u"T2", 2, 1, 3, 1, u"", green, black);
    grid.addIcon(u"t3", u"Table 3", u"T3", 3, 0, 1, 1, u"", black, green);
    paint();
    // Three columns of 96 and two gaps of 5 take 298 pixels. Starting at 6 they end at 304, which
    // leaves 6 on the right of the 310-pixel grid as well.
    EXPECT_EQ(cell(0, 0).x, 6) << "the pixel lost to the division is split";
    EXPECT_EQ(cell(0, 0).width, 96);
    EXPECT_EQ(cell(0, 1).x, 6 + 101);
    EXPECT_EQ(icon(1).columnSpan, 1);
    EXPECT_EQ(icon(1).bounds.width, 96);
    EXPECT_EQ(icon(2).bounds.width, 0) << "column 3 of a 3-column layout is never drawn";
    // Black as the back colour is replaced by the default background, while black as the text
    // colour stays black.
    EXPECT_EQ(rgb(icon(0).backColor), rgb(defaultBackgroundColor()));
    EXPECT_EQ(rgb(icon(1).backColor), rgb(green));
    EXPECT_EQ(rgb(icon(1).textColor), rgb(black));

    // A second detail is added as a new line and does not replace the first; clearing removes them
    // all.
    grid.setIconDetail(u"T1", u"4 guests");
    grid.setIconDetail(u"T1", u"$42.00");
    EXPECT_EQ(icon(0).detailLines.size(), 2u);
    grid.clearIconDetail(u"t1");
    EXPECT_TRUE(icon(0).detailLines.empty());
}

TEST_F(IconGrid, ClicksRaiseTheIconsActionOutsideDesignMode)
{
    grid.addIcon(u"t1", u"Table 1", u"open", 0, 0, 1, 1, u"", black, green);
    paint();
    clickIn(icon(0).bounds);
    ASSERT_EQ(recorder.count, 1);
    EXPECT_EQ(recorder.last.actionCommand.toUtf8(), "open");
    // The action carries the caption in text and the icon's id in text2, next to its command.
    EXPECT_EQ(recorder.last.text.toUtf8(), "Table 1");
    EXPECT_EQ(recorder.last.text2.toUtf8(), "t1");
    EXPECT_EQ(recorder.last.sourceId, grid.getId());
    EXPECT_EQ(grid.getClickedIndex(), 0);
    rightClickAt(icon(0).bounds.x + 5, icon(0).bounds.y + 5);
    EXPECT_EQ(recorder.count, 2) << "a right click acts as a left one";
    // A click on an empty cell raises no action and resets the clicked index to -1.
    clickAt(cell(3, 2).x + 5, cell(3, 2).y + 5);
    EXPECT_EQ(recorder.count, 2);
    EXPECT_EQ(grid.getClickedIndex(), -1);
}

// The order matters throughout: each click and key builds on the place, span and selection left by
// the ones before, and the log is compared as a whole at the end.
TEST_F(IconGrid, DesignModeProposesEveryChange)
{
    grid.setDesignMode(true, &listener);
    grid.addIcon(u"t1", u"Table 1", u"T1", 0, 0, 1, 1, u"", black, green);
    paint();
    focus();
    clickAt(cell(2, 1).x + 5, cell(2, 1).y + 5); // an empty cell
    ASSERT_EQ(grid.getIcons().size(), 2u);
    EXPECT_EQ(icon(1).caption.toUtf8(), "Table 9");
    EXPECT_EQ(icon(1).row, 2);
    EXPECT_EQ(icon(1).column, 1);
    EXPECT_EQ(icon(1).columnSpan, 2);

    // The icons are painted again so that the next clicks use their current bounds.
    paint();
    clickIn(icon(0).bounds);
    EXPECT_EQ(grid.getSelectedIndex(), 0) << "a single click only selects";
    // Starting at row 0, column 0 with span 1x1, the accepted keys give column 1, then 2x1, then
    // 2x2. Keys with no possible effect never reach the listener, but the refused Down does, as
    // "move 1,1 2x2".
    pressKey(native::vk::left);                       // column 0: nowhere to go
    pressKey(native::vk::left, true);                 // span 1 cannot shrink
    pressKey(native::vk::right);                      // move
    pressKey(native::vk::right, true);                // grow
    pressKey(native::vk::down, true);                 // grow down
    pressKey(native::vk::up);                         // row 0: nothing
    listener.answer = false;
    pressKey(native::vk::down); // refused: stays
    listener.answer = true;
    EXPECT_EQ(icon(0).column, 1);
    EXPECT_EQ(icon(0).columnSpan, 2);
    EXPECT_EQ(icon(0).rowSpan, 2);
    EXPECT_EQ(icon(0).row, 0);
    pressKey(native::vk::returnKey);
    EXPECT_EQ(icon(0).caption.toUtf8(), "Edited");

    paint();
    doubleClickAt(icon(1).bounds.x + 5, icon(1).bounds.y + 5);
    // The answer has to be queued before the right click, which uses it up and then deletes the
    // icon.
    native::pushModalAnswer({2, {}});
    rightClickAt(icon(1).bounds.x + 5, icon(1).bounds.y + 5);
    ASSERT_EQ(grid.getIcons().size(), 1u);
    clickIn(icon(0).bounds);
    pressKey(native::vk::escape);
    EXPECT_EQ(grid.getSelectedIndex(), -1);
    pressKey(native::vk::deleteKey); // nothing selected
    EXPECT_EQ(grid.getIcons().size(), 1u);

    const std::vector<std::string> expected{"add 2,1",   "move 0,1 1x1",   "move 0,1 2x1", "move 0,1 2x2",
                                            "move 1,1 2x2", "edit 0,1",    "edit 2,1",     "delete Edited"};
    EXPECT_EQ(listener.calls, expected);
}

} // namespace
