/*
 * Lets the user arrange floor tiles on a grid and stores each change as it is made. Opening the
 * window sets up the grid, names this dialog as its design listener and loads the stored tiles.
 * The grid then reports changes through addIcon, editIcon, deleteIcon and moveIcon, which write
 * the matching record and return true only when that worked. A tile's uid serves as its icon id,
 * which is how a later call finds the stored row again.
 */
#include "app/modules/restaurant/App_RestaurantLayoutDialog.h"

#include "app/modules/restaurant/LayoutItemDialog.h"
#include "app/records/FloorLayoutItemRecord.h"
#include "framework/ui/tyxTablePanel.h"

#include <vector>

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int yesNo = 5;
constexpr int yes = 1;

// The using-declaration makes listWhere public here, whatever its access in the base, so loadTiles
// can call it. The type adds nothing else, and the rows read are plain FloorLayoutItemRecord
// objects.
struct FloorTileList : FloorLayoutItemRecord {
    using FloorLayoutItemRecord::listWhere;
};

// The entered values into the row, placed at the grid's cell.
void takeEntry(const LayoutItemDialog& entry, int row, int column, FloorLayoutItemRecord& tile)
{
    tile.Name = entry.name;
    tile.ActionName = entry.actionName;
    tile.ImagePath = entry.imagePath;
    tile.BackgroundColor = entry.backgroundColor;
    tile.ForegroundColor = entry.foregroundColor;
    tile.ColumnSpan = entry.columnSpan;
    tile.RowSpan = entry.rowSpan;
    tile.StartRow = row;
    tile.StartColumn = column;
}

// The stored row as the grid shows its tile.
void showTile(const FloorLayoutItemRecord& tile, tyxString& caption, tyxString& command, tyxString& imagePath,
              tyxColor& backColor, tyxColor& textColor, int& columnSpan, int& rowSpan)
{
    // The targets are the reference arguments that addIcon and editIcon received, so these
    // assignments are the answer to the caller. The position is not among them, as it came from
    // there.
    caption = tile.Name;
    command = tile.ActionName;
    imagePath = tile.ImagePath;
    backColor = tile.BackgroundColor;
    textColor = tile.ForegroundColor;
    columnSpan = tile.ColumnSpan;
    rowSpan = tile.RowSpan;
}

} // namespace

App_RestaurantLayoutDialog::App_RestaurantLayoutDialog()
{
    setUpButtons({{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}}, this);
    setEnterAccepts(1);
    setEscapeCancels(1);
}

App_RestaurantLayoutDialog::~App_RestaurantLayoutDialog() = default;

void App_RestaurantLayoutDialog::windowOpened(WindowEvent&) { buildUi(); }

void App_RestaurantLayoutDialog::buildUi()
{
    setTitle(u"Restaurant Floor Layout Designer");
    setSize(1200, 720);
    setCentered(1);
    result = 0;
    tyxTablePanel* content = getContentPanel();
    if (content == nullptr)
        return;
    // Applied once, however often the window opens; the grid settings and the tiles below are
    // renewed each time.
    if (!form.isApplied())
        form.insets(20)
            .columns({fill, 120, 120})
            .rows({fill, 15, 30})
            .cells({{&grid, 0, 0, 3}, {&okButton, 1, 2}, {&cancelButton, 2, 2}})
            .applyTo(*content);
    // The size is set before loadTiles, so the tiles are added to a grid that already has its 10
    // columns and 8 rows.
    grid.setColumnCount(10);
    grid.setRowCount(8);
    grid.setHorizontalGap(5);
    grid.setVerticalGap(5);
    grid.setActionHandler(this);
    grid.setShowCellOutlines(true);
    grid.setDesignMode(true, this);
    loadTiles();
    setFocusTo(&grid);
}

