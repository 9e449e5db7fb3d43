// tyxTable: painting, which is also the layout pass the mouse handlers hit-test against.
#include "framework/ui/DefaultColors.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"
#include "framework/widgets/tyxTable.h"

#include <algorithm>
#include <utility>

namespace {

const tyxColor lineGrey(128, 128, 128);
const tyxColor white(255, 255, 255);
const tyxColor black(0, 0, 0);
const tyxColor highlightGreen(209, 234, 205);
const tyxColor stripGrey(212, 212, 212);
const tyxColor resizeBlue(0, 0, 255);

constexpr int calendarButtonWidth = 19;
constexpr int dropDownMaxEntries = 7;
constexpr int dropDownMinWidth = 200;

bool hasLineBreak(const tyxString& caption)
{
    return caption.contains(u"\n", 1) || caption.contains(u"<br>", 0);
}

std::vector<tyxString> captionLines(const tyxString& caption)
{
    tyxString text = caption;
    text.replaceAll(u"<br>", u"\n");
    std::vector<tyxString> lines;
    text.split(lines, tyxString(u"\n"));
    if (lines.size() > 2) {
        // Two lines are laid out; the rest joins the second.
        for (std::size_t i = 2; i < lines.size(); ++i)
            lines[1] += tyxString(u" ") + lines[i];
        lines.resize(2);
    }
    return lines;
}

tyxRect calendarButton(const tyxRect& cell)
{
    const int x = std::max(cell.x, cell.x + cell.width - calendarButtonWidth);
    return tyxRect(x, cell.y, cell.x + cell.width - x, cell.height);
}

} // namespace

void drawCalendarGlyph(tyxDrawable* drawable, const tyxRect& rect)
{
    drawable->fillRectWithColor(rect, white);
    const tyxRect inset(rect.x + 2, rect.y + 2, rect.width - 4, rect.height - 4);
    if (inset.width <= 0 || inset.height <= 0)
        return;
    const tyxColor dark(28, 28, 28);
    const tyxColor light(192, 192, 192);
    for (int x = inset.x + 2; x <= inset.getRight(); x += 2)
        drawable->drawLineWithColor(x, inset.y, x, inset.getBottom(), dark);
    bool first = true;
    for (int y = inset.y + 2; y <= inset.getBottom(); y += 2) {
        drawable->drawLineWithColor(inset.x, y, inset.getRight(), y, first ? dark : light);
        first = false;
    }
    drawable->drawRectOutlineWithColor(inset, tyxColor(0, 0, 192));
}

// The area is already filled with the window colour by paint().
void tyxTable::layoutTitle(tyxDrawable* drawable, const tyxRect& inner, tyxRect& table)
{
    if (title.isEmpty()) {
        table = inner;
        return;
    }
    drawable->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
    const tyxRect strip(inner.x, inner.y, inner.width, drawable->getTextHeight(u"AAA") + 2);
    drawable->setForegroundColor(defaultWindowTextColor());
    drawable->drawText(title, strip, 4, 1, 1);
    drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    table = tyxRect(inner.x, strip.getBottom() + 1, inner.width, inner.getBottom() - strip.getBottom());
}

