/*
 * Keeps a drawing context's device, colours, font and measures, and draws its plain shapes on a
 * platform surface. attachDC borrows a surface and createCompatible makes an owned one; both first
 * call releaseMemory, so the graphic holds one device at a time. Drawing and measuring reach the
 * surface through activeDevice or deviceFor, which give null until one of those two has succeeded.
 * Colours live twice, on the surface and in this object: fillRect uses the surface's, fillPolygon
 * the stored ones. To draw off screen, call createCompatible with the screen graphic, draw, then
 * have the screen graphic copyFrom the buffer.
 */
#include "framework/ui/Win32Graphic.h"

#include "framework/ui/NativeConversions.h"

#include <algorithm>
#include <cmath>

Win32Graphic::Win32Graphic() = default;

Win32Graphic::~Win32Graphic()
{
    releaseMemory();
}

native::Surface* Win32Graphic::activeDevice() const
{
    return active != 0 ? device : nullptr;
}

// The box is written only once a device and a non-zero size are known, so callers may read it only
// after a non-null answer.
native::Surface* Win32Graphic::deviceFor(const tyxRect& rect, native::Rect& box) const
{
    native::Surface* surface = activeDevice();
    if (surface == nullptr || rect.width == 0 || rect.height == 0)
        return nullptr;
    box = toDeviceRect(rect);
    return box.isEmpty() ? nullptr : surface;
}

void Win32Graphic::attachDC(native::Surface* newDevice)
{
    if (newDevice == nullptr)
        return;
    // Letting go first frees an owned buffer and zeroes its size, so getBufferWidth and
    // getBufferHeight answer 0 for an attached device.
    releaseMemory();
    device = newDevice;
    active = 1;
    ownsMemory = 0;
}

native::Surface* Win32Graphic::getDC() const
{
    return activeDevice();
}

bool Win32Graphic::isActive() const
{
    return activeDevice() != nullptr;
}

void Win32Graphic::releaseMemory()
{
    // The flags are read here before they are cleared below. The device pointer has to go as well,
    // since for an owned buffer it would still point at the freed surface.
    if (active != 0 && ownsMemory != 0) {
        memory.reset();
        width = 0;
        height = 0;
    }
    if (active != 0)
        device = nullptr;
    active = 0;
    ownsMemory = 0;
}

int Win32Graphic::createCompatible(const Win32Graphic* screen, int bufferWidth, int bufferHeight)
{
    if (screen == nullptr || screen->activeDevice() == nullptr)
        return 0;
    // The old device is given up before the new buffer is tried, so a failed create leaves this
    // graphic with no device rather than its former one. The screen graphic is only tested for a
    // device; nothing else is read from it.
    releaseMemory();
    auto buffer = std::make_unique<native::Surface>();
    if (!buffer->create(bufferWidth, bufferHeight))
        return 0;
    memory = std::move(buffer);
    device = memory.get();
    width = bufferWidth;
    height = bufferHeight;
    active = 1;
    ownsMemory = 1;
    return 1;
}

int Win32Graphic::getBufferWidth() const
{
    return width;
}

int Win32Graphic::getBufferHeight() const
{
    return height;
}

int Win32Graphic::copyFrom(const Win32Graphic* source, int x, int y, int copyWidth, int copyHeight, int sourceX,
                           int sourceY)
{
    native::Surface* target = activeDevice();
    // Both graphics need an active device; the answer is then whatever the surface reports about
    // the copy.
    if (target == nullptr || source == nullptr || source->activeDevice() == nullptr)
        return 0;
    return target->copyFrom(*source->activeDevice(), x, y, copyWidth, copyHeight, sourceX, sourceY) ? 1 : 0;
}

int Win32Graphic::setBackgroundColor(const tyxColor& color)
{
    native::Surface* surface = activeDevice();
    if (surface == nullptr)
        return 0;
    // The stored copy outlives a change of device. It is not applied to a newly attached surface,
    // but fillPolygon still draws with it.
    backgroundColor = color;
    surface->setBackgroundColor(toNative(color));
    return 1;
}

int Win32Graphic::setTextColor(const tyxColor& color)
{
    native::Surface* surface = activeDevice();
    if (surface == nullptr)
        return 0;
    textColor = color;
    surface->setTextColor(toNative(color));
    return 1;
}

int Win32Graphic::getBackgroundColor(tyxColor& out) const
{
    // Asks the surface, not the stored field, so a colour set by another graphic on the same
    // device is what comes back.
    const native::Surface* surface = activeDevice();
    if (surface == nullptr)
        return 0;
    out = fromNative(surface->backgroundColor());
    return 1;
}

