/*
 * Lays out icons on a grid of rows and columns, draws them and turns mouse and key input into
 * actions or design proposals. Painting computes the bounds of cells and icons, and hit tests read
 * those stored bounds, so a click can only find what an earlier paint has placed. Outside design
 * mode a press selects an icon and raises its event. In design mode the listener is asked first,
 * and the list changes only when it accepts. Listeners, menus and handlers may destroy the grid or
 * alter its list, so code that goes on after a listener or the menu checks a lifetime token first.
 */
#include "framework/widgets/tyxIconGrid.h"

#include "framework/core/tyxFile.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxPopupMenu.h"
#include "framework/ui/tyxWindow.h"

#include <algorithm>

namespace {
const tyxColor grey(128, 128, 128);
const tyxColor iconOutline(158, 158, 158);
} // namespace

tyxIconGrid::tyxIconGrid() { typeName = u"tyxIconGrid"; }

tyxIconGrid::~tyxIconGrid() = default;

// The listener is kept as a plain pointer and not deleted here, so it must outlive its use by the
// grid. With a null listener, design mode still clears the selection on a press but proposes
// nothing.
void tyxIconGrid::setDesignMode(bool on, tyxIconGridDesignListener* listener)
{
    designMode = on ? 1 : 0;
    designListener = listener;
}

void tyxIconGrid::setShowCellOutlines(bool on)
{
    showCellOutlines = on ? 1 : 0;
    repaint();
}

void tyxIconGrid::setColumnCount(int n)
{
    if (n > 0)
        columnCount = n;
}

void tyxIconGrid::setRowCount(int n)
{
    if (n > 0)
        rowCount = n;
}

// Smaller values are raised, so 0 becomes 3. The fields themselves start at 0, so cells touch
// until a setter has been called.
void tyxIconGrid::setHorizontalGap(int pixels) { horizontalGap = std::max(pixels, 3); }
void tyxIconGrid::setVerticalGap(int pixels) { verticalGap = std::max(pixels, 3); }

// The spans and the cell are stored unchecked; paint limits the spans and skips icons whose cell
// lies outside the grid. Ids are not compared with existing ones, so a repeated id adds a second
// icon.
void tyxIconGrid::addIcon(const tyxString& iconId, const tyxString& caption, const tyxString& command, int column,
                          int row, int columnSpan, int rowSpan, const tyxString& imagePath,
                          const tyxColor& backColor, const tyxColor& textColor)
{
    IconGridIcon icon;
    icon.id = iconId;
    icon.caption = caption;
    icon.command = command;
    icon.column = column;
    icon.row = row;
    icon.columnSpan = columnSpan;
    icon.rowSpan = rowSpan;
    // A path with no file behind it is stored as an empty string, so readers of the icon need not
    // test for the file again.
    icon.imagePath = tyxFile::exists(imagePath) ? imagePath : tyxString();
    // Both colours are replaced together: changing just one could again give a pair that is hard
    // to tell apart.
    const bool similar = colorsAreSimilar(backColor, textColor);
    icon.backColor = similar ? defaultBackgroundColor() : backColor;
    icon.textColor = similar ? defaultTextColor() : textColor;
    icons.push_back(std::move(icon));
    repaint();
}

// Appends one line to each icon with this id and does not stop at the first match. To replace the
// text, call clearIconDetail first.
void tyxIconGrid::setIconDetail(const tyxString& iconId, const tyxString& text)
{
    for (IconGridIcon& icon : icons)
        if (icon.id.equalsIgnoreCase(iconId)) {
            icon.detailLines.push_back(text);
            repaint();
        }
}

void tyxIconGrid::clearIconDetail(const tyxString& iconId)
{
    for (IconGridIcon& icon : icons)
        if (icon.id.equalsIgnoreCase(iconId)) {
            icon.detailLines.clear();
            repaint();
        }
}

void tyxIconGrid::removeAllIcons()
{
    icons.clear();
    repaint();
}

