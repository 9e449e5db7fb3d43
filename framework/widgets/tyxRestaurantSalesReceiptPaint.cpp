/*
 * Draws the order on screen and turns mouse and key input into selection, scrolling and changes to
 * the lines. Painting also works out the geometry: it stores the rectangles of each visible row's
 * cells and buttons in the line itself, and pressAt tests the mouse against those stored
 * rectangles. The paint pass sets visibleLineCount and lastVisibleLine too, which the wheel and
 * the paging keys use to move the window. Input handlers therefore work with the layout of the
 * last paint and ask for a repaint after a move. Listeners and the delete question may destroy the
 * control, so code running after them checks a lifetime token first.
 */
#include "framework/ui/DefaultColors.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"
#include "framework/widgets/tyxRestaurantSalesReceipt.h"

#include <algorithm>

namespace {

const tyxColor grey(128, 128, 128);

// The columns of the list area, from the right edge leftwards.
struct Columns {
    tyxRect amount, remove, plus, quantity, minus, check, returned, product;
};

// Each column is placed from the left edge of its right neighbour and shares a pixel with it, so
// that borders fall together. With amount.x at 250 and b at 20, remove.x is 231 and the column
// covers 231 to 250. Buttons are 20 wide, or a sixth of the list when that is less: a list 90 wide
// gives 15.
Columns layoutColumns(tyxDrawable& drawable, const tyxRect& list, bool returnedShown)
{
    const int b = std::min(list.width / 6, 20);
    Columns c;
    const int right = list.getRight();
    c.amount = tyxRect(right + 1 - 50, list.y, 50, list.height);
    c.remove = tyxRect(c.amount.x - b + 1, list.y, b, list.height);
    c.plus = tyxRect(c.remove.x - b + 1, list.y, b, list.height);
    const int q = drawable.getTextWidth(u"8888");
    c.quantity = tyxRect(c.plus.x - q + 1, list.y, q, list.height);
    c.minus = tyxRect(c.quantity.x - b + 1, list.y, b, list.height);
    c.check = tyxRect(c.minus.x - b + 1, list.y, b, list.height);
    // With the returned column hidden a narrow strip stays, because returned.x is still the right
    // limit for names and prices.
    const int w = returnedShown ? drawable.getTextWidth(u" RETURNED ") : 2;
    c.returned = tyxRect(c.check.x - w + 1, list.y, w + 1, list.height);
    c.product = tyxRect(list.x, list.y, c.returned.x - list.x, list.height);
    return c;
}

tyxRect atRow(const tyxRect& column, int y, int height)
{
    return tyxRect(column.x, y, column.width, height);
}

// The cast drops the fraction, so 7.5 shows as " (7%):". The amount beside it comes from its own
// field and is not computed from this text.
tyxString percentSuffix(double value, int isPercent)
{
    if (isPercent == 0)
        return u":";
    return u" (" + tyxString::fromInt(static_cast<int>(value)) + u"%):";
}

} // namespace

// --- Painting ------------------------------------------------------------------------------

