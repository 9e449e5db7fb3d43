// Fills, gradients, outlines, lines, polygons, marks and frames of tyxDrawable.
#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/tyxDrawable.h"

#include <algorithm>

namespace {

// Forms the drawing base for the button and mark code: thin methods pass fills, lines and images
// to nativeGraphic, and larger ones compose arrows, marks and frames from lines. Public drawing
// methods that reach nativeGraphic make a DrawingStateSaver before they change a colour. The six
// vertical marks are rows of numbers given to drawTriangleMark, and the horizontal arrows share
// one routine with a direction sign. Both frames ask captionGap where the top edge must break,
// draw the edges, and put the caption into the gap last.
const tyxColor grey(128, 128, 128);
const tyxColor white(255, 255, 255);

} // namespace

// Sets no colour itself, so the result depends on the state the caller has prepared.
void tyxDrawable::fillRect(const tyxRect& rect)
{
    DrawingStateSaver saver(*this);
    nativeGraphic.fillRect(rect);
}

void tyxDrawable::fillRectWithColor(const tyxRect& rect, const tyxColor& color)
{
    DrawingStateSaver saver(*this);
    nativeGraphic.fillRectWithColor(rect, color.red, color.green, color.blue);
}

void tyxDrawable::fillBackground(const tyxRect& rect)
{
    fillRectWithColor(rect, defaultBackgroundColor());
}

void tyxDrawable::fillWindowColor(const tyxRect& rect)
{
    fillRectWithColor(rect, defaultWindowColor());
}

void tyxDrawable::fillSelection(const tyxRect& rect)
{
    fillRectWithColor(rect, defaultSelectionColor());
}

void tyxDrawable::fillPanelColor(const tyxRect& rect)
{
    fillRectWithColor(rect, defaultPanelColor());
}

void tyxDrawable::fillFieldBackground(const tyxRect& rect, bool whiteField)
{
    fillRectWithColor(rect, defaultFieldBackgroundColor(whiteField));
}

void tyxDrawable::fillPaleYellow(const tyxRect& rect)
{
    fillRectWithColor(rect, paleYellowColor());
}

// The last argument is not read: the native gradient receives just the rectangle and the two
// colours.
void tyxDrawable::fillGradient(const tyxRect& rect, const tyxColor& from, const tyxColor& to, int)
{
    DrawingStateSaver saver(*this);
    nativeGraphic.fillGradient(rect, from, to);
}

void tyxDrawable::fillTitleGradient(const tyxRect& rect, int vertical)
{
    fillGradient(rect, tyxColor(255, 255, 237), tyxColor(206, 203, 188), vertical);
}

void tyxDrawable::fillCaptionGradient(const tyxRect& rect, int vertical)
{
    fillGradient(rect, tyxColor(122, 153, 217), tyxColor(22, 53, 117), vertical);
}

void tyxDrawable::fillCloseButtonGradient(const tyxRect& rect, int vertical)
{
    fillGradient(rect, tyxColor(199, 31, 34), tyxColor(235, 55, 91), vertical);
}

void tyxDrawable::drawRectOutline(const tyxRect& rect)
{
    DrawingStateSaver saver(*this);
    nativeGraphic.drawRectOutline(rect);
}

void tyxDrawable::drawRectOutlineWithColor(const tyxRect& rect, const tyxColor& color)
{
    DrawingStateSaver saver(*this);
    // The native outline takes no colour argument, so the foreground has to be set first.
    setForegroundColor(color);
    nativeGraphic.drawRectOutline(rect);
}

void tyxDrawable::drawBorder(const tyxRect& rect)
{
    drawRectOutlineWithColor(rect, grey);
}

void tyxDrawable::drawLine(int x1, int y1, int x2, int y2)
{
    DrawingStateSaver saver(*this);
    nativeGraphic.drawLine(x1, y1, x2, y2);
}

void tyxDrawable::drawLineWithColor(int x1, int y1, int x2, int y2, const tyxColor& color)
{
    DrawingStateSaver saver(*this);
    setForegroundColor(color);
    nativeGraphic.drawLine(x1, y1, x2, y2);
}

