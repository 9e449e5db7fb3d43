// Marks, boxes and symbols of tyxDrawable: radio and check marks with captions, check
// cells, value boxes, the icon grid's design tile, folder and document symbols.
#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/LanguageService.h"
#include "framework/ui/tyxDrawable.h"

#include <algorithm>

namespace {

// Draws small symbols whose size is limited by the rectangle they are given and which are mostly
// centred in it. Radio and check marks take their side from the line height through markSide and
// markTop, are painted by nativeGraphic, and leave the rest of the row to the caption. The cell
// tick, icon tile, folder, document and missing-picture symbols are built here from lines and
// fills at offsets from a centred origin. Where shapes overlap, the later one is meant to hide
// part of the earlier one.
const tyxColor grey(128, 128, 128);
const tyxColor black(0, 0, 0);
const tyxColor noPicturePaper(236, 236, 236);
const tyxColor noPictureInk(150, 150, 150);

// The square of a radio or check mark: side s = the line height, at most the
// rectangle's height, one pixel above the vertical centre but never above the top.
int markSide(tyxDrawable& drawable, const tyxRect& rect)
{
    // Measuring an empty string keeps the side independent of the caption, so rows with different
    // captions get marks of equal size.
    return std::min(drawable.getTextHeight(tyxString()), rect.height);
}

int markTop(const tyxRect& rect, int side)
{
    // With height 20 and side 14 the top is y + 2. With height 14 the sum would be y - 1, and max
    // holds it at y.
    return std::max(rect.y, rect.y + (rect.height - side) / 2 - 1);
}

} // namespace

void tyxDrawable::drawRadioButton(const tyxRect& rect, const tyxString& caption, int checked, int enabled,
                                  int alignment)
{
    DrawingStateSaver saver(*this);
    int side = markSide(*this, rect);
    // Only a mark without caption is placed by the alignment.
    int left = rect.x;
    // Mirroring needs a caption to swap sides with; without one, the alignment alone decides: 4
    // centres, 0 is left, other values are right.
    bool mirrored = isRightToLeft() && !caption.isEmpty();
    if (caption.isEmpty() && alignment == 4)
        left = rect.x + (rect.width - side) / 2;
    else if ((caption.isEmpty() && alignment != 0) || mirrored)
        left = rect.x + rect.width - 1 - side;
    // At the right, one column stays free: width 100 and side 14 put the mark at x + 85.
    tyxRect mark(left, markTop(rect, side), side, side);
    nativeGraphic.drawRadioMark(mark, checked != 0, enabled != 0);
    if (caption.isEmpty())
        return;
    // The caption has the normal text colour even when disabled; the state shows in the mark.
    setForegroundColor(defaultTextColor());
    if (mirrored) {
        // Right to left: the mark at the right, the caption against it on its left.
        drawText(caption, tyxRect(rect.x, rect.y, mark.x - 5 - rect.x, rect.height), 2, 1, 1);
        return;
    }
    // Five pixels separate mark and caption on either side. With a 14 pixel mark at x = 0 in a
    // width of 100, the caption starts at 18 and is 82 wide; mirrored, it has columns 0 to 79.
    int captionLeft = mark.getRight() + 5;
    drawText(caption, tyxRect(captionLeft, rect.y, rect.getRight() - captionLeft + 1, rect.height), 0, 1, 1);
}

// Unlike drawRadioButton, this places the mark by the alignment even with a caption and does not
// look at the reading direction. Alignment 4 centres a mark without caption; with a caption it
// falls through to the left layout.
void tyxDrawable::drawCheckBox(const tyxRect& rect, const tyxString& caption, int checked, int enabled, int focused,
                               int alignment, int noBackground)
{
    DrawingStateSaver saver(*this);
    if (noBackground == 0)
        fillRectWithColor(rect, defaultBackgroundColor());
    int side = markSide(*this, rect);
    int top = markTop(rect, side);
    tyxRect mark;
    tyxRect captionBox;
    int captionAlignment = 0;
    if (alignment == 2) {
        mark = tyxRect(rect.x + rect.width - 1 - side, top, side, side);
        captionBox = tyxRect(rect.x, rect.y, mark.x - rect.x - 1, rect.height);
        captionAlignment = 2;
    } else if (alignment == 4 && caption.isEmpty()) {
        mark = tyxRect(rect.x + (rect.width - side) / 2, top, side, side);
    } else {
        mark = tyxRect(rect.x, top, side, side);
        int captionLeft = mark.getRight() + 5;
        captionBox = tyxRect(captionLeft, rect.y, rect.getRight() - captionLeft - 1, rect.height);
    }
    nativeGraphic.drawCheckMark(mark, checked != 0, enabled != 0);
    // The centred layout leaves captionBox unset, which is harmless because its caption is empty.
    // The width test drops the text when the mark has used up the row.
    if (!caption.isEmpty() && captionBox.width > 0) {
        // Disabled grey comes first; black applies when the caller's own background was left in
        // place.
        setForegroundColor(enabled == 0 ? grey : noBackground != 0 ? black : defaultTextColor());
        drawText(caption, captionBox, captionAlignment, 1, 1);
    }
    // The mark covers side - 1 pixels; the focus frame runs just outside them.
    if (focused != 0)
        nativeGraphic.drawFocusRect(tyxRect(mark.x - 1, mark.y - 1, side + 2, side + 2));
}

