/*
 * Hands colour, font, text and copy calls to the native graphic held by the surface, and builds
 * the label effect and the word wrapping on top of them. A device comes either from
 * createBackBuffer or from drawOn; both select the remembered font again, so text measures the
 * same after a change of device. Wrapping depends on that, because it measures with whatever font
 * is selected at the time of the call.
 */
#include "framework/ui/tyxDrawable.h"

#include "framework/ui/DrawingStateSaver.h"

tyxDrawable::tyxDrawable() = default;

tyxDrawable::~tyxDrawable() = default;

Win32Graphic* tyxDrawable::getNativeGraphic()
{
    return &nativeGraphic;
}

void tyxDrawable::paintHook() {}

void tyxDrawable::createBackBuffer(tyxDrawable* compatibleWith, int width, int height)
{
    if (compatibleWith == nullptr)
        return;
    if (nativeGraphic.createCompatible(&compatibleWith->nativeGraphic, width, height) == 0)
        return;
    // A fresh buffer starts with the platform's default font; keep the remembered font
    // true of the device, so a resize does not change how the next paint measures.
    if (!font.faceName.isEmpty())
        nativeGraphic.setFont(font);
}

// A null device skips the font but does not forget it, so the next device attached here or made by
// createBackBuffer gets it.
void tyxDrawable::drawOn(native::Surface* device)
{
    nativeGraphic.attachDC(device);
    // As a fresh back buffer: the remembered font stays true of the device.
    if (device != nullptr && !font.faceName.isEmpty())
        nativeGraphic.setFont(font);
}

void tyxDrawable::releaseBackBuffer()
{
    nativeGraphic.releaseMemory();
}

int tyxDrawable::copyFrom(tyxDrawable* source, int xDest, int yDest, int width, int height, int xSrc, int ySrc)
{
    if (source == nullptr)
        return 0;
    return nativeGraphic.copyFrom(&source->nativeGraphic, xDest, yDest, width, height, xSrc, ySrc);
}

int tyxDrawable::setForegroundColor(const tyxColor& color)
{
    return nativeGraphic.setTextColor(color);
}

int tyxDrawable::setBackgroundColor(const tyxColor& color)
{
    return nativeGraphic.setBackgroundColor(color);
}

// The member itself is passed to be filled, so a read that writes nothing returns the previous
// colour, black before the first read.
tyxColor tyxDrawable::getForegroundColor()
{
    nativeGraphic.getTextColor(scratchText);
    return scratchText;
}

tyxColor tyxDrawable::getBackgroundColor()
{
    nativeGraphic.getBackgroundColor(scratchBackground);
    return scratchBackground;
}

void tyxDrawable::setBackgroundMode(bool transparent)
{
    nativeGraphic.setBackgroundMode(transparent);
}

void tyxDrawable::setFont(const tyxString& faceName, int size, int bold, int italic, int underline)
{
    tyxFont chosen(faceName, size, bold, italic, underline);
    // A refused font leaves the old one remembered, so getFont and the later reselection never
    // name a font that was turned down.
    if (nativeGraphic.setFont(chosen) != 0)
        font = chosen;
}

const tyxFont& tyxDrawable::getFont() const
{
    return font;
}

int tyxDrawable::getTextWidth(const tyxString& text)
{
    if (text.isEmpty())
        return 0;
    return nativeGraphic.getTextWidth(text);
}

int tyxDrawable::getTextHeight(const tyxString& text)
{
    return nativeGraphic.getTextHeight(text);
}

int tyxDrawable::drawText(const tyxString& text, const tyxRect& rect, int alignment, int singleLine, int verticalCentre)
{
    return nativeGraphic.drawText(text, rect, alignment, singleLine, verticalCentre);
}

void tyxDrawable::drawTextTransparent(const tyxString& text, const tyxRect& rect, int alignment)
{
    nativeGraphic.drawWrappedText(text, rect, alignment);
}

int tyxDrawable::drawVerticalText(const tyxString& text, const tyxRect& rect, int alignment)
{
    return nativeGraphic.drawVerticalText(text, rect, alignment);
}

// Grey goes first and black last, so the black text lies on top. With effect 1 and a rectangle at
// (10, 20), grey lands at (11, 21) and black at (10, 20).
void tyxDrawable::drawLabelText(const tyxString& text, const tyxRect& rect, int alignment, int effect)
{
    DrawingStateSaver saver(*this);
    auto copyAt = [&](int dx, int dy) {
        drawText(text, tyxRect(rect.x + dx, rect.y + dy, rect.width, rect.height), alignment, 1, 1);
    };
    setForegroundColor(tyxColor(128, 128, 128));
    switch (effect) {
    case 1:
        copyAt(1, 1);
        break;
    case 2:
        copyAt(0, 1);
        break;
    case 3:
        copyAt(0, -1);
        break;
    default:
        copyAt(-1, -1);
        copyAt(1, 1);
        break;
    }
    setForegroundColor(tyxColor(0, 0, 0));
    copyAt(0, 0);
}

// Where seven characters fit, "aa bbb cc dd" gives "aa bbb" and "cc dd": "bbb cc dd" is too wide,
// so "bbb" starts a new front line. Runs of spaces shrink to one, and blank text gives no lines.
// The text must not be an element of lines, which is emptied before the text is read.
void tyxDrawable::wrapTextToLines(const tyxString& text, std::vector<tyxString>& lines, int width)
{
    lines.clear();
    std::u16string_view all = text.view();
    std::size_t end = all.size();
    while (end > 0) {
        while (end > 0 && all[end - 1] == u' ')
            --end;
        if (end == 0)
            break;
        std::size_t start = end;
        while (start > 0 && all[start - 1] != u' ')
            --start;
        tyxString word(all.substr(start, end - start));
        end = start;
        if (lines.empty()) {
            lines.push_back(word);
            continue;
        }
        tyxString candidate(word);
        candidate.append(u' ');
        candidate.append(lines.front());
        // Only joined lines are measured: a single word wider than width still gets a line to
        // itself, uncut.
        if (getTextWidth(candidate) <= width)
            lines.front() = candidate;
        else
            lines.insert(lines.begin(), word);
    }
}
