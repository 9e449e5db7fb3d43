#pragma once
#include "framework/core/tyxString.h"

// What the start-of-shift dialog shows: twelve denomination captions with their counts
// and the amount not counted by denomination, as texts.
struct StartingCash {
    static constexpr int rows = 12;
    tyxString captions[rows];
    tyxString counts[rows];
    tyxString otherAmount;
};

// Prints the starting count on the receipt printer (by name, else the print dialog):
// the print time, the shift's start as given (a display text), one line per denomination
// that has a face value, the other amount and the total. False when nothing was printed.
bool printStartingCashReceipt(const tyxString& shiftStart, const StartingCash& cash);