void tyxTable::paint(tyxDrawable* drawable, const tyxRect& rect)
{
    visibleRows = 0;
    rowRectangles.clear();
    dropDownCanScrollUp = false;
    dropDownCanScrollDown = false;
    if (!drawable || !isPaintEnabled())
        return;
    if (!isShowing() || rect.width == 0 || rect.height == 0) {
        drawable->fillBackground(rect);
        return;
    }
    drawable->fillWindowColor(rect);
    drawable->setForegroundColor(defaultWindowTextColor());

    innerArea = tyxRect(rect.x + 6, rect.y + 6, rect.width - 8, rect.height - 8);
    const int visibleCount = visibleColumnCount();
    bool anyTotals = false;
    bool anyLineBreak = false;
    for (int c = 0; c < visibleCount; ++c) {
        anyTotals = anyTotals || columns[static_cast<std::size_t>(c)].totals;
        anyLineBreak = anyLineBreak || hasLineBreak(columns[static_cast<std::size_t>(c)].caption);
    }
    layoutTitle(drawable, innerArea, tableArea);

    const std::int64_t count = getRowCount();
    drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    const int h = drawable->getTextHeight(u"M");
    int headerHeight = h + h / 5;
    if (anyLineBreak)
        headerHeight *= 2;
    rowHeight = h + 2;
    const int numberWidth =
        std::clamp(drawable->getTextWidth(tyxString::fromInt64(count + 1) + u"M"), 30, 80);

    rowNumberArea = tyxRect(tableArea.x, tableArea.y, numberWidth, tableArea.height);
    tableArea.x = rowNumberArea.getRight();
    tableArea.width -= numberWidth;
    headerArea = tyxRect(tableArea.x, tableArea.y, tableArea.width, headerHeight);
    const int headerBottom = headerArea.getBottom();
    int rowsHeight = 0;
    if (anyTotals) {
        totalsArea = tyxRect(tableArea.x, tableArea.getBottom() - (h + 4), tableArea.width, h + 4);
        rowsHeight = totalsArea.y - headerBottom - 1;
    } else {
        totalsArea = tyxRect();
        rowsHeight = tableArea.getBottom() - headerBottom - 1;
    }
    rowsArea = tyxRect(tableArea.x, headerBottom + 2, tableArea.width, std::max(rowsHeight, 0));
    visibleRows = rowHeight > 0 ? rowsArea.height / rowHeight : 0;

    if (currentRow < 0 || currentRow >= count)
        setCurrentCell(0, currentColumn);
    if (currentRow < firstVisibleRow || currentRow > lastVisibleRow)
        firstVisibleRow = std::max<std::int64_t>(currentRow - visibleRows + 1, 0);
    lastVisibleRow = std::min<std::int64_t>(firstVisibleRow + visibleRows - 1, count - 1);

    // Column widths from the weights.
    int totalWeight = 0;
    for (int c = 0; c < visibleCount; ++c)
        totalWeight += columns[static_cast<std::size_t>(c)].widthWeight;
    for (int c = 0; c < visibleCount; ++c) {
        ListBaseColumn& column = columns[static_cast<std::size_t>(c)];
        column.width = totalWeight < 1 ? headerArea.width / visibleCount : column.widthWeight * headerArea.width / totalWeight;
    }
    for (ListBaseColumn& column : columns) {
        column.headerCellArea = tyxRect();
        column.sortMarkArea = tyxRect();
    }

    if (visibleCount > 0) {
        // Header.
        drawable->drawCellButton(headerArea, tyxString());
        lastVisibleColumn = -1;
        int x = headerArea.x;
        for (int c = firstVisibleColumn; c < visibleCount && x < tableArea.getRight(); ++c) {
            ListBaseColumn& column = columns[static_cast<std::size_t>(c)];
            column.headerCellArea = tyxRect(x, headerArea.y, column.width, headerHeight);
            lastVisibleColumn = c;
            x = column.headerCellArea.getRight() + 1;
        }
        if (lastVisibleColumn >= 0) {
            tyxRect& last = columns[static_cast<std::size_t>(lastVisibleColumn)].headerCellArea;
            if (last.getRight() < tableArea.getRight())
                last.width = tableArea.getRight() - last.x + 1;
        }
        for (int c = firstVisibleColumn; c <= lastVisibleColumn; ++c) {
            ListBaseColumn& column = columns[static_cast<std::size_t>(c)];
            const tyxRect& cell = column.headerCellArea;
            if (column.type != buttonType) {
                drawable->setForegroundColor(defaultCaptionTextColor());
                const std::vector<tyxString> lines = captionLines(column.caption);
                const int lineHeight = cell.height / static_cast<int>(std::max<std::size_t>(lines.size(), 1));
                for (std::size_t i = 0; i < lines.size(); ++i)
                    drawable->drawText(lines[i],
                                       tyxRect(cell.x, cell.y + static_cast<int>(i) * lineHeight, cell.width, lineHeight),
                                       4, 1, 1);
                drawable->setForegroundColor(defaultWindowTextColor());
            }
            column.sortMarkArea =
                tyxRect(cell.x + 2, cell.y + 2, std::min(cell.getRight() - cell.x - 2, 16), cell.height - 4);
            if (!sortColumn.isEmpty() && column.name.equalsIgnoreCase(sortColumn) && cell.width > 19) {
                if (sortDirection == 'D')
                    drawable->drawUpArrow(column.sortMarkArea, defaultCaptionTextColor(), 0);
                else
                    drawable->drawDownArrow(column.sortMarkArea, defaultCaptionTextColor(), 0);
            }
        }

        // Rows.
        for (int k = 0; k < visibleRows; ++k) {
            const std::int64_t r = firstVisibleRow + k;
            const tyxRect rowRect(rowsArea.x, rowsArea.y + k * rowHeight, rowsArea.width, rowHeight);
            rowRectangles.push_back(rowRect);
            const tyxRect numberCell(rowNumberArea.x, rowRect.y, numberWidth - 2, rowHeight);
            drawable->drawCellButton(numberCell, tyxString());
            if (r < count) {
                // The number goes onto the button just drawn, the outline over both.
                drawable->setForegroundColor(defaultCaptionTextColor());
                drawable->drawText(tyxString::fromInt64(r + 1), numberCell, 4, 1, 1);
                drawable->drawRectOutlineWithColor(numberCell, lineGrey);
                for (int c = firstVisibleColumn; c <= lastVisibleColumn; ++c)
                    paintCell(drawable, columns[static_cast<std::size_t>(c)], c, r, rowRect);
            } else {
                drawable->drawRectOutlineWithColor(numberCell, lineGrey);
            }
            drawable->drawLineWithColor(rowsArea.x, rowRect.getBottom(), rowsArea.getRight(), rowRect.getBottom(),
                                        lineGrey);
        }

        // Totals.
        if (totalsArea.width > 0) {
            drawable->setForegroundColor(defaultWindowTextColor());
            for (int c = firstVisibleColumn; c <= lastVisibleColumn; ++c) {
                const ListBaseColumn& column = columns[static_cast<std::size_t>(c)];
                if (!column.totals)
                    continue;
                const tyxRect cell(column.headerCellArea.x, totalsArea.y, column.headerCellArea.width,
                                   totalsArea.height);
                drawable->drawText(tyxString::fromDouble(column.total, 2) + u" ", cell, 2, 1, 1);
            }
        }

        // Grid lines.
        const int bottom = rowRectangles.empty() ? tableArea.getBottom() : rowRectangles.back().getBottom();
        if (firstVisibleColumn <= lastVisibleColumn) {
            const int left = columns[static_cast<std::size_t>(firstVisibleColumn)].headerCellArea.x;
            drawable->drawLineWithColor(left, tableArea.y, left, bottom, lineGrey);
        }
        for (int c = firstVisibleColumn; c <= lastVisibleColumn; ++c) {
            const int right = columns[static_cast<std::size_t>(c)].headerCellArea.getRight();
            drawable->drawLineWithColor(right, tableArea.y, right, bottom, lineGrey);
        }
        drawable->drawLineWithColor(headerArea.x, headerArea.y, headerArea.getRight(), headerArea.y, lineGrey);

        paintEditor(drawable, innerArea);
        if (editing && dropDownOpen && currentColumn < static_cast<int>(columns.size())
            && columns[static_cast<std::size_t>(currentColumn)].type == lookupType)
            paintDropDown(drawable);
    }

    if (resizing) {
        drawable->drawLineWithColor(resizeX, getY(), resizeX, getY() + getHeight() - 1, resizeBlue);
        drawable->drawLineWithColor(resizeX + 1, getY(), resizeX + 1, getY() + getHeight() - 1, resizeBlue);
    }
    if (rect.width >= 51 && rect.height >= 51) {
        menuButtonArea = tyxRect(rect.x + 10, rect.y + 10, 16, 16);
        drawable->drawRightArrowButton(menuButtonArea, 1);
    } else {
        menuButtonArea = tyxRect();
    }
    drawable->drawLineWithColor(headerArea.x, headerArea.getBottom(), headerArea.getRight(), headerArea.getBottom(),
                                lineGrey);
}