void tyxRestaurantSalesReceipt::paint(tyxDrawable* drawable, const tyxRect& area)
{
    if (drawable == nullptr)
        return;
    tyxDrawable& g = *drawable;
    // A hidden control keeps the rectangles and line counts of its last real paint.
    if (!isShowing()) {
        g.fillBackground(area);
        return;
    }
    visibleLineCount = 0;
    g.fillRectWithColor(area, defaultWindowColor());
    g.setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    const int L = g.getTextHeight(u"M");

    // Header band: order number, status and customer.
    const tyxRect band(area.x, area.y, area.width, 2 * L);
    // The list starts one below the band and ends short of the area's bottom, which leaves room
    // for the border drawn last. With the band's bottom at 39 and the area's at 299, it starts at
    // 40 and is 257 high.
    const tyxRect list(area.x, band.getBottom() + 1, area.width, area.getBottom() - 2 - (band.getBottom() + 1));
    g.fillRectWithColor(band, defaultFieldColor());
    g.setForegroundColor(defaultFieldTextColor());
    // The value column is as wide as the longer of customer and order number plus 10, and the
    // label takes the rest. In a band of 300 with a longest text of 90, the value gets 100 and the
    // label 200. The label never shrinks below its own caption, so on a narrow band the value is
    // what loses room.
    const int valueWidth = std::max(g.getTextWidth(customerName) + 10, g.getTextWidth(orderNumber) + 10);
    const int labelWidth = std::max(g.getTextWidth(u" ORDER NUMBER: "), band.width - valueWidth);
    const tyxRect label(band.x, band.y, labelWidth, L);
    const int labelRight = label.x + label.width;
    const tyxRect value(labelRight, band.y, band.getRight() - labelRight, L);
    if (!orderStatus.isEmpty())
        g.drawText(u" ORDER STATUS:  " + orderStatus, label, 0, 1, 1);
    g.drawText(u" ORDER NUMBER: ", label, 2, 1, 1);
    g.drawText(orderNumber + u" ", value, 0, 1, 1);
    g.drawText(u" CUSTOMER: ", tyxRect(label.x, band.y + L, label.width, L), 2, 1, 1);
    g.drawText(customerName + u" ", tyxRect(value.x, band.y + L, value.width, L), 0, 1, 1);
    g.drawLineWithColor(area.x, band.getBottom(), area.getRight(), band.getBottom(), grey);
    g.setForegroundColor(defaultWindowTextColor());

    const Columns columns = layoutColumns(g, list, returnedColumnVisible != 0);

    // Header lines, then the caption row.
    int y = list.y;
    // y moves on only for lines drawn, so the caption row below starts right after the last header
    // line that fitted.
    for (ReceiptTextLine& line : headerLines) {
        line.layoutRect = tyxRect(list.x, y, list.width, L);
        if (line.layoutRect.getBottom() > list.getBottom())
            break;
        g.drawText(line.text, line.layoutRect, line.alignment, 1, 1);
        y += L;
    }
    if (!headerLines.empty()) {
        g.drawLineWithColor(list.x, y + L / 2, list.getRight(), y + L / 2, grey);
        y += L;
    }
    const tyxRect caption(list.x, y, list.width - 1, L + L / 2);
    g.drawCellButton(caption, tyxString());
    g.setForegroundColor(defaultCaptionTextColor());
    g.drawText(u" PRODUCT", caption, 0, 1, 1);
    g.drawText(u"PRICE", tyxRect(list.x, caption.y, columns.returned.x - list.x, caption.height), 2, 1, 1);
    if (returnedColumnVisible != 0)
        g.drawText(u"RETURNED", atRow(columns.returned, caption.y, caption.height), 4, 1, 1);
    if (checkColumnVisible != 0)
        g.drawText(u"CHK", tyxRect(caption.x, caption.y, columns.check.getRight() - caption.x, caption.height), 2, 1,
                   1);
    g.drawText(u"QTY", tyxRect(columns.minus.x, caption.y, columns.plus.getRight() + 1 - columns.minus.x, caption.height),
               4, 1, 1);
    g.drawLineWithColor(caption.x, caption.getBottom(), caption.getRight(), caption.getBottom(), grey);
    g.setForegroundColor(defaultWindowTextColor());
    // First y for item rows. Footer lines and totals may not rise above it either, so on a low
    // control they are left out before they could cover the captions.
    const int top = caption.getBottom() + 4;

    // Footer lines and totals, stacked upwards from the bottom.
    int edge = list.getBottom();
    // Walked backwards, because the last footer line stands lowest. edge is the top of what has
    // been stacked so far: with a list bottom of 299 and L of 20, the first line starts at 280 and
    // the next at 261.
    for (auto line = footerLines.rbegin(); line != footerLines.rend(); ++line) {
        line->layoutRect = tyxRect(list.x, edge - L + 1, list.width, L);
        if (line->layoutRect.y < top)
            break;
        g.drawText(line->text, line->layoutRect, line->alignment, 1, 1);
        edge = line->layoutRect.y;
    }
    // Moves edge up by the rows it draws, so it must run after the footer and before the item rows
    // are counted.
    paintTotals(g, list, top, edge);

    // The gap between items and totals holds the scroll arrows. With top 60 and edge 260 it is 20,
    // end is 240, and rows of 18 give a count of 10. In a tight space the gap shrinks to half of
    // what is left.
    const int gap = std::min((edge - top) / 2, 20);
    const int end = edge - gap;
    // At least 1 even when no row fits, so that the paging keys still move the selection.
    visibleLineCount = std::max((end - top) / L, 1);
    // Derived anew from firstVisibleLine in every paint, so handlers that scroll up need to set
    // the first line only. An empty order gives -1 and the loop below does not run.
    lastVisibleLine = std::min(firstVisibleLine + visibleLineCount - 1, getLineCount() - 1);

    for (int index = firstVisibleLine, rowY = top; index <= lastVisibleLine; ++index, rowY += L) {
        if (!isValidIndex(index))
            continue;
        ReceiptLine& line = lines[static_cast<std::size_t>(index)];
        if (rowY + L > edge) {
            // No room above the totals: drawn it would hide TOTAL or spill out of the
            // control, so it is left out and nothing of it can be hit.
            line.rowRect = line.returnedCellRect = line.checkCellRect = line.minusButtonRect = line.plusButtonRect =
                line.quantityCellRect = line.deleteButtonRect = tyxRect();
            continue;
        }
        line.rowRect = tyxRect(list.x, rowY, list.width, L);
        line.returnedCellRect = atRow(columns.returned, rowY, L);
        line.checkCellRect = atRow(columns.check, rowY, L);
        line.minusButtonRect = atRow(columns.minus, rowY, L);
        line.plusButtonRect = atRow(columns.plus, rowY, L);
        line.quantityCellRect = atRow(columns.quantity, rowY, L);
        line.deleteButtonRect = atRow(columns.remove, rowY, L);
        // A line with a serial number has its plus and minus rectangles moved off the columns just
        // assigned, in step with paintRow, which draws no such buttons for it.
        if (!line.serialNumber.isEmpty()) {
            line.minusButtonRect = tyxRect(-1, rowY, -1, L);
            line.plusButtonRect = tyxRect(-1, rowY, -1, L);
        }
        paintRow(g, index, rowY, L, list, columns.returned.x, columns.amount.x);
    }

    // Cleared in every paint, so that arrows drawn earlier cannot be hit once all lines fit.
    upArrowRect = tyxRect();
    downArrowRect = tyxRect();
    if (firstVisibleLine > 0 || lastVisibleLine < getLineCount() - 1) {
        const int s = std::min(list.width / 2, 24);
        upArrowRect = tyxRect(list.getRight() + 1 - 2 * s, end, s, gap);
        downArrowRect = tyxRect(list.getRight() + 1 - s, end, s, gap);
        g.drawUpArrowButton(upArrowRect, isUpArrowActive() ? 1 : 0, 1);
        g.drawDownArrowButton(downArrowRect, isDownArrowActive() ? 1 : 0, 1);
    }
    g.setForegroundColor(grey);
    g.drawBorder(tyxRect(area.x, area.y, area.width - 1, area.height - 1));
}

