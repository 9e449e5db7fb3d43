#pragma once
#include "framework/core/tyxColor.h"
#include "framework/core/tyxPoint.h"
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/Win32Graphic.h"
#include "framework/ui/tyxFont.h"

#include <vector>

// The one drawing surface of the system: components paint through it, every window
// keeps two (a front one on the window's surface and a back buffer), printers and the
// screen flavour tyxGraphics derive from it.
//
// Contract of every drawing operation below the text group: it reads the device's
// background and text colours first and sets both back at the end (background first),
// also when it draws nothing, so callers can set a colour once and paint other things in
// between. setForegroundColor and setBackgroundColor change them for good; drawText and
// the measures leave them alone. Without a device every operation returns at once.
//
// Rectangles follow the pixel rules of Win32Graphic: fills and text boxes stop one pixel
// short of the right column and bottom row, outlines include them, lines leave out their
// end point. Alignment codes: 1 top band centred, 2 right, 3 bottom band centred,
// 4 centred, any other value left.
class tyxDrawable {
public:
    tyxDrawable();
    virtual ~tyxDrawable();
    tyxDrawable(const tyxDrawable&) = delete;
    tyxDrawable& operator=(const tyxDrawable&) = delete;

    // For the window, printer and line printer code that attaches devices.
    Win32Graphic* getNativeGraphic();
    void paintHook();

    // Back buffer: a new memory buffer of width x height; nothing for a null context or
    // one without a device (this one is then left without a device).
    void createBackBuffer(tyxDrawable* compatibleWith, int width, int height);
    void releaseBackBuffer();
    // Draws on that device (a window's own surface), which it does not own.
    void drawOn(native::Surface* device);
    // Nonzero when copied; 0 for a null source or when either side has no device.
    int copyFrom(tyxDrawable* source, int xDest, int yDest, int width, int height, int xSrc, int ySrc);

    // Colours and modes.
    int setForegroundColor(const tyxColor& color); // text and pen colour
    int setBackgroundColor(const tyxColor& color); // fill colour
    // The device's current colour; without a device the colour last read.
    tyxColor getForegroundColor();
    tyxColor getBackgroundColor();
    void setBackgroundMode(bool transparent);

    // Fonts: remembered only when the device took it. Pass defaultFontName and
    // defaultFontSize for the standard look.
    void setFont(const tyxString& faceName, int size, int bold, int italic, int underline);
    const tyxFont& getFont() const;

    // Text.
    int getTextWidth(const tyxString& text);
    // The line height of the selected font, the same for every text; 22 without a device.
    int getTextHeight(const tyxString& text);
    int drawText(const tyxString& text, const tyxRect& rect, int alignment, int singleLine, int verticalCentre);
    // Word-wrapped, several lines.
    void drawTextTransparent(const tyxString& text, const tyxRect& rect, int alignment);
    // One line reading upward in "Arial" 10 points whatever the current font.
    int drawVerticalText(const tyxString& text, const tyxRect& rect, int alignment);
    // Black text over grey copies offset by effect: 1 (+1, +1), 2 (0, +1), 3 (0, -1),
    // others (-1, -1) and (+1, +1).
    void drawLabelText(const tyxString& text, const tyxRect& rect, int alignment, int effect);
    // Lines no wider than width, filled from the end of the text so the last lines are
    // full and the first holds what is left over; only U+0020 separates words.
    void wrapTextToLines(const tyxString& text, std::vector<tyxString>& lines, int width);

    // Fills.
    void fillRect(const tyxRect& rect);
    void fillRectWithColor(const tyxRect& rect, const tyxColor& color);
    void fillBackground(const tyxRect& rect);
    void fillWindowColor(const tyxRect& rect);
    void fillSelection(const tyxRect& rect);
    void fillPanelColor(const tyxRect& rect);
    void fillFieldBackground(const tyxRect& rect, bool white);
    void fillPaleYellow(const tyxRect& rect);
    // Horizontal bands from the first colour at the top to the second at the bottom over
    // the whole rectangle; vertical is not read.
    void fillGradient(const tyxRect& rect, const tyxColor& from, const tyxColor& to, int vertical);
    void fillTitleGradient(const tyxRect& rect, int vertical);
    void fillCaptionGradient(const tyxRect& rect, int vertical);
    void fillCloseButtonGradient(const tyxRect& rect, int vertical);

