/*
 * Turns stored floating-point quantities and amounts into whole numbers and short texts, cutting
 * fractions off rather than rounding: 2.9 gives 2 and -2.9 gives -2.
 */
#include "app/catalogue/QuantityText.h"

#include <cmath>
#include <limits>

namespace {

// Toward zero, held to what the integer can carry; a value that is no number counts none.
template <typename Integer>
Integer truncatedTo(double quantity)
{
    if (!std::isfinite(quantity))
        return 0;
    const double whole = std::trunc(quantity);
    // The limits are tested before the cast, since casting an out-of-range double to an integer is
    // undefined in C++.
    if (whole <= static_cast<double>(std::numeric_limits<Integer>::min()))
        return std::numeric_limits<Integer>::min();
    if (whole >= static_cast<double>(std::numeric_limits<Integer>::max()))
        return std::numeric_limits<Integer>::max();
    return static_cast<Integer>(whole);
}

} // namespace

int wholeUnits(double quantity) { return truncatedTo<int>(quantity); }

tyxString wholeUnitsText(double quantity) { return tyxString::fromLong(truncatedTo<long>(quantity)); }

tyxString typedAmountText(double amount)
{
    tyxString text = tyxString::fromDouble(amount, 2);
    // 2.50 becomes 2.5. For 100.00 the loop stops at the point, leaving "100." with its own zeros
    // intact, and the next step drops the point.
    while (text.endsWith(u"0", 0))
        text = text.substring(0, text.length() - 1);
    if (text.endsWith(u".", 0))
        text = text.substring(0, text.length() - 1);
    return text;
}