void tyxTable::paintCell(tyxDrawable* drawable, const ListBaseColumn& column, int columnIndex, std::int64_t row,
                         const tyxRect& rowRect)
{
    const tyxRect cell(column.headerCellArea.x + 1, rowRect.y, column.headerCellArea.width - 2, rowHeight - 1);
    if (cell.width <= 0 || cell.height <= 0)
        return;
    const bool inCurrentRow = row == currentRow;
    const bool isCurrentCell = inCurrentRow && columnIndex == currentColumn;
    if (inCurrentRow && (!isCurrentCell || !column.editable)) {
        drawable->fillRectWithColor(cell, defaultSelectionColor());
        drawable->setForegroundColor(defaultTextColor());
    } else if (column.editable) {
        drawable->fillRectWithColor(cell, white);
        drawable->setForegroundColor(black);
    } else {
        drawable->setForegroundColor(defaultWindowTextColor());
    }
    if (column.type == buttonType) {
        drawable->drawCellButton(cell, tyxString());
        drawable->setForegroundColor(defaultCaptionTextColor());
        drawable->drawText(column.caption, cell, 4, 1, 1);
        return;
    }
    tyxString value;
    readCell(row, static_cast<std::size_t>(columnIndex), value);
    switch (column.type) {
    case checkType: {
        const int side = std::min(cell.height, cell.width) - 3;
        if (side > 0) {
            const tyxRect box(cell.x + (cell.width - side) / 2, cell.y + (cell.height - side) / 2, side, side);
            drawable->drawCheckBox(box, tyxString(), value.equalsIgnoreCase(column.trueText) ? 1 : 0, 1, 0, 4, 1);
        }
        return;
    }
    case lookupType: {
        const tyxString text = displayText(column, value);
        if (column.editable) {
            tyxRect button;
            drawable->drawComboBox(cell, text, button, 1, 0);
        } else {
            drawable->drawText(text, cell, 0, 1, 1);
        }
        return;
    }
    default: break;
    }
    tyxString text = displayText(column, value);
    if (!text.isEmpty()) {
        int textAlignment = 0;
        // Only a right or centred column needs the width: a wide text goes left either way.
        if (column.alignment == 2) {
            // A right-aligned text is drawn with a blank after it. The text with its blank is
            // measured first (the measure lays out what is drawn); only when that does not fit
            // can the text alone still fit, and it is measured then.
            tyxString padded = text;
            padded += u" ";
            if (drawable->getTextWidth(padded) < cell.width || drawable->getTextWidth(text) < cell.width) {
                text = std::move(padded);
                textAlignment = 2;
            }
        } else if (column.alignment == 4 && drawable->getTextWidth(text) < cell.width) {
            textAlignment = 4;
        }
        drawable->drawText(text, cell, textAlignment, 1, 1);
    }
    if (column.type == dateType && column.datePicker)
        drawCalendarGlyph(drawable, calendarButton(cell));
}