// Rows are stacked from the bottom up, so the calls run against the reading order: TOTAL comes
// first and stands lowest, SUBTOTAL last and highest. edge comes in as the top of the footer and
// goes out as the top of the totals.
void tyxRestaurantSalesReceipt::paintTotals(tyxDrawable& g, const tyxRect& list, int top, int& edge)
{
    const int L = g.getTextHeight(u"M");
    const int amountWidth = g.getTextWidth(u"0000000000000.00");
    auto row = [&](const tyxString& caption, double amount) {
        const tyxRect r(list.x, edge - L + 1, list.width, L);
        // A row without room leaves edge unchanged, so all later rows fail the same test. What is
        // drawn is then an unbroken block that ends in TOTAL.
        if (r.y < top)
            return;
        const tyxRect label(list.x, r.y, list.width - amountWidth, L);
        const int labelRight = label.x + label.width;
        g.drawText(caption, label, 2, 1, 1);
        g.drawText(tyxString::fromDouble(amount, 2), tyxRect(labelRight, r.y, list.getRight() - 5 - labelRight, L), 2,
                   1, 1);
        edge = r.y;
    };
    row(u"TOTAL:", totalAmount());
    if (tipValue > 0)
        row(u"TIP AMOUNT" + percentSuffix(tipValue, tipIsPercent), tipAmount);
    if (surchargeValue > 0)
        row(u"SURCHARGE" + percentSuffix(surchargeValue, surchargeIsPercent), surchargeAmount);
    row(u"TAX:", tax);
    row(u"DISCOUNT:", discount);
    row(u"SUBTOTAL:", subtotal);
    // The dividing line takes a whole row of its own, and it too is dropped when that row would
    // rise above top.
    if (edge - L + 1 >= top) {
        const int lineTop = edge - L + 1;
        g.drawLineWithColor(list.x, lineTop + L / 2, list.getRight(), lineTop + L / 2, grey);
        edge = lineTop;
    }
}

