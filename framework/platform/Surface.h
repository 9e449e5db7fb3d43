#pragma once
#include "framework/platform/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace native {

class Image;

struct FontSpec {
    std::string face = "Arial";
    double pointSize = 10; // at 96 pixels per inch
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSpec&) const = default;
};

// Text format bits for Surface::drawText.
namespace textFormat {
constexpr unsigned left = 0x000;
constexpr unsigned center = 0x001;
constexpr unsigned right = 0x002;
constexpr unsigned verticalCenter = 0x004;
constexpr unsigned bottom = 0x008;
constexpr unsigned wordBreak = 0x010;
constexpr unsigned singleLine = 0x020;
constexpr unsigned noClip = 0x100;
// A single line wider than the box is not drawn, and drawText answers false: the caller
// fits it itself, without measuring every line first.
constexpr unsigned onlyIfFits = 0x200;
} // namespace textFormat

struct TextSize {
    int width = 0;
    int height = 0;
};

// A drawing surface: an RGB image in memory (a window's own surface, a back buffer, a
// picture to save) or a PDF document (a printer), with the device state the framework draws with: background and text
// colour, background mode, one selected font and a clip rectangle. Rectangles are
// exclusive on the right and bottom. Every drawing call on a surface without pixels
// draws nothing and answers false.
class Surface {
public:
    Surface();
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // New pixels of that size (black); the device state is kept. False for a size
    // below 1 or when memory runs out (the surface then has no pixels).
    bool create(int width, int height);
    void release();
    bool isValid() const;
    int width() const;
    int height() const;

    // A printer page: draws into a PDF file at the given device resolution (a page of
    // 612 by 792 points at 600 dots per inch is 5100 by 6600 device units). Such a
    // surface has no pixels to read or copy from.
    bool createPdf(const std::string& path, double widthPoints, double heightPoints, int dotsPerInch);
    bool isPdf() const;
    int dotsPerInch() const; // 96 for screen surfaces
    // Ends the page and starts the next one of the same size.
    bool newPage();
    // Writes the document out; false when the file could not be written.
    bool finishPdf();

    // Device state.
    void setBackgroundColor(Color color);
    Color backgroundColor() const;
    void setTextColor(Color color); // also the pen of lines and outlines
    Color textColor() const;
    // Transparent: text leaves what is behind it; opaque: its box is filled first.
    void setTransparentBackground(bool transparent);
    bool isTransparentBackground() const;
    void setFont(const FontSpec& font);
    const FontSpec& font() const;
    void setClipRect(const Rect& clip);
    void resetClip();

    // One line of text in the current font; the height is the font's line height.
    TextSize measureText(const std::string& utf8) const;

    bool fillRect(const Rect& rect); // with the background colour
    bool fillRect(const Rect& rect, Color color);
    bool fillVerticalGradient(const Rect& rect, Color top, Color bottom);
    // One-pixel line in the text colour; the end point is not drawn.
    bool drawLine(int x1, int y1, int x2, int y2);
    // Lines through the points, each end point left to the next segment.
    bool drawPolyline(const Point* points, int count);
    // The one-pixel frame of the pixels inside rect (right and bottom columns included).
    bool drawRectOutline(const Rect& rect);
    // A dotted frame that inverts what is under it: drawing it twice removes it.
    bool drawFocusRect(const Rect& rect);
    // Filled with the background colour, outlined in the text colour, winding rule.
    bool fillPolygon(const Point* points, int count);
    bool drawRadioMark(const Rect& rect, bool checked, bool enabled);
    bool drawCheckMark(const Rect& rect, bool checked, bool enabled);
    // Text in the text colour within box, placed by the format bits; without singleLine
    // line breaks start new lines, and wordBreak also wraps at the box's width.
    bool drawText(const std::string& utf8, const Rect& box, unsigned format);
    // One line rotated to run upward, starting at the box's bottom left.
    bool drawTextUpward(const std::string& utf8, const Rect& box);
    // The picture scaled into dest.
    bool drawImage(const Image& image, const Rect& dest);
    // A picture drawn alike many times (a button face): painted by `paint` once per key
    // into a transparent surface of width x height, then laid over (x, y) here; what the
    // painter left untouched stays as it was. Drawn straight by `paint` on a printer page.
    // `paint` receives the surface to draw on and its offset from this one's origin.
    using KeptPainter = void (*)(Surface& target, int left, int top, const void* context);
    bool drawKept(std::uint64_t key, int x, int y, int width, int height, KeptPainter paint, const void* context);
    // Copies a rectangle of source unscaled to (x, y) here.
    bool copyFrom(const Surface& source, int x, int y, int width, int height, int sourceX, int sourceY);

    Color pixel(int x, int y) const;
    bool writePng(const std::string& path) const;

    // For the platform's own code: called with the changed rectangle after each drawing
    // call (a window's surface reaches the screen this way).
    using ChangeListener = void (*)(void* context, const Rect& changed);
    void setChangeListener(ChangeListener listener, void* context);
    void* cairoSurface() const; // cairo_surface_t*, for the platform's own code

private:
    struct State;
    struct KeptLayout;
    // The laid-out text for these settings in the current font, kept between calls.
    const KeptLayout* layoutFor(const std::string& utf8, bool singleLine, int wrapWidth, int alignment) const;
    bool createTransparent(int width, int height);
    // Fresh pixels of the cairo format (cairo_format_t) to draw on.
    bool startOn(int format, int width, int height);
    void changed(const Rect& rect);
    void startDrawing();
    std::unique_ptr<State> state;
};

} // namespace native
