#pragma once
#include "framework/core/tyxString.h"

class tyxComponent;
class tyxTextField;

// Values picked by pointing. parent may be null (the main frame is used); each answers
// accepted or not and writes its out-arguments only when accepted. Dates are YYYYMMDD,
// a year and month YYYYMM, a time HHMM on the 24-hour clock.

// The calendar opens on today, whatever date, day, month and year hold; the title shown
// is always "Calendar". 0 at once when there is neither a parent nor a main frame.
int askDate(tyxComponent* parent, tyxString& date, int* day, int* month, int* year, const tyxString& title);
// askDate for a date shown in a field: a picked date replaces date and shows in field in
// display form; false when nothing was picked.
bool askDateForField(tyxComponent* parent, tyxString& date, tyxTextField& field);
int askMonth(tyxComponent* parent, tyxString& yearMonth, int* month, int* year, const tyxString& title);
bool askDateRange(tyxComponent* parent, tyxString& startDate, tyxString& endDate, const tyxString& title);
// The picker opens at time when it has four characters, else at its own start.
bool askTime(tyxComponent* parent, const tyxString& prompt, tyxString& time, const tyxString& title);
// A number from minimum to maximum (at most 100 of them offered); the title also names
// what is picked in the "Please select a ..." warning.
int askPickNumber(tyxComponent* parent, int minimum, int maximum, int* value, const tyxString& title);
