// tyxGrid: painting - caption bar, header, rows, cells and the paging bar.
#include "framework/ui/DefaultColors.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"
#include "framework/core/DateTimeText.h"
#include "framework/widgets/tyxGrid.h"

#include <algorithm>

namespace {

const tyxColor gridLineColor(128, 128, 128);
const tyxColor numberBoxColor(158, 158, 158);

// Splits a caption at its "<br>" marks and gives back one to three lines: an empty result gets one
// blank line, and a fourth line onwards is dropped. paint uses it both to size the header and to
// draw it, so the two agree on the line count.
std::vector<tyxString> captionLines(const tyxString& caption)
{
    std::vector<tyxString> lines;
    caption.split(lines, tyxString(u"<br>"));
    if (lines.empty())
        lines.emplace_back();
    if (lines.size() > 3)
        lines.resize(3);
    return lines;
}

// Keeps text off the cell edge with one space: after the text for alignment 2, before it for every
// other value except 4, which is left as it is.
tyxString padded(const tyxString& text, int alignment)
{
    if (alignment == 2)
        return text + u" ";
    if (alignment == 4)
        return text;
    return tyxString(u" ") + text;
}

// Case is ignored, and any other text, including "1" and an empty one, counts as unchecked.
bool isCheckedText(const tyxString& text)
{
    return text.equalsIgnoreCase(u"Y") || text.equalsIgnoreCase(u"Yes") || text.equalsIgnoreCase(u"true");
}

} // namespace

