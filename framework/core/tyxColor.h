#pragma once
#include "framework/core/tyxObject.h"
#include "framework/core/tyxString.h"

#include <cstdint>

// An RGB colour. Construction from numbers and assignment keep each component in 0..255;
// construction from text stores what it reads unchecked (parseColor is the checked form).
class tyxColor : public tyxObject {
public:
    tyxColor() = default;
    tyxColor(std::int32_t r, std::int32_t g, std::int32_t b);
    // "r,g,b": exactly three parts, each read as a number and stored as it is; any other
    // number of parts gives black.
    explicit tyxColor(const tyxString& text);
    tyxColor(const tyxColor& other) = default;
    tyxColor& operator=(const tyxColor& other);

    // "255,128,0": decimal components, red first, no blanks.
    tyxString toString() const;

    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;
};

// Exactly three comma-separated parts, each (trimmed) a decimal number of 0..255: stores
// them and returns true. Otherwise ("12,x,4", "1,,2,3", "300,0,0") false with the colour
// unchanged.
bool parseColor(const tyxString& text, tyxColor& color);

// Each component differs by less than 20.
bool colorsAreSimilar(const tyxColor& a, const tyxColor& b);
