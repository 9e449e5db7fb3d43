/*
 * Checks the logged-in user's password, fills the count captions from the active denominations and
 * multiplies a count by the face value read back from its caption.
 */
#include "app/sales/CashierShift.h"

#include "app/records/CurrencyDenominationsRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/shell/UserPassword.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxComponent.h"

bool confirmCashierPassword(tyxComponent* owner)
{
    const tyxString user = theApplication().getCurrentUserName();
    tyxString password;
    const int passwordMode = 1;
    if (!askString(owner, u"Please enter password for user: " + user, password, passwordMode, u"Cashier In...", -1))
        return false;
    EmployeeRecord employee;
    // The name is the logged-in user's, not a typed one; only the yes or no is used, and the
    // employee record is dropped on return.
    if (!verifyUserPassword(user, password, employee)) {
        owner->showErrorMessage(u"Invalid username and/or password", u"Invalid Credentials");
        return false;
    }
    return true;
}

void loadDenominationCaptions(tyxString (&captions)[shiftDenominations])
{
    CurrencyDenominationsRecord active;
    active.loadActive();
    // Position in this list becomes the caption's index, so reordering it would put face values
    // beside other counts.
    const tyxString* faces[shiftDenominations] = {
        &active.Denomination1, &active.Denomination2, &active.Denomination3,  &active.Denomination4,
        &active.Denomination5, &active.Denomination6, &active.Denomination7,  &active.Denomination8,
        &active.Denomination9, &active.Denomination10, &active.Denomination11, &active.Denomination12};
    for (int i = 0; i < shiftDenominations; ++i)
        captions[i] = *faces[i] + u"      ";
}

double countedAmount(const tyxString& caption, const tyxString& count)
{
    // Copies, because trim() changes the text it is called on; "20.00      " with "3" gives 60.
    tyxString face = caption, number = count;
    return number.trim().toDouble() * face.trim().toDouble();
}