void tyxTable::paintEditor(tyxDrawable* drawable, const tyxRect& inner)
{
    editorArea = tyxRect();
    if (!editing || currentColumn < 0 || currentColumn > lastVisibleColumn || currentRow < firstVisibleRow
        || currentRow > lastVisibleRow)
        return;
    const std::size_t slot = static_cast<std::size_t>(currentRow - firstVisibleRow);
    if (slot >= rowRectangles.size())
        return;
    const ListBaseColumn& column = columns[static_cast<std::size_t>(currentColumn)];
    editorArea = tyxRect(column.headerCellArea.x + 1, rowRectangles[slot].y, column.headerCellArea.width - 2, rowHeight);
    if (column.editable) {
        drawable->fillRectWithColor(editorArea, white);
        drawable->setForegroundColor(black);
    } else {
        drawable->fillRectWithColor(editorArea, defaultWindowColor());
        drawable->setForegroundColor(defaultWindowTextColor());
    }
    tyxString value;
    getCellText(currentRow, column.name, value);
    switch (column.type) {
    case checkType: {
        const int side = std::min(editorArea.height, editorArea.width) - 3;
        if (side > 0) {
            const tyxRect box(editorArea.x + (editorArea.width - side) / 2,
                              editorArea.y + (editorArea.height - side) / 2, side, side);
            drawable->drawCheckBox(box, tyxString(), value.equalsIgnoreCase(column.trueText) ? 1 : 0, 1, 0, 4, 1);
        }
        return;
    }
    case lookupType: {
        if (dropDownOpen)
            layoutDropDown(editorArea, inner);
        tyxString text;
        lookupText(column.name, value, text);
        tyxRect button;
        drawable->drawComboBox(editorArea, text, button, 1, 0);
        if (dropDownOpen) {
            drawable->fillRectWithColor(button, defaultSelectionColor());
            drawable->drawDownArrow(button, defaultTextColor(), 1);
        }
        return;
    }
    default: break;
    }
    drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    tyxString text = value;
    if (column.type == passwordType)
        text.fill(u'*', value.length());
    const int length = text.length();
    if (firstShownCharacter < 0 || firstShownCharacter >= length)
        firstShownCharacter = 0;
    lastShownCharacter = firstShownCharacter - 1;
    for (int i = firstShownCharacter; i < length; ++i) {
        if (drawable->getTextWidth(text.substring(firstShownCharacter, i - firstShownCharacter + 1)) > editorArea.width)
            break;
        lastShownCharacter = i;
    }
    caret = std::clamp(caret, firstShownCharacter, length);
    drawable->drawText(text.substring(firstShownCharacter, lastShownCharacter - firstShownCharacter + 1), editorArea,
                       0, 1, 1);
    if (hasFocus()) {
        const int caretX =
            editorArea.x + drawable->getTextWidth(text.substring(firstShownCharacter, caret - firstShownCharacter));
        drawable->drawLineWithColor(caretX, editorArea.y + 2, caretX, editorArea.getBottom() - 2,
                                    defaultWindowTextColor());
    }
    if (column.type == dateType && column.datePicker)
        drawCalendarGlyph(drawable, calendarButton(editorArea));
}