// Has two forms: a boxed cell with a cross when checked, and a bare tick. The tick form does not
// read enabled, checked or alignment, and draws in the foreground colour in force on entry.
void tyxDrawable::drawCheckCell(const tyxRect& rect, int enabled, int checked, int, int alignment, int boxed)
{
    DrawingStateSaver saver(*this);
    if (boxed != 0) {
        int side = std::min({15, rect.width, rect.height});
        int left = alignment == 0 ? rect.x : alignment == 2 ? rect.x + rect.width - side : rect.x + (rect.width - side) / 2;
        tyxRect box(left, rect.y + (rect.height - side) / 2, side, side);
        fillRectWithColor(box, enabled != 0 ? tyxColor(255, 255, 255) : tyxColor(212, 212, 212));
        drawThreeDFrame(box, 0, tyxString(), 0);
        if (checked != 0) {
            const int bx = box.x, by = box.y, br = box.getRight(), bb = box.getBottom();
            // Set after the frame, because drawThreeDFrame chooses its own colours.
            setForegroundColor(black);
            nativeGraphic.drawLine(bx + 1, by + 1, br - 1, bb - 1);
            nativeGraphic.drawLine(br - 1, by + 1, bx + 1, bb - 1);
        }
        return;
    }
    int side = std::min({rect.width, rect.height, 14});
    tyxRect q(rect.x + (rect.width - side) / 2, rect.y + (rect.height - side) / 2, side, side);
    // For a 14 pixel square at the origin, middle is 6, and the tick runs from (4, 6) to (0, 13)
    // and on to (13, 3). The second pair of lines repeats it shifted by a pixel to thicken it.
    const int middle = q.y + q.height / 2 - 1;
    nativeGraphic.drawLine(q.x + 4, middle, q.x, q.getBottom());
    nativeGraphic.drawLine(q.x, q.getBottom(), q.getRight(), q.y + 3);
    nativeGraphic.drawLine(q.x + 5, middle, q.x + 1, q.getBottom() - 1);
    nativeGraphic.drawLine(q.x + 1, q.getBottom() - 1, q.getRight(), q.y + 2);
}

void tyxDrawable::drawFieldBox(tyxRect rect, const tyxString& text, int alignment)
{
    DrawingStateSaver saver(*this);
    fillRectWithColor(rect, defaultFieldColor());
    setForegroundColor(defaultFieldTextColor());
    drawText(text, rect, alignment, 1, 1);
    // Drawn last, so neither the fill nor the text covers the line in the bottom row.
    drawLineWithColor(rect.x, rect.getBottom(), rect.getRight(), rect.getBottom(), grey);
}

// Uses inner twice: first as the frame rectangle from which the handles and caption are placed,
// then, shrunk, as the result for the caller. The handles must therefore be worked out before the
// last line.
void tyxDrawable::drawIconTile(const tyxRect& rect, const tyxString& caption, int, int selected, tyxRect& inner)
{
    DrawingStateSaver saver(*this);
    int shorter = std::min(rect.width, rect.height);
    // A 96 by 80 tile has margin 10 and handle 20, so the frame is 76 by 60 at (10, 10). The caps
    // of 20 and 30 stop large tiles from getting oversized handles.
    int margin = std::min(shorter / 8, 20);
    int handle = std::min(shorter / 4, 30);
    // Unselected tiles take the text colour that was in force when the saver was made.
    tyxColor frame = saver.textAtStart();
    if (selected != 0) {
        fillRectWithColor(rect, defaultSelectionColor());
        frame = defaultTextColor();
    }
    inner = tyxRect(rect.x + margin, rect.y + margin, rect.width - 2 * margin, rect.height - 2 * margin);
    drawRectOutlineWithColor(inner, frame);
    int handleTop = inner.y + (inner.height - handle) / 2 + 1;
    int handleLeft = inner.x + (inner.width - handle) / 2;
    // The handles fill the margin and overlap the frame line by one pixel, so they look attached.
    // In the 96 wide tile the left one covers columns 1 to 10 and the right one 85 to 94.
    fillRectWithColor(tyxRect(inner.x - margin + 1, handleTop, margin, handle), frame);
    fillRectWithColor(tyxRect(inner.getRight(), handleTop, margin, handle), frame);
    fillRectWithColor(tyxRect(handleLeft, inner.y - margin + 1, handle, margin), frame);
    fillRectWithColor(tyxRect(handleLeft, inner.getBottom(), handle, margin), frame);
    if (!caption.isEmpty()) {
        setForegroundColor(selected != 0 ? defaultTextColor() : frame);
        drawText(caption, inner, 4, 1, 1);
    }
    inner = tyxRect(inner.x + 1, inner.y + 1, inner.width - 1, inner.height - 1);
}

