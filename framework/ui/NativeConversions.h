#pragma once
#include "framework/core/tyxColor.h"
#include "framework/core/tyxRect.h"
#include "framework/platform/Geometry.h"

#include <algorithm>
#include <cstdint>

// Our values toward the platform surface and back (drawing code only).

// Components outside 0..255 (a colour read from text is not clamped) are clamped.
inline native::Color toNative(const tyxColor& color)
{
    auto clamp = [](std::int32_t value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); };
    return native::Color{clamp(color.red), clamp(color.green), clamp(color.blue)};
}

inline tyxColor fromNative(const native::Color& color)
{
    return tyxColor(color.red, color.green, color.blue);
}

// The device rectangle: left and top x and y, right and bottom the inclusive edges
// getRight and getBottom taken as exclusive ones.
inline native::Rect toDeviceRect(const tyxRect& rect)
{
    return native::Rect{rect.x, rect.y, rect.getRight(), rect.getBottom()};
}

inline bool sameColor(const tyxColor& a, const tyxColor& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}