void App_RestaurantLayoutDialog::loadTiles()
{
    // Without this, opening the window again would add the tiles on top of those already there.
    grid.removeAllIcons();
    std::vector<FloorLayoutItemRecord> tiles;
    FloorTileList::listWhere({}, tiles);
    // The grid's addIcon takes the column before the row, the reverse of this dialog's own
    // methods: a tile with StartRow 2 and StartColumn 7 is passed as 7, 2.
    for (const FloorLayoutItemRecord& tile : tiles)
        grid.addIcon(tile.tyxuid, tile.Name, tile.ActionName, tile.StartColumn, tile.StartRow, tile.ColumnSpan,
                     tile.RowSpan, tile.ImagePath, tile.BackgroundColor, tile.ForegroundColor);
}

bool App_RestaurantLayoutDialog::addIcon(int row, int column, IconGridIcon& icon, tyxString& caption,
                                         tyxString& command, tyxString& imagePath, tyxColor& backColor,
                                         tyxColor& textColor, int& columnSpan, int& rowSpan)
{
    LayoutItemDialog entry;
    entry.showModal(this);
    if (entry.saved != 1)
        return false;
    FloorLayoutItemRecord tile;
    takeEntry(entry, row, column, tile);
    tyxString error;
    if (tile.save(error) != 1) {
        showErrorMessage(error, u"");
        return false;
    }
    // The id is handed over only after the save succeeded; on the false returns above, the icon
    // and the other arguments are left as they came.
    icon.id = tile.tyxuid;
    showTile(tile, caption, command, imagePath, backColor, textColor, columnSpan, rowSpan);
    return true;
}

bool App_RestaurantLayoutDialog::editIcon(int row, int column, IconGridIcon& icon, tyxString& caption,
                                          tyxString& command, tyxString& imagePath, tyxColor& backColor,
                                          tyxColor& textColor, int& columnSpan, int& rowSpan)
{
    FloorLayoutItemRecord tile;
    // Read before the form opens: a tile whose row is not found ends the edit without asking for
    // input.
    if (tile.findByUid(icon.id) != 1)
        return false;
    LayoutItemDialog entry;
    entry.name = caption;
    entry.actionName = command;
    // The grid forgets a picture it cannot find and swaps colours too alike to read: the
    // row keeps what was entered.
    entry.imagePath = tile.ImagePath;
    entry.backgroundColor = tile.BackgroundColor;
    entry.foregroundColor = tile.ForegroundColor;
    entry.columnSpan = columnSpan;
    entry.rowSpan = rowSpan;
    entry.showModal(this);
    if (entry.saved != 1)
        return false;
    // The loaded record is reused, so the save updates that tile and keeps the fields the form
    // does not cover.
    takeEntry(entry, row, column, tile);
    tyxString error;
    if (tile.save(error) != 1)
        return false;
    showTile(tile, caption, command, imagePath, backColor, textColor, columnSpan, rowSpan);
    return true;
}

bool App_RestaurantLayoutDialog::deleteIcon(int, int, IconGridIcon& icon, const tyxString& caption,
                                            const tyxString&)
{
    if (askQuestion(u"Are you sure you want to delete table " + caption + u"?", u"Confirm Deletion", yesNo) != yes)
        return false;
    // The stored row is deactivated by its uid, and the grid hears true only when that returned 1.
    return FloorLayoutItemRecord::deactivate(icon.id) == 1;
}

// Covers moving and resizing. The record is loaded whole and just four fields change, so name,
// picture and colours survive: moving a 2 by 1 tile from row 0 to row 3 changes StartRow and
// writes the same spans again.
bool App_RestaurantLayoutDialog::moveIcon(int row, int column, IconGridIcon& icon, int columnSpan, int rowSpan)
{
    FloorLayoutItemRecord tile;
    if (tile.findByUid(icon.id) != 1)
        return false;
    tile.StartRow = row;
    tile.StartColumn = column;
    tile.ColumnSpan = columnSpan;
    tile.RowSpan = rowSpan;
    tyxString error;
    return tile.save(error) == 1;
}

void App_RestaurantLayoutDialog::onAccept()
{
    result = 1;
    dismiss();
}

void App_RestaurantLayoutDialog::onCancel()
{
    result = 0;
    dismiss();
}

void App_RestaurantLayoutDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == okButton.getId())
        onAccept();
    else if (event.sourceId == cancelButton.getId())
        onCancel();
}
