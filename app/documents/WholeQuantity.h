#pragma once
#include "framework/core/tyxString.h"

// The highest quantity a quote or a return takes on one line.
constexpr int highestWholeQuantity = 9999999;

// A typed quantity as whole units, as the quote and returns screens take it: a number
// from 1 to highestWholeQuantity with no fraction (spaces around it ignored). False for
// anything else (empty, a fraction, below 1, too large, not a number); units is then
// left alone.
bool wholeQuantityOf(const tyxString& typed, int& units);
