#pragma once
#include "framework/core/tyxColor.h"
#include "framework/core/tyxPoint.h"
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/platform/Surface.h"
#include "framework/ui/tyxFont.h"

#include <memory>
#include <vector>

// What one line of text became where it was drawn: checks that every caption fits its
// control read these.
struct DrawnLine {
    tyxString text;    // as given
    std::string shown; // as drawn: shrunk, or cut with an ellipsis
    tyxRect box;       // the box it was placed in
    int left = 0;      // the drawn text's extent
    int width = 0;
    double givenPoints = 0;
    double shownPoints = 0;
    bool cut = false;         // ended with an ellipsis
    bool linesHidden = false; // a wrapped text whose last lines found no room (text: all of it)
};

class DrawnLineListener {
public:
    virtual ~DrawnLineListener() = default;
    virtual void lineDrawn(const DrawnLine& line) = 0;
};

// The native graphic under every drawing context: a device (a platform surface, either
// attached from a window or printer, or an owned memory buffer) and the few primitives
// the framework's drawing is built from.
//
// Pixel rules the drawing code depends on: a rectangle (x, y, width, height) becomes the
// device rectangle x .. x + width - 1 by y .. y + height - 1 with exclusive right and
// bottom edges, so a fill covers width - 1 by height - 1 pixels and text boxes stop one
// pixel short, while outlines close the last column and row. A line leaves out its end
// point. Rectangles 0 (fills and outlines also 1) pixel wide or high draw nothing.
//
// Every operation does nothing and answers 0 while no device is active.
class Win32Graphic {
public:
    Win32Graphic();
    virtual ~Win32Graphic();
    Win32Graphic(const Win32Graphic&) = delete;
    Win32Graphic& operator=(const Win32Graphic&) = delete;

    // Device and buffer.
    // Draws on the caller's device from now on (null is ignored); an owned buffer is freed.
    void attachDC(native::Surface* device);
    // The device while active, else null.
    native::Surface* getDC() const;
    bool isActive() const;
    // Frees an owned buffer; an attached device is only let go.
    void releaseMemory();
    // A new owned buffer of width x height pixels (device state starts white on black
    // text); 0 when the screen graphic has no device or the buffer cannot be made.
    int createCompatible(const Win32Graphic* screen, int width, int height);
    int getBufferWidth() const;
    int getBufferHeight() const;
    // Copies width x height pixels unscaled from the source's device at (sourceX, sourceY).
    int copyFrom(const Win32Graphic* source, int x, int y, int width, int height, int sourceX, int sourceY);

    // Device state and measuring.
    int setBackgroundColor(const tyxColor& color); // also the fill of fillRect and polygons
    int setTextColor(const tyxColor& color);       // also the pen of lines and outlines
    int getBackgroundColor(tyxColor& out) const;   // out unchanged without a device
    int getTextColor(tyxColor& out) const;
    int setBackgroundMode(bool transparent);
    int setFont(const tyxFont& font);
    int getTextWidth(const tyxString& text);
    // The line height: the height of "AAA" plus 3, the same for every text; 22 without
    // a device or when the measure gives nothing.
    int getTextHeight(const tyxString& text);
    int getLastTextExtent() const;

    // Primitives (1 when drawn).
    int fillRect(const tyxRect& rect);
    int fillRectWithColor(const tyxRect& rect, int red, int green, int blue);
    int drawLine(int x1, int y1, int x2, int y2);
    int drawRectOutline(const tyxRect& rect);
    // The dotted inverting frame; drawing it twice removes it.
    int drawFocusRect(const tyxRect& rect);
    int fillPolygon(const tyxPoint* points, int count);
    // Horizontal bands from the top colour to the bottom colour over the whole rectangle.
    int fillGradient(const tyxRect& rect, const tyxColor& top, const tyxColor& bottom);
    int drawRadioMark(const tyxRect& rect, bool checked, bool enabled);
    int drawCheckMark(const tyxRect& rect, bool checked, bool enabled);

    // Text, always on a transparent background; alignment codes 1 top band centred,
    // 2 right, 3 bottom band centred, 4 centred, others left.
    int drawText(const tyxString& text, const tyxRect& rect, int alignment, int singleLine, int verticalCentre);
    int drawWrappedText(const tyxString& text, const tyxRect& rect, int alignment);
    // One line reading upward in "Arial" 10 points, whatever font is selected.
    int drawVerticalText(const tyxString& text, const tyxRect& rect, int alignment);
    // The lines a wrapped text is drawn as: paragraphs at CR and LF (empty ones dropped),
    // words joined while they fit width; a word wider than width stands alone.
    void splitLines(const tyxString& text, int width, std::vector<tyxString>& lines);
    void wrapLine(const tyxString& piece, int width, std::vector<tyxString>& lines);

    // The picture of the file placed in rect (see fitImageRect); placed gets the covered
    // rectangle, rect itself when nothing is drawn. Decoded pictures are kept by path and
    // modification time, so a changed file shows at the next paint.
    int drawImage(const tyxString& fileName, const tyxRect& rect, int stretch, tyxRect& placed, int alignment);

    // Told of every line drawn on screen from now on (null: none is told); not owned.
    void setDrawnLineListener(DrawnLineListener* listener) { drawnLineListener = listener; }

private:
    native::Surface* activeDevice() const;
    // The active device with rect in device units; null when there is no device or the
    // rectangle covers nothing.
    native::Surface* deviceFor(const tyxRect& rect, native::Rect& box) const;
    // Tells the listener, if any, of a line just drawn in box.
    void tellDrawn(const tyxString& text, const std::string& shown, const native::Rect& box, unsigned format,
                   double givenPoints, bool cut);

    native::Surface* device = nullptr;  // attached or owned; never deleted through this
    int active = 0;
    int ownsMemory = 0;
    std::unique_ptr<native::Surface> memory; // the owned buffer
    int width = 0;                           // size of the owned buffer
    int height = 0;
    tyxColor backgroundColor{255, 255, 255}; // last colours set through this graphic
    tyxColor textColor{0, 0, 0};
    int lastTextExtent = 0;
    // The line height is asked for by nearly every text call: measured once per device
    // and font.
    const native::Surface* lineHeightDevice = nullptr;
    native::FontSpec lineHeightFont;
    int cachedLineHeight = 0;
    DrawnLineListener* drawnLineListener = nullptr;
};

// Where a picture of imageWidth x imageHeight lands in the area from (left, top) to the
// inclusive edges (right, bottom), with W = right - left and H = bottom - top.
// Without stretch: its own size, shrunk to W or H where larger; a narrower picture is
// placed by the alignment (0 left, 2 right, other centred), a lower one centred.
// With stretch: scaled to the largest size that fits W x H with its proportions kept,
// centred in the other direction. With shrinkToFitImage: a picture that fits is placed as
// without stretch, a larger one is scaled down as with stretch (what buttons use, so a
// picture is never squashed).
inline constexpr int shrinkToFitImage = 2;
void fitImageRect(int alignment, int left, int top, int right, int bottom, int imageWidth, int imageHeight,
                  int stretch, tyxRect& result);