// Lays out and draws the whole grid from top to bottom. It is more than drawing: it stores column
// positions and the areas of cells, header and buttons, and it corrects selectedRow and
// firstVisibleRow before the rows are drawn. The order matters, since the row slots depend on the
// caption, header and bar heights, and the scroll position depends on the number of slots.
void tyxGrid::paint(tyxDrawable* drawable, const tyxRect& bounds)
{
    if (!drawable || !isPaintEnabled())
        return;
    if (!isShowing() || bounds.width == 0 || bounds.height == 0) {
        drawable->fillBackground(bounds);
        return;
    }
    drawable->fillWindowColor(bounds);
    drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    // cellAreas is appended to below, so without this reset each paint would add a second set of
    // cells to the old ones.
    cellAreas.clear();
    headerArea = tyxRect();
    pagingBarArea = tyxRect();
    pageText = tyxString();

    const int th = drawable->getTextHeight(u"M");
    // Small text still gets rows of 20 and very large text stops at 100: a text height of 14 gives
    // 20, and 120 gives 100.
    const int rowHeight = std::clamp(th, 20, 100);
    const int numberWidth = rowNumbersShown ? 80 : 0;
    // A part that is not shown gets height 0, so the layout sums below need no special cases.
    const int captionHeight = caption.isEmpty() ? 0 : std::max(th, 25);
    const int barHeight = pagingBarShown ? std::max(th, 25) : 0;

    if (!caption.isEmpty()) {
        const tyxRect bar(bounds.x, bounds.y, bounds.width, captionHeight);
        drawable->fillRectWithColor(bar, defaultFieldColor());
        drawable->setForegroundColor(defaultFieldTextColor());
        drawable->drawText(caption, bar, 4, 1, 1);
    }
    const int visibleCount = getVisibleColumnCount();
    if (!columns.empty()) {
        const int s = std::min(captionHeight, 16);
        const int top = bounds.y + (captionHeight - s) / 2;
        // The buttons are placed from the right edge leftwards. With bounds.x 0, width 400 and a
        // caption height of 25, s is 16, so the first sits at x 378, the next at 360 and the third
        // at 342.
        int x = bounds.x + bounds.width - 1 - 5 - s;
        // A button that is not wanted gets an empty area and leaves x alone, so the next one moves
        // into its place. Without a caption there is no bar to hold them and all three areas are
        // emptied.
        auto place = [&](bool wanted, tyxRect& area, const char16_t* text) {
            if (!wanted || caption.isEmpty()) {
                area = tyxRect();
                return;
            }
            area = tyxRect(x, top, s, s);
            drawable->drawButtonUntranslated(area, text, isEnabled(), 0, 1, 0);
            x = area.x - s - 2;
        };
        place(deleteButtonShown, deleteButtonArea, u"X");
        place(editButtonShown, editButtonArea, u"E");
        place(addButtonShown, addButtonArea, u"+");
    }
    if (!columns.empty() && visibleCount > 0) {
        const std::int64_t rows = getRowCount();
        // The caption with the most lines sets the header height for every column. Two lines at a
        // text height of 16 give 2 * 16 + 8 + 5 = 45.
        std::size_t lines = 1;
        for (int c = 0; c < visibleCount; ++c)
            lines = std::max(lines, captionLines(columns[static_cast<std::size_t>(c)].caption).size());
        const int headerHeight = static_cast<int>(lines) * th + th / 2 + 5;
        // The number of whole rows that fit; a remainder stays blank. A height of 300 less 25 for
        // the bar, 45 for the header and 25 for the caption leaves 205, so rows of 20 give 10
        // slots. In a very low grid this can be zero or negative, which the code below has to
        // allow for.
        const int v = (bounds.height - barHeight - headerHeight - captionHeight) / rowHeight;
        headerArea = tyxRect(bounds.x, bounds.y + captionHeight, bounds.width, headerHeight);
        pagingBarArea = pagingBarShown ? tyxRect(bounds.x, bounds.y + bounds.height - barHeight, bounds.width, barHeight)
                                       : tyxRect(bounds.x, bounds.y + bounds.height - 1, bounds.width, 0);
        const int available = bounds.width - numberWidth;
        int total = 0;
        for (int c = 0; c < visibleCount; ++c)
            total += columns[static_cast<std::size_t>(c)].weight;
        int x = bounds.x + numberWidth;
        for (int c = 0; c < visibleCount; ++c) {
            tyxGridColumn& column = columns[static_cast<std::size_t>(c)];
            column.x = x;
            // Weights are shares of the width left beside the row numbers, and the check on total
            // avoids a division by zero. The division rounds down: three equal weights over 101
            // pixels give 33 each.
            column.width = total > 0 ? column.weight * available / total : 0;
            x += column.width;
        }
        lastVisibleColumn = visibleCount - 1;
        const int right = bounds.x + bounds.width - 1;
        // The last column runs to the right edge instead of using its computed width, which takes
        // up the pixels lost to rounding. It reads lastVisibleColumn when called, so that must be
        // set before the first call.
        auto cellWidth = [&](int c) {
            const tyxGridColumn& column = columns[static_cast<std::size_t>(c)];
            return c == lastVisibleColumn ? right - column.x : column.width;
        };

        // Brings the selection back into the data, for instance after rows were removed. A grid
        // with rows gets its first row selected if none was, a selection past the end moves to the
        // last row, and with no rows it ends up negative.
        if (selectedRow < 0 && rows > 0)
            selectedRow = 0;
        if (selectedRow > rows - 1)
            selectedRow = rows - 1;
        // Scrolls just far enough to show the selected row. With 10 slots, first row 0 and row 12
        // selected, the first row becomes 3, so rows 3 to 12 are shown.
        if (selectedRow >= 0 && selectedRow < firstVisibleRow)
            firstVisibleRow = selectedRow;
        else if (v > 0 && selectedRow > firstVisibleRow + v - 1)
            firstVisibleRow = selectedRow - v + 1;
        if (firstVisibleRow < 0)
            firstVisibleRow = 0;
        // Starts one before the first row, so that it describes an empty range if the loop draws
        // no row.
        lastShownRow = firstVisibleRow - 1;

        const int headerBottom = headerArea.y + headerArea.height - 1;
        int slotBottom = headerBottom;
        // Runs over the slots, not the rows, so the grid lines and cell areas also cover the blank
        // space below the data.
        for (int slot = 0; slot < v; ++slot) {
            const int top = headerBottom + 1 + slot * rowHeight;
            const std::int64_t r = firstVisibleRow + slot;
            const bool selected = r == selectedRow;
            if (r < rows) {
                lastShownRow = r;
                if (rowNumbersShown) {
                    const tyxRect numberCell(bounds.x, top, 80, rowHeight);
                    if (selected) {
                        drawable->fillRectWithColor(numberCell, defaultSelectionColor());
                        drawable->setForegroundColor(defaultTextColor());
                    } else {
                        drawable->fillRectWithColor(numberCell, defaultButtonColor());
                        drawable->setForegroundColor(defaultButtonTextColor());
                    }
                    drawable->drawText(tyxString::fromInt64(r + 1), numberCell, 4, 1, 1);
                    if (!selected)
                        drawable->drawBorder(numberCell);
                }
            }
            for (int c = 0; c < visibleCount; ++c) {
                const tyxRect cell(columns[static_cast<std::size_t>(c)].x, top, cellWidth(c), rowHeight);
                // Slots below the data are recorded too, so an entry's row can be equal to or
                // above getRowCount() and has to be checked before it is used as an index.
                cellAreas.push_back({cell, r, c});
                if (r < rows)
                    paintCell(drawable, cell, r, c, selected);
            }
            // The header is drawn along with the first slot rather than the first row, so an empty
            // grid still shows its captions.
            if (slot == 0) {
                for (int c = 0; c < visibleCount; ++c) {
                    const tyxGridColumn& column = columns[static_cast<std::size_t>(c)];
                    const tyxRect headerCell(column.x, headerArea.y, cellWidth(c), headerHeight);
                    drawable->drawCellButton(headerCell, tyxString());
                    if (column.type != tyxGridColumn::button) {
                        const std::vector<tyxString> parts = captionLines(column.caption);
                        drawable->setForegroundColor(defaultCaptionTextColor());
                        // Centres the block of lines in the header: two lines of 16 in a height of
                        // 45 start 6 pixels down.
                        int lineTop = headerArea.y + (headerHeight - static_cast<int>(parts.size()) * th) / 2;
                        for (const tyxString& part : parts) {
                            drawable->drawText(part, tyxRect(headerCell.x, lineTop, headerCell.width, th), 4, 1, 1);
                            lineTop += th;
                        }
                    }
                    if (!sortColumn.isEmpty() && column.name.equalsIgnoreCase(sortColumn)) {
                        // The mark is at most 20 wide and shrinks with a narrow column, so it
                        // stays inside its own header cell. It is drawn after the caption and
                        // therefore lies over it.
                        const int w = std::min({headerHeight, headerCell.width, 20});
                        const tyxRect mark(headerCell.x, headerCell.y, w, headerHeight);
                        if (sortAscending)
                            drawable->drawUpArrow(mark, tyxColor(0, 0, 0), 0);
                        else
                            drawable->drawDownArrow(mark, tyxColor(0, 0, 0), 0);
                    }
                }
            }
            drawable->drawLineWithColor(bounds.x, top, right, top, gridLineColor);
            slotBottom = top + rowHeight;
        }
        if (v > 0) {
            // The column lines run the whole height over every row: drawn once, after the cells.
            for (int c = 0; c < visibleCount; ++c) {
                const int cx = columns[static_cast<std::size_t>(c)].x;
                drawable->drawLineWithColor(cx, headerArea.y, cx, bounds.y + bounds.height - 1, gridLineColor);
            }
            drawable->drawLineWithColor(bounds.x, slotBottom, right, slotBottom, gridLineColor);
        }
        drawable->drawBorder(headerArea);
        // paintPagingBar sets these only when the rows need more than one page, so they are
        // emptied here to drop the areas of an earlier paint.
        firstPageArea = prevPageArea = nextPageArea = lastPageArea = tyxRect();
        if (pagingBarShown)
            paintPagingBar(drawable, rows, v);
    }
    drawable->drawBorder(bounds);
}

