/*
 * Trims the typed text, lets tyxTextFieldHelper judge its form and converts it only when that
 * passes; takeTypedNumber adds the error box for a refusal.
 */
#include "framework/ui/TypedNumber.h"

#include "framework/ui/tyxComponent.h"
#include "framework/ui/tyxTextFieldHelper.h"

namespace {

// More decimals than any amount keeps: the check is of the form, not of the places.
constexpr int anyDecimals = 20;

} // namespace

bool readTypedNumber(const tyxString& typed, bool negativeAllowed, double& value)
{
    // A refusal and a blank text both leave 0 here; only the return value tells them apart.
    value = 0;
    tyxString text = typed;
    text.trim();
    if (text.isEmpty())
        return true;
    if (!tyxTextFieldHelper::isNumberText(text, anyDecimals, negativeAllowed))
        return false;
    value = text.toDouble();
    return true;
}

bool isZeroAmountText(const tyxString& text)
{
    double value = 0;
    tyxString trimmed = text;
    trimmed.trim();
    // readTypedNumber accepts a blank text as 0, so blank is ruled out first: "0.00" answers true,
    // "" answers false.
    return !trimmed.isEmpty() && readTypedNumber(trimmed, true, value) && value == 0;
}

bool takeTypedNumber(tyxComponent& owner, const tyxString& typed, const tyxString& caption, bool negativeAllowed,
                     double& value)
{
    if (readTypedNumber(typed, negativeAllowed, value))
        return true;
    tyxString name = caption;
    name.trim();
    if (name.endsWith(u":", 0))
        name = name.left(name.length() - 1);
    owner.showErrorMessage(u"Please enter a number for " + name, tyxString());
    return false;
}
