// Painting of the appointment book: geometry, rows and cells, boxes, legend and buttons.
#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/widgets/AppointmentStatusColors.h"
#include "framework/widgets/tyxCalendarScheduler.h"

#include <algorithm>

namespace {

const tyxColor lineGrey(128, 128, 128);

struct LegendEntry {
    const char16_t* caption;
    const char16_t* status;
};
// Cancelled is absent here because paintLegend adds it only while cancelled appointments are
// shown.
constexpr LegendEntry legendEntries[] = {{u"Active", u"ACTIVE"},   {u"Completed", u"COMPLETED"},
                                         {u"In Progress", u"INPROGRESS"}, {u"Waiting", u"WAITING"},
                                         {u"No Show", u"NOSHOW"}};

} // namespace

// Computes the whole layout from the given rectangle and the text height, then draws in layers:
// rows and cells, boxes, legend, arrows, border. When painting is disabled, the book is not
// showing or the area is empty, it returns before touching the stored geometry, which then remains
// that of the previous paint.
void tyxCalendarScheduler::paint(tyxDrawable* drawable, const tyxRect& b)
{
    if (drawable == nullptr || !paintEnabled)
        return;
    DrawingStateSaver saver(*drawable);
    drawable->fillBackground(b);
    if (!isShowing() || b.width <= 0 || b.height <= 0)
        return;
    drawable->fillRectWithColor(b, defaultFieldColor());
    cells.clear();
    legendItems.clear();

    const int textH = std::max(drawable->getTextHeight(u"M"), 1);
    const int columnCount = static_cast<int>(columns.size());
    // At least 1 even without schedulees, which keeps the division below valid and still gives an
    // empty grid.
    const int visibleColumns = std::max(std::min(columnCount, maximumVisibleColumns), 1);
    // The label strip gets 80 pixels plus whatever the division leaves over, so the columns are
    // equally wide and end exactly at the right edge. A width of 600 with 3 columns gives 520 / 3
    // = 173 per column and 600 - 519 = 81 for the labels.
    const int columnWidth = (b.width - 80) / visibleColumns;
    const int labelWidth = b.width - columnWidth * visibleColumns;
    const tyxRect titleStrip(b.x, b.y, b.width, std::max(25, textH));
    const tyxRect header(b.x, titleStrip.getBottom() + 1, b.width, textH + textH / 2);
    // getBottom is the last pixel inside a rectangle, hence the ones added and subtracted around
    // it. With y 0, height 400 and text height 16, the title ends at 24 and the header at 48,
    // leaving 399 - 18 - 48 - 1 = 332 pixels, or 20 whole rows.
    const int available = b.getBottom() - (textH + 2) - header.getBottom() - 1;
    const int rowCount = available > 0 ? available / textH : 0;
    // The legend absorbs the height too small for another row: in that example 332 % 16 = 12, so
    // it is 16 + 2 + 12 = 30 high and starts at 370, just below the rows.
    const int legendHeight = textH + 2 + (available > 0 ? available % textH : 0);
    legendRect = tyxRect(b.x, b.getBottom() + 1 - legendHeight, b.width, legendHeight);
    const tyxRect grid(b.x + labelWidth, header.getBottom() + 1, b.getRight() - (b.x + labelWidth),
                       legendRect.y - (header.getBottom() + 1));

    drawable->setForegroundColor(defaultFieldTextColor());
    drawable->drawText(titleText.isEmpty() ? tyxString(u"A P P O I N T M E N T S") : titleText, titleStrip, 4, 1, 1);
    drawable->fillRectWithColor(grid, defaultPanelColor());
    drawable->setBackgroundMode(true);

    // Cleared first so that no button area is left behind once the filter is gone.
    showAllRect = tyxRect();
    if (!scheduleeFilter.isEmpty()) {
        showAllRect = tyxRect(titleStrip.getRight() - 150, titleStrip.y, 150, titleStrip.height);
        drawable->drawButton(showAllRect, u"Show All Stylists", 1, 0, 1, 0);
    }
    // Inclusive and limited to real columns: 8 columns with a page of 5 starting at column 5 give
    // 7, not 9. It becomes -1 without schedulees. paintAppointments relies on it, so it has to be
    // set before that call.
    lastVisibleColumn = std::min(firstVisibleColumn + visibleColumns - 1, columnCount - 1);
    if (columnCount == 0) {
        drawable->setForegroundColor(defaultCaptionTextColor());
        drawable->drawText(u"No Schedulees Added", header, 1, 1, 1);
    }
    // Rows must come before boxes: this call sets the row and column bounds and the last visible
    // row from which paintAppointments places the boxes, and the boxes are drawn over the cells.
    paintRows(*drawable, b, labelWidth, columnWidth, visibleColumns, rowCount, textH, grid, header);
    paintAppointments(*drawable);
    paintLegend(*drawable);

    leftArrow = tyxRect();
    rightArrow = tyxRect();
    // Arrows exist only when columns lie outside the page; otherwise both rectangles stay empty.
    // They share the header's corner above the time labels, and each is drawn enabled only if
    // there are columns on its side.
    if (firstVisibleColumn > 0 || lastVisibleColumn < columnCount - 1) {
        const int half = labelWidth / 2;
        rightArrow = tyxRect(b.x + labelWidth - half, header.y + 1, half, header.height - 2);
        leftArrow = tyxRect(b.x, header.y + 1, half, header.height - 2);
        drawable->drawLeftArrowButton(leftArrow, firstVisibleColumn > 0 ? 1 : 0);
        drawable->drawRightArrowButton(rightArrow, lastVisibleColumn < columnCount - 1 ? 1 : 0);
    }
    drawable->drawBorder(b);
}