    // Outlines and lines.
    void drawRectOutline(const tyxRect& rect);
    void drawRectOutlineWithColor(const tyxRect& rect, const tyxColor& color);
    void drawBorder(const tyxRect& rect);
    void drawLine(int x1, int y1, int x2, int y2);
    void drawLineWithColor(int x1, int y1, int x2, int y2, const tyxColor& color);
    void drawEtchedHorizontalLine(int x, int y, int length);
    void drawEtchedVerticalLine(int x, int y, int length);
    // The dotted inverting focus frame on the rectangle; drawing it twice removes it.
    void drawFocusRect(const tyxRect& rect);
    // Filled with the background colour, outlined in the text colour, winding rule.
    void fillPolygon(const tyxPoint* points, int count);

    // Marks in the given colour; large gives the left and right arrows a shaft.
    void drawRightArrow(const tyxRect& rect, const tyxColor& color, int large);
    void drawLeftArrow(const tyxRect& rect, const tyxColor& color, int large);
    void drawUpArrow(const tyxRect& rect, const tyxColor& color, int large);
    void drawDownArrow(const tyxRect& rect, const tyxColor& color, int large);
    void drawPageUpMark(const tyxRect& rect, const tyxColor& color, int large);
    void drawPageDownMark(const tyxRect& rect, const tyxColor& color, int large);
    void drawScrollToTopMark(const tyxRect& rect, const tyxColor& color, int large);
    void drawScrollToBottomMark(const tyxRect& rect, const tyxColor& color, int large);

    // Frames with an optional caption set into a gap of the top edge.
    void drawThreeDFrame(const tyxRect& rect, int raised, const tyxString& caption, int alignment);
    void drawRoundedFrame(const tyxRect& rect, const tyxColor& color, const tyxString& caption, int alignment);

    // Pictures: 1 when drawn; placed gets the covered rectangle (rect when nothing is
    // drawn). fit 0 keeps the picture's size (shrunk where larger) placed by alignment
    // (0 left, 2 right, other centred); fit shrinkToFitImage (2) keeps a picture that fits
    // as it is and scales a larger one down, proportions kept and centred; any other fit
    // scales it into the box, proportions kept.
    int drawImage(const tyxString& fileName, const tyxRect& rect, int fit, tyxRect& placed, int alignment);

    // Button faces. drawButton paints an unselected face in colour1 with its caption in
    // colour2, or in the theme's button colours when the two are alike (the defaults);
    // drawButtonUntranslated does not read them. noFace draws only the caption and picture. drawButton translates its caption (not when the picture
    // stands above it); the key-style drawButtonUntranslated never does and ignores
    // bordered and focused.
    void drawButton(const tyxRect& rect, const tyxString& caption, int enabled, int selected, int bordered,
                    int focused, const tyxString& imageFile = tyxString(), int imageAbove = 0,
                    const tyxColor& colour1 = tyxColor(), const tyxColor& colour2 = tyxColor(), int noFace = 0);
    // drawButton's face with a caption its control has translated already (TranslatedCaption),
    // shown as given.
    void drawTranslatedButton(const tyxRect& rect, const tyxString& shownCaption, int enabled, int selected,
                              int bordered, int focused, const tyxString& imageFile = tyxString(), int imageAbove = 0,
                              const tyxColor& colour1 = tyxColor(), const tyxColor& colour2 = tyxColor(),
                              int noFace = 0);
    void drawButtonUntranslated(const tyxRect& rect, const tyxString& caption, int enabled, int selected,
                                int bordered, int focused, const tyxString& imageFile = tyxString(),
                                int imageAbove = 0, const tyxColor& colour1 = tyxColor(),
                                const tyxColor& colour2 = tyxColor(), int noFace = 0);
    void drawCellButton(const tyxRect& rect, const tyxString& caption);
    void drawComboBox(const tyxRect& rect, const tyxString& text, tyxRect& buttonRect, int white, int selected);
    void drawStepperField(const tyxRect& rect, const tyxString& text, tyxRect& leftRect, tyxRect& rightRect,
                          int editable, int selected);
    void drawLeftArrowButton(const tyxRect& rect, int enabled, int ignored = 0);
    void drawRightArrowButton(const tyxRect& rect, int enabled, int ignored = 0);
    void drawUpArrowButton(const tyxRect& rect, int enabled, int framed);
    void drawDownArrowButton(const tyxRect& rect, int enabled, int framed);
    void drawPageUpButton(const tyxRect& rect, int enabled, int framed, int ignored = 0);
    void drawPageDownButton(const tyxRect& rect, int enabled, int framed, int ignored = 0);
    void drawScrollToTopButton(const tyxRect& rect, int enabled, int framed, int ignored = 0);
    void drawScrollToBottomButton(const tyxRect& rect, int enabled, int framed, int ignored = 0);

