#pragma once
#include "framework/core/tyxString.h"

// The whole units of a stored quantity (toward zero), as stock counts them.
int wholeUnits(double quantity);
// A stored quantity as the lists show it: its whole units.
tyxString wholeUnitsText(double quantity);
// A stored amount as a user would type it: cents kept, trailing zeros dropped (2.50 as 2.5).
tyxString typedAmountText(double amount);