int Win32Graphic::getTextColor(tyxColor& out) const
{
    const native::Surface* surface = activeDevice();
    if (surface == nullptr)
        return 0;
    out = fromNative(surface->textColor());
    return 1;
}

int Win32Graphic::setBackgroundMode(bool transparent)
{
    native::Surface* surface = activeDevice();
    if (surface == nullptr)
        return 0;
    surface->setTransparentBackground(transparent);
    return 1;
}

int Win32Graphic::setFont(const tyxFont& font)
{
    native::Surface* surface = activeDevice();
    if (surface == nullptr)
        return 0;
    native::FontSpec spec;
    spec.face = font.faceName.toUtf8();
    spec.pointSize = font.size;
    spec.bold = font.bold != 0;
    spec.italic = font.italic != 0;
    spec.underline = font.underline != 0;
    surface->setFont(spec);
    return 1;
}

int Win32Graphic::getTextWidth(const tyxString& text)
{
    const native::Surface* surface = activeDevice();
    if (surface == nullptr)
        return 0;
    // A negative measure counts as 0. The result is kept for getLastTextExtent, which holds its
    // former value when this call finds no device.
    lastTextExtent = text.isEmpty() ? 0 : std::max(surface->measureText(text.toUtf8()).width, 0);
    return lastTextExtent;
}

int Win32Graphic::getTextHeight(const tyxString&)
{
    const native::Surface* surface = activeDevice();
    if (surface == nullptr)
        return 22;
    // Measured again only when the surface or its font differs from the last time, so setFont and
    // attachDC need not reset the cache. A measured height of 16 is kept as 19.
    if (lineHeightDevice != surface || !(lineHeightFont == surface->font())) {
        int extent = surface->measureText("AAA").height;
        cachedLineHeight = extent > 0 ? extent + 3 : 22;
        lineHeightDevice = surface;
        lineHeightFont = surface->font();
    }
    return cachedLineHeight;
}

int Win32Graphic::getLastTextExtent() const
{
    return lastTextExtent;
}

int Win32Graphic::fillRect(const tyxRect& rect)
{
    native::Rect box;
    native::Surface* surface = deviceFor(rect, box);
    if (surface == nullptr)
        return 0;
    return surface->fillRect(box) ? 1 : 0;
}

int Win32Graphic::fillRectWithColor(const tyxRect& rect, int red, int green, int blue)
{
    native::Rect box;
    native::Surface* surface = deviceFor(rect, box);
    if (surface == nullptr)
        return 0;
    return surface->fillRect(box, toNative(tyxColor(red, green, blue))) ? 1 : 0;
}

int Win32Graphic::drawLine(int x1, int y1, int x2, int y2)
{
    native::Surface* surface = activeDevice();
    if (surface == nullptr)
        return 0;
    surface->drawLine(x1, y1, x2, y2);
    return 1;
}

int Win32Graphic::drawRectOutline(const tyxRect& rect)
{
    native::Surface* surface = activeDevice();
    if (surface == nullptr || rect.width <= 1 || rect.height <= 1)
        return 0;
    // The right and bottom edges are passed in full, one more than a fill's box has, which is why
    // this method does its own size test instead of using deviceFor.
    return surface->drawRectOutline(native::Rect{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height}) ? 1 : 0;
}

int Win32Graphic::drawFocusRect(const tyxRect& rect)
{
    native::Surface* surface = activeDevice();
    if (surface != nullptr && rect.width > 0 && rect.height > 0) {
        native::Rect box = toDeviceRect(rect);
        if (!box.isEmpty())
            surface->drawFocusRect(box);
    }
    return 0;
}

int Win32Graphic::fillPolygon(const tyxPoint* points, int count)
{
    native::Surface* surface = activeDevice();
    if (surface == nullptr || points == nullptr || count < 2)
        return 0;
    std::vector<native::Point> corners;
    corners.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        corners.push_back(native::Point{points[i].x, points[i].y});
    // The stored colours, not whatever another graphic left on a shared device.
    native::Color background = surface->backgroundColor();
    native::Color text = surface->textColor();
    surface->setBackgroundColor(toNative(backgroundColor));
    surface->setTextColor(toNative(textColor));
    bool drawn = surface->fillPolygon(corners.data(), count);
    // The surface gets its former colours back directly; this class's own setters would overwrite
    // the stored colours with them.
    surface->setBackgroundColor(background);
    surface->setTextColor(text);
    return drawn ? 1 : 0;
}