// The grey line with a white one directly below gives the engraved look, so the separator needs
// two rows. Length counts pixels: x = 10 and length 50 end at column 59.
void tyxDrawable::drawEtchedHorizontalLine(int x, int y, int length)
{
    drawLineWithColor(x, y, x + length - 1, y, grey);
    drawLineWithColor(x, y + 1, x + length - 1, y + 1, white);
}

void tyxDrawable::drawEtchedVerticalLine(int x, int y, int length)
{
    drawLineWithColor(x, y, x, y + length - 1, grey);
    drawLineWithColor(x + 1, y, x + 1, y + length - 1, white);
}

void tyxDrawable::drawFocusRect(const tyxRect& rect)
{
    DrawingStateSaver saver(*this);
    nativeGraphic.drawFocusRect(rect);
}

void tyxDrawable::fillPolygon(const tyxPoint* points, int count)
{
    DrawingStateSaver saver(*this);
    nativeGraphic.fillPolygon(points, count);
}

// Rows of a 7-wide triangle from its widest row: 6, 4, 2 and 0 pixels, stepping one
// row in direction (-1 up, +1 down) each time.
void tyxDrawable::drawTriangleRows(int left, int right, int row, int direction)
{
    // An odd number of columns is what brings the last row to a single point.
    while (right >= left) {
        nativeGraphic.drawLine(left, row, right, row);
        ++left;
        --right;
        row += direction;
    }
}

void tyxDrawable::drawRightArrow(const tyxRect& rect, const tyxColor& color, int large)
{
    drawHorizontalArrow(rect, color, large, 1);
}

void tyxDrawable::drawLeftArrow(const tyxRect& rect, const tyxColor& color, int large)
{
    drawHorizontalArrow(rect, color, large, -1);
}

// Small: a head of columns 7, 5, 3 and 1 pixels high from its base to the tip. Large: a
// shaft two rows high across at most 7 pixels, and a head whose columns grow one pixel
// up and down from the tip backwards, clipped to rect.
void tyxDrawable::drawHorizontalArrow(const tyxRect& rect, const tyxColor& color, int large, int direction)
{
    DrawingStateSaver saver(*this);
    if (large == 0) {
        // A head that does not fit is left out entirely, whereas the large form shrinks its length
        // to the width.
        if (rect.width < 4 || rect.height < 7)
            return;
        setForegroundColor(color);
        int top = rect.y + (rect.height - 7) / 2;
        int bottom = top + 6;
        // Starts at the base column and walks to the tip. Pointing right in an 18 by 20 rectangle
        // at the origin, column 7 spans rows 6 to 12, column 8 rows 7 to 11, column 9 rows 8 to
        // 10, and column 10 row 9.
        int column = rect.x + (rect.width - 4) / 2 + (direction > 0 ? 0 : 4);
        for (; bottom >= top; column += direction, ++top, --bottom)
            nativeGraphic.drawLine(column, top, column, bottom);
        return;
    }
    setForegroundColor(color);
    int extent = std::min(rect.width, 7);
    int left = rect.x + (rect.width - extent) / 2;
    int right = left + extent - 1;
    int upper = rect.y + rect.height / 2 - 1;
    int lower = upper + 1;
    nativeGraphic.drawLine(left, upper, right, upper);
    nativeGraphic.drawLine(left, lower, right, lower);
    // Both directions run the same loop; the sign decides which end of the shaft is the tip and
    // which way the head grows back.
    const int tip = direction > 0 ? right : left;
    int end = lower;
    // In an 18 by 18 rectangle at the origin the shaft lies on rows 8 and 9, columns 5 to 11.
    // Pointing right, the head lines are column 11 from 8 to 10, column 10 from 7 to 11, column 9
    // from 6 to 12 and column 8 from 5 to 13.
    for (int step = 0; step <= extent / 2; ++step) {
        const int column = tip - direction * step;
        ++end;
        nativeGraphic.drawLine(column, upper, column, end);
        // The bounds are clamped after the line is drawn, so the next column starts from limited
        // values and the head flattens in a low rectangle.
        upper = std::max(upper - 1, rect.y);
        end = std::min(end, rect.getBottom());
    }
}

void tyxDrawable::drawUpArrow(const tyxRect& rect, const tyxColor& color, int)
{
    // The numbers are the mark's height, the row of the triangle's widest line, the direction and
    // the bar row. Here the widest line is on row 4 and the point on row 1.
    drawTriangleMark(rect, color, 4, 4, -1, noBar);
}

