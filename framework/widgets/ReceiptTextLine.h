#pragma once
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"

// A free text line above or below the items of an order ticket (store name, address,
// thank-you notes), with where it was last painted or printed.
struct ReceiptTextLine {
    tyxString text;
    int alignment = 0; // 0 left, 2 right, 4 centred
    tyxRect layoutRect;
};
