#pragma once
#include "framework/core/tyxObject.h"
#include "framework/core/tyxString.h"

#include <cstdint>

// A font value: face, size in typographic points and three style flags (0 or not 0).
// Built on the stack whenever a font is selected and handed to the native graphic.
class tyxFont : public tyxObject {
public:
    tyxFont() = default;
    tyxFont(const tyxString& face, std::int32_t points, std::int32_t isBold, std::int32_t isItalic,
            std::int32_t isUnderline);

    tyxString faceName;
    std::int32_t size = 0;
    std::int32_t bold = 0;
    std::int32_t italic = 0;
    std::int32_t underline = 0;
};

// The face and size of every default font of the system: "Arial", 10 points.
tyxString defaultFontName();
int defaultFontSize();
