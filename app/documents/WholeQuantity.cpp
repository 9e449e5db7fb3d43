/*
 * Trims the typed text, reads it as a double and passes it on as an int if it is whole and within
 * range.
 */
#include "app/documents/WholeQuantity.h"

#include <cmath>

bool wholeQuantityOf(const tyxString& typed, int& units)
{
    tyxString trimmed = typed;
    trimmed.trim();
    if (trimmed.isEmpty())
        return false;
    const double value = trimmed.toDouble();
    // Written so that a NaN fails every test.
    if (!(value >= 1) || !(value <= highestWholeQuantity) || std::floor(value) != value)
        return false;
    // The tests above make this cast exact: "12.0" gives 12, while "12.5" has already been
    // refused.
    units = static_cast<int>(value);
    return true;
}
