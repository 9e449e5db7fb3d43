#pragma once
#include "framework/core/tyxString.h"

// One chosen option of a tyxMultiOptionsTable, copied by value into lists.
struct tyxOptionItem {
    tyxString groupName;
    tyxString optionId;
    tyxString optionKey;
    int chosen = 0; // 1 for a chosen option
    int multipleChoice = 0;
    double price = 0.0;
    tyxString note;
};
