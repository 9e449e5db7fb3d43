#pragma once
#include "framework/core/tyxString.h"

#include <cstdint>

// One entry of a pull-down menu: its text and its command id.
class tyxMenuItem {
public:
    tyxMenuItem(const tyxString& itemText, std::int32_t itemCommandId);
    virtual ~tyxMenuItem();

    tyxString text;
    std::int32_t commandId = 0;
};
