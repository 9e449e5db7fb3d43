#pragma once
#include "framework/core/tyxString.h"

// Reads a typed or stored time of exactly four characters, HHMM on the 24-hour clock:
// each half is read up to its first non-digit (no digits read as 0). False, and both
// numbers left alone, for another length, an hour above 23 or a minute above 59.
bool readTimeText(const tyxString& text, int& hours, int& minutes);

// A 12-hour clock value (hour 0..12, "AM" or "PM") as HHMM on the 24-hour clock.
tyxString twelveHourToHHMM(int hour, int minute, const tyxString& half);

// The number padded to two digits with "0".
tyxString twoDigitText(int number);