void tyxDrawable::drawDownArrow(const tyxRect& rect, const tyxColor& color, int)
{
    drawTriangleMark(rect, color, 4, 0, 1, noBar);
}

void tyxDrawable::drawPageUpMark(const tyxRect& rect, const tyxColor& color, int)
{
    // The bar lies behind the wide end: triangle on rows 4 up to 1, bar on rows 7 and 6.
    drawTriangleMark(rect, color, 7, 4, -1, 7);
}

void tyxDrawable::drawPageDownMark(const tyxRect& rect, const tyxColor& color, int)
{
    // The mirrored form: bar on rows 0 and 1, triangle from row 3 down to 6.
    drawTriangleMark(rect, color, 8, 3, 1, 0);
}

void tyxDrawable::drawScrollToTopMark(const tyxRect& rect, const tyxColor& color, int)
{
    // For the scroll marks the bar lies at the tip instead: triangle on rows 7 up to 4, bar on
    // rows 3 and 2.
    drawTriangleMark(rect, color, 8, 7, -1, 3);
}

void tyxDrawable::drawScrollToBottomMark(const tyxRect& rect, const tyxColor& color, int)
{
    drawTriangleMark(rect, color, 8, 0, 1, 4);
}

// Centres a mark 7 pixels wide and markHeight high, and draws nothing when the rectangle is
// smaller. The paging-down mark in an 18 by 18 rectangle at the origin has its top at 5, its bar
// on rows 5 and 6 and its triangle on rows 8 to 11.
void tyxDrawable::drawTriangleMark(const tyxRect& rect, const tyxColor& color, int markHeight, int triangleRow,
                                   int direction, int barRow)
{
    DrawingStateSaver saver(*this);
    if (rect.width < 7 || rect.height < markHeight)
        return;
    setForegroundColor(color);
    const int left = rect.x + (rect.width - 7) / 2;
    const int top = rect.y + (rect.height - markHeight) / 2;
    drawTriangleRows(left, left + 6, top + triangleRow, direction);
    // Row 0 is a real bar position for drawPageDownMark, so noBar has to be a value outside the
    // rows in use.
    if (barRow == noBar)
        return;
    nativeGraphic.drawLine(left, top + barRow, left + 6, top + barRow);
    // The second bar row follows the direction of the triangle, which makes the bar two pixels
    // thick.
    nativeGraphic.drawLine(left, top + barRow + direction, left + 6, top + barRow + direction);
}

namespace {

// Where a frame's caption breaks its top edge: g1 .. g2, and the caption's size; no gap
// (g1 == g2 in the middle) for an empty caption or one that does not fit with 10 to spare.
struct CaptionGap {
    // Start and end are columns on the frame's top edge, in the same coordinates as the rectangle.
    int start = 0;
    int end = 0;
    int width = 0;
    int height = 0;
    // Tells drawGapCaption whether to draw; width and height are filled in only for a caption that
    // passed the size test.
    bool hasCaption = false;
};

CaptionGap captionGap(tyxDrawable& drawable, const tyxRect& rect, const tyxString& caption)
{
    CaptionGap gap;
    // With start and end equal, the two halves of the top edge meet in the middle and look like
    // one line. This is also the result for a caption that is too wide, which is then not drawn.
    gap.start = gap.end = rect.x + rect.width / 2;
    if (caption.isEmpty())
        return gap;
    int textWidth = drawable.getTextWidth(caption);
    if (textWidth + 10 >= rect.width)
        return gap;
    gap.width = textWidth + 10;
    gap.height = drawable.getTextHeight(caption);
    // Text 60 wide in a frame 200 wide at x = 0 gets a gap of 70, from column 65 to 134.
    gap.start = rect.x + (rect.width - gap.width) / 2;
    gap.end = gap.start + gap.width - 1;
    gap.hasCaption = gap.start < gap.end;
    return gap;
}

// Changes the foreground colour without a saver of its own, so both frames call it last and under
// theirs.
void drawGapCaption(tyxDrawable& drawable, const tyxRect& rect, const CaptionGap& gap, const tyxString& caption,
                    int alignment)
{
    if (!gap.hasCaption)
        return;
    drawable.setForegroundColor(tyxColor(0, 0, 0));
    // The caption straddles the top edge: with height 14 it starts 7 pixels above the rectangle,
    // so the caller must leave room there.
    drawable.drawText(caption, tyxRect(gap.start, rect.y - gap.height / 2, gap.width, gap.height), alignment, 1, 1);
}

} // namespace

