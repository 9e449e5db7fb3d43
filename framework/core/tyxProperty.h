#pragma once
#include "framework/core/tyxObject.h"
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"

#include <cstdint>

// A name and value pair with bounds and numbers that the lists and dialogs using it carry
// along unchanged. Plain value: fields are read and written directly. doubleValue holds
// amounts (totals per payment method), which an integer field would cut to whole units.
class tyxProperty : public tyxObject {
public:
    tyxProperty() = default;
    tyxProperty(const tyxProperty& other) = default;
    tyxProperty& operator=(const tyxProperty& other) = default;
    ~tyxProperty() override = default;

    tyxRect bounds;
    tyxString name;
    tyxString value;
    std::int64_t longValue = 0;
    std::int32_t intValue1 = 0;
    std::int32_t intValue2 = 0;
    double doubleValue = 0.0;
};
