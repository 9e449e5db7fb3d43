#pragma once
#include "framework/core/tyxString.h"

class tyxComponent;

// What the start and the close of a cashier shift share.

inline constexpr int shiftDenominations = 12;

// Asks the logged-in user's password ("Cashier In...") and checks it. False when the
// cashier cancelled, or after telling them the password is wrong.
bool confirmCashierPassword(tyxComponent* owner);

// The active face values, each followed by six blanks as the count screens show them; the
// defaults when no row is active.
void loadDenominationCaptions(tyxString (&captions)[shiftDenominations]);

// A count times its face value; an empty or non-numeric text counts 0.
double countedAmount(const tyxString& caption, const tyxString& count);

// A figure as the screens show it and read it back.
inline tyxString money(double value) { return tyxString::fromDouble(value, 2); }