// Draws one cell in stages: selection background, text prepared by column type, then the control
// that fits the column. The first stage that applies ends the work, so the order of the returns
// decides which look wins.
void tyxGrid::paintCell(tyxDrawable* drawable, const tyxRect& cell, std::int64_t row, int columnIndex, bool inSelectedRow)
{
    tyxGridColumn& column = columns[static_cast<std::size_t>(columnIndex)];
    // Only the selected cell of a focused, editable grid can show the editor. Some column types
    // below switch this off again and keep their normal look even then.
    bool editing = hasFocus() && isEditable() && column.editable && row == selectedRow
                   && columnIndex == selectedColumn;
    tyxColor textColor = defaultWindowTextColor();
    if (inSelectedRow) {
        drawable->fillRectWithColor(cell, defaultSelectionColor());
        textColor = defaultTextColor();
        if (editing)
            drawable->drawThreeDFrame(cell, 0, tyxString(), 0);
    }
    drawable->setForegroundColor(textColor);
    // Handled before the text is fetched, because a button shows the column's caption and needs no
    // cell value.
    if (column.type == tyxGridColumn::button) {
        drawable->drawButtonUntranslated(cell, column.caption, isEnabled(), 0, 1, 0);
        return;
    }
    tyxString source;
    if (!getCellText(row, column.name, source))
        return;
    // This text stands for the types that do not replace it below. Masked, date, time, number,
    // amount and password columns build theirs from source instead.
    tyxString text = displayText(column, source);
    if (!editing)
        text = padded(text, column.alignment);
    switch (column.type) {
    // Returns at once, so an image looks the same whether or not the grid is enabled. The trimmed
    // cell text is the name handed to drawImage.
    case tyxGridColumn::image: {
        tyxRect placed;
        tyxString file = source;
        file.trim();
        drawable->drawImage(file, cell, 0, placed, column.alignment);
        return;
    }
    case tyxGridColumn::date: {
        tyxString trimmed = source;
        trimmed.trim();
        text = padded(formatDateForDisplay(trimmed), column.alignment);
        editing = false;
        break;
    }
    case tyxGridColumn::time: {
        // A time not set shows as nothing, not as midnight.
        tyxString trimmed = source;
        trimmed.trim();
        text = trimmed.isEmpty() ? tyxString() : padded(formatHHMM(trimmed), column.alignment);
        editing = false;
        break;
    }
    case tyxGridColumn::lookup:
        editing = false;
        break;
    case tyxGridColumn::masked: {
        tyxString masked = source;
        masked.applyMask(column.format);
        text = editing ? masked : padded(masked, column.alignment);
        break;
    }
    case tyxGridColumn::number:
    case tyxGridColumn::amount: {
        // An amount not entered shows as nothing, so an unused row reads as empty.
        tyxString trimmed = source;
        trimmed.trim();
        const tyxString number = trimmed.isEmpty() ? tyxString() : tyxString::fromDouble(source.toDouble(), 2);
        text = editing ? number : padded(number, column.alignment);
        break;
    }
    case tyxGridColumn::password: {
        // The mask, never the text: one "*" per character.
        tyxString stars;
        stars.fill(u'*', source.length());
        text = editing ? stars : padded(stars, column.alignment);
        break;
    }
    default:
        break;
    }
    // Comes before the editor and the controls, so a disabled grid shows the remaining column
    // types, check and lookup included, as plain text.
    if (!isEnabled()) {
        drawable->drawText(padded(text, column.alignment), cell, column.alignment, 1, 1);
        return;
    }
    if (editing) {
        // The editor gets the raw source, not the formatted text, so the caret counts characters
        // of the stored value. The frame is drawn afterwards to lie on top of it.
        drawCellEditor(drawable, cell, column, source);
        drawable->drawThreeDFrame(cell, 0, tyxString(), 0);
        return;
    }
    if (column.editable && column.type == tyxGridColumn::time) {
        drawable->drawButtonUntranslated(cell, text, 1, 0, 1, 0);
        return;
    }
    if (column.editable && column.type == tyxGridColumn::lookup) {
        tyxRect button;
        drawable->drawComboBox(cell, text, button, 1, inSelectedRow ? 1 : 0);
        columns[static_cast<std::size_t>(columnIndex)].dropDownArea = button;
        return;
    }
    if (column.type == tyxGridColumn::check) {
        // The trimmed text decides, so a check column aligned left or right is crossed too.
        tyxString flag = text;
        flag.trim();
        drawable->drawCheckCell(cell, 0, isCheckedText(flag) ? 1 : 0, 0, column.alignment, 1);
        return;
    }
    drawable->drawText(padded(text, column.alignment), cell, column.alignment, 1, 1);
}

