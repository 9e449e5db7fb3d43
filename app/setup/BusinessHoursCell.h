#pragma once
#include "framework/core/tyxString.h"

// One cell of the business-hours grid: the time as typed, the hour before the first ":" and
// the minute after it, each read as a whole number (a part without digits counts 0, so a
// cell of letters is midnight).
enum class HoursCellCheck { accepted, hourOutOfRange, minuteOutOfRange };

// hour and minute get what the cell reads as, also when it is refused.
HoursCellCheck checkHoursCell(const tyxString& text, int& hour, int& minute);
// The cell text of a stored hour and minute: each padded with "0" to two characters, as "HH:MM".
tyxString hoursCellText(const tyxString& hour, const tyxString& minute);