// Relies on the rectangles paint has just stored in the line, so it cannot be called for a row
// before they are set.
void tyxRestaurantSalesReceipt::paintRow(tyxDrawable& g, int index, int y, int L, const tyxRect& list, int returnedX,
                                         int amountX)
{
    const ReceiptLine& line = lines[static_cast<std::size_t>(index)];
    const bool selected = index == selectedLine;
    if (selected)
        g.fillSelection(line.rowRect);
    else
        g.fillRectWithColor(line.rowRect, defaultWindowColor());
    const tyxColor text = selected ? defaultTextColor() : defaultWindowTextColor();
    g.setForegroundColor(text);
    // A disabled control shows no plus, minus or delete button. pressAt matches this by stopping
    // after the selection.
    const bool active = isEnabled() != 0;
    const tyxString price = tyxString::fromDouble(line.unitPrice, 2);
    const tyxRect amountCell(amountX, y, 45, L);
    // An add-on row is indented by 30 and shows no quantity, returned or check cell. Its delete
    // button is the one control drawn.
    if (line.isAddOn != 0) {
        const tyxRect cell(list.x + 30, y, returnedX - (list.x + 30), L);
        g.drawText(u"> " + line.name, cell, 0, 1, 1);
        g.drawText(price, cell, 2, 1, 1);
        g.drawText(tyxString::fromDouble(rowAmount(index, true), 2), amountCell, 2, 1, 1);
        if (active)
            g.drawTranslatedButton(line.deleteButtonRect, removeCaption.shown(u"X"), 1, 0, 0, 0);
        return;
    }
    const tyxRect cell(list.x, y, returnedX - list.x, L);
    tyxString name = u" " + line.name;
    if (!line.serialNumber.isEmpty())
        name += u" (SN: " + line.serialNumber + u")";
    g.drawText(name, cell, 0, 1, 1);
    g.drawText(price, cell, 2, 1, 1);
    if (returnedColumnVisible != 0)
        g.drawText(tyxString::fromInt(line.returnedQuantity), line.returnedCellRect, 4, 1, 1);
    if (checkColumnVisible != 0)
        g.drawButton(line.checkCellRect, line.seatOrCheckNo, 1, 0, 0, 0);
    const bool hasSerial = !line.serialNumber.isEmpty();
    if (active && !hasSerial)
        g.drawTranslatedButton(line.minusButtonRect, minusCaption.shown(u"-"), 1, 0, 0, 0);
    // The quantity cell stays black on white even in a selected row, so the row's own text colour
    // has to be set again afterwards for the amount.
    g.fillRectWithColor(line.quantityCellRect, tyxColor(255, 255, 255));
    g.setForegroundColor(tyxColor(0, 0, 0));
    g.drawText(tyxString::fromInt(line.quantity), line.quantityCellRect, 4, 1, 1);
    g.drawRectOutlineWithColor(line.quantityCellRect, tyxColor(92, 92, 92));
    g.setForegroundColor(text);
    if (active) {
        if (!hasSerial)
            g.drawTranslatedButton(line.plusButtonRect, plusCaption.shown(u"+"), 1, 0, 0, 0);
        g.drawTranslatedButton(line.deleteButtonRect, removeCaption.shown(u"X"), 1, 0, 0, 0);
    }
    g.drawText(tyxString::fromDouble(rowAmount(index, true), 2), amountCell, 2, 1, 1);
}