// Computes the layout as well as drawing it: cells, icon bounds and limited spans are all updated
// here. After a change of counts or gaps, hit tests keep using the old places until the next
// paint.
void tyxIconGrid::paint(tyxDrawable* drawable, const tyxRect& rect)
{
    if (drawable == nullptr)
        return;
    DrawingStateSaver saver(*drawable);
    drawable->fillBackground(rect);
    if (!isShowing() || rect.width == 0 || rect.height == 0)
        return;
    drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    const int textHeight = drawable->getTextHeight(u"M");
    // Both counts are divisors below and must not be zero.
    rowCount = std::max(rowCount, 1);
    columnCount = std::max(columnCount, 1);
    // Rebuilt only when the number of cells changes. Going from 2 x 6 to 3 x 4 keeps the same 12
    // records, which is enough because the loop below rewrites row, column and bounds of every
    // cell.
    if (static_cast<int>(cells.size()) != rowCount * columnCount)
        cells.assign(static_cast<std::size_t>(rowCount * columnCount), IconGridCell());

    tyxRect block(rect.x + 5, rect.y + 5, rect.width - 10, rect.height - 10);
    // Gaps lie only between cells, so n columns have n - 1 of them. With a width of 321, three
    // columns and a gap of 3: 321 - 10 = 311, less 6 leaves 305, and each cell is 101 wide.
    const int freeWidth = block.width - (columnCount - 1) * horizontalGap;
    const int freeHeight = block.height - (rowCount - 1) * verticalGap;
    const int cellWidth = freeWidth / columnCount;
    const int cellHeight = freeHeight / rowCount;
    // Integer division leaves a few pixels over; half of them go in front so the block stays
    // centred. In the example above 305 - 303 = 2, so the block moves right by 1.
    block.x += (freeWidth - columnCount * cellWidth) / 2;
    block.y += (freeHeight - rowCount * cellHeight) / 2;
    for (int r = 0; r < rowCount; ++r)
        for (int c = 0; c < columnCount; ++c) {
            IconGridCell& cell = cells[static_cast<std::size_t>(r * columnCount + c)];
            cell.row = r;
            cell.column = c;
            cell.bounds = tyxRect(block.x + c * (cellWidth + horizontalGap), block.y + r * (cellHeight + verticalGap),
                                  cellWidth, cellHeight);
            if (showCellOutlines)
                drawable->drawRectOutlineWithColor(cell.bounds, grey);
        }

    for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
        IconGridIcon& icon = icons[static_cast<std::size_t>(i)];
        // Such an icon stays in the list and is drawn once the grid has grown enough to contain
        // its cell.
        if (icon.column < 0 || icon.column >= columnCount || icon.row < 0 || icon.row >= rowCount)
            continue;
        // The shorter span is written into the stored icon, so enlarging the grid later does not
        // bring the old span back. Column 1 with a span of 4 in three columns becomes a span of 2.
        if (icon.column + icon.columnSpan > columnCount)
            icon.columnSpan = columnCount - icon.column;
        if (icon.row + icon.rowSpan > rowCount)
            icon.rowSpan = rowCount - icon.row;
        // A spanning icon also covers the gaps between its cells: two columns of 101 with a gap of
        // 3 give 2 * 101 + 3 = 205.
        icon.bounds = tyxRect(block.x + icon.column * (cellWidth + horizontalGap),
                              block.y + icon.row * (cellHeight + verticalGap),
                              icon.columnSpan * cellWidth + (icon.columnSpan - 1) * horizontalGap,
                              icon.rowSpan * cellHeight + (icon.rowSpan - 1) * verticalGap);
        // The highlight follows clickedIndex, which is set only by a press outside design mode;
        // the design selection is marked by arrows further down.
        const bool highlighted = i == clickedIndex && highlightSelection;
        drawable->fillRectWithColor(icon.bounds, icon.backColor);
        if (tileStyle) {
            drawable->setForegroundColor(icon.textColor);
            tyxRect inner;
            drawable->drawIconTile(icon.bounds, tyxString(), 0, highlighted ? 1 : 0, inner);
            // The colour set here is the one the texts below are drawn with, so a highlighted tile
            // does not use the icon's own text colour.
            if (highlighted)
                drawable->setForegroundColor(defaultTextColor());
        } else {
            drawable->drawRectOutlineWithColor(icon.bounds, iconOutline);
            drawable->setForegroundColor(icon.textColor);
        }
        if (icon.detailLines.empty()) {
            drawable->drawText(icon.caption, icon.bounds, 4, 1, 1);
        } else {
            const int lines = 1 + static_cast<int>(icon.detailLines.size());
            int y = icon.bounds.y;
            // The caption and its details are centred as one group: three lines of 16 in a height
            // of 80 start (80 - 48) / 2 = 16 down. A group that does not fit starts at the top, so
            // the caption stays visible and the last details are cut.
            if (lines * textHeight < icon.bounds.height)
                y += (icon.bounds.height - lines * textHeight) / 2;
            drawable->drawText(icon.caption, tyxRect(icon.bounds.x, y, icon.bounds.width, textHeight), 4, 1, 1);
            for (const tyxString& detail : icon.detailLines) {
                y += textHeight;
                const tyxRect line(icon.bounds.x, y, icon.bounds.width, textHeight);
                if (line.getBottom() > icon.bounds.getBottom())
                    break;
                // An empty detail draws nothing but still takes up its line, so it can serve as a
                // spacer.
                if (!detail.isEmpty())
                    drawable->drawText(detail, line, 4, 1, 1);
            }
        }
        // An arrow appears only on sides where the icon can still move by a cell, matching the
        // limits in the arrow key handlers.
        if (designMode && i == selectedIndex) {
            const tyxRect& b = icon.bounds;
            if (icon.column > 0)
                drawable->drawLeftArrow(tyxRect(b.x, b.y, 20, b.height), icon.textColor, 1);
            if (icon.row > 0)
                drawable->drawUpArrow(tyxRect(b.x, b.y, b.width, 20), icon.textColor, 0);
            if (icon.column + icon.columnSpan < columnCount)
                drawable->drawRightArrow(tyxRect(b.getRight() - 19, b.y, 20, b.height), icon.textColor, 1);
            if (icon.row + icon.rowSpan < rowCount)
                drawable->drawDownArrow(tyxRect(b.x, b.getBottom() - 19, b.width, 20), icon.textColor, 0);
        }
    }
    drawable->drawBorder(rect);
}

