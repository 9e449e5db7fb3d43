#include "framework/core/tyxRect.h"

#include <algorithm>

namespace {

// Edge arithmetic in 64 bits: x + width - 1 must not overflow for extreme values.
std::int32_t lastInside(std::int32_t start, std::int32_t size)
{
    const std::int64_t sum = static_cast<std::int64_t>(start) + size - 1;
    if (sum < 0)
        return start;
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX));
}

} // namespace

tyxRect::tyxRect(std::int32_t left, std::int32_t top, std::int32_t w, std::int32_t h)
    : x(left), y(top), width(w), height(h)
{
}

void tyxRect::setBounds(std::int32_t left, std::int32_t top, std::int32_t w, std::int32_t h)
{
    x = left;
    y = top;
    width = w;
    height = h;
}

std::int32_t tyxRect::getRight() const { return lastInside(x, width); }

std::int32_t tyxRect::getBottom() const { return lastInside(y, height); }

bool tyxRect::contains(std::int32_t px, std::int32_t py) const
{
    if (width == 0 || height == 0)
        return false;
    return px >= x && px <= getRight() && py >= y && py <= getBottom();
}

bool tyxRect::inset(std::int32_t n)
{
    const std::int64_t twice = 2 * static_cast<std::int64_t>(n);
    if (width < twice || height < twice)
        return false;
    x += n;
    y += n;
    width -= 2 * n;
    height -= 2 * n;
    return true;
}

void tyxRect::makeSquare()
{
    if (width > height)
        width = height;
    else if (height > width)
        height = width;
}

void tyxRect::centerIn(const tyxRect& outer)
{
    if (width < outer.width)
        x = outer.x + (outer.width - width) / 2;
    if (height < outer.height)
        y = outer.y + (outer.height - height) / 2;
}
