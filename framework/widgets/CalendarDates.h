#pragma once
#include "framework/core/tyxString.h"

class tyxComponent;

// What the three calendars share: their date texts, the day kept inside its month and
// the one selection event each change raises.

// "%04d%02d%02d" (month 1..12, day 1..31).
tyxString calendarDateText(int year, int month, int day);
// The day, or the month's last day when the month is shorter.
int dayWithinMonth(int year, int month, int day);
// A SelectionEvent from the calendar (id and source id its own) with both texts.
void raiseCalendarSelection(tyxComponent& calendar, const tyxString& previousText, const tyxString& newText);
// The year typed on the keyboard: a digit (Ctrl not held) appended while the year has
// fewer than four, or the last digit taken back; true when the year changed.
bool typeYearDigit(int& year, char16_t typed, bool ctrlDown);
bool eraseYearDigit(int& year);
// The three-letter captions, index 0 January / Sunday.
const char16_t* monthAbbreviation(int index);
const char16_t* weekdayAbbreviation(int index);
