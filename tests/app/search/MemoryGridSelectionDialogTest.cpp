// The list selection dialog: rows the caller computes, picked by Select or a double click.
#include "SearchFixture.h"

#include "app/search/MemoryGridSelectionDialog.h"

namespace {

// The rows live in the dialog itself, so the tests can tell exactly which index and which hidden
// id a pick must give back.
class MemoryGridSelection : public SearchFixture {
protected:
    // Three time slots with their hidden ids.
    static void fill(MemoryGridSelectionDialog& dialog)
    {
        dialog.setTitle(u"Please select one of the available time slots shown below...");
        dialog.addColumn(u"Date", u"Date", 1, 7, 4, 1);
        dialog.addColumn(u"Time", u"Time", 1, 1, 4, 1);
        // The two zeros at the end set this column apart from the others. It is left out of the
        // visible count, yet its cells can still be read by name.
        dialog.addColumn(u"SlotID", u"Id", 1, 1, 0, 0);
        for (int i = 0; i < 3; ++i) {
            const std::int64_t row = dialog.addRow();
            // Row numbers start at 0 and follow the order of adding, so the ids run from slot-0 to
            // slot-2 and the times are 900, 1000 and 1100.
            EXPECT_EQ(row, i);
            EXPECT_EQ(dialog.setCellValue(row, u"Date", u"20260310"), 1);
            EXPECT_EQ(dialog.setCellValue(row, u"Time", tyxString::fromInt(900 + 100 * i)), 1);
            EXPECT_EQ(dialog.setCellValue(row, u"SlotID", tyxString(u"slot-") + tyxString::fromInt(i)), 1);
        }
    }
    static Step doubleClickRow(std::int64_t row)
    {
        return [row](tyxWindow& w, native::WindowHandle h) {
            auto& dialog = dynamic_cast<MemoryGridSelectionDialog&>(w);
            // The cell rectangles come from painting, so the grid is painted before they are
            // searched. A row that was not painted has no rectangle to click and is reported as a
            // failure.
            dialog.paintNow();
            for (const tyxGridCellArea& area : dialog.getGrid().getCellAreas())
                if (area.row == row && area.column == 0) {
                    doubleClickAt(h, area.rect);
                    return;
                }
            ADD_FAILURE() << "row not painted";
        };
    }
};

// Row 2 is the answer wherever the script selects nothing itself, as the last row added is the
// selected one. A double click on row 0 has to override that.
TEST_F(MemoryGridSelection, PicksByButtonKeyOrDoubleClick)
{
    struct Case {
        std::string name;
        std::vector<Step> script;
        int picked;
        std::int64_t row;
    };
    std::vector<Case> cases;
    cases.push_back({"Select at once: the last row added",
                     {click<MemoryGridSelectionDialog>(
                         [](MemoryGridSelectionDialog& d) -> const tyxComponent& { return d.getSelectButton(); })},
                     1,
                     2});
    cases.push_back({"Enter", {pressKey(native::vk::returnKey)}, 1, 2});
    cases.push_back({"double click", {doubleClickRow(0)}, 1, 0});
    cases.push_back({"Escape", {pressKey(native::vk::escape)}, 0, -7});
    cases.push_back({"Cancel",
                     {click<MemoryGridSelectionDialog>(
                         [](MemoryGridSelectionDialog& d) -> const tyxComponent& { return d.getCancelButton(); })},
                     0,
                     -7});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Neither start value is a real result. A picked of -1 would mean the query was never
        // reached, and a row still at -7 shows that leaving without a pick does not write to the
        // argument.
        int picked = -1;
        std::int64_t row = -7;
        std::string id, shownColumns;
        // The script is moved out of the case, so a case can run once, and the loop variable
        // cannot be const.
        run(std::move(c.script), [&](tyxFrame& main) {
            MemoryGridSelectionDialog dialog;
            fill(dialog);
            dialog.setEnterAccepts(1);
            dialog.showModal(&main);
            // The selection and the cells are read after the modal loop has ended but while the
            // dialog object still exists, as a caller would do it.
            picked = dialog.getSelectedRow(row);
            if (picked)
                id = dialog.getCellText(row, u"SlotID").toUtf8();
            shownColumns = std::to_string(dialog.getGrid().getVisibleColumnCount());
        });
        EXPECT_EQ(picked, c.picked);
        EXPECT_EQ(row, c.row);
        if (c.picked) {
            EXPECT_EQ(id, "slot-" + std::to_string(c.row)); // read from the hidden column
        }
        EXPECT_EQ(shownColumns, "2");
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(MemoryGridSelection, AnEmptyListCanOnlyBeLeft)
{
    int picked = -1;
    // Select with nothing selected raises a message and keeps the dialog open, so the script still
    // needs Escape to end the run.
    run({click<MemoryGridSelectionDialog>(
             [](MemoryGridSelectionDialog& d) -> const tyxComponent& { return d.getSelectButton(); }),
         pressKey(native::vk::escape)},
        [&](tyxFrame& main) {
            MemoryGridSelectionDialog dialog;
            dialog.addColumn(u"Time", u"Time", 1, 1, 4, 1);
            dialog.showModal(&main);
            std::int64_t row = 5;
            picked = dialog.getSelectedRow(row);
            EXPECT_EQ(row, 5);
            // No row was ever added, so 0 is as much out of range as -1. Writing reports 0 and
            // reading gives an empty text.
            EXPECT_EQ(dialog.setCellValue(0, u"Time", u"0900"), 0);
            EXPECT_EQ(dialog.setCellValue(-1, u"Time", u"0900"), 0);
            EXPECT_EQ(dialog.getCellText(0, u"Time").toUtf8(), "");
        });
    EXPECT_EQ(picked, 0);
    EXPECT_EQ(shown, std::vector<std::string>{"Please select an item first!: Nothing selected"});
}

} // namespace
