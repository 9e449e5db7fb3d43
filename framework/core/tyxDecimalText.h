#pragma once
#include <string>

// Fixed-point text of a double, shared by tyxString's number writing and format's %f.
//
// The value is read as the decimal it stands for, to 15 significant digits (all a double
// holds reliably), and that decimal is rounded half away from zero. Rounding the binary
// value instead would turn 1.005 into 1.00, because 1.005 is stored as 1.00499999...
// Text: an optional '-', at least one integer digit, then '.' and exactly `decimals`
// digits when decimals > 0; no grouping. A result that is zero never carries a '-'.
// Non-finite values give "nan", "inf" or "-inf". decimals is clamped to 0..340.
std::string decimalFixedText(double value, int decimals);

// True when rounding value to `decimals` with decimalFixedText can change it, that is when
// the value has significant digits beyond that decimal.
bool decimalRoundingChanges(double value, int decimals);
