#pragma once
#include "framework/core/tyxString.h"

class tyxComponent;

// What a cashier or a manager typed where an amount belongs, read as the number it shows
// or refused: "4.99abc" is not 4.99 and "$1.25" is not 0.

// Digits with at most one decimal point and, where negativeAllowed, a leading minus;
// blanks at both ends aside. Empty reads 0. False (value 0) for anything else.
bool readTypedNumber(const tyxString& typed, bool negativeAllowed, double& value);

// A text that reads as an amount of nothing ("0", "0.00"): what a field shows before an
// amount is typed, to be replaced whole by the first key.
bool isZeroAmountText(const tyxString& text);

// readTypedNumber, refusing over owner with "Please enter a number for <caption>" (the
// caption's trailing colon dropped), so the box names the field.
bool takeTypedNumber(tyxComponent& owner, const tyxString& typed, const tyxString& caption, bool negativeAllowed,
                     double& value);