void tyxDrawable::drawFolderIcon(const tyxRect& rect, int)
{
    DrawingStateSaver saver(*this);
    const int w = std::min(rect.width, 16), h = std::min(rect.height, 11);
    const int ox = rect.x + (rect.width - w) / 2, oy = rect.y + (rect.height - h) / 2;
    const tyxColor yellow(255, 255, 77), shadow(166, 166, 77);
    tyxRect back(ox, oy + 1, w - 5, h - 1);
    fillRectWithColor(back, yellow);
    drawRectOutlineWithColor(back, black);
    drawLineWithColor(ox + 1, oy, ox + 5, oy, black);
    // Paints over the top outline of the back sheet beneath the tab, so that tab and sheet read as
    // one shape. It has to follow the outline and precede the front.
    drawLineWithColor(ox + 1, oy + 1, ox + 5, oy + 1, yellow);
    tyxRect front(ox + 2, oy + 4, w - 3, h - 3);
    fillRectWithColor(front, shadow);
    drawRectOutlineWithColor(front, black);
}

void tyxDrawable::drawFileIcon(const tyxRect& rect)
{
    DrawingStateSaver saver(*this);
    const int w = std::min(rect.width, 11), h = std::min(rect.height, 15);
    const int ox = rect.x + (rect.width - w) / 2, oy = rect.y + (rect.height - h) / 2;
    const int r = ox + w - 1, b = oy + h - 1;
    // Nothing is filled, so the page interior shows whatever is already there.
    setForegroundColor(tyxColor(134, 134, 134));
    nativeGraphic.drawLine(r, oy + 3, r, b);
    nativeGraphic.drawLine(r, b, ox, b);
    nativeGraphic.drawLine(ox, b, ox, oy);
    nativeGraphic.drawLine(ox, oy, r - 3, oy);
    // These three lines close the small triangle of the folded corner.
    nativeGraphic.drawLine(r - 3, oy, r - 3, oy + 3);
    nativeGraphic.drawLine(r - 3, oy + 3, r, oy + 3);
    nativeGraphic.drawLine(r, oy + 3, r - 3, oy);
    // Text lines are two rows apart and stop short of the bottom edge. At the full height of 15
    // they fall on rows 5, 7, 9 and 11.
    for (int t = oy + 5; t < b - 2; t += 2)
        nativeGraphic.drawLine(ox + 2, t, r - 2, t);
}

// The program's own "no picture": a pale framed square with a hill and a sun, so a missing
// file reads as a missing picture rather than as an empty box or a file name.
void tyxDrawable::drawNoPicture(const tyxRect& rect)
{
    const int side = std::min({rect.width, rect.height, 96});
    // Smaller squares have no room for the hill and sun and are left blank.
    if (side < 6)
        return;
    DrawingStateSaver saver(*this);
    const int left = rect.x + (rect.width - side) / 2, top = rect.y + (rect.height - side) / 2;
    const tyxRect box(left, top, side, side);
    fillRectWithColor(box, noPicturePaper);
    drawRectOutlineWithColor(box, noPictureInk);
    // The product is taken before the division, as 7 / 8 alone would be 0 in integers. Side 32
    // gives (4, 28), (12, 14), (16, 20), (22, 12) and (28, 28).
    const tyxPoint hill[] = {{left + side / 8, top + side * 7 / 8},
                             {left + side * 3 / 8, top + side * 7 / 16},
                             {left + side / 2, top + side * 5 / 8},
                             {left + side * 11 / 16, top + side * 3 / 8},
                             {left + side * 7 / 8, top + side * 7 / 8}};
    // Both colours are set to the ink, so the hill comes out in one tone whichever of them the
    // polygon's inside and edge use.
    setBackgroundColor(noPictureInk);
    setForegroundColor(noPictureInk);
    fillPolygon(hill, 5);
    // The lower limit of 2 matters for sides under 16, where an eighth would be a single pixel or
    // none.
    const int sun = std::max(side / 8, 2);
    fillRectWithColor(tyxRect(left + side / 5, top + side / 5, sun, sun), noPictureInk);
}
