#pragma once
#include "framework/core/tyxObject.h"

#include <cstdint>

// A point in pixels; (0, 0) when default-constructed.
class tyxPoint : public tyxObject {
public:
    tyxPoint() = default;
    tyxPoint(std::int32_t px, std::int32_t py) : x(px), y(py) {}

    std::int32_t x = 0;
    std::int32_t y = 0;
};