// Returns the lowest index whose bounds contain the point, or -1. The point must be in the same
// coordinates that paint was given.
int tyxIconGrid::iconAt(int x, int y) const
{
    for (int i = 0; i < static_cast<int>(icons.size()); ++i)
        if (icons[static_cast<std::size_t>(i)].bounds.contains(x, y))
            return i;
    return -1;
}

// The event gets its own copies of the texts and a screen position, so it does not depend on the
// icon while the handler runs. The index must be valid; mousePressed passes one straight from
// iconAt.
void tyxIconGrid::fireIcon(int index, const MouseEvent& event)
{
    const IconGridIcon& icon = icons[static_cast<std::size_t>(index)];
    ActionEvent action;
    action.actionCommand = icon.command;
    action.text = icon.caption;
    action.text2 = icon.id;
    tyxPoint point(event.x, event.y);
    // Without a window the point stays in the component's own coordinates.
    if (tyxWindow* owner = getWindow())
        owner->clientToScreen(point);
    action.x = point.x;
    action.y = point.y;
    action.setSourceId(getId());
    fireActionEvent(action); // the handler may destroy the grid: nothing follows
}

void tyxIconGrid::mousePressed(MouseEvent& event)
{
    setFocusedComponent(this);
    clickedIndex = -1;
    if (!designMode) {
        const int hit = iconAt(event.x, event.y);
        if (hit < 0)
            return;
        // State and repaint come before the event, since the grid may be gone once fireIcon
        // returns.
        selectedIndex = clickedIndex = hit;
        repaint();
        fireIcon(hit, event);
        return;
    }
    // Each design press first drops the old selection. A single click on an icon then selects it,
    // a double click opens it for editing with nothing selected, and a click on a free cell offers
    // to add an icon there.
    if (selectedIndex >= 0) {
        selectedIndex = -1;
        repaint();
    }
    if (designListener == nullptr)
        return;
    const int hit = iconAt(event.x, event.y);
    if (hit >= 0) {
        if (event.clickCount > 1) {
            editIcon(hit);
        } else {
            selectedIndex = hit;
            repaint();
        }
        return;
    }
    if (event.clickCount < 1)
        return;
    for (const IconGridCell& cell : cells) {
        if (!cell.bounds.contains(event.x, event.y))
            continue;
        IconGridIcon icon;
        icon.row = cell.row;
        icon.column = cell.column;
        icon.backColor = defaultBackgroundColor();
        icon.textColor = defaultTextColor();
        // Taken before the call, because afterwards even reading a member would be invalid if the
        // listener had destroyed the grid. The token is a local and can still be tested.
        const LifetimeFlag::Token alive = lifetime.watch();
        // The new icon is filled in a local record: the listener never sees the list.
        const bool accepted = designListener->addIcon(cell.row, cell.column, icon, icon.caption, icon.command,
                                                      icon.imagePath, icon.backColor, icon.textColor,
                                                      icon.columnSpan, icon.rowSpan);
        if (!LifetimeFlag::isAlive(alive))
            return;
        if (accepted) {
            icons.push_back(icon);
            repaint();
        }
        repaint();
        // Leaves the loop at once: the listener may have caused a change to the cells being
        // walked.
        return;
    }
}