// --- Input ---------------------------------------------------------------------------------

void tyxRestaurantSalesReceipt::fireChange()
{
    ChangeEvent event;
    event.setId(getId());
    event.setSourceId(getId());
    fireDataChangeEvent(event);
}

// Moving the focus can run handlers that destroy this control, and so can the press itself. The
// token is taken before both, and no member may be touched once it reports the control gone.
void tyxRestaurantSalesReceipt::mousePressed(MouseEvent& event)
{
    const LifetimeFlag::Token token = lifetime.watch();
    setFocusedComponent(this);
    if (!LifetimeFlag::isAlive(token))
        return;
    pressAt(event.x, event.y);
    if (LifetimeFlag::isAlive(token))
        repaint();
}

// Runs the whole press path, so a double click on plus or minus changes the quantity as well.
void tyxRestaurantSalesReceipt::mouseDoubleClicked(MouseEvent& event)
{
    mousePressed(event);
}

// The arrows are tested before the rows because on a very low control the single row that is
// forced in can reach into the gap where they stand. They share the key handlers and so move the
// selection by one line.
void tyxRestaurantSalesReceipt::pressAt(int x, int y)
{
    KeyEvent none;
    if (upArrowRect.contains(x, y)) {
        keyUp(none);
        return;
    }
    if (downArrowRect.contains(x, y)) {
        keyDown(none);
        return;
    }
    // Only lines of the current window are tested. Lines scrolled out keep the rectangles of an
    // earlier paint and would otherwise answer for a row that now shows another line.
    for (int index = std::max(firstVisibleLine, 0); index <= lastVisibleLine && isValidIndex(index); ++index) {
        ReceiptLine& line = lines[static_cast<std::size_t>(index)];
        if (!line.rowRect.contains(x, y))
            continue;
        // The selection moves first, because the quantity calls below take no index.
        selectedLine = index;
        repaint();
        if (isEnabled() == 0)
            return;
        if (line.checkCellRect.contains(x, y)) {
            if (checkColumnVisible != 0) {
                const int seat = line.seatOrCheckNo.toInt();
                // Counts 1 to 9 and round again: 4 becomes 5, while 9 or a negative number becomes
                // 1.
                line.seatOrCheckNo = tyxString::fromInt(seat >= 0 && seat < 9 ? seat + 1 : 1);
            }
        } else if (line.minusButtonRect.contains(x, y)) {
            // A listener reached through fireChange may change the lines or destroy the control,
            // so neither line nor any member is used after it. The same holds for the other two
            // buttons.
            decrementSelectedQuantity();
            fireChange();
        } else if (line.plusButtonRect.contains(x, y)) {
            incrementSelectedQuantity();
            fireChange();
        } else if (line.deleteButtonRect.contains(x, y)) {
            askDelete(index);
        }
        return;
    }
}

