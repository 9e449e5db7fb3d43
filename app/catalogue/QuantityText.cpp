#include "app/catalogue/QuantityText.h"

#include <cmath>

int wholeUnits(double quantity) { return static_cast<int>(std::trunc(quantity)); }

tyxString wholeUnitsText(double quantity) { return tyxString::fromLong(static_cast<long>(std::trunc(quantity))); }

tyxString typedAmountText(double amount)
{
    tyxString text = tyxString::fromDouble(amount, 2);
    while (text.endsWith(u"0", 0))
        text = text.substring(0, text.length() - 1);
    if (text.endsWith(u".", 0))
        text = text.substring(0, text.length() - 1);
    return text;
}
