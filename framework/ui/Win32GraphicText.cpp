/*
 * Lays out and draws text as single lines, wrapped blocks or one upward line. drawText passes
 * multi-line requests to drawWrappedText, which breaks the text with splitLines and wrapLine and
 * calls drawText again for each visible line. On screen, drawText sends a line too wide for its
 * box through fitLine, and tellDrawn reports the outcome to the listener; on a PDF surface neither
 * happens. Font and background mode are state of the surface, so drawing methods that change them
 * put them back before they return. Wrapping measures with the selected font, so setFont has to
 * come first.
 */
#include "framework/ui/NativeConversions.h"
#include "framework/ui/Win32Graphic.h"

#include <algorithm>
#include <cmath>

namespace {

// Text is drawn on a transparent background whatever the device's mode; the mode is
// the caller's again afterwards.
class TransparentScope {
public:
    // The old mode is read here, before the body changes it. Tying the restore to the destructor
    // covers each of drawText's return paths.
    explicit TransparentScope(native::Surface& surface) : device(surface), wasTransparent(surface.isTransparentBackground())
    {
        device.setTransparentBackground(true);
    }
    ~TransparentScope() { device.setTransparentBackground(wasTransparent); }
    // A copy would restore the mode a second time, at the end of its own life.
    TransparentScope(const TransparentScope&) = delete;
    TransparentScope& operator=(const TransparentScope&) = delete;

private:
    native::Surface& device;
    bool wasTransparent;
};

// One line: a line break is not honoured, and shows as a blank rather than as a glyph.
std::string singleLineText(const tyxString& text)
{
    std::string utf8 = text.toUtf8();
    // Replacing single bytes is sound in UTF-8, where CR and LF never occur inside a longer
    // character. A CR LF pair becomes two blanks.
    std::replace_if(utf8.begin(), utf8.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return utf8;
}

bool isBreak(char16_t c)
{
    return c == u'\r' || c == u'\n';
}

// The font sizes a line too wide for its box may shrink to: whole points (they keep
// their hinting) down to three quarters of the size, never below 7 points.
constexpr double shrinkStep = 1;
constexpr double smallestShare = 0.75;
constexpr double smallestPoints = 7;

// Steps back over continuation bytes (10xxxxxx) to the first byte of the character that ends at
// end, so a cut never splits one. In "aé", three bytes long, end 3 gives 1; end 0 stays 0.
std::size_t previousCharacterStart(const std::string& utf8, std::size_t end)
{
    while (end > 0 && (static_cast<unsigned char>(utf8[end - 1]) & 0xC0) == 0x80)
        --end;
    return end > 0 ? end - 1 : 0;
}

// A line wider than room: shrunk until it fits down to the floor size, then, still too
// wide, cut at its end with an ellipsis, so the reader sees how it starts. Leaves the
// device at the font it is to be drawn with; answers the text to draw.
std::string fitLine(native::Surface& surface, const std::string& utf8, int room)
{
    const native::FontSpec given = surface.font();
    // Size 12 may shrink to 9 and size 10 to 8; size 8 stops at 7, not 6. The outer min keeps a
    // font already below 7 points, such as 6, from being enlarged.
    const double floor = std::min(given.pointSize, std::max(std::ceil(given.pointSize * smallestShare), smallestPoints));
    native::FontSpec smaller = given;
    // Starts one step below the given size because drawText has already tried that one. The small
    // tolerance keeps rounding from losing the floor size itself.
    for (double size = given.pointSize - shrinkStep; size >= floor - 0.001; size -= shrinkStep) {
        smaller.pointSize = size;
        surface.setFont(smaller);
        if (surface.measureText(utf8).width <= room)
            return utf8;
    }
    // The loop may have stopped above the floor or not run at all, so the floor size is selected
    // explicitly before the cuts are measured.
    smaller.pointSize = floor;
    surface.setFont(smaller);
    static const std::string ellipsis = "\xE2\x80\xA6"; // U+2026
    std::size_t end = utf8.size();
    while (end > 0) {
        end = previousCharacterStart(utf8, end);
        std::size_t kept = end;
        // Blanks before the cut are dropped, so "Save file" shortens to "Save…" and not "Save …".
        while (kept > 0 && utf8[kept - 1] == ' ')
            --kept;
        std::string cut = utf8.substr(0, kept) + ellipsis;
        if (surface.measureText(cut).width <= room)
            return cut;
    }
    // Reached when even the ellipsis alone is wider than room; it is drawn all the same.
    return ellipsis;
}

} // namespace

int Win32Graphic::drawText(const tyxString& text, const tyxRect& rect, int alignment, int singleLine, int verticalCentre)
{
    native::Surface* surface = activeDevice();
    if (surface == nullptr || rect.width == 0 || rect.height == 0)
        return 0;
    // drawWrappedText calls back with singleLine set to 1, so the two methods nest only once.
    if (singleLine == 0) {
        drawWrappedText(text, rect, alignment);
        return 1;
    }
    int lineHeight = getTextHeight(text);
    unsigned format = native::textFormat::singleLine;
    native::Rect box{rect.x, rect.y, rect.getRight(), rect.y + lineHeight + 1};
    if (alignment == 3) {
        // With a bottom edge of 49 and a line height of 19 the band runs from 29 to 49. In a
        // rectangle lower than one line it starts at the rectangle's top and reaches past the
        // bottom.
        box.top = std::max(rect.getBottom() - lineHeight - 1, rect.y);
        box.bottom = box.top + lineHeight + 1;
    } else if (alignment != 1 && verticalCentre != 0) {
        box.bottom = rect.getBottom();
        format |= native::textFormat::verticalCenter;
    }
    if (alignment == 1 || alignment == 3 || alignment == 4)
        format |= native::textFormat::center;
    else if (alignment == 2)
        format |= native::textFormat::right;
    if (text.isEmpty() || box.isEmpty())
        return 1;
    TransparentScope transparent(*surface);
    const std::string line = singleLineText(text);
    // On screen only: paper keeps the report layouts' own widths and wrapping. A line that
    // fits is drawn at once; only one too wide is measured down.
    if ((format & native::textFormat::noClip) == 0 && !surface->isPdf()) {
        // With onlyIfFits the surface answers false for a line that is too wide, and the shrinking
        // below takes over.
        if (surface->drawText(line, box, format | native::textFormat::onlyIfFits)) {
            tellDrawn(text, line, box, format, surface->font().pointSize, false);
            return 1;
        }
        // fitLine leaves the surface at the smaller font, so the caller's font is saved here and
        // selected again at the end.
        const native::FontSpec given = surface->font();
        const std::string shown = fitLine(*surface, line, box.width());
        surface->drawText(shown, box, format);
        // Must come before the font is restored, because tellDrawn measures the text and reads its
        // point size from the surface. The cut flag compares with line, not text, so blanks put in
        // for line breaks do not count as a cut; nor does shrinking alone.
        tellDrawn(text, shown, box, format, given.pointSize, line != shown);
        surface->setFont(given);
        return 1;
    }
    surface->drawText(line, box, format);
    tellDrawn(text, line, box, format, surface->font().pointSize, false);
    return 1;
}

void Win32Graphic::tellDrawn(const tyxString& text, const std::string& shown, const native::Rect& box, unsigned format,
                             double givenPoints, bool cut)
{
    native::Surface* surface = activeDevice();
    if (drawnLineListener == nullptr || surface == nullptr || surface->isPdf())
        return;
    DrawnLine drawn;
    drawn.text = text;
    drawn.shown = shown;
    drawn.box = tyxRect(box.left, box.top, box.width(), box.height());
    // Measured with the font still selected from the drawing. The left edge is then worked out
    // from the alignment: 60 pixels of text in a box from 20 to 120 start at 40 when centred and
    // at 60 when right aligned.
    drawn.width = surface->measureText(shown).width;
    drawn.left = box.left;
    if ((format & native::textFormat::center) != 0)
        drawn.left = box.left + (box.width() - drawn.width) / 2;
    else if ((format & native::textFormat::right) != 0)
        drawn.left = box.right - drawn.width;
    drawn.givenPoints = givenPoints;
    drawn.shownPoints = surface->font().pointSize;
    drawn.cut = cut;
    drawnLineListener->lineDrawn(drawn);
}

int Win32Graphic::drawWrappedText(const tyxString& text, const tyxRect& rect, int alignment)
{
    if (activeDevice() == nullptr || rect.width == 0 || rect.height == 0)
        return 0;
    std::vector<tyxString> lines;
    splitLines(text, rect.width, lines);
    if (lines.empty())
        return 1;
    // At least 1, as the next line divides by it.
    int lineHeight = std::max(getTextHeight(text), 1);
    // Only whole lines are drawn: a height of 50 with lines of 19 shows 2. A rectangle lower than
    // one line shows none, and the answer is still 1.
    int visible = std::min(rect.height / lineHeight, static_cast<int>(lines.size()));
    // Sent once for the whole text, before the separate reports of the lines that are drawn.
    if (drawnLineListener != nullptr && visible < static_cast<int>(lines.size()) && !activeDevice()->isPdf()) {
        DrawnLine hidden;
        hidden.text = text;
        hidden.box = rect;
        hidden.linesHidden = true;
        drawnLineListener->lineDrawn(hidden);
    }
    // Centres the block of visible lines: two lines of 19 in a height of 50 start 6 pixels down.
    int top = rect.y + (rect.height - visible * lineHeight) / 2;
    if (alignment == 1)
        top = rect.y;
    else if (alignment == 3)
        top = rect.getBottom() + 1 - visible * lineHeight;
    top = std::max(top, rect.y);
    // Top and bottom blocks centre each line in its band; the others keep their own
    // horizontal placement.
    int lineAlignment = alignment == 1 || alignment == 3 ? 4 : alignment;
    // Each line gets a strip of its own and is drawn as a single line, so a lone word wider than
    // the strip is shrunk or cut there on screen.
    for (int i = 0; i < visible; ++i)
        drawText(lines[static_cast<std::size_t>(i)], tyxRect(rect.x, top + i * lineHeight, rect.width, lineHeight),
                 lineAlignment, 1, 1);
    return 1;
}

void Win32Graphic::splitLines(const tyxString& text, int lineWidth, std::vector<tyxString>& lines)
{
    // Cleared here and not in wrapLine, which appends, so the paragraphs collect in one list.
    lines.clear();
    std::u16string_view all = text.view();
    std::size_t start = 0;
    while (start <= all.size()) {
        std::size_t end = start;
        while (end < all.size() && !isBreak(all[end]))
            ++end;
        // In "A\r\nB" the stretch between CR and LF is empty and adds no line, so the pair counts
        // as one break.
        if (end > start)
            wrapLine(tyxString(all.substr(start, end - start)), lineWidth, lines);
        start = end + 1;
    }
}

// Fills each line greedily and measures the whole candidate each time, not word by word. Runs of
// blanks shrink to one, and a piece of blanks alone adds nothing. The measuring also changes what
// getLastTextExtent answers. Without a device widths are 0, so all words of the piece end up on
// one line.
void Win32Graphic::wrapLine(const tyxString& piece, int lineWidth, std::vector<tyxString>& lines)
{
    std::u16string_view all = piece.view();
    tyxString current;
    std::size_t position = 0;
    while (position < all.size()) {
        while (position < all.size() && (all[position] == u' ' || isBreak(all[position])))
            ++position;
        std::size_t end = position;
        while (end < all.size() && all[end] != u' ' && !isBreak(all[end]))
            ++end;
        if (end == position)
            break;
        tyxString word(all.substr(position, end - position));
        position = end;
        // The first word of the piece is taken unmeasured, as is a word carried over to a new line
        // below; this is how one wider than the line comes to stand alone.
        if (current.isEmpty()) {
            current = word;
            continue;
        }
        tyxString candidate(current);
        candidate.append(u' ');
        candidate.append(word);
        if (getTextWidth(candidate) > lineWidth) {
            lines.push_back(current);
            current = word;
        } else {
            current = candidate;
        }
    }
    if (!current.isEmpty())
        lines.push_back(current);
}

int Win32Graphic::drawVerticalText(const tyxString& text, const tyxRect& rect, int alignment)
{
    native::Rect box;
    native::Surface* surface = deviceFor(rect, box);
    if (surface == nullptr)
        return 0;
    TransparentScope transparent(*surface);
    native::FontSpec selected = surface->font();
    native::FontSpec upright;
    upright.face = "Arial";
    upright.pointSize = 10;
    surface->setFont(upright);
    std::string utf8 = singleLineText(text);
    // Measured as if level: the width is the length up the page, the height the thickness across
    // it.
    native::TextSize extent = surface->measureText(utf8);
    int length = extent.width;
    int thickness = extent.height;
    if (thickness < rect.width)
        box.left += (rect.width - thickness) / 2;
    // Moves the box's lower edge to place the text; one as long as the rectangle or longer keeps
    // the full box. With a length of 80 in a height of 200, alignment 1 puts the edge 100 below
    // the top, and alignment 4 puts it at 140, leaving 60 free above and below the text.
    if (alignment == 1 && length < rect.height)
        box.bottom = rect.y + length + 20;
    else if (alignment == 4 && length < rect.height)
        box.bottom = rect.y + (rect.height - length) / 2 + length;
    if (!utf8.empty() && !box.isEmpty())
        surface->drawTextUpward(utf8, box);
    // Outside the test above, so the caller's font returns even when there was nothing to draw.
    surface->setFont(selected);
    return 1;
}