void tyxTable::layoutDropDown(const tyxRect& cell, const tyxRect& inner)
{
    const ListBaseColumn& column = columns[static_cast<std::size_t>(currentColumn)];
    const int n = std::min(dropDownMaxEntries, static_cast<int>(column.lookupEntries.size()));
    int x = cell.x;
    int width = cell.width;
    if (cell.width < dropDownMinWidth) {
        if (currentColumn == lastVisibleColumn) {
            width = std::min(cell.getRight() - inner.x, dropDownMinWidth);
            x = cell.getRight() - width + 1;
        } else {
            width = std::min(inner.getRight() - cell.x, dropDownMinWidth);
        }
    }
    const int below = inner.getBottom() - cell.getBottom();
    const int above = cell.y - inner.y;
    int y = 0;
    int height = 0;
    if (rowHeight > 0 && below / rowHeight >= n) {
        y = cell.getBottom() + 1;
        height = n * rowHeight;
    } else if (below < above) {
        y = inner.y + 1;
        height = cell.y - inner.y - 2;
        if (n * rowHeight < height) {
            height = n * rowHeight;
            y = cell.y - height - 1;
        }
    } else {
        y = cell.getBottom() + 1;
        height = inner.getBottom() - cell.getBottom();
    }
    dropDownArea = tyxRect(x, y, width, std::max(height, 0));
    dropDownUpArea = tyxRect(dropDownArea.getRight() - 20, dropDownArea.y + 1, 19, 19);
    dropDownDownArea = tyxRect(dropDownArea.getRight() - 20, dropDownArea.getBottom() - 20, 19, 19);
}

void tyxTable::paintDropDown(tyxDrawable* drawable)
{
    ListBaseColumn& column = columns[static_cast<std::size_t>(currentColumn)];
    drawable->fillRectWithColor(dropDownArea, white);
    const int entries = static_cast<int>(column.lookupEntries.size());
    if (dropDownFirstItem < 0 || dropDownFirstItem >= entries)
        dropDownFirstItem = 0;
    dropDownLastItem = dropDownFirstItem - 1;
    int y = dropDownArea.y;
    for (auto& entry : column.lookupEntries)
        entry.bounds = tyxRect();
    for (int i = dropDownFirstItem; i < entries && y + rowHeight - 1 <= dropDownArea.getBottom(); ++i) {
        tyxProperty& entry = column.lookupEntries[static_cast<std::size_t>(i)];
        entry.bounds = tyxRect(dropDownArea.x, y, dropDownArea.width, rowHeight);
        if (i == dropDownHighlightedItem)
            drawable->fillRectWithColor(entry.bounds, highlightGreen);
        drawable->setForegroundColor(black);
        drawable->drawText(tyxString(u" ") + entry.value, entry.bounds, 0, 1, 1);
        dropDownLastItem = i;
        y += rowHeight;
    }
    dropDownCanScrollUp = dropDownFirstItem > 0;
    dropDownCanScrollDown = dropDownLastItem < entries - 1;
    const tyxRect strip(dropDownUpArea.x, dropDownUpArea.y, 19, dropDownDownArea.getBottom() - dropDownUpArea.y + 1);
    drawable->fillRectWithColor(strip, stripGrey);
    drawable->drawUpArrowButton(dropDownUpArea, dropDownCanScrollUp ? 1 : 0, 1);
    drawable->drawDownArrowButton(dropDownDownArea, dropDownCanScrollDown ? 1 : 0, 1);
    drawable->drawThreeDFrame(dropDownArea, 1, tyxString(), 0);
    drawable->drawRectOutlineWithColor(dropDownArea, black);
}
