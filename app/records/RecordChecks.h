#pragma once
#include "framework/core/tyxString.h"

// The validations of the staff, scheduling and business tables. Each trims the text it
// tests of blanks in place first, so the record keeps the trimmed text whatever the
// outcome; false with message in error when the test fails.
bool requireTrimmed(tyxString& value, const char16_t* message, tyxString& error);
bool requireTrimmedLength(tyxString& value, int length, const char16_t* message, tyxString& error);
// A length in minutes above 0 and a whole multiple of 15.
bool requireQuarterHours(int minutes, const char16_t* message, tyxString& error);
