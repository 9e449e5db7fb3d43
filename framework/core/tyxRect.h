#pragma once
#include "framework/core/tyxObject.h"

#include <cstdint>

// A rectangle in pixels. Right and bottom edges are inclusive: x + width - 1 and
// y + height - 1. Fields are public; the operations are the few that every control uses.
class tyxRect : public tyxObject {
public:
    tyxRect() = default;
    tyxRect(std::int32_t left, std::int32_t top, std::int32_t w, std::int32_t h);
    tyxRect(const tyxRect& other) = default;
    tyxRect& operator=(const tyxRect& other) = default;

    void setBounds(std::int32_t left, std::int32_t top, std::int32_t w, std::int32_t h);

    // x + width - 1, or x when that sum is negative (so an empty rectangle at 0 gives 0).
    std::int32_t getRight() const;
    // y + height - 1, or y when that sum is negative.
    std::int32_t getBottom() const;

    // Edges included; a rectangle of width or height 0 contains nothing.
    bool contains(std::int32_t px, std::int32_t py) const;
    // Moves every edge inwards by n; false and unchanged when it does not fit.
    bool inset(std::int32_t n);
    // The larger side shrinks to the smaller one.
    void makeSquare();
    // Centres each dimension that is smaller than the outer one; others stay.
    void centerIn(const tyxRect& outer);

    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};