void tyxCalendarScheduler::paintRows(tyxDrawable& drawable, const tyxRect& b, int labelWidth, int columnWidth,
                                     int visibleColumns, int rowCount, int textH, const tyxRect& grid,
                                     const tyxRect& header)
{
    const int rows = static_cast<int>(timeRows.size());
    const int columnCount = static_cast<int>(columns.size());
    // Starts one below the first row, so the range reads as empty if no time row gets painted.
    lastVisibleRow = firstVisibleRow - 1;
    for (int k = 0; k < rowCount; ++k) {
        // May run past the last time row when the book is taller than the day; those lines get
        // cells without a label or time.
        const int r = firstVisibleRow + k;
        const int rowY = grid.y + k * textH;
        if (rowY + textH - 1 > grid.getBottom())
            break;
        const bool isTimeRow = r >= 0 && r < rows;
        if (isTimeRow) {
            CTimeRow& row = timeRows[static_cast<std::size_t>(r)];
            const tyxRect label(b.x, rowY, labelWidth, textH);
            drawable.fillRectWithColor(label, defaultButtonColor());
            drawable.setForegroundColor(defaultButtonTextColor());
            drawable.drawText(row.text, label, 1, 1, 1);
            drawable.drawBorder(label);
            row.setBounds(label.getRight(), rowY, b.getRight() - label.getRight(), textH);
            lastVisibleRow = r;
        }
        for (int c = 0; c < visibleColumns; ++c) {
            CCellRect cell;
            const int x = grid.x + c * columnWidth;
            cell.setBounds(x, rowY, std::min(columnWidth, b.getRight() - x + 1), textH);
            cell.rowIndex = r;
            cell.columnIndex = firstVisibleColumn + c;
            if (isTimeRow) {
                cell.hour = timeRows[static_cast<std::size_t>(r)].hour;
                cell.minute = timeRows[static_cast<std::size_t>(r)].minute;
            }
            cells.push_back(cell);
            // Tested only after the indexes and the time are filled in, as the cell itself is the
            // argument. The fill comes before the edge lines, which it would otherwise cover.
            if (isWorkingCell(cell))
                drawable.fillRectWithColor(cell, defaultWindowColor());
            // The left edge up from the bottom and the top edge, each without its end
            // point, as one-pixel fills: the same pixels as two lines, far cheaper.
            drawable.fillRectWithColor(tyxRect(cell.x, rowY + 1, 1, cell.height - 1), lineGrey);
            drawable.fillRectWithColor(tyxRect(cell.x, rowY, cell.width - 1, 1), lineGrey);
            // Headers are placed and drawn along with the first line of cells, once per paint. If
            // no line fits, the columns keep their former bounds, and paintAppointments skips all
            // boxes because the visible row range is empty.
            if (k == 0 && cell.columnIndex < columnCount) {
                CScheduleeColumn& column = columns[static_cast<std::size_t>(cell.columnIndex)];
                column.setBounds(cell.x, header.y, cell.width, header.height);
                drawable.drawCellButton(column, tyxString());
                drawable.setForegroundColor(defaultCaptionTextColor());
                drawable.drawText(column.name, column, 1, 1, 1);
                drawable.drawBorder(column);
            }
        }
    }
}

