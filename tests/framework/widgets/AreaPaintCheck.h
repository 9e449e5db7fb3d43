#pragma once
#include "framework/core/tyxRect.h"
#include "framework/platform/Surface.h"

#include <gtest/gtest.h>

#include <vector>

// What a component's paint leaves in its bounds: how often the whole area (or the part
// of it given as the core, say without a scroll bar) was painted over, and whether the pixels depend on what lay under it before (they must not, or the
// screen would show stale pixels through it).
class AreaPaintCheck {
public:
    AreaPaintCheck(native::Surface& target, const tyxRect& bounds) : AreaPaintCheck(target, bounds, bounds) {}
    AreaPaintCheck(native::Surface& target, const tyxRect& bounds, const tyxRect& counted)
        : surface(target), area(bounds), core(counted)
    {
    }

    // Fills the area with a colour, runs the paint with the fills counted and keeps the pixels.
    template <typename Paint> std::vector<native::Color> paintOver(native::Color under, Paint paint)
    {
        surface.fillRect(native::Rect{area.x, area.y, area.x + area.width, area.y + area.height}, under);
        wholeFills = 0;
        surface.setChangeListener(&AreaPaintCheck::changed, this);
        paint();
        surface.setChangeListener(nullptr, nullptr);
        // Up to the last column and row, which a fill of the area leaves to a border.
        std::vector<native::Color> pixels;
        for (int y = area.y; y < area.getBottom(); ++y)
            for (int x = area.x; x < area.getRight(); ++x)
                pixels.push_back(surface.pixel(x, y));
        return pixels;
    }

    // The first position where two paints differ, or -1.
    static long firstDifference(const std::vector<native::Color>& a, const std::vector<native::Color>& b)
    {
        if (a.size() != b.size())
            return 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!(a[i] == b[i]))
                return static_cast<long>(i);
        return -1;
    }

    int wholeFills = 0; // changes covering the core in the last paint

private:
    static void changed(void* context, const native::Rect& rect)
    {
        auto* self = static_cast<AreaPaintCheck*>(context);
        const tyxRect& a = self->core;
        // A fill of a component's rectangle ends before its last column and row, as the
        // drawing calls have it; its border covers those.
        if (rect.left <= a.x && rect.top <= a.y && rect.right >= a.getRight() && rect.bottom >= a.getBottom())
            ++self->wholeFills;
    }

    native::Surface& surface;
    tyxRect area;
    tyxRect core;
};