// Outside design mode the second click therefore raises the icon's event again; in design mode its
// click count leads to editIcon.
void tyxIconGrid::mouseDoubleClicked(MouseEvent& event) { mousePressed(event); }

void tyxIconGrid::editIcon(int index)
{
    if (designListener == nullptr || index < 0 || index >= static_cast<int>(icons.size()))
        return;
    // Edited on a copy, written back only when the icon is still where it was.
    IconGridIcon icon = icons[static_cast<std::size_t>(index)];
    const std::size_t before = icons.size();
    const LifetimeFlag::Token alive = lifetime.watch();
    // The separate arguments refer to fields of the same copy, so a change made through either the
    // record or an argument is kept on acceptance.
    const bool accepted = designListener->editIcon(icon.row, icon.column, icon, icon.caption, icon.command,
                                                   icon.imagePath, icon.backColor, icon.textColor, icon.columnSpan,
                                                   icon.rowSpan);
    // The lifetime test must stand first, because icons belongs to the grid. A changed list size
    // means the index may now name another icon, so the edit is dropped.
    if (!LifetimeFlag::isAlive(alive) || !accepted || icons.size() != before)
        return;
    icons[static_cast<std::size_t>(index)] = icon;
    repaint();
}

// The listener confirms first and sees only a copy. Refusal, a destroyed grid or a list that
// changed size leaves everything as it is.
void tyxIconGrid::deleteIcon(int index)
{
    if (designListener == nullptr || index < 0 || index >= static_cast<int>(icons.size()))
        return;
    IconGridIcon icon = icons[static_cast<std::size_t>(index)];
    const std::size_t before = icons.size();
    const LifetimeFlag::Token alive = lifetime.watch();
    const bool accepted = designListener->deleteIcon(icon.row, icon.column, icon, icon.caption, icon.command);
    if (!LifetimeFlag::isAlive(alive) || !accepted || icons.size() != before)
        return;
    icons.erase(icons.begin() + index);
    // Indexes behind the erased icon have moved down by one, so a kept selection could point at a
    // different icon.
    selectedIndex = -1;
    repaint();
}

void tyxIconGrid::rightMousePressed(MouseEvent& event)
{
    if (!designMode) {
        mousePressed(event);
        return;
    }
    if (designListener == nullptr)
        return;
    // The icon is looked up before the menu opens. Other code may run while the menu is showing,
    // which is why editIcon and deleteIcon check the index again.
    const int hit = iconAt(event.x, event.y);
    if (hit < 0)
        return;
    tyxPopupMenu menu;
    menu.addItem(u"Edit...", 1, true);
    menu.addSeparator();
    menu.addItem(u"Delete...", 2, true);
    const LifetimeFlag::Token alive = lifetime.watch();
    const int chosen = menu.show(event.screenX, event.screenY, getWindow());
    if (!LifetimeFlag::isAlive(alive))
        return;
    if (chosen == 1)
        editIcon(hit);
    else if (chosen == 2)
        deleteIcon(hit);
}

