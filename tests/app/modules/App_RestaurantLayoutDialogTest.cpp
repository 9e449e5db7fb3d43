#include "ModulesFixture.h"

#include "app/dashboards/DashboardSlots.h"
#include "app/dashboards/IDashboard.h"
#include "app/modules/restaurant/App_Dashboard_Restaurant.h"
#include "app/modules/restaurant/App_RestaurantLayoutDialog.h"
#include "app/modules/restaurant/LayoutItemDialog.h"
#include "app/records/FloorLayoutItemRecord.h"
#include "app/shell/AdminScreens.h"
#include "framework/core/MessageHook.h"
#include "framework/platform/VirtualKey.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Designer = App_RestaurantLayoutDialog;
using Tile = LayoutItemDialog;

const tyxColor white(255, 255, 255);
const tyxColor black(0, 0, 0);
const tyxColor green(40, 160, 60);
const tyxColor yellow(250, 220, 60);
const tyxColor navy(20, 30, 110);

class FloorLayoutDesigner : public ModulesFixture {
protected:
    // A stored tile, as an earlier session (or the floor plan) left it.
    std::string addTile(const char16_t* name, int row, int column, int columnSpan = 1, int rowSpan = 1,
                        const tyxColor& back = white, const tyxColor& fore = black, const char16_t* picture = u"")
    {
        FloorLayoutItemRecord tile;
        tile.Name = name;
        tile.ActionName = u"TABLE";
        tile.ImagePath = picture;
        tile.BackgroundColor = back;
        tile.ForegroundColor = fore;
        tile.StartRow = row;
        tile.StartColumn = column;
        tile.ColumnSpan = columnSpan;
        tile.RowSpan = rowSpan;
        tyxString error;
        EXPECT_EQ(tile.save(error), 1) << utf8(error);
        return utf8(tile.getUid());
    }
    // The seated state the floor plan writes, which the designer must keep.
    void seat(const std::string& uid)
    {
        exec("UPDATE FloorLayoutItem SET Status = 'Occupied', GuestName = 'Lee', GuestCount = 4, OrderID = 'O7' "
             "WHERE tyxuid = '" + uid + "'");
    }
    // Name, action, picture, row, column, column span x row span, status, active.
    std::vector<std::string> stored() const
    {
        return rows("SELECT Name, ActionName, ImagePath, StartRow, StartColumn, ColumnSpan, RowSpan, Status, isActive "
                    "FROM FloorLayoutItem ORDER BY Name");
    }
    std::string colours(const std::string& name) const
    {
        return single("SELECT BackgroundColor FROM FloorLayoutItem WHERE Name = '" + name + "'") + "/" +
               single("SELECT ForegroundColor FROM FloorLayoutItem WHERE Name = '" + name + "'");
    }
    std::string seated(const std::string& uid) const
    {
        return rows("SELECT Status, GuestName, GuestCount, OrderID FROM FloorLayoutItem WHERE tyxuid = '" + uid + "'")
            .at(0);
    }
    // The grid's tiles: caption, action, row, column, column span x row span, picture, detail lines.
    static std::vector<std::string> tilesOf(Designer& d)
    {
        std::vector<std::string> out;
        for (const IconGridIcon& icon : d.getGrid().getIcons())
            out.push_back(utf8(icon.caption) + "|" + utf8(icon.command) + "|" + std::to_string(icon.row) + "|" +
                          std::to_string(icon.column) + "|" + std::to_string(icon.columnSpan) + "x" +
                          std::to_string(icon.rowSpan) + "|" + utf8(icon.imagePath) + "|" +
                          std::to_string(icon.detailLines.size()));
        return out;
    }
    static Step tilesAre(std::vector<std::string> expected)
    {
        return with<Designer>([expected](Designer& d) { EXPECT_EQ(tilesOf(d), expected); });
    }
    static const IconGridIcon* tileNamed(Designer& d, const std::string& caption)
    {
        for (const IconGridIcon& icon : d.getGrid().getIcons())
            if (utf8(icon.caption) == caption)
                return &icon;
        return nullptr;
    }
    static Step clickCell(int row, int column)
    {
        return [row, column](tyxWindow& w, native::WindowHandle h) {
            auto* d = dynamic_cast<Designer*>(&w);
            ASSERT_NE(d, nullptr) << "the designer is not active";
            const auto& cells = d->getGrid().getCells();
            ASSERT_EQ(cells.size(), 80u) << "the grid is not painted";
            clickAt(h, cells.at(static_cast<std::size_t>(row * 10 + column)).bounds);
        };
    }
    static Step clickTile(std::string caption, bool twice = false)
    {
        return [caption, twice](tyxWindow& w, native::WindowHandle h) {
            auto* d = dynamic_cast<Designer*>(&w);
            ASSERT_NE(d, nullptr) << "the designer is not active";
            const IconGridIcon* icon = tileNamed(*d, caption);
            ASSERT_NE(icon, nullptr) << "no tile " << caption;
            ASSERT_GT(icon->bounds.width, 0) << "not painted";
            // Off the middle: the selected tile's arrows are drawn there.
            const tyxRect corner(icon->bounds.x + 25, icon->bounds.y + 25, 2, 2);
            if (twice)
                doubleClickAt(h, corner);
            else
                clickAt(h, corner);
        };
    }
    static Step rightClickTile(std::string caption)
    {
        return [caption](tyxWindow& w, native::WindowHandle h) {
            auto* d = dynamic_cast<Designer*>(&w);
            ASSERT_NE(d, nullptr) << "the designer is not active";
            const IconGridIcon* icon = tileNamed(*d, caption);
            ASSERT_NE(icon, nullptr) << "no tile " << caption;
            native::Message press = mouse(native::MessageCode::rightButtonDown, icon->bounds.x + 25,
                                          icon->bounds.y + 25);
            press.leftButtonDown = false;
            press.rightButtonDown = true;
            native::postInput(h, press);
        };
    }
    static Step keyStroke(int virtualKey, bool shift = false)
    {
        return [virtualKey, shift](tyxWindow&, native::WindowHandle h) {
            const native::Message message = key(virtualKey, shift);
            native::postInput(h, message);
            native::translateMessage(message);
        };
    }
    static Step fillTile(std::u16string name, std::u16string action, std::u16string picture = u"", int columnSpan = 1,
                         int rowSpan = 1, tyxColor back = white, tyxColor fore = black)
    {
        return with<Tile>([=](Tile& d) {
            d.getNameField().setText(tyxString(name));
            d.getActionNameField().setText(tyxString(action));
            d.getImagePathField().setText(tyxString(picture));
            d.getColumnSpanSpinner().setValue(columnSpan);
            d.getRowSpanSpinner().setValue(rowSpan);
            d.getBackgroundChooser().setColor(back);
            d.getForegroundChooser().setColor(fore);
        });
    }
    static Step tileOk() { return click<Tile>([](Tile& d) -> const tyxButton& { return d.getOkButton(); }); }
    static Step tileCancel() { return click<Tile>([](Tile& d) -> const tyxButton& { return d.getCancelButton(); }); }
    static Step ok() { return click<Designer>([](Designer& d) -> const tyxButton& { return d.getOkButton(); }); }
    static Step answer(int code)
    {
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }
    static Step sql(std::function<void()> action)
    {
        return [action](tyxWindow&, native::WindowHandle) { action(); };
    }
    // Refuses every later write of a tile row, as a locked or failing database does.
    void refuse(const char* when) const
    {
        const std::string name = std::string("Refuse") + when;
        if (onMariaDb())
            exec("CREATE TRIGGER " + name + " BEFORE " + when +
                 " ON FloorLayoutItem FOR EACH ROW BEGIN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'floor is "
                 "locked'; END");
        else
            exec("CREATE TRIGGER " + name + " BEFORE " + when +
                 " ON FloorLayoutItem BEGIN SELECT RAISE(ABORT, 'floor is locked'); END");
    }
    int runDesigner(std::vector<Step> script)
    {
        int result = -1;
        run(std::move(script), [&](tyxFrame& main) {
            Designer dialog;
            dialog.showModal(&main);
            result = dialog.result;
        });
        return result;
    }
};

