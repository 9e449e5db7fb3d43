#pragma once
#include "framework/core/tyxString.h"

// The expiry typed on a gift certificate, as the date field gives it: its letters and
// digits, month first (MMDDYYYY). Anything but eight characters means "no expiry".

// False for eight characters that are no calendar date (letters, month 13, 02/30/2031, a
// year before 1900), which would otherwise be stored as a date nobody could read back.
bool isValidExpiryText(const tyxString& typed);
// YYYYMMDD: the eight characters rearranged, or "20991231" for any other length.
tyxString normalizeExpirationDate(const tyxString& typed);
// The stored YYYYMMDD shown as typed, "MM/DD/YYYY"; other texts come back unchanged.
tyxString expirationForField(const tyxString& stored);