// Guards the key handlers that use the selected icon or the listener. The upper bound matters
// because removeAllIcons leaves selectedIndex as it was.
bool tyxIconGrid::hasDesignSelection() const
{
    return designMode && designListener != nullptr && selectedIndex >= 0 &&
           selectedIndex < static_cast<int>(icons.size());
}

// Callers must have checked hasDesignSelection and the grid limits. Only the four placement values
// are written back; whatever the listener changes in the copy is discarded, unlike in editIcon.
void tyxIconGrid::propose(int row, int column, int columnSpan, int rowSpan)
{
    IconGridIcon copy = icons[static_cast<std::size_t>(selectedIndex)];
    // Remembered because the listener may change the selection during the call.
    const int index = selectedIndex;
    const std::size_t before = icons.size();
    const LifetimeFlag::Token alive = lifetime.watch();
    const bool accepted = designListener->moveIcon(row, column, copy, columnSpan, rowSpan);
    if (!LifetimeFlag::isAlive(alive))
        return;
    if (accepted && icons.size() == before) {
        IconGridIcon& icon = icons[static_cast<std::size_t>(index)];
        icon.row = row;
        icon.column = column;
        icon.columnSpan = columnSpan;
        icon.rowSpan = rowSpan;
    }
    repaint();
}

// Shift moves the bottom edge up, down to a span of one row; without Shift the whole icon moves up
// until row 0.
void tyxIconGrid::keyUp(KeyEvent& event)
{
    if (!hasDesignSelection())
        return;
    const IconGridIcon& icon = icons[static_cast<std::size_t>(selectedIndex)];
    if (event.shiftDown) {
        if (icon.rowSpan >= 2)
            propose(icon.row, icon.column, icon.columnSpan, icon.rowSpan - 1);
    } else if (icon.row > 0) {
        propose(icon.row - 1, icon.column, icon.columnSpan, icon.rowSpan);
    }
}

// Growing and moving share one limit, the bottom edge: with 4 rows, an icon at row 2 with a span
// of 2 can do neither. Cells taken by other icons are not checked here, so the listener decides
// about overlaps.
void tyxIconGrid::keyDown(KeyEvent& event)
{
    if (!hasDesignSelection())
        return;
    const IconGridIcon& icon = icons[static_cast<std::size_t>(selectedIndex)];
    if (icon.row + icon.rowSpan >= rowCount)
        return;
    if (event.shiftDown)
        propose(icon.row, icon.column, icon.columnSpan, icon.rowSpan + 1);
    else
        propose(icon.row + 1, icon.column, icon.columnSpan, icon.rowSpan);
}

void tyxIconGrid::keyLeft(KeyEvent& event)
{
    if (!hasDesignSelection())
        return;
    const IconGridIcon& icon = icons[static_cast<std::size_t>(selectedIndex)];
    if (event.shiftDown) {
        if (icon.columnSpan >= 2)
            propose(icon.row, icon.column, icon.columnSpan - 1, icon.rowSpan);
    } else if (icon.column > 0) {
        propose(icon.row, icon.column - 1, icon.columnSpan, icon.rowSpan);
    }
}

void tyxIconGrid::keyRight(KeyEvent& event)
{
    if (!hasDesignSelection())
        return;
    const IconGridIcon& icon = icons[static_cast<std::size_t>(selectedIndex)];
    if (icon.column + icon.columnSpan >= columnCount)
        return;
    if (event.shiftDown)
        propose(icon.row, icon.column, icon.columnSpan + 1, icon.rowSpan);
    else
        propose(icon.row, icon.column + 1, icon.columnSpan, icon.rowSpan);
}

void tyxIconGrid::keyDelete(KeyEvent&)
{
    if (hasDesignSelection())
        deleteIcon(selectedIndex);
}

void tyxIconGrid::keyEnter(KeyEvent&)
{
    if (hasDesignSelection())
        editIcon(selectedIndex);
}

// Works without a listener, since it proposes nothing.
void tyxIconGrid::keyEscape(KeyEvent&)
{
    if (!designMode || selectedIndex < 0)
        return;
    selectedIndex = -1;
    repaint();
}