void tyxRestaurantSalesReceipt::askDelete(int index)
{
    // Name and id are copied, since a reference into lines may dangle once the question has been
    // answered.
    const tyxString name = lines[static_cast<std::size_t>(index)].name;
    const int lineId = lines[static_cast<std::size_t>(index)].lineId;
    const LifetimeFlag::Token token = lifetime.watch();
    const int answer =
        askQuestion(u"Are you sure you want to delete the item \"" + name + u"\"?", u"Confirm Deletion", 5);
    // The question ran a loop of its own: the owner may have cleared or destroyed us.
    if (!LifetimeFlag::isAlive(token) || answer != 1)
        return;
    // The line asked about, wherever it stands now; gone means nothing to delete.
    int now = -1;
    for (int i = 0; i < getLineCount(); ++i)
        if (lines[static_cast<std::size_t>(i)].lineId == lineId)
            now = i;
    if (now < 0)
        return;
    selectedLine = now;
    removeLine(now);
    fireChange();
}

// Movement is gathered until it makes a full step of 120. Three events of 50 give sums of 50, 100
// and 150: the third moves one line and leaves 30. Division and remainder both keep the sign, so
// it works alike downwards.
void tyxRestaurantSalesReceipt::mouseWheel(MouseEvent& event)
{
    const int sum = wheelRemainder + event.wheelDelta;
    const int steps = sum / 120;
    wheelRemainder = sum % 120;
    if (steps == 0)
        return;
    const int last = getLineCount() - 1;
    if (steps < 0) {
        selectedLine = std::min(selectedLine - steps, last);
        if (selectedLine > lastVisibleLine) {
            lastVisibleLine = selectedLine;
            firstVisibleLine = std::max(0, selectedLine - visibleLineCount + 1);
        }
    } else {
        selectedLine = std::max(selectedLine - steps, 0);
        if (selectedLine < firstVisibleLine)
            firstVisibleLine = selectedLine;
    }
    repaint();
}

// The window follows only when the selection leaves it at the top.
void tyxRestaurantSalesReceipt::keyUp(KeyEvent&)
{
    if (selectedLine <= 0)
        return;
    --selectedLine;
    firstVisibleLine = std::min(firstVisibleLine, selectedLine);
    repaint();
}

void tyxRestaurantSalesReceipt::keyDown(KeyEvent&)
{
    // Also true for an empty order, where the right side is -1.
    if (selectedLine >= getLineCount() - 1)
        return;
    ++selectedLine;
    if (selectedLine > lastVisibleLine) {
        lastVisibleLine = selectedLine;
        firstVisibleLine = std::max(0, selectedLine + 1 - visibleLineCount);
    }
    repaint();
}

void tyxRestaurantSalesReceipt::keyPageUp(KeyEvent&)
{
    if (selectedLine <= 0)
        return;
    selectedLine = std::max(selectedLine - visibleLineCount, 0);
    firstVisibleLine = std::min(firstVisibleLine, selectedLine);
    repaint();
}

void tyxRestaurantSalesReceipt::keyPageDown(KeyEvent&)
{
    if (selectedLine >= getLineCount() - 1)
        return;
    selectedLine = std::min(selectedLine + visibleLineCount, getLineCount() - 1);
    lastVisibleLine = selectedLine;
    firstVisibleLine = std::max(0, selectedLine - visibleLineCount + 1);
    repaint();
}

void tyxRestaurantSalesReceipt::keyHome(KeyEvent&)
{
    if (selectedLine <= 0)
        return;
    selectedLine = 0;
    firstVisibleLine = 0;
    repaint();
}

void tyxRestaurantSalesReceipt::keyEnd(KeyEvent&)
{
    if (selectedLine >= getLineCount() - 1)
        return;
    selectedLine = getLineCount() - 1;
    lastVisibleLine = selectedLine;
    // With 20 lines and 5 visible the window starts at 15. An order shorter than the window gives
    // a negative number and starts at 0.
    firstVisibleLine = std::max(0, getLineCount() - visibleLineCount);
    repaint();
}
