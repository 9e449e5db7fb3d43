#pragma once
#include "framework/core/tyxString.h"

// The worked time of a clock record as the labour list shows it: hours "h-" minutes "m",
// counted across midnight; 0h-0m while the record is open, when the clock-out date is
// before the clock-in date, or when a stored date or time is malformed.
tyxString workedTimeText(const tyxString& clockInDate, const tyxString& clockInTime, const tyxString& clockOutDate,
                         const tyxString& clockOutTime);

// The leave days typed in a time-off entry: its leading whole number ("3 days" is 3);
// 0 when it does not start with a digit.
int timeOffDayCount(const tyxString& typed);