    // Marks, boxes and symbols.
    void drawRadioButton(const tyxRect& rect, const tyxString& caption, int checked, int enabled, int alignment = 0);
    void drawCheckBox(const tyxRect& rect, const tyxString& caption, int checked, int enabled, int focused,
                      int alignment, int noBackground);
    // boxed: a small sunken box, crossed when checked; else a tick whatever checked says.
    void drawCheckCell(const tyxRect& rect, int enabled, int checked, int ignored, int alignment, int boxed);
    void drawFieldBox(tyxRect rect, const tyxString& text, int alignment);
    // The design tile of the icon grid; inner gets the area inside its frame.
    void drawIconTile(const tyxRect& rect, const tyxString& caption, int ignored, int selected, tyxRect& inner);
    void drawFolderIcon(const tyxRect& rect, int ignored = 0);
    void drawFileIcon(const tyxRect& rect);
    // What a picture box or picture button shows when its picture is missing: a square
    // (at most 96 pixels) centred in the rectangle.
    void drawNoPicture(const tyxRect& rect);

private:
    // Step 2 of the button faces: the caption alone, or with its picture above or at
    // the left, in the text colour already set.
    void drawCaptionAndPicture(const tyxRect& rect, const tyxString& caption, bool translated,
                               const tyxString& imageFile, int imageAbove);
    void drawPushButton(const tyxRect& rect, const tyxString& caption, bool translated, int enabled, int selected,
                        int bordered, int focused, const tyxString& imageFile, int imageAbove,
                        const tyxColor& colour1, const tyxColor& colour2, int noFace);
    void drawTriangleRows(int left, int right, int row, int direction);
    // The up/down arrows and page/scroll marks: a 7-wide triangle centred in a box
    // markHeight rows high, its widest row at triangleRow of that box, and, unless
    // barRow is noBar, a bar two rows thick from barRow on in the triangle's direction.
    static constexpr int noBar = -1;
    void drawTriangleMark(const tyxRect& rect, const tyxColor& color, int markHeight, int triangleRow, int direction,
                          int barRow);
    // The left and right arrows, one mirrored into the other: direction +1 points right.
    void drawHorizontalArrow(const tyxRect& rect, const tyxColor& color, int large, int direction);
    void drawArrowButtonFace(const tyxRect& rect, int enabled, tyxColor& markColor);
    // The up/down and paging buttons of a vertical scroll bar: face, mark, frame.
    using MarkDrawer = void (tyxDrawable::*)(const tyxRect& rect, const tyxColor& color, int large);
    void drawVerticalMarkButton(const tyxRect& rect, int enabled, int framed, MarkDrawer drawMark);

    tyxFont font;                        // remembered by the last successful setFont
    Win32Graphic nativeGraphic;
    tyxColor scratchBackground{0, 0, 0}; // last colours read from the device
    tyxColor scratchText{0, 0, 0};
};