// Draws the text being edited with its caret, shifted left when the caret would otherwise fall
// outside the cell. It changes no grid state.
void tyxGrid::drawCellEditor(tyxDrawable* drawable, const tyxRect& cell, const tyxGridColumn& column,
                             const tyxString& source)
{
    const tyxRect box(cell.x + 3, cell.y, std::max(0, cell.width - 6), cell.height);
    tyxString text = source;
    // Masked before anything is measured, so that the caret position matches the width of the
    // stars on screen.
    if (column.type == tyxGridColumn::password)
        text.fill(u'*', source.length());
    // The caret may lie beyond a text that has become shorter, so it is limited to the text's
    // length before substring uses it.
    const int position = std::clamp(caret, 0, text.length());
    int offset = 0;
    const int caretX = drawable->getTextWidth(text.substring(0, position));
    // Shifts the text so the caret stays 2 pixels inside the right edge. With a box width of 100
    // and the caret at 130, the offset is 32 and the caret is drawn at 98.
    if (caretX > box.width - 2)
        offset = caretX - (box.width - 2);
    // While an overwrite is pending, the text is shown on the selection colour, with the highlight
    // no wider than the box.
    if (overwritePending) {
        const int width = std::min(box.width, drawable->getTextWidth(text));
        drawable->fillRectWithColor(tyxRect(box.x, box.y + 2, width, box.height - 4), defaultSelectionColor());
        drawable->setForegroundColor(defaultTextColor());
    } else {
        drawable->setForegroundColor(defaultFieldTextColor());
    }
    // The start moves left by the offset and the width grows by the same amount, so the right edge
    // stays where it was.
    drawable->drawText(text, tyxRect(box.x - offset, box.y, box.width + offset, box.height), 0, 1, 1);
    const int lineX = std::clamp(box.x + caretX - offset, box.x, box.x + std::max(0, box.width - 1));
    drawable->drawLineWithColor(lineX, box.y + 3, lineX, box.y + box.height - 4, defaultFieldTextColor());
}