// Draws two nested rings, each light on one pair of sides and dark on the other. The raised flag
// merely swaps the colours, so the lines are the same for both looks.
void tyxDrawable::drawThreeDFrame(const tyxRect& rect, int raised, const tyxString& caption, int alignment)
{
    DrawingStateSaver saver(*this);
    CaptionGap gap = captionGap(*this, rect, caption);
    const tyxColor lightOuter(255, 255, 255), darkOuter(172, 168, 153);
    const tyxColor lightInner(241, 239, 226), darkInner(113, 111, 100);
    const tyxColor& topLeftOuter = raised != 0 ? lightOuter : darkOuter;
    const tyxColor& topLeftInner = raised != 0 ? lightInner : darkInner;
    const tyxColor& bottomRightOuter = raised != 0 ? darkOuter : lightOuter;
    const tyxColor& bottomRightInner = raised != 0 ? darkInner : lightInner;
    const int x = rect.x, y = rect.y, r = rect.getRight(), b = rect.getBottom();

    setForegroundColor(topLeftOuter);
    nativeGraphic.drawLine(x, b, x, y);
    nativeGraphic.drawLine(x, y, gap.start, y);
    nativeGraphic.drawLine(gap.end, y, r, y);
    setForegroundColor(bottomRightOuter);
    // Starts one row down, leaving the corner pixel to the top edge; the inner ring does the same
    // one pixel further in.
    nativeGraphic.drawLine(r, y + 1, r, b);
    nativeGraphic.drawLine(r, b, x + 1, b);
    setForegroundColor(topLeftInner);
    nativeGraphic.drawLine(x + 1, b - 1, x + 1, y + 1);
    // The inner ring breaks at the same columns as the outer one, or it would run through the
    // caption.
    nativeGraphic.drawLine(x + 1, y + 1, gap.start, y + 1);
    nativeGraphic.drawLine(gap.end, y + 1, r - 1, y + 1);
    setForegroundColor(bottomRightInner);
    nativeGraphic.drawLine(r - 1, y + 2, r - 1, b - 1);
    nativeGraphic.drawLine(r - 1, b - 1, x + 2, b - 1);
    drawGapCaption(*this, rect, gap, caption, alignment);
}

// The corners are cut by diagonals over 3 pixels, and the straight edges stop 3 pixels short to
// meet them.
void tyxDrawable::drawRoundedFrame(const tyxRect& rect, const tyxColor& color, const tyxString& caption, int alignment)
{
    DrawingStateSaver saver(*this);
    CaptionGap gap = captionGap(*this, rect, caption);
    const int x = rect.x, y = rect.y, r = rect.getRight(), b = rect.getBottom();
    setForegroundColor(color);
    nativeGraphic.drawLine(x + 3, y, gap.start, y);
    nativeGraphic.drawLine(gap.end, y, r - 3, y);
    nativeGraphic.drawLine(r - 3, y, r, y + 3);
    nativeGraphic.drawLine(r, y + 3, r, b - 3);
    nativeGraphic.drawLine(r, b - 3, r - 3, b);
    nativeGraphic.drawLine(r - 3, b, x + 3, b);
    nativeGraphic.drawLine(x + 3, b, x, b - 3);
    nativeGraphic.drawLine(x, b - 3, x, y + 3);
    nativeGraphic.drawLine(x, y + 3, x + 3, y);
    drawGapCaption(*this, rect, gap, caption, alignment);
}

// The native result is returned unchanged. The button code takes 0 to mean that no picture was
// drawn and then supplies its own value for placed.
int tyxDrawable::drawImage(const tyxString& fileName, const tyxRect& rect, int fit, tyxRect& placed, int alignment)
{
    DrawingStateSaver saver(*this);
    return nativeGraphic.drawImage(fileName, rect, fit, placed, alignment);
}
