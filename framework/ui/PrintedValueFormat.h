#pragma once
#include "framework/core/tyxString.h"

// The printed text of a stored cell value by its column type: 3 the value laid into
// itself as a mask, 6 the decimals adjusted to decimals, 7 the display date (empty for
// an empty text or one below "19000101", a date never set), 8 and 20 the display date
// and time, 15 one "*" per character, 16 the telephone mask, 18 exactly two decimals
// (cut, never rounded), 19 hours and minutes; any other type unchanged. Printed lines and
// report previews only: screens keep formatDateForDisplay.
tyxString formatValueByType(const tyxString& value, int type, int decimals);
// The same for callers that also pass a mask and a flag; neither is read.
tyxString formatValueByType(const tyxString& value, int type, const tyxString& mask, int unused, int decimals);