int Win32Graphic::fillGradient(const tyxRect& rect, const tyxColor& top, const tyxColor& bottom)
{
    native::Surface* surface = activeDevice();
    if (surface == nullptr || rect.width <= 0 || rect.height <= 0)
        return 0;
    tyxColor from(top.red, top.green, top.blue);
    tyxColor to(bottom.red, bottom.green, bottom.blue);
    if (sameColor(from, to)) {
        // Equal colours shade toward a darker bottom (one step lighter when m is 0).
        int m = std::min(from.red, rect.height);
        // For (200, 200, 200) and a height of 30, m is 30 and the bottom becomes (171, 171, 171).
        // An m of 1 gives the same colour again, which the next test turns into a plain fill.
        to = tyxColor(from.red - m + 1, from.green - m + 1, from.blue - m + 1);
    }
    if (sameColor(from, to))
        return fillRectWithColor(rect, from.red, from.green, from.blue);

    // One step for each unit of the channel that changes most, so no channel moves by more than 1
    // between steps. From (200, 200, 200) to (171, 180, 200) there are 29 steps, and green moves
    // 20/29 in each.
    int steps = std::max({std::abs(to.red - from.red), std::abs(to.green - from.green), std::abs(to.blue - from.blue)});
    steps = std::max(steps, 1);
    float bandHeight = static_cast<float>(rect.height) / static_cast<float>(steps);
    float redStep = static_cast<float>(to.red - from.red) / static_cast<float>(steps);
    float greenStep = static_cast<float>(to.green - from.green) / static_cast<float>(steps);
    float blueStep = static_cast<float>(to.blue - from.blue) / static_cast<float>(steps);
    auto component = [](int start, float step, int i) {
        int value = static_cast<int>(static_cast<float>(i) * step + static_cast<float>(start));
        // Clamped before the narrowing cast in the loop, which would turn a value such as -5 into
        // 251.
        return std::clamp(value, 0, 255);
    };
    int end = rect.y + rect.height;
    for (int i = 0; i <= steps; ++i) {
        // A band's bottom is computed just as the next band's top, so neighbours meet without gap
        // or overlap. A height of 100 over 40 steps is 2.5 each: rows 0 to 2, 2 to 5, 5 to 7 and
        // so on.
        int bandTop = rect.y + static_cast<int>(static_cast<float>(i) * bandHeight);
        int bandBottom = rect.y + static_cast<int>(static_cast<float>(i + 1) * bandHeight);
        // The last step starts at the bottom edge. It is dropped here when its band is at least a
        // pixel high, and by the next test when it is not.
        if (bandBottom > end)
            continue;
        // With more steps than rows many bands have no height: 10 rows over 40 steps give 0.25
        // each, so steps 0 to 2 paint nothing and step 3 paints the first row.
        if (bandBottom <= bandTop)
            continue;
        native::Color color{static_cast<std::uint8_t>(component(from.red, redStep, i)),
                            static_cast<std::uint8_t>(component(from.green, greenStep, i)),
                            static_cast<std::uint8_t>(component(from.blue, blueStep, i))};
        surface->fillRect(native::Rect{rect.x, bandTop, rect.x + rect.width, bandBottom}, color);
    }
    return 1;
}

int Win32Graphic::drawRadioMark(const tyxRect& rect, bool checked, bool enabled)
{
    native::Surface* surface = activeDevice();
    if (surface == nullptr || rect.height <= 0)
        return 0;
    native::Color background = surface->backgroundColor();
    native::Color text = surface->textColor();
    bool drawn = surface->drawRadioMark(toDeviceRect(rect), checked, enabled);
    // Put back through this class's own setters, so the stored colours that fillPolygon uses also
    // take on the surface's values.
    setBackgroundColor(fromNative(background));
    setTextColor(fromNative(text));
    return drawn ? 1 : 0;
}

int Win32Graphic::drawCheckMark(const tyxRect& rect, bool checked, bool enabled)
{
    native::Surface* surface = activeDevice();
    if (surface == nullptr)
        return 0;
    // Colours are saved and put back as in drawRadioMark; the rectangle's size is not tested here.
    native::Color background = surface->backgroundColor();
    native::Color text = surface->textColor();
    bool drawn = surface->drawCheckMark(toDeviceRect(rect), checked, enabled);
    setBackgroundColor(fromNative(background));
    setTextColor(fromNative(text));
    return drawn ? 1 : 0;
}