// The designer shows every active row where it is stored (no guests or status lines), and
// both ways out only close it: OK and Enter report 1, Cancel and Escape 0.
TEST_F(FloorLayoutDesigner, ShowsTheStoredTilesAndClosesOnItsButtonsAndKeys)
{
    const std::string patio = addTile(u"Patio", 6, 7, 3, 2, green, white, u"pictures/patio-missing.png");
    seat(addTile(u"Table 2", 0, 1));
    tyxString gone;
    FloorLayoutItemRecord::deactivate(gone.fromUtf8(addTile(u"Gone", 4, 4)));
    struct Case {
        const char* name;
        Step close;
        int result;
    };
    const Case cases[] = {
        {"OK", ok(), 1},
        {"Cancel", click<Designer>([](Designer& d) -> const tyxButton& { return d.getCancelButton(); }), 0},
        {"Enter", keyStroke(native::vk::returnKey), 1},
        {"Escape", keyStroke(native::vk::escape), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int result = runDesigner(
            {with<Designer>([&](Designer& d) {
                 EXPECT_EQ(utf8(d.getTitle()), "Restaurant Floor Layout Designer");
                 // Component extents count both edges.
                 EXPECT_EQ(d.getWidth(), 1200 + 1);
                 EXPECT_EQ(d.getHeight(), 720 + 1);
                 EXPECT_EQ(d.getGrid().getCells().size(), 80u);
                 EXPECT_EQ(tilesOf(d), (std::vector<std::string>{"Table 2|TABLE|0|1|1x1||0",
                                                                 // The grid keeps no path to a missing picture.
                                                                 "Patio|TABLE|6|7|3x2||0"}));
                 EXPECT_EQ(utf8(d.getGrid().getIcons().back().id), patio);
                 EXPECT_LT(d.getGrid().getBounds().getBottom(), d.getOkButton().getBounds().y);
                 EXPECT_LT(d.getOkButton().getBounds().getRight(), d.getCancelButton().getBounds().x);
             }),
             clickTile("Patio"), c.close});
        EXPECT_EQ(result, c.result);
    }
    EXPECT_EQ(stored(), (std::vector<std::string>{"Gone|TABLE||4|4|1|1|Available|N",
                                                  "Patio|TABLE|pictures/patio-missing.png|6|7|3|2|Available|Y",
                                                  "Table 2|TABLE||0|1|1|1|Occupied|Y"}));
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// A press on an empty cell adds a tile with that cell as its corner; what is not entered
// keeps the record's defaults, a span entered as 0 covers one cell, a picture path is stored
// as typed, and a cancelled entry adds nothing.
TEST_F(FloorLayoutDesigner, AddsATileOnThePressedCell)
{
    struct Case {
        const char* name;
        int row, column;
        std::vector<Step> entry;
        std::vector<std::string> table;
        std::string tile;
        std::string colours;
    };
    std::vector<Case> cases;
    cases.push_back({"defaults", 3, 4, {fillTile(u"Table 1", u"TABLE"), tileOk()},
                     {"Table 1|TABLE||3|4|1|1|Available|Y"}, "Table 1|TABLE|3|4|1x1||0",
                     "255,255,255/0,0,0"});
    cases.push_back({"spans, colours and a picture", 0, 0,
                     {fillTile(u"  Bar  ", u" BAR ", u"pictures/no such bar.png", 4, 2, navy, yellow), tileOk()},
                     {"Bar|BAR|pictures/no such bar.png|0|0|4|2|Available|Y"},
                     "Bar|BAR|0|0|4x2|pictures/no such bar.png|0", "20,30,110/250,220,60"});
    cases.push_back({"span 0 stored 1", 7, 9, {fillTile(u"Corner", u"TABLE", u"", 0, 0), tileOk()},
                     {"Corner|TABLE||7|9|1|1|Available|Y"}, "Corner|TABLE|7|9|1x1||0", "255,255,255/0,0,0"});
    cases.push_back({"cancelled", 2, 2, {fillTile(u"Never", u"TABLE"), tileCancel()}, {}, "", "<none>/<none>"});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM FloorLayoutItem");
        std::vector<Step> script{clickCell(c.row, c.column)};
        for (Step& step : c.entry)
            script.push_back(std::move(step));
        const std::string tile = c.tile;
        script.push_back(with<Designer>([this, tile](Designer& d) {
            const std::vector<std::string> tiles = tilesOf(d);
            ASSERT_EQ(tiles.size(), tile.empty() ? 0u : 1u);
            if (tile.empty())
                return;
            EXPECT_EQ(tiles.front(), tile);
            EXPECT_EQ(utf8(d.getGrid().getIcons().front().id), single("SELECT tyxuid FROM FloorLayoutItem"));
        }));
        script.push_back(ok());
        EXPECT_EQ(runDesigner(std::move(script)), 1);
        EXPECT_EQ(stored(), c.table);
        const std::string name = c.table.empty() ? "Never" : c.table.front().substr(0, c.table.front().find('|'));
        EXPECT_EQ(colours(name), c.colours);
        EXPECT_TRUE(shown.empty()) << shown.front();
    }
}

// An edit (double click or the tile menu's "Edit...") rewrites what the entry holds and
// keeps the place and the table's state; the entry starts from what was stored, the
// picture path included even when the file is missing.
TEST_F(FloorLayoutDesigner, EditsKeepThePlaceAndTheTablesState)
{
    const std::string uid = addTile(u"Table 5", 2, 3, 2, 1, green, white, u"pictures/t5-missing.png");
    seat(uid);
    EXPECT_EQ(runDesigner({clickTile("Table 5", true),
                           with<Tile>([](Tile& d) {
                               EXPECT_EQ(utf8(d.getNameField().getText()), "Table 5");
                               EXPECT_EQ(utf8(d.getActionNameField().getText()), "TABLE");
                               EXPECT_EQ(utf8(d.getImagePathField().getText()), "pictures/t5-missing.png");
                               EXPECT_EQ(d.getBackgroundChooser().getColor().toString(), green.toString());
                               EXPECT_EQ(d.getForegroundChooser().getColor().toString(), white.toString());
                               EXPECT_EQ(utf8(d.getColumnSpanSpinner().getText()), "2");
                               EXPECT_EQ(utf8(d.getRowSpanSpinner().getText()), "1");
                           }),
                           fillTile(u"Window 5", u"WINDOW", u"pictures/t5-missing.png", 3, 2, yellow, navy), tileOk(),
                           tilesAre({"Window 5|WINDOW|2|3|3x2|pictures/t5-missing.png|0"}),
                           // The tile menu's "Edit...", then a change of mind.
                           answer(1), rightClickTile("Window 5"), fillTile(u"Nope", u"NOPE"), tileCancel(),
                           tilesAre({"Window 5|WINDOW|2|3|3x2|pictures/t5-missing.png|0"}), ok()}),
              1);
    EXPECT_EQ(stored(), (std::vector<std::string>{"Window 5|WINDOW|pictures/t5-missing.png|2|3|3|2|Occupied|Y"}));
    EXPECT_EQ(colours("Window 5"), "250,220,60/20,30,110");
    EXPECT_EQ(seated(uid), "Occupied|Lee|4|O7");
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// Deleting asks with the tile's caption, whatever the tile is; only Yes takes it away, and
// the row stays inactive.
TEST_F(FloorLayoutDesigner, DeletesOnlyOnYes)
{
    addTile(u"Bar", 0, 0, 4, 1);
    addTile(u"Table 7", 5, 5);
    EXPECT_EQ(runDesigner({// Unanswered, the box is recorded and counts as No.
                           clickTile("Bar"), keyStroke(native::vk::deleteKey),
                           tilesAre({"Table 7|TABLE|5|5|1x1||0", "Bar|TABLE|0|0|4x1||0"}),
                           clickTile("Table 7"), answer(AnswerNo), keyStroke(native::vk::deleteKey),
                           tilesAre({"Table 7|TABLE|5|5|1x1||0", "Bar|TABLE|0|0|4x1||0"}),
                           // The tile menu's "Delete...", then Yes.
                           answer(2), answer(AnswerYes), rightClickTile("Bar"),
                           tilesAre({"Table 7|TABLE|5|5|1x1||0"}), ok()}),
              1);
    EXPECT_EQ(shown, (std::vector<std::string>{"Confirm Deletion: Are you sure you want to delete table Bar?"}));
    EXPECT_EQ(stored(), (std::vector<std::string>{"Bar|TABLE||0|0|4|1|Available|N",
                                                  "Table 7|TABLE||5|5|1|1|Available|Y"}));
}

// The arrow keys move the selected tile and Shift with them resizes it, through the grid's
// own key handling; every step is stored at once and the table's state is kept.
TEST_F(FloorLayoutDesigner, ArrowKeysMoveAndShiftArrowsResize)
{
    const std::string uid = addTile(u"Table 3", 1, 1);
    seat(uid);
    struct Case {
        int key;
        bool shift;
        const char* place; // row|column|column span|row span, as stored after the key
    };
    const Case cases[] = {
        {native::vk::right, false, "1|2|1|1"}, {native::vk::down, false, "2|2|1|1"},
        {native::vk::right, true, "2|2|2|1"},  {native::vk::down, true, "2|2|2|2"},
        {native::vk::left, false, "2|1|2|2"},  {native::vk::up, false, "1|1|2|2"},
        {native::vk::up, true, "1|1|2|1"},     {native::vk::left, true, "1|1|1|1"},
        {native::vk::left, true, "1|1|1|1"}, // one cell cannot shrink
    };
    std::vector<Step> script{clickTile("Table 3")};
    for (const Case& c : cases) {
        script.push_back(keyStroke(c.key, c.shift));
        const std::string place = c.place;
        script.push_back(sql([this, place, uid] {
            EXPECT_EQ(single("SELECT StartRow, StartColumn, ColumnSpan, RowSpan FROM FloorLayoutItem WHERE tyxuid = '" +
                             uid + "'"),
                      place);
        }));
    }
    script.push_back(tilesAre({"Table 3|TABLE|1|1|1x1||0"}));
    script.push_back(ok());
    EXPECT_EQ(runDesigner(std::move(script)), 1);
    EXPECT_EQ(seated(uid), "Occupied|Lee|4|O7");
}

// Writes the database refuses: an insert shows its text under an empty title and adds no
// tile; a refused edit, move or deletion says nothing and leaves the tile as it was; a row
// gone elsewhere is neither edited nor moved.
TEST_F(FloorLayoutDesigner, RefusedWritesLeaveTheGridAsStored)
{
    const std::string uid = addTile(u"Table 4", 3, 3);
    const std::vector<std::string> before{"Table 4|TABLE|3|3|1x1||0"};
    EXPECT_EQ(runDesigner({sql([this] { refuse("INSERT"); }), clickCell(0, 0), fillTile(u"Table 9", u"TABLE"),
                           tileOk(), tilesAre(before), sql([this] { refuse("UPDATE"); }), clickTile("Table 4"),
                           keyStroke(native::vk::right), keyStroke(native::vk::down, true), tilesAre(before),
                           clickTile("Table 4", true), fillTile(u"Table 44", u"TABLE"), tileOk(), tilesAre(before),
                           clickTile("Table 4"), answer(AnswerYes), keyStroke(native::vk::deleteKey),
                           tilesAre(before),
                           // Gone behind the designer's back: no entry opens, nothing moves.
                           sql([this, uid] { exec("DELETE FROM FloorLayoutItem WHERE tyxuid = '" + uid + "'"); }),
                           clickTile("Table 4", true), clickTile("Table 4"), keyStroke(native::vk::left),
                           tilesAre(before), ok()}),
              1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind(": ", 0), 0u) << shown[0];
    EXPECT_NE(shown[0].find("floor is locked"), std::string::npos) << shown[0];
    EXPECT_TRUE(stored().empty());
}

// The administration panel's "Floor Layout" opens the designer.
TEST_F(FloorLayoutDesigner, TheAdministrationOpenerShowsTheDesigner)
{
    addTile(u"Table 1", 0, 0);
    run({tilesAre({"Table 1|TABLE|0|0|1x1||0"}), ok()},
        [](tyxFrame& main) { openAdminScreen(AdminScreen::FloorLayout, &main); });
    EXPECT_TRUE(shown.empty());
}

// The restaurant home's floor plan shows the designer's changes at its next refresh: a
// deleted tile is gone (its row stays, inactive), a moved one stands where it was put.
TEST_F(FloorLayoutDesigner, TheFloorPlanShowsTheChangesAtItsRefresh)
{
    addTile(u"Table 1", 0, 0);
    addTile(u"Table 2", 4, 4);
    std::unique_ptr<IDashboard> home = createDashboard(DashboardSlot::Restaurant);
    ASSERT_NE(home, nullptr);
    auto* floor = dynamic_cast<App_Dashboard_Restaurant*>(home->getPanel());
    ASSERT_NE(floor, nullptr);
    const auto placed = [floor] {
        std::vector<std::string> out;
        for (const IconGridIcon& icon : floor->getTableTiles().getIcons())
            out.push_back(utf8(icon.caption) + "|" + std::to_string(icon.row) + "|" + std::to_string(icon.column) +
                          "|" + std::to_string(icon.columnSpan) + "x" + std::to_string(icon.rowSpan));
        std::sort(out.begin(), out.end());
        return out;
    };
    home->refresh();
    EXPECT_EQ(placed(), (std::vector<std::string>{"Table 1|0|0|1x1", "Table 2|4|4|1x1"}));
    EXPECT_EQ(runDesigner({clickTile("Table 1"), answer(AnswerYes), keyStroke(native::vk::deleteKey),
                           clickTile("Table 2"), keyStroke(native::vk::right), keyStroke(native::vk::down, true),
                           ok()}),
              1);
    EXPECT_EQ(placed(), (std::vector<std::string>{"Table 1|0|0|1x1", "Table 2|4|4|1x1"}))
        << "the floor plan waits for its refresh";
    home->refresh();
    EXPECT_EQ(placed(), (std::vector<std::string>{"Table 2|4|5|1x2"}));
    EXPECT_EQ(stored(), (std::vector<std::string>{"Table 1|TABLE||0|0|1|1|Available|N",
                                                  "Table 2|TABLE||4|5|1|2|Available|Y"}));
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// Four tiles of different sizes and colours, one selected, for the eye.
TEST_F(FloorLayoutDesigner, Screenshot)
{
    addTile(u"Bar", 0, 0, 4, 1, navy, yellow);
    addTile(u"Table 1", 2, 1, 2, 2, green, white);
    addTile(u"Table 2", 2, 5);
    addTile(u"Patio", 5, 6, 3, 2, yellow, navy);
    runDesigner({clickTile("Table 1"), snapshot("floor-designer"), ok()});
    EXPECT_TRUE(shown.empty());
}

} // namespace