// Works out each box's rows from its times, clips them to the visible page and draws what remains
// in vector order, so a later appointment covers an earlier one where they overlap.
void tyxCalendarScheduler::paintAppointments(tyxDrawable& drawable)
{
    const int rows = static_cast<int>(timeRows.size());
    const bool laidOut = lastVisibleRow >= firstVisibleRow && firstVisibleRow >= 0 && lastVisibleRow < rows;
    for (int index = 0; index < static_cast<int>(appointments.size()); ++index) {
        CAppointmentRect& box = appointments[static_cast<std::size_t>(index)];
        // Reset before any of the exits below, so a box that is skipped does not keep the position
        // of an earlier paint.
        box.shown = 0;
        box.startRow = -1;
        box.endRow = -1;
        if (columns.empty() || !laidOut)
            continue;
        // From the row holding the start (or the first row after it) to the row holding
        // the last minute, so a booking inside one quarter hour still takes its row.
        const int start = box.startHour * 60 + box.startMinute;
        const int end = box.endHour * 60 + box.endMinute;
        for (int r = 0; r < rows; ++r) {
            const int time = timeRows[static_cast<std::size_t>(r)].hour * 60 + timeRows[static_cast<std::size_t>(r)].minute;
            // Takes the first row that ends after the start. For 9:20 to 9:50 that is the 9:15
            // row, as 555 + 15 > 560; the last row starting before 590 is 9:45, so the box covers
            // three rows. An end at exactly 9:45 would stop at the 9:30 row.
            if (box.startRow < 0 && time + 15 > start)
                box.startRow = r;
            if (time < end)
                box.endRow = r;
        }
        // Leaves out appointments that lie wholly before the first row or after the last one.
        if (box.startRow < 0 || box.endRow < box.startRow)
            continue;
        // A box reaching beyond the view is cut to it: rows 2 to 10 with rows 4 to 8 visible are
        // drawn as 4 to 8. The unclipped range stays in startRow and endRow.
        const int top = std::max(box.startRow, firstVisibleRow);
        const int bottom = std::min(box.endRow, lastVisibleRow);
        if (top > bottom)
            continue;
        if (box.columnIndex < firstVisibleColumn || box.columnIndex > lastVisibleColumn ||
            box.columnIndex >= static_cast<int>(columns.size()))
            continue;
        const CScheduleeColumn& column = columns[static_cast<std::size_t>(box.columnIndex)];
        const int y = timeRows[static_cast<std::size_t>(top)].y + 1;
        const int bottomY = timeRows[static_cast<std::size_t>(bottom)].getBottom();
        box.setBounds(column.x + 1, y, column.getRight() + 1 - (column.x + 1), bottomY + 1 - y);
        // Set before the cancelled test below, so a hidden cancelled box still has valid bounds
        // and can be found by a lookup that accepts cancelled ones.
        box.shown = 1;
        const bool cancelled = box.status.equalsIgnoreCase(u"CANCELLED");
        // The selected box is drawn in the selection colours whatever its status, even when it is
        // cancelled and cancelled appointments are hidden.
        if (index == selectedAppointment) {
            drawable.fillRectWithColor(box, defaultSelectionColor());
            drawable.setForegroundColor(defaultTextColor());
        } else {
            if (cancelled && !showCancelled)
                continue;
            drawable.fillRectWithColor(box, appointmentStatusColors().fillColor(box.status));
            drawable.setForegroundColor(appointmentStatusColors().textColor(box.status));
        }
        // A customer Ann with the description Cut gives the lines "Ann", "Cut ( 30 Minutes )" and
        // the status. An empty name or description leaves no blank line between them.
        tyxString text = box.customerName;
        if (!box.description.isEmpty()) {
            if (!text.isEmpty())
                text += u"\n";
            text += box.description;
        }
        text += u" ( " + tyxString::fromInt(box.lengthMinutes) + u" Minutes )\n" + box.status;
        drawable.drawTextTransparent(text, box, 1);
    }
}

// Draws a swatch and its caption at x and moves x on to the next entry. With a legend height of 30
// and x at 0, the swatch ends at 29 and the text starts at 34.
void tyxCalendarScheduler::drawLegendItem(tyxDrawable& drawable, int& x, const tyxString& caption,
                                          const tyxColor& color)
{
    const tyxRect swatch(x, legendRect.y, legendRect.height, legendRect.height);
    if (swatch.getRight() < legendRect.getRight())
        drawable.fillRectWithColor(swatch, color);
    const tyxRect text(swatch.getRight() + 5, legendRect.y, drawable.getTextWidth(caption) + 5, legendRect.height);
    if (text.getRight() < legendRect.getRight()) {
        drawable.setForegroundColor(defaultWindowTextColor());
        drawable.drawText(caption, text, 0, 1, 1);
    }
    // Recorded even if the entry did not fit and was not drawn, so the list holds the full legend
    // whatever the width.
    legendItems.emplace_back(caption, color);
    x = text.getRight() + 10;
}

void tyxCalendarScheduler::paintLegend(tyxDrawable& drawable)
{
    drawable.fillRectWithColor(legendRect, defaultBarColor());
    drawable.setForegroundColor(defaultBarTextColor());
    int x = legendRect.x;
    for (const LegendEntry& entry : legendEntries)
        drawLegendItem(drawable, x, entry.caption, appointmentStatusColors().fillColor(entry.status));
    if (showCancelled)
        drawLegendItem(drawable, x, u"Cancelled", appointmentStatusColors().fillColor(u"CANCELLED"));
    drawable.drawBorder(legendRect);
    // Measured from the same caption in both states, so the button keeps its size when toggled. It
    // is drawn after the entries and lies over any that reach the right end.
    const int width = drawable.getTextWidth(u"Show Cancelled Appointments") + 30;
    cancelledToggle = tyxRect(legendRect.getRight() - width, legendRect.y, width, legendRect.height);
    drawable.drawButton(cancelledToggle, showCancelled ? u"Hide Cancelled Appointments" : u"Show Cancelled Appointments",
                        1, 0, 1, 0);
}
