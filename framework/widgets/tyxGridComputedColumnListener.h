#pragma once
#include "framework/core/tyxString.h"

#include <cstdint>

// Supplies the texts of a grid's computed (type 10) columns; owned by the application.
class tyxGridComputedColumnListener {
public:
    virtual ~tyxGridComputedColumnListener() = default;
    virtual tyxString computeColumnValue(int gridId, std::int64_t row, const tyxString& column) = 0;
};