// Uses the number of row slots, v, as the page size. paint calls it once the scroll position is
// settled, because the current page is worked out from firstVisibleRow.
void tyxGrid::paintPagingBar(tyxDrawable* drawable, std::int64_t rows, std::int64_t v)
{
    drawable->fillRectWithColor(pagingBarArea, defaultBarColor());
    // If all rows fit, the bar stays blank apart from its fill and border. The test on v also
    // protects the divisions below.
    if (v > 0 && rows > v) {
        // Rounds up, so a partly filled last page counts: 25 rows at 10 per page give 3.
        const std::int64_t pages = (rows + v - 1) / v;
        std::int64_t current = firstVisibleRow / v + 1;
        // A position between two page starts counts as the later page. With 25 rows and 10 slots,
        // scrolling to the end puts row 15 first, which gives 1 + 1 + 1 = 3, the last page.
        if (firstVisibleRow % v != 0)
            ++current;
        const tyxString pageCount = tyxString::fromInt64(pages);
        const tyxString currentText = tyxString::fromInt64(current);
        // Both number boxes take the width of the page count, so the buttons after them do not
        // shift as the current page gains digits.
        const int nw = drawable->getTextWidth(pageCount) + 20;
        const int h = pagingBarArea.height - 2;
        const int y = pagingBarArea.y + 1;
        drawable->setForegroundColor(defaultBarTextColor());
        int x = pagingBarArea.x + 10;
        // This and the two helpers below move x along as they draw, so the order of the calls is
        // the order on screen.
        auto label = [&](const tyxString& text) {
            const int w = drawable->getTextWidth(text) + 20;
            drawable->drawText(text, tyxRect(x, y, w, h), 4, 1, 1);
            x += w + 5;
        };
        auto numberBox = [&](const tyxString& text) {
            const tyxRect box(x, y, nw, h);
            drawable->setForegroundColor(defaultBarTextColor());
            drawable->drawText(text, box, 4, 1, 1);
            drawable->drawRectOutlineWithColor(box, numberBoxColor);
            x += nw + 5;
        };
        label(u"Page");
        numberBox(currentText);
        label(u"of");
        numberBox(pageCount);
        x += 5;
        auto button = [&](const char16_t* text, tyxRect& area) {
            area = tyxRect(x, y, drawable->getTextWidth(text) + 20, h);
            drawable->drawButton(area, text, isEnabled(), 0, 1, 0);
            x += area.width + 5;
        };
        button(u"First Page", firstPageArea);
        button(u"Prev Page", prevPageArea);
        button(u"Next Page", nextPageArea);
        button(u"Last Page", lastPageArea);
        // Set only when there is more than one page; otherwise it keeps the empty text that paint
        // gave it.
        pageText = tyxString(u"Page ") + currentText + u" of " + pageCount;
    }
    drawable->drawBorder(pagingBarArea);
}
